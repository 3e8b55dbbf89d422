#include "tl_report_chat_events.h"

#include "tl_decoding.h"

bool decodeBllCallbackReportChatGroupGetResStructOut(const char *json, BllCallbackReportChatGroupGetResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackReportChatGroupGetResStructOut *o) {
        o->result = r.toInt("result");
        o->group_id = r.toLongLong("group_id");
        o->group_name = r.toString("group_name");
        o->res_seq_id = r.toLongLong("res_seq_id");
    });
}

bool decodeBllCallbackReportDetailsResStructOut(const char *json, BllCallbackReportDetailsResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackReportDetailsResStructOut *o) {
        o->result = r.toInt("result");
        o->group_id = r.toLongLong("group_id");
        o->report_id = r.toLongLong("report_id");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->report_state = r.toInt("report_state");
        o->report_details_xml_url = r.toString("report_details_xml_url");
        o->report_tpl_type = r.toInt("report_tpl_type");
        o->last_op_time = r.toLongLong("last_op_time");
    });
}

bool decodeBllCallbackTemplateChatGroupEndResStructOut(const char *json, BllCallbackTemplateChatGroupEndResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackTemplateChatGroupEndResStructOut *o) {
        o->result = r.toInt("result");
        o->group_id = r.toLongLong("group_id");
        o->res_seq_id = r.toLongLong("res_seq_id");
    });
}

bool decodeBllNoticeGroupCacheMessageCompletedStructOut(const char *json, BllNoticeGroupCacheMessageCompletedStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllNoticeGroupCacheMessageCompletedStructOut *o) {
        o->group_id = r.toLongLong("group_id");
    });
}
