#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class Tumbler;

// "Time: " followed by an hour, a minute and a second wheel.
class UITimeEdit : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UITimeEdit(QWidget *parent = nullptr);
    ~UITimeEdit() override;

    Tumbler *HourWheel() const { return hour_wheel_; }
    Tumbler *MinuteWheel() const { return minute_wheel_; }
    Tumbler *SecondWheel() const { return second_wheel_; }

private:
    Tumbler *hour_wheel_;
    Tumbler *minute_wheel_;
    Tumbler *second_wheel_;
};
