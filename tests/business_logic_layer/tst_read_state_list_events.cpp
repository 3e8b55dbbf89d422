/*
 * Checks the decoders for read states, organisation notice groups and buildings, ongoing
 * check-ins, roster events, panic map settings, receivers and task events. Six read-state decoders
 * with different record types are wrapped into one function type, so a single table can run the
 * same inputs through all of them. The other tests use literals or named inputs fetched through
 * decoderInput. They pay most attention to what a record holds after a failure and to which fields
 * accept numbers written as text, because the decoders differ in both.
 */
#include "decoders/tl_ongoing_checkin_events.h"
#include "decoders/tl_org_building_events.h"
#include "decoders/tl_org_notice_group_events.h"
#include "decoders/tl_read_state_events.h"
#include "decoders/tl_receiver_member_events.h"
#include "decoders/tl_roster_panic_map_events.h"
#include "decoders/tl_task_collaboration_events.h"
#include "tl_getter_test_support.h"

#include <QTest>

#include <functional>
#include <tuple>

using ReadEntry = std::tuple<qint64, qint64, int>; // group, item, state
using ReadStateDecoder = std::function<bool(const QByteArray &, QList<ReadEntry> *)>;
// Needed so that both types can be stored in the columns of a data table and fetched again. The
// macro has to stand at global scope, so it cannot move into the unnamed namespace below.
Q_DECLARE_METATYPE(ReadEntry)
Q_DECLARE_METATYPE(ReadStateDecoder)

namespace {

// Hides the record type of one decoder behind a common signature. The caller names the list, the
// id and the state through member pointers, while group_id is taken by name, so each entry type
// must have a field called that. The pointer types also fix the id at 64 bits and the state at
// int: an entry with a narrower id would not compile.
template <typename Record, typename State>
ReadStateDecoder readStateDecoder(bool (*decode)(const char *, Record *), QList<State> Record::*list, qint64 State::*id,
                                  int State::*state)
{
    // The capture copies plain function and member pointers, so the returned function stays valid
    // after this call has ended.
    return [=](const QByteArray &json, QList<ReadEntry> *entries) {
        // A new record for each call keeps one row's entries out of the next.
        Record record;
        const bool ok = decode(json.constData(), &record);
        // Entries are copied even when decoding failed, so anything a failed list leaves behind
        // becomes visible to the test.
        for (const State &entry : record.*list)
            entries->append(ReadEntry(entry.group_id, entry.*id, entry.*state));
        return ok;
    };
}

} // namespace

