/*
 * Checks the getters' decoders, which turn JSON replies into records, lists or single values. The
 * view() overloads turn a record into a map of named fields, which can then be held against
 * expected values written as JSON. Each getter has a pair of slots: the _data slot lists inputs
 * with the wanted bool and value, and its partner hands the decoder to checkDecoderRow. The last
 * slot runs the same decoders on input that is not an object. A new record type therefore needs a
 * view() before its rows can be checked, and a new getter needs its pair of slots and a line in
 * the last one.
 */
#include "decoders/tl_address_permission_getters.h"
#include "decoders/tl_group_list_getters.h"
#include "decoders/tl_open_tip_getters.h"
#include "decoders/tl_org_group_getters.h"
#include "decoders/tl_profile_getters.h"
#include "decoders/tl_roster_getters.h"
#include "decoders/tl_safety_channel_getters.h"
#include "decoders/tl_storage_getters.h"
#include "decoders/tl_tip_file_getters.h"
#include "decoders/tl_vip_sound_getters.h"

#include "tl_getter_test_support.h"

// The library's records as field maps, for the row checks.

QVariant view(const OrgGroupInfo &r)
{
    // The keys must match the names used in the expected JSON of the rows, because fields are
    // paired by name and not by position.
    return QVariantMap{{"group_id", r.group_id}, {"group_name", r.group_name}, {"creator", r.creator}};
}

QVariant view(const OrgGroupMemberInfo &r)
{
    return QVariantMap{{"short_num", r.short_num}, {"first_name", r.first_name}, {"last_name", r.last_name}};
}

// A template, because two notice records have these eleven fields in common. It returns the map
// itself and not a QVariant, so that a caller can still add fields.
template <typename Notice>
QVariantMap noticeFields(const Notice &r)
{
    return {{"notice_id", r.notice_id},   {"sql_id", r.sql_id},         {"notice_type", r.notice_type},
            {"msg_info", r.msg_info},     {"sender_name", r.sender_name}, {"sender_short_num", r.sender_short_num},
            {"time", r.time},             {"send_result", r.send_result}, {"file_name", r.file_name},
            {"file_path", r.file_path},   {"thumb_path", r.thumb_path}};
}

QVariant view(const OrgHistoryNoticeInfo &r)
{
    // This record has nothing beyond the common fields, so the map is wrapped in a QVariant as it
    // is.
    return noticeFields(r);
}

QVariant view(const OrgNoticeInfo &r)
{
    // Starts from the common fields and adds the two that only this record has, the receiver type
    // and the list of receivers.
    QVariantMap fields = noticeFields(r);
    fields.insert(QStringLiteral("recver_type"), r.recver_type);
    // The list goes through view() as well, so that it can be compared entry by entry.
    fields.insert(QStringLiteral("recver_arr"), view(r.recver_arr));
    return fields;
}

QVariant view(const BllGetSpeGroupMemberFilePathStructOut &r)
{
    // Several getters answer with a path and a status, but each has a record type of its own and
    // so needs its own overload.
    return QVariantMap{{"file_path", r.file_path}, {"file_status", r.file_status}};
}

QVariant view(const ProfileInfoStruct &r)
{
    // Flat except for crisis_group_arr, a list of texts that goes through view(). Fields left out
    // of a row's expected JSON are simply not named there, as the short rows of profile_data()
    // show.
    return QVariantMap{{"first_name", r.first_name},
                       {"last_name", r.last_name},
                       {"email", r.email},
                       {"contact_category", r.contact_category},
                       {"phone_country_code", r.phone_country_code},
                       {"cell_phone", r.cell_phone},
                       {"work_phone", r.work_phone},
                       {"work_extension", r.work_extension},
                       {"home_phone", r.home_phone},
                       {"building_group", r.building_group},
                       {"role_group", r.role_group},
                       {"staff", r.staff},
                       {"gmail", r.gmail},
                       {"roster_permission", r.roster_permission},
                       {"alert_release", r.alert_release},
                       {"crisis_group_arr", view(r.crisis_group_arr)},
                       {"workspace", r.workspace},
                       {"unit_id", r.unit_id}};
}

QVariant view(const RosterInfo &r)
{
    // The key is_updata keeps the spelling of the field, and the expected rows use the same one.
    return QVariantMap{{"workspace", r.workspace}, {"id", r.id}, {"name", r.name}, {"is_updata", r.is_updata}};
}

QVariant view(const RosterStaffInfo &r)
{
    return QVariantMap{{"name", r.name}, {"id", r.id}, {"lastname", r.lastname}, {"firstname", r.firstname}};
}

QVariant view(const BllGetRosterStaffStructOut &r)
{
    // The staff entries are turned into maps by the overload above, giving a map that holds a list
    // of maps, just as the expected JSON is nested.
    return QVariantMap{{"workspace", r.workspace}, {"dayalain", r.dayalain}, {"unit_name", r.unit_name},
                       {"unit_id", r.unit_id},     {"url", r.url},           {"staff_arr", view(r.staff_arr)}};
}

QVariant view(const RosterSectionInfo &r)
{
    return QVariantMap{{"name", r.name},         {"id", r.id},           {"coursenumber", r.coursenumber},
                       {"coursename", r.coursename}, {"subject", r.subject}, {"enddate", r.enddate},
                       {"startdate", r.startdate},   {"term", r.term},       {"room", r.room},
                       {"grade", r.grade},           {"period", r.period}};
}

