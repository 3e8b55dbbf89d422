#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class BasicButton;
class QStackedWidget;
class TLMessageCheckinComplete;
class TLMessageOngoingCheckin;
class TLMessageReportItem;
class TLSafetyCheckinWeb;

// A manager's first check-in page: the Ongoing and Completed tabs, New, and
// the link to the organisation's safety check-in dashboard when the group
// has one.
class TLMessageShowFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageShowFrame(QWidget *parent = nullptr);
    ~TLMessageShowFrame() override;

    void SetGroupAndTab(qint64 group_id, int tab);
    void SelectTab(int tab);

    int CurrentTab() const { return current_tab_; }
    TLMessageReportItem *OngoingTab() const { return ongoing_tab_; }
    TLMessageReportItem *CompletedTab() const { return completed_tab_; }
    BasicButton *NewButton() const { return new_button_; }
    TLSafetyCheckinWeb *LinkBar() const { return link_bar_; }
    TLMessageOngoingCheckin *OngoingList() const { return ongoing_list_; }
    TLMessageCheckinComplete *CompletedList() const { return completed_list_; }

signals:
    void SigOngoingItemClicked(CheckInMemberInfoStruct info);
    void SigCompletedClicked(CheckInMemberInfoStruct info);
    void SigNewCheckInStart();

public slots:
    void onOngoingClicked();
    void onCompletedClicked();
    void onNewBtnClicked();
    void onSafetyCheckinClicked();
    void onCallbackOngoingCheckInListRes(BllOngoingCheckInListResStructOut tag);

private:
    qint64 group_id_ = 0;
    int current_tab_ = 0;
    TLMessageReportItem *ongoing_tab_;
    TLMessageReportItem *completed_tab_;
    BasicButton *new_button_;
    TLSafetyCheckinWeb *link_bar_;
    QStackedWidget *pages_;
    TLMessageOngoingCheckin *ongoing_list_ = nullptr;
    TLMessageCheckinComplete *completed_list_ = nullptr;
};
