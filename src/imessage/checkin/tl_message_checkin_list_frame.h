/*
 * Declares the tabbed view of one check-in and the state it works from. The owner calls
 * SetGroupInfo and SetListMode, then SetCheckinInfo, which opens the requested tab. Requests of
 * the pages are passed on as signals with the same payload, apart from comments, which get their
 * origin filled in first. Closing and restarting share pending_, and replies whose sequence id is
 * not in it are ignored.
 */
#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_unreported_mutli_info.h"
#include "tl_view_option_reported.h"

#include <QList>
#include <QWidget>

class BasicButton;
class QLabel;
class QStackedWidget;
class TLLabel;
class TLMessageCheckinMyReportFrame;
class TLMessageCheckinReportedFrame;
class TLMessageCheckinUnreportedFrame;

// A manager's view of one check-in: Reported, Unreported and My Report
// tabs with live counts, and End Event or Restart.
class TLMessageCheckinListFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageCheckinListFrame(QWidget *parent = nullptr);
    ~TLMessageCheckinListFrame() override;

    // Stores the record without refreshing anything. Its group id filters detail and report
    // replies and looks up whether the check-in was opened from the chat.
    void SetGroupInfo(const MessageGroupStateInfoStruct &info) { group_info_ = info; }
    void SetListMode(int mode);
    void SetCheckinInfo(const CheckInMemberInfoStruct &info, bool completed, int tab);
    void RefreshCheckin();
    // Does nothing until the Unreported tab has been opened once.
    void ReloadUnreportedList();
    void SetCheckinListReportType(int tab, int origin);

    int ListMode() const { return list_mode_; }
    // Null until the tab is first shown, as are the two page accessors that follow.
    TLMessageCheckinReportedFrame *ReportedPage() const { return reported_page_; }
    TLMessageCheckinUnreportedFrame *UnreportedPage() const { return unreported_page_; }
    TLMessageCheckinMyReportFrame *MyReportPage() const { return my_report_page_; }
    QStackedWidget *TabPages() const { return tab_pages_; }
    TLLabel *ReportedTab() const { return reported_tab_; }
    TLLabel *UnreportedTab() const { return unreported_tab_; }
    TLLabel *MyReportTab() const { return my_report_tab_; }
    TLLabel *BackLink() const { return back_link_; }
    BasicButton *EndButton() const { return end_button_; }
    BasicButton *RestartButton() const { return restart_button_; }
    BasicButton *SubmitButton() const { return submit_button_; }
    QWidget *EndingIndicator() const { return ending_indicator_; }

    // The subject of a confirmation: escaped, line breaks kept, in bold.
    static QString BoldSubject(const QString &subject);

signals:
    void SigViewOptionReported(ViewOptionReportedStruct tag);
    void SigPrivateChat(qlonglong user_id, QString name);
    void SigHelpReport(int origin, qlonglong checkin_id, qlonglong user_id, QString user_name, int user_type);
    void SigMutliHelpReport(UnreportedMutliInfoStruct tag);
    void SigShowComment(CallbackCheckInReportResStructOut tag);
    // Emitted only for a close sent from this view that succeeded; failures are reported to the
    // user here.
    void SigCheckInClosedRes(CallbackCheckInClosedResStructOut tag);
    // Also emitted ahead of SigShowComment when the check-in was not opened from the chat.
    void SigBackList(int list_mode);
    void SigRestartCheckin();

public slots:
    void onTabClickReported();
    void onTabClickUnreported();
    void onTabClickMyReport();
    void onBackOngoingList();
    // Connected to the My Report page, which decides whether the Submit button can be pressed.
    void onSubmitStatus(bool enabled);
    void onSubmitReportCheckin();
    void onShowComment(CallbackCheckInReportResStructOut tag);
    void onCloseReportCheckin();
    void onCloseReportCheckinReq();
    void onCheckInClosedRes(CallbackCheckInClosedResStructOut tag);
    void onRestratReportCheckin();
    void onRestratReportCheckinReq();
    void onCallbackCheckInRestartRes(CallbackCheckInSendResStructOut tag);
    void onCheckInDetailRes(CallbackCheckInDetailResStructOut tag);
    void onCheckInReportInfo(CallbackCheckInReportInfoStructOut tag);
    void onSetReportNumber(int number);
    void onSetUnreportNumber(int number);

private:
    void SetTabStyle(TLLabel *current);
    void ShowReportedPage();
    void ShowUnreportedPage();
    void ShowMyReportPage();
    void SetEnding(bool ending);
    void SendDetailRequest();
    QString Subject() const;

    // 0 for an ongoing check-in, 1 for a completed one.
    int list_mode_ = 0;
    // Set by SetCheckinInfo and used in every request, whereas group_info_ comes separately from
    // SetGroupInfo; the two must describe the same group for replies to be accepted.
    qint64 group_id_ = 0;
    qint64 check_in_id_ = 0;
    QString title_;
    MessageGroupStateInfoStruct group_info_;
    // The last successful detail reply for the group, kept as a source for the subject when title_
    // is empty.
    CallbackCheckInDetailResStructOut detail_;
    // Sequence ids of close and restart requests still waiting for a reply.
    QList<quint64> pending_;

    // Set together with back_link_ through output arguments while the constructor builds the top
    // bar.
    BasicButton *back_button_ = nullptr;
    TLLabel *back_link_ = nullptr;
    QWidget *ending_indicator_;
    QLabel *ending_animation_;
    BasicButton *end_button_;
    BasicButton *restart_button_;
    BasicButton *submit_button_;
    TLLabel *reported_tab_;
    TLLabel *unreported_tab_;
    TLLabel *my_report_tab_;
    QWidget *my_report_separator_;
    QStackedWidget *tab_pages_;
    // This and the next two pointers double as the "already created" flag for their tab, so each
    // page is built and connected once.
    TLMessageCheckinReportedFrame *reported_page_ = nullptr;
    TLMessageCheckinUnreportedFrame *unreported_page_ = nullptr;
    TLMessageCheckinMyReportFrame *my_report_page_ = nullptr;
};
