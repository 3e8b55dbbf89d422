#include "tl_message_ongoing_checkin.h"

#include "tl_message_ongoing_checkin_item.h"

TLMessageOngoingCheckin::TLMessageOngoingCheckin(QWidget *parent, int mode)
    : TLCheckinPagedList(parent, true, 0)
    , mode_(mode)
{
    BLLController *bll = BLLController::GetInstance();
    connect(bll, &BLLController::SigCallbackOngoingCheckInListRes, this,
            &TLMessageOngoingCheckin::onCallbackOngoingCheckInListRes, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInInfo, this, &TLMessageOngoingCheckin::onChkInInfo,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInClosedInfo, this, &TLMessageOngoingCheckin::onCheckInClosedInfo,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInUnreportCountUpdate, this,
            &TLMessageOngoingCheckin::onCheckInUnreportCountUpdate, Qt::QueuedConnection);
}

TLMessageOngoingCheckin::~TLMessageOngoingCheckin() = default;

quint64 TLMessageOngoingCheckin::SendPageRequest(const BllCompletedCheckInListReqStructIn &in)
{
    quint64 seq = 0;
    BLLController::GetInstance()->BllOngoingCheckInListReq(in, &seq);
    return seq;
}

QWidget *TLMessageOngoingCheckin::MakeRow(const CheckInMemberInfoStruct &info)
{
    auto *row = new TLMessageOngoingCheckinItem(this);
    connect(row, &TLCheckinListItem::SigItemClicked, this, &TLCheckinPagedList::SigItemClicked);
    row->setFixedWidth(width());
    row->SetCheckinInfo(info);
    row->SetCountVisible(mode_ == 0);
    return row;
}

void TLMessageOngoingCheckin::onCallbackOngoingCheckInListRes(BllOngoingCheckInListResStructOut tag)
{
    TakePage(tag.res_seq_id, tag.result, tag.check_in_list);
}

void TLMessageOngoingCheckin::onChkInInfo(CallbackCheckInInfoStructOut tag)
{
    if (tag.group_id == GroupId())
        LoadCheckins(GroupId());
}

void TLMessageOngoingCheckin::onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag)
{
    if (tag.group_id == GroupId())
        LoadCheckins(GroupId());
}

void TLMessageOngoingCheckin::onCheckInUnreportCountUpdate(BllCheckInUnreportCountUpdateStructOut tag)
{
    if (tag.group_id == GroupId())
        LoadCheckins(GroupId());
}
