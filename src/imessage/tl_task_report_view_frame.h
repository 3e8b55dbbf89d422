#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

// The painted frame around a task report's lists (and the alert receivers).
// The task collaboration issue owns it; this is the frame alone.
class TLTaskReportViewFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLTaskReportViewFrame(QWidget *parent = nullptr);
    ~TLTaskReportViewFrame() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
