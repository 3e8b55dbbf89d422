#include "tl_bidi_controls.h"

#include <QStringList>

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
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (std::none_of(line.cbegin(), line.cend(), IsBidiControl))
            continue;
        // A pop closes the innermost isolate: those the line leaves open
        // first, then its own.
        int open = 1;
        for (const QChar c : qAsConst(line)) {
            if (c.unicode() >= kLeftToRightIsolate && c.unicode() <= kFirstStrongIsolate)
                ++open;
            else if (c.unicode() == kPopDirectionalIsolate && open > 1)
                --open;
        }
        line = QChar(kFirstStrongIsolate) + line + QString(open, QChar(kPopDirectionalIsolate));
    }
    return lines.join(QLatin1Char('\n'));
}
