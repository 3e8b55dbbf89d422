#include "tl_tip_events.h"

#include "tl_decoding.h"

namespace {

void readProcessRecord(const TLJsonReader &e, TipProcessRecordInfo *record)
{
    record->process_status = e.toCodeUInt8("process_status");
    record->process_comment = e.toString("process_comment");
    record->process_time = e.toLongLong("process_time");
    record->process_member_id = e.toLongLong("process_member_id");
    record->process_member_name = e.toString("process_member_name");
}

void readForwardRecord(const TLJsonReader &e, TipForwardRecordInfo *record)
{
    record->process_comment = e.toString("process_comment");
    record->process_time = e.toLongLong("process_time");
    record->process_member_id = e.toLongLong("process_member_id");
    record->process_member_name = e.toString("process_member_name");
    record->forward_group_id = e.toLongLong(" forward_group_id"); // the library writes the key with a leading blank
    record->forward_group_name = e.toString("forward_group_name");
    record->tip_from_group_id = e.toLongLong("tip_from_group_id");
    record->tip_forward_type = e.toUInt8("tip_forward_type");
}

void readUpdatedTip(const TLJsonReader &e, TipUpdateMemberInfo *tip)
{
    tip->tip_name = e.toString("tip_name");
    tip->tip_id = e.toLongLong("tip_id");
    tip->tip_title = e.toString("tip_title");
    tip->tip_url = e.toString("tip_url");
    tip->tip_status = e.toCodeUInt8("tip_status");
    tip->sender_id = e.toLongLong("sender_id");
    tip->sender_name = e.toString("sender_name");
    tip->read_flag = e.toBool("read_flag");
    tip->timestamp = e.toLongLong("timestamp");
    tip->allow_delete = e.toBool("allow_delete");
}

} // namespace

bool decodeCallbackTipForwardListResStructOut(const char *json, CallbackTipForwardListResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackTipForwardListResStructOut *o) {
        o->result = r.toInt("result");
        o->seq = r.toLongLong("seq");
        if (!r.isArray("forward_list"))
            return false;
        appendElements(r.value("forward_list"), &o->forward_list, [](const TLJsonReader &e, TipForwardListItemStruct *group) {
            group->group_id = e.toLongLong("group_id");
            group->group_name = e.toString("group_name");
        });
        return true;
    });
}

bool decodeCallbackTipProcessInfoResStructOut(const char *json, CallbackTipProcessInfoResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackTipProcessInfoResStructOut *o) {
        o->result = r.toInt("result");
        o->seq = r.toLongLong("seq");
        o->ststus = r.toCodeUInt8("ststus");
        o->group_id = r.toLongLong("group_id");
        o->url_timestamp = r.toLongLong("url_timestamp");
        o->url = r.toString("url");
        if (!r.isArray("new_tip_process_record"))
            return false;
        appendElements(r.value("new_tip_process_record"), &o->new_tip_process_record, readProcessRecord);
        if (!r.isArray("new_tip_forward_record"))
            return false;
        appendElements(r.value("new_tip_forward_record"), &o->new_tip_forward_record, readForwardRecord);
        return true;
    });
}

bool decodeCallbackTipUpdateInfoStructOut(const char *json, CallbackTipUpdateInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackTipUpdateInfoStructOut *o) {
        o->state = r.toUInt8("state");
        o->group_id = r.toLongLong("group_id");
        if (!r.isArray("member_array"))
            return false;
        appendElements(r.value("member_array"), &o->member_array, readUpdatedTip);
        return true;
    });
}

bool decodeTipEntryFileUpdateStructOut(const char *json, TipEntryFileUpdateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, TipEntryFileUpdateStructOut *o) {
        o->vip_id = r.toString("vip_id");
        o->update_status = r.toBool("update_status");
    });
}
