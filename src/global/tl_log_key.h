#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A key of a log line as the programs that read it take it: JSON's "\u0074"
// escapes and percent-encoding read (however deep that nests), case folded.
// Nothing when its percent-encoding is broken, as nobody can tell what it
// names then.
std::optional<QString> ReadLogKey(QStringView key);

// Whether a key so read names a secret anywhere in it: "adfs_token",
// "Password", "session_id", "PHPSESSID".
// A key that ends in a registered value (kRegisteredSecretMark) names one.
bool KeyNamesSecret(const QString &key);

// Whether it ends in a secret's name, as a header or a label does
// ("Authorization", "X-Auth", "X-Auth-Token", "password"), so that a word
// that only holds one ("PasswordLineEdit") does not hide what follows its
// colon.
bool KeyEndsInSecret(const QString &key);

// Whether it names a count of things ("sessionCount", "token_count"), not
// an account ("tokenAccount").
bool KeyNamesCount(const QString &key);

// Whether a "%" in the text begins an escape of two hexadecimal digits.
bool HoldsPercentEscape(QStringView text);

// The text with each such escape read once, as UTF-8; a "%" that begins
// none stays as it is.
QString PercentEscapesRead(QStringView text);
