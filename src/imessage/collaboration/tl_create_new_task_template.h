/*
 * Declares one page object that is both the form and the tracker of its own requests. Replies
 * enter as raw bytes with a sequence number, and separate id lists and status fields let the
 * template's detail and its sub-tasks be loaded as two requests. Sub-tasks come in two shapes,
 * SubtasksStructIn for the editing slots and TaskTplSubtaskInfo for a loaded template, and the
 * rows are kept by key in m_rows. The page holds no pointer to its shell and reports to it through
 * two signals.
 */
#pragma once

#include "decoders/tl_task_template_getters.h"
#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QWidget>

class BasicButton;
class QLabel;
class QMovie;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class TLDataLoading;
class TLLabel;
class TLLineEdit;
class TLTaskTemplateItem;

// The page where a task template is created (type 0) or edited (1) and a
// task started, blank (2) or from a template (3): the name, the task's due
// time and the ordered sub-task rows, which keep each other's dependency
// references mirrored. The shell builds a page per visit and deletes it on
// SigBackTaskTemplateList or SigTaskTemplateStartSuccess.
class TLCreateNewTaskTemplate : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLCreateNewTaskTemplate(QWidget *parent);
    ~TLCreateNewTaskTemplate() override;

    // The constructor gets only a parent, so the template, the type and the group have to come
    // through this call. The members behind Type() and TemplateId() start at 0, and for the type
    // that is the same value as a create page.
    void initTaskTemplate(qulonglong task_tpl_id, int type, qint64 group_id);

    qulonglong TemplateId() const { return m_templateId; }
    int Type() const { return m_type; }
    QString Title() const;
    // The rows in list order.
    QList<TLTaskTemplateItem *> Rows() const;
    // These accessors hand out the page's own widgets, so a pointer must not be kept past the
    // signals on which the shell deletes the page. Several of the types are only forward-declared
    // above; a caller needs their headers to use them.
    QLabel *TitleLabel() const { return m_title; }
    QLabel *NameCaption() const { return m_nameCaption; }
    TLLineEdit *NameEdit() const { return m_name; }
    QWidget *DueTimeRow() const { return m_dueRow; }
    TLLabel *DueTimeLabel() const { return m_dueTime; }
    QLabel *SubtaskHeader() const { return m_header; }
    QLabel *HintLabel() const { return m_hint; }
    QPushButton *AddButton() const { return m_add; }
    BasicButton *SaveButton() const { return m_save; }
    BasicButton *StartButton() const { return m_start; }
    QLabel *StatusLabel() const { return m_status; }
    QScrollArea *Body() const { return m_body; }
    TLDataLoading *LoadingPanel() const { return m_loading; }

signals:
    void SigBackTaskTemplateList();
    void SigTaskTemplateStartSuccess(qulonglong collaborate_task_id);

public slots:
    void onBackTaskTemplateList();
    void onShowDueTime();
    void onSaveClicked();
    void onSaveSubmit();
    void onStartClicked();
    void onCompelete(QString info);
    // The bytes carry no type here, so seq_id is what tells which request they answer.
    void onReplyRes(QByteArray data, int seq_id);
    void setDataLoadingStatus();
    void onRetryLoading();
    void SetDataLoadingVisibel(bool visibel);
    void SetDataLoadFail(bool visibel);

    // The sub-task list.
    void onAddTipTemplate();
    void onEditClicked();
    void onDeleteClicked();
    void onUpClicked();
    void onDownClicked();
    void onAddTlpTemplateRes(int type, SubtasksStructIn tag);
    void onEditTemplateDefaultStart(SubtasksStructIn tag);
    void initAddDependency(SubtasksStructIn tag);
    void initDeleteDependency(SubtasksStructIn tag);
    void initEditDependency(SubtasksStructIn tag);
    QString getUUID();
    void updataDependecyUUid(QString uuid);
    void onTaskTplSubtasksTimer();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addSubtaskItem(const SubtasksStructIn &subtask);
    void addTemplateSubtaskItem(const TaskTplSubtaskInfo &subtask);
    TLTaskTemplateItem *NewRow(qint64 key);
    void relayoutSubtaskItems();
    void updateSubtaskCount();
    void RemoveAllRows();
    int RowWidth() const;
    QList<SubtasksStructIn> SubtasksExcept(const TLTaskTemplateItem *row) const;
    TLTaskTemplateItem *RowAt(int position) const;
    void PostTemplateLoad();
    void getCollaborateTaskTplDetailRes(const BllGetTaskMTplDetailResStructOut &res);
    void getCollaborateTaskTplSubtasksRes(const BllGetTaskMTplSubtasksResStructOut &res);
    void onBlankTemplateRes(int resultCode, const QString &resultDesc, qint64 taskmId);
    void onDefaultCreateRes(int resultCode, const QString &resultDesc);
    void onModifyCollaborateTaskTplRes(int resultCode, const QString &resultDesc);
    // The three requests whose outcome is put into words for the user. Loading the detail or the
    // sub-tasks has no value here, so it cannot be reported through ShowResult.
    enum class Request { Start, Create, Modify };
    QString ResultText(Request request, int resultCode) const;
    void ShowResult(Request request, int resultCode);
    void ShowNotification(const QString &text);
    void ShowRichNotification(const QString &html);
    QString DisplayName() const;
    void showBusyState();
    void resetBusyState();

    int m_type = 0;
    qint64 m_groupId = 0;
    qulonglong m_templateId = 0;
    // Lists rather than single numbers, so a second request of one kind can be pending without
    // losing the number of the first.
    QList<int> m_startIds;
    QList<int> m_createIds;
    QList<int> m_modifyIds;
    QList<int> m_detailIds;
    QList<int> m_subtaskIds;
    int m_detailStatus = 0;
    int m_subtaskStatus = 0;
    int m_subtaskResult = 0; // the sub-task reply's status, counted once its rows are in
    // A QHash has no dependable order, so take the order of the rows from Rows() and not from
    // iterating here.
    QHash<qint64, TLTaskTemplateItem *> m_rows;
    qint64 m_keyCounter = 0;
    // Has the element type that addTemplateSubtaskItem takes. The timer slot has no parameter, so
    // its work has to come from members such as this one.
    QList<TaskTplSubtaskInfo> m_queue;
    // The pointers from here on have no initialiser; the constructor must set each one before an
    // accessor or slot reads it.
    QTimer *m_rowTimer;

    QPushButton *m_backArrow;
    TLLabel *m_back;
    QLabel *m_title;
    BasicButton *m_save;
    BasicButton *m_start;
    QLabel *m_status;
    QLabel *m_busy;
    QMovie *m_busyMovie;
    QScrollArea *m_body;
    QLabel *m_nameCaption;
    TLLineEdit *m_name;
    QWidget *m_dueRow;
    TLLabel *m_dueTime;
    QLabel *m_header;
    QPushButton *m_add;
    QVBoxLayout *m_list;
    QWidget *m_listLine;
    QLabel *m_hint;
    TLDataLoading *m_loading;
};
