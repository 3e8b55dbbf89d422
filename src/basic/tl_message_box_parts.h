#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHBoxLayout>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

class TLTextHighlyAdaptive;

// The pieces every message box is built of.

// The 240 px wide, centred text of a box; a text too tall for the screen
// scrolls.
TLTextHighlyAdaptive *MakeMessageBoxText(const QString &text);
// The tallest a box's text may be: what the primary screen's work area leaves
// beside the title bar, the button row and a margin.
int MessageBoxTextHeightLimit();
// The 44 px high row that holds the buttons, centred.
BasicDpiAwareWidget<QWidget> *MakeMessageBoxButtonRow(BasicDpiAwareLayout<QHBoxLayout> *&rowLayout);
// The content layout: the text (or label), then the button row.
BasicDpiAwareLayout<QVBoxLayout> *LayOutMessageBox(QWidget *content, QWidget *text, QWidget *buttonRow);
// The box's title as its title bar and the window show it: plain text. A
// marked-up title (the End Chat confirmation's red "Warning") shows its
// words, not its markup.
QString PlainBoxTitle(const QString &title);
