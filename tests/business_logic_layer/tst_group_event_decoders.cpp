#include "decoders/tl_assessment_map_share_decoders.h"
#include "decoders/tl_checkin_list_decoders.h"
#include "decoders/tl_member_email_sms_login_decoders.h"
#include "decoders/tl_tip_vip_emergency_decoders.h"

#include <QTest>

// Group, account, tip and check-in events: the members whose type is tested,
// the small codes cut to 8 bits and the values read directly.
class TstGroupEventDecoders : public QObject
{
    Q_OBJECT

private slots:
    void assessmentEvents()
    {
        const char *json = R"({"sql_id":1,"group_id":2,"need_play":true,"notice_id":3,"assessment_id":4,"assessment_type":-1,"spare_flag":9,"handle_user_alias":"Sam"})";
        BllCallbackAssessmentStartInfoStructOut start;
        BllCallbackAssessmentCloseInfoStructOut close;
        QVERIFY(decodeBllCallbackAssessmentCloseInfoStructOut(json, &start));
        QVERIFY(decodeBllCallbackAssessmentCloseInfoStructOut(json, &close));
        QCOMPARE(start.assessment_type, quint8(255));
        QCOMPARE(close.assessment_id, 4);
        QCOMPARE(close.spare_flag, quint8(0));
        QCOMPARE(close.handle_user_alias, QStringLiteral("Sam"));
    }

