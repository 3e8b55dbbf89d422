/*
 * Turns notice requests into compact JSON text in the caller's byte array. Each encoder passes
 * writeJsonObject a lambda that copies fields from the request into the writer, then returns the
 * reference to out that it was given. The lambda runs before that call returns, so capturing the
 * arguments by reference holds. It may run twice when a wide number meets a text that imitates the
 * placeholder, so it must only read the request and have no side effects. The order of calls
 * inside a lambda does not affect the text, because the object sorts its keys.
 */
#include "tl_notice_encoders.h"

#include "tl_json_encoding.h"

namespace {

// Who sends a group notice and who receives it; the location send names
// its receiver list differently.
template <typename Send>
void writeAudience(TLJsonObjectWriter &w, const Send &in, const QList<qint64> &receivers, const char *receiversKey)
{
    // Send may be any struct with these five members. They are looked up at compile time, so
    // renaming one in a request struct breaks the build here, not the JSON.
    w.number("sender_type", in.sender_type);
    w.number("recver_type", in.recver_type);
    w.number("recver_number", in.recver_number);
    // The list comes in as an argument because its member name differs between requests, as its
    // key does. An empty list still writes its key, with [] as the value.
    w.numbers(receiversKey, receivers);
    w.text("sender_name", in.sender_name);
    w.number("incognito_flag", in.incognito_flag);
}

// Nests three channels under one key: 255, 128, 0 for text_color gives
// "text_color":{"b":0,"g":128,"r":255}. Values go out as given, with no clamping to a range.
void writeColour(TLJsonObjectWriter &w, const char *key, int r, int g, int b)
{
    w.object(key, [&](TLJsonObjectWriter &colour) {
        colour.number("r", r);
        colour.number("g", g);
        colour.number("b", b);
    });
}

} // namespace

// Ids beyond 2^53 keep their digits: a group_id of 9007199254740993 would round to
// 9007199254740992 as a double, so number() routes it through a placeholder.
QByteArray &encodeTextNoticeSendStructIn(QByteArray &out, const TextNoticeSendStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.text("msg", in.msg);
        writeAudience(w, in, in.recver_list, "recver_list");
        w.number("time", in.time);
        // The test is whether a value is held, not whether it is nonzero: a held 0 is written,
        // while an empty optional leaves the key out.
        w.numberIfSet("sql_id", in.sql_id);
    });
}

// One layout serves several media kinds, and no key says which kind it is. file_duration is
// therefore written every time, even where a duration has no meaning.
QByteArray &encodeBllAudioNoticeSendStructIn(QByteArray &out, const BllAudioNoticeSendStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("send_file_path", in.send_file_path);
        w.number("group_id", in.group_id);
        w.text("file_name", in.file_name);
        w.number("file_size", in.file_size);
        w.number("file_duration", in.file_duration);
        writeAudience(w, in, in.recver_list, "recver_list");
        w.number("time", in.time);
        w.numberIfSet("sql_id", in.sql_id);
    });
}

// Shares the audience block with the text and media sends, but passes member_list as both the list
// and its key.
QByteArray &encodeBllLocationSendStructIn(QByteArray &out, const BllLocationSendStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.text("msg", in.msg);
        writeAudience(w, in, in.member_list, "member_list");
        // Coordinates go out as doubles and bypass the exact-integer path. Qt writes a NaN or an
        // infinity as null.
        w.real("latitude", in.latitude);
        // The key keeps this spelling, which a notice's own field also uses; an alert location
        // uses `longitude` instead.
        w.real("longtitude", in.longtitude);
        w.number("time", in.time);
        w.numberIfSet("sql_id", in.sql_id);
    });
}

// Writes the two type codes itself instead of calling writeAudience, so the text has no receiver
// list, receiver count, sender name or incognito flag.
QByteArray &encodeBllEmailSendStructIn(QByteArray &out, const BllEmailSendStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("sender_type", in.sender_type);
        w.number("recver_type", in.recver_type);
        w.text("email_title", in.email_title);
        w.text("email_context", in.email_context);
        w.number("scope", in.scope);
        w.number("time", in.time);
        w.numberIfSet("sql_id", in.sql_id);
    });
}

// Like the email send, it carries scope and the type codes without a receiver list; the body goes
// under msg and there is no title.
QByteArray &encodeBllSmsSendStructIn(QByteArray &out, const BllSmsSendStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.text("msg", in.msg);
        w.number("sender_type", in.sender_type);
        w.number("recver_type", in.recver_type);
        w.number("scope", in.scope);
        w.number("time", in.time);
        w.numberIfSet("sql_id", in.sql_id);
    });
}

// Serves both a resend and a forward. is_resend is not written itself; it shows only in which id
// keys are present.
QByteArray &encodeBllExternalMessageSendStructIn(QByteArray &out, const BllExternalMessageSendStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("time", in.time);
        // A resend with sql_id 12 writes "sql_id":12 and no src_ keys. A forward from group 5,
        // message 7 writes "src_group_id":5 and "src_sql_id":7 and no sql_id. Both branches use
        // number(), so a 0 is written too.
        if (in.is_resend) {
            w.number("sql_id", in.sql_id);
        } else {
            // These come from the request, not from the fields of the same name inside
            // external_message, which are not read here.
            w.number("src_group_id", in.src_group_id);
            w.number("src_sql_id", in.src_sql_id);
        }
        w.number("group_id", in.group_id);
        writeAudience(w, in, in.recver_list, "recver_list");
        const NoticeForwardInfoSturct &message = in.external_message;
        // Copies only part of the message: share_enable, show_sender and icon_path stay behind, so
        // setting them has no effect on this text.
        w.object("external_message", [&](TLJsonObjectWriter &m) {
            m.text("subject", message.subject);
            writeColour(m, "text_color", message.text_color_r, message.text_color_g, message.text_color_b);
            writeColour(m, "background_color", message.background_color_r, message.background_color_g,
                        message.background_color_b);
            m.text("link_url", message.link_url);
            m.text("icon_url", message.icon_url);
            m.number("links_open_type", message.links_open_type);
            m.number("links_auth_type", message.links_auth_type);
        });
    });
}

