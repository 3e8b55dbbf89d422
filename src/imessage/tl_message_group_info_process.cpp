#include "tl_message_group_info_process.h"

#include "tl_log_line.h"

TLMessageGroupInfoProcess *TLMessageGroupInfoProcess::GetInstance()
{
    static TLMessageGroupInfoProcess *instance = new TLMessageGroupInfoProcess;
    return instance;
}

// The actions come with the group administration; until then they are logged.
void TLMessageGroupInfoProcess::onGroupInfoProcess(qulonglong group_id, int action)
{
    TL_LOG_INFO << "onGroupInfoProcess" << group_id << action;
}
