/*
 * Declares a list row that keeps a copy of its task record and hands that copy out through
 * SigOngoingTaskMInfo when the row or its chevron is clicked.
 */
#pragma once

#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QLabel;
class QPushButton;

// One ongoing task: its name, due time (red once past), starter and start time.
class TLOngoingTaskItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLOngoingTaskItem(QWidget *parent, bool isLast);
    ~TLOngoingTaskItem() override;

    void SetTaskInfo(const GetOngoingTaskMListInfo &info);
    const GetOngoingTaskMListInfo &TaskInfo() const { return m_info; }

    // The labels hold display texts that may be shortened; read the full name and starter from
    // TaskInfo.
    QLabel *name_label;
    QLabel *due_label;
    QLabel *starter_label;
    QLabel *start_time_label;
    QPushButton *view_button;

signals:
    void SigOngoingTaskMInfo(GetOngoingTaskMListInfo tag);

public slots:
    void onViewVlicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ElideTexts(int width);

    // Source for both the emitted signal and each new shortening of the texts.
    GetOngoingTaskMListInfo m_info;
};
