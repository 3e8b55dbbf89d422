#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QTimer;

// Expanding, fading red rings that mark an ongoing alert; driven by its own
// timer while started.
class OnGoingAlertCircleWidget : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit OnGoingAlertCircleWidget(QWidget *parent = nullptr);
    ~OnGoingAlertCircleWidget() override;

    void Start();
    void Stop();
    bool IsRunning() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *timer_;
    int diameters_[3];
    int size_;
    int ring_width_;
};
