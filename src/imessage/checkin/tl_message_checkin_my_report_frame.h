/*
 * Declares the report form's interface to its host and the state that its two request rounds
 * share. A host sets the member and mode, asks for the status, follows the signals and finally
 * sends the report, while replies come back through the public slots. The accessors hand out
 * widgets that stay in the frame's ownership.
 */
#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_checkin_report_member.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QWidget>

class CheckinMyReportItem;
class QScrollArea;
class QVBoxLayout;
class TLDataLoading;
class TLLabel;
class TLPainTextEdit;
class UILabel;

// The view in which a member answers a running check-in: for himself
// (mode 0), for one member (mode 1) or for several (mode 2). Hosts own the
// Submit button: they follow SigSubmitStatus and call GetCheckInReportReq.
class TLMessageCheckinMyReportFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLMessageCheckinMyReportFrame(QWidget *parent, int unused);
    ~TLMessageCheckinMyReportFrame() override;

    void SetReportMember(const CheckinReportMemberStruct &member, int mode);
    // Copied into a self-report's result before the follow-up form is asked for.
    void SetFollowUpOrigin(int origin);
    void GetCheckInSelectedStatusReq(qint64 group_id, qint64 check_in_id);
    void GetCheckInReportReq();

    // Can change to 0 inside GetCheckInReportReq(), so read it again after a submit.
    int Mode() const { return mode_; }
    const CheckinReportMemberStruct &ReportMember() const { return member_; }
    // The pointers hold only until the next load, when Reset() schedules the rows for deletion.
    QList<CheckinMyReportItem *> OptionRows() const { return option_rows_; }
    TLPainTextEdit *CommentBox() const { return comment_edit_; }
    QLabel *StatusLine() const { return status_line_; }
    QLabel *ReportForLabel() const { return report_for_label_; }
    TLLabel *SelectedCountLabel() const { return selected_count_label_; }
    UILabel *SubjectLabel() const { return subject_label_; }
    TLDataLoading *LoadingView() const { return loading_view_; }
    QWidget *Content() const { return content_; }

signals:
    // Also emitted when the value has not changed, for instance on an edit of the comment.
    void SigSubmitStatus(bool enabled);
    void SigShowComment(CallbackCheckInReportResStructOut tag);

public slots:
    void onCommontTextChanged();
    void onCheckInSelectedStatusRes(CallbackCheckInSelectedStatusResStructOut tag);
    void onCheckInReportRes(CallbackCheckInReportResStructOut tag);
    void onRadioChecked(bool checked);
    void onShowReportMember();
    void onRetryLoading();
    void SetDataLoadingVisibel(bool visibel);
    void SetDataLoadFail(bool visibel);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Reset();
    void SetSubjectText(const QString &subject);
    void AddOptionItem(const CheckInOptionInfo &option, bool selected);
    void UpdateSubmitStatus();
    void ShowStatusText(const CallbackCheckInSelectedStatusResStructOut &tag, qint64 me);
    CheckinMyReportItem *CheckedRow() const;

    qint64 group_id_ = 0;
    qint64 check_in_id_ = 0;
    int mode_ = 0;
    CheckinReportMemberStruct member_;
    int follow_up_origin_ = 0;
    // Last status reply accepted; supplies the id and subject of the report to send.
    CallbackCheckInSelectedStatusResStructOut check_in_;
    QString subject_;
    QHash<qint64, CheckinMyReportItem *> option_hash_;
    QList<CheckinMyReportItem *> option_rows_;
    // Sequence numbers of both kinds of request that still await a reply.
    QList<quint64> pending_;

    TLDataLoading *loading_view_;
    QWidget *content_;
    QWidget *header_;
    BasicDpiAwareWidget<QLabel> *report_for_label_;
    TLLabel *selected_count_label_;
    BasicDpiAwareWidget<QLabel> *status_line_;
    UILabel *subject_label_;
    QVBoxLayout *option_column_;
    TLPainTextEdit *comment_edit_;
};
