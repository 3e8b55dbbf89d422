/*
 * Keeps a set of saved paths in memory, compared in cleaned absolute form.
 */
#include "tl_saved_as_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

QSet<QString> &SavedAsFiles()
{
    static QSet<QString> files;
    return files;
}

QString Cleaned(const QString &path)
{
    // Gives "a/../b.txt" and "b.txt" the same entry; symbolic links are not resolved.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

void RememberSavedAsFile(const QString &path)
{
    if (!path.isEmpty())
        SavedAsFiles().insert(Cleaned(path));
}

bool IsSavedAsFile(const QString &path)
{
    return !path.isEmpty() && SavedAsFiles().contains(Cleaned(path));
}
