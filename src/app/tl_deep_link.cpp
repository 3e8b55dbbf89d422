#include "tl_deep_link.h"

#include "tl_text_for_log.h"
#include "tl_url_for_log.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

bool isSecretKey(const QString &key)
{
    return key.contains(QLatin1String("token"), Qt::CaseInsensitive)
        || key.contains(QLatin1String("pwd"), Qt::CaseInsensitive)
        || key.contains(QLatin1String("password"), Qt::CaseInsensitive);
}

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

} // namespace

std::optional<DeepLinkSignIn> ParseDeepLink(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("tolvaren") || url.host() != QLatin1String("login")
        || url.path() != QLatin1String("/open"))
        return std::nullopt;
    bool hasAccount = false;
    DeepLinkSignIn link;
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto &item : items) {
        switch (linkKeyOf(item.first)) {
        case LinkKey::Account:
            hasAccount = true;
            link.account = item.second;
            break;
        case LinkKey::Token:
            link.token = item.second;
            break;
        case LinkKey::LoginType:
            link.loginType = item.second;
            break;
        case LinkKey::None:
            break;
        }
    }
    if (!hasAccount)
        return std::nullopt;
    return link;
}

namespace {

bool isWebAddress(const QUrl &url)
{
    return (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) && !url.host().isEmpty();
}

QString redactedText(const QString &text)
{
    // A switch's address ("-api_address=https://...") shows as every logged address does.
    const int equals = text.indexOf(QLatin1Char('='));
    if (text.startsWith(QLatin1Char('-')) && equals > 0) {
        const QString value = text.mid(equals + 1);
        if (isWebAddress(QUrl(value.trimmed(), QUrl::TolerantMode)))
            return text.left(equals + 1) + UrlForLog(value.trimmed());
    }
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return text;
    if (isWebAddress(url))
        return UrlForLog(url);
    if (!url.hasQuery() && url.userInfo().isEmpty())
        return text;
    url.setUserInfo(QString());
    if (!url.hasQuery())
        return url.toString(QUrl::FullyEncoded);
    QUrlQuery query(url);
    QUrlQuery redacted;
    const auto items = query.queryItems(QUrl::FullyEncoded);
    for (const auto &item : items)
        redacted.addQueryItem(item.first, isSecretKey(item.first) ? QStringLiteral("***") : item.second);
    url.setQuery(redacted);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

QString RedactedForLog(const QString &text)
{
    return CutForLog(redactedText(text));
}

QStringList RedactedForLog(const QStringList &texts)
{
    QStringList redacted;
    redacted.reserve(texts.size());
    for (const QString &text : texts)
        redacted.append(RedactedForLog(text));
    return redacted;
}
