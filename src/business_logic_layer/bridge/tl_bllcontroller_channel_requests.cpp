#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_download_handle_events.h"
#include "records/tl_channel_encoders.h"
#include "records/tl_group_encoders.h"
#include "records/tl_notice_encoders.h"
#include "records/tl_single_key_encoders.h"

// Safety channels, their news and calendar posts, and service groups.

void BLLController::BllGetSafetyChannelList(QList<SafetyChannelInfo> *channels)
{
    get<BllExport::GetSafetyChannelList>(TL_BLL_LOG_SITE, channels, decodeSafetyChannelList, RequestLog::Unlogged);
}

void BLLController::BllGetSubScribedChannelList(QList<SubscribedChannelInfo> *channels)
{
    get<BllExport::GetSubScribedChannelList>(TL_BLL_LOG_SITE, channels, decodeSubscribedChannelList, RequestLog::Unlogged);
}

void BLLController::BllSafetyChannelJoinReq(qint64 channel_id, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::SafetyChannelJoinReq>(TL_BLL_LOG_SITE, encoded(encodeChannelId, channel_id), req_seq_id, RequestLog::Unlogged);
}

void BLLController::BllSafetyChannelQuitReq(qint64 channel_id, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::SafetyChannelQuitReq>(TL_BLL_LOG_SITE, encoded(encodeChannelId, channel_id), req_seq_id, RequestLog::Unlogged);
}

void BLLController::BllSafetyNewsReq(const BllSafetyNewsReqStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::SafetyNewsReq>(TL_BLL_LOG_SITE, encoded(encodeBllSafetyNewsReqStructIn, in), req_seq_id, RequestLog::Unlogged);
}

void BLLController::BllGetHistorySafetyNews(const BllGetHistorySafetyNewsStructIn &in, QList<BLLForwardNewsInfoStructOut> *news)
{
    get<BllExport::GetHistorySafetyNews>(TL_BLL_LOG_SITE, encoded(encodeBllGetHistorySafetyNewsStructIn, in), news, decodeHistorySafetyNewsList, RequestLog::ReplyAtInfoInstead);
}

void BLLController::BllDeleteChannelNews(const BllDeleteChannelNewsStructIn &in, int *result)
{
    get<BllExport::DeleteChannelNews>(TL_BLL_LOG_SITE, encoded(encodeBllDeleteChannelNewsStructIn, in), result, decodeDeleteChannelNewsResult, RequestLog::ReplyAtInfoInstead);
}

void BLLController::BllCleanChannelUnreadNews(qint64 channel_id, int *result)
{
    get<BllExport::CleanChannelUnreadNews>(TL_BLL_LOG_SITE, encoded(encodeChannelId, channel_id), result, decodeCleanChannelUnreadNewsResult, RequestLog::Unlogged);
}

void BLLController::BllStartDownloadNewsImage(const BllStartDownloadCalendarImageStructIn &in, int *result)
{
    get<BllExport::StartDownloadNewsImage>(TL_BLL_LOG_SITE, encoded(encodeBllStartDownloadCalendarImageStructIn, in), result, decodeResult, RequestLog::Unlogged);
}

void BLLController::BllStartDownloadCalendarImage(const BllStartDownloadCalendarImageStructIn &in, int *result)
{
    get<BllExport::StartDownloadCalendarImage>(TL_BLL_LOG_SITE, encoded(encodeBllStartDownloadCalendarImageStructIn, in), result, decodeResult, RequestLog::Unlogged);
}

void BLLController::BllForwardNews(const ForwardNewsAndCalendarStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::ForwardNews>(TL_BLL_LOG_SITE, encoded(encodeBllForwardCalendarStructIn, in), ids, RequestLog::Result);
}

void BLLController::BllForwardCalendar(const ForwardNewsAndCalendarStructIn &in, NoticeReqReturnStruct *ids)
{
    sequencedSend<BllExport::ForwardCalendar>(TL_BLL_LOG_SITE, encoded(encodeBllForwardCalendarStructIn, in), ids, RequestLog::Result);
}

void BLLController::BllGetSafetyInfoUrl(BllGetSafetyInfoUrlStructOut *out)
{
    get<BllExport::GetSafetyInfoUrl>(TL_BLL_LOG_SITE, out, decodeBllGetSafetyInfoUrlStructOut);
}

void BLLController::BllMyServiceList(quint64 *req_seq_id)
{
    sequencedRequest<BllExport::MyServiceList>(TL_BLL_LOG_SITE, req_seq_id, RequestLog::NameFirst);
}

void BLLController::BllServiceSearch(qint64 group_id, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::ServiceSearch>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), req_seq_id, RequestLog::NameFirst);
}

void BLLController::BllServiceSubscrib(qint64 group_id, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::ServiceSubscrib>(TL_BLL_LOG_SITE, encoded(encodeGroupId, group_id), req_seq_id, RequestLog::NameThenRequest);
}

void BLLController::BllServiceSubscribDelete(const BllServiceSubscribDeleteStructIn &in, quint64 *req_seq_id)
{
    sequencedRequest<BllExport::ServiceSubscribDelete>(TL_BLL_LOG_SITE, encoded(encodeBllServiceSubscribDeleteStructIn, in), req_seq_id, RequestLog::NameFirst);
}

void BLLController::BllDownloadWebLogo(const BllDownloadWebLogoStructIn &in, quint64 *http_id)
{
    get<BllExport::DownloadWebLogo>(TL_BLL_LOG_SITE, encoded(encodeBllDownloadWebLogoStructIn, in), http_id, decodeHttpId);
}