QByteArray &encodeBllForwardCalendarStructIn(QByteArray &out, const ForwardNewsAndCalendarStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        // Here 0 stands for "not set", unlike the optional sql_id of other sends. With sql_id 0
        // and news_id 31, only news_id is written.
        if (in.sql_id != 0)
            w.number("sql_id", in.sql_id);
        if (in.news_id != 0)
            w.number("news_id", in.news_id);
        w.text("forward_msg", in.forward_msg);
        w.number("sender_type", in.sender_type);
        w.number("recver_type", in.recver_type);
        w.text("sender_name", in.sender_name);
        w.number("incognito_flag", in.incognito_flag);
        // Written as true or false in every case, and it does not influence which id keys appear.
        // The time key below is send_time, not time.
        w.flag("is_resend", in.is_resend);
        w.number("send_time", in.send_time);
    });
}

QByteArray &encodeBllOrgTextNoticeSendStructIn(QByteArray &out, const BllOrgTextNoticeSendStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("msg_info", in.msg_info);
        w.text("group_name", in.group_name);
        w.number("group_id", in.group_id);
        w.numberIfSet("sql_id", in.sql_id);
        w.number("dispatch_pc", in.dispatch_pc);
        w.number("time", in.time);
    });
}

// notice_type tells the media kinds apart in this request; the encodeBllSpeMMNoticeSendStructIn
// layout has no such key.
QByteArray &encodeBllOrgMMNoticeSendStructIn(QByteArray &out, const BllOrgMMNoticeSendStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("notice_type", in.notice_type);
        w.text("notice_title", in.notice_title);
        w.text("file_name", in.file_name);
        w.text("file_path", in.file_path);
        w.numberIfSet("sql_id", in.sql_id);
        w.number("time", in.time);
    });
}

QByteArray &encodeBllSpeTextNoticeSendStructIn(QByteArray &out, const BllSpeTextNoticeSendStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.text("msg_info", in.msg_info);
        w.number("sender_type", in.sender_type);
        w.number("recver_type", in.recver_type);
        // The receivers go under recver_arr here, with no recver_number beside them, so the array
        // length is the only count.
        w.numbers("recver_arr", in.recver_arr);
        w.numberIfSet("sql_id", in.sql_id);
        w.number("time", in.time);
    });
}

QByteArray &encodeBllSpeMMNoticeSendStructIn(QByteArray &out, const BllSpeMMNoticeSendStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.text("notice_title", in.notice_title);
        w.number("sender_type", in.sender_type);
        w.number("recver_type", in.recver_type);
        w.text("file_name", in.file_name);
        w.text("file_path", in.file_path);
        w.numbers("recver_arr", in.recver_arr);
        w.numberIfSet("sql_id", in.sql_id);
        w.number("time", in.time);
    });
}

// index and count are passed on unchecked, so a zero or negative value reaches the text as it is.
QByteArray &encodeBllGetHistoryNoticeStructIn(QByteArray &out, const BllGetHistoryNoticeStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("index", in.index);
        w.number("count", in.count);
        w.number("user_id", in.user_id);
    });
}

QByteArray &encodeBllGetOrgHistoryNoticeStructIn(QByteArray &out, const BllGetOrgHistoryNoticeStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("index", in.index);
        w.number("count", in.count);
    });
}

// Has no count; furthest_unread_notice_id is sent beside index instead.
QByteArray &encodeBllGetAllUnreadNoticeStructIn(QByteArray &out, const BllGetAllUnreadNoticeStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("index", in.index);
        w.number("furthest_unread_notice_id", in.furthest_unread_notice_id);
    });
}

QByteArray &encodeBllDeleteNoticeReqStruct(QByteArray &out, const BllDeleteNoticeReqStruct &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        // List order and duplicates are kept. Each element takes the exact-integer path by itself,
        // so small and wide values can share one array.
        w.numbers("db_seq_array", in.db_seq_array);
    });
}

QByteArray &encodeGetNoticeGroupMediaFilePath(QByteArray &out, qint64 group_id, const QString &file_name)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", group_id);
        w.text("file_name", file_name);
    });
}

QByteArray &encodeBllGetOrgNoticeGroupMediaFilePathStructIn(QByteArray &out, const BllGetOrgNoticeGroupMediaFilePathStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.flag("is_special_group", in.is_special_group);
        w.number("group_id", in.group_id);
        // Written whole, so a NUL stays in the name as an escape, where text() would cut it off.
        // Such a text can also contain the placeholder form, which is what may make the lambda run
        // a second time.
        w.directText("file_name", in.file_name);
    });
}

QByteArray &encodeBllStartDownloadCalendarImageStructIn(QByteArray &out, const BllStartDownloadCalendarImageStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("sql_id", in.sql_id);
    });
}

QByteArray &encodeBllSaveAsFileNoticeStructIn(QByteArray &out, const BllSaveAsFileNoticeStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("sql_id", in.sql_id);
        // The path is written whole for the same reason as file_name above: text() would end it at
        // the first NUL and so name another target.
        w.directText("save_as_path", in.save_as_path);
        // The key repeats the member's spelling; correcting one of them does not change the other.
        w.flag("over_wrte", in.over_wrte);
    });
}

QByteArray &encodeBllDownloadWebLogoStructIn(QByteArray &out, const BllDownloadWebLogoStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.text("url", in.url);
    });
}
