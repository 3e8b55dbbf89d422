/*
 * Splits a bubble's markup at its newlines, gives each line the direction of its first strong
 * character outside tags and entities, and gathers neighbouring lines into runs that do not
 * conflict. One run comes back as lines with breaks between them; several runs each get a div of
 * their own.
 */
#include "tl_line_directions.h"

#include <QStringList>

namespace {

// The direction of the first strong character of a line of markup, its
// tags and entities skipped; Auto when it has none.
Qt::LayoutDirection LineDirection(const QString &line)
{
    QChar skipUntil;
    for (const uint c : line.toUcs4()) {
        if (!skipUntil.isNull()) {
            if (c == skipUntil.unicode())
                skipUntil = QChar();
            continue;
        }
        if (c == '<') {
            skipUntil = QLatin1Char('>');
            continue;
        }
        if (c == '&') {
            skipUntil = QLatin1Char(';');
            continue;
        }
        const Qt::LayoutDirection direction = StrongDirection(c);
        if (direction != Qt::LayoutDirectionAuto)
            return direction;
    }
    return Qt::LayoutDirectionAuto;
}

} // namespace

Qt::LayoutDirection StrongDirection(uint character)
{
    switch (QChar::direction(character)) {
    case QChar::DirL:
        return Qt::LeftToRight;
    case QChar::DirR:
    case QChar::DirAL:
        return Qt::RightToLeft;
    default:
        return Qt::LayoutDirectionAuto;
    }
}

QString JoinMarkupLinesByDirection(const QString &markup)
{
    static const QString kLineBreak = QStringLiteral("<br />");
    QList<QStringList> runs;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    for (const QString &line : markup.split(QLatin1Char('\n'))) {
        const Qt::LayoutDirection own = LineDirection(line);
        // Two strong directions have to differ before a new run starts, so lines reading left to
        // right, neutral, then right to left give a run of two lines and a run of one. Empty
        // markup still splits into one empty line, so there is at least one run.
        if (runs.isEmpty() || (own != Qt::LayoutDirectionAuto && direction != Qt::LayoutDirectionAuto && own != direction))
            runs.append(QStringList());
        // A neutral line leaves the direction alone, so the next strong line is compared with the
        // last strong one.
        if (own != Qt::LayoutDirectionAuto)
            direction = own;
        runs.last() << line;
    }
    if (runs.size() == 1)
        return runs.first().join(kLineBreak);
    QString joined;
    for (const QStringList &run : qAsConst(runs))
        joined += QStringLiteral("<div>") + run.join(kLineBreak) + QStringLiteral("</div>");
    return joined;
}
