/*
 * Feeds JSON texts to the decoders and compares the records they fill with expected values. Qt
 * Test runs the private slots; where a slot has a companion ending in _data, that one builds a
 * table first and the slot then runs once per row. Short texts stand inline, longer ones come from
 * decoderInput, and in both cases the record is a local of the slot, so the tests share no state
 * and need no order. Many inputs put a wrong JSON type beside a right one, which pins down where a
 * decoder converts, where it falls back to an empty value and where it returns false.
 */
#include "decoders/tl_badge_pass_emergency_contact_events.h"
#include "decoders/tl_external_message_events.h"
#include "decoders/tl_fast_alert_resource_events.h"
#include "decoders/tl_forwarded_news_calendar_events.h"
#include "decoders/tl_service_notification_events.h"
#include "tl_getter_test_support.h"

#include <QTest>

// Addresses in the texts write their slashes as JSON's "\/": moc reads
// "//" inside a raw string as a comment.

// What arrives with content: fast-alert resources, external message cards,
// web API replies, forwarded news and calendar posts and service
// notifications. Values read directly take only their own JSON type.
class TstNoticeContentEvents : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this table with fastAlertProperty by the _data suffix, so a rename has to
    // touch both. The column names are looked up as text at run time: a QFETCH or QTEST with
    // another name or type fails when the test runs, not when it is built.
    void fastAlertProperty_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("permission");
        QTest::addColumn<int>("reportSwitch");
        QTest::addColumn<int>("criticalSwitch");
        QTest::newRow("own types") << QByteArray(R"({"permission":true,"report_switch":1,"critical_switch":2,"important_switch":3})") << true << 1 << 2;
        // The text parses and decoding succeeds, yet no value gets through: the number 1 is not a
        // JSON boolean, so permission stays false, while "1" is text and 2.5 has a fraction, so
        // both switches read as 0 rather than 1 or 2.
        QTest::newRow("number and text") << QByteArray(R"({"permission":1,"report_switch":"1","critical_switch":2.5})") << false << 0 << 0;
        QTest::newRow("empty") << QByteArray("{}") << false << 0 << 0;
    }

    void fastAlertProperty()
    {
        QFETCH(QByteArray, json);
        BllCallbackFastAlertPropertyUpdateStructOut property;
        // QVERIFY leaves the slot when decoding fails, so the comparisons below run on a filled
        // record. The pointer from constData() points into json, which must outlive the call.
        QVERIFY(decodeBllCallbackFastAlertPropertyUpdateStructOut(json.constData(), &property));
        QTEST(property.permission, "permission");
        QTEST(property.report_switch, "reportSwitch");
        QTEST(property.critical_switch, "criticalSwitch");
    }

    void fastAlertResources()
    {
        const QByteArray json = decoderInput(QStringLiteral("@fast_alert_resources.json"));
        BllCallbackFastAlertResourceUpdateStructOut resources;
        QVERIFY(decodeBllCallbackFastAlertResourceUpdateStructOut(json.constData(), &resources));
        QCOMPARE(resources.resource_type, 1);

        // Both lists are read whatever the type says, in array order; a type
        // without groups and an entry that is not an object are kept.
        QCOMPARE(resources.important_alert_list.size(), 3);
        const FastAlertImportantAlertTypeInfoStructOut &lockdown = resources.important_alert_list[0];
        QCOMPARE(lockdown.alert_name, QStringLiteral("Lockdown"));
        // The size checks come before the indexing on purpose: a failed QCOMPARE returns from the
        // slot, and without it a short list would be read past its end.
        QCOMPARE(lockdown.alert_groups.size(), 2);
        const FastAlertImportantGroupInfo &north = lockdown.alert_groups[0];
        // This is 2^53 + 1, the first whole number a double cannot hold. If the id passed through
        // a double on its way it would come out as 9007199254740992, so the comparison shows that
        // all 64 bits are read as an integer.
        QCOMPARE(north.group_id, Q_INT64_C(9007199254740993));
        QCOMPARE(north.group_name, QStringLiteral("North campus"));
        QCOMPARE(north.member_alias, QStringLiteral("Staff"));
        QCOMPARE(north.manager_alias, QStringLiteral("Admin"));
        QCOMPARE(north.alert_sender_name, QStringLiteral("Front desk"));
        QCOMPARE(north.alert_sender_type, 2);
        QCOMPARE(north.alert_receiver_type, 3);
        QCOMPARE(north.alert_sender_role_type, 4);
        QCOMPARE(north.is_share_building_location_on, 1);
        QCOMPARE(north.is_group_e911, 0);
        QCOMPARE(lockdown.alert_groups[1].group_name, QStringLiteral("South campus"));
        QCOMPARE(resources.important_alert_list[1].alert_name, QStringLiteral("Evacuate"));
        // An alert type without groups still takes its place in the list, with its own name and an
        // empty group list, so the indexes follow the input.
        QVERIFY(resources.important_alert_list[1].alert_groups.isEmpty());
        QCOMPARE(resources.important_alert_list[2].alert_name, QString());

        QCOMPARE(resources.report_list.size(), 1);
        const FastAlertReportInfoStructOut &bullying = resources.report_list[0];
        QCOMPARE(bullying.report_type_name, QStringLiteral("Bullying"));
        QCOMPARE(bullying.report_groups.size(), 2);
        const FastAlertReportTypeInfoStructOut &counsellors = bullying.report_groups[0];
        // The group entry has a report_type_name of its own. It stays empty although the enclosing
        // type is called "Bullying", so the outer name is not copied down.
        QCOMPARE(counsellors.report_type_name, QString());
        QCOMPARE(counsellors.file_url, QStringLiteral("https://files.example.org/bully.xml"));
        QCOMPARE(counsellors.file_name, QStringLiteral("bully.xml"));
        QCOMPARE(counsellors.group_id, 31);
        QCOMPARE(counsellors.role_type, 1);
        QCOMPARE(counsellors.bully_type, 2);
        QCOMPARE(counsellors.member_alias, QStringLiteral("Student"));
        QCOMPARE(counsellors.manager_alias, QStringLiteral("Counsellor"));
        QCOMPARE(bullying.report_groups[1].group_id, 32);
    }

    void fastAlertResourcesWithoutLists()
    {
        // One record serves both calls in this test. The last comparison relies on the 2 that the
        // first call stored, so a fresh record for the second call would make it meaningless.
        BllCallbackFastAlertResourceUpdateStructOut resources;
        // An object and a text stand where the arrays belong. Neither makes the decoding fail:
        // both lists end up empty and resource_type is still read.
        QVERIFY(decodeBllCallbackFastAlertResourceUpdateStructOut(R"({"resource_type":2,"important_alert_list":{},"report_list":"x"})", &resources));
        QCOMPARE(resources.resource_type, 2);
        QVERIFY(resources.important_alert_list.isEmpty());
        QVERIFY(resources.report_list.isEmpty());

        // The getter keeps the caller's record when the text is not an object.
        QVERIFY(!decodeBllCallbackFastAlertResourceUpdateStructOut("[]", &resources));
        QCOMPARE(resources.resource_type, 2);
    }

    void externalMessage()
    {
        const QByteArray json = decoderInput(QStringLiteral("@external_message.json"));
        BllCallbackExternalMessageInfoStructOut message;
        QVERIFY(decodeBllCallbackExternalMessageInfoStructOut(json.constData(), &message));
        QCOMPARE(message.sql_id, 501);
        // The id is 2^32 + 5, so a read cut to 32 bits would give 5 here.
        QCOMPARE(message.group_id, Q_INT64_C(4294967301));
        QCOMPARE(message.notice_id, 88);
        QCOMPARE(message.sender_id, 17);
        QCOMPARE(message.timestamp, Q_INT64_C(1700000000123));
        QCOMPARE(message.group_name, QStringLiteral("Weather desk"));
        QCOMPARE(message.sender_name, QStringLiteral("County"));
        // For example, 300 is 256 + 44 and would be stored as 44. Two kinds that differ by a
        // multiple of 256 can't be told apart in the record.
        QCOMPARE(message.sender_type, quint8(44)); // a kind keeps its low 8 bits

        // The card is a nested record filled from the same call; the reference is good for as long
        // as message lives.
        const MessageE911Info &card = message.external_message;
        QCOMPARE(card.subject, QStringLiteral("Storm warning"));
        QCOMPARE(card.share_enable, 1);
        QCOMPARE(card.show_sender, 1);
        QCOMPARE(card.text_color.r, 255);
        QCOMPARE(card.text_color.g, 128);
        QCOMPARE(card.text_color.b, 0);
        // Colour components are numbers only: text and fractions read as 0.
        QCOMPARE(card.background_color.r, 0);
        QCOMPARE(card.background_color.g, 0);
        QCOMPARE(card.background_color.b, 7);
        QCOMPARE(card.link_url, QStringLiteral("https://weather.example.org/alerts/42"));
        QCOMPARE(card.icon_url, QStringLiteral("https://weather.example.org/icon.png"));
        QCOMPARE(card.icon_path, QStringLiteral("icon_42.png"));
        QCOMPARE(card.links_open_type, 2);
        QCOMPARE(card.links_auth_type, 1);
    }

    void externalMessageCardOfOtherType()
    {
        BllCallbackExternalMessageInfoStructOut message;
        // The card travels as JSON inside a JSON text, hence the two layers of escaping. C++ turns
        // \\\" into \", the outer parse turns that into a plain quote, and what remains is
        // {"subject":1}. The number is no text, so subject stays empty, but the message as a whole
        // still decodes.
        QVERIFY(decodeBllCallbackExternalMessageInfoStructOut("{\"sql_id\":1,\"external_message\":\"{\\\"subject\\\":1}\"}", &message));
        QCOMPARE(message.sql_id, 1);
        QCOMPARE(message.external_message.subject, QString());
        // The inner text has no text_color at all, and its components then read as 0, the same
        // result as for a component of the wrong type.
        QCOMPARE(message.external_message.text_color.r, 0);

        BllCallbackExternalIconUpdateInfoStructOut icon;
        QVERIFY(decodeBllCallbackExternalIconUpdateInfoStructOut(R"({"sql_id":2,"group_id":3,"notice_id":4,"icon_path":"icon_2.png"})", &icon));
        QCOMPARE(icon.sql_id, 2);
        QCOMPARE(icon.group_id, 3);
        QCOMPARE(icon.icon_path, QStringLiteral("icon_2.png"));
    }

    void badgePassReply_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("resultCode");
        QTest::addColumn<int>("qrSwitch");
        QTest::addColumn<QString>("myQrCodeUrl");
        // resultCode 0 does not stop the decoding: the call returns true and the data object is
        // read. Here the text "1" gives qrSwitch 1, whereas the same text gives report_switch 0 in
        // fastAlertProperty, so these fields are converted rather than read by strict type.
        QTest::newRow("failing code still read") << QByteArray(R"({"resultCode":0,"resultDesc":"denied","timestamp":5,"data":{"qrSwitch":"1","permission":1,"myQrCodeUrl":"https:\/\/pass.example.org/me"}})")
                                                 << 0 << 1 << "https://pass.example.org/me";
        QTest::newRow("no data") << QByteArray(R"({"resultCode":1,"resultDesc":"ok","timestamp":5})") << 1 << 0 << "";
        // An array in place of the data object counts as no data. The outer fields are still
        // filled and the call still succeeds, so the return value does not tell whether data was
        // there.
        QTest::newRow("data of another type") << QByteArray(R"({"resultCode":1,"resultDesc":"ok","timestamp":5,"data":[1]})") << 1 << 0 << "";
    }

    void badgePassReply()
    {
        QFETCH(QByteArray, json);
        BllGetQrCodeInfoResStructOut reply;
        QVERIFY(decodeBllGetQrCodeInfoResStructOut(json.constData(), &reply));
        QTEST(reply.resultCode, "resultCode");
        // Compared outright, without a column, because the rows share this value; a new row has to
        // carry timestamp 5 as well.
        QCOMPARE(reply.timestamp, 5);
        // The members of the JSON data object land directly on the reply here, while the scan
        // result below keeps them in a nested data record.
        QTEST(reply.qrSwitch, "qrSwitch");
        QTEST(reply.myQrCodeUrl, "myQrCodeUrl");
        // The key occurs in none of the rows. QCOMPARE treats a null and an empty QString as
        // equal, so this and similar checks do not tell the two apart.
        QCOMPARE(reply.preSelfCertificationUrl, QString());
        QVERIFY(!decodeBllGetQrCodeInfoResStructOut("", &reply));
    }

    void badgePassScan()
    {
        const QByteArray json = decoderInput(QStringLiteral("@scan_qr_code_result.json"));
        BllGetScanQrCodeResultResStructOut scan;
        QVERIFY(decodeBllGetScanQrCodeResultResStructOut(json.constData(), &scan));
        QCOMPARE(scan.resultCode, 1);
        QCOMPARE(scan.resultDesc, QStringLiteral("ok"));
        QCOMPARE(scan.timestamp, Q_INT64_C(1700000000999));
        const ScanQrCodeResultDataStruct &data = scan.data;
        QCOMPARE(data.qrType, QStringLiteral("visitor"));
        QCOMPARE(data.userType, 2);
        // Again 2^53 + 1, which would lose its last digit if it went through a double.
        QCOMPARE(data.workSpaceId, Q_INT64_C(9007199254740993));
        QCOMPARE(data.qrCodeId, QStringLiteral("QR-17"));
        QCOMPARE(data.categoryId, 41);
        QCOMPARE(data.categoryName, QStringLiteral("Cleared"));
        QCOMPARE(data.categoryColor, QStringLiteral("#00AA00"));
        QCOMPARE(data.soundType, 1);
        QCOMPARE(data.unitName, QStringLiteral("Main office"));
        QCOMPARE(data.organizationName, QStringLiteral("District"));
        QCOMPARE(data.reportTime, Q_INT64_C(1700000000500));
        QCOMPARE(data.userName, QStringLiteral("Lee"));
        QCOMPARE(data.userNum, QStringLiteral("S-1002"));
        QCOMPARE(data.categoryList.size(), 2);
        QCOMPARE(data.categoryList[1].categoryId, 42);
        QCOMPARE(data.categoryList[1].categoryName, QStringLiteral("Hold"));
        QCOMPARE(data.categoryList[1].categoryColor, QStringLiteral("#AA0000"));

        BllGetScanQrCodeResultResStructOut objectList;
        // A single category given as an object is not taken as a list of one: the list stays
        // empty, while userName next to it is still read.
        QVERIFY(decodeBllGetScanQrCodeResultResStructOut(R"({"resultCode":1,"data":{"userName":"Lee","categoryList":{"categoryId":1}}})", &objectList));
        QCOMPARE(objectList.data.userName, QStringLiteral("Lee"));
        QVERIFY(objectList.data.categoryList.isEmpty());
    }

    // These reply fields are converted to int whatever scalar type they arrive in: the text "1"
    // and the boolean true both give 1, as the number 1 does.
    void guardianMedicalInfo()
    {
        BllGetStudentGuardianMedialInfoResStructOut info;
        QVERIFY(decodeBllGetStudentGuardianMedialInfoResStructOut(
            R"({"resultCode":1,"resultDesc":"ok","timestamp":2,"data":{"alertMedial":1,"alertGuardian":"1","alertMedialIsExpires":0,"alertGuardianIsExpires":true}})",
            &info));
        QCOMPARE(info.alertMedial, 1);
        QCOMPARE(info.alertGuardian, 1);
        QCOMPARE(info.alertMedialIsExpires, 0);
        QCOMPARE(info.alertGuardianIsExpires, 1);
    }

    void forwardedNews()
    {
        const QByteArray json = decoderInput(QStringLiteral("@forwarded_news.json"));
        CallbackForwardNewsInfoStructOut news;
        QVERIFY(decodeCallbackForwardNewsInfoStructOut(json.constData(), &news));
        QCOMPARE(news.sql_id, 70);
        QCOMPARE(news.notice_id, 9);
        QCOMPARE(news.sender_type, quint8(1));
        // Stored in 8 bits like sender_type, so larger values would lose their upper part.
        QCOMPARE(news.recever_type, quint8(2));
        QCOMPARE(news.sender_name, QStringLiteral("Ana"));
        QCOMPARE(news.send_time, Q_INT64_C(1700000000000));
        QVERIFY(news.anonymous);
        QCOMPARE(news.news_id, Q_INT64_C(9007199254740993));
        QCOMPARE(news.cp_creator_image_path, QStringLiteral("c.png"));
        QCOMPARE(news.cp_creator_url, QStringLiteral("https://example.org/comms"));
        QCOMPARE(news.subject, QStringLiteral("2024")); // read through the variant: a number gives its text
        QCOMPARE(news.news_type, 3);
        QCOMPARE(news.media_text_url, QStringLiteral("https://cdn.example.org/t.html"));
        QCOMPARE(news.push_timestamp, QStringLiteral("2024-05-01 08:00"));
        // The forwarding details stay one text. The JSON in it is not split into fields, unlike
        // external_message, whose text is decoded into a card.
        QCOMPARE(news.forward_info, QStringLiteral("{\"from\":1}"));
        QCOMPARE(news.news_group_id, 12);
        QCOMPARE(news.sponsors.size(), 2);
        QCOMPARE(news.sponsors[0].sponsor_name, QStringLiteral("Library"));
        QCOMPARE(news.sponsors[0].sponsor_details_url, QStringLiteral("https://example.org/library"));
        // The sponsor is kept in the list even though its name is unusable, and its other fields
        // are still read.
        QCOMPARE(news.sponsors[1].sponsor_name, QString()); // read directly: a number is no text
        QCOMPARE(news.sponsors[1].sponsor_logo_url, QStringLiteral("https://cdn.example.org/s.png"));
    }

    // The sponsors key has to hold an array for the decoder to return true. An empty array is
    // enough; a missing key or an object gives false.
    void forwardedNewsSponsors_data()
    {
        QTest::addColumn<QByteArray>("sponsors");
        QTest::addColumn<bool>("ok");
        QTest::newRow("empty") << QByteArray(R"("sponsors":[])") << true;
        QTest::newRow("missing") << QByteArray(R"("other":1)") << false;
        QTest::newRow("object") << QByteArray(R"("sponsors":{"sponsor_name":"x"})") << false;
    }

    void forwardedNewsSponsors()
    {
        QFETCH(QByteArray, sponsors);
        // The row's text is spliced in as the last member: the first row gives
        // {"news_id":4,"subject":"Fair","sponsors":[]}. The literal already ends in a comma and
        // the brace is added here, so a row must hold whole members without a leading or trailing
        // comma.
        const QByteArray json = R"({"news_id":4,"subject":"Fair",)" + sponsors + '}';
        CallbackForwardNewsInfoStructOut news;
        // QTEST instead of QVERIFY, because false is the expected result in two rows. False does
        // not mean an untouched record here, in contrast to the fast-alert resources, which keep
        // the caller's values when the text is not an object.
        QTEST(decodeCallbackForwardNewsInfoStructOut(json.constData(), &news), "ok");
        // The news fields before the list are filled either way.
        QCOMPARE(news.news_id, 4);
        QCOMPARE(news.subject, QStringLiteral("Fair"));
        // The object row does hold a sponsor_name, but it is not turned into a list entry.
        QVERIFY(news.sponsors.isEmpty());
    }

    void calendarNotice()
    {
        // New and forwarded calendar posts share the decoder and the record.
        const QByteArray json = decoderInput(QStringLiteral("@calendar_notice.json"));
        CallbackNewCalendarInfoStructOut notice;
        notice.calendar_info.sql_id = 9; // the item is filled fresh, so no key leaves this behind
        QVERIFY(decodeCallbackNewCalendarInfoStructOut(json.constData(), &notice));
        QCOMPARE(notice.sql_id, 71);
        QCOMPARE(notice.notice_id, 10);
        QCOMPARE(notice.send_time, Q_INT64_C(1700000000001));
        QVERIFY(!notice.anonymous);
        const BLLForwardCalendarInfoStructOut &item = notice.calendar_info;
        QCOMPARE(item.group_id, 0);
        // The post and its item each have a sql_id. The 0 shows that neither the 9 set beforehand
        // nor the 71 of the post ends up in the item.
        QCOMPARE(item.sql_id, 0);
        QCOMPARE(item.event_id, 400);
        QCOMPARE(item.subject, QStringLiteral("Open day"));
        QCOMPARE(item.calendar_type, 2);
        QCOMPARE(item.top_image_path, QStringLiteral("top.png"));
        QCOMPARE(item.cp_id, 3);
        QCOMPARE(item.cp_url, QStringLiteral("https://example.org"));
        QCOMPARE(item.notification_text, QStringLiteral("Doors open at 9"));
        QCOMPARE(item.msg_detail_url, QStringLiteral("https://example.org/open-day"));
        // One sponsor, in flat fields; a sponsors list is not looked at.
        QCOMPARE(item.sponsor_id, 5);
        QCOMPARE(item.sponsor_name, QStringLiteral("PTA"));
        QCOMPARE(item.sponsor_logo_path, QStringLiteral("pta.png"));
        QCOMPARE(item.sponsor_details_url, QStringLiteral("https://example.org/pta"));
    }

    void downloadedImages()
    {
        CallbackDownloadNewsImageStructOut news;
        QVERIFY(decodeCallbackDownloadNewsImageStructOut(
            R"({"sql_id":70,"cp_creator_image_path":"c.png","preview_image_path":"p.png","media_image_path":"m.png","sponsor_logo_path":"s.png","sponsor_logo_url":"https:\/\/cdn.example.org/s.png"})",
            &news));
        QCOMPARE(news.sql_id, 70);
        QCOMPARE(news.cp_creator_image_path, QStringLiteral("c.png"));
        QCOMPARE(news.preview_image_path, QStringLiteral("p.png"));
        QCOMPARE(news.media_image_path, QStringLiteral("m.png"));
        QCOMPARE(news.sponsor_logo_path, QStringLiteral("s.png"));
        // The parser turns \/ into a plain slash, so the expected address is written without
        // backslashes.
        QCOMPARE(news.sponsor_logo_url, QStringLiteral("https://cdn.example.org/s.png"));

        CallbackDownloadCalendarImageStructOut calendar;
        const char *calendarJson = R"({"sql_id":71,"group_id":8,"top_image_path":"top.png","media_image_url":"https:\/\/cdn.example.org/m.png"})";
        // The calendar record has keys of its own, such as group_id and top_image_path, so it
        // needs a separate decoder. Image keys missing from the text do not make the call fail.
        QVERIFY(decodeCallbackDownloadCalendarImageStructOut(calendarJson, &calendar));
        QCOMPARE(calendar.group_id, 8);
        QCOMPARE(calendar.top_image_path, QStringLiteral("top.png"));
        QCOMPARE(calendar.media_image_url, QStringLiteral("https://cdn.example.org/m.png"));
    }

    void serviceNotification_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("summary");
        QTest::addColumn<int>("sound");
        QTest::addColumn<QString>("url");
        // The 7 in the summary is not a text, but it keeps its place as a blank line instead of
        // being dropped, so three entries give three lines.
        QTest::newRow("update with lines") << QByteArray(R"({"type":"client_update","title":"1.4.2","summary":["Faster sign-in",7,"Fixes"],"url":"https:\/\/dl.example.org/c.exe","ip_url":"https:\/\/10.0.0.5/c.exe","sound":1})")
                                           << QStringList{"Faster sign-in", "", "Fixes"} << 1 << "https://dl.example.org/c.exe";
        // A plain text becomes a list with one line. The other two values are read strictly: sound
        // "1" gives 0, not 1, and the number 5 gives no url.
        QTest::newRow("one line") << QByteArray(R"({"type":"client_update","summary":"Only line","sound":"1","url":5})")
                                  << QStringList{"Only line"} << 0 << "";
        // An object is neither a line nor a list of lines, so the summary is empty, and the
        // notification still decodes.
        QTest::newRow("summary object") << QByteArray(R"({"type":"client_update","summary":{"a":"b"}})") << QStringList{} << 0 << "";
    }

    void serviceNotification()
    {
        QFETCH(QByteArray, json);
        CallbackTolvarenNotificationStructOut notification;
        QVERIFY(decodeCallbackTolvarenNotificationStructOut(json.constData(), &notification));
        QCOMPARE(notification.type, QStringLiteral("client_update"));
        QTEST(notification.summary, "summary");
        QTEST(notification.sound, "sound");
        QTEST(notification.url, "url");
    }

    void serviceNotificationOfOtherKind()
    {
        CallbackTolvarenNotificationStructOut notification;
        // The kind does not decide what is read: ip_url is filled for "maintenance" too, and the
        // number in title leaves that field empty without failing the call.
        const char *json = R"({"type":"maintenance","title":3,"ip_url":"https:\/\/10.0.0.5"})";
        QVERIFY(decodeCallbackTolvarenNotificationStructOut(json, &notification));
        QCOMPARE(notification.type, QStringLiteral("maintenance"));
        QCOMPARE(notification.title, QString());
        QCOMPARE(notification.ip_url, QStringLiteral("https://10.0.0.5"));

        // A fresh record is needed because notification already holds "maintenance". The text
        // breaks off after the colon, so parsing fails and type stays empty.
        CallbackTolvarenNotificationStructOut failed;
        QVERIFY(!decodeCallbackTolvarenNotificationStructOut("{\"type\":", &failed));
        QCOMPARE(failed.type, QString());
    }
};

// The generated main() creates no application object, which is enough as long as no test here
// needs an event loop or another service of QCoreApplication. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and must be complete by then.
QTEST_APPLESS_MAIN(TstNoticeContentEvents)
#include "tst_notice_content_events.moc"
