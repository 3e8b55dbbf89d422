#pragma once

#include <QString>

class QFontMetrics;
class QWidget;

// The rich tool tip of a plain text: kept on one line for about 400 px and
// wrapped after. The text is split where 400 px fall, each half escaped on
// its own, so no character entity is ever cut; empty for an empty text.
QString RichTextToolTip(const QString &text, const QFontMetrics &metrics);

// Sets the widget's tooltip to RichTextToolTip of the text in its font; an
// empty text clears the tooltip.
void SetRichTextToolTip(QWidget *widget, const QString &text);
