#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class TLReportCaption;

// The header of a report: its title, and above it, once a time is given,
// who reported and when.
class TLTaskDetailsReportUI : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLTaskDetailsReportUI(int mode, QWidget *parent);
    ~TLTaskDetailsReportUI() override;

    void SetTitleText(const QString &text);
    void SetReportedByText(const QString &text);
    void SetReportTime(const QString &text);

    QWidget *upper_block;
    TLReportCaption *reporter_line;
    TLReportCaption *title_line;
    TLReportCaption *time_line;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
