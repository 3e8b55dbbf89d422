#pragma once

#include <QString>

#include <functional>

class QWidget;

// Where the user saves a file the client offers: the save dialog ("Save
// File", every file kind), the folder it first proposes and the suffix rule
// that keeps the file's kind on the chosen name.

// The save dialog: answers the chosen path, or nothing. Tests set their own.
using SaveFileAsker = std::function<QString(QWidget *parent, const QString &proposed)>;
void SetSaveFileAsker(SaveFileAsker asker);
QString AskSaveFilePath(QWidget *parent, const QString &proposed);

// The desktop folder, or the home folder when there is none.
QString DesktopFolder();

// The chosen path with the offered file's extension where the chosen name
// lacks it: appended when the name has no extension or another one (compared
// case-sensitively), without its dot when the name ends with ".". A file
// name without any "." is appended whole.
QString WithFileSuffix(const QString &chosenPath, const QString &fileName);
