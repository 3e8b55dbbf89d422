#pragma once

#include <QString>

// Makes the desktop open links of the scheme with the program: a hidden
// application entry that handles "x-scheme-handler/<scheme>" and the user's
// default association for it. Write errors are not reported.
void WriteUrlProtocolEntry(const QString &scheme, const QString &title, const QString &program);

// Where the entry and the association live, for whoever needs to read them.
QString UrlProtocolEntryPath(const QString &scheme);
QString MimeAppsListPath();
