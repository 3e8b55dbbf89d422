#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QPushButton>
#include <QWidget>

// A flat tool button: an icon and no text, a grey background under the mouse.
class TLQPushButton : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLQPushButton(const QString &iconPath, QWidget *parent = nullptr);
    ~TLQPushButton() override;

    // The inner button's size in logical pixels, scaled; the icon stays 24 x 24.
    void SetButtonSize(int width, int height);

    QPushButton *Button() const { return button_; }

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;

private:
    BasicDpiAwareWidget<QPushButton> *button_;
};
