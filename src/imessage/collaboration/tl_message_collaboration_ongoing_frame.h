/*
 * Declares a page that shows one of two task lists in a stack, under a header of two labels and a
 * count badge. LoadToDoNums starts a load for a group, onReplyRes takes the answer, and SelectList
 * switches lists. They share the group id, the awaited request ids and the chosen list.
 */
#pragma once

#include "decoders/tl_task_collaboration_decoders.h"
#include "decoders/tl_task_collaboration_events.h"
#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QWidget>

class QStackedWidget;
class TLDataLoading;
class TLDrawRedDot;
class TLLabel;
class TLOngoningAssignedMeListFrame;
class TLOngoningTaskList;

// The Ongoing tab: "Ongoing Task List" or "To-Do", with a badge counting
// the user's to-do sub-tasks.
class TLMessageCollaborationOngoingFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageCollaborationOngoingFrame(QWidget *parent);
    ~TLMessageCollaborationOngoingFrame() override;

    void LoadToDoNums(qint64 group_id);
    void SelectList(int list);

    int SelectedList() const { return m_selectedList; }
    QWidget *Header() const { return m_header; }
    TLLabel *OngoingLabel() const { return m_ongoingLabel; }
    TLLabel *ToDoLabel() const { return m_toDoLabel; }
    TLDrawRedDot *Badge() const { return m_badge; }
    TLDataLoading *LoadingPanel() const { return m_loading; }
    TLOngoningTaskList *OngoingList() const { return m_ongoingList; }
    TLOngoningAssignedMeListFrame *ToDoList() const { return m_toDoList; }

signals:
    void SigSubTasksAssignedToUserInfo(GetSubTasksAssignedToUserSubTaskInfo tag);
    void SigOngoingTaskMInfo(GetOngoingTaskMListInfo tag);

public slots:
    void onReplyRes(QByteArray data, int type);
    void onOngoingTaskClicked();
    void onAssignedToMeClicked();
    void onCallbackTaskMTaskAssignedCountUpdate(BllTaskMTaskAssignedCountUpdateStructOut tag);
    void onRetryLoading();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    qint64 m_groupId = 0;
    // Ids of count requests still awaiting a reply.
    QList<int> m_pendingIds;
    // 0 before a list is chosen, then 1 for the ongoing list or 2 for the to-do list.
    int m_selectedList = 0;
    // Keep m_header ahead of the labels and m_toDoBox ahead of m_badge: members are initialised in
    // declaration order, and the later ones take the earlier ones as parent.
    QWidget *m_header;
    TLLabel *m_ongoingLabel;
    TLLabel *m_toDoLabel;
    QWidget *m_toDoBox;
    TLDrawRedDot *m_badge;
    QStackedWidget *m_stack;
    TLDataLoading *m_loading;
    // Both lists stay null until SelectList first shows them, so their getters can return null.
    TLOngoningTaskList *m_ongoingList = nullptr;
    TLOngoningAssignedMeListFrame *m_toDoList = nullptr;
};
