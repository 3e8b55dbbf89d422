/*
 * Declares the container that switches between the check-in pages of a group through one
 * QStackedWidget, with a shared loading panel. The group record is written first with
 * SetGroupInfo, and one of the ShowCheckIn entry calls then names the group and, for a comment or
 * a report, the check-in. Page pointers start out null and are obtained inside the class through
 * the Ensure methods. Navigation requests come in through the public slots, while the signals pass
 * private chats, new or closed check-ins, comments and chat text outward.
 */
#pragma once

#include "bridge/tl_bllcontroller.h"
#include "message/tl_tip_view_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_unreported_mutli_info.h"
#include "tl_view_option_reported.h"

#include <QList>
#include <QWidget>

// Pages are held by pointer only, so these declarations suffice here; code that calls into a page
// returned by an accessor must include that page's own header.
class QStackedWidget;
class TLCheckinOrdinaryFrame;
class TLCheckinOrdinaryMyReport;
class TLDataLoading;
class TLMessageCheckinCreateOrEditTemplate;
class TLMessageCheckinListFrame;
class TLMessageCheckinOptionDetailsFrame;
class TLMessageCheckinTemplateList;
class TLMessageHelpRepot;
class TLMessageShowFrame;
class TLMessageTipCreateTypeReport;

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
    // The workspace wrote a new group record.
    void RefreshGroupInfo();
    void ClearPages();

    QStackedWidget *Pages() const { return pages_; }
    TLDataLoading *LoadingPanel() const { return loading_panel_; }
    // Null until the page exists, as with the other page accessors that follow, so callers must
    // test the result.
    TLMessageShowFrame *Overview() const { return overview_; }
    TLCheckinOrdinaryFrame *OrdinaryFrame() const { return ordinary_frame_; }
    TLCheckinOrdinaryMyReport *OrdinaryMyReport() const { return ordinary_my_report_; }
    TLMessageCheckinListFrame *CheckinListFrame() const { return list_frame_; }
    TLMessageCheckinTemplateList *TemplateList() const { return template_list_; }
    TLMessageCheckinCreateOrEditTemplate *TemplateEditor() const { return editor_; }
    TLMessageCheckinOptionDetailsFrame *OptionDetails() const { return option_details_; }
    TLMessageHelpRepot *HelpReport() const { return help_report_; }
    TLMessageTipCreateTypeReport *CreateReport() const { return create_report_; }

signals:
    void SigPrivateChat(qlonglong user_id, QString name);
    void SigAddCheckInStart(CallbackCheckInSendResStructOut tag);
    void SigShowComment(CallbackCheckInReportResStructOut tag);
    void SigCheckInClosedRes(CallbackCheckInClosedResStructOut tag);
    void SigBackChat(QString text);

