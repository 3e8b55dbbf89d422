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
// and a later key of a kind wins. Whatever the link holds as a token, also a
// link that cannot sign in, is known to the log from then on
// (RegisterSecretForLog), as is what the account or the token holds after
// an "=".
std::optional<DeepLinkSignIn> ParseDeepLink(const QString &text);

// Reads every text as a sign-in link, so that no token of one reaches the
// log: done before the texts are logged.
void RegisterSignInLinkSecrets(const QStringList &texts);
