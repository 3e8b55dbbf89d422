#pragma once

#include <QString>

// A message as the log file may keep it, whoever wrote it (the client, Qt or
// a library). A key that names a secret ("token", "pwd", "password",
// "session_id", "Authorization", ...; read percent-decoded, with JSON's
// escapes, in any case) has its value shown as "***" wherever it stands:
// as a pair joined to others by any separator or inside another pair's
// value, with blanks around its "=", as a JSON member, as a header (the
// whole rest of the line), or as the debug stream writes a key and its
// quoted value or an entry of a pair, a map or a variant; a list or an
// object as a value is hidden whole. Every address loses its user
// information, also when the password holds "#", "?" or "/" (unless what
// stands before that is a host and a port, as every reader of addresses
// takes it), also when a JSON text escapes its slashes; a web address (http,
// https) also its query and fragment, any other one a query holding a key
// that cannot be read. An address inside another's query ends with the pair
// that holds it; a percent-encoded one is read as far as it nests. Texts
// without such parts pass unchanged, a text passed twice comes out as it did
// once, and a line costs time in proportion to its length however it is made.
// A registered value's mark (kRegisteredSecretMark) is read as a key that
// names a secret and as a scheme, and shown as "***".
QString SecretsHiddenForLog(const QString &message);

// As SecretsHiddenForLog for one text of its own, such as a start argument
// or a forwarded link: its address runs to the end of the text and a secret's
// value to the next "&", so a secret holding blanks, quotes or angle brackets
// is hidden whole.
QString SecretsHiddenInTextForLog(const QString &text);