public slots:
    void onRetryLoading();
    void onCallbackCheckInStatusRes(CallbackCheckInStatusResStructOut tag);
    void onTemplateBackList();
    void onShowOngoingCheckIn(CheckInMemberInfoStruct info);
    void onShowCompletedCheckin(CheckInMemberInfoStruct info);
    void onNewCheckInStart();
    void onCreateTemplate();
    void onEditTemplate(qlonglong template_id, qlonglong creator_id);
    void onViewTemplate(qlonglong template_id, int kind);
    void onBackToTemplateList();
    void onAddToTemplate(CheckInTplstruct tag);
    void onAddCheckInStart(CallbackCheckInSendResStructOut tag);
    // Uses the numbers TLMessageCheckinListFrame::SigBackList carries: 0 for the ongoing list, 1
    // for the completed list.
    void onBackList(int mode);
    void onRestartCheckin();
    // TLMessageCheckinListFrame emits its signal with this payload only for a close request it
    // sent itself, and only when the result is 1.
    void onCheckInClosedRes(CallbackCheckInClosedResStructOut tag);
    void onViewOptionReported(ViewOptionReportedStruct tag);
    void onBackToReportList();
    void onPrivateChat(qlonglong user_id, QString name);
    // Parameter types and order match TLMessageCheckinListFrame::SigHelpReport. The two adjacent
    // ids share one type, so swapping them would still compile.
    void onHelpReport(int origin, qlonglong check_in_id, qlonglong member_id, QString member_name, int member_type);
    void onMutliHelpReport(UnreportedMutliInfoStruct tag);
    void onHelpBackOngoingList();
    void onHelpShowComment(CallbackCheckInReportResStructOut tag);
    // In a tag from the list frame, trigger_origin is already set: 1 when the check-in was opened
    // from the chat, otherwise 0.
    void onShowComment(CallbackCheckInReportResStructOut tag);
    void onOrdinaryFrameClicked(CheckInMemberInfoStruct info);
    void onOrdinaryMyReportBackList();
    void onOrdinaryShowComment(CallbackCheckInReportResStructOut tag);
    // The report form an answer asks for, and the way back from it.
    void onTriggerReportReq(CallbackCheckInReportResStructOut tag);
    void onShowCreateTypeReport(TipTypeCreateStruct type);
    void onTriggerReportBack();
    void SetDataLoadingVisibel(bool visibel);
    void SetDataLoadFail(bool visibel);

private:
    void RequestStatus(qint64 group_id, qint64 check_in_id);
    void SendStatusRequest();
    void ShowPage(QWidget *page);
    // A template because a member of a concrete page type cannot bind to a QWidget *&. Taking the
    // pointer by reference lets the member itself be reset, which matters because null stands for
    // a page that does not exist.
    template <typename Page>
    void Discard(Page *&page);
    TLMessageShowFrame *EnsureOverview();
    TLMessageCheckinListFrame *EnsureListFrame();
    TLMessageCheckinTemplateList *EnsureTemplateList();
    TLMessageCheckinCreateOrEditTemplate *EnsureEditor();
    TLMessageCheckinOptionDetailsFrame *EnsureOptionDetails();
    TLMessageHelpRepot *EnsureHelpReport();
    // The last three arguments correspond to TLMessageCheckinListFrame::SetListMode and to the
    // completed and tab arguments of its SetCheckinInfo.
    void ShowRunningCheckin(CheckInMemberInfoStruct info, int list_mode, bool completed, int tab);
    TLCheckinOrdinaryFrame *EnsureOrdinaryFrame();
    TLCheckinOrdinaryMyReport *EnsureOrdinaryMyReport();
    TLMessageTipCreateTypeReport *OpenCreateReport(const TipTypeCreateStruct &type);

    MessageGroupStateInfoStruct group_info_;
    qint64 group_id_ = 0; // of the last entry call
    qint64 status_group_id_ = 0;
    qint64 status_check_in_id_ = 0;
    // Holds sequence ids in a list, so more than one status request can be outstanding.
    QList<quint64> pending_status_;
    // These are the tab numbers of TLMessageCheckinListFrame::SetCheckinListReportType, where 2 is
    // Unreported.
    int status_tab_ = 1; // Reported (1) or My Report (3)
    // Unlike the page pointers, this and loading_panel_ have no initializer here, so the
    // constructor must set both before anything reads them.
    QStackedWidget *pages_;
    TLDataLoading *loading_panel_;
    TLMessageShowFrame *overview_ = nullptr;
    TLCheckinOrdinaryFrame *ordinary_frame_ = nullptr;
    TLCheckinOrdinaryMyReport *ordinary_my_report_ = nullptr;
    TLMessageCheckinListFrame *list_frame_ = nullptr;
    TLMessageCheckinTemplateList *template_list_ = nullptr;
    TLMessageCheckinCreateOrEditTemplate *editor_ = nullptr;
    TLMessageCheckinOptionDetailsFrame *option_details_ = nullptr;
    TLMessageHelpRepot *help_report_ = nullptr;
    TLMessageTipCreateTypeReport *create_report_ = nullptr;
};
