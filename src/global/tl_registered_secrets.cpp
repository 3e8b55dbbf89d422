#include "tl_registered_secrets.h"

#include "tl_hex_digit.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

const QLatin1String kHidden("***");

// Escapes read inside escapes: a debug stream quoting a JSON text that holds
// a percent-encoded link is three deep.
constexpr int kDecodings = 4;

// A spelling stands for itself, or is a piece of Base64 whose whole word
// goes with it.
enum Kind { Plain = 0, Base64Piece = 1 };

// Every spelling of a batch of registered values in one automaton, so that
// a line is read once per decoding and batch however many secrets there are.
class Spellings
{
public:
    struct Node
    {
        int fail = 0;
        // The longest spelling of each kind that ends here, 0 when none.
        int longest[2] = {0, 0};
        // Whether the value's last bits share a Base64 character with what
        // follows it, and how many characters of its group of four stand
        // before the value's first whole one, for the longest piece that
        // ends here.
        bool base64Shared = false;
        int base64Lead = 0;
        std::vector<std::pair<ushort, int>> children;
    };

    void add(const QString &spelling, Kind kind, bool base64Shared = false, int base64Lead = 0)
    {
        int node = 0;
        for (const QChar character : spelling) {
            const int next = child(node, character.unicode());
            if (next > 0) {
                node = next;
                continue;
            }
            const int made = int(m_nodes.size());
            m_nodes.emplace_back();
            m_nodes[node].children.emplace_back(character.unicode(), made);
            m_edges.emplace(edgeKey(node, character.unicode()), made);
            node = made;
        }
        Node &end = m_nodes[node];
        if (int(spelling.size()) > end.longest[kind]) {
            end.longest[kind] = int(spelling.size());
            if (kind == Base64Piece) {
                end.base64Shared = base64Shared;
                end.base64Lead = base64Lead;
            }
        }
    }

    // Links each node to the longest suffix of its spelling that is also a
    // prefix of one, once every spelling is in.
    void link()
    {
        std::queue<int> pending;
        // Most characters of a line begin no spelling: the root answers them at once.
        m_fromRoot.assign(0x10000, 0);
        for (const auto &edge : m_nodes[0].children) {
            m_fromRoot[edge.first] = edge.second;
            pending.push(edge.second);
        }
        while (!pending.empty()) {
            const int node = pending.front();
            pending.pop();
            for (const auto &edge : m_nodes[node].children) {
                int fail = m_nodes[node].fail;
                while (fail > 0 && child(fail, edge.first) < 0)
                    fail = m_nodes[fail].fail;
                const int target = child(fail, edge.first);
                Node &next = m_nodes[edge.second];
                next.fail = target > 0 && target != edge.second ? target : 0;
                const Node &suffix = m_nodes[next.fail];
                next.longest[Plain] = std::max(next.longest[Plain], suffix.longest[Plain]);
                if (suffix.longest[Base64Piece] > next.longest[Base64Piece]) {
                    next.longest[Base64Piece] = suffix.longest[Base64Piece];
                    next.base64Shared = suffix.base64Shared;
                    next.base64Lead = suffix.base64Lead;
                }
                pending.push(edge.second);
            }
        }
    }

    int step(int node, QChar character) const
    {
        const ushort code = character.unicode();
        while (node > 0) {
            const int next = child(node, code);
            if (next >= 0)
                return next;
            node = m_nodes[node].fail;
        }
        return m_fromRoot[code];
    }

    const Node &node(int index) const { return m_nodes[index]; }

private:
    static quint64 edgeKey(int node, ushort code) { return (quint64(node) << 16) | code; }

    int child(int node, ushort code) const
    {
        const auto found = m_edges.find(edgeKey(node, code));
        return found == m_edges.end() ? -1 : found->second;
    }

    std::vector<Node> m_nodes{Node()};
    std::unordered_map<quint64, int> m_edges;
    std::vector<int> m_fromRoot;
};

