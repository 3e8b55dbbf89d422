#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QPainterPath>
#include <QWidget>

// A container that draws a thin grey rounded outline behind the widgets its
// users lay into it (task report lists, assignee trees, alert receivers).
class TLTaskReportViewFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLTaskReportViewFrame(QWidget *parent = nullptr);
    ~TLTaskReportViewFrame() override;

    // The closed outline for a frame of w x h pixels.
    static QPainterPath OutlinePath(int w, int h);

protected:
    void paintEvent(QPaintEvent *event) override;
};
