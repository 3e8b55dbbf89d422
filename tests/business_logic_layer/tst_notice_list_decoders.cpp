/*
 * Feeds JSON to the decoders for a group's unread list, a page of its history and a new report,
 * and compares the records they fill. The fixture is loaded once into m_unreadList, which both
 * whole-list tests read: one passes it on unchanged, the other takes its notices out and wraps
 * them in a history page, and both end in verifyNoticeOfEveryKind. That way the two decoders are
 * held to the same result for the same notices. The other tests use their own inputs to fix what
 * happens with empty lists, malformed notices, wrong types and report steps.
 */
#include "decoders/tl_new_report_decoders.h"
#include "decoders/tl_notice_list_decoders.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// The unread list and the history page of a group, one notice of every kind,
// and the new-report event that shares the report steps.
class TstNoticeListDecoders : public QObject
{
    Q_OBJECT

    QByteArray m_unreadList;

    // A list that does not parse, or has no notice_array, gives an empty array here instead of an
    // error, so a bad fixture shows up later as a wrong notice count.
    static QJsonArray noticesOf(const QByteArray &list)
    {
        return QJsonDocument::fromJson(list).object().value(QStringLiteral("notice_array")).toArray();
    }

    // Writes the page fields itself and takes only the notices from the caller. private_user_id is
    // left out on purpose of the value checks: the history test expects 0 for it.
    static QByteArray historyPage(const QJsonArray &notices)
    {
        QJsonObject page;
        page.insert(QStringLiteral("group_id"), 9);
        page.insert(QStringLiteral("scope_type"), 2);
        page.insert(QStringLiteral("need_show_more"), true);
        page.insert(QStringLiteral("push_finish"), true);
        page.insert(QStringLiteral("notice_array"), notices);
        return QJsonDocument(page).toJson(QJsonDocument::Compact);
    }

    // Joins raw text instead of building a QJsonObject, so the notices reach the decoder byte for
    // byte. The flags min_id_get and push_finish are absent from this list.
    static QByteArray unreadList(const QByteArray &noticesJson)
    {
        return R"({"group_id":9,"notice_array":)" + noticesJson + "}";
    }

