/*
 * Supplies the completed check-ins to the paged list base class. SendPageRequest returns a
 * sequence id, and the answer arrives later as a queued signal whose id, result and entries go to
 * TakePage. MakeRow turns an entry into a widget and forwards its click signal. Notices that a
 * check-in closed or restarted reload the list, provided they concern the group being shown.
 */
#include "tl_message_checkin_complete.h"

#include "tl_message_checkin_complete_item.h"

TLMessageCheckinComplete::TLMessageCheckinComplete(QWidget *parent)
    : TLCheckinPagedList(parent, false, 5)
{
    BLLController *bll = BLLController::GetInstance();
    connect(bll, &BLLController::SigCallbackCompletedCheckInListRes, this,
            &TLMessageCheckinComplete::onCallbackCompletedCheckInListRes, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInClosedInfo, this, &TLMessageCheckinComplete::onCheckInClosedInfo,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInInfo, this, &TLMessageCheckinComplete::onCheckInInfo,
            Qt::QueuedConnection);
}

TLMessageCheckinComplete::~TLMessageCheckinComplete() = default;

quint64 TLMessageCheckinComplete::SendPageRequest(const BllCompletedCheckInListReqStructIn &in)
{
    // Starting from 0 means the caller gets 0 back if the request assigns no id.
    quint64 seq = 0;
    BLLController::GetInstance()->BllCompletedCheckInListReq(in, &seq);
    return seq;
}

QWidget *TLMessageCheckinComplete::MakeRow(const CheckInMemberInfoStruct &info)
{
    auto *row = new TLMessageCheckinCompleteItem(this);
    connect(row, &TLCheckinListItem::SigItemClicked, this, &TLCheckinPagedList::SigItemClicked);
    // The width has to be set before SetCheckinInfo, which wraps the subject to the row's current
    // width.
    row->setFixedWidth(width());
    row->SetCheckinInfo(info);
    return row;
}

void TLMessageCheckinComplete::onCallbackCompletedCheckInListRes(BllCompletedCheckInListResStructOut tag)
{
    TakePage(tag.res_seq_id, tag.result, tag.check_in_list);
}

void TLMessageCheckinComplete::onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag)
{
    if (tag.group_id == GroupId())
        LoadCheckins(GroupId());
}

void TLMessageCheckinComplete::onCheckInInfo(CallbackCheckInInfoStructOut tag)
{
    // Only a restarted check-in leaves the completed list.
    if (tag.group_id == GroupId() && tag.check_in.is_restart_check_in == 1)
        LoadCheckins(GroupId());
}
