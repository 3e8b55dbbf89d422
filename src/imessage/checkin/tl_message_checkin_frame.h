#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QWidget>

class QStackedWidget;
class TLCheckinOrdinaryFrame;
class TLCheckinOrdinaryMyReport;
class TLDataLoading;
class TLMessageShowFrame;

// The check-in area of one group: picks the page a manager or a member
// sees, creates pages on first use and relays what the conversation shows.
class TLMessageCheckinFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageCheckinFrame(QWidget *parent = nullptr);
    ~TLMessageCheckinFrame() override;

    // The group record, written by the workspace before every entry call.
    void SetGroupInfo(const MessageGroupStateInfoStruct &info) { group_info_ = info; }

    void ShowCheckInHome(qint64 group_id);
    void ShowCheckInComment(qint64 group_id, qint64 check_in_id);
    void ShowCheckInReport(qint64 group_id, qint64 check_in_id);
    void ClearPages();

    QStackedWidget *Pages() const { return pages_; }
    TLDataLoading *LoadingPanel() const { return loading_panel_; }
    TLMessageShowFrame *Overview() const { return overview_; }
    TLCheckinOrdinaryFrame *OrdinaryFrame() const { return ordinary_frame_; }
    TLCheckinOrdinaryMyReport *OrdinaryMyReport() const { return ordinary_my_report_; }

signals:
    void SigShowComment(CallbackCheckInReportResStructOut tag);
    void SigBackChat(QString text);

public slots:
    void onRetryLoading();
    void onCallbackCheckInStatusRes(CallbackCheckInStatusResStructOut tag);
    void onOrdinaryFrameClicked(CheckInMemberInfoStruct info);
    void onOrdinaryMyReportBackList();
    void onOrdinaryShowComment(CallbackCheckInReportResStructOut tag);
    void SetDataLoadingVisibel(bool visibel);
    void SetDataLoadFail(bool visibel);

private:
    void RequestStatus(qint64 group_id, qint64 check_in_id);
    void SendStatusRequest();
    void ShowPage(QWidget *page);
    void DiscardOrdinaryMyReport();
    TLMessageShowFrame *EnsureOverview();
    TLCheckinOrdinaryFrame *EnsureOrdinaryFrame();
    TLCheckinOrdinaryMyReport *EnsureOrdinaryMyReport();

    MessageGroupStateInfoStruct group_info_;
    qint64 group_id_ = 0; // of the last entry call
    qint64 status_group_id_ = 0;
    qint64 status_check_in_id_ = 0;
    QList<quint64> pending_status_;
    QStackedWidget *pages_;
    TLDataLoading *loading_panel_;
    TLMessageShowFrame *overview_ = nullptr;
    TLCheckinOrdinaryFrame *ordinary_frame_ = nullptr;
    TLCheckinOrdinaryMyReport *ordinary_my_report_ = nullptr;
};
