#include "bridge/tl_bllcontroller.h"

#include "records/tl_notice_encoders.h"
#include "records/tl_single_key_encoders.h"
#include "tl_log_line.h"

void BLLController::BllGetHistoryNotice(BllGetHistoryNoticeStructIn in)
{
    TL_LOG_DEBUG;
    QByteArray text;
    // The page itself arrives through callbackHistoryNoticeUpdate.
    command(BllExport::GetHistoryNotice, encodeBllGetHistoryNoticeStructIn(text, in));
}

void BLLController::BllClearNotice(qint64 group_id)
{
    QByteArray text;
    command(BllExport::ClearNotice, encodeGroupId(text, group_id));
}
