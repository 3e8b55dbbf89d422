/*
 * Decodes the result of sending a notice, incoming text notices, finished file downloads and the
 * receiver counts of an SMS or e-mail send. Three of the four decoders only copy keys and add no
 * failure of their own. The text notice goes through the shared receiver readers in two calls, the
 * second of which can fail and so decides the decoder's result. Key spellings such as
 * `recever_type` and `avaliable_` are part of the lookup; changing one in the string would read a
 * different key.
 */
#include "tl_notice_send_events.h"

#include "tl_alert_parts_readers.h"
#include "tl_decoding.h"
#include "tl_notice_receivers_reading.h"

bool decodeCallbackNoticeSendResStructOut(const char *json, CallbackNoticeSendResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackNoticeSendResStructOut *o) {
        // A true return means the text was decoded; whether the send itself succeeded is told by
        // this field.
        o->result = r.toInt("result");
        o->sql_id = r.toLongLong("sql_id");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->group_id = r.toLongLong("group_id");
        o->notice_id = r.toLongLong("notice_id");
        o->server_time = r.toLongLong("server_time");
        o->msg = r.toString("msg");
        // The outcome of reading the locations is not returned, so it does not affect the
        // decoder's result.
        appendElements(r.value("alert_location_json"), &o->alert_location_json, readAlertLocation);
    });
}

bool decodeCallbackTextNoticeInfoStructOut(const char *json, CallbackTextNoticeInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackTextNoticeInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->notice_id = r.toLongLong("notice_id");
        o->msg = r.toString("msg");
        // Narrows `recver_number` to 16 bits: 70000 would be kept as 4464. The number is not
        // compared with the length of `recver_list`.
        readReceiverKinds(r, o);
        // Read before the receivers, because the next call may stop early.
        o->anonymous = r.toBool("anonymous");
        // If `recver_list` is not an array this returns false with the fields above filled, while
        // the sender's name and id and the send time stay as they were.
        return readReceiversAndSender(r, o);
    });
}

bool decodeDownloadNoticeCompleteStructOut(const char *json, DownloadNoticeCompleteStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, DownloadNoticeCompleteStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->result = r.toInt("result");
        o->file_name = r.toString("file_name");
        o->file_path = r.toString("file_path");
    });
}

bool decodeSmsOrEmailReceiversInfoResStructOut(const char *json, SmsOrEmailReceiversInfoResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, SmsOrEmailReceiversInfoResStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->result = r.toInt("result");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->type = r.toInt("type");
        o->all_group_members_nums = r.toInt("all_group_members_nums");
        // These two counts have 64-bit fields and are kept whole, unlike the four after them,
        // which keep their value only up to 2147483647.
        o->avaliable_group_members_sms_nums = r.toLongLong("avaliable_group_members_sms_nums");
        o->avaliable_group_members_email_nums = r.toLongLong("avaliable_group_members_email_nums");
        // Counts read at 64 bits but kept in 32.
        o->all_sms_members_nums = static_cast<int>(r.toLongLong("all_sms_members_nums"));
        o->avaliable_sms_members_nums = static_cast<int>(r.toLongLong("avaliable_sms_members_nums"));
        o->all_email_members_nums = static_cast<int>(r.toLongLong("all_email_members_nums"));
        o->avaliable_email_members_nums = static_cast<int>(r.toLongLong("avaliable_email_members_nums"));
        o->avaliable_group_members_sms_managers_nums = r.toInt("avaliable_group_members_sms_managers_nums");
        o->avaliable_group_members_email_managers_nums = r.toInt("avaliable_group_members_email_managers_nums");
        o->all_group_members_sms_managers_nums = r.toInt("all_group_members_sms_managers_nums");
        o->all_group_members_email_managers_nums = r.toInt("all_group_members_email_managers_nums");
    });
}
