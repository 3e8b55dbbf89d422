#include "tl_inside_folder.h"

#include <QFileInfo>

bool IsInsideFolder(const QString &path, const QString &folder)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The filesystem root is no folder of ours: it would hold every path.
    if (root.isEmpty() || canonical.isEmpty() || root == QLatin1String("/"))
        return false;
    return canonical.startsWith(root + QLatin1Char('/'));
}
