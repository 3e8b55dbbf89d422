/*
 * Declares a page that switches between an ongoing and a completed task page through one stacked
 * widget, with two tab items and a button as its controls. The page pointers start null, and the
 * class can report whether the completed page exists yet. Clicks arrive in the public slots, and
 * picked tasks leave as signals that carry their data with them.
 */
#pragma once

#include "decoders/tl_task_list_reply_decoders.h"
#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class BasicButton;
class QStackedWidget;
class TLMessageCollaborationCompleteFrame;
class TLMessageCollaborationOngoingFrame;
class TLMessageReportItem;

// A manager's tasks of a group: the Ongoing and Completed tabs and "New".
class TLMessageCollaborationFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageCollaborationFrame(QWidget *parent);
    ~TLMessageCollaborationFrame() override;

    // kind 1 Ongoing, 2 Completed.
    void ShowTab(int kind, qint64 group_id);
    void SelectTab(int kind);
    // True until m_completePage is set, so check it before using the result of CompletePage().
    bool IsCompleteFrameNull() const { return m_completePage == nullptr; }

    TLMessageReportItem *OngoingItem() const { return m_ongoingItem; }
    TLMessageReportItem *CompletedItem() const { return m_completedItem; }
    BasicButton *NewButton() const { return m_newButton; }
    TLMessageCollaborationOngoingFrame *OngoingPage() const { return m_ongoingPage; }
    TLMessageCollaborationCompleteFrame *CompletePage() const { return m_completePage; }
    QWidget *CurrentPage() const;

signals:
    void SigNewBtnClicked();
    void SigSubTasksAssignedToUserInfo(GetSubTasksAssignedToUserSubTaskInfo tag);
    void SigOngoingTaskMInfo(GetOngoingTaskMListInfo tag);
    void SigCompleteFrameItemClicked(GetCompletedtaskMListInfo tag);

public slots:
    void onOngoingClicked();
    void onCompletedClicked();
    void onNewBtnClicked();

private:
    qint64 m_groupId = 0;
    // These four have no default value here, so the constructor has to set them before a getter
    // hands one out.
    TLMessageReportItem *m_ongoingItem;
    TLMessageReportItem *m_completedItem;
    BasicButton *m_newButton;
    QStackedWidget *m_stack;
    TLMessageCollaborationOngoingFrame *m_ongoingPage = nullptr;
    TLMessageCollaborationCompleteFrame *m_completePage = nullptr;
};
