#pragma once

#include "decoders/tl_request_replies.h"

#include <QList>
#include <QObject>

struct MessageGroupStateInfoStruct;

// Carries out what the group menu offers: 1 details, 2 leave, 3 clear chat
// history, 4 mute, 5 unmute. Each action runs 20 ms after it was chosen;
// results are matched by the request ids it sent, nothing else.
class TLMessageGroupInfoProcess : public QObject
{
    Q_OBJECT

public:
    static TLMessageGroupInfoProcess *GetInstance();

    // The confirmation text of leaving the group.
    static QString LeaveText(const MessageGroupStateInfoStruct &state);

public slots:
    void onGroupInfoProcess(quint64 group_id, int type);
    void onSigCallbackServiceSubscribDeleteRes(tagCallbackCommonRes res);
    void onSigCallbackNoticeGroupSettingRes(tagCallbackCommonRes tag);
    void onLeaveGroupChooseOk();
    void onClearRecordsOfGroupChooseOk();
    void onProcessGroupTimer();

private:
    TLMessageGroupInfoProcess();

    void onGroupDetail(quint64 group_id);
    void onLeaveGroup(quint64 group_id);
    void onClearGroupChatHistory(quint64 group_id);
    void onMuteGroup(quint64 group_id);
    void onUnmuteGroup(quint64 group_id);
    void SendMuteSetting(quint64 group_id, bool mute);
    bool TakePending(qint64 res_seq_id);

    QList<quint64> m_pending;
    quint64 m_groupId = 0;
    int m_type = 0;
    quint64 m_confirmGroupId = 0;
};
