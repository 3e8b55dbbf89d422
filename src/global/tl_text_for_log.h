#pragma once

#include <QString>
#include <QStringList>

// A text as the log may show it without swelling: up to 200 characters,
// longer ones cut there with their length after them; the registered
// secrets (RegisteredSecretsHidden) hidden before it is cut.
QString CutForLog(const QString &text);

// Texts of their own (start arguments, links handed over, an account a link
// brought) as the log may show them: their secrets hidden as every log
// line's are (SecretsHiddenInTextForLog: a web address, also as the value of
// a switch such as "-api_address=", without user information and query, the
// values of secret keys "***", each text's address running to its end), long
// texts cut. Other texts pass unchanged.
QString RedactedForLog(const QString &text);
QStringList RedactedForLog(const QStringList &texts);

// How many items of a list the log shows one by one; the rest are counted.
constexpr int kLoggedItems = 20;
// What follows the items shown of a longer list: how many more, and how
// many in all.
QString MoreForLog(int shown, int total);
