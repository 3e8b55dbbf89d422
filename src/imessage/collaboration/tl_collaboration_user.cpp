/*
 * Each call fills a fresh local struct through the BLLController singleton and returns one answer
 * from it, caching nothing here.
 */
#include "tl_collaboration_user.h"

#include "bridge/tl_bllcontroller.h"

qint64 GetMyUserId()
{
    UserBasicInfoStruct info;
    BLLController::GetInstance()->GetUserBasicInfo(&info);
    return info.user_id;
}

bool IsGroupManager(qint64 group_id)
{
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(static_cast<quint64>(group_id), &state);
    return state.role_type != 0;
}
