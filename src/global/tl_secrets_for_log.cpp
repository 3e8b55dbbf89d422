#include "tl_secrets_for_log.h"

#include <QRegularExpression>

namespace {

// Ends an address in running text: a blank, a quote (Qt quotes the addresses
// it names) or an angle bracket.
const QRegularExpression &address()
{
    static const QRegularExpression pattern(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*)://([^\\s\"'<>]*)"));
    return pattern;
}

const QRegularExpression &secretPair()
{
    static const QRegularExpression pattern(
        QStringLiteral("([A-Za-z0-9_.-]*(?:token|pwd|passw|secret|session)[A-Za-z0-9_.-]*)=[^\\s&#\"'<>]*"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

int firstOf(const QString &text, QLatin1String characters)
{
    for (int at = 0; at < text.size(); ++at) {
        if (characters.contains(text.at(at)))
            return at;
    }
    return -1;
}

// What follows the scheme, as the log shows it.
QString shownRest(const QString &scheme, const QString &rest)
{
    const int authorityEnd = firstOf(rest, QLatin1String("/?#"));
    const QString authority = authorityEnd < 0 ? rest : rest.left(authorityEnd);
    QString shown = rest.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
    const bool web = scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
        || scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const int queryAt = web ? firstOf(shown, QLatin1String("?#")) : -1;
    return queryAt < 0 ? shown : shown.left(queryAt);
}

} // namespace

QString SecretsHiddenForLog(const QString &message)
{
    // Most lines hold neither an address nor a pair.
    if (!message.contains(QLatin1Char('=')) && !message.contains(QLatin1String("://")))
        return message;
    QString shown;
    int done = 0;
    auto addresses = address().globalMatch(message);
    while (addresses.hasNext()) {
        const QRegularExpressionMatch match = addresses.next();
        shown += message.midRef(done, match.capturedStart() - done);
        shown += match.captured(1) + QLatin1String("://") + shownRest(match.captured(1), match.captured(2));
        done = match.capturedEnd();
    }
    shown += message.midRef(done);
    return shown.replace(secretPair(), QStringLiteral("\\1=***"));
}
