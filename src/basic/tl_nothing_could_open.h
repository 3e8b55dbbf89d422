#pragma once

#include <QString>

// Tells the user that the desktop had no application (no browser or
// launcher) for what the client handed it, naming it: an address without its
// query, or a file's name. Logged as well.
void TellNothingCouldOpen(const QString &name);
