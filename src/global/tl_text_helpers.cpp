/*
 * Fits, wraps and elides texts by their pixel width in a given font, and formats times for
 * display. The fitting functions take lines off the front with SplitFirstLineToWidth and handle a
 * text without blanks separately, since it offers no place to wrap. They return the lines joined
 * without line breaks and report cuts or line widths through reference parameters, while the Wrap
 * functions put the breaks into the text. Nothing is kept between calls.
 */
#include "tl_text_helpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>

namespace {

int textWidth(const QFontMetrics &metrics, const QString &text)
{
    return metrics.horizontalAdvance(text);
}

// Length of the shortest prefix at least `width` wide, or -1 when the whole
// text is narrower.
int prefixLengthReaching(const QFontMetrics &metrics, const QString &text, int width)
{
    // Each prefix is measured whole rather than by adding up character widths, which need not sum
    // to the width of the text. A width of zero or less gives 0, so callers that must advance
    // raise the result to 1.
    for (int n = 0; n <= text.size(); ++n) {
        if (textWidth(metrics, text.left(n)) >= width)
            return n;
    }
    return -1;
}

// A text without blanks cannot be wrapped: it is cut where it reaches three
// lines less the suffix.
QString FitUnbrokenText(const QString &text, int width, const QFontMetrics &metrics, int suffixWidth, bool &cut)
{
    if (textWidth(metrics, text) <= 3 * width)
        return text;
    // Set only here: the caller has already cleared it for the text that fits. With width 100 and
    // a suffix of 40, a text of 300 passes whole, and a wider one ends where it reaches 260.
    cut = true;
    return text.left(prefixLengthReaching(metrics, text, 3 * width - suffixWidth));
}

// Word-wraps into at most `lines` lines, the last one at the width less the
// suffix when the text does not end on it; the lines keep their blanks.
QString FitLinesBesideSuffix(const QString &text, int width, const QFont &font, const QString &suffix, int lines,
                             bool &cut)
{
    const QFontMetrics metrics(font);
    const int suffixWidth = textWidth(metrics, suffix);
    cut = false;
    if (!text.contains(QLatin1Char(' ')))
        return FitUnbrokenText(text, width, metrics, suffixWidth, cut);
    QString fitted;
    QString rest = text;
    // Takes off all lines but the last at full width, so with three lines this runs twice; only
    // the remaining line has to leave room for the suffix.
    for (int line = 1; line < lines; ++line) {
        QString full;
        rest = SplitFirstLineToWidth(rest, width, font, full);
        fitted += full;
        if (rest.isEmpty())
            return fitted;
    }
    if (textWidth(metrics, rest) < width - suffixWidth)
        return fitted + rest;
    QString last;
    SplitFirstLineToWidth(rest, width - suffixWidth, font, last);
    cut = true;
    return fitted + last;
}

} // namespace

QString ElideTextToWidth(const QString &text, int width, const QFont &font)
{
    const QFontMetrics metrics(font);
    if (textWidth(metrics, text) < width)
        return text;
    // The elided text aims at five pixels less than the width: at width 100, a text of 100 is
    // already elided, to at most 95.
    return metrics.elidedText(text, Qt::ElideRight, width - 5);
}

