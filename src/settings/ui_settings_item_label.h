#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>

// One entry of the settings window's item column (and its two tab labels):
// a centred text that reports every mouse release over it.
class UI_SettingsItemLabel : public BasicDpiAwareWidget<QLabel>
{
    Q_OBJECT

public:
    explicit UI_SettingsItemLabel(const QString &text, QWidget *parent = nullptr);
    ~UI_SettingsItemLabel() override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