// The pieces of the value's Base64 that do not depend on what is encoded
// around it: one for each of the three places its first byte can take in a
// group of three, in the standard alphabet and the web's.
void addBase64Pieces(const QString &value, Spellings *spellings)
{
    const QByteArray bytes = value.toUtf8();
    for (int offset = 0; offset < 3; ++offset) {
        const QByteArray encoded = (QByteArray(offset, '\0') + bytes + QByteArray(2, '\0')).toBase64();
        // A Base64 character stands for six bits: those whole within the value's.
        const int first = (8 * offset + 5) / 6;
        const int end = 8 * (offset + bytes.size()) / 6;
        const QString piece = QString::fromLatin1(encoded.mid(first, end - first));
        const bool shared = (8 * (offset + bytes.size())) % 6 != 0;
        spellings->add(piece, Base64Piece, shared, first);
        QString webPiece = piece;
        webPiece.replace(QLatin1Char('+'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('_'));
        if (webPiece != piece)
            spellings->add(webPiece, Base64Piece, shared, first);
    }
}

// Values registered together, in one automaton of their own.
struct Batch
{
    QStringList values;
    Spellings spellings;
};
using Batches = std::vector<std::shared_ptr<const Batch>>;

std::shared_ptr<const Batch> batchOf(const QStringList &values)
{
    auto batch = std::make_shared<Batch>();
    batch->values = values;
    for (const QString &value : values) {
        batch->spellings.add(value, Plain);
        if (value.contains(QLatin1Char(' ')))
            batch->spellings.add(QString(value).replace(QLatin1Char(' '), QLatin1Char('+')), Plain);
        addBase64Pieces(value, &batch->spellings);
    }
    batch->spellings.link();
    return batch;
}

struct Registry
{
    // One registration at a time; it builds its automaton without holding
    // the lock the log's readers take, which guards only the batches' pointer.
    QMutex registering;
    QSet<QString> values;
    QMutex reading;
    std::shared_ptr<const Batches> batches;
};

// Never destroyed: a thread may still log while the process ends.
Registry &registry()
{
    static Registry *const instance = new Registry;
    return *instance;
}

// A text as one decoding reads it: each character with the part of the
// logged text it was read from.
struct View
{
    QString text;
    std::vector<int> from;
    std::vector<int> to;

    int originStart(int index) const { return from.empty() ? index : from[size_t(index)]; }
    int originEnd(int index) const { return to.empty() ? index + 1 : to[size_t(index)]; }
};

int hexAt(const QString &text, int at, int digits)
{
    if (at + digits > text.size())
        return -1;
    int value = 0;
    for (int index = at; index < at + digits; ++index) {
        const int digit = HexDigitValue(text.at(index));
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// A byte written as "%41" or "\x41" at the position: its value, or -1.
int byteEscapeAt(const QString &text, int at)
{
    if (text.at(at) == QLatin1Char('%'))
        return hexAt(text, at + 1, 2);
    if (text.at(at) == QLatin1Char('\\') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('x'))
        return hexAt(text, at + 2, 2);
    return -1;
}

int byteEscapeLength(const QString &text, int at)
{
    return text.at(at) == QLatin1Char('%') ? 3 : 4;
}

struct Read
{
    QString characters;
    int length = 0;
};

// The character a run of byte escapes from the position spells in UTF-8.
Read bytesReadAt(const QString &text, int at)
{
    const int lead = byteEscapeAt(text, at);
    const int continuations = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : -1;
    if (continuations < 0)
        return {};
    QByteArray bytes(1, char(lead));
    int end = at + byteEscapeLength(text, at);
    for (int count = 0; count < continuations; ++count) {
        const int next = end < text.size() ? byteEscapeAt(text, end) : -1;
        if (next < 0x80 || next >= 0xc0)
            return {};
        bytes += char(next);
        end += byteEscapeLength(text, end);
    }
    const QString characters = QString::fromUtf8(bytes);
    if (characters.contains(QChar::ReplacementCharacter))
        return {};
    return {characters, end - at};
}

Read entityReadAt(const QString &text, int at)
{
    static const std::pair<QLatin1String, QChar> named[] = {
        {QLatin1String("&amp;"), QLatin1Char('&')},   {QLatin1String("&lt;"), QLatin1Char('<')},
        {QLatin1String("&gt;"), QLatin1Char('>')},    {QLatin1String("&quot;"), QLatin1Char('"')},
        {QLatin1String("&apos;"), QLatin1Char('\'')},
    };
    const QStringRef rest = text.midRef(at, 10);
    for (const auto &entity : named) {
        if (rest.startsWith(entity.first))
            return {QString(entity.second), int(entity.first.size())};
    }
    if (!rest.startsWith(QLatin1String("&#")))
        return {};
    const bool hex = rest.size() > 2 && (rest.at(2) == QLatin1Char('x') || rest.at(2) == QLatin1Char('X'));
    int end = hex ? 3 : 2;
    uint code = 0;
    while (end < rest.size() && end < 10) {
        const int digit = hex ? HexDigitValue(rest.at(end)) : (rest.at(end).isDigit() ? rest.at(end).digitValue() : -1);
        if (digit < 0)
            break;
        code = code * (hex ? 16 : 10) + uint(digit);
        ++end;
    }
    if (end == (hex ? 3 : 2) || end >= rest.size() || rest.at(end) != QLatin1Char(';') || code > 0x10ffff)
        return {};
    return {QString::fromUcs4(&code, 1), end + 1};
}

Read backslashReadAt(const QString &text, int at)
{
    if (at + 1 >= text.size())
        return {};
    const QChar next = text.at(at + 1);
    if (next == QLatin1Char('u')) {
        const int code = hexAt(text, at + 2, 4);
        return code < 0 ? Read() : Read{QString(QChar(ushort(code))), 6};
    }
    if (next == QLatin1Char('x')) {
        // The debug stream ends and reopens a byte array's quote after a byte
        // escape that a hexadecimal digit follows ("\xC3\xA9""4"): the two
        // quotes stand for nothing.
        Read bytes = bytesReadAt(text, at);
        const int end = at + bytes.length;
        if (bytes.length > 0 && text.midRef(end, 2) == QLatin1String("\"\"") && end + 2 < text.size()
            && HexDigitValue(text.at(end + 2)) >= 0)
            bytes.length += 2;
        return bytes;
    }
    static const QLatin1String escaped("\"\\/'ntrbf");
    static const QString meant = QStringLiteral("\"\\/'\n\t\r\b\f");
    const int which = escaped.indexOf(next);
    return which < 0 ? Read() : Read{QString(meant.at(which)), 2};
}

// The escape that a decoding reads at the position, if one begins there.
Read escapeReadAt(const QString &text, int at)
{
    const QChar character = text.at(at);
    if (character == QLatin1Char('%'))
        return bytesReadAt(text, at);
    if (character == QLatin1Char('\\'))
        return backslashReadAt(text, at);
    if (character == QLatin1Char('&'))
        return entityReadAt(text, at);
    return {};
}

// What the view reads as once its escapes are read, or nothing when it
// holds none.
std::optional<View> decoded(const View &view)
{
    const QString &text = view.text;
    View read;
    read.text.reserve(text.size());
    read.from.reserve(size_t(text.size()));
    read.to.reserve(size_t(text.size()));
    bool changed = false;
    for (int at = 0; at < text.size();) {
        const Read escape = escapeReadAt(text, at);
        if (escape.length == 0) {
            read.text += text.at(at);
            read.from.push_back(view.originStart(at));
            read.to.push_back(view.originEnd(at));
            ++at;
            continue;
        }
        changed = true;
        const int start = view.originStart(at);
        const int end = view.originEnd(at + escape.length - 1);
        for (const QChar readCharacter : escape.characters) {
            read.text += readCharacter;
            read.from.push_back(start);
            read.to.push_back(end);
        }
        at += escape.length;
    }
    if (!changed)
        return std::nullopt;
    return read;
}

bool isBase64Character(QChar character)
{
    const ushort code = character.unicode();
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code == '+'
        || code == '/' || code == '-' || code == '_';
}

using Span = std::pair<int, int>;

// The parts of the logged text where the view shows a spelling, in order.
void findSpellings(const View &view, const Spellings &spellings, std::vector<Span> *found)
{
    const QString &text = view.text;
    const int size = text.size();
    // How far a Base64 word was taken in: each character is walked over once.
    int base64Reach = 0;
    Span current{-1, -1};
    const auto keep = [&](const Span &span) {
        found->push_back({view.originStart(span.first), view.originEnd(span.second - 1)});
    };
    int node = 0;
    for (int index = 0; index < size; ++index) {
        node = spellings.step(node, text.at(index));
        const Spellings::Node &state = spellings.node(node);
        if (state.longest[Plain] == 0 && state.longest[Base64Piece] == 0)
            continue;
        Span span{index + 1, index + 1};
        if (state.longest[Plain] > 0)
            span.first = index + 1 - state.longest[Plain];
        if (state.longest[Base64Piece] > 0) {
            int start = index + 1 - state.longest[Base64Piece];
            if (start >= base64Reach) {
                // The group that holds the value's first bits is its; before
                // that, what else the word encodes ("user:"), back to a "/"
                // that may end a path.
                const int group = std::max(base64Reach, start - state.base64Lead);
                while (start > group && isBase64Character(text.at(start - 1)))
                    --start;
                while (start > base64Reach && isBase64Character(text.at(start - 1)) && text.at(start - 1) != QLatin1Char('/'))
                    --start;
            }
            // What is encoded before the value may be anything ("user:"); after
            // it, only the character it shares and the padding are its.
            if (index + 1 > base64Reach) {
                int end = index + 1;
                if (state.base64Shared && end < size && isBase64Character(text.at(end)))
                    ++end;
                for (int padding = 0; padding < 2 && end < size && text.at(end) == QLatin1Char('='); ++padding)
                    ++end;
                base64Reach = end;
            }
            span.first = std::min(span.first, start);
            span.second = std::max(span.second, base64Reach);
        }
        if (current.first >= 0 && span.first <= current.second) {
            current.first = std::min(current.first, span.first);
            current.second = std::max(current.second, span.second);
        } else {
            if (current.first >= 0)
                keep(current);
            current = span;
        }
    }
    if (current.first >= 0)
        keep(current);
}

// Each word that still holds an escape past the deepest decoding: what it
// holds nobody can tell, so it is hidden whole.
void findStillEscapedWords(const View &view, std::vector<Span> *found)
{
    const QString &text = view.text;
    for (int start = 0; start < text.size(); ++start) {
        int end = start;
        bool escaped = false;
        for (; end < text.size() && !text.at(end).isSpace(); ++end)
            escaped = escaped || escapeReadAt(text, end).length > 0;
        if (escaped)
            found->push_back({view.originStart(start), view.originEnd(end - 1)});
        start = end;
    }
}

} // namespace

void RegisterSecretForLog(const QString &value)
{
    const QString secret = value.trimmed();
    if (secret.size() < kShortestRegisteredSecret)
        return;
    Registry &known = registry();
    QMutexLocker registering(&known.registering);
    if (known.values.contains(secret))
        return;
    known.values.insert(secret);
    // As a binary counter: the new value's batch takes in the last one while
    // that is no larger, so that a value is built into an automaton a
    // logarithmic number of times and a line is read by as many.
    Batches batches = known.batches ? *known.batches : Batches();
    QStringList values{secret};
    while (!batches.empty() && batches.back()->values.size() <= values.size()) {
        values = batches.back()->values + values;
        batches.pop_back();
    }
    batches.push_back(batchOf(values));
    auto next = std::make_shared<const Batches>(std::move(batches));
    QMutexLocker reading(&known.reading);
    known.batches = std::move(next);
}

namespace {

QString replaced(const QString &text, const QString &replacement)
{
    std::shared_ptr<const Batches> batches;
    {
        Registry &known = registry();
        QMutexLocker lock(&known.reading);
        batches = known.batches;
    }
    if (!batches || text.size() < kShortestRegisteredSecret)
        return text;

    std::vector<Span> found;
    View view{text, {}, {}};
    for (int decodings = 0;; ++decodings) {
        for (const auto &batch : *batches)
            findSpellings(view, batch->spellings, &found);
        std::optional<View> next = decoded(view);
        if (!next)
            break;
        if (decodings == kDecodings) {
            findStillEscapedWords(view, &found);
            break;
        }
        view = std::move(*next);
    }
    if (found.empty())
        return text;

    std::sort(found.begin(), found.end());
    QString shown;
    shown.reserve(text.size());
    int at = 0;
    for (const Span &span : found) {
        if (span.second <= at)
            continue;
        if (span.first >= at) {
            shown += text.midRef(at, span.first - at);
            shown += replacement;
        }
        at = span.second;
    }
    shown += text.midRef(at);
    return shown;
}

} // namespace

QString RegisteredSecretsHidden(const QString &text)
{
    return replaced(text, kHidden);
}

QString RegisteredSecretsMarked(const QString &text)
{
    return replaced(text, QString(kRegisteredSecretMark));
}
