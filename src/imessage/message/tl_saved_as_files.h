#pragma once

#include <QString>

// The places the user saved notices to with Save As in this run. A file
// there was put where the user chose, so its folder may be shown although it
// lies outside the group's media folder.
void RememberSavedAsFile(const QString &path);
bool IsSavedAsFile(const QString &path);
