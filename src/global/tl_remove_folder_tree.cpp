#include "tl_remove_folder_tree.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// The folders from the home folder's child down to the folder, or none when
// the folder is not below the home folder or a link stands on the way (what
// a link leads to lies outside the tree meant here).
QStringList FoldersFromHome(const QString &folderPath)
{
    // Without HOME the home folder reads as "/", below which lies everything.
    const QString home = QDir::cleanPath(QDir::homePath());
    if (qEnvironmentVariableIsEmpty("HOME") || QDir(home).isRoot())
        return {};
    const QString relative = QDir(home).relativeFilePath(QDir::cleanPath(QDir(folderPath).absolutePath()));
    if (relative.isEmpty() || relative == QLatin1String(".") || relative == QLatin1String("..")
        || relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
        return {};
    QStringList folders;
    QString current = home;
    for (const QString &name : relative.split(QLatin1Char('/'))) {
        current += QLatin1Char('/') + name;
        if (QFileInfo(current).isSymLink())
            return {};
        folders << current;
    }
    return folders;
}

} // namespace

void RemoveFolderTree(const QString &folderPath)
{
    if (folderPath.isEmpty())
        return;
    const QStringList folders = FoldersFromHome(folderPath);
    if (folders.isEmpty() || !QFileInfo(folders.last()).isDir())
        return;
    // Links inside are removed as links: what they point to stays.
    QDir(folders.last()).removeRecursively();
    for (int i = folders.size() - 2; i >= 0; --i) {
        // Only an empty folder goes.
        if (!QDir().rmdir(folders.at(i)))
            break;
    }
}
