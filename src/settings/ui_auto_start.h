#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

class QCheckBox;

// The Auto-Start page: starts the client with the desktop session. The
// switch shows the library's user configuration; the organisation's preset
// "auto-start" locks it.
class UI_AutoStart : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UI_AutoStart(QWidget *parent = nullptr);
    ~UI_AutoStart() override;

public slots:
    void onAutoStartBtnClicked(bool is_checked);

private:
    QLabel *description_label_;
};
