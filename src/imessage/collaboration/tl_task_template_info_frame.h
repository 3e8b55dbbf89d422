/*
 * Collects one sub-task from form fields, a template chooser and pickers, and signals the finished
 * record. Setters load the window, slots react to the widgets and to numbered network replies, and
 * m_subtask carries the links as they are edited. The opener passes the other sub-tasks before
 * control returns to the event loop, because the dependency rows are built from them shortly after
 * SetSubtaskInfo.
 */
#pragma once

#include "records/tl_task_records.h"
#include "tl_add_dependency_ui.h"
#include "tl_basic_widget.h"

#include <QList>
#include <QPointer>
#include <QSet>

class BasicButton;
class BasicTreeWidget;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TLBasicMoive;
class TLLabel;
class TLLineEdit;
class TLMessageReportPreview;
class TLTipTemplateDependencyUI;
class TLTipTemplateUI;

// The window in which one sub-task is added or edited: name, assignees, an
// optional sub-task template with its preview, the due time (types 2 and 3)
// and the sub-tasks it depends on. Type 0 adds to a template, 1 edits one of
// a template's, 2 adds while starting (or to a running task), 3 edits while
// starting. Submit hands the record back in SigAddTlpTemplateRes and leaves
// the window open; the opener closes it.
class TLTaskTemplateInfoFrame : public BasicWidget
{
    Q_OBJECT

public:
    TLTaskTemplateInfoFrame(int type, QWidget *parent);
    ~TLTaskTemplateInfoFrame() override;

    // Supplies both the picker candidates and the links that are followed to keep cycles out.
    void SetAllSubtasks(const QList<SubtasksStructIn> &subtasks);
    void SetSubtaskInfo(const SubtasksStructIn &subtask);
    void SetSubtaskName(const QString &name);
    void SetDependencyExplain(const QString &name);
    void SetAssignees(const QList<SubtaskAssgineeInfo> &assignees);
    // Also requests the group's sub-task templates.
    void SetGroupId(qint64 groupId);

    int Type() const { return m_type; }
    TLLineEdit *NameEdit() const { return m_name; }
    QCheckBox *UseTemplateBox() const { return m_useTemplate; }
    TLTipTemplateUI *TemplateChooser() const { return m_chooser; }
    BasicTreeWidget *AssigneeTree() const { return m_tree; }
    QPushButton *AssigneeAddButton() const { return m_addAssignee; }
    TLLabel *ShowAllLabel() const { return m_showAll; }
    QWidget *MoreBlock() const { return m_more; }
    // Null for types 0 and 1.
    TLLineEdit *DueTimeEdit() const { return m_dueTime; }
    QLabel *PreCountLabel() const { return m_preCount; }
    QLabel *NextCountLabel() const { return m_nextCount; }
    QLabel *PreExplainLabel() const { return m_preExplain; }
    TLTipTemplateDependencyUI *PreList() const { return m_preList; }
    TLTipTemplateDependencyUI *NextList() const { return m_nextList; }
    // Null when no picker is open.
    TLAddDependencyUI *OpenPicker() const { return m_picker; }
    QWidget *PreviewPanel() const { return m_previewPanel; }
    // Null until the first preview reply has been shown.
    TLMessageReportPreview *Preview() const { return m_preview; }
    BasicButton *SubmitButton() const { return m_submit; }
    // The loaded record with the current dependency links; a name, template or due time changed in
    // the form is not in it.
    const SubtasksStructIn &EditedSubtask() const { return m_subtask; }
    const QList<SubtaskAssgineeInfo> &Assignees() const { return m_assignees; }

signals:
    // Carries the window's type and a newly built record. It can be emitted more than once, as
    // submitting does not close the window.
    void SigAddTlpTemplateRes(int type, SubtasksStructIn tag);

public slots:
    void onReportTypeLineEditTextChanged(QString text);
    void onReportCheckStateChanged(int state);
    void onReportTemplateFileButtonGroupClicked();
    void onTaskTemplateView(SubtaskTplsStruct tag);
    void onReportPreview();
    // Receives replies to all requests made through the shared network object and ignores those
    // with unknown numbers.
    void onReplyRes(QByteArray data, int seq);
    void onShowMemberItem();
    void onSigOk();
    void onShowMoreWidget();
    void onShowDueTime();
    void onAddPreDependency();
    void onAddNextDependency();
    void onPreOkClicked();
    void onNextOkClicked();
    void onPreDeleteItem(QString uuid);
    void onNextDeleteItem(QString uuid);
    void onInitDependency();
    // Despite its name, gives the candidates for next tasks: everything except the previous tasks
    // and their predecessors.
    QList<SubtasksStructIn> onGetPreDependency();
    // This and onFilterNextDependency remove entries from the given list and expect m_visited to
    // be cleared beforehand.
    void onFilterPreDependency(QString uuid, QList<SubtasksStructIn> *list);
    void onFilterNextDependency(QString uuid, QList<SubtasksStructIn> *list);
    void updataPreDependencyNumber();
    void updataNextDependencyNumber();
    void onSubmit();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool HasDueTime() const { return m_type == 2 || m_type == 3; }
    void UpdateSubmitButton();
    void ShowAssigneeTree();
    void ClosePreview();
    void OnShowSubtaskTplDetail(const QByteArray &data);
    void OpenDependencyPicker(bool previous);
    void AcceptDependencies(bool previous);
    // Recursive; `followNext` selects which side of the links is followed.
    void FilterReachable(const QString &uuid, bool followNext, QList<SubtasksStructIn> *list);

    // Fixed for the window's life, since it decides at construction which fields exist.
    const int m_type;
    // Links change here as the user edits; uuid, sequence and key are handed on at submit.
    SubtasksStructIn m_subtask;
    QList<SubtasksStructIn> m_others;
    qint64 m_groupId = 0;
    // The template to check once the list arrives; 0 for none.
    qint64 m_preselectedTemplate = 0;
    // The assignees to submit; the tree only displays them.
    QList<SubtaskAssgineeInfo> m_assignees;
    // Template list requests still waiting for a reply.
    QList<int> m_templateListIds;
    int m_contentId = 0; // the latest preview request; 0 for none
    QSet<QString> m_visited; // the uuids a candidate walk has passed
    // Becomes null by itself when the picker is destroyed.
    QPointer<TLAddDependencyUI> m_picker;

    QWidget *m_form;
    TLLineEdit *m_name;
    QCheckBox *m_useTemplate;
    QLabel *m_chooserLabel;
    TLTipTemplateUI *m_chooser;
    QPushButton *m_addAssignee;
    BasicTreeWidget *m_tree;
    QPushButton *m_showAllArrow;
    TLLabel *m_showAll;
    QWidget *m_more;
    // Created only for types 2 and 3, so test it before use.
    TLLineEdit *m_dueTime = nullptr;
    QLabel *m_preCount;
    QLabel *m_preExplain;
    TLTipTemplateDependencyUI *m_preList;
    QLabel *m_nextCount;
    QLabel *m_nextExplain;
    TLTipTemplateDependencyUI *m_nextList;
    BasicButton *m_submit;
    QWidget *m_previewPanel;
    QWidget *m_loadingArea;
    TLBasicMoive *m_spinner;
    QWidget *m_previewArea;
    QVBoxLayout *m_previewLayout;
    // Replaced by a new viewer with each preview reply.
    TLMessageReportPreview *m_preview = nullptr;
};
