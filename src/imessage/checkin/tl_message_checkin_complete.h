#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_checkin_paged_list.h"

// A group's ended check-ins, for its managers. Reloads itself when a
// check-in of the group ends or is restarted.
class TLMessageCheckinComplete : public TLCheckinPagedList
{
    Q_OBJECT

public:
    explicit TLMessageCheckinComplete(QWidget *parent = nullptr);
    ~TLMessageCheckinComplete() override;

public slots:
    void onCallbackCompletedCheckInListRes(BllCompletedCheckInListResStructOut tag);
    void onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag);
    void onCheckInInfo(CallbackCheckInInfoStructOut tag);

protected:
    quint64 SendPageRequest(const BllCompletedCheckInListReqStructIn &in) override;
    QWidget *MakeRow(const CheckInMemberInfoStruct &info) override;
};
