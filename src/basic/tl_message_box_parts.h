#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHBoxLayout>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

class TLTextHighlyAdaptive;

// The pieces every message box is built of.

// The 240 px wide, centred text of a box.
TLTextHighlyAdaptive *MakeMessageBoxText(const QString &text);
// The 44 px high row that holds the buttons, centred.
BasicDpiAwareWidget<QWidget> *MakeMessageBoxButtonRow(BasicDpiAwareLayout<QHBoxLayout> *&rowLayout);
// The content layout: the text (or label), then the button row.
BasicDpiAwareLayout<QVBoxLayout> *LayOutMessageBox(QWidget *content, QWidget *text, QWidget *buttonRow);
// The box's title as the window's own title, which the desktop shows as
// plain text: a marked-up title (a red "Warning") loses its markup there,
// while the box's title bar keeps it.
QString MessageBoxWindowTitle(const QString &title);
