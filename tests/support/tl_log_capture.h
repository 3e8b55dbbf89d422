#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QDebug>
#include <QList>
#include <QStringList>
#include <QtGlobal>

// Collects every log line, from any thread, while it exists.
class LogCapture
{
public:
    LogCapture()
    {
        QMutexLocker lock(&current());
        instance() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        // A line another thread is writing right now ends before the
        // capture goes.
        QMutexLocker lock(&current());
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
        m_types.clear();
    }
    // A text as a log line shows it: quoted, its quotes escaped.
    static QString asLogged(const QString &text)
    {
        QString line;
        QDebug(&line) << text;
        return line.trimmed();
    }
    // The lines one function wrote, in order, each as its level and what
    // follows the function's name: {"debug", "info nullptr quint64*.", ...}.
    QStringList linesOf(const QString &qualifiedFunction) const
    {
        QMutexLocker lock(&m_mutex);
        QStringList found;
        for (int index = 0; index < m_lines.size(); ++index) {
            const QString &line = m_lines[index];
            const int at = line.indexOf(qualifiedFunction);
            const int end = at + qualifiedFunction.size();
            if (at < 0 || (end < line.size() && line[end] != QLatin1Char(' ')))
                continue;
            const QString level = m_types[index] == QtDebugMsg ? QStringLiteral("debug") : QStringLiteral("info");
            const QString rest = line.mid(end).trimmed();
            found.append(rest.isEmpty() ? level : level + QLatin1Char(' ') + rest);
        }
        return found;
    }
    // The lines that hold every fragment.
    QStringList matching(const QStringList &fragments) const
    {
        QStringList found;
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
    // Guards which capture is current, against its destruction.
    static QBasicMutex &current()
    {
        static QBasicMutex mutex;
        return mutex;
    }
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker current_lock(&current());
        if (LogCapture *capture = instance()) {
            QMutexLocker lock(&capture->m_mutex);
            capture->m_lines.append(message);
            capture->m_types.append(type);
        }
    }

    mutable QMutex m_mutex;
    QStringList m_lines;
    QList<QtMsgType> m_types;
    QtMessageHandler m_previous = nullptr;
};
