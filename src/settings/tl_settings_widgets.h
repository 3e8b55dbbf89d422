#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

// Small pieces the settings pages share.

// The on/off switch: a 40 x 20 check box drawn as a slider.
BasicDpiAwareWidget<QCheckBox> *NewThemedSwitch(QWidget *parent);
// A round choice with its text, in a 14 px font.
BasicDpiAwareWidget<QRadioButton> *NewThemedRadioButton(const QString &text, QWidget *parent);
// A label in the given pixel size (scaled) showing its text as plain text.
BasicDpiAwareWidget<QLabel> *NewSettingsLabel(const QString &text, int pixelSize, QWidget *parent);
// The red note under controls that the organisation's presets lock; hidden.
BasicDpiAwareWidget<QLabel> *NewPresetLockLabel(QWidget *parent);
// A grey line of the given height across the page.
QWidget *NewSettingsDivider(int height, const QString &styleSheet, QWidget *parent);
