#include "tl_deep_link.h"

#include "tl_registered_secrets.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// What a query item's key names: sign-on services put a prefix of their own
// before it ("adfs_token"), so a key counts by how it ends.
enum class LinkKey { None, Account, Token, LoginType };

LinkKey linkKeyOf(const QString &key)
{
    if (key.endsWith(QLatin1String("account")))
        return LinkKey::Account;
    if (key.endsWith(QLatin1String("token")))
        return LinkKey::Token;
    if (key.endsWith(QLatin1String("logintype")))
        return LinkKey::LoginType;
    return LinkKey::None;
}

// A pair cut into the account or the token ("account=alexen=T0k3n", from a
// link that lost "&tok", or a link held as the token) keeps what would have
// been its value after its "=". Other items' values are no secret: what
// follows an "=" in them is ordinary text ("return=...?lang=english").
void registerCutPair(const QString &value)
{
    const int equals = value.indexOf(QLatin1Char('='));
    if (equals >= 0)
        RegisterSecretForLog(value.mid(equals + 1));
}

} // namespace

std::optional<DeepLinkSignIn> ParseDeepLink(const QString &text)
{
    // Read leniently to know what the text was meant as; only a valid
    // address is followed.
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    if (url.scheme() != QLatin1String("tolvaren") || url.host() != QLatin1String("login")
        || url.path() != QLatin1String("/open"))
        return std::nullopt;
    bool hasAccount = false;
    DeepLinkSignIn link;
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto &item : items) {
        switch (linkKeyOf(item.first)) {
        case LinkKey::Account:
            registerCutPair(item.second);
            hasAccount = true;
            link.account = item.second;
            break;
        case LinkKey::Token:
            RegisterSecretForLog(item.second);
            registerCutPair(item.second);
            link.token = item.second;
            break;
        case LinkKey::LoginType:
            link.loginType = item.second;
            break;
        case LinkKey::None:
            break;
        }
    }
    if (!QUrl(text.trimmed(), QUrl::StrictMode).isValid())
        link.unusable = QStringLiteral("it is not a valid address");
    else if (!hasAccount)
        link.unusable = QStringLiteral("it names no account");
    if (!link.unusable.isEmpty()) {
        link.account.clear();
        link.token.clear();
    }
    return link;
}

void RegisterSignInLinkSecrets(const QStringList &texts)
{
    for (const QString &text : texts)
        ParseDeepLink(text);
}
