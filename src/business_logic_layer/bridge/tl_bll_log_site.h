#pragma once

#include "tl_log_line.h"

#include <QDebug>

// Where a shared request or callback helper writes its lines: the member that
// called it, so that each line names that member as if written there.
struct BllLogSite
{
    const char *file;
    int line;
    const char *prettyFunction;
};

#define TL_BLL_LOG_SITE (BllLogSite{__FILE_NAME__, __LINE__, __PRETTY_FUNCTION__})

// Log lines at the site, in the form of TL_LOG_INFO and TL_LOG_DEBUG.
inline QDebug bllInfoLine(const BllLogSite &site)
{
    return QMessageLogger(site.file, site.line, site.prettyFunction).info()
           << site.file << site.line << QualifiedFunctionName(site.prettyFunction).constData();
}

inline QDebug bllDebugLine(const BllLogSite &site)
{
    return QMessageLogger(site.file, site.line, site.prettyFunction).debug()
           << site.file << site.line << QualifiedFunctionName(site.prettyFunction).constData();
}
