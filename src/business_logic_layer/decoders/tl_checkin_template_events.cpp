/*
 * Decodes the results of adding, modifying, viewing, deleting and listing check-in templates. A
 * template and a safety check-in have the same structure under different key names, so
 * readTemplate takes the names from a TplKeys table and fills one record type for both. The add
 * and detail decoders go through readTopLevel and then readTemplate, whose false becomes their own
 * result. The delete and list readers return nothing, so they succeed for any text that is a JSON
 * object.
 */
#include "tl_checkin_template_events.h"

#include "tl_decoding.h"

namespace {

// The keys of a template, or of a safety check-in, that fill a template record.
struct TplKeys
{
    const char *id;
    const char *subject;
    const char *optionList;
    const char *optionId;
    const char *option;
    const char *optionOrder;
};

// The initialisers are positional: the order must match the fields of TplKeys, since swapping two
// strings would still compile and fill the wrong fields.
const TplKeys kTemplateKeys = {"check_in_tpl_id", "check_in_tpl_subject", "check_in_tpl_option_list",
                               "check_in_tpl_option_id", "check_in_tpl_option", "check_in_tpl_option_order"};
const TplKeys kSafetyCheckInKeys = {"safety_check_in_id", "safety_check_in_name", "safety_check_in_option_list",
                                    "safety_check_in_option_id", "safety_check_in_option", "safety_check_in_option_order"};

// Takes the shared base record, so the add, modify and detail results can all be passed.
void readTopLevel(const TLJsonReader &r, CallbackCheckInTplResStructOut *o)
{
    o->res_seq_id = r.toLongLong("res_seq_id");
    o->result = r.toInt("result");
    o->group_id = r.toLongLong("group_id");
}

// False when the option list is not an array; `sound` is then not read.
// The private state is read only for a template of the detail result.
bool readTemplate(const TLJsonReader &t, const TplKeys &keys, bool withPrivateState, CheckInTplstruct *tpl)
{
    tpl->check_in_tpl_id = t.toLongLong(keys.id);
    tpl->check_in_tpl_subject = t.toString(keys.subject);
    // When skipped, the field keeps the record's value, 0 by default. When read, the low 8 bits
    // count: 257 gives 1.
    if (withPrivateState)
        tpl->private_tpl_state = t.toUInt8("private_tpl_state");
    if (!t.isArray(keys.optionList))
        return false;
    // The lambda may hold keys by reference because appendElements finishes calling it before it
    // returns.
    appendElements(t.value(keys.optionList), &tpl->check_in_tpl_option_list,
                   [&keys](const TLJsonReader &e, CheckInTplOptionStruct *option) {
                       option->check_in_tpl_option_id = e.toLongLong(keys.optionId);
                       option->check_in_tpl_option = e.toString(keys.option);
                       option->check_in_tpl_option_order = e.toInt(keys.optionOrder);
                   });
    tpl->sound = t.toInt("sound");
    return true;
}

} // namespace

bool decodeCallbackCheckInTplAddResStructOut(const char *json, CallbackCheckInTplResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInTplResStructOut *o) {
        readTopLevel(r, o);
        // The && keeps readTemplate from running on a missing template, which would otherwise be
        // read as an empty object.
        return r.isObject("check_in_tpl") && readTemplate(r.child("check_in_tpl"), kTemplateKeys, false, &o->check_in_tpl);
    });
}

bool decodeCallbackCheckInTpllDetailResStructOut(const char *json, CallbackCheckInTpllDetailResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInTpllDetailResStructOut *o) {
        readTopLevel(r, o);
        // The template wins if both objects are present. With neither, the result is true and
        // check_in_tpl stays as the caller passed it, unlike the add result, which then fails.
        if (r.isObject("check_in_tpl"))
            return readTemplate(r.child("check_in_tpl"), kTemplateKeys, true, &o->check_in_tpl);
        if (r.isObject("safety_check_in"))
            return readTemplate(r.child("safety_check_in"), kSafetyCheckInKeys, false, &o->check_in_tpl);
        return true;
    });
}

bool decodeCallbackCheckInTplDeleteResStructOut(const char *json, CallbackCheckInTplDeleteResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInTplDeleteResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toInt("result");
        o->group_id = r.toLongLong("group_id");
        o->check_in_tpl_id = r.toLongLong("check_in_tpl_id");
    });
}

bool decodeCallbackCheckInTplListResStructOut(const char *json, CallbackCheckInTplListResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInTplListResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        // This record holds the result in one byte. A code outside 0 to 255 becomes 255, so 256
        // cannot turn into 0 as it would by keeping the low 8 bits.
        o->result = r.toCodeUInt8("result");
        o->group_id = r.toLongLong("group_id");
        // Either list may be absent; that is no failure.
        appendElements(r.value("check_in_tpl_list"), &o->check_in_tpl_list, [](const TLJsonReader &e, CheckInTplInfo *tpl) {
            tpl->check_in_creator_id = e.toLongLong("check_in_creator_id");
            // The direct path takes a JSON number only: "1" as a string gives 0 here, while the
            // detail result reads it as 1.
            tpl->private_tpl_state = TLJsonReader::lowByte(e.jsonInt("private_tpl_state"));
            tpl->check_in_tpl_id = e.toLongLong("check_in_tpl_id");
            tpl->check_in_tpl_subject = e.toString("check_in_tpl_subject");
        });
        // These entries name no creator or private state, so both fields keep their defaults.
        appendElements(r.value("safety_check_in_list"), &o->safety_check_in_list, [](const TLJsonReader &e, CheckInTplInfo *tpl) {
            tpl->check_in_tpl_id = e.toLongLong("safety_check_in_id");
            tpl->check_in_tpl_subject = e.toString("safety_check_in_name");
            tpl->extra_value = 1;
        });
    });
}
