// The receive side of a group's notice area: events of the library for this group.

#include "tl_message_notice_info_frame.h"

void TLMessageNoticeInfoFrame::onSigCallbackDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut tag)
{
    if (tag.group_id == group_info_.group_id && tag.file_status == 0)
        onReadXml(tag.file_path);
}