// Read states, organisation notice groups and buildings, ongoing check-ins,
// roster events, receivers and task events: which lists are tested, what a
// failed list leaves behind, and the widths and conversions of their fields.
class TstReadStateListEvents : public QObject
{
    Q_OBJECT

private slots:
    // Crosses six families with five inputs, which makes 30 rows. The inputs are written once as
    // patterns, and each family supplies its own JSON keys.
    void readStateLists_data()
    {
        QTest::addColumn<ReadStateDecoder>("decoder");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<ReadEntry>>("entries");

        // Describes one decoder to the loop below: a label for the row names, the wrapped decoder
        // and the three JSON keys that its list and entries use.
        struct Family
        {
            const char *name;
            ReadStateDecoder decoder;
            const char *list;
            const char *id;
            const char *state;
            // True if the decoder fails when the list is missing or not an array. Where it is
            // false, such input succeeds with no entries.
            bool tested;
        };
        const Family families[] = {
            {"alerts", readStateDecoder(decodeBllNoticeGroupAlertMessageReadInfoStructOut, &BllNoticeGroupAlertMessageReadInfoStructOut::alerts,
                                        &NoticeGroupAlertReadState::alert_id, &NoticeGroupAlertReadState::alert_state),
             "alerts", "alert_id", "alert_state", true},
            {"check-ins", readStateDecoder(decodeBllNoticeGroupCheckInMessageReadInfoStructOut, &BllNoticeGroupCheckInMessageReadInfoStructOut::check_in_ids,
                                           &NoticeGroupCheckInReadState::check_in_id, &NoticeGroupCheckInReadState::check_in_state),
             "check_in_ids", "check_in_id", "check_in_state", true},
            {"reports", readStateDecoder(decodeBllNoticeGroupCollaborateReportReadedInfoStructOut,
                                         &BllNoticeGroupCollaborateReportReadedInfoStructOut::collaborative_reports,
                                         &NoticeGroupReportReadState::report_id, &NoticeGroupReportReadState::report_state),
             "collaborative_reports", "report_id", "report_state", true},
            {"panics", readStateDecoder(decodeBllNoticeGroupPanicMessageReadInfoStructOut, &BllNoticeGroupPanicMessageReadInfoStructOut::panics,
                                        &NoticeGroupPanicReadState::panic_id, &NoticeGroupPanicReadState::panic_state),
             "panics", "panic_id", "panic_state", true},
            {"roster events", readStateDecoder(decodeBllRosterEventReadInfoStructOut, &BllRosterEventReadInfoStructOut::roster_events,
                                               &RosterEventReadState::roster_event_id, &RosterEventReadState::roster_event_state),
             "roster_events", "roster_event_id", "roster_event_state", true},
            // The task list alone is read without a type test.
            {"tasks", readStateDecoder(decodeBllNoticeGroupTaskMReadedInfoStructOut, &BllNoticeGroupTaskMReadedInfoStructOut::taskm,
                                       &NoticeGroupTaskMReadState::taskm_id, &NoticeGroupTaskMReadState::taskm_state),
             "taskm", "taskm_id", "taskm_state", false},
        };
        for (const Family &f : families) {
            // The marks are replaced in one pass, and %2 is used twice. For alerts this gives
            // {"alerts":[{"group_id":4294967301,"alert_id":"9007199254740993","alert_state":1},{"group_id":2,"alert_id":3},7]}.
            const QByteArray two = QStringLiteral(R"({"%1":[{"group_id":4294967301,"%2":"9007199254740993","%3":1},{"group_id":2,"%2":3},7]})")
                                       .arg(QLatin1String(f.list), QLatin1String(f.id), QLatin1String(f.state))
                                       .toUtf8();
            // The first entry has a group id of 2^32 + 5 and an id of 2^53 + 1 given as text, and
            // both have to arrive exactly. The second lacks its state, which becomes 0. The bare 7
            // is no object, yet it still takes a place in the list as an entry of zeros.
            QTest::addRow("%s: entries in order", f.name)
                << f.decoder << two << true
                << QList<ReadEntry>{{Q_INT64_C(4294967301), Q_INT64_C(9007199254740993), 1}, {2, 3, 0}, {0, 0, 0}};
            // An empty list is a success for every family, whether its type is tested or not.
            QTest::addRow("%s: empty", f.name) << f.decoder << QStringLiteral(R"({"%1":[]})").arg(QLatin1String(f.list)).toUtf8() << true
                                               << QList<ReadEntry>{};
            // An object in place of the array gives false for the tested families and true for
            // tasks. Neither leaves an entry.
            QTest::addRow("%s: object", f.name) << f.decoder << QStringLiteral(R"({"%1":{"group_id":1}})").arg(QLatin1String(f.list)).toUtf8()
                                                << !f.tested << QList<ReadEntry>{};
            QTest::addRow("%s: missing", f.name) << f.decoder << QByteArray(R"({"other":[]})") << !f.tested << QList<ReadEntry>{};
            // A top level that is not an object fails for tasks too, so only the test of the list
            // itself differs there.
            QTest::addRow("%s: not an object", f.name) << f.decoder << QByteArray("[]") << false << QList<ReadEntry>{};
        }
    }

    // One body serves all families, because the wrapped decoder has already turned their records
    // into the same kind of entries.
    void readStateLists()
    {
        QFETCH(ReadStateDecoder, decoder);
        QFETCH(QByteArray, json);
        QList<ReadEntry> entries;
        // This call also fills the entries, so it has to come before they are compared.
        QTEST(decoder(json, &entries), "ok");
        QTEST(entries, "entries");
    }