QString AsButtonText(const QString &text)
{
    // Qt reads a single "&" in a button's text as the mark of a shortcut key and "&&" as a plain
    // ampersand. The copy is needed because replace() changes the string in place.
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString SplitFirstLineToWidth(const QString &text, int width, const QFont &font, QString &firstLine)
{
    firstLine.clear();
    if (text.isEmpty())
        return QString();
    const QFontMetrics metrics(font);
    const int blankWidth = textWidth(metrics, QStringLiteral(" "));
    QString line;
    int lineWidth = 0;
    int position = 0;
    while (true) {
        const int blank = text.indexOf(QLatin1Char(' '), position);
        const bool last = blank < 0;
        const QString word = last ? text.mid(position) : text.mid(position, blank - position);
        position = last ? text.size() : blank + 1;
        const int wordWidth = textWidth(metrics, word);
        if (wordWidth > width) {
            // A word too wide for any line first ends the line already begun; it is cut only once
            // it stands at the start of a line.
            if (!line.isEmpty()) {
                firstLine = line + QLatin1Char(' ');
            } else {
                // A word wider than the line on its own is cut where it reaches the width.
                firstLine = word.left(qMax(1, prefixLengthReaching(metrics, word, width)));
            }
            break;
        }
        // The blank counts only between words: a first word that fits stays whole.
        if (!line.isEmpty() && blankWidth + lineWidth + wordWidth > width) {
            // The blank stays with the line it ends, so joined lines keep their words apart. At
            // width 100 with blanks of 5, words of 40, 50 and 30 give a line of the first two
            // (95), as the third would make 130.
            firstLine = line + QLatin1Char(' ');
            break;
        }
        if (line.isEmpty()) {
            line = word;
            lineWidth = wordWidth;
        } else {
            line += QLatin1Char(' ') + word;
            lineWidth += blankWidth + wordWidth;
        }
        if (last) {
            firstLine = line;
            break;
        }
    }
    return text.mid(firstLine.size()).trimmed();
}

QString FitTextToTwoLines(const QString &text, int width, const QFont &font, int &line1Width, int &line2Width)
{
    const QFontMetrics metrics(font);
    line1Width = 0;
    line2Width = 0;
    if (!text.contains(QLatin1Char(' '))) {
        // Without a blank the text is elided to the room of both lines together, so line1Width can
        // exceed one width while line2Width stays 0.
        const QString elided = ElideTextToWidth(text, 2 * width, font);
        line1Width = textWidth(metrics, elided);
        return elided;
    }
    QString firstLine;
    const QString rest = SplitFirstLineToWidth(text, width, font, firstLine);
    line1Width = textWidth(metrics, firstLine);
    if (rest.isEmpty())
        return firstLine;
    const QString second = ElideTextToWidth(rest, width, font);
    line2Width = textWidth(metrics, second);
    return firstLine + second;
}

QString FitTextToThreeLines(const QString &text, int width, const QFont &font, const QString &suffix, bool &cut)
{
    return FitLinesBesideSuffix(text, width, font, suffix, 3, cut);
}

QString FitTextWithSuffix(const QString &text, int width, const QFont &font, const QString &suffix, bool &cut)
{
    return FitLinesBesideSuffix(text, width, font, suffix, 2, cut);
}

QString WrapTextToLines(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    const int first = prefixLengthReaching(metrics, text, width);
    if (first < 0)
        return text;
    // The character that reaches the width goes to the next line: if 11 characters reach it, this
    // line takes 10. Lines break between characters here, not at blanks.
    QString result = text.left(first - 1);
    const QString rest = text.mid(first - 1);
    const int second = prefixLengthReaching(metrics, rest, width);
    if (second < 0)
        return result + QLatin1Char('\n') + rest;
    result += QLatin1Char('\n') + rest.left(second - 1);
    const QString last = rest.mid(second - 1);
    if (textWidth(metrics, last) < width)
        return result + QLatin1Char('\n') + last;
    const int third = prefixLengthReaching(metrics, last, width);
    // Drops the character that reaches the width and three more to make room for the dots: 11
    // gives 7 characters and "...". The lower bound matters because left() returns the whole
    // string for a negative count.
    return result + QLatin1Char('\n') + last.left(qMax(0, third - 4)) + QStringLiteral("...");
}

QString WrapWordsToWidth(const QString &text, const QFont &font, int width)
{
    if (width < 1)
        return text;
    const QFontMetrics metrics(font);
    // Pieces of a long word end with the character that reaches this narrower width, so they may
    // run slightly past it.
    const int working = width - 10;
    QString result;
    const QStringList words = text.split(QLatin1Char(' '));
    for (const QString &word : words) {
        if (textWidth(metrics, word) <= working) {
            if (!result.isEmpty())
                result += QLatin1Char(' ');
            result += word;
            continue;
        }
        QString rest = word;
        while (!rest.isEmpty() && textWidth(metrics, rest) > working) {
            // At least one character per piece, so a tiny width still ends.
            const QString piece = rest.left(qMax(1, prefixLengthReaching(metrics, rest, working)));
            // The very first piece gets no break before it, which would open the text with an
            // empty line. At a working width of 100, a word of 250 in characters of 10 gives
            // pieces of 100, 100 and 50.
            result = result.isEmpty() ? piece : result + QStringLiteral(" \n") + piece;
            rest = rest.mid(piece.size());
        }
        result += QStringLiteral(" \n") + rest;
    }
    return result;
}

QString FormatTimeAmPm(const QString &time24)
{
    const int colon = time24.indexOf(QLatin1Char(':'));
    const int hour = time24.left(colon).toInt();
    const QString minutes = time24.mid(colon + 1);
    if (hour < 12)
        return QStringLiteral("%1 AM").arg(time24);
    if (hour == 12)
        return QStringLiteral("%1 PM").arg(time24);
    // Hours 13 to 21 leave a single digit after subtracting 12, hence the written zero: "15:07"
    // becomes "03:07 PM", and "22:10" becomes "10:10 PM" below.
    if (hour < 22)
        return QStringLiteral("0%1:%2 PM").arg(hour - 12).arg(minutes);
    return QStringLiteral("%1:%2 PM").arg(hour - 12).arg(minutes);
}

QString ChangeMsecsToDateTime(qint64 msecsSinceEpoch)
{
    // The time is shown in the local time zone, and the pattern itself is translatable, so a
    // translation can reorder the date.
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch)
        .toString(QCoreApplication::translate("TextHelpers", "MM/dd/yyyy hh:mm:ss"));
}
