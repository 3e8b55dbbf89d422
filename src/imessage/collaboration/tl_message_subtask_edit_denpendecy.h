/*
 * Holds the widget's state in two parallel sets, one for the sub-tasks before and one for those
 * after: each side has its own header, explanation, add button, rows, load state and request ids.
 * Private helpers that work on one side take a bool previous to pick the set, while the public
 * slots come in Pre and Next pairs. Requests and their answers are separate slots, and raw replies
 * come in through onReplyRes with the seq_id that tells them apart.
 */
#pragma once

#include "decoders/tl_task_list_getters.h"
#include "decoders/tl_task_list_reply_decoders.h"
#include "records/tl_task_records.h"
#include "tl_add_dependency_ui.h"
#include "tl_basic_widget.h"

#include <QList>
#include <QPointer>

class QLabel;
class QPushButton;
class QWidget;

class TLDataLoading;
class TLTipTemplateDependencyUI;

// The dependencies of one sub-task: the sub-tasks before it and after it.
// Mode 0 adds and removes them (each change is sent at once), mode 1 only
// shows them.
class TLMessageSubtaskEditDenpendecy : public BasicWidget
{
    Q_OBJECT

public:
    TLMessageSubtaskEditDenpendecy(QWidget *parent, int mode);
    ~TLMessageSubtaskEditDenpendecy() override;

    void SetSubtaskInfo(qint64 group_id, qint64 taskm_id, qint64 subtask_id, const QString &uuid, const QString &name);

    int Mode() const { return m_mode; }
    // Returns a reference into the widget, as OtherSubtasks does: copy the value if it must
    // outlive the widget or a later change of the member.
    const SubtasksStructIn &OwnRecord() const { return m_own; }
    const QList<SubtasksStructIn> &OtherSubtasks() const { return m_others; }
    QLabel *PreviousHeader() const { return m_preHeader; }
    QLabel *NextHeader() const { return m_nextHeader; }
    QPushButton *PreviousAddButton() const { return m_preAdd; }
    QPushButton *NextAddButton() const { return m_nextAdd; }
    TLTipTemplateDependencyUI *PreviousRows() const { return m_preRows; }
    TLTipTemplateDependencyUI *NextRows() const { return m_nextRows; }
    // Null when no chooser is open or once it has been destroyed, because m_chooser is a QPointer.
    // The conversion needs the complete type, hence the include instead of a forward declaration.
    TLAddDependencyUI *OpenChooser() const { return m_chooser; }
    QWidget *Content() const { return m_content; }
    TLDataLoading *LoadingPanel() const { return m_loading; }

signals:
    void SigCloseClicked();

public slots:
    void onReplyRes(QByteArray data, int seq_id);
    void getSubTaskListReq();
    void getSubTaskListRes(BllGetSubTaskListResStructOut tag);
    void getDependencyListReq(int type);
    void getDependencyListRes(int type, BllGetDependencyListResStructOut tag);
    void addDependencyReq(int type, QList<DependencyTaskInfoStructIn> list);
    void deleteDependencyReq(int type, QString uuid);
    void onAddPreDependency();
    void onAddNextDependency();
    void onPreOkClicked();
    void onNextOkClicked();
    void onPreDeleteItem(QString uuid);
    void onNextDeleteItem(QString uuid);
    // The slot returns nothing, so the filtered result can reach the caller only through the list
    // it passes in.
    void onFilterPreDependency(QString in_uuid, QList<SubtasksStructIn> *list);
    void onFilterNextDependency(QString in_uuid, QList<SubtasksStructIn> *list);
    void onInitDependency();
    void updataPreDependencyNumber();
    void updataNextDependencyNumber();
    void onRetryLoading();
    void SetDataLoadingVisibel(bool visible);
    qint64 getUserId();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *BuildBlock(QWidget *parent, bool previous);
    void CheckDataLoadStatus();
    // Overloads the public getter of the same name: with a bool it acts, without arguments it only
    // reads m_chooser.
    void OpenChooser(bool previous);
    void TakeChosen(bool previous);
    void RemoveDependency(bool previous, const QString &uuid);
    void FilterLinked(bool previous, const QString &in_uuid, QList<SubtasksStructIn> *list);
    QString ExplanationWithName(bool previous) const;

    // Const, so the mode is fixed for the widget's lifetime; another mode takes another widget.
    const int m_mode;
    qint64 m_groupId = 0;
    qint64 m_taskId = 0;
    qint64 m_subTaskId = 0;
    QString m_uuid;
    QString m_name;
    SubtasksStructIn m_own;
    QList<SubtasksStructIn> m_others;
    // One state for each of the three lists, so that the sub-task list and the two dependency
    // lists can be followed independently.
    int m_listState = 0;
    int m_preState = 0;
    int m_nextState = 0;
    QList<int> m_listIds;
    QList<int> m_preIds;
    QList<int> m_nextIds;
    QList<int> m_addIds;
    QList<int> m_deleteIds;
    QPointer<TLAddDependencyUI> m_chooser;

    QWidget *m_content = nullptr;
    TLDataLoading *m_loading = nullptr;
    QLabel *m_preHeader = nullptr;
    QLabel *m_nextHeader = nullptr;
    QLabel *m_preExplain = nullptr;
    QLabel *m_nextExplain = nullptr;
    QPushButton *m_preAdd = nullptr;
    QPushButton *m_nextAdd = nullptr;
    TLTipTemplateDependencyUI *m_preRows = nullptr;
    TLTipTemplateDependencyUI *m_nextRows = nullptr;
};