    // The fixture holds one notice of every kind, in this order.
    static void verifyNoticeOfEveryKind(const QList<HistoryNoticeInfo> &notices)
    {
        // QCOMPARE returns from this function when it fails, so a short list stops here and the
        // indexes below, up to 21, stay in range.
        QCOMPARE(notices.size(), 22);

        const HistoryNoticeInfo &text = notices[0];
        // The id lies below 2^53 = 9007199254740992, so it stays exact even as a double. The
        // history test needs that margin, since Qt parses and rewrites its notices first.
        QCOMPARE(text.notice_id, Q_INT64_C(9007199254740000));
        QCOMPARE(text.msg, QString::fromUtf8("Plain text \xc3\xa9"));
        QCOMPARE(text.file_size, quint32(4096));
        QCOMPARE(text.file_duration, 12);
        QCOMPARE(text.sender_type, quint8(2));
        QCOMPARE(text.recever_type, quint8(3));
        QCOMPARE(text.alert_type, QStringLiteral("Lockdown"));
        QCOMPARE(text.latitude, 40.5);
        QCOMPARE(text.longtitude, -73.25); // the notice's own key, not `longitude`
        QCOMPARE(text.send_status, 2);
        QVERIFY(text.anonymous);
        QCOMPARE(text.drill, 1);
        // A receiver with the value 0 stays in the list and keeps its position.
        QCOMPARE(text.recver_list, (QList<quint64>{5, 6, 0}));
        QCOMPARE(text.alert_location_json.size(), 1);
        QCOMPARE(text.alert_location_json[0].radius, 300);
        QCOMPARE(text.alert_location_json[0].longitude, -73.25);
        QCOMPARE(text.alert_location_json[0].location_name, QStringLiteral("Gym"));
        QCOMPARE(text.escalation_groups_json.size(), 1);
        QCOMPARE(text.escalation_groups_json[0].group_name, QStringLiteral("District"));
        QCOMPARE(text.alert_scope.size(), 1);
        QCOMPARE(text.alert_scope[0].group_id, 33);
        QCOMPARE(text.alert_scope[0].is_group_e911, 0); // only id and name are filled
        QCOMPARE(text.report_event_type, 0);

        // Notices 1 and 2 both land in calendar_info, so the filled member alone does not tell the
        // two kinds apart. The same holds for the roster, map and member-change pairs below.
        QCOMPARE(notices[1].calendar_info.event_id, 41);
        QCOMPARE(notices[1].calendar_info.sponsor_name, QStringLiteral("Acme"));
        QCOMPARE(notices[1].calendar_info.sql_id, 0);
        QCOMPARE(notices[2].calendar_info.subject, QStringLiteral("Fair moved"));

        const BLLForwardNewsInfoStructOut &news = notices[3].news_info;
        QCOMPARE(news.news_id, 52);
        QCOMPARE(news.push_timestamp, QStringLiteral("2024-01-01"));
        QCOMPARE(news.sponsors.size(), 2);
        QCOMPARE(news.sponsors[1].sponsor_name, QStringLiteral("S2"));
        QCOMPARE(notices[3].calendar_info.event_id, 0); // status 19 fills only the news

        // Each half of a pair is checked through a different field: 4 by its uuid and 5 by its
        // numeric id, then 6 by name and 7 by id.
        QCOMPARE(notices[4].roster_event_json.roster_event_uuid, QStringLiteral("r-61"));
        QCOMPARE(notices[5].roster_event_json.roster_event_id, 62);
        QCOMPARE(notices[6].map_share_json.map_name, QStringLiteral("Campus"));
        QCOMPARE(notices[7].map_share_json.map_share_id, 64);

        const CheckInStartInfoJsonStruct &start = notices[8].check_in_start_json;
        QCOMPARE(start.check_in_id, 71);
        QCOMPARE(start.is_restart_check_in, 1);
        QCOMPARE(start.check_in_option_list.size(), 2);
        QCOMPARE(start.check_in_option_list[1].check_in_option, QStringLiteral("Need help"));
        QCOMPARE(start.sender_alias, QStringLiteral("Principal"));
        // Checking the second user, not just the count, shows that the entries keep their order.
        QCOMPARE(notices[9].check_in_report_json.report_users.size(), 2);
        QCOMPARE(notices[9].check_in_report_json.report_users[1].name, QStringLiteral("Bo"));
        QCOMPARE(notices[9].check_in_report_json.comment, QStringLiteral("Room 4"));
        QCOMPARE(notices[10].check_in_close_json.close_sender_user_id, 88);

        QCOMPARE(notices[11].taskm_start_json.taskm_name, QStringLiteral("Sweep"));
        QCOMPARE(notices[11].taskm_start_json.spare_id, 0);
        QCOMPARE(notices[12].taskm_task_status_submit_json.task_id, 82);
        QCOMPARE(notices[12].taskm_task_status_submit_json.submit_action, 2);
        QCOMPARE(notices[13].taskm_close_json.handle_information, QStringLiteral("Done"));
        QCOMPARE(notices[14].taskm_task_assignee_edit_json.edit_info.size(), 2);
        QCOMPARE(notices[14].taskm_task_assignee_edit_json.edit_info[1].edit_type, 2);
        // A time of this size, 1700000000208, does not fit in 32 bits, so the field has to stay 64
        // bits wide.
        QCOMPARE(notices[15].taskm_previous_task_completed_json.completed_time, Q_INT64_C(1700000000208));

        // An assessment carries the notice's sender, not its own.
        QCOMPARE(notices[16].assessment_start_json.sender_name, QStringLiteral("Sender 16"));
        QCOMPARE(notices[16].assessment_start_json.assessment_type, quint8(2));
        QCOMPARE(notices[17].assessment_close_json.sender_name, QStringLiteral("Sender 17"));
        QCOMPARE(notices[17].assessment_close_json.handle_information, QStringLiteral("Closed"));

        // The member-change time is compared as a full 64-bit value too. Notice 19 fills the same
        // member and is checked through its second user.
        QCOMPARE(notices[18].group_members_change_Json.users.size(), 1);
        QCOMPARE(notices[18].group_members_change_Json.time, Q_INT64_C(1700000000211));
        QCOMPARE(notices[19].group_members_change_Json.users[1].id, 98);

        const NoticeForwardInfoSturct &external = notices[20].external_message;
        QCOMPARE(external.subject, QStringLiteral("Newsletter"));
        QCOMPARE(external.text_color_r, 12);
        QCOMPARE(external.text_color_b, 7);
        QCOMPARE(external.background_color_r, 255);
        QCOMPARE(external.background_color_g, 0); // a fraction is not a colour component
        QCOMPARE(external.background_color_b, 0); // nor is a string
        QCOMPARE(external.icon_path, QStringLiteral("/cache/icon.png"));

        // One notice can carry several report steps side by side, and every step's data is kept.
        // The close has a comment but no report id, so it does not set the event type; the forward
        // does, which gives 6.
        const HistoryNoticeInfo &report = notices[21];
        QCOMPARE(report.report_new.report_id, 5);
        QCOMPARE(report.report_new.is_anonymous, 1);
        QCOMPARE(report.report_close.report_comment, QStringLiteral("no id"));
        QCOMPARE(report.report_forward_to.forward_to.size(), 2);
        QCOMPARE(report.report_forward_to.forward_to[1].group_id, 0);
        QCOMPARE(report.report_event_type, 6); // the last step with a report id
    }

private slots:
    // Qt Test runs this once before the other tests and skips them all if it fails, so they can
    // rely on m_unreadList being loaded.
    void initTestCase()
    {
        // TL_FIXTURES_DIR has to be a string literal defined by the build, because it is joined to
        // the path at compile time.
        QFile file(QStringLiteral(TL_FIXTURES_DIR "/decoders/unread_notice_list.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_unreadList = file.readAll();
    }

    // Takes the fixture unchanged, so this is the direct route from file to records.
    void unreadListOfEveryKind()
    {
        BllGetAllUnreadNoticeStructOut unread;
        QVERIFY(decodeBllGetAllUnreadNoticeStructOut(m_unreadList.constData(), &unread));
        QCOMPARE(unread.group_id, 9);
        QVERIFY(unread.min_id_get);
        // The two flags are expected to differ, so a mix-up between them would be noticed.
        QVERIFY(!unread.push_finish);
        verifyNoticeOfEveryKind(unread.notice_array);
    }

    // Sends the fixture's notices through the history decoder. They have been parsed and written
    // out again by Qt, so key order and spacing may differ from the file, and the records still
    // have to match.
    void historyPageOfEveryKind()
    {
        BllGetHistoryNoticeStructOut page;
        // The temporary byte array lives until the end of the whole expression, so the pointer
        // from constData() stays valid during the call. It must not be stored for later use.
        QVERIFY(decodeBllGetHistoryNoticeStructOut(historyPage(noticesOf(m_unreadList)).constData(), &page));
        QCOMPARE(page.group_id, 9);
        QCOMPARE(page.scope_type, 2);
        // historyPage writes no private_user_id, so this is the value for a missing key.
        QCOMPARE(page.private_user_id, 0);
        QVERIFY(page.need_show_more);
        verifyNoticeOfEveryKind(page.notice_array);
    }

    // An empty notice_array counts as success, and flags missing from the input come out false.
    void emptyLists()
    {
        BllGetAllUnreadNoticeStructOut unread;
        QVERIFY(decodeBllGetAllUnreadNoticeStructOut(R"({"group_id":9,"notice_array":[]})", &unread));
        QCOMPARE(unread.group_id, 9);
        QVERIFY(!unread.min_id_get && !unread.push_finish);
        QVERIFY(unread.notice_array.isEmpty());

        BllGetHistoryNoticeStructOut page;
        QVERIFY(decodeBllGetHistoryNoticeStructOut(R"({"need_show_more":true,"scope_type":2,"notice_array":[]})", &page));
        QVERIFY(page.need_show_more);
        // Valid JSON is not enough: the top level has to be an object. The page still comes from
        // the previous call, so only the return value says something here.
        QVERIFY(!decodeBllGetHistoryNoticeStructOut("[]", &page));
    }

    // Every row is one notice to be placed between two good ones. For the types 201 to 203
    // json_obj is a string that holds JSON text of its own, hence the double escaping; for news,
    // type 1 with status_code 19, it is a plain object.
    void malformedNoticeIsSkipped_data()
    {
        QTest::addColumn<QByteArray>("notice");
        // The outer notice is valid JSON and only the text inside the string is broken, so the
        // failure belongs to this notice and not to the list.
        QTest::newRow("check-in start text not JSON") << QByteArray("{\"notice_type\":201,\"json_obj\":\"{not json\"}");
        // The same content as an object is refused, because this kind expects text.
        QTest::newRow("check-in start given as an object") << QByteArray(R"({"notice_type":201,"json_obj":{"check_in_start_json":{}}})");
        // check_in is present with its id, yet the missing options alone cost the whole notice.
        QTest::newRow("check-in without options")
            << QByteArray("{\"notice_type\":201,\"json_obj\":\"{\\\"check_in_start_json\\\":{\\\"check_in\\\":{\\\"check_in_id\\\":1}}}\"}");
        QTest::newRow("check-in start without check_in")
            << QByteArray("{\"notice_type\":201,\"json_obj\":\"{\\\"check_in_start_json\\\":{}}\"}");
        QTest::newRow("report without its object") << QByteArray("{\"notice_type\":202,\"json_obj\":\"{\\\"report_users\\\":[]}\"}");
        QTest::newRow("close without its object") << QByteArray("{\"notice_type\":203,\"json_obj\":\"{}\"}");
        // A missing sponsors list and one of the wrong type both reject the news notice.
        QTest::newRow("news without sponsors") << QByteArray(R"({"notice_type":1,"status_code":19,"json_obj":{"news_id":3}})");
        QTest::newRow("news sponsors not an array") << QByteArray(R"({"notice_type":1,"status_code":19,"json_obj":{"sponsors":{}}})");
    }

    // The malformed notice is left out; the ones around it are kept and the
    // decoder reports false.
    void malformedNoticeIsSkipped()
    {
        QFETCH(QByteArray, notice);
        // The neighbours carry no notice_type, so the notice in the middle is the only one that
        // can fail.
        const QByteArray notices = R"([{"notice_id":1,"msg":"first"},)" + notice + R"(,{"notice_id":3,"msg":"third"}])";

        BllGetAllUnreadNoticeStructOut unread;
        QVERIFY(!decodeBllGetAllUnreadNoticeStructOut(unreadList(notices).constData(), &unread));
        QCOMPARE(unread.group_id, 9);
        // Three notices go in and one is dropped, so the third moves up to index 1. Positions in
        // the result therefore need not match positions in the input.
        QCOMPARE(unread.notice_array.size(), 2);
        QCOMPARE(unread.notice_array[0].notice_id, 1);
        QCOMPARE(unread.notice_array[1].notice_id, 3);

        // The text is parsed by Qt before it is wrapped, so each row has to be valid JSON on the
        // outside. A syntax error would leave an empty array and the page would decode without
        // failing.
        BllGetHistoryNoticeStructOut page;
        QVERIFY(!decodeBllGetHistoryNoticeStructOut(historyPage(QJsonDocument::fromJson(notices).array()).constData(), &page));
        QCOMPARE(page.notice_array.size(), 2);
        QCOMPARE(page.notice_array[1].msg, QStringLiteral("third"));
    }

    // Unlike the malformed notices above, these values of the wrong type do not fail the decoder:
    // it returns true, keeps all five notices and leaves defaults in the affected fields.
    void wrongTypesFallBackToDefaults()
    {
        QFile file(QStringLiteral(TL_FIXTURES_DIR "/decoders/unread_notices_of_wrong_types.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        BllGetAllUnreadNoticeStructOut unread;
        QVERIFY(decodeBllGetAllUnreadNoticeStructOut(file.readAll().constData(), &unread));
        QCOMPARE(unread.notice_array.size(), 5);
        QCOMPARE(unread.notice_array[0].notice_type, quint8(0));
        // The id is still read although the user list of the same report comes out empty, so one
        // bad field does not spoil the others.
        QCOMPARE(unread.notice_array[1].check_in_report_json.check_in_id, 4);
        QVERIFY(unread.notice_array[1].check_in_report_json.report_users.isEmpty());
        QCOMPARE(unread.notice_array[2].taskm_start_json.taskm_id, 0);
        QVERIFY(unread.notice_array[2].alert_scope.isEmpty());
        QCOMPARE(unread.notice_array[2].report_event_type, 0);
        QVERIFY(unread.notice_array[3].news_info.sponsors.isEmpty());
        // 457 keeps its low 8 bits: a check-in start.
        QCOMPARE(unread.notice_array[4].notice_type, quint8(201));
        // The payload is chosen by the narrowed type: 457 - 256 = 201, so the start data is read
        // and its id 5 arrives.
        QCOMPARE(unread.notice_array[4].check_in_start_json.check_in_id, 5);
    }

    // The text in a row is placed after the last field of an object, so it is either empty or
    // begins with a comma. The number is the event type expected from those steps.
    void newReportEvent_data()
    {
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<int>("eventType");
        QTest::newRow("none") << QByteArray() << 0;
        // A step that is not an object is ignored, and the type stays 0 as if the key were
        // missing.
        QTest::newRow("close as a string") << QByteArray(R"(,"report_close":"x")") << 0;
        // Both steps have a report id, so the open sets 3 and the comment then raises it to 4.
        QTest::newRow("open then comment") << QByteArray(R"(,"report_open":{"report_id":5},"report_comment":{"report_id":6,"report_comment":"hi"})") << 4;
        // Without a report id the comment does not count as a step, and the type stays at the 3
        // set by the open.
        QTest::newRow("comment without id") << QByteArray(R"(,"report_open":{"report_id":5},"report_comment":{"report_comment":"hi"})") << 3;
        QTest::newRow("escalation") << QByteArray(R"(,"report_escalation_from":{"report_id":8,"is_anonymous":1,"escalation_from":[{"group_id":3,"group_name":"Up"}]})") << 7;
    }

    void newReportEvent()
    {
        QFETCH(QByteArray, steps);
        // sender_type 257 is 256 + 1, so the 8-bit field keeps 1. anonymous is given as the number
        // 1 and has to become true.
        const QByteArray json = R"({"sql_id":1,"group_id":2,"anonymous":1,"sender_type":257,"recever_type":3,"sender_name":"Anon")" + steps + "}";
        BllCallbackNewReportInfoStructOut report;
        QVERIFY(decodeBllCallbackNewReportInfoStructOut(json.constData(), &report));
        QVERIFY(report.anonymous);
        QCOMPARE(report.sender_type, quint8(1));
        QTEST(report.report_event_type, "eventType");
        // This matches two rows, one of them the comment without an id: its text is read even
        // though it does not change the event type.
        if (steps.contains("report_comment"))
            QCOMPARE(report.report_comment.report_comment, QStringLiteral("hi"));
        if (steps.contains("escalation")) {
            QCOMPARE(report.report_escalation_from.is_anonymous, 1);
            QCOMPARE(report.report_escalation_from.escalation_from.size(), 1);
            QCOMPARE(report.report_escalation_from.escalation_from[0].group_name, QStringLiteral("Up"));
        }
    }

    // The forward step has an id but no forward_from list, which leaves that list empty without
    // failing the decoder. The event type is 5, the close.
    void reportStepsOnlyReadTheirOwnKeys()
    {
        BllCallbackNewReportInfoStructOut report;
        QVERIFY(decodeBllCallbackNewReportInfoStructOut(R"({"report_close":{"report_id":2,"is_anonymous":1},"report_forward_from":{"report_id":3}})", &report));
        QCOMPARE(report.report_close.report_id, 2);
        QVERIFY(report.report_forward_from.forward_from.isEmpty());
        QCOMPARE(report.report_event_type, 5);
    }
};

// Runs the tests with a core application and no GUI. The moc file has to be included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstNoticeListDecoders)
#include "tst_notice_list_decoders.moc"
