#include "tl_message_alert_info.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"

namespace {

TLMessageAlertInfo *g_messageAlertInfo = nullptr;

} // namespace

TLMessageAlertInfo *TLMessageAlertInfo::GetInstance(QObject *parent)
{
    if (!g_messageAlertInfo)
        g_messageAlertInfo = new TLMessageAlertInfo(parent);
    return g_messageAlertInfo;
}

TLMessageAlertInfo::TLMessageAlertInfo(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<MessageEmergencyStatus>("MessageEmergencyStatus");
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackNoticeGroupModifyInfo, this,
            &TLMessageAlertInfo::SigCallbackNoticeGroupModifyInfo);
    connect(controller, &BLLController::SigCallbackSubscribedChannelModifyInfo, this,
            &TLMessageAlertInfo::SigCallbackSubscribedChannelModifyInfo);
}

TLMessageAlertInfo::~TLMessageAlertInfo()
{
    if (g_messageAlertInfo == this)
        g_messageAlertInfo = nullptr;
}

void TLMessageAlertInfo::EmitMessageGroupStatusUpdate(const MessageEmergencyStatus &status)
{
    emit MessageGroupStatusUpdate(status);
}

void TLMessageAlertInfo::GetOfflineAlertAndPanic()
{
    TL_LOG_INFO << "GetOfflineAlertAndPanic";
}

void TLMessageAlertInfo::GetOfflineChannelInfo()
{
    TL_LOG_INFO << "GetOfflineChannelInfo";
}

void TLMessageAlertInfo::GetOfflineMessageGroupInfo(QList<NoticeGroupListItemInfo> *groups)
{
    TL_LOG_INFO << "GetOfflineMessageGroupInfo" << (groups ? groups->size() : 0);
}
