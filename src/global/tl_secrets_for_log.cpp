#include "tl_secrets_for_log.h"

#include "tl_log_key.h"
#include "tl_registered_secrets.h"

#include <QStringRef>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QLatin1String kHidden("***");

// Deeper than any reader decodes an address.
constexpr int kWordDecodings = 8;

// Readings of a line at most, each of them in its length's time.
constexpr int kReadings = 4;

bool isBlank(QChar character)
{
    const ushort code = character.unicode();
    return code == ' ' || code == '\t' || code == '\n' || code == '\r' || code == '\v' || code == '\f';
}

bool isAsciiLetter(QChar character)
{
    const ushort code = character.unicode();
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
}

bool isAsciiDigit(QChar character)
{
    return character.unicode() >= '0' && character.unicode() <= '9';
}

bool isKeyCharacter(QChar character)
{
    return isAsciiLetter(character) || isAsciiDigit(character) || character == kRegisteredSecretMark
        || character == QLatin1Char('_') || character == QLatin1Char('.') || character == QLatin1Char('%')
        || character == QLatin1Char('-');
}

// A registered value may be what stands as a scheme.
bool beginsScheme(QChar character)
{
    return isAsciiLetter(character) || character == kRegisteredSecretMark;
}

bool isSchemeCharacter(QChar character)
{
    return beginsScheme(character) || isAsciiDigit(character) || character == QLatin1Char('+')
        || character == QLatin1Char('.') || character == QLatin1Char('-');
}

bool isHostCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == QLatin1Char('-') || character == QLatin1Char('.')
        || character == QLatin1Char('_');
}

bool isQuoteMark(QChar character)
{
    return character == QLatin1Char('"') || character == QLatin1Char('\'');
}

