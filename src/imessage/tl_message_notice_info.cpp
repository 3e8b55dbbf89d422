#include "tl_message_notice_info.h"

namespace {

TLMessageNoticeInfo *g_noticeInfo = nullptr;
quint64 g_chattingGroupId = 0;

} // namespace

TLMessageNoticeInfo *TLMessageNoticeInfo::GetInstance(QObject *parent)
{
    if (!g_noticeInfo)
        g_noticeInfo = new TLMessageNoticeInfo(parent);
    return g_noticeInfo;
}

bool TLMessageNoticeInfo::HasInstance()
{
    return g_noticeInfo != nullptr;
}

quint64 TLMessageNoticeInfo::GetChattingGroupId()
{
    return g_chattingGroupId;
}

void TLMessageNoticeInfo::SetChattingGroupId(quint64 group_id)
{
    g_chattingGroupId = group_id;
}

void TLMessageNoticeInfo::ClearChattingGroupId()
{
    g_chattingGroupId = 0;
}

TLMessageNoticeInfo::TLMessageNoticeInfo(QObject *parent)
    : QObject(parent)
{
}

TLMessageNoticeInfo::~TLMessageNoticeInfo()
{
    if (g_noticeInfo == this)
        g_noticeInfo = nullptr;
}

void TLMessageNoticeInfo::UpdateGroupFlag(quint64 group_id, bool muted)
{
    if (muted) {
        if (!m_flaggedGroups.contains(group_id))
            m_flaggedGroups.append(group_id);
    } else {
        m_flaggedGroups.removeAll(group_id);
    }
}

bool TLMessageNoticeInfo::IsGroupFlagged(quint64 group_id) const
{
    return m_flaggedGroups.contains(group_id);
}
