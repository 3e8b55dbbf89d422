#include "tl_web_address_links.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const char kHttp[] = "http://";
const char kHttps[] = "https://";
const char kWww[] = "www.";

QString Anchor(const QString &target, const QString &visible, int linkColour)
{
    const QString colour = linkColour == 1 ? QStringLiteral("color:#FFFFFF;") : QStringLiteral("color:#0599E9;");
    // One arg call fills the three places in a single pass; chained calls would take a "%2" inside
    // an address such as "a%2Fb" for a place to fill.
    return QStringLiteral("<a href=\"%1\"style=\"%2\" >%3</a>").arg(target, colour, visible);
}

// A word with user information before its host ("a@example.org",
// "mailto:a@example.org" read as an http address) would open the host after
// the "@", which the text does not read as: no link is made of it.
bool IsLinkTarget(const QString &target)
{
    if (!IsWebAddress(target.toLower()))
        return false;
    const int start = target.indexOf(QLatin1String("://")) + 3;
    int end = start;
    while (end < target.size() && !QLatin1String("/?#").contains(target.at(end)))
        ++end;
    return !target.midRef(start, end - start).contains(QLatin1Char('@'));
}

// Links, within one word, the tail from the first occurrence of the prefix
// whose tail is an address. escape and targetPrefix tell the scheme form
// ("http://x", escaped) from the www form ("www.x", target "http://www.x").
QString LinkifyFromPrefix(const QString &word, const QString &prefix, int linkColour, bool escape,
                          const QString &targetPrefix)
{
    // The search runs on the unescaped rest while the anchor goes into out. The two agree because
    // a candidate with an angle bracket never passes IsLinkTarget, so an accepted one reads the
    // same in both.
    QString out = word;
    if (escape)
        out.replace(QLatin1Char('<'), QStringLiteral("&lt;")).replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    QString rest = word;
    // Each occurrence gets at most one try, which bounds the loop.
    const int passes = word.count(prefix, Qt::CaseInsensitive);
    for (int pass = 0; pass < passes; ++pass) {
        const int start = rest.indexOf(prefix);
        if (start >= 0)
            rest = rest.mid(start);
        const int blank = rest.indexOf(QLatin1Char(' '));
        const QString candidate = blank < 0 ? rest : rest.left(blank);
        if (candidate.isEmpty())
            continue;
        if (IsLinkTarget(targetPrefix + candidate)) {
            out.replace(candidate, Anchor(targetPrefix + candidate, candidate, linkColour));
            // Without a blank the link has taken the whole tail, and the passes left find nothing
            // to try.
            rest = blank < 0 ? QString() : rest.mid(blank + 1);
        } else {
            rest = rest.mid(prefix.length());
        }
    }
    return out;
}

QString LinkifyLine(const QString &part, int linkColour)
{
    if (!part.contains(QLatin1Char('\n')))
        return LinkifyWord(part, linkColour);
    QString contribution;
    const QStringList pieces = part.split(QLatin1Char('\n'));
    for (const QString &piece : pieces) {
        // A leading empty piece becomes a blank, since an empty contribution would make the next
        // piece count as the first and lose the line break: "\na" becomes " \na".
        if (contribution.isEmpty())
            contribution = piece.isEmpty() ? QStringLiteral(" ") : LinkifyWord(piece, linkColour);
        else
            contribution += QLatin1Char('\n') + LinkifyWord(piece, linkColour);
    }
    return contribution;
}

// Whether a word names a scheme other than http or https ("ftp://",
// "file://").
bool HasOtherScheme(const QString &word)
{
    static const QRegularExpression scheme(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*)://"));
    auto matches = scheme.globalMatch(word);
    // Looks at each scheme in the word, as another one may follow an http address.
    while (matches.hasNext()) {
        const QString name = matches.next().captured(1).toLower();
        if (name != QLatin1String("http") && name != QLatin1String("https"))
            return true;
    }
    return false;
}

} // namespace