QVariant view(const BllGetRosterStaffSectionStructOut &r)
{
    // Sections hang below one staff member of one unit, so the three ids stand beside the list and
    // not in its entries.
    return QVariantMap{{"workspace", r.workspace}, {"unit_id", r.unit_id}, {"staff_id", r.staff_id}, {"section_arr", view(r.section_arr)}};
}

QVariant view(const RosterStudentInfo &r)
{
    return QVariantMap{{"id", r.id},
                       {"lastname", r.lastname},
                       {"firstname", r.firstname},
                       {"emergency_contactors", r.emergency_contactors},
                       {"grade", r.grade}};
}

QVariant view(const BllGetRosterSectionStudentStructOut &r)
{
    // The key is uint_id here, not unit_id as in the neighbouring records. Aligning the two would
    // break the rows of rosterSectionStudent_data().
    return QVariantMap{{"workspace", r.workspace},   {"uint_id", r.uint_id},           {"staff_id", r.staff_id},
                       {"section_id", r.section_id}, {"student_arr", view(r.student_arr)}};
}

QVariant view(const RosterCheckStudentInfo &r)
{
    return QVariantMap{{"workspace", r.workspace},   {"unit_id", r.unit_id},     {"staff_id", r.staff_id},
                       {"section_id", r.section_id}, {"period_id", r.period_id}, {"student_id", r.student_id}};
}

QVariant view(const RosterGradeInfo &r)
{
    return QVariantMap{{"grade_id", r.grade_id}, {"student_num", r.student_num}};
}

QVariant view(const BllGetRosterGradeStructOut &r)
{
    return QVariantMap{{"workspace", r.workspace}, {"unit_name", r.unit_name}, {"unit_id", r.unit_id},
                       {"url", r.url},             {"grade_arr", view(r.grade_arr)}};
}

QVariant view(const RosterGradeStudentInfo &r)
{
    // Unlike RosterStudentInfo this record has no grade; the grade id stands once in the record
    // around the list.
    return QVariantMap{{"id", r.id}, {"lastname", r.lastname}, {"firstname", r.firstname}, {"emergency_contactors", r.emergency_contactors}};
}

QVariant view(const BllGetRosterGradeStudentStructOut &r)
{
    return QVariantMap{{"workspace", r.workspace}, {"unit_id", r.unit_id}, {"grade_id", r.grade_id}, {"student_arr", view(r.student_arr)}};
}

QVariant view(const SafetyChannelInfo &r)
{
    return QVariantMap{{"channel_id", r.channel_id},     {"subject", r.subject},           {"script", r.script},
                       {"preview_url", r.preview_url},   {"preview_type", r.preview_type}, {"preview_path", r.preview_path},
                       {"video_url", r.video_url},       {"content_url", r.content_url},   {"is_enable_subscribe", r.is_enable_subscribe}};
}

QVariant view(const SubscribedChannelInfo &r)
{
    // Has both an address and a local path for the logo; the two are separate keys and are checked
    // separately.
    return QVariantMap{{"channel_id", r.channel_id},           {"channel_name", r.channel_name},
                       {"channel_logo_url", r.channel_logo_url}, {"channel_logo_path", r.channel_logo_path},
                       {"unread_count", r.unread_count},         {"channel_type", r.channel_type},
                       {"last_news_time", r.last_news_time}};
}

QVariant view(const BllGetSafetyInfoUrlStructOut &r)
{
    return QVariantMap{{"training_center", r.training_center}, {"statistic_url", r.statistic_url}, {"invitation_url", r.invitation_url}};
}

QVariant view(const GroupOpenTipList &r)
{
    // Holds values of several kinds side by side: wide ids, small codes, texts and the bool
    // tip_is_read.
    return QVariantMap{{"group_id", r.group_id},
                       {"tip_name", r.tip_name},
                       {"tip_id", r.tip_id},
                       {"tip_processing_state", r.tip_processing_state},
                       {"send_id", r.send_id},
                       {"send_name", r.send_name},
                       {"send_time", r.send_time},
                       {"tip_url", r.tip_url},
                       {"tip_delete_purview", r.tip_delete_purview},
                       {"tip_title", r.tip_title},
                       {"tip_is_read", r.tip_is_read},
                       {"tip_type", r.tip_type}};
}

QVariant view(const GroupStorageInfo &r)
{
    return QVariantMap{{"group_id", r.group_id}, {"group_name", r.group_name}, {"file_size", r.file_size}};
}

QVariant view(const BllGetStorageStructOut &r)
{
    // Three separate lists of the same kind of entry. Each keeps its own key, so an entry that
    // lands in the wrong list shows up as a difference.
    return QVariantMap{{"per_group_arr", view(r.per_group_arr)}, {"org_group_arr", view(r.org_group_arr)}, {"spe_group_arr", view(r.spe_group_arr)}};
}

QVariant view(const TipTemplateFileName &r)
{
    return QVariantMap{{"vip_id", r.vip_id},       {"report_file_name", r.report_file_name}, {"timestamp", r.timestamp},
                       {"tip_tpl_type", r.tip_tpl_type}, {"url", r.url},                   {"preview", r.preview}};
}

QVariant view(const BllGetTipTemplatePreviewFilePathStructOut &r)
{
    return QVariantMap{{"file_path", r.file_path}, {"file_status", r.file_status}};
}

QVariant view(const BllGetTipFileContentStructOut &r)
{
    // Carries the content itself where the similar records carry a path, so the first key differs.
    return QVariantMap{{"file_content", r.file_content}, {"file_status", r.file_status}};
}

