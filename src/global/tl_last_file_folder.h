#pragma once

#include <QString>

// The folder of the last file picked or examined for sending, empty at
// start; the program's file dialogs start there and keep it current.
extern QString LastFileFolder;
