#pragma once

#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_safety_channel_events.h"
#include "tl_message_emergency_status.h"

#include <QList>
#include <QObject>

// Presents the alerts, panics and check-ins that reach the user. It also
// relays the Message tab's summary to the main window and re-sends the
// group and channel changes once it has handled them.
class TLMessageAlertInfo : public QObject
{
    Q_OBJECT

public:
    static TLMessageAlertInfo *GetInstance(QObject *parent = nullptr);

    void EmitMessageGroupStatusUpdate(const MessageEmergencyStatus &status);
    // What arrived while the client was offline.
    void GetOfflineAlertAndPanic();
    void GetOfflineChannelInfo();
    void GetOfflineMessageGroupInfo(QList<NoticeGroupListItemInfo> *groups);

signals:
    void MessageGroupStatusUpdate(MessageEmergencyStatus status);
    void SigCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag);
    void SigCallbackSubscribedChannelModifyInfo(CallbackSubscribedChannelModifyInfoStructOut tag);

private:
    explicit TLMessageAlertInfo(QObject *parent);
    ~TLMessageAlertInfo() override;
};