    void assessmentReadStates_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("states");
        QTest::newRow("missing") << QByteArray("{}") << false << QList<int>{};
        QTest::newRow("object") << QByteArray(R"({"assessment":{"assessment_state":1}})") << false << QList<int>{};
        QTest::newRow("empty") << QByteArray(R"({"assessment":[]})") << true << QList<int>{};
        QTest::newRow("cut to 8 bits, non-object kept") << QByteArray(R"({"assessment":[{"assessment_state":257},5,{"assessment_state":2}]})") << true
                                                        << QList<int>{1, 0, 2};
    }

    void assessmentReadStates()
    {
        QFETCH(QByteArray, json);
        BllCallbackNoticeGroupAssessmentReadedInfoStructOut read;
        QTEST(decodeBllCallbackNoticeGroupAssessmentReadedInfoStructOut(json.constData(), &read), "ok");
        QList<int> states;
        for (const AssessmentReadedInfo &info : read.assessment)
            states.append(info.assessment_state);
        QTEST(states, "states");
    }

    void mapShareAndLocation()
    {
        BllCallbackMapShareInfoStructOut share;
        QVERIFY(decodeBllCallbackMapShareInfoStructOut(R"({"group_id":2,"map_name":"Campus","sender_id":5,"timestamp":6})", &share));
        QCOMPARE(share.map_share_id, 0);
        QCOMPARE(share.map_name, QStringLiteral("Campus"));

        BllCallbackGeoFencingMemberLocationSendInfoStructOut location;
        QVERIFY(decodeBllCallbackGeoFencingMemberLocationSendInfoStructOut(
            R"({"user_id":7,"latitude":"40.5","longitude":"-73.25","send_time":1700000000123,"user_name":"Kim"})", &location));
        QCOMPARE(location.latitude, 40.5);
        QCOMPARE(location.longitude, -73.25);
        QCOMPARE(location.accuracy, 0.0);
        QCOMPARE(location.send_time, Q_INT64_C(1700000000123));
    }

    void loginEmailAndSms()
    {
        BllCallbackLoginInfoStructOut login;
        QVERIFY(decodeBllCallbackLoginInfoStructOut(R"({"device_type":"6","device_name":"Phone","login_time":9})", &login));
        QCOMPARE(login.device_type, 6);
        QCOMPARE(login.device_name, QStringLiteral("Phone"));

        BllCallbackNewSmsInfoStructOut sms;
        QVERIFY(decodeBllCallbackNewSmsInfoStructOut(R"({"recver_type":300,"recever_type":7,"msg":"Hi","scope":2})", &sms));
        QCOMPARE(sms.recver_type, quint8(44));
        QCOMPARE(sms.msg, QStringLiteral("Hi"));

        BllCallbackNewEmailInfoStructOut email;
        QVERIFY(decodeBllCallbackNewEmailInfoStructOut(R"({"email_title":"T","email_context":"C","sender_type":258,"time":"123"})", &email));
        QCOMPARE(email.sender_type, quint8(2));
        QCOMPARE(email.email_context, QStringLiteral("C"));
        QCOMPARE(email.time, 123);
    }

    void externalMembers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("count");
        QTest::newRow("missing") << QByteArray(R"({"group_id":4})") << false << 0;
        QTest::newRow("object") << QByteArray(R"({"group_id":4,"member":{}})") << false << 0;
        QTest::newRow("empty") << QByteArray(R"({"group_id":4,"member":[]})") << true << 0;
        QTest::newRow("two") << QByteArray(R"({"group_id":4,"member":[{"name":"Ann","phone":5551234,"email":"a@x.org","countrycode":"+1"},{}]})")
                             << true << 2;
    }

    void externalMembers()
    {
        QFETCH(QByteArray, json);
        BllCallbackNoticeGroupExtMemberStructOut members;
        QTEST(decodeBllCallbackNoticeGroupExtMemberStructOut(json.constData(), &members), "ok");
        QCOMPARE(members.group_id, 4);
        QTEST(members.member.size(), "count");
        if (!members.member.isEmpty()) {
            QCOMPARE(members.member[0].name, QStringLiteral("Ann"));
            QCOMPARE(members.member[0].phone, QString()); // a number is not read as text
            QCOMPARE(members.member[0].countrycode, QStringLiteral("+1"));
            QCOMPARE(members.member[0].spare_code, 0);
        }
    }

    void membersChanged()
    {
        BllCallbackNoticeGroupMembersChangedInfoStructOut changed;
        QVERIFY(decodeBllCallbackNoticeGroupMembersChangedInfoStructOut(
            R"({"sql_id":1,"time":2,"type":3,"group_id":4,"notice_id":5,"users":[{"id":"12345678901234567","name":"Ann"},{}]})", &changed));
        QCOMPARE(changed.sql_id, 1);
        QCOMPARE(changed.members_change.type, 3);
        QCOMPARE(changed.members_change.notice_id, 5);
        QCOMPARE(changed.members_change.users.size(), 2);
        QCOMPARE(changed.members_change.users[0].id, Q_INT64_C(12345678901234567));

        BllCallbackNoticeGroupMembersChangedInfoStructOut usersObject;
        QVERIFY(decodeBllCallbackNoticeGroupMembersChangedInfoStructOut(R"({"group_id":4,"time":2,"users":{"id":1}})", &usersObject));
        QVERIFY(usersObject.members_change.users.isEmpty());
        QCOMPARE(usersObject.members_change.group_id, 4);
        QCOMPARE(usersObject.members_change.time, 2);
    }

    void completedCheckIns()
    {
        BllCompletedCheckInListResStructOut page;
        QVERIFY(decodeBllCompletedCheckInListResStructOut(R"({
            "res_seq_id":8,"result":1,"group_id":5,"read_count":20,"read_start_index":40,
            "check_in_list":[
                {"check_in_id":1,"check_in_title":"Fire","options":[{"option_name":"Safe","option_report_count":3},{"option_name":"Hurt","option_report_count":3.5},{"option_report_count":"3"}]},
                {"check_in_id":2},
                {"check_in_id":3,"options":{}},
                7,
                {"check_in_id":4,"options":[],"sender_name":"Lee","end_time":1700000000123}
            ]})",
                                                           &page));
        QCOMPARE(page.res_seq_id, 8);
        QCOMPARE(page.read_start_index, 40);
        QCOMPARE(page.check_in_list.size(), 2);
        const CheckInMemberInfoStruct &fire = page.check_in_list[0];
        QCOMPARE(fire.group_id, 0); // not the page's group
        QCOMPARE(fire.options.size(), 3);
        QCOMPARE(fire.options[0].option_report_count, 3);
        QCOMPARE(fire.options[1].option_report_count, 0);
        QCOMPARE(fire.options[2].option_report_count, 0);
        QCOMPARE(page.check_in_list[1].check_in_id, 4);
        QVERIFY(page.check_in_list[1].options.isEmpty());
        QCOMPARE(page.check_in_list[1].end_time, Q_INT64_C(1700000000123));

        BllCompletedCheckInListResStructOut empty;
        QVERIFY(decodeBllCompletedCheckInListResStructOut(R"({"result":1,"check_in_list":[]})", &empty));
        QVERIFY(!decodeBllCompletedCheckInListResStructOut(R"({"result":1,"group_id":5})", &empty));
        QCOMPARE(empty.group_id, 5);
    }

    void tipReadFlagsAndDownloads()
    {
        BllCallbackTipReadFlagUpdateStructOut flags;
        QVERIFY(!decodeBllCallbackTipReadFlagUpdateStructOut(R"({"group_id":3,"array":{}})", &flags));
        QCOMPARE(flags.group_id, 3);
        QVERIFY(flags.array.isEmpty());
        QVERIFY(decodeBllCallbackTipReadFlagUpdateStructOut(R"({"group_id":3,"array":[{"tip_id":"12345678901234567","read_flag":1}]})", &flags));
        QCOMPARE(flags.array.size(), 1);
        QCOMPARE(flags.array[0].tip_id, Q_INT64_C(12345678901234567));

        CallbackDownloadTipAttachStatusStructOut status;
        QVERIFY(decodeCallbackDownloadTipAttachStatusStructOut(R"({"http_id":1,"tip_id":2,"status":3,"file_path":"f"})", &status));
        QCOMPARE(status.status, 3);
        CallbackDownloadTipAttachPercentageStructOut percentage;
        QVERIFY(decodeCallbackDownloadTipAttachPercentageStructOut(R"({"percentage":12.5})", &percentage));
        QCOMPARE(percentage.percentage, 12.5);

        BllCallbackSubmitHttpDataStatusStructOut submitted;
        QVERIFY(decodeBllCallbackSubmitHttpDataStatusStructOut(R"({"http_id":4,"status":1,"response_data":{"a":1}})", &submitted));
        QCOMPARE(submitted.response_data, QString());
    }

    void vipVerification()
    {
        CallbackVipVerifyResStructOut vip;
        QVERIFY(decodeCallbackVipVerifyResStructOut(
            R"({"req_seq_id":6,"result":1,"tip_template":{"timestamp":"99","url":"tpl.xml"},"purview":[1,2,300,"1",2.5],"vip_id":42,"verify_type":258})", &vip));
        QCOMPARE(vip.req_seq_id, 6);
        QCOMPARE(vip.tip_template.timestamp, 99);
        QCOMPARE(vip.tip_template.url, QStringLiteral("tpl.xml"));
        QCOMPARE(vip.purview, (QList<quint8>{1, 2, 44, 0, 0}));
        QCOMPARE(vip.vip_id, QStringLiteral("42"));
        QCOMPARE(vip.verify_type, quint8(2));
        QCOMPARE(vip.spare_id, 0);

        CallbackVipVerifyResStructOut odd;
        QVERIFY(decodeCallbackVipVerifyResStructOut(R"({"res_seq_id":6,"tip_template":"x","purview":{}})", &odd));
        QCOMPARE(odd.req_seq_id, 0);
        QCOMPARE(odd.tip_template.url, QString());
        QVERIFY(odd.purview.isEmpty());
    }

    void autoDownloadTakesOnlyTrue()
    {
        BllEmgAutoDownloadingNotifyStructOut notify;
        QVERIFY(decodeBllEmgAutoDownloadingNotifyStructOut(R"({"auto_downloading_map":1,"auto_downloading_roster":true,"auto_downloading_checklists":"true"})", &notify));
        QVERIFY(!notify.auto_downloading_map);
        QVERIFY(notify.auto_downloading_roster);
        QVERIFY(!notify.auto_downloading_checklists);
    }
};

QTEST_GUILESS_MAIN(TstGroupEventDecoders)
#include "tst_group_event_decoders.moc"
