/*
 * Walks the program's folder and logs each entry of a built-in list that is absent there. The walk
 * yields lower-cased relative paths that are compared exactly, so a list entry matches only in
 * lower case with "/" between folders.
 */
#include "tl_required_files.h"

#include "tl_log_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// The prefix is empty or ends in "/": "Plugins/Foo.dll" is collected as "plugins/foo.dll".
void collect(const QString &folder, const QString &prefix, QStringList &files)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString relative = prefix + entry.fileName().toLower();
        // A link to a folder is listed as an entry itself and not entered, so a link back up the
        // tree cannot make the recursion endless.
        if (entry.isDir() && !entry.isSymLink())
            collect(entry.filePath(), relative + QLatin1Char('/'), files);
        else
            files.append(relative);
    }
}

QStringList readRequiredList()
{
    QStringList required;
    QFile file(QStringLiteral(":/required_files.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return required;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // An empty entry would match no file and fail the check.
        if (!line.isEmpty())
            required.append(line);
    }
    return required;
}

} // namespace

QStringList CollectApplicationFiles(const QString &folder)
{
    QStringList files;
    collect(folder, QString(), files);
    return files;
}

bool CheckFilesComplete(const QString &folder, const QStringList &required)
{
    const QStringList present = CollectApplicationFiles(folder);
    bool complete = true;
    // The loop goes on after a miss, so one run logs every absent entry.
    for (const QString &entry : required) {
        if (!present.contains(entry)) {
            TL_LOG_INFO << "CheckApplicationFilesComplete" << entry;
            complete = false;
        }
    }
    return complete;
}

bool CheckApplicationFilesComplete()
{
    return CheckFilesComplete(QCoreApplication::applicationDirPath(), readRequiredList());
}