QString TextToHtmlWithLinks(const QString &text, bool *rich, int linkColour)
{
    QString result = text;
    QString matched;
    if (FindFromStart(text, kHttp, matched) || ContainsHttps(text, matched) || ContainsWww(text, matched) ||
        ContainsKnownDomain(text, matched)) {
        if (rich)
            *rich = true;
        result.clear();
        const QStringList parts = text.split(QLatin1Char(' '));
        for (const QString &part : parts) {
            const QString contribution = LinkifyLine(part, linkColour);
            if (result.isEmpty())
                result = contribution;
            else
                result += QLatin1Char(' ') + contribution;
        }
    }
    // Holds for plain text too: "ok" comes back with a blank after it, while an empty text stays
    // empty.
    if (result.length() == 1 || result.length() == 2)
        result += QLatin1Char(' ');
    return result;
}

QString LinkifyWord(const QString &word, int linkColour)
{
    // An http or https address links from its own scheme on, whatever
    // stands before it or in its path ("text.http://a.com").
    QString matched;
    if (FindFromStart(word, kHttp, matched) || ContainsHttps(word, matched))
        return LinkifySchemeAddress(word, matched, linkColour);
    // Without one, a word of another scheme is no web address, however its
    // host or path ends.
    if (HasOtherScheme(word))
        return word;
    if (ContainsWww(word, matched))
        return LinkifyWwwAddress(word, matched, linkColour);
    if (ContainsKnownDomain(word, matched))
        return LinkifyDomainAddress(word, matched, linkColour);
    return word;
}

QString LinkifySchemeAddress(const QString &word, const QString &prefix, int linkColour)
{
    // The candidate already begins with its scheme, so nothing is put before the target.
    return LinkifyFromPrefix(word, prefix, linkColour, true, QString());
}

QString LinkifyWwwAddress(const QString &word, const QString &www, int linkColour)
{
    return LinkifyFromPrefix(word, www, linkColour, false, QString::fromLatin1(kHttp));
}

QString LinkifyDomainAddress(const QString &word, const QString &suffix, int linkColour)
{
    const int at = word.indexOf(suffix);
    if (at < 0)
        return word;
    // The link runs from the start of the word to the end of the first such suffix; the rest stays
    // text, so "a.com/x" links only "a.com".
    const QString candidate = word.left(at + suffix.length());
    const QString target = QString::fromLatin1(kHttp) + candidate;
    if (!IsLinkTarget(target))
        return word;
    QString out = word;
    return out.replace(candidate, Anchor(target, candidate, linkColour));
}

bool IsWebAddress(const QString &text)
{
    static const QRegularExpression address(QRegularExpression::anchoredPattern(
        QStringLiteral("https?://[-A-Za-z0-9+&@#/%?=~_|!:,.;]+[-A-Za-z0-9+&@#/%=~_|]")));
    return address.match(text.trimmed()).hasMatch();
}

bool FindFromStart(const QString &text, const QString &fragment, QString &matched)
{
    const int at = text.indexOf(fragment, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    // Written only on success, so a failed search leaves the caller's value and the searches can
    // be chained on one variable.
    matched = text.mid(at, fragment.length());
    return true;
}

bool FindFromEnd(const QString &text, const QString &fragment, QString &matched)
{
    const int at = text.lastIndexOf(fragment, -1, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    matched = text.mid(at, fragment.length());
    return true;
}

bool ContainsHttps(const QString &text, QString &matched)
{
    return FindFromStart(text, kHttps, matched);
}

bool ContainsWww(const QString &text, QString &matched)
{
    return FindFromStart(text, kWww, matched);
}

bool ContainsKnownDomain(const QString &text, QString &matched)
{
    // Order matters: ".com.cn" stands before ".com" and ".cn", or "a.com.cn" would be linked only
    // as "a.com".
    static const QString suffixes[] = {QStringLiteral(".com.cn"), QStringLiteral(".com"), QStringLiteral(".net"),
                                       QStringLiteral(".cn"),     QStringLiteral(".org"), QStringLiteral(".top"),
                                       QStringLiteral(".wiki"),   QStringLiteral(".gov"), QStringLiteral(".edu")};
    for (const QString &suffix : suffixes) {
        if (FindFromEnd(text, suffix, matched))
            return true;
    }
    return false;
}

QString ShownTextAsLinkedHtml(const QString &text)
{
    bool addressFound = false;
    // Escaping comes first; done afterwards it would also escape the anchors.
    QString html = TextToHtmlWithLinks(text.toHtmlEscaped(), &addressFound, 0);
    if (!addressFound)
        return QString();
    // Line breaks are turned into markup last, because LinkifyLine needs the newline characters to
    // separate words.
    return html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}
