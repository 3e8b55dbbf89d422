#pragma once

#include <QString>

// A message as the log file may keep it, whoever wrote it (the client, Qt or
// a library): every web address in it (http, https) without its query,
// fragment and user information; any other address ("tolvaren://...")
// without its user information, the value of each secret pair of its query
// and fragment hidden up to the pair's "&", and without its query when a key
// of it cannot be read; and the value of every key that names a secret
// ("token=...", "pwd=...", "password=...", "session_id=..."), compared once
// percent-decoded and in any case, as "***". Texts without such parts pass
// unchanged, and a text passed twice comes out as it did once.
QString SecretsHiddenForLog(const QString &message);

// As SecretsHiddenForLog for one text of its own, such as a start argument
// or a forwarded link: its address runs to the end of the text, so a secret
// value holding blanks, quotes or angle brackets is hidden whole.
QString SecretsHiddenInTextForLog(const QString &text);
