#pragma once

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QStringList>

#include <optional>

// Every log line starts with the source file's name, the line and the
// qualified function name, so that a record can be traced without the
// message context (which the log file does not use).
QByteArray QualifiedFunctionName(const char *prettyFunction);
// "file line Qualified::name", as the three would be written one by one.
QString LogCallSite(const char *file, int line, const char *prettyFunction);

// The start of a line is made once per call site and written as one item
// (unquoted; the stream quotes again after it).
#define TL_LOG_LINE(stream)                                                                                          \
    (stream.noquote() << [](const char *function) -> const QString & {                                               \
        static const QString site = LogCallSite(__FILE_NAME__, __LINE__, function);                                  \
        return site;                                                                                                 \
    }(__PRETTY_FUNCTION__))                                                                                          \
        .quote()
#define TL_LOG_DEBUG TL_LOG_LINE(qDebug())
#define TL_LOG_INFO TL_LOG_LINE(qInfo())
#define TL_LOG_WARN TL_LOG_LINE(qWarning())
#define TL_LOG_CRITICAL TL_LOG_LINE(qCritical())

// A warning that must not be lost when it comes before the log file is open
// (while a process decides whether it is the first instance, say): written
// at once as any warning, and kept until the log file opens if that has not
// happened yet, so that it is not seen only by a console nobody watches.
#define TL_LOG_PROBLEM TL_LOG_LINE(EarlyProblemLine().stream())

class EarlyProblemLine
{
public:
    EarlyProblemLine();
    ~EarlyProblemLine();
    EarlyProblemLine(const EarlyProblemLine &) = delete;
    EarlyProblemLine &operator=(const EarlyProblemLine &) = delete;

    QDebug &stream() { return *m_stream; }

private:
    QString m_text;
    std::optional<QDebug> m_stream;
};

// The problems kept so far, oldest first, for the log file that opens now;
// from then on none is kept.
QStringList TakeEarlyProblems();
