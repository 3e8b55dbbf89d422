#include "tl_bidi_controls.h"

#include <QStringView>

#include <algorithm>

namespace {

constexpr ushort kLeftToRightIsolate = 0x2066;
constexpr ushort kFirstStrongIsolate = 0x2068;
constexpr ushort kPopDirectionalIsolate = 0x2069;

} // namespace

bool IsBidiControl(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString IsolateLinesWithBidiControls(const QString &text)
{
    QString isolated;
    isolated.reserve(text.size());
    int from = 0;
    while (from <= text.size()) {
        // A line ends where the text layout starts a new one: at a line feed
        // and at the line separator, which stays inside its paragraph.
        int to = from;
        while (to < text.size() && text.at(to) != QLatin1Char('\n') && text.at(to) != QChar::LineSeparator)
            ++to;
        const QStringView line = QStringView(text).mid(from, to - from);
        if (std::none_of(line.cbegin(), line.cend(), IsBidiControl)) {
            isolated += line;
        } else {
            // A pop closes the innermost isolate: those the line leaves open
            // first, then its own.
            int open = 1;
            for (const QChar c : line) {
                if (c.unicode() >= kLeftToRightIsolate && c.unicode() <= kFirstStrongIsolate)
                    ++open;
                else if (c.unicode() == kPopDirectionalIsolate && open > 1)
                    --open;
            }
            isolated += QChar(kFirstStrongIsolate);
            isolated += line;
            isolated += QString(open, QChar(kPopDirectionalIsolate));
        }
        if (to < text.size())
            isolated += text.at(to);
        from = to + 1;
    }
    return isolated;
}
