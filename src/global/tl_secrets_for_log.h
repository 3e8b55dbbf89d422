#pragma once

#include <QString>

// A message as the log file may keep it, whoever wrote it (the client, Qt or
// a library): every web address in it (http, https) without its query,
// fragment and user information; any other address ("tolvaren://...")
// without its user information; and the value of every key that names a
// secret ("token=...", "pwd=...", "password=...", "session_id=...") as "***".
// Texts without such parts pass unchanged, and a text passed twice comes
// out as it did once.
QString SecretsHiddenForLog(const QString &message);
