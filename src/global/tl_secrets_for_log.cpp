#include "tl_secrets_for_log.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

// Ends an address in running text: a blank, a quote (Qt quotes the addresses
// it names) or an angle bracket.
const QRegularExpression &address()
{
    static const QRegularExpression pattern(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*)://([^\\s\"'<>]*)"));
    return pattern;
}

// A pair in running text, whose value ends where the text's words do.
const QRegularExpression &pairInText()
{
    static const QRegularExpression pattern(QStringLiteral("([A-Za-z0-9_.%-]+)=[^\\s&\"'<>]*"));
    return pattern;
}

bool isHexDigit(QChar character)
{
    return character.isDigit() || (character.toLower() >= QLatin1Char('a') && character.toLower() <= QLatin1Char('f'));
}

// What a key says once its percent-encoding is read, case folded, as the
// link's reader takes it; nothing when that encoding is broken.
std::optional<QString> readKey(const QStringRef &key)
{
    for (int at = key.indexOf(QLatin1Char('%')); at >= 0; at = key.indexOf(QLatin1Char('%'), at + 1)) {
        if (at + 2 >= key.size() || !isHexDigit(key.at(at + 1)) || !isHexDigit(key.at(at + 2)))
            return std::nullopt;
    }
    return QUrl::fromPercentEncoding(key.toUtf8()).toCaseFolded();
}

bool namesSecret(const QString &foldedKey)
{
    static const QLatin1String words[] = {QLatin1String("token"), QLatin1String("pwd"), QLatin1String("passw"),
                                          QLatin1String("secret"), QLatin1String("session")};
    return std::any_of(std::begin(words), std::end(words),
                       [&foldedKey](QLatin1String word) { return foldedKey.contains(word); });
}

// Up to the first of the characters, or the end.
int endOf(const QStringRef &text, int from, QLatin1String characters)
{
    while (from < text.size() && !characters.contains(text.at(from)))
        ++from;
    return from;
}

// The query and fragment of an address other than a web one, pair by pair:
// a secret's value hidden up to its pair's "&" (a "#" in it is part of it);
// nothing when a key cannot be read, as nobody could tell what it names.
std::optional<QString> pairsShown(const QStringRef &pairs)
{
    QString shown;
    int start = 0;
    while (start < pairs.size()) {
        const int keyEnd = endOf(pairs, start, QLatin1String("=&#"));
        int end = keyEnd;
        if (keyEnd < pairs.size() && pairs.at(keyEnd) == QLatin1Char('=')) {
            const std::optional<QString> key = readKey(pairs.mid(start, keyEnd - start));
            if (!key)
                return std::nullopt;
            if (namesSecret(*key)) {
                shown += pairs.mid(start, keyEnd + 1 - start) + QLatin1String("***");
                start = endOf(pairs, keyEnd, QLatin1String("&"));
                if (start < pairs.size())
                    shown += pairs.at(start++);
                continue;
            }
            end = endOf(pairs, keyEnd, QLatin1String("&#"));
        }
        shown += pairs.mid(start, end - start);
        start = end;
        if (start < pairs.size())
            shown += pairs.at(start++);
    }
    return shown;
}

int firstOf(const QString &text, QLatin1String characters)
{
    const int at = endOf(QStringRef(&text), 0, characters);
    return at < text.size() ? at : -1;
}

// What follows the scheme, as the log shows it.
QString shownRest(const QString &scheme, const QString &rest)
{
    const int authorityEnd = firstOf(rest, QLatin1String("/?#"));
    const QString authority = authorityEnd < 0 ? rest : rest.left(authorityEnd);
    const QString shown = rest.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
    const int queryAt = firstOf(shown, QLatin1String("?#"));
    if (queryAt < 0)
        return shown;
    const bool web = scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
        || scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const std::optional<QString> pairs = web ? std::nullopt : pairsShown(shown.midRef(queryAt + 1));
    return pairs ? shown.left(queryAt + 1) + *pairs : shown.left(queryAt);
}

QString pairsInTextHidden(const QString &text)
{
    QString shown;
    int done = 0;
    auto pairs = pairInText().globalMatch(text);
    while (pairs.hasNext()) {
        const QRegularExpressionMatch match = pairs.next();
        const std::optional<QString> key = readKey(match.capturedRef(1));
        if (key && !namesSecret(*key))
            continue;
        shown += text.midRef(done, match.capturedStart() - done);
        shown += match.captured(1) + QLatin1String("=***");
        done = match.capturedEnd();
    }
    return shown + text.midRef(done);
}

QString secretsHidden(const QString &message, bool addressRunsToTheEnd)
{
    // Most lines hold neither an address nor a pair.
    if (!message.contains(QLatin1Char('=')) && !message.contains(QLatin1String("://")))
        return message;
    QString shown;
    int done = 0;
    auto addresses = address().globalMatch(message);
    while (addresses.hasNext()) {
        const QRegularExpressionMatch match = addresses.next();
        const int end = addressRunsToTheEnd ? message.size() : match.capturedEnd();
        shown += message.midRef(done, match.capturedStart() - done);
        shown += match.captured(1) + QLatin1String("://")
            + shownRest(match.captured(1), message.mid(match.capturedStart(2), end - match.capturedStart(2)));
        done = end;
        if (addressRunsToTheEnd)
            break;
    }
    shown += message.midRef(done);
    return pairsInTextHidden(shown);
}

} // namespace

QString SecretsHiddenForLog(const QString &message)
{
    return secretsHidden(message, false);
}

QString SecretsHiddenInTextForLog(const QString &text)
{
    return secretsHidden(text, true);
}
