/*
 * Declares the row for one completed task, with its labels as public members and its record
 * readable through TaskInfo().
 */
#pragma once

#include "decoders/tl_task_list_reply_decoders.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QLabel;

// One completed task: its name, who started it and when, who completed it and when.
class TLCollaborationCompleteFrameItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLCollaborationCompleteFrameItem(QWidget *parent);
    ~TLCollaborationCompleteFrameItem() override;

    void SetTaskInfo(const GetCompletedtaskMListInfo &info);
    const GetCompletedtaskMListInfo &TaskInfo() const { return m_info; }

    QLabel *title_label;
    QLabel *starter_label;
    QLabel *start_time_label;
    QLabel *completer_label;
    QLabel *end_time_label;

signals:
    // Carries a copy of the whole record, so the receiver can open the task without asking the row
    // again.
    void SigClicked(GetCompletedtaskMListInfo tag);

public slots:
    void onViewFlag();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Expects unscaled units, with the row's side space already taken off.
    void LayOutTexts(int width);

    GetCompletedtaskMListInfo m_info;
};
