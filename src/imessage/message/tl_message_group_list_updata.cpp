#include "tl_message_group_list_updata.h"

#include "tl_log_line.h"

#include <QTimer>

TLMessageGroupListUpdata *TLMessageGroupListUpdata::GetInstance()
{
    static TLMessageGroupListUpdata *instance = new TLMessageGroupListUpdata;
    return instance;
}

TLMessageGroupListUpdata::TLMessageGroupListUpdata()
{
    qRegisterMetaType<GroupInfoStatusStruct>("GroupInfoStatusStruct");
}

void TLMessageGroupListUpdata::onGetGroupInfoStatus(qint64 group_id)
{
    TL_LOG_DEBUG << "onGetGroupInfoStatus" << group_id;
    if (m_queued.isEmpty())
        QTimer::singleShot(0, this, &TLMessageGroupListUpdata::onAnswerQueued);
    if (!m_queued.contains(quint64(group_id)))
        m_queued.append(quint64(group_id));
}

void TLMessageGroupListUpdata::onSigSendInfoRes(qulonglong group_id)
{
    onGetGroupInfoStatus(qint64(group_id));
}

// The group's unread state and flags come with the group workspace; until
// then a status names the group alone.
void TLMessageGroupListUpdata::onAnswerQueued()
{
    const QList<quint64> queued = m_queued;
    m_queued.clear();
    for (quint64 id : queued) {
        GroupInfoStatusStruct status;
        status.group_id = id;
        emit SigGroupInfoStatus(status);
    }
}
