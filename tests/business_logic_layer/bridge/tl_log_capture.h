/*
 * Replaces Qt's message handler for the lifetime of a LogCapture and stores the messages in a list
 * guarded by a mutex. The handler is a plain function, so it finds the object through the static
 * pointer in instance(), which has room for one capture at a time. Messages are not passed on to
 * the previous handler.
 */
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

// Collects every log line, from any thread, while it exists.
class LogCapture
{
public:
    LogCapture()
    {
        // Set before the handler is installed, so that the first message already finds its object.
        instance() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        instance() = nullptr;
    }

    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }
    // The lines that hold every fragment.
    QStringList matching(const QStringList &fragments) const
    {
        QStringList found;
        // lines() takes the lock and returns a copy. Locking here as well would deadlock, since
        // QMutex is not recursive.
        for (const QString &line : lines()) {
            bool all = true;
            for (const QString &fragment : fragments)
                all = all && line.contains(fragment);
            if (all)
                found.append(line);
        }
        return found;
    }

private:
    static LogCapture *&instance()
    {
        static LogCapture *capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (LogCapture *capture = instance()) {
            QMutexLocker lock(&capture->m_mutex);
            capture->m_lines.append(message);
        }
    }

    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
