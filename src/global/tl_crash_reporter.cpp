#include "tl_crash_reporter.h"

#include "tl_bugrpt_api.h"
#include "tl_log_line.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// Both live until the process ends, as the reporter must.
QLibrary *g_bugReportLibrary = nullptr;
TLBugRptAPI *g_bugReport = nullptr;

} // namespace

void initTolvarenBugReport(const QString &logFolder)
{
    TL_LOG_INFO << "install TLBugRpt.";
    if (!g_bugReportLibrary)
        g_bugReportLibrary = new QLibrary(QCoreApplication::applicationDirPath() + QStringLiteral("/TLBugRpt"));
    if (!g_bugReportLibrary->load())
        return;
    auto singleton = reinterpret_cast<TLBugRptAPISingletonPtrFn>(g_bugReportLibrary->resolve("TLBugRptAPISingletonPtr"));
    if (!singleton)
        return;
    g_bugReport = singleton();
    if (!g_bugReport)
        return;
    g_bugReport->SetAppId("TolvarenClient");
    g_bugReport->SetLogFolder(logFolder.toLocal8Bit().constData());
    g_bugReport->Start();
}
