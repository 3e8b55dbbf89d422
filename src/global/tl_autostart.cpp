#include "tl_autostart.h"

#include "tl_autostart_entry.h"
#include "tl_log_line.h"

#include <QCoreApplication>

namespace {

const QString kEntryName = QStringLiteral("Tolvaren");

} // namespace

QString AutoStartCommand(const QString &programPath)
{
    // Inside the quotes a backslash escapes the four reserved characters,
    // and "%" would start a field code. The entry's value is a string, whose
    // own escapes are undone before the quotes are read: its backslashes
    // are doubled once more.
    QString quoted;
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QStringLiteral("\" -m");
}

void SetAppAutoStart(bool on)
{
    TL_LOG_INFO << "auto run: " << on;
    if (on) {
        WriteAutoStartEntry(kEntryName, AutoStartCommand(QCoreApplication::applicationFilePath()));
    } else {
        RemoveAutoStartEntry(kEntryName);
    }
    TL_LOG_INFO << ReadAutoStartEntry(kEntryName);
}

void GetAppAutoStartState()
{
    TL_LOG_INFO << ReadAutoStartEntry(kEntryName);
}
