#pragma once

#include "tl_checkin_report_member.h"
#include "tl_checkin_report_page.h"
#include "tl_unreported_mutli_info.h"

// A manager's answer on behalf of one member or of several unreported
// members.
class TLMessageHelpRepot : public TLCheckinReportPage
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

private:
    void Load(qint64 group_id, qint64 check_in_id, CheckinReportMemberStruct member, int mode);

    int origin_ = 0;
    qint64 group_id_ = 0;
    qint64 check_in_id_ = 0;
};
