#include "tl_message_group_list_updata.h"

#include "tl_log_line.h"

TLMessageGroupListUpdata *TLMessageGroupListUpdata::GetInstance()
{
    static TLMessageGroupListUpdata *instance = new TLMessageGroupListUpdata;
    return instance;
}

void TLMessageGroupListUpdata::onGetGroupInfoStatus(qint64 group_id)
{
    TL_LOG_INFO << "onGetGroupInfoStatus" << group_id;
}
