/*
 * Declares the window that edits one sub-task of a template, with setters to fill it, slots that
 * react to the user and to network replies, and accessors to its widgets.
 */
#pragma once

#include "records/tl_task_records.h"
#include "tl_basic_widget.h"

#include <QList>

// Only pointers to these types appear below, so their headers are not needed here.
class BasicButton;
class BasicTreeWidget;
class QLabel;
class QWidget;
class TLBasicMoive;
class TLLineEdit;
class TLMessageReportPreview;
class TLTaskReportViewFrame;
class TLTipTemplateDependencyUI;

// "Sub-task Details": for one start of a task from a template, the name,
// assignees and due time of one of its sub-tasks; the report template as a
// read-only preview and the dependencies as read-only lists. Save hands the
// record back in SigSave; the owner closes the window.
class TLTeskTemplateDefaultStartEdit : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLTeskTemplateDefaultStartEdit(QWidget *parent);
    ~TLTeskTemplateDefaultStartEdit() override;

    void SetAllSubtasks(const QList<SubtasksStructIn> &subtasks);
    void SetSubtaskInfo(const SubtasksStructIn &subtask, qint64 groupId);
    void SetAssignees(const QList<SubtaskAssgineeInfo> &assignees);
    void SetDependencyExplain(const QString &name);

    // The window keeps ownership of what these return, and the pointers die with it: closing the
    // window schedules its deletion.
    TLLineEdit *NameEdit() const { return m_name; }
    TLLineEdit *DueTimeEdit() const { return m_dueTime; }
    BasicTreeWidget *AssigneeTree() const { return m_tree; }
    QWidget *AssigneeAddButton() const { return m_addAssignee; }
    QLabel *PreviewLabel() const { return m_previewLabel; }
    TLTaskReportViewFrame *PreviewFrame() const { return m_previewFrame; }
    QWidget *Form() const { return m_form; }
    TLBasicMoive *Spinner() const { return m_spinner; }
    QLabel *PreCountLabel() const { return m_preCount; }
    QLabel *NextCountLabel() const { return m_nextCount; }
    QLabel *PreExplainLabel() const { return m_preExplain; }
    TLTipTemplateDependencyUI *PreList() const { return m_preList; }
    TLTipTemplateDependencyUI *NextList() const { return m_nextList; }
    BasicButton *SaveButton() const { return m_save; }
    const QList<SubtaskAssgineeInfo> &Assignees() const { return m_assignees; }

signals:
    // Carries the record by value, so a receiver's copy outlives the window.
    void SigSave(SubtasksStructIn tag);

public slots:
    // Called for replies to other requests as well; those with a seq_id not in m_detailIds are
    // ignored.
    void onReplyRes(QByteArray data, int seq_id);
    void onCloseUi();
    void onSvae();
    void onShowMemberItem();
    void onSigOk();
    void showMemberTree(QList<SubtaskAssgineeInfo> list);
    void onShowDueTime();
    void setDueTimeInfo(qlonglong info_time);
    void onInitDependency();
    void updataPreDependencyNumber();
    void updataNextDependencyNumber();
    void SetBasicMoiveVisbel(bool visible);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    qint64 m_groupId = 0;
    // Starts as a copy of the record given to SetSubtaskInfo and takes in the edits only on
    // saving.
    SubtasksStructIn m_subtask;
    // The current choice, which may differ from the assignees in m_subtask until Save.
    QList<SubtaskAssgineeInfo> m_assignees;
    // Where the dependency rows get their sub-tasks from.
    QList<SubtasksStructIn> m_others;
    // Sequence ids of detail requests still waiting for a reply.
    QList<int> m_detailIds;

    TLBasicMoive *m_spinner;
    QWidget *m_form;
    TLLineEdit *m_name;
    QWidget *m_addAssignee;
    BasicTreeWidget *m_tree;
    QLabel *m_previewLabel;
    TLTaskReportViewFrame *m_previewFrame;
    TLMessageReportPreview *m_preview;
    TLLineEdit *m_dueTime;
    QLabel *m_preCount;
    QLabel *m_preExplain;
    TLTipTemplateDependencyUI *m_preList;
    QLabel *m_nextCount;
    QLabel *m_nextExplain;
    TLTipTemplateDependencyUI *m_nextList;
    BasicButton *m_save;
};