QVariant view(const BllGetTaskMReportAttachFilePathStructOut &r)
{
    return QVariantMap{{"file_path", r.file_path}, {"file_status", r.file_status}};
}

QVariant view(const BllGetUrlByTypeStructOut &r)
{
    // The field is called register_ because register is a reserved word in C++. The key drops the
    // underscore to match the name in the JSON.
    return QVariantMap{{"register", r.register_},
                       {"faq", r.faq},
                       {"uses", r.uses},
                       {"feedback", r.feedback},
                       {"features", r.features},
                       {"terms", r.terms},
                       {"privacy", r.privacy},
                       {"forgot_password", r.forgot_password},
                       {"feedback_attach", r.feedback_attach},
                       {"feedback_web", r.feedback_web},
                       {"sso_web", r.sso_web},
                       {"welcome", r.welcome}};
}

QVariant view(const BllGetUserOrgPropertyStructOut &r)
{
    return QVariantMap{{"alert_group", r.alert_group},
                       {"notice_group", r.notice_group},
                       {"alert_send", r.alert_send},
                       {"roster_permission", r.roster_permission},
                       {"map_access", r.map_access}};
}

QVariant view(const AllGroupInfo &r)
{
    // The two type fields are different values: group_subtype and extended_group_type are compared
    // under their own keys.
    return QVariantMap{{"group_id", r.group_id},           {"group_subtype", r.group_subtype},
                       {"group_name", r.group_name},       {"vip_id", r.vip_id},
                       {"vip_logo_path", r.vip_logo_path}, {"extended_group_type", r.extended_group_type}};
}

QVariant view(const VipCustomAlertSoundInfo &r)
{
    return QVariantMap{{"sound_name", r.sound_name}, {"sound_file_path", r.sound_file_path}};
}

