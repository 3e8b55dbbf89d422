#include "tl_collaboration_main_frame.h"

#include "tl_log_line.h"

#include <QLabel>
#include <QVBoxLayout>

// The task lists and pages come with the task collaboration itself; this
// view names what it was asked to show.
TLCollaborationMainFrame::TLCollaborationMainFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , title_(new QLabel(this))
{
    title_->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title_);
}

TLCollaborationMainFrame::~TLCollaborationMainFrame() = default;

void TLCollaborationMainFrame::ShowTaskList(qint64 group_id)
{
    TL_LOG_INFO << "TLCollaborationMainFrame::ShowTaskList" << group_id;
    title_->setText(tr("Tasks"));
}

void TLCollaborationMainFrame::ShowTask(qint64 group_id, qint64 taskm_id, const QString &name)
{
    TL_LOG_INFO << "TLCollaborationMainFrame::ShowTask" << group_id << taskm_id;
    title_->setText(name);
}

void TLCollaborationMainFrame::ShowTaskmStart(const TaskmStartInfoJsonStruct &tag)
{
    ShowTask(tag.group_id, tag.taskm_id, tag.taskm_name);
}

void TLCollaborationMainFrame::ShowTaskmStatusSubmit(const TaskmTaskStatusSubmitInfoJsonStruct &tag)
{
    ShowTask(tag.group_id, tag.taskm_id, tag.taskm_name);
}

void TLCollaborationMainFrame::ShowTaskmClose(const TaskmCloseInfoJsonStruct &tag)
{
    ShowTask(tag.group_id, tag.taskm_id, tag.taskm_name);
}

void TLCollaborationMainFrame::ShowTaskmAssigneeEdit(const TaskmTaskAssigneeEditInfoJsonStruct &tag)
{
    ShowTask(tag.group_id, tag.taskm_id, tag.taskm_name);
}

void TLCollaborationMainFrame::ShowTaskmPreviousTaskCompleted(const TaskmPreviousTaskCompletedInfoJsonStruct &tag)
{
    ShowTask(tag.group_id, tag.taskm_id, tag.taskm_name);
}