bool isWeb(const QStringRef &scheme)
{
    return scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
        || scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

// Words that name how the credentials after them are to be read.
bool isCredentialsScheme(const QStringRef &word)
{
    static const QLatin1String schemes[] = {QLatin1String("bearer"), QLatin1String("basic"), QLatin1String("digest"),
                                            QLatin1String("negotiate"), QLatin1String("ntlm")};
    return std::any_of(std::begin(schemes), std::end(schemes),
                       [&word](QLatin1String scheme) { return word.compare(scheme, Qt::CaseInsensitive) == 0; });
}

// A quote as the text writes it: its mark and the backslashes that escape it
// (Qt's debug stream writes a quote inside a quoted text as \", a JSON text
// quoted so writes its own escaped quotes as \\\").
struct Quote
{
    QChar mark;
    int backslashes = 0;
    int length() const { return backslashes + 1; }
};

enum class RunsOn { No, ToLineEnd, ToTextEnd };

// How a secret's value follows its key.
enum class Form {
    Pair,   // key=value
    Member, // "key": value
    Header, // Key: the rest of the line
    Said,   // key "value", as the debug stream writes two items
    Entry,  // "key", value: a pair's, a map's or a variant's, as the debug stream writes them
    Scheme, // Bearer credentials
};

// One line (or one text of its own) read once from its start, each part
// looked at a bounded number of times however the line is made, so that a
// hostile line costs no more than its length.
class SecretsHidden
{
public:
    SecretsHidden(const QString &text, bool textOfItsOwn) : m_text(text), m_size(text.size()), m_ownText(textOfItsOwn)
    {
    }

    // How far the last value hidden would run in a longer text, when it ran
    // to this one's end: a header's to its line's end, an unclosed quote's
    // or bracket's to the text's.
    RunsOn valueRunsOn() const { return m_runsOn; }

    QString shown()
    {
        m_shown.reserve(m_size);
        while (m_at < m_size) {
            if (m_leftOutFrom >= 0 && m_at >= m_leftOutFrom) {
                m_at = std::max(m_at, m_leftOutTo);
                m_leftOutFrom = -1;
                continue;
            }
            if (m_addressEnd >= 0 && m_at >= m_addressEnd)
                m_addressEnd = -1;
            const int keyEnd = keyRunEnd(m_at);
            if (keyEnd > m_at) {
                if (!tookAddress(m_at, keyEnd) && !hidValueAfter(m_at, keyEnd)) {
                    m_shown += m_text.midRef(m_at, keyEnd - m_at);
                    m_at = keyEnd;
                }
                continue;
            }
            // A run of backslashes that begins no escape goes at once.
            int runEnd = m_at + 1;
            while (m_text.at(m_at) == QLatin1Char('\\') && runEnd < m_size && m_text.at(runEnd) == QLatin1Char('\\'))
                ++runEnd;
            m_shown += m_text.midRef(m_at, runEnd - m_at);
            m_at = runEnd;
        }
        return m_shown;
    }

private:
    // The first position from one on where a test holds, remembered: asked
    // again from further on, it looks only at what it has not seen yet.
    struct NextMatch
    {
        int from = -1;
        int found = -1;
    };

    template <typename Test>
    int next(NextMatch &match, int from, Test test) const
    {
        if (match.from < 0 || from < match.from || match.found < from) {
            int at = from;
            while (at < m_size && !test(at))
                ++at;
            match = {from, at};
        }
        return match.found;
    }

    QChar at(int index) const { return index < m_size ? m_text.at(index) : QChar(); }

    int skipBlanks(int from) const
    {
        while (from < m_size && (m_text.at(from) == QLatin1Char(' ') || m_text.at(from) == QLatin1Char('\t')))
            ++from;
        return from;
    }

    // The end of "\u0074" (however many backslashes escape it) at the
    // position, or -1.
    int jsonEscapeEnd(int from) const
    {
        int letter = from;
        while (at(letter) == QLatin1Char('\\'))
            ++letter;
        if (letter == from || at(letter) != QLatin1Char('u') || letter + 4 >= m_size)
            return -1;
        for (int digit = letter + 1; digit <= letter + 4; ++digit) {
            if (!isAsciiDigit(m_text.at(digit)) && !QStringLiteral("abcdefABCDEF").contains(m_text.at(digit)))
                return -1;
        }
        return letter + 5;
    }

    // Whether a "%" at the position writes a character no key holds
    // ("token%22=" is the key "token" and a quote).
    bool escapesNoKeyCharacter(int index) const
    {
        if (m_text.at(index) != QLatin1Char('%') || index + 2 >= m_size)
            return false;
        const QString hex = m_text.mid(index + 1, 2);
        bool read = false;
        const int byte = hex.toInt(&read, 16);
        return read && byte < 0x80 && !isKeyCharacter(QChar(byte));
    }

    int keyRunEnd(int from) const
    {
        int end = from;
        while (end < m_size) {
            if (isKeyCharacter(m_text.at(end)) && !escapesNoKeyCharacter(end)) {
                ++end;
                continue;
            }
            const int escapeEnd = jsonEscapeEnd(end);
            if (escapeEnd < 0)
                break;
            end = escapeEnd;
        }
        return end;
    }

    std::optional<Quote> quoteBefore(int index) const
    {
        if (index == 0 || !isQuoteMark(m_text.at(index - 1)))
            return std::nullopt;
        Quote quote{m_text.at(index - 1)};
        for (int back = index - 2; back >= 0 && m_text.at(back) == QLatin1Char('\\'); --back)
            ++quote.backslashes;
        return quote;
    }

    std::optional<Quote> quoteOpeningAt(int index) const
    {
        int mark = index;
        while (at(mark) == QLatin1Char('\\'))
            ++mark;
        if (!isQuoteMark(at(mark)))
            return std::nullopt;
        return Quote{m_text.at(mark), mark - index};
    }

    bool quoteAt(int index, const Quote &quote) const
    {
        const std::optional<Quote> found = quoteOpeningAt(index);
        return found && found->mark == quote.mark && found->backslashes == quote.backslashes;
    }

    // Where the quoted value from the position ends: at a quote written as
    // its opening one that no letter follows (a quote inside a token does
    // not end it); -1 when none does before the limit.
    int closingQuote(int from, const Quote &quote, int limit) const
    {
        int backslashes = 0;
        for (int index = from; index < limit; ++index) {
            const QChar character = m_text.at(index);
            if (character == quote.mark && backslashes == quote.backslashes
                && (index + 1 >= m_size || !(at(index + 1).isLetterOrNumber() || at(index + 1) == QLatin1Char('_'))))
                return index - backslashes;
            backslashes = character == QLatin1Char('\\') ? backslashes + 1 : 0;
        }
        return -1;
    }

    bool inRunningText() const { return !m_ownText && m_addressEnd < 0; }
    int limit() const { return m_addressEnd >= 0 ? m_addressEnd : m_size; }

    // Where a word of running text ends: a blank, a quote (Qt quotes the
    // addresses it names, escaped inside a quoted text) or an angle bracket.
    // A run of backslashes is walked once.
    int runningWordEnd(int from) const
    {
        for (int index = from; index < m_size; ++index) {
            const QChar character = m_text.at(index);
            if (isBlank(character) || isQuoteMark(character) || character == QLatin1Char('<')
                || character == QLatin1Char('>'))
                return index;
            if (character == QLatin1Char('\\')) {
                int runEnd = index;
                while (runEnd < m_size && m_text.at(runEnd) == QLatin1Char('\\'))
                    ++runEnd;
                if (runEnd < m_size && isQuoteMark(m_text.at(runEnd)))
                    return index;
                index = runEnd - 1;
            }
        }
        return m_size;
    }

    // Where an address in running text ends: where its word does, unless it
    // ends in a secret's key whose value follows the word ("?token=\"...\"",
    // ";pwd = ..."): that value is the address's last part.
    int runningAddressEnd(int from) const
    {
        const int end = runningWordEnd(from);
        if (end == m_size)
            return end;
        int keyEnd = end;
        const bool equalsInWord = keyEnd > from && m_text.at(keyEnd - 1) == QLatin1Char('=');
        if (equalsInWord)
            --keyEnd;
        int keyStart = keyEnd;
        while (keyStart > from && isKeyCharacter(m_text.at(keyStart - 1)))
            --keyStart;
        if (keyStart == keyEnd || (keyStart > from && !QStringLiteral("/?#&;,|").contains(m_text.at(keyStart - 1))))
            return end;
        const std::optional<QString> key = ReadLogKey(QStringView(m_text).mid(keyStart, keyEnd - keyStart));
        if (key && !KeyNamesSecret(*key))
            return end;
        int valueStart = skipBlanks(end);
        if (!equalsInWord) {
            if (at(valueStart) != QLatin1Char('='))
                return end;
            valueStart = skipBlanks(valueStart + 1);
        }
        if (valueStart >= m_size)
            return m_size;
        if (const std::optional<Quote> quote = quoteOpeningAt(valueStart)) {
            const int close = closingQuote(valueStart + quote->length(), *quote, m_size);
            return close < 0 ? m_size : close + quote->length();
        }
        return valueStart == end ? end : runningWordEnd(valueStart);
    }

    // Where a host and port that begin at the position end, when what
    // follows them ends an address's authority; else -1.
    int hostEnd(int from) const
    {
        int end = from;
        if (at(end) == QLatin1Char('[')) {
            // An IPv6 address is short: a bracket without its pair near is no host.
            const int close = m_text.midRef(end, 64).indexOf(QLatin1Char(']'));
            if (close < 0)
                return -1;
            end += close + 1;
        } else {
            while (end < m_size && isHostCharacter(m_text.at(end)))
                ++end;
            if (end == from)
                return -1;
        }
        if (at(end) == QLatin1Char(':')) {
            ++end;
            while (end < m_size && isAsciiDigit(m_text.at(end)))
                ++end;
        }
        const QChar after = at(end);
        return end == m_size || QStringLiteral("/?#&\\\"'<>").contains(after) || isBlank(after) ? end : -1;
    }

    // Where the host and port that begin at the position end, whatever
    // follows them.
    int hostRunEnd(int from) const
    {
        int end = from;
        if (at(end) == QLatin1Char('[')) {
            const int close = m_text.midRef(end, 64).indexOf(QLatin1Char(']'));
            if (close < 0)
                return from;
            end += close + 1;
        } else {
            while (end < m_size && isHostCharacter(m_text.at(end)))
                ++end;
        }
        if (at(end) == QLatin1Char(':')) {
            int digits = end + 1;
            while (digits < m_size && isAsciiDigit(m_text.at(digits)))
                ++digits;
            if (digits > end + 1)
                end = digits;
        }
        return end;
    }

    // The first colon outside brackets, or -1.
    int colonOutsideBrackets(int from, int to) const
    {
        bool inBrackets = false;
        for (int index = from; index < to; ++index) {
            const QChar character = m_text.at(index);
            if (character == QLatin1Char('['))
                inBrackets = true;
            else if (character == QLatin1Char(']'))
                inBrackets = false;
            else if (character == QLatin1Char(':') && !inBrackets)
                return index;
        }
        return -1;
    }

    // Whether every key of a query reads, as nobody could tell what one that
    // does not read names.
    bool keysRead(int from, int to) const
    {
        int start = from;
        while (start < to) {
            int end = start;
            while (end < to && m_text.at(end) != QLatin1Char('&') && m_text.at(end) != QLatin1Char('#'))
                ++end;
            const int equals = m_text.midRef(start, end - start).indexOf(QLatin1Char('='));
            if (equals >= 0 && !ReadLogKey(QStringView(m_text).mid(start, equals)))
                return false;
            start = end + 1;
        }
        return true;
    }

    void leaveOut(int from, int to)
    {
        if (m_leftOutFrom >= 0) {
            from = std::min(from, m_leftOutFrom);
            to = std::max(to, m_leftOutTo);
        }
        m_leftOutFrom = from;
        m_leftOutTo = to;
    }

    // The "//" after a scheme's colon, also as a JSON text escapes its
    // slashes (":\/\/"): where it ends, and how many backslashes stand
    // before each slash.
    struct SchemeSlashes
    {
        int end;
        int backslashes;
    };
    std::optional<SchemeSlashes> schemeSlashesAfter(int colon) const
    {
        if (at(colon) != QLatin1Char(':'))
            return std::nullopt;
        int backslashes = 0;
        while (at(colon + 1 + backslashes) == QLatin1Char('\\'))
            ++backslashes;
        const int first = colon + 1 + backslashes;
        const int second = first + 1 + backslashes;
        if (at(first) != QLatin1Char('/') || at(second) != QLatin1Char('/')
            || m_text.midRef(first + 1, backslashes).count(QLatin1Char('\\')) != backslashes)
            return std::nullopt;
        return SchemeSlashes{second + 1, backslashes};
    }

    // Whether the authority is a host and a port, as every address reader
    // takes what stands before the first "/", "?" or "#".
    bool isHostAndPort(int from, int to) const
    {
        int digits = 0;
        while (to - digits - 1 > from && isAsciiDigit(m_text.at(to - digits - 1)))
            ++digits;
        return digits >= 1 && digits <= 5 && m_text.at(to - digits - 1) == QLatin1Char(':')
            && m_text.midRef(to - digits, digits).toInt() <= 65535 && hostEnd(from) == to;
    }

    // An address that begins in the key run: shown without its user
    // information; a web address also without its query and fragment, any
    // other without a query that holds a key nobody can read. Its pairs are
    // read as a query's, split at "&" only; an address inside them ends with
    // the pair that holds it.
    bool tookAddress(int runStart, int runEnd)
    {
        const std::optional<SchemeSlashes> slashes = schemeSlashesAfter(runEnd);
        if (!slashes)
            return false;
        int schemeStart = runEnd;
        while (schemeStart > runStart && isSchemeCharacter(m_text.at(schemeStart - 1)))
            --schemeStart;
        while (schemeStart < runEnd && !beginsScheme(m_text.at(schemeStart)))
            ++schemeStart;
        if (schemeStart == runEnd)
            return false;

        const bool nested = m_addressEnd >= 0;
        const int start = slashes->end;
        const int end = nested ? m_addressEnd : (m_ownText ? m_size : runningAddressEnd(start));
        const auto ampersand = [this](int index) { return m_text.at(index) == QLatin1Char('&'); };
        const int pairEnd = nested ? std::min(end, next(m_nextAmpersand, start, ampersand)) : end;
        int authorityEnd = start;
        while (authorityEnd < end && !QStringLiteral("/?#").contains(m_text.at(authorityEnd)))
            ++authorityEnd;
        // An escaped slash's backslashes are no part of the authority.
        if (slashes->backslashes > 0 && at(authorityEnd) == QLatin1Char('/')
            && m_text.midRef(start, authorityEnd - start).endsWith(QString(slashes->backslashes, QLatin1Char('\\'))))
            authorityEnd -= slashes->backslashes;

        m_shown += m_text.midRef(runStart, start - runStart);
        int host = start;
        int hostStop = authorityEnd;
        const int lastAt = m_text.midRef(start, authorityEnd - start).lastIndexOf(QLatin1Char('@'));
        const auto hostAtFrom = [this](int from) {
            return next(m_nextHostAt, from, [this](int index) {
                return m_text.at(index) == QLatin1Char('@') && hostEnd(index + 1) >= 0;
            });
        };
        int passwordEnd = -1;
        const bool password = lastAt >= 0 && m_text.midRef(start, lastAt).contains(QLatin1Char(':'));
        if (password && hostAtFrom(authorityEnd) < pairEnd) {
            // A password may hold "@" and "/" ("alex:p@ss/w0rd@proxy:8080"):
            // it runs to the last "@" that a host follows.
            int hostAt = hostAtFrom(authorityEnd);
            for (int later = hostAt; later < pairEnd; later = hostAtFrom(later + 1))
                hostAt = later;
            host = hostAt + 1;
            hostStop = hostEnd(host);
            m_shown += kHidden + QLatin1Char('@');
        } else if (lastAt >= 0) {
            host = start + lastAt + 1;
            // Hidden once, it stays said.
            if (m_text.midRef(start, lastAt) == kHidden)
                m_shown += kHidden + QLatin1Char('@');
        } else if (colonOutsideBrackets(start, authorityEnd) >= 0 && !isHostAndPort(start, authorityEnd)) {
            // A password may hold what ends a host ("alex:p#ss@proxy:8080"):
            // it runs to the first "@" that a host and port follow. Read so,
            // the address says that it was, as the "@" may not end one.
            const int hostAt = hostAtFrom(authorityEnd);
            if (hostAt < pairEnd) {
                host = hostAt + 1;
                hostStop = hostEnd(host);
                m_shown += kHidden + QLatin1Char('@');
            }
        }
        // What follows a host and port before the first "/" is no part of
        // them ("tolvaren://login&token=..."): it is read as the pairs it is;
        // but a colon after a name with no port after it stands before a
        // password whose host was lost ("alex:p4ss @proxy").
        hostStop = std::min(hostStop, hostRunEnd(host));
        // A pair where the host would stand ("tolvaren://token=..."): read
        // from its key as the pair it is.
        if (at(hostStop) == QLatin1Char('='))
            hostStop = host;
        if (hostStop > host && at(hostStop) == QLatin1Char(':') && hostStop + 1 < authorityEnd)
            passwordEnd = authorityEnd;
        m_shown += m_text.midRef(host, hostStop - host);
        m_at = hostStop;
        if (passwordEnd >= 0) {
            m_shown += QLatin1Char(':') + kHidden;
            m_at = passwordEnd;
        }
        if (!nested)
            m_addressEnd = end;

        const int queryAt = std::min(end, next(m_nextQueryMark, hostStop, [this](int index) {
                                         return m_text.at(index) == QLatin1Char('?') || m_text.at(index) == QLatin1Char('#');
                                     }));
        if (queryAt < end) {
            const QStringRef scheme = m_text.midRef(schemeStart, runEnd - schemeStart);
            if (isWeb(scheme) || (!nested && !keysRead(queryAt + 1, end)))
                leaveOut(queryAt, nested ? std::max(queryAt, pairEnd) : end);
        }
        return true;
    }

    // Whether a quote mark after so many backslashes ends or begins a text
    // whose quotes are written as this one, rather than standing inside it
    // escaped: each backslash of the text is written as many times as the
    // quote has backslashes, and one more.
    static bool delimitsText(int backslashes, const Quote &quote)
    {
        return backslashes >= quote.backslashes && (backslashes - quote.backslashes) % (2 * quote.length()) == 0;
    }

    // Where a bracketed value whose opening bracket stands just before the
    // position ends: at the bracket that closes it, brackets inside its texts
    // left aside; -1 when none does before the limit.
    int closingBracket(int from, const Quote &texts) const
    {
        int depth = 1;
        bool inText = false;
        int backslashes = 0;
        for (int index = from; index < limit(); ++index) {
            const QChar character = m_text.at(index);
            if (character == texts.mark) {
                if (delimitsText(backslashes, texts))
                    inText = !inText;
            } else if (!inText && QStringLiteral("[{(").contains(character)) {
                ++depth;
            } else if (!inText && QStringLiteral("]})").contains(character) && --depth == 0) {
                return index;
            }
            backslashes = character == QLatin1Char('\\') ? backslashes + 1 : 0;
        }
        return -1;
    }

    // Where a value that is not quoted ends. A header's runs to the end of
    // its line, quotes and all ("Digest username=\"alex\", response=..."),
    // or to the quote that closes the text it stands in.
    int valueEnd(int from, Form form, const std::optional<Quote> &headerQuote = std::nullopt) const
    {
        const bool running = inRunningText();
        int backslashes = 0;
        for (int index = from; index < limit(); ++index) {
            const QChar character = m_text.at(index);
            const bool unescapedQuote = character == QLatin1Char('"') && backslashes % 2 == 0;
            const bool closesHeader =
                headerQuote && character == headerQuote->mark && backslashes == headerQuote->backslashes;
            backslashes = character == QLatin1Char('\\') ? backslashes + 1 : 0;
            if (character == QLatin1Char('&') && (m_addressEnd >= 0 || form != Form::Header))
                return index;
            if (running && form != Form::Header && unescapedQuote)
                return index;
            switch (form) {
            case Form::Header:
                if (character == QLatin1Char('\r') || character == QLatin1Char('\n'))
                    return index;
                if (running && closesHeader) {
                    // A quote after "=" opens a value of the header's own.
                    const int opening = index - headerQuote->backslashes;
                    const int close = opening > from && m_text.at(opening - 1) == QLatin1Char('=')
                        ? closingQuote(index + 1, *headerQuote, limit())
                        : -1;
                    if (close < 0)
                        return opening;
                    index = close + headerQuote->length() - 1;
                    backslashes = 0;
                }
                break;
            case Form::Member:
            case Form::Entry:
                if (isBlank(character) || QStringLiteral(",}])").contains(character))
                    return index;
                Q_FALLTHROUGH();
            default:
                if (running
                    && (isBlank(character) || character == QLatin1Char('\'') || character == QLatin1Char('<')
                        || character == QLatin1Char('>')))
                    return index;
            }
        }
        return limit();
    }

    // "Kerberos auth: no ticket for alex@HARBOUR.EXAMPLE" says what a
    // sign-in lacks: a ticket never stands in running text, so this "auth"
    // is a word of it.
    bool isKerberosStatus(int keyStart, const QString &key) const
    {
        static const QLatin1String kerberos("kerberos ");
        const int wordStart = keyStart - int(kerberos.size());
        return key == QLatin1String("auth") && wordStart >= 0
            && m_text.midRef(wordStart, kerberos.size()).compare(kerberos, Qt::CaseInsensitive) == 0
            && (wordStart == 0 || !isKeyCharacter(m_text.at(wordStart - 1)));
    }

    // Whether a key that names a secret and its "=" or ":" begin at the position.
    bool beginsSecretKey(int from) const
    {
        const int keyEnd = keyRunEnd(from);
        const QChar sign = at(skipBlanks(keyEnd));
        if (keyEnd == from || (sign != QLatin1Char('=') && sign != QLatin1Char(':')))
            return false;
        const std::optional<QString> key = ReadLogKey(QStringView(m_text).mid(from, keyEnd - from));
        return key && (sign == QLatin1Char('=') ? KeyNamesSecret(*key) : KeyEndsInSecret(*key));
    }

    // The value after a key that names a secret, in whichever form it
    // follows, as "***"; false when the key names none or no value follows.
    bool hidValueAfter(int keyStart, int keyEnd)
    {
        const std::optional<Quote> keyQuote = quoteBefore(keyStart);
        int afterKey = keyEnd;
        const bool quotedKey = keyQuote && quoteAt(afterKey, *keyQuote);
        if (quotedKey)
            afterKey += keyQuote->length();
        const int mark = skipBlanks(afterKey);
        const QChar sign = at(mark);
        Form form;
        int valueStart = mark;
        if (sign == QLatin1Char('=')) {
            form = quotedKey ? Form::Member : Form::Pair;
            valueStart = skipBlanks(mark + 1);
        } else if (sign == QLatin1Char(':') && at(mark + 1) != QLatin1Char(':')) {
            form = quotedKey ? Form::Member : Form::Header;
            valueStart = skipBlanks(mark + 1);
        } else if (sign == QLatin1Char(',') && quotedKey) {
            form = Form::Entry;
            valueStart = skipBlanks(mark + 1);
        } else if (mark > afterKey && quoteOpeningAt(mark)) {
            form = Form::Said;
        } else if (mark > afterKey && mark < m_size && !isBlank(sign)
                   && m_text.midRef(keyStart, keyEnd - keyStart).compare(QLatin1String("bearer"), Qt::CaseInsensitive) == 0) {
            form = Form::Scheme;
        } else {
            return false;
        }

        const std::optional<QString> key = ReadLogKey(QStringView(m_text).mid(keyStart, keyEnd - keyStart));
        bool secret = false;
        switch (form) {
        case Form::Pair:
        case Form::Member:
        case Form::Entry:
            secret = !key || KeyNamesSecret(*key);
            break;
        case Form::Header:
        case Form::Said: {
            // A header's name begins after a "%" that begins no escape ("50%Cookie:").
            int nameStart = keyEnd;
            while (nameStart > keyStart && m_text.at(nameStart - 1) != QLatin1Char('%'))
                --nameStart;
            const std::optional<QString> name =
                key ? key : ReadLogKey(QStringView(m_text).mid(nameStart, keyEnd - nameStart));
            secret = name && KeyEndsInSecret(*name) && !(form == Form::Header && isKerberosStatus(keyStart, *name));
            break;
        }
        case Form::Scheme:
            secret = true;
            break;
        }
        if (!secret)
            return false;
        // A value after the address's end is running text's, not the address's.
        if (m_addressEnd >= 0 && valueStart >= m_addressEnd)
            m_addressEnd = -1;

        m_shown += m_text.midRef(keyStart, valueStart - keyStart);
        // A variant keeps its type readable: "QVariant(QString, ***)".
        bool inVariant = false;
        if (form == Form::Entry && m_text.midRef(valueStart).startsWith(QLatin1String("QVariant("))) {
            int typeEnd = valueStart + 9;
            while (typeEnd < limit() && !QStringLiteral(",()\"").contains(m_text.at(typeEnd)))
                ++typeEnd;
            if (typeEnd < limit() && m_text.at(typeEnd) == QLatin1Char(',')) {
                inVariant = true;
                const int variantValue = skipBlanks(typeEnd + 1);
                m_shown += m_text.midRef(valueStart, variantValue - valueStart);
                valueStart = variantValue;
            }
        }
        const bool listed = form == Form::Member || form == Form::Entry;
        if (listed && (inVariant || QStringLiteral("[{(").contains(at(valueStart))) && !quoteOpeningAt(valueStart)) {
            // A list, an object or a variant's value is hidden whole.
            const int close = closingBracket(inVariant ? valueStart : valueStart + 1, *keyQuote);
            m_shown += kHidden;
            m_at = close < 0 ? limit() : (inVariant ? close : close + 1);
            if (m_at >= m_size)
                m_runsOn = RunsOn::ToTextEnd;
            return true;
        }
        const std::optional<Quote> valueQuote = quoteOpeningAt(valueStart);
        if (valueQuote) {
            const int close = closingQuote(valueStart + valueQuote->length(), *valueQuote, limit());
            m_shown += m_text.midRef(valueStart, valueQuote->length()) + kHidden;
            if (close < 0) {
                m_at = limit();
                if (m_at >= m_size)
                    m_runsOn = RunsOn::ToTextEnd;
            } else {
                m_shown += m_text.midRef(close, valueQuote->length());
                m_at = close + valueQuote->length();
            }
            return true;
        }
        // A value that begins with a secret's key is that key's pair or
        // header ("***=Cookie: remember=..."): it is read from there. A
        // header's own pairs are its value.
        if (form != Form::Header && beginsSecretKey(valueStart)) {
            m_at = valueStart;
            m_withinSecretsValue = true;
            return true;
        }
        const Form valueForm = form == Form::Scheme ? Form::Pair : form;
        int end = valueEnd(valueStart, valueForm, keyQuote);
        // "Bearer abc123" is one credential.
        if (valueForm != Form::Header && end < m_size && isBlank(m_text.at(end))
            && isCredentialsScheme(m_text.midRef(valueStart, end - valueStart)))
            end = valueEnd(skipBlanks(end), valueForm);
        // What a line is about is no secret: a flag of a key that is no
        // secret's name ("isAuthorized=false", not "pwd=true"), a count as a
        // whole number ("sessionCount=3"); never inside a secret's own value
        // ("pwd=sessionCount=123456").
        const bool withinSecretsValue = std::exchange(m_withinSecretsValue, false);
        const QStringRef value = m_text.midRef(valueStart, end - valueStart);
        const bool flag = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
        const bool count = !value.isEmpty() && std::all_of(value.begin(), value.end(), isAsciiDigit);
        if (valueForm != Form::Header && key && !withinSecretsValue
            && ((flag && !KeyEndsInSecret(*key)) || (count && KeyNamesCount(*key)))) {
            m_shown += value;
            m_at = end;
            return true;
        }
        m_shown += kHidden;
        m_at = end;
        if (valueForm == Form::Header && end >= m_size)
            m_runsOn = RunsOn::ToLineEnd;
        return true;
    }

    const QString &m_text;
    const int m_size;
    const bool m_ownText;
    QString m_shown;
    int m_at = 0;
    // The end of the address whose parts are read now, or -1.
    int m_addressEnd = -1;
    // Whether the pair read now began a secret's value.
    bool m_withinSecretsValue = false;
    // What the log leaves out once it is reached, or -1.
    int m_leftOutFrom = -1;
    int m_leftOutTo = -1;
    NextMatch m_nextAmpersand;
    NextMatch m_nextHostAt;
    NextMatch m_nextQueryMark;
    RunsOn m_runsOn = RunsOn::No;
};

QString secretsHidden(const QString &text, bool textOfItsOwn, int depth, RunsOn *runsOn);

// A character read from an encoding that would break the log's lines, split
// the word it was read from at a blank or look like something else stays
// encoded, so that the word reads the same when the line is read again.
QString stillEncoded(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar character : text) {
        const ushort code = character.unicode();
        if (code <= 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029) {
            for (const char byte : QString(character).toUtf8())
                shown += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
        } else {
            shown += character;
        }
    }
    return shown;
}

