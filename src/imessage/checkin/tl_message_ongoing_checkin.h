#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_checkin_paged_list.h"

// A group's ongoing check-ins for a manager (mode 0, with the reported
// counts) or a member (mode 1). Reloads itself when a check-in of the group
// starts, restarts or ends, or its unreported count changes.
class TLMessageOngoingCheckin : public TLCheckinPagedList
{
    Q_OBJECT

public:
    TLMessageOngoingCheckin(QWidget *parent, int mode);
    ~TLMessageOngoingCheckin() override;

public slots:
    void onCallbackOngoingCheckInListRes(BllOngoingCheckInListResStructOut tag);
    void onChkInInfo(CallbackCheckInInfoStructOut tag);
    void onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag);
    void onCheckInUnreportCountUpdate(BllCheckInUnreportCountUpdateStructOut tag);

protected:
    quint64 SendPageRequest(const BllCompletedCheckInListReqStructIn &in) override;
    QWidget *MakeRow(const CheckInMemberInfoStruct &info) override;

private:
    const int mode_;
};