    // Every row uses group 12 and a tip count of 3, because the test compares these two directly,
    // even for the row that fails.
    void tipReportsRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("unreadNotices");
        QTest::addColumn<QList<qint64>>("reportIds");
        QTest::newRow("ids") << QByteArray(R"({"group_id":12,"unread_notice_count":4,"unread_tip_count":3,"report_ids":[5,9]})") << true << 4
                             << QList<qint64>{5, 9};
        // The text "7" is converted, while the object gives 0 and still counts as an entry. The
        // missing notice count becomes 0 as well.
        QTest::newRow("text and object ids") << QByteArray(R"({"group_id":12,"unread_tip_count":3,"report_ids":["7",{}]})") << true << 0
                                             << QList<qint64>{7, 0};
        // A missing list fails the decoder, but the group id and the tip count are filled by then.
        QTest::newRow("missing ids") << QByteArray(R"({"group_id":12,"unread_tip_count":3})") << false << 0 << QList<qint64>{};
    }

    void tipReportsRead()
    {
        QFETCH(QByteArray, json);
        BllNoticeGroupReportMessageReadInfoStructOut read;
        QTEST(decodeBllNoticeGroupReportMessageReadInfoStructOut(json.constData(), &read), "ok");
        QCOMPARE(read.group_id, 12);
        QCOMPARE(read.unread_tip_count, 3);
        QTEST(read.unread_notice_count, "unreadNotices");
        QList<qint64> ids;
        for (const TipReportReadState &report : read.report_ids) {
            ids.append(report.report_id);
            // The list holds bare ids and no states, so the state has to be 0 in each entry.
            QCOMPARE(report.report_state, 0);
        }
        QTEST(ids, "reportIds");
    }

    void noticesSetRead()
    {
        BllNoticeGroupSetReadNoticeInfoStructOut counts;
        // Set to a value other than 0 beforehand, so that the 0 expected below can only come from
        // the decoder and not from the record's defaults.
        counts.unread_tip_count = 8;
        QVERIFY(decodeBllNoticeGroupSetReadNoticeInfoStructOut("{}", &counts));
        QCOMPARE(counts.group_id, 0);
        QCOMPARE(counts.unread_notice_count, 0);
        QCOMPARE(counts.unread_tip_count, 0);
        // Here the group id is text and larger than 32 bits, and it has to survive the conversion.
        QVERIFY(decodeBllNoticeGroupSetReadNoticeInfoStructOut(R"({"group_id":"4294967301","unread_notice_count":2,"unread_tip_count":1})", &counts));
        QCOMPARE(counts.group_id, Q_INT64_C(4294967301));
        QCOMPARE(counts.unread_notice_count, 2);
    }

    // The page decoder returns false and still delivers its head and the usable check-ins, so a
    // caller that discards the page on false would lose good data.
    void ongoingCheckIns()
    {
        const QByteArray json = decoderInput(QStringLiteral("@ongoing_check_ins.json"));
        BllOngoingCheckInListResStructOut page;
        // The check-in without options is left out; those after it are kept.
        QVERIFY(!decodeBllOngoingCheckInListResStructOut(json.constData(), &page));
        QCOMPARE(page.res_seq_id, Q_INT64_C(9007199254740993));
        QCOMPARE(page.result, 1);
        QCOMPARE(page.group_id, 5);
        QCOMPARE(page.read_count, 20);
        QCOMPARE(page.read_start_index, 40);
        QCOMPARE(page.safety_check_in_state, 1);
        QCOMPARE(page.check_in_list.size(), 2);

        const CheckInMemberInfoStruct &fire = page.check_in_list[0];
        // The page belongs to group 5, but that id is not copied into its check-ins.
        QCOMPARE(fire.group_id, 0);
        QCOMPARE(fire.check_in_id, 12);
        QCOMPARE(fire.check_in_title, QStringLiteral("Fire drill"));
        QCOMPARE(fire.start_time, Q_INT64_C(1700000000000));
        QCOMPARE(fire.end_time, Q_INT64_C(1700000600000));
        QCOMPARE(fire.reported_count, 3);
        QCOMPARE(fire.report_state, 1);
        QCOMPARE(fire.sender_name, QStringLiteral("Ana"));
        QCOMPARE(fire.sender_user_id, 11);
        QCOMPARE(fire.options.size(), 2);
        QCOMPARE(fire.options[0].option_name, QStringLiteral("Safe"));
        QCOMPARE(fire.options[0].option_report_count, 4);
        QCOMPARE(fire.options[1].option_report_count, 0); // counts are read as JSON numbers only

        // Id 14 directly follows 12 in the result, since the check-in left out does not leave a
        // gap.
        QCOMPARE(page.check_in_list[1].check_in_id, 14);
        QCOMPARE(page.check_in_list[1].group_id, 0);
        // Having no options in the record is not by itself a reason to drop a check-in.
        QVERIFY(page.check_in_list[1].options.isEmpty());
    }

    // Without check_in_list the decoder fails, yet the fields of the page head are already filled.
    void ongoingCheckInsWithoutList()
    {
        BllOngoingCheckInListResStructOut page;
        QVERIFY(!decodeBllOngoingCheckInListResStructOut(R"({"res_seq_id":3,"result":1,"group_id":5,"read_count":20,"read_start_index":0})", &page));
        QCOMPARE(page.res_seq_id, 3);
        QCOMPARE(page.read_count, 20);
        QVERIFY(page.check_in_list.isEmpty());

        // The name of the option is a number here. That does not fail the decoder; the option
        // stays and its name is empty.
        QVERIFY(decodeBllOngoingCheckInListResStructOut(R"({"result":1,"check_in_list":[{"check_in_id":1,"options":[{"option_name":2}]}]})", &page));
        QCOMPARE(page.check_in_list.size(), 1);
        QCOMPARE(page.check_in_list[0].options[0].option_name, QString());
    }

    // Organisation alerts follow the same pattern as the group alerts: ids may be numbers or text,
    // and a list that is no array fails.
    void orgAlertsRead()
    {
        BllOrgAlertReadInfoStructOut read;
        QVERIFY(decodeBllOrgAlertReadInfoStructOut(R"({"alerts":[{"alert_id":9007199254740993,"alert_state":1},{"alert_id":"4"}]})", &read));
        QCOMPARE(read.alerts.size(), 2);
        QCOMPARE(read.alerts[0].alert_id, Q_INT64_C(9007199254740993));
        QCOMPARE(read.alerts[0].alert_state, 1);
        // The id comes from the text "4".
        QCOMPARE(read.alerts[1].alert_id, 4);

        // A new record, because the one above already holds two alerts and could not show that a
        // failed list stays empty.
        BllOrgAlertReadInfoStructOut notArray;
        QVERIFY(!decodeBllOrgAlertReadInfoStructOut(R"({"alerts":{}})", &notArray));
        QVERIFY(notArray.alerts.isEmpty());
    }

    // Uses one record twice to tell two cases apart: text that does not parse leaves the record as
    // it was, while an empty object overwrites it.
    void orgUnreadStatus()
    {
        BllOrgGroupUnreadStatusNotifyStructOut status;
        QVERIFY(!decodeBllOrgGroupUnreadStatusNotifyStructOut("{\"group_id\":", &status));
        // The 1 is the value the record starts with, as nothing could be read from the broken
        // text.
        QCOMPARE(status.notice_group_type, 1);

        QVERIFY(decodeBllOrgGroupUnreadStatusNotifyStructOut("{}", &status));
        // The key is missing, so the field drops from its initial 1 to 0. A missing key and a
        // failed decode thus leave different values.
        QCOMPARE(status.notice_group_type, 0);

        BllOrgGroupUnreadStatusNotifyStructOut full;
        QVERIFY(decodeBllOrgGroupUnreadStatusNotifyStructOut(
            R"({"group_id":"4294967301","notice_group_type":1,"msg_count":9,"unread_count":2,"sender_name":"Office","group_name":"Parents","notice_type":3,"msg_info":"Buses late"})",
            &full));
        // 4294967301 is 2^32 + 5 and would shrink to 5 in 32 bits.
        QCOMPARE(full.group_id, Q_INT64_C(4294967301)); // group ids keep 64 bits, from text too
        QCOMPARE(full.msg_count, 9);
        QCOMPARE(full.unread_count, 2);
        QCOMPARE(full.group_name, QStringLiteral("Parents"));
        QCOMPARE(full.notice_type, 3);
        QCOMPARE(full.msg_info, QStringLiteral("Buses late"));
    }

    // Follows one page from its head to its notices. The first notice is checked field by field,
    // and the rest only through their send result.
    void orgHistoryPage()
    {
        const QByteArray json = decoderInput(QStringLiteral("@org_history_notice_update.json"));
        BllOrgHistoryNoticeUpdateStructOut page;
        QVERIFY(decodeBllOrgHistoryNoticeUpdateStructOut(json.constData(), &page));
        QCOMPARE(page.group_id, Q_INT64_C(4294967301));
        QCOMPARE(page.group_type, 2);
        QVERIFY(page.need_show_more);
        QCOMPARE(page.notice_array.size(), 4);

        const OrgNoticeInfo &first = page.notice_array[0];
        // The id field is unsigned, hence the suffix: QCOMPARE wants the same type on both sides.
        QCOMPARE(first.notice_id, 1001u);
        QCOMPARE(first.sql_id, 1);
        QCOMPARE(first.notice_type, quint8(2));
        QCOMPARE(first.sender_name, QStringLiteral("Office"));
        QCOMPARE(first.sender_short_num, 8001);
        QCOMPARE(first.time, Q_INT64_C(1700000000000));
        QCOMPARE(first.msg_info, QStringLiteral("Buses late"));
        QCOMPARE(first.recver_type, quint8(3));
        QVERIFY(first.recver_arr.isEmpty());

        // Here 0 means sent (the library's 1); 257 is no 1 in disguise.
        QList<int> sendResults;
        for (const OrgNoticeInfo &notice : page.notice_array)
            sendResults.append(notice.send_result);
        // Only the first notice counts as sent. The low byte of 257 is 1, so the value has to be
        // compared whole; cut to 8 bits first, it would pass for sent.
        QCOMPARE(sendResults, (QList<int>{0, 1, 1, 1}));
    }

    // Shows when the head of a page is read and which number forms it takes. The group type starts
    // at 1, which makes an untouched record recognisable.
    void orgHistoryPageHead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("groupId");
        QTest::addColumn<int>("groupType");
        // The input says group 5 and type 2, but the record keeps 0 and 1. The list is therefore
        // tested before the head is read, the reverse of the ongoing check-ins.
        QTest::newRow("no notice array") << QByteArray(R"({"group_id":5,"group_type":2,"need_show_more":true})") << false << qint64(0) << 1;
        QTest::newRow("notice array object") << QByteArray(R"({"group_id":5,"group_type":2,"notice_array":{}})") << false << qint64(0) << 1;
        // Numbers written as text are not converted here and give 0 for both fields, although
        // other decoders in these tests accept them.
        QTest::newRow("group id as text") << QByteArray(R"({"group_id":"5","group_type":"2","notice_array":[]})") << true << qint64(0) << 0;
        // 5.5 is no whole number, so the group id becomes 0 instead of being rounded to 5 or 6.
        // The group type is unaffected.
        QTest::newRow("fractional group id") << QByteArray(R"({"group_id":5.5,"group_type":2,"notice_array":[]})") << true << qint64(0) << 2;
    }

    void orgHistoryPageHead()
    {
        QFETCH(QByteArray, json);
        BllOrgHistoryNoticeUpdateStructOut page;
        QTEST(decodeBllOrgHistoryNoticeUpdateStructOut(json.constData(), &page), "ok");
        QTEST(page.group_id, "groupId");
        QTEST(page.group_type, "groupType");
        // The first row asks for more, but its decode fails before the flag is read, so false is
        // expected for every row.
        QVERIFY(!page.need_show_more);
        QVERIFY(page.notice_array.isEmpty());
    }

    // Numbers and text are mixed in one entry, and both id forms have to keep 64 bits.
    void orgGroupsRead()
    {
        BllOrgMessageReadInfoStructOut read;
        QVERIFY(decodeBllOrgMessageReadInfoStructOut(
            R"({"notices":[{"group_id":4294967301,"notice_group_type":2,"readed_notice_id":4294967296,"max_notice_id":"4294967299","unread_notice_count":-1}]})",
            &read));
        QCOMPARE(read.notices.size(), 1);
        const OrgGroupReadInfo &group = read.notices[0];
        QCOMPARE(group.group_id, Q_INT64_C(4294967301));
        QCOMPARE(group.notice_group_type, 2);
        // This is 2^32, which would become 0 in 32 bits and look like nothing had been read.
        QCOMPARE(group.readed_notice_id, Q_INT64_C(4294967296));
        QCOMPARE(group.max_notice_id, Q_INT64_C(4294967299));
        // Counts are signed, so -1 must not turn into a large positive number.
        QCOMPARE(group.unread_notice_count, -1);

        BllOrgMessageReadInfoStructOut missing;
        QVERIFY(!decodeBllOrgMessageReadInfoStructOut("{}", &missing));
        QVERIFY(missing.notices.isEmpty());
    }

    // The input has a main building, no other buildings and two in the management scope, and each
    // part goes to its own fields.
    void orgBuildings()
    {
        const QByteArray json = decoderInput(QStringLiteral("@org_buildings.json"));
        BllOrgInfoStructOut org;
        QVERIFY(decodeBllOrgInfoStructOut(json.constData(), &org));
        QCOMPARE(org.main_building_uid, QStringLiteral("B-1"));
        QCOMPARE(org.main_building_name, QStringLiteral("Main hall"));
        QVERIFY(org.other_buildings.isEmpty());
        QCOMPARE(org.mgt_scope_buildings.size(), 2);
        // The type is written once for the whole scope and copied into every building of it, so
        // both entries show 1.
        QCOMPARE(org.mgt_scope_buildings[0].type, 1);
        QCOMPARE(org.mgt_scope_buildings[0].building_uid, QStringLiteral("B-2"));
        QCOMPARE(org.mgt_scope_buildings[0].building_name, QStringLiteral("Gym"));
        QCOMPARE(org.mgt_scope_buildings[1].type, 1);
        QCOMPARE(org.mgt_scope_buildings[1].building_name, QString()); // texts are read as JSON strings only
    }

    // Removes or spoils one part at a time. The columns show how far the decoder got: it goes from
    // the main building to the others and then to the scope, and stops at the first part it cannot
    // use.
    void orgBuildingParts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("mainUid");
        QTest::addColumn<int>("others");
        QTest::addColumn<QList<int>>("scopeTypes");
        const QByteArray main = R"("main_building":{"building_uid":"B-1","building_name":"Main hall"})";
        // The "x" is no object but still counts as a building, which is why the rows below expect
        // 2 others.
        const QByteArray others = R"("other_buildings":[{"building_uid":"B-4","building_name":"Annex"},"x"])";
        // The scope type is converted from text only, so the number 1 gives 0. The decode still
        // succeeds. Qt Test turns the plain literal "B-1" into the QString of its column.
        QTest::newRow("scope type as number") << "{" + main + "," + others + R"(,"mgt_scope":{"type":1,"buildings":[{}]}})" << true << "B-1" << 2
                                              << QList<int>{0};
        // Text that is not a decimal number gives 0 as well, so "A" is not read as a hexadecimal
        // digit.
        QTest::newRow("scope type not decimal") << "{" + main + "," + others + R"(,"mgt_scope":{"type":"A","buildings":[{}]}})" << true << "B-1"
                                                << 2 << QList<int>{0};
        // The first part already fails, so nothing is filled, even though the two other parts are
        // well formed.
        QTest::newRow("main building as text") << QByteArray(R"({"main_building":"B-1","other_buildings":[],"mgt_scope":{"type":"1","buildings":[]}})")
                                               << false << "" << 0 << QList<int>{};
        // The scope here is valid and has one building, yet the list of types stays empty, because
        // the missing part before it ends the decode.
        QTest::newRow("no other buildings") << "{" + main + R"(,"mgt_scope":{"type":"1","buildings":[{}]}})" << false << "B-1" << 0
                                            << QList<int>{};
        QTest::newRow("no scope") << "{" + main + "," + others + "}" << false << "B-1" << 2 << QList<int>{};
        // The main building and both others are kept, as only the last part is wrong.
        QTest::newRow("scope buildings object") << "{" + main + "," + others + R"(,"mgt_scope":{"type":"1","buildings":{}}})" << false << "B-1"
                                                << 2 << QList<int>{};
    }

    void orgBuildingParts()
    {
        QFETCH(QByteArray, json);
        BllOrgInfoStructOut org;
        QTEST(decodeBllOrgInfoStructOut(json.constData(), &org), "ok");
        QTEST(org.main_building_uid, "mainUid");
        QTEST(int(org.other_buildings.size()), "others");
        // Collecting the types also checks the number of scope buildings, since each adds one
        // entry.
        QList<int> types;
        for (const MgtScopeBuildingInfo &building : org.mgt_scope_buildings)
            types.append(building.type);
        QTEST(types, "scopeTypes");
    }

    // The flag may come as a number, a boolean or text. The text row matters most: "false" is a
    // filled string but has to count as false.
    void rosterEvents_data()
    {
        QTest::addColumn<QByteArray>("needPlay");
        QTest::addColumn<bool>("expected");
        QTest::newRow("number 1") << QByteArray("1") << true;
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("text false") << QByteArray("\"false\"") << false;
        QTest::newRow("0") << QByteArray("0") << false;
    }

    void rosterEvents()
    {
        // The start and close events share the decoder and the record.
        QFETCH(QByteArray, needPlay);
        // The value of need_play is appended as raw JSON, so quotes in a row stay part of the
        // input. prompt_window is fixed to true, which keeps it apart from the flag under test.
        const QByteArray json = R"({"sql_id":1,"group_id":4294967301,"roster_event_id":3,"roster_event_uuid":"u-3","group_name":"Class 4B",
            "sender_id":5,"sender_name":"Ana","timestamp":1700000000000,"information":"Attendance open","prompt_window":true,"need_play":)"
                                + needPlay + '}';
        BllRosterEventInfoStructOut event;
        QVERIFY(decodeBllRosterEventInfoStructOut(json.constData(), &event));
        QCOMPARE(event.sql_id, 1);
        QCOMPARE(event.group_id, Q_INT64_C(4294967301));
        QCOMPARE(event.roster_event_id, 3);
        QCOMPARE(event.roster_event_uuid, QStringLiteral("u-3"));
        QCOMPARE(event.group_name, QStringLiteral("Class 4B"));
        QCOMPARE(event.sender_id, 5);
        QCOMPARE(event.sender_name, QStringLiteral("Ana"));
        QCOMPARE(event.timestamp, Q_INT64_C(1700000000000));
        QCOMPARE(event.information, QStringLiteral("Attendance open"));
        QVERIFY(event.prompt_window);
        QTEST(event.need_play, "expected");
    }

    void rosterEventActive()
    {
        BllRosterEventActiveInfoStructOut active;
        QVERIFY(decodeBllRosterEventActiveInfoStructOut(R"({"group_id":2,"is_active":"true","roster_event_id":3,"roster_event_uuid":"u-3"})", &active));
        QCOMPARE(active.group_id, 2);
        // The flag is given as the text "true", which counts like the boolean.
        QVERIFY(active.is_active);
        QCOMPARE(active.roster_event_id, 3);
        QCOMPARE(active.roster_event_uuid, QStringLiteral("u-3"));
    }

    // The zoom flag starts as true in the record. That makes it possible to see whether a decode
    // wrote the settings or left them alone.
    void panicMapSettings_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("compass");
        QTest::addColumn<bool>("zoom");
        QTest::addColumn<QString>("mapSwitch");
        QTest::newRow("all") << QByteArray(R"({"group_id":4,"compass":true,"map_switch":"on","zoom":1})") << true << true << true << "on";
        QTest::newRow("empty turns zoom off") << QByteArray("{}") << true << false << false << "";
        QTest::newRow("unparsable keeps defaults") << QByteArray("{\"zoom\":") << false << false << true << "";
    }

    void panicMapSettings()
    {
        QFETCH(QByteArray, json);
        // Each row needs a new record, because the last one depends on the initial values.
        BllGetPanicMapSettingsStructOut settings;
        QTEST(decodeBllGetPanicMapSettingsStructOut(json.constData(), &settings), "ok");
        QTEST(settings.compass, "compass");
        QTEST(settings.zoom, "zoom");
        QTEST(settings.map_switch, "mapSwitch");
    }

    // Members come in three lists with one record type. Fields missing from the input or of
    // another type become empty texts without failing the decoder.
    void receivers()
    {
        const QByteArray json = decoderInput(QStringLiteral("@receiver_members.json"));
        BllSmsOrEmailReceiversMemberStructOut receivers;
        QVERIFY(decodeBllSmsOrEmailReceiversMemberStructOut(json.constData(), &receivers));
        QCOMPARE(receivers.group_id, 44);
        QCOMPARE(receivers.res_seq_id, 45);
        QVERIFY(receivers.download_status);
        QCOMPARE(receivers.extra_value, 0);

        QCOMPARE(receivers.has_permission.size(), 2);
        QCOMPARE(receivers.has_permission[0].name, QStringLiteral("Ann"));
        QCOMPARE(receivers.has_permission[0].email, QStringLiteral("ann@example.org"));
        QCOMPARE(receivers.has_permission[0].phone, QStringLiteral("+15550100"));
        QCOMPARE(receivers.has_permission[0].countrycode, QString());
        QCOMPARE(receivers.has_permission[1].name, QString());
        // spare_code is the number of the list a member came from: 0 for has_permission, 1 for
        // no_permission and 2 for unsubscrib.
        QCOMPARE(receivers.has_permission[1].spare_code, 0);

        // Texts are read as JSON strings only; each member names its list.
        QCOMPARE(receivers.no_permission.size(), 1);
        QCOMPARE(receivers.no_permission[0].name, QStringLiteral("Bo"));
        QCOMPARE(receivers.no_permission[0].email, QString());
        QCOMPARE(receivers.no_permission[0].phone, QString());
        QCOMPARE(receivers.no_permission[0].spare_code, 1);
        QCOMPARE(receivers.unsubscrib.size(), 1);
        QCOMPARE(receivers.unsubscrib[0].email, QStringLiteral("cy@example.org"));
        QCOMPARE(receivers.unsubscrib[0].spare_code, 2);

        // Decoding again appends: the lists are never cleared.
        QVERIFY(decodeBllSmsOrEmailReceiversMemberStructOut(json.constData(), &receivers));
        // The same input decoded twice gives 2 + 2 = 4 and 1 + 1 = 2 members, so a caller that
        // wants just the new ones has to pass a new record.
        QCOMPARE(receivers.has_permission.size(), 4);
        QCOMPARE(receivers.unsubscrib.size(), 2);
    }

    // One list is an object and another is missing, and the decoder still succeeds with both
    // empty. This is more lenient than the read-state lists, most of which fail on such input.
    void receiverListsOfOtherTypes()
    {
        BllSmsOrEmailReceiversMemberStructOut receivers;
        QVERIFY(decodeBllSmsOrEmailReceiversMemberStructOut(
            R"({"group_id":1,"has_permission":{"name":"x"},"unsubscrib":[{"name":"Dee","email":"dee@example.org"}]})", &receivers));
        QVERIFY(receivers.has_permission.isEmpty());
        QVERIFY(receivers.no_permission.isEmpty());
        QCOMPARE(receivers.unsubscrib.size(), 1);
        QCOMPARE(receivers.unsubscrib[0].name, QStringLiteral("Dee"));
        // The code belongs to the list and not to its position among the filled ones, so it is 2
        // even when the other two are empty.
        QCOMPARE(receivers.unsubscrib[0].spare_code, 2);
    }

    // The ids run from 1 to 5, each used once, so two fields filled from each other's keys would
    // be noticed.
    void taskEvents()
    {
        BllTaskMPreviousTaskCompletedInfoStructOut completed;
        QVERIFY(decodeBllTaskMPreviousTaskCompletedInfoStructOut(
            R"({"sql_id":1,"task_id":2,"group_id":3,"taskm_id":4,"notice_id":5,"task_name":"Sweep","group_name":"Crew","taskm_name":"Drill","completed_time":1700000000000})",
            &completed));
        QCOMPARE(completed.sql_id, 1);
        QCOMPARE(completed.task_id, 2);
        QCOMPARE(completed.group_id, 3);
        QCOMPARE(completed.taskm_id, 4);
        QCOMPARE(completed.notice_id, 5);
        QCOMPARE(completed.task_name, QStringLiteral("Sweep"));
        QCOMPARE(completed.group_name, QStringLiteral("Crew"));
        QCOMPARE(completed.taskm_name, QStringLiteral("Drill"));
        QCOMPARE(completed.completed_time, Q_INT64_C(1700000000000));

        BllTaskMTaskStatusSubmitInfoStructOut submit;
        QVERIFY(decodeBllTaskMTaskStatusSubmitInfoStructOut(
            R"({"sql_id":1,"task_id":2,"sender_name":"Ana","submit_time":1700000000001,"submit_action":"3","submit_user_id":9007199254740993})", &submit));
        QCOMPARE(submit.task_id, 2);
        QCOMPARE(submit.sender_name, QStringLiteral("Ana"));
        QCOMPARE(submit.submit_time, Q_INT64_C(1700000000001));
        // The action comes as the text "3", while the user id below is a number beyond the range a
        // double holds exactly.
        QCOMPARE(submit.submit_action, 3);
        QCOMPARE(submit.submit_user_id, Q_INT64_C(9007199254740993));

        // The assigned-count and status-update events share one decoder.
        BllTaskMTaskAssignedCountUpdateStructOut count;
        // The count is converted from text too.
        QVERIFY(decodeBllTaskMTaskAssignedCountUpdateStructOut(R"({"group_id":3,"assigned_count":"6"})", &count));
        QCOMPARE(count.group_id, 3);
        QCOMPARE(count.assigned_count, 6);
    }

    // Each row gives the value of edit_info and the assignees expected from it. A null byte array
    // means that the key is left out altogether.
    void assigneeEdits_data()
    {
        QTest::addColumn<QByteArray>("editInfo");
        QTest::addColumn<QList<qint64>>("assignees");
        QTest::newRow("edits in order") << QByteArray(R"([{"edit_type":1,"assignee_user_id":21,"assignee_user_name":"Bo"},{"edit_type":"2","assignee_user_id":22}])")
                                        << QList<qint64>{21, 22};
        // An edit_info that is not an array gives no edits, but the decoder still returns true.
        QTest::newRow("object") << QByteArray(R"({"edit_type":1})") << QList<qint64>{};
        QTest::newRow("missing") << QByteArray() << QList<qint64>{};
    }

    void assigneeEdits()
    {
        QFETCH(QByteArray, editInfo);
        QByteArray json = R"({"sql_id":1,"task_id":2,"group_id":3,"taskm_id":4,"taskm_name":"Drill","task_name":"Sweep","group_name":"Crew",
            "edit_user_id":5,"sender_name":"Ana","edit_time":1700000000002)";
        // Tests for null and not for empty: an empty value would leave a key without a value and
        // break the JSON.
        if (!editInfo.isNull())
            json += ",\"edit_info\":" + editInfo;
        json += '}';
        BllTaskMTaskAssigneeEditInfoStructOut edit;
        QVERIFY(decodeBllTaskMTaskAssigneeEditInfoStructOut(json.constData(), &edit));
        QCOMPARE(edit.taskm_name, QStringLiteral("Drill"));
        QCOMPARE(edit.edit_user_id, 5);
        QCOMPARE(edit.sender_name, QStringLiteral("Ana"));
        QCOMPARE(edit.edit_time, Q_INT64_C(1700000000002));
        QList<qint64> assignees;
        for (const TaskMAssigneeEditItem &item : edit.edit_info)
            assignees.append(item.assignee_user_id);
        QTEST(assignees, "assignees");
        // Only the row with two edits gets here, so the indexes 0 and 1 exist.
        if (!assignees.isEmpty()) {
            QCOMPARE(edit.edit_info[0].assignee_user_name, QStringLiteral("Bo"));
            // The second edit has its type as the text "2".
            QCOMPARE(edit.edit_info[1].edit_type, 2);
        }

        // A new record on text that does not parse: the time is 0 and the list is empty, with
        // nothing carried over from the edits above.
        BllTaskMTaskAssigneeEditInfoStructOut failed;
        QVERIFY(!decodeBllTaskMTaskAssigneeEditInfoStructOut("{\"sql_id\":", &failed));
        QCOMPARE(failed.edit_time, 0);
        QVERIFY(failed.edit_info.isEmpty());
    }
};

// Starts the tests without any application object, so a test added here that needs an event loop
// would require another main macro.
QTEST_APPLESS_MAIN(TstReadStateListEvents)
#include "tst_read_state_list_events.moc"