// A word holding percent-encoding, read once more: where that shows a secret
// or a part the log leaves out, the word is shown so read, hidden as any
// other text; else as it stands. An encoding deeper than any reader's is
// hidden whole. How far a value it hides up to its end runs on.
QString encodedWordShown(const QStringRef &word, int depth, RunsOn *runsOn)
{
    *runsOn = RunsOn::No;
    if (!HoldsPercentEscape(word))
        return word.toString();
    if (depth >= kWordDecodings)
        return kHidden;
    const QString read = PercentEscapesRead(word);
    const QString shown = secretsHidden(read, true, depth + 1, runsOn);
    if (shown == read) {
        *runsOn = RunsOn::No;
        return word.toString();
    }
    return stillEncoded(shown);
}

QString encodedWordsShown(const QString &text, int depth, RunsOn *runsOn)
{
    *runsOn = RunsOn::No;
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString shown;
    shown.reserve(text.size());
    int start = 0;
    while (start < text.size()) {
        int end = start;
        while (end < text.size() && !isBlank(text.at(end)) && !isQuoteMark(text.at(end))
               && text.at(end) != QLatin1Char('<') && text.at(end) != QLatin1Char('>'))
            ++end;
        if (end == start) {
            shown += text.at(start++);
            continue;
        }
        shown += encodedWordShown(text.midRef(start, end - start), depth, runsOn);
        // A value a word hides up to its end takes what it would take
        // written plainly: a header the rest of its line, an unclosed quote
        // the rest of the text.
        if (*runsOn == RunsOn::ToTextEnd)
            end = text.size();
        while (*runsOn == RunsOn::ToLineEnd && end < text.size() && text.at(end) != QLatin1Char('\r')
               && text.at(end) != QLatin1Char('\n'))
            ++end;
        if (end < text.size())
            *runsOn = RunsOn::No;
        start = end;
    }
    return shown;
}

