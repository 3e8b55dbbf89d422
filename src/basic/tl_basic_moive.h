#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

class QMovie;

// The in-progress indicator: a turning circle on a small dark translucent
// rounded square. It stands still until SetPlaying(true).
class TLBasicMoive : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLBasicMoive(QWidget *parent = nullptr);
    ~TLBasicMoive() override;

    void SetPlaying(bool playing);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMovie *movie_;
    BasicDpiAwareWidget<QLabel> *label_;
};
