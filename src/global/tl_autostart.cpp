#include "tl_autostart.h"

#include "tl_autostart_entry.h"
#include "tl_log_line.h"

#include <QCoreApplication>

namespace {

const QString kEntryName = QStringLiteral("Tolvaren");

} // namespace

void SetAppAutoStart(bool on)
{
    TL_LOG_INFO << "auto run: " << on;
    if (on) {
        const QString program = QCoreApplication::applicationFilePath();
        WriteAutoStartEntry(kEntryName, QLatin1Char('"') + program + QStringLiteral("\" -m"));
    } else {
        RemoveAutoStartEntry(kEntryName);
    }
    TL_LOG_INFO << ReadAutoStartEntry(kEntryName);
}

void GetAppAutoStartState()
{
    TL_LOG_INFO << ReadAutoStartEntry(kEntryName);
}