QString secretsHidden(const QString &text, bool textOfItsOwn, int depth, RunsOn *runsOn)
{
    SecretsHidden hidden(text, textOfItsOwn);
    const QString shown = hidden.shown();
    RunsOn wordRunsOn = RunsOn::No;
    const QString words = encodedWordsShown(shown, depth, &wordRunsOn);
    if (runsOn)
        *runsOn = wordRunsOn != RunsOn::No ? wordRunsOn : hidden.valueRunsOn();
    return words;
}

// A line is read again until a reading changes nothing: a part read out of
// one word may join a key of the next. Two readings settle every line met.
QString settled(const QString &text, bool textOfItsOwn)
{
    QString shown = secretsHidden(text, textOfItsOwn, 0, nullptr);
    for (int reading = 1; reading < kReadings; ++reading) {
        QString again = secretsHidden(shown, textOfItsOwn, 0, nullptr);
        if (again == shown)
            break;
        shown = std::move(again);
    }
    return shown;
}

} // namespace

QString SecretsHiddenForLog(const QString &message)
{
    return settled(message, false).replace(kRegisteredSecretMark, kHidden);
}

QString SecretsHiddenInTextForLog(const QString &text)
{
    return settled(text, true).replace(kRegisteredSecretMark, kHidden);
}
