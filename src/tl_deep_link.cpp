/*
 * Turns a sign-in link into its account, token and login type, and masks secret query values in
 * texts meant for the log. ParseDeepLink accepts one scheme, host and path and needs an account
 * item; otherwise it yields nullopt. RedactedForLog takes a URL's query apart, masks the values
 * whose key isSecretKey matches and puts the URL together again.
 */
#include "tl_deep_link.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

bool isSecretKey(const QString &key)
{
    return key.contains(QLatin1String("token"), Qt::CaseInsensitive)
        || key.contains(QLatin1String("pwd"), Qt::CaseInsensitive)
        || key.contains(QLatin1String("password"), Qt::CaseInsensitive);
}

// When a key is repeated the last one wins: "account=a&account=b" gives "b". A key that is absent
// gives a null string.
QString lastValue(const QUrlQuery &query, const QString &key)
{
    const QStringList values = query.allQueryItemValues(key, QUrl::FullyDecoded);
    return values.isEmpty() ? QString() : values.last();
}

} // namespace

std::optional<DeepLinkSignIn> ParseDeepLink(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("tolvaren") || url.host() != QLatin1String("login")
        || url.path() != QLatin1String("/open"))
        return std::nullopt;
    const QUrlQuery query(url);
    // This asks only for the key, so "account=" passes and yields an empty account.
    if (!query.hasQueryItem(QStringLiteral("account")))
        return std::nullopt;
    DeepLinkSignIn link;
    link.account = lastValue(query, QStringLiteral("account"));
    link.token = lastValue(query, QStringLiteral("token"));
    link.loginType = lastValue(query, QStringLiteral("logintype"));
    return link;
}

QString RedactedForLog(const QString &text)
{
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || !url.hasQuery())
        return text;
    QUrlQuery query(url);
    QUrlQuery redacted;
    // Keys and values are taken in encoded form, so the values that stay keep their
    // percent-encoding in the result.
    const auto items = query.queryItems(QUrl::FullyEncoded);
    for (const auto &item : items)
        redacted.addQueryItem(item.first, isSecretKey(item.first) ? QStringLiteral("***") : item.second);
    url.setQuery(redacted);
    return url.toString(QUrl::FullyEncoded);
}

QStringList RedactedForLog(const QStringList &texts)
{
    QStringList redacted;
    redacted.reserve(texts.size());
    for (const QString &text : texts)
        redacted.append(RedactedForLog(text));
    return redacted;
}
