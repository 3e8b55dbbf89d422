#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QCheckBox>
#include <QLabel>

// The pieces the group settings pages share.

// The feature switch: the style sheet draws it from its object name.
BasicDpiAwareWidget<QCheckBox> *MakeThemedSwitch(QWidget *parent);
// A row title: 14 px, 20 high.
BasicDpiAwareWidget<QLabel> *MakeFormTitle(const QString &text, QWidget *parent);
// An explanation below a row: 12 px, styled by its object name; plain text.
BasicDpiAwareWidget<QLabel> *MakeExplainLabel(const QString &text, QWidget *parent);
// A copy of the widget's font at the pixel size times its scale.
QFont ScaledPixelFont(const QWidget *widget, int pixelSize, double scale);
class QCheckBox;
class QPushButton;
class QVBoxLayout;

struct TypeListParts
{
    QPushButton *add = nullptr;
    QVBoxLayout *rows = nullptr; // inside the scroll area, rows aligned to the top
};
// Fills a type page's list block (hidden at first): its title with the add
// button, the explanation when there is one, and the scroll area of rows.
TypeListParts BuildTypeListBlock(QWidget *block, const QString &title, const QString &addTip, QLabel *explanation);
// Lays out a type page: its title and switch in a row, the explanation
// below, then the list block.
void LayOutTypeListPage(QWidget *page, QLabel *title, QCheckBox *box, QLabel *explanation, QWidget *block);
// A row's 18 x 18 icon button (Edit, Delete) with its rich tool tip.
QPushButton *MakeRowIconButton(const QString &picture, const QString &tip, QWidget *parent, double scale);
// The line under a type row.
QWidget *MakeRowSeparator(QWidget *parent);
