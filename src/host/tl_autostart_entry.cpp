#include "tl_autostart_entry.h"

#include "tl_regular_file.h"
#include "tl_whole_file.h"

#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {

QString entryPath(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/") + name + QStringLiteral(".desktop");
}

} // namespace

void WriteAutoStartEntry(const QString &name, const QString &command)
{
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(name, command);
    WriteWholeFile(entryPath(name), entry.toUtf8());
}

void RemoveAutoStartEntry(const QString &name)
{
    QFile::remove(entryPath(name));
}

QString ReadAutoStartEntry(const QString &name)
{
    QFile file;
    if (!OpenRegularFile(&file, entryPath(name), QIODevice::Text))
        return QString();
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    }
    return QString();
}
