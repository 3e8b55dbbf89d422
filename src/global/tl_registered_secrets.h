#pragma once

#include <QString>

// The secrets the client holds, known by value in one place for the whole
// process: each is registered where the client first holds it (a sign-in
// link's token, a stored or typed password, a token the library hands over,
// the proxy password), and every log line loses every spelling of it before
// anything else reads the line.
//
// A value shorter than this is not registered: hiding every "alex1" or
// "12345" would eat ordinary words and numbers of the log. Such a value is
// left to the key scanner (SecretsHiddenForLog), which hides it wherever a
// key names it.
constexpr int kShortestRegisteredSecret = 6;

// Safe from any thread. Blanks around the value are part of no secret.
void RegisterSecretForLog(const QString &value);

// The text with every registered value as "***" wherever it stands, in each
// spelling it can take: as it is; percent-encoded (either case, also with
// "+" for a blank), JSON-, debug-stream- or HTML-escaped, and those nested;
// and as Base64 (also the web's alphabet), alone or after what else is
// encoded with it ("user:value"), hidden with that. A word still escaped
// past the deepest encoding read is hidden whole. It costs time in
// proportion to the text's length.
QString RegisteredSecretsHidden(const QString &text);

// What stands for a registered value while the key scanner reads a line: a
// value may spell a key or a scheme ("password", "Cookie", "https"), and the
// scanner reads the mark as one that names a secret, so that the value after
// it is hidden still.
constexpr QChar kRegisteredSecretMark(ushort(0xfdd0));

// As RegisteredSecretsHidden, each value as kRegisteredSecretMark.
QString RegisteredSecretsMarked(const QString &text);
