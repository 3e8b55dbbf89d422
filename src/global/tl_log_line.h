#pragma once

#include <QByteArray>
#include <QDebug>

// Every log line starts with the source file's name, the line and the
// qualified function name, so that a record can be traced without the
// message context (which the log file does not use).
QByteArray QualifiedFunctionName(const char *prettyFunction);

#define TL_LOG_LINE(stream) stream << __FILE_NAME__ << __LINE__ << QualifiedFunctionName(__PRETTY_FUNCTION__).constData()
#define TL_LOG_DEBUG TL_LOG_LINE(qDebug())
#define TL_LOG_INFO TL_LOG_LINE(qInfo())
#define TL_LOG_WARN TL_LOG_LINE(qWarning())
#define TL_LOG_CRITICAL TL_LOG_LINE(qCritical())
