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
class QVBoxLayout;
// Replaces the layout's rows with one explanation label per name.
void ShowNameRows(QVBoxLayout *layout, const QStringList &names);
class QCheckBox;
// Lays out a type page: its title and switch in a row, the types below,
// shown while the switch is on.
void LayOutTypePage(QWidget *page, QLabel *title, QCheckBox *box, QWidget *types);
