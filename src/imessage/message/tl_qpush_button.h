#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QPushButton;

// A flat icon tool button of the compose bars, grey on hover.
class TLQPushButton : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLQPushButton(const QString &iconPath, QWidget *parent = nullptr);
    ~TLQPushButton() override;

    void SetButtonSize(int width, int height);

signals:
    void clicked();

private:
    QPushButton *button_;
};
