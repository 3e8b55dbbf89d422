#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QPushButton;

// A flat tool button with an icon and no text, in the minimal form the
// conversation's tool bar holds until the group workspace brings it.
class TLQPushButton : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLQPushButton(const QString &iconPath, QWidget *parent = nullptr);
    ~TLQPushButton() override;

    // The inner button's size, scaled; the icon stays 24 x 24.
    void SetButtonSize(int width, int height);

signals:
    void clicked();

private:
    QPushButton *button_;
};
