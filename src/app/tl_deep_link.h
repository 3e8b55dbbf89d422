#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a sign-in link of the service's web sign-in carries:
// tolvaren://login/open?account=...&token=...&logintype=...
struct DeepLinkSignIn
{
    QString account;
    QString token;
    QString loginType;
    // Why the link cannot sign anybody in (no valid address, no account);
    // empty when it can. Such a link keeps only its login type.
    QString unusable;
};

// The link's values, percent-decoded; nothing when the text is not such a
// link (another scheme, host or path). A key counts by how it ends, so a
// sign-on service's "adfs_token" is the token; other keys count for nothing,
// and a later key of a kind wins.
std::optional<DeepLinkSignIn> ParseDeepLink(const QString &text);

// The texts as they may be logged: their secrets hidden as every log line's
// are (web addresses, also as the value of a switch such as "-api_address=",
// without user information and query; the values of secret keys of other
// links "***", each text's address running to the text's end), long texts
// cut. Other texts pass unchanged.
QString RedactedForLog(const QString &text);
QStringList RedactedForLog(const QStringList &texts);
