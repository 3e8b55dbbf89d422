#include "tl_library_cache.h"

#include "tl_bllcontroller.h"
#include "tl_inside_folder.h"

QString LibraryCacheFolder()
{
    QString folder;
    BLLController::GetInstance()->BllGetCacheFolderPath(&folder);
    return folder;
}

bool IsInLibraryCache(const QString &path)
{
    return IsInsideFolder(path, LibraryCacheFolder());
}
