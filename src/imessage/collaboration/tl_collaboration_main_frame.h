#pragma once

#include "records/tl_notice_embedded_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QLabel;

// The task collaboration view of a group's workspace: the task list and the
// page of a task event a notice names.
class TLCollaborationMainFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLCollaborationMainFrame(QWidget *parent);
    ~TLCollaborationMainFrame() override;

    void ShowTaskList(qint64 group_id);
    void ShowTaskmStart(const TaskmStartInfoJsonStruct &tag);
    void ShowTaskmStatusSubmit(const TaskmTaskStatusSubmitInfoJsonStruct &tag);
    void ShowTaskmClose(const TaskmCloseInfoJsonStruct &tag);
    void ShowTaskmAssigneeEdit(const TaskmTaskAssigneeEditInfoJsonStruct &tag);
    void ShowTaskmPreviousTaskCompleted(const TaskmPreviousTaskCompletedInfoJsonStruct &tag);

    QLabel *Title() const { return title_; }

signals:
    void SigBackchat(QString text);

private:
    void ShowTask(qint64 group_id, qint64 taskm_id, const QString &name);

    QLabel *title_;
};
