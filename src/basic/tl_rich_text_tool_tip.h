#pragma once

#include <QString>

class QWidget;

// Sets the widget's tooltip to the text, escaped, kept on one line for about
// 400 px and wrapped after; an empty text clears the tooltip.
void SetRichTextToolTip(QWidget *widget, const QString &text);
