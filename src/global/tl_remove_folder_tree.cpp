#include "tl_remove_folder_tree.h"

#include <QDir>

void RemoveFolderTree(const QString &folderPath)
{
    if (folderPath.isEmpty())
        return;
    QDir folder(folderPath);
    if (!folder.exists())
        return;
    // Symbolic links inside are removed as links: what they point to stays.
    folder.removeRecursively();
}