// The synchronous getters of the library: lists are appended to, a malformed
// entry drops only itself, and each value is converted the way its getter reads it.
class TstLibraryGetters : public QObject
{
    Q_OBJECT

private slots:
    // A row gives its name, the input, the wanted bool and the wanted value as JSON. Input that
    // starts with @ names a fixture file; other input is the JSON itself. The columns have to be
    // added before the first row, since Qt Test cannot take rows without them.
    void orgGroupList_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@org_group_list.json", true, R"([
            {"group_id": 11, "group_name": "All staff", "creator": 3001},
            {"group_id": 12, "group_name": "Front office", "creator": 3002}])");
        // An empty array is a valid answer, while the same key with an object, or no key at all,
        // gives false. In all three cases the list stays empty.
        addDecoderRow("empty list", R"({"group_arr":[]})", true, "[]");
        addDecoderRow("list given as an object", R"({"group_arr":{}})", false, "[]");
        addDecoderRow("list missing", "{}", false, "[]");
        // False does not mean that nothing was decoded: the number 1 is dropped, and the group
        // with id 2 is still in the list.
        addDecoderRow("entry that is not an object is left out", R"({"group_arr":[1,{"group_id":2}]})", false,
                      R"([{"group_id": 2, "group_name": ""}])");
        // The fixture holds groups 11 and 12, and with the closing 2 they are expected twice in a
        // row. The decoder adds to the list without clearing it, so a caller that wants a fresh
        // list must pass an empty one.
        addDecoderRow("appends behind what the list holds", "@org_group_list.json", true,
                      R"([{"group_id": 11}, {"group_id": 12}, {"group_id": 11}, {"group_id": 12}])", 2);
    }
    // Runs once for each row above; the decoder is passed as a function, so the same check serves
    // records, lists and single values.
    void orgGroupList() { checkDecoderRow(decodeOrgGroupList); }

    void orgGroupMemberList_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@org_group_members.json", true, R"([
            {"short_num": 1001, "first_name": "Ana", "last_name": "Ruiz"},
            {"short_num": 1002, "first_name": "Li", "last_name": "Wei"}])");
        // The array here sits under a key the decoder does not read, so it counts as missing and
        // gives false.
        addDecoderRow("list missing", R"({"members":[]})", false, "[]");
    }
    void orgGroupMemberList() { checkDecoderRow(decodeOrgGroupMemberList); }

    // Covers wide ids and small codes in one list. The sql_id 9007199254740991 is 2^53 - 1 and is
    // written as a digit string. For the value 257 the two small fields part ways: the kind keeps
    // its low byte 1, the send result becomes 255.
    void orgHistoryNoticeList_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@org_history_notices.json", true, R"([
            {"notice_id": 700, "sql_id": "9007199254740991", "notice_type": 1, "msg_info": "Buses leave at 3 pm",
             "sender_name": "Front office", "sender_short_num": 1001, "time": "1700000000000", "send_result": 1,
             "file_name": "", "file_path": "", "thumb_path": ""},
            {"notice_id": 701, "sql_id": 2, "notice_type": 3, "send_result": 0, "file_name": "map.png",
             "file_path": "media\/map.png", "thumb_path": "media\/map_thumb.png"}])");
        // A kind keeps its low 8 bits; a send result out of range is unknown, never success.
        addDecoderRow("small fields", R"({"notice_array":[{"notice_type":257,"send_result":257}]})", true,
                      R"([{"notice_type": 1, "send_result": 255}])");
    }
    void orgHistoryNoticeList() { checkDecoderRow(decodeOrgHistoryNoticeList); }

    // Notices of this kind also name their receivers, so these rows are mainly about which entries
    // of recver_arr count as ids.
    void speHistoryNoticeList_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@spe_history_notices.json", true, R"([
            {"notice_id": 800, "sql_id": 31, "msg_info": "Drill tomorrow", "recver_type": 2,
             "recver_arr": [12, 34, "9007199254740991"]},
            {"notice_id": 801, "recver_type": 1, "recver_arr": []}])");
        // Of the six entries 12, "34" and 56 stay, in their order; the bool, the letter and the
        // null are dropped. One dropped receiver is enough to make the whole call return false,
        // though the notice itself is kept.
        addDecoderRow("receiver that is not an id is left out", R"({"notice_array":[{"recver_arr":[12,"34",true,"x",null,56]}]})", false,
                      R"([{"recver_arr": [12, 34, 56]}])");
        // 9007199254740993 is 2^53 + 1, which a double would round to an even neighbour. The
        // expected value is therefore a digit string too, or the comparison could lose the very
        // digit it is about.
        addDecoderRow("receivers given as digit strings are exact", R"({"notice_array":[{"recver_arr":["9007199254740993"]}]})", true,
                      R"([{"recver_arr": ["9007199254740993"]}])");
    }
    void speHistoryNoticeList() { checkDecoderRow(decodeSpeHistoryNoticeList); }

    void speGroupMemberFilePath_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@spe_group_member_file_path.json", true, R"({"file_path": "cache\/spe_group_15_members.xml", "file_status": 1})");
        // A fraction is not cut to 1 but read as 0, and a number is not turned into text. Neither
        // makes the call fail.
        addDecoderRow("values of other types", R"({"file_status":1.5,"file_path":7})", true, R"({"file_path": "", "file_status": 0})");
    }
    void speGroupMemberFilePath() { checkDecoderRow(decodeBllGetSpeGroupMemberFilePathStructOut); }

    // The rows cover three things: the plain fields, the two flags that are kept as single bytes,
    // and the list of crisis groups with rules of its own.
    void profile_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@profile.json", true, R"({
            "first_name": "Ana", "last_name": "Ruiz", "email": "ana.ruiz@school.example.org", "contact_category": "Staff",
            "phone_country_code": "+1", "cell_phone": "5550100", "work_phone": "5550101", "work_extension": "12",
            "home_phone": "", "building_group": "North", "role_group": "Teacher", "staff": "S-17", "gmail": "",
            "roster_permission": 1, "alert_release": 1, "crisis_group_arr": ["Fire", "Medical"],
            "workspace": "district-4", "unit_id": "unit-9"})");
        // 256 has no low bits set and becomes 0, while 257 is 256 + 1 and becomes 1. So a flag
        // that is not zero in the JSON can still read as 0.
        addDecoderRow("flag keeps its low 8 bits", R"({"roster_permission":256,"alert_release":257})", true,
                      R"({"roster_permission": 0, "alert_release": 1})");
        // A wrong entry inside the list gives false and is dropped, but the texts around it are
        // kept in order.
        addDecoderRow("crisis group that is not text is left out", R"({"crisis_group_arr":["A",2,null,"B"]})", false,
                      R"({"crisis_group_arr": ["A", "B"]})");
        // A list of the wrong type as a whole is taken as empty and the call succeeds, in contrast
        // to the row above, where a single wrong entry gives false.
        addDecoderRow("crisis groups given as text", R"({"crisis_group_arr":"A"})", true, R"({"crisis_group_arr": []})");
        addDecoderRow("empty object", "{}", true, R"({"first_name": "", "roster_permission": 0, "crisis_group_arr": [], "unit_id": ""})");
        // The crisis groups pile up when the same record is filled twice, so a record that is used
        // again must have this list cleared first.
        addDecoderRow("appends behind the crisis groups held", "@profile.json", true,
                      R"({"crisis_group_arr": ["Fire", "Medical", "Fire", "Medical"]})", 2);
    }
    void profile() { checkDecoderRow(decodeProfileInfoStruct); }

    void rosterList_data()
    {
        addDecoderColumns();
        // Only a JSON boolean counts as one.
        addDecoderRow("fixture", "@roster_list.json", true, R"([
            {"workspace": "district-4", "id": "r-1", "name": "North High", "is_updata": true},
            {"workspace": "district-4", "id": "r-2", "name": "South Middle", "is_updata": false}])");
        // A missing list is accepted here, where orgGroupList_data() expects false for the same
        // text. The getters differ in this, so a shared helper must keep both rules.
        addDecoderRow("list missing", "{}", true, "[]");
        // The entry check is still strict: the text "x" is dropped and turns the answer to false,
        // although a missing list would not.
        addDecoderRow("entry that is not an object is left out", R"({"roster_arr":["x",{"id":"r"}]})", false, R"([{"id": "r"}])");
    }
    void rosterList() { checkDecoderRow(decodeRosterList); }

    void rosterStaff_data()
    {
        addDecoderColumns();
        // A number where a text is expected reads as empty text.
        addDecoderRow("fixture", "@roster_staff.json", true, R"({
            "workspace": "district-4", "dayalain": "{\u0022A\u0022:[1,3,5]}", "unit_id": "unit-9", "unit_name": "North High",
            "url": "https:\/\/roster.example.org\/unit-9", "staff_arr": [
                {"name": "Ana Ruiz", "id": "st-1", "lastname": "Ruiz", "firstname": "Ana"},
                {"name": "Li Wei", "id": "", "lastname": "Wei", "firstname": "Li"}]})");
    }
    void rosterStaff() { checkDecoderRow(decodeBllGetRosterStaffStructOut); }

    void rosterStaffSection_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@roster_staff_sections.json", true, R"({"workspace": "district-4", "unit_id": "unit-9", "staff_id": "st-1",
            "section_arr": [{"name": "Algebra 1", "id": "sec-3", "coursenumber": "M101", "coursename": "Algebra", "subject": "Math",
                             "enddate": "2024-06-14", "startdate": "2023-09-05", "term": "Year", "room": "B12", "grade": "9", "period": "2"}]})");
        // An object is not taken as a list with one entry: the sections stay empty, the staff id
        // is still read, and the call succeeds.
        addDecoderRow("sections given as an object", R"({"staff_id":"st-1","section_arr":{"name":"x"}})", true,
                      R"({"staff_id": "st-1", "section_arr": []})");
    }
    void rosterStaffSection() { checkDecoderRow(decodeBllGetRosterStaffSectionStructOut); }

    void rosterSectionStudent_data()
    {
        addDecoderColumns();
        // The reply names its unit "uint_id".
        addDecoderRow("fixture", "@roster_section_students.json", true, R"({
            "workspace": "district-4", "uint_id": "unit-9", "staff_id": "st-1", "section_id": "sec-3",
            "student_arr": [{"id": "p-1", "lastname": "Cole", "firstname": "Max",
                             "emergency_contactors": "Jan Cole 5550199", "grade": "9"}]})");
        // The correctly spelled key must be ignored, so uint_id stays empty. Accepting both
        // spellings would break this row.
        addDecoderRow("unit_id is not its key", R"({"unit_id":"u"})", true, R"({"uint_id": ""})");
        // The text "p-0" is dropped and gives false; the student behind it is kept, with its
        // missing grade as empty text.
        addDecoderRow("student that is not an object is left out", R"({"student_arr":["p-0",{"id":"p-2"}]})", false,
                      R"({"student_arr": [{"id": "p-2", "grade": ""}]})");
    }
    void rosterSectionStudent() { checkDecoderRow(decodeBllGetRosterSectionStudentStructOut); }

    // This getter fills a bare list of checks, each with its full set of ids, so an entry can be
    // understood without a record around it.
    void rosterStudentCheckList_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@roster_period_checks.json", true, R"([{"workspace": "district-4", "unit_id": "unit-9",
            "staff_id": "st-1", "section_id": "sec-3", "period_id": "2", "student_id": "p-1"}])");
        // The single check of the fixture is expected twice: two equal entries are both kept, with
        // no test for duplicates.
        addDecoderRow("appends behind what the list holds", "@roster_period_checks.json", true,
                      R"([{"student_id": "p-1"}, {"student_id": "p-1"}])", 2);
    }
    void rosterStudentCheckList() { checkDecoderRow(decodeRosterStudentCheckList); }

    void rosterGrade_data()
    {
        addDecoderColumns();
        // A count is taken only as a whole JSON number.
        addDecoderRow("fixture", "@roster_grades.json", true, R"({"workspace": "w", "unit_id": "u", "unit_name": "", "url": "",
            "grade_arr": [{"grade_id": "3", "student_num": 25}, {"grade_id": "4", "student_num": 0}]})");
        // 25.5 becomes 0 and not 25, so a fraction is never rounded or cut into a believable
        // count. The grade stays in the list and the call succeeds.
        addDecoderRow("count with a fraction", R"({"grade_arr":[{"grade_id":"5","student_num":25.5}]})", true,
                      R"({"grade_arr": [{"grade_id": "5", "student_num": 0}]})");
    }
    void rosterGrade() { checkDecoderRow(decodeBllGetRosterGradeStructOut); }

    // The expected students have no grade key, since the grade is named once for the whole reply.
    void rosterGradeStudent_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@roster_grade_students.json", true, R"({"workspace": "district-4", "unit_id": "unit-9", "grade_id": "9",
            "student_arr": [{"id": "p-1", "lastname": "Cole", "firstname": "Max", "emergency_contactors": "Jan Cole 5550199"}]})");
    }
    void rosterGradeStudent() { checkDecoderRow(decodeBllGetRosterGradeStudentStructOut); }

    // The channel ids come in both forms, a digit string for the wide one and a plain number for
    // the small one. The second channel leaves out several keys in its expected value.
    void safetyChannelList_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@safety_channels.json", true, R"([
            {"channel_id": "9007199254740991", "subject": "Weather watch", "script": "Storm alerts for the district",
             "preview_url": "https:\/\/channels.example.org\/p\/1.jpg", "preview_type": 1, "preview_path": "cache\/p1.jpg",
             "video_url": "", "content_url": "https:\/\/channels.example.org\/c\/1", "is_enable_subscribe": 1},
            {"channel_id": 2, "subject": "Safety tips", "video_url": "https:\/\/channels.example.org\/v\/2.mp4", "is_enable_subscribe": 0}])");
        addDecoderRow("empty list", R"({"channels":[]})", true, "[]");
        // A null counts as no list and gives false, unlike the empty array in the row before.
        addDecoderRow("list null", R"({"channels":null})", false, "[]");
        // The dropped 3 turns the answer to false, but channel 4 is still delivered with an empty
        // subject.
        addDecoderRow("channel that is not an object is left out", R"({"channels":[3,{"channel_id":4}]})", false,
                      R"([{"channel_id": 4, "subject": ""}])");
    }
    void safetyChannelList() { checkDecoderRow(decodeSafetyChannelList); }

    void subscribedChannelList_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@subscribed_channels.json", true, R"([
            {"channel_id": 2, "channel_name": "Safety tips", "channel_logo_url": "https:\/\/channels.example.org\/l\/2.png",
             "channel_logo_path": "cache\/l2.png", "unread_count": 4, "channel_type": 1, "last_news_time": "1700000000000"},
            {"channel_id": 3, "channel_name": "District news", "channel_logo_path": "", "unread_count": 0, "channel_type": 2}])");
        // Channels 2 and 3 appear again behind themselves: ids already in the list are neither
        // replaced nor skipped.
        addDecoderRow("appends behind what the list holds", "@subscribed_channels.json", true,
                      R"([{"channel_id": 2}, {"channel_id": 3}, {"channel_id": 2}, {"channel_id": 3}])", 2);
    }
    void subscribedChannelList() { checkDecoderRow(decodeSubscribedChannelList); }

    void safetyInfoUrl_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@safety_info_urls.json", true, R"({"training_center": "https:\/\/training.example.org\/",
            "statistic_url": "https:\/\/stats.example.org\/", "invitation_url": "https:\/\/invite.example.org\/"})");
        // A missing address does not fail the call, so a caller has to test each address for being
        // empty.
        addDecoderRow("address missing", R"({"training_center":"t","invitation_url":"i"})", true,
                      R"({"training_center": "t", "statistic_url": "", "invitation_url": "i"})");
    }
    void safetyInfoUrl() { checkDecoderRow(decodeBllGetSafetyInfoUrlStructOut); }

    // A tip mixes the conversions: a wide id, a kind, a state and a bool. The value 258 shows the
    // difference between two of them, giving 2 for the kind but 255 for the state, and 257 gives 1
    // for the delete flag.
    void openTipList_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@open_tips.json", true, R"([
            {"group_id": 15, "tip_name": "Bullying report", "tip_id": "9007199254740991", "tip_processing_state": 2,
             "send_id": 0, "send_name": "Anonymous", "send_time": "1700000000000", "tip_url": "https:\/\/tips.example.org\/t\/1",
             "tip_delete_purview": 1, "tip_title": "Lunch room", "tip_is_read": true, "tip_type": 2},
            {"tip_id": 5, "send_id": 3001, "tip_processing_state": 0, "tip_delete_purview": 0, "tip_is_read": false, "tip_type": 1}])");
        addDecoderRow("empty list", R"({"tip_list":[]})", true, "[]");
        // The list must be an array: text under its key gives false, while the empty array before
        // it is fine.
        addDecoderRow("list given as text", R"({"tip_list":"x"})", false, "[]");
        // A null inside the list is treated like other entries that are not objects: it is
        // dropped, the answer is false, and tip 5 remains.
        addDecoderRow("tip null is left out", R"({"tip_list":[null,{"tip_id":5}]})", false, R"([{"tip_id": 5, "tip_name": ""}])");
        // A kind keeps its low 8 bits; a state out of range is unknown.
        addDecoderRow("small fields", R"({"tip_list":[{"tip_type":258,"tip_processing_state":258,"tip_delete_purview":257}]})", true,
                      R"([{"tip_type": 2, "tip_processing_state": 255, "tip_delete_purview": 1}])");
    }
    void openTipList() { checkDecoderRow(decodeOpenTipList); }

    void storage_data()
    {
        addDecoderColumns();
        // 5368709120 is 5 * 2^30, above the 4294967295 that 32 bits can hold, so a size cut to 32
        // bits would show as 1073741824.
        addDecoderRow("fixture", "@storage.json", true, R"({
            "per_group_arr": [{"group_id": 101, "group_name": "Team A", "file_size": 5368709120}],
            "org_group_arr": [{"group_id": 7, "group_name": "A", "file_size": 1024}, {"group_id": 8, "group_name": "B", "file_size": 0}],
            "spe_group_arr": []})");
        addDecoderRow("empty object", "{}", true, R"({"per_group_arr": [], "org_group_arr": [], "spe_group_arr": []})");
        // The three lists are read independently: the object under per_group_arr only leaves that
        // list empty, the next one is still filled, and the call succeeds.
        addDecoderRow("one list mistyped", R"({"per_group_arr":{},"org_group_arr":[{"group_id":7,"group_name":"A","file_size":1024}]})", true,
                      R"({"per_group_arr": [], "org_group_arr": [{"group_id": 7, "group_name": "A", "file_size": 1024}], "spe_group_arr": []})");
    }
    void storage() { checkDecoderRow(decodeBllGetStorageStructOut); }

    void tipTemplateFileName_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@tip_template_files.json", true, R"([
            {"vip_id": "vip-1", "report_file_name": "bully.xml", "timestamp": "1690000000000", "tip_tpl_type": 1,
             "url": "https:\/\/tips.example.org\/tpl\/bully.xml", "preview": false},
            {"report_file_name": "safety.xml", "tip_tpl_type": 2}])");
        // Though this getter fills a bare list, a value that is not an array gives true and no
        // entries, so true does not promise that there are files.
        addDecoderRow("files given as an object", R"({"file_arr":{"vip_id":"v"}})", true, "[]");
        // Both files of the fixture are expected again behind the first two, in the same order.
        addDecoderRow("appends behind what the list holds", "@tip_template_files.json", true,
                      R"([{"report_file_name": "bully.xml"}, {"report_file_name": "safety.xml"},
                          {"report_file_name": "bully.xml"}, {"report_file_name": "safety.xml"}])", 2);
    }
    void tipTemplateFileName() { checkDecoderRow(decodeBllGetTipTemplateFileNameStructOut); }

    void tipTemplatePreviewFilePath_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@tip_template_preview_path.json", true, R"({"file_path": "cache\/tpl\/bully.xml", "file_status": 1})");
        // A status sent as text does not count here and becomes 0. The getter for report
        // attachments below does accept one, so the two cannot share a reading rule.
        addDecoderRow("status given as text", R"({"file_path":3,"file_status":"1"})", true, R"({"file_path": "", "file_status": 0})");
    }
    void tipTemplatePreviewFilePath() { checkDecoderRow(decodeBllGetTipTemplatePreviewFilePathStructOut); }

    void tipFileContent_data()
    {
        addDecoderColumns();
        // The content is markup carried as plain text. Its closing tags are written with escaped
        // slashes, which JSON reads as ordinary ones.
        addDecoderRow("fixture", "@tip_file_content.json", true,
                      R"({"file_content": "<tip><text>Someone left the back gate open.<\/text><\/tip>", "file_status": 1})");
    }
    void tipFileContent() { checkDecoderRow(decodeBllGetTipFileContentStructOut); }

    void taskMReportAttachFilePath_data()
    {
        addDecoderColumns();
        // Read through the variant map: a status sent as text still counts.
        addDecoderRow("fixture", "@task_report_attach_path.json", true, R"({"file_path": "cache\/taskm\/77\/photo.jpg", "file_status": 1})");
    }
    // Passes a decoder whose record looks like that of the two other path getters but whose status
    // is read more loosely.
    void taskMReportAttachFilePath() { checkDecoderRow(decodeBllGetTaskMReportAttachFilePathStructOut); }

    void tipReportAttachFileCachePath_data()
    {
        addDecoderColumns();
        // The getter fills a single text and not a record, so the expected value is a bare JSON
        // string with its own quotes.
        addDecoderRow("fixture", "@tip_attach_cache_path.json", true, R"("cache\/tip\/annex\/photo.jpg")");
        // A missing path gives true with empty text, so the caller must look at the text itself
        // and not just at the bool.
        addDecoderRow("empty object", "{}", true, R"("")");
    }
    void tipReportAttachFileCachePath() { checkDecoderRow(decodeTipReportAttachFileCachePath); }

    void urlByType_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@service_urls.json", true, R"({
            "register": "https:\/\/www.example.org\/register", "faq": "https:\/\/www.example.org\/faq",
            "uses": "https:\/\/www.example.org\/uses", "feedback": "https:\/\/www.example.org\/feedback",
            "features": "https:\/\/www.example.org\/features", "terms": "https:\/\/www.example.org\/terms",
            "privacy": "https:\/\/www.example.org\/privacy", "forgot_password": "https:\/\/www.example.org\/forgot",
            "feedback_attach": "https:\/\/upload.example.org\/feedback", "feedback_web": "https:\/\/www.example.org\/feedback\/web",
            "sso_web": "https:\/\/sso.example.org\/login", "welcome": "https:\/\/www.example.org\/welcome?lang=en"})");
        // The expected value spells out the twelve addresses to show that the eleven missing ones
        // read as empty and that the one given lands in its own field.
        addDecoderRow("only one address", R"({"privacy":"p"})", true, R"({"register": "", "faq": "", "uses": "", "feedback": "",
            "features": "", "terms": "", "privacy": "p", "forgot_password": "", "feedback_attach": "", "feedback_web": "",
            "sso_web": "", "welcome": ""})");
        // A number is turned into the text "12" here, while the path getters above read a number
        // as empty text.
        addDecoderRow("address given as a number", R"({"faq":12})", true, R"({"faq": "12"})");
    }
    void urlByType() { checkDecoderRow(decodeBllGetUrlByTypeStructOut); }

    void userOrgProperty_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@user_org_property.json", true,
                      R"({"alert_group": 1, "notice_group": 0, "alert_send": 1, "roster_permission": 1, "map_access": 1})");
        // The bool true and the text "1" both become 0; a flag must be a JSON number to count. A
        // sender that switches to booleans would silently turn these flags off.
        addDecoderRow("only numbers count", R"({"alert_group":1,"map_access":true,"alert_send":"1"})", true,
                      R"({"alert_group": 1, "map_access": 0, "alert_send": 0})");
        // 257 keeps 1 and 256 becomes 0, the same cut to the low byte as for the flags of a
        // profile.
        addDecoderRow("low 8 bits", R"({"alert_group":257,"notice_group":256})", true, R"({"alert_group": 1, "notice_group": 0})");
    }
    void userOrgProperty() { checkDecoderRow(decodeBllGetUserOrgPropertyStructOut); }

    void allGroupList_data()
    {
        addDecoderColumns();
        // The third group has nothing but an id and a name and is still a full entry. The second
        // has its id as a digit string, 2^53 - 1.
        addDecoderRow("fixture", "@all_group_list.json", true, R"([
            {"group_id": 101, "group_subtype": 1, "group_name": "Team A", "vip_id": "vip-1",
             "vip_logo_path": "cache\/vip-1.png", "extended_group_type": 0},
            {"group_id": "9007199254740991", "group_subtype": 2, "group_name": "North High alerts", "extended_group_type": 3},
            {"group_id": 103, "group_name": "Bus drivers"}])");
        // This list is strict like the one of orgGroupList_data(): an object or a missing key
        // gives false, not an empty success.
        addDecoderRow("list given as an object", R"({"group_arr":{"group_id":1}})", false, "[]");
        addDecoderRow("list missing", "{}", false, "[]");
        // The three groups of the fixture are expected twice, with the order kept inside each run.
        addDecoderRow("appends behind what the list holds", "@all_group_list.json", true, R"([{"group_id": 101},
            {"group_id": "9007199254740991"}, {"group_id": 103}, {"group_id": 101}, {"group_id": "9007199254740991"},
            {"group_id": 103}])", 2);
    }
    void allGroupList() { checkDecoderRow(decodeBllGetAllGroupListStructOut); }

    // The value is a single number, so the expected JSON is the bare number. A refusal is data and
    // not a failure of decoding: the row with 2 still expects true. The last row shows that digits
    // sent as text are accepted.
    void invitationReqResult_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@invitation_result.json", true, "1");
        addDecoderRow("refused", R"({"req_result":2})", true, "2");
        addDecoderRow("sent as text", R"({"req_result":"3"})", true, "3");
    }
    void invitationReqResult() { checkDecoderRow(decodeInvitationReqResult); }

    void vipCustomAlertSound_data()
    {
        addDecoderColumns();
        addDecoderRow("fixture", "@vip_alert_sounds.json", true, R"([
            {"sound_name": "Long siren", "sound_file_path": "sounds\/vip-1\/siren.wav"},
            {"sound_name": "Chime", "sound_file_path": "sounds\/vip-1\/chime.wav"}])");
        // An object in place of the list gives true and no sounds, whereas a wrong entry within a
        // real list gives false, as the last row shows.
        addDecoderRow("sounds given as an object", R"({"vip_alert_sound_arr":{"sound_name":"x"}})", true, "[]");
        // A sound without a path is kept, so the path may be empty and has to be tested before the
        // file is used.
        addDecoderRow("sound without a path", R"({"vip_alert_sound_arr":[{"sound_name":"Bell"}]})", true,
                      R"([{"sound_name": "Bell", "sound_file_path": ""}])");
        addDecoderRow("sound that is not an object is left out", R"({"vip_alert_sound_arr":["Bell",{"sound_name":"Horn"}]})", false,
                      R"([{"sound_name": "Horn", "sound_file_path": ""}])");
    }
    void vipCustomAlertSound() { checkDecoderRow(decodeBllGetVipCustomAlertSoundStructOut); }

    // Pairs each decoder with the fixture its own first row uses, here without the @. The names
    // are matched by hand, so a renamed fixture has to be changed in both places, and a getter
    // without a line here goes untested for input that is not an object.
    void rejectsTextThatIsNotAnObject()
    {
        checkRejectsNonObjects(decodeOrgGroupList, "org_group_list.json");
        checkRejectsNonObjects(decodeOrgGroupMemberList, "org_group_members.json");
        checkRejectsNonObjects(decodeOrgHistoryNoticeList, "org_history_notices.json");
        checkRejectsNonObjects(decodeSpeHistoryNoticeList, "spe_history_notices.json");
        checkRejectsNonObjects(decodeBllGetSpeGroupMemberFilePathStructOut, "spe_group_member_file_path.json");
        checkRejectsNonObjects(decodeProfileInfoStruct, "profile.json");
        checkRejectsNonObjects(decodeRosterList, "roster_list.json");
        checkRejectsNonObjects(decodeBllGetRosterStaffStructOut, "roster_staff.json");
        checkRejectsNonObjects(decodeBllGetRosterStaffSectionStructOut, "roster_staff_sections.json");
        checkRejectsNonObjects(decodeBllGetRosterSectionStudentStructOut, "roster_section_students.json");
        checkRejectsNonObjects(decodeRosterStudentCheckList, "roster_period_checks.json");
        checkRejectsNonObjects(decodeBllGetRosterGradeStructOut, "roster_grades.json");
        checkRejectsNonObjects(decodeBllGetRosterGradeStudentStructOut, "roster_grade_students.json");
        checkRejectsNonObjects(decodeSafetyChannelList, "safety_channels.json");
        checkRejectsNonObjects(decodeSubscribedChannelList, "subscribed_channels.json");
        checkRejectsNonObjects(decodeBllGetSafetyInfoUrlStructOut, "safety_info_urls.json");
        checkRejectsNonObjects(decodeOpenTipList, "open_tips.json");
        checkRejectsNonObjects(decodeBllGetStorageStructOut, "storage.json");
        checkRejectsNonObjects(decodeBllGetTipTemplateFileNameStructOut, "tip_template_files.json");
        checkRejectsNonObjects(decodeBllGetTipTemplatePreviewFilePathStructOut, "tip_template_preview_path.json");
        checkRejectsNonObjects(decodeBllGetTipFileContentStructOut, "tip_file_content.json");
        checkRejectsNonObjects(decodeBllGetTaskMReportAttachFilePathStructOut, "task_report_attach_path.json");
        checkRejectsNonObjects(decodeTipReportAttachFileCachePath, "tip_attach_cache_path.json");
        checkRejectsNonObjects(decodeBllGetUrlByTypeStructOut, "service_urls.json");
        checkRejectsNonObjects(decodeBllGetUserOrgPropertyStructOut, "user_org_property.json");
        checkRejectsNonObjects(decodeBllGetAllGroupListStructOut, "all_group_list.json");
        checkRejectsNonObjects(decodeInvitationReqResult, "invitation_result.json");
        checkRejectsNonObjects(decodeBllGetVipCustomAlertSoundStructOut, "vip_alert_sounds.json");
    }
};

// Needs only a QCoreApplication and no display, so the tests can run on a machine without a
// screen.
QTEST_GUILESS_MAIN(TstLibraryGetters)
#include "tst_library_getters.moc"
