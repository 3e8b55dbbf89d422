#pragma once

#include <QString>

// Makes the desktop open links of the scheme with the program: a hidden
// application entry that handles "x-scheme-handler/<scheme>" and the user's
// default association for it. Files that already say so are left as they
// are; a failed write keeps the old file (and is logged).
void WriteUrlProtocolEntry(const QString &scheme, const QString &title, const QString &program);

// Where the entry and the association live, for whoever needs to read them.
QString UrlProtocolEntryPath(const QString &scheme);
QString MimeAppsListPath();
