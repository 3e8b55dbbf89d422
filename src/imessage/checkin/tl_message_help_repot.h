#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_checkin_report_member.h"
#include "tl_unreported_mutli_info.h"

#include <QWidget>

class BasicButton;
class TLLabel;
class TLMessageCheckinMyReportFrame;

// A manager's answer on behalf of one member or of several unreported
// members: the report view under a bar with Back and Submit.
class TLMessageHelpRepot : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageHelpRepot(QWidget *parent = nullptr);
    ~TLMessageHelpRepot() override;

    // 1 opened from the Unreported tab, 0 from an option's member list.
    void SetOrigin(int origin) { origin_ = origin; }
    int GetOrigin() const { return origin_; }
    void ReportForMember(qint64 group_id, qint64 check_in_id, qint64 member_id, const QString &member_name,
                         int member_type);
    void ReportForMembers(qint64 group_id, qint64 check_in_id, const UnreportedMutliInfoStruct &info);

    TLMessageCheckinMyReportFrame *ReportView() const { return report_view_; }
    BasicButton *SubmitButton() const { return submit_button_; }
    TLLabel *BackLink() const { return back_link_; }

signals:
    void SigBackOngoingList();
    void SigShowComment(CallbackCheckInReportResStructOut tag);

public slots:
    void onBackOngoingList();
    void onSubmitStatus(bool enabled);
    void onSubmitReportCheckin();
    void onShowComment(CallbackCheckInReportResStructOut tag);

private:
    void Load(qint64 group_id, qint64 check_in_id, CheckinReportMemberStruct member, int mode);

    int origin_ = 0;
    qint64 group_id_ = 0;
    qint64 check_in_id_ = 0;
    BasicButton *back_button_ = nullptr;
    TLLabel *back_link_ = nullptr;
    BasicButton *submit_button_;
    TLMessageCheckinMyReportFrame *report_view_;
};
