#pragma once

#include <QString>

// The library's cache folder, empty when the library names none.
QString LibraryCacheFolder();

// Whether the path lies inside the library's cache folder (canonically).
// False when the library names no cache folder.
bool IsInLibraryCache(const QString &path);
