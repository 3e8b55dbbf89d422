#pragma once

#include <QFont>
#include <QString>
#include <QtGlobal>

// Fitting texts into pixel widths, measured with the caller's font.
QString ElideTextToWidth(const QString &text, int width, const QFont &font);
QString SplitFirstLineToWidth(const QString &text, int width, const QFont &font, QString &firstLine);
QString FitTextToTwoLines(const QString &text, int width, const QFont &font, int &line1Width, int &line2Width);
QString FitTextToThreeLines(const QString &text, int width, const QFont &font, const QString &suffix, bool &cut);
// At most two lines, the second leaving room for the suffix when the text is cut.
QString FitTextWithSuffix(const QString &text, int width, const QFont &font, const QString &suffix, bool &cut);
QString WrapTextToLines(const QString &text, const QFont &font, int width);
QString WrapWordsToWidth(const QString &text, const QFont &font, int width);

// A button's label as written: an "&" shows itself rather than marking a shortcut.
QString AsButtonText(const QString &text);

// Display forms of times.
QString FormatTimeAmPm(const QString &time24);
QString ChangeMsecsToDateTime(qint64 msecsSinceEpoch);
