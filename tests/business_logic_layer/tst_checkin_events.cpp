#include "decoders/tl_checkin_events.h"
#include "decoders/tl_checkin_member_events.h"
#include "decoders/tl_checkin_report_events.h"
#include "decoders/tl_checkin_result_events.h"
#include "decoders/tl_checkin_template_events.h"

#include "tl_getter_test_support.h"

#include <QTest>

// Check-ins: start, activity and close events, reports, the results of the
// user's requests, member pages and templates.
class TstCheckInEvents : public QObject
{
    Q_OBJECT

    static const char *checkInJson()
    {
        return R"({"group_id":1,"sql_id":2,"check_in":{"check_in_id":3,"read_state":257,"check_in_subject":"Safe?","is_restart_check_in":1,
            "restart_info":{"restart_sender_name":"Ana","restart_sender_type":2,"restart_sender_user_alias":"a","restart_sender_user_id":4},
            "check_in_option_list":[{"check_in_option_id":5,"check_in_option":"Yes","check_in_option_order":1},{"check_in_option_id":6,"check_in_option":"No","check_in_option_order":2}],
            "sound":3,"send_time":1700000000123,"sender_user_id":7,"sender_alias":"b","sender_name":"Bo","version":-1}})";
    }

private slots:
    void checkInStarted()
    {
        CallbackCheckInInfoStructOut event;
        QVERIFY(decodeCallbackCheckInInfoStructOut(checkInJson(), &event));
        const CheckInObjStruct &c = event.check_in;
        QCOMPARE(event.sql_id, 2);
        QCOMPARE(c.read_state, quint8(1));
        QCOMPARE(c.is_restart_check_in, 1);
        QCOMPARE(c.restart_info.restart_sender_name, QStringLiteral("Ana"));
        QCOMPARE(c.restart_info.restart_sender_user_id, 4);
        QCOMPARE(c.check_in_option_list.size(), 2);
        QCOMPARE(c.check_in_option_list[1].check_in_option, QStringLiteral("No"));
        QCOMPARE(c.check_in_option_list[1].check_in_option_order, 2);
        QCOMPARE(c.sound, 3);
        QCOMPARE(c.send_time, Q_INT64_C(1700000000123));
        QCOMPARE(c.sender_name, QStringLiteral("Bo"));
        QCOMPARE(c.version, -1); // sign-extended, not 4294967295
    }

    void checkInStops_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("checkInId");
        QTest::addColumn<QString>("senderName");

        QTest::newRow("no check-in object") << QByteArray(R"({"group_id":1,"check_in":[1]})") << false << qint64(0) << "";
        QTest::newRow("options not a list") << QByteArray(R"({"check_in":{"check_in_id":3,"check_in_option_list":{},"sender_name":"Bo"}})")
                                            << false << qint64(3) << "";
        QTest::newRow("no options, restart info not an object")
            << QByteArray(R"({"check_in":{"check_in_id":3,"restart_info":"x","check_in_option_list":[],"sender_name":"Bo"}})") << true
            << qint64(3) << "Bo";
    }

    void checkInStops()
    {
        QFETCH(QByteArray, json);
        CallbackCheckInInfoStructOut event;
        QTEST(decodeCallbackCheckInInfoStructOut(json.constData(), &event), "ok");
        QTEST(event.check_in.check_in_id, "checkInId");
        QTEST(event.check_in.sender_name, "senderName");
        QVERIFY(event.check_in.restart_info.restart_sender_name.isEmpty());
    }

    void activeAndClosed()
    {
        CallbackCheckInActiveInfoStructOut active;
        QVERIFY(decodeCallbackCheckInActiveInfoStructOut(R"({"group_id":1,"check_in_id":2})", &active));
        QCOMPARE(active.check_in_id, 2);
        QVERIFY(!active.is_active);

        const char *closed = R"({"res_seq_id":9,"result":1,"result_desc":404,"sql_id":1,"group_id":2,"check_in_id":3,"check_in_subject":"Safe?",
            "close_time":4,"close_sender_user_id":5,"close_sender_alias":"a","close_sender_name":"Ana","close_id":6})";
        CallbackCheckInClosedInfoStructOut info;
        QVERIFY(decodeCallbackCheckInClosedInfoStructOut(closed, &info));
        QCOMPARE(info.check_in_subject, QStringLiteral("Safe?"));
        QCOMPARE(info.close_sender_name, QStringLiteral("Ana"));
        QCOMPARE(info.close_id, 6);

        CallbackCheckInClosedResStructOut res;
        QVERIFY(decodeCallbackCheckInClosedResStructOut(closed, &res));
        QCOMPARE(res.res_seq_id, 9);
        QCOMPARE(res.result_desc, QStringLiteral("404")); // a number as its decimal text
        QCOMPARE(res.close_time, 4);
        QCOMPARE(res.sql_id, 1);
    }

    void reportEvent()
    {
        CallbackCheckInReportInfoStructOut report;
        QVERIFY(decodeCallbackCheckInReportInfoStructOut(decoderInput(QStringLiteral("@checkin_report_event.json")).constData(), &report));
        QCOMPARE(report.report.comment, QStringLiteral("all fine"));
        QCOMPARE(report.report.report_time, Q_INT64_C(1700000000123));
        QCOMPARE(report.member.report_by_member_name, QStringLiteral("Bo"));
        QCOMPARE(report.member.report_users.size(), 2);
        QCOMPARE(report.member.report_users[0].member_type, 2);
        QCOMPARE(report.member.report_users[1].name, QStringLiteral("Di"));
        QCOMPARE(report.check_in_options.size(), 2);
        QCOMPARE(report.check_in_options[1].check_in_option, QStringLiteral("Need help"));
        QCOMPARE(report.check_in_options[1].option_reported_member_num, 3);
        QCOMPARE(report.unreported_member_num, 12);
        QCOMPARE(report.version, Q_INT64_C(4294967296));
        QCOMPARE(report.check_in_subject, QStringLiteral("Are you safe?"));
    }

    void reportEventStops()
    {
        // The member part inside the report, not beside it.
        CallbackCheckInReportInfoStructOut nested;
        QVERIFY(!decodeCallbackCheckInReportInfoStructOut(R"({"report_id":3,"report":{"comment":"c","member":{"member_id":6}}})", &nested));
        QCOMPARE(nested.report.comment, QStringLiteral("c"));
        QCOMPARE(nested.member.member_id, 0);

        CallbackCheckInReportInfoStructOut noOptions;
        QVERIFY(!decodeCallbackCheckInReportInfoStructOut(R"({"report":{},"member":{"report_users":[{"id":8}]},"reported_member_num":10,
            "unreported_member_num":12,"version":4})",
                                                         &noOptions));
        QCOMPARE(noOptions.member.report_users.size(), 1);
        QCOMPARE(noOptions.reported_member_num, 10);
        QCOMPARE(noOptions.unreported_member_num, 0);
        QCOMPARE(noOptions.version, 0);
    }

    void reportResult()
    {
        CallbackCheckInReportResStructOut res;
        QVERIFY(decodeCallbackCheckInReportResStructOut(decoderInput(QStringLiteral("@checkin_report_result.json")).constData(), &res));
        QCOMPARE(res.result, 1);
        QCOMPARE(res.report_id, 5);
        QCOMPARE(res.trigger_origin, 0);
        QCOMPARE(res.trigger_report.file_url, QStringLiteral("https://files.example/r.xml"));
        QCOMPARE(res.trigger_report.report_type, QStringLiteral("bully"));
        QCOMPARE(res.trigger_report.bully_type, 2);
        QCOMPARE(res.report.check_in_option_name, QStringLiteral("Need help"));
        QCOMPARE(res.report.report_users.size(), 1);
        QCOMPARE(res.report.report_users[0].name, QStringLiteral("Cy"));
        QCOMPARE(res.report.report_by_user_name, QStringLiteral("Bo"));

        CallbackCheckInReportResStructOut oddTrigger;
        QVERIFY(decodeCallbackCheckInReportResStructOut(R"({"trigger_report":"bully","report":{"comment":"c"}})", &oddTrigger));
        QVERIFY(oddTrigger.trigger_report.report_type.isEmpty());
        QCOMPARE(oddTrigger.report.comment, QStringLiteral("c"));

        CallbackCheckInReportResStructOut noReport;
        QVERIFY(!decodeCallbackCheckInReportResStructOut(R"({"report_id":5,"trigger_report":{"file_name":"r.xml"}})", &noReport));
        QCOMPARE(noReport.report_id, 5);
        QVERIFY(noReport.trigger_report.file_name.isEmpty());
    }

    void sendAndStatusResults()
    {
        // A restart result decodes like a send result and leaves the restart fields alone.
        CallbackCheckInSendResStructOut send;
        QVERIFY(decodeCallbackCheckInSendResStructOut(R"({"res_seq_id":1,"result":1,"group_id":2,"result_desc":"ok","sql_id":3,
            "check_in":{"check_in_id":4,"check_in_subject":"Safe?","is_restart_check_in":1,"read_state":1,
            "check_in_option_list":[{"check_in_option_id":5,"check_in_option":"Yes"}],"sound":2,"sender_name":"Bo","version":-1}})",
                                                      &send));
        QCOMPARE(send.check_in.check_in_option_list.size(), 1);
        QCOMPARE(send.check_in.is_restart_check_in, 0);
        QCOMPARE(send.check_in.read_state, quint8(0));
        QCOMPARE(send.check_in.version, -1);
        QCOMPARE(send.check_in.sender_name, QStringLiteral("Bo"));

        CallbackCheckInStatusResStructOut status;
        QVERIFY(decodeCallbackCheckInStatusResStructOut(R"({"res_seq_id":1,"result":1,"group_id":2,"check_in_status":3,"version":7,
            "check_in_id":5,"check_in_query_type":1,"check_in":{"check_in_id":6,"check_in_reported_count":9,"check_in_subject":"Safe?",
            "check_in_option_list":[],"sound":2,"version":4294967296}})",
                                                        &status));
        QCOMPARE(status.check_in_id, 5);
        QCOMPARE(status.check_in.check_in_id, 6);
        QCOMPARE(status.version, 7);
        QCOMPARE(status.check_in.version, Q_INT64_C(4294967296));
        QCOMPARE(status.check_in.check_in_reported_count, 9);
        QCOMPARE(status.check_in_query_type, 1);

        CallbackCheckInStatusResStructOut noOptions;
        QVERIFY(!decodeCallbackCheckInStatusResStructOut(R"({"check_in_status":3,"check_in":{"check_in_subject":"Safe?","sound":2}})", &noOptions));
        QCOMPARE(noOptions.check_in_status, 3);
        QCOMPARE(noOptions.check_in.check_in_subject, QStringLiteral("Safe?"));
        QCOMPARE(noOptions.check_in.sound, 0);
    }

    void detailAndSelectedStatus()
    {
        CallbackCheckInDetailResStructOut detail;
        QVERIFY(decodeCallbackCheckInDetailResStructOut(R"({"res_seq_id":1,"result":1,"group_id":2,"check_in":{"check_in_id":3,
            "check_in_sender_name":"Ana","check_in_start_time":4,"check_in_subject":"Safe?","reported_member_num":5,
            "check_in_options":[{"check_in_option_id":6,"check_in_option":"Yes","check_in_option_order":1,"option_reported_member_num":4},7],
            "unreported_member_num":8,"version":9}})",
                                                        &detail));
        QCOMPARE(detail.check_in_sender_name, QStringLiteral("Ana"));
        QCOMPARE(detail.check_in_options.size(), 2);
        QCOMPARE(detail.check_in_options[0].option_reported_member_num, 4);
        QCOMPARE(detail.check_in_options[1].check_in_option_id, 0); // not an object: zeros
        QCOMPARE(detail.unreported_member_num, 8);
        QCOMPARE(detail.version, 9);

        CallbackCheckInSelectedStatusResStructOut selected;
        QVERIFY(decodeCallbackCheckInSelectedStatusResStructOut(R"({"res_seq_id":1,"result":1,"result_desc":"ok","group_id":2,"user_id":3,
            "check_in":{"check_in_id":4,"check_in_report_state":1,"check_in_subject":"Safe?","comment":"c","report_by_user_id":5,
            "report_by_user_name":"Bo","report_user_id":6,"report_user_name":"Cy","start_time":7,"start_user_name":"Ana","start_user_id":8,
            "end_user_id":9,"end_user_name":"Di","end_time":10,
            "check_in_option_list":[{"check_in_option_id":11,"check_in_option":"Yes","selected":1,"option_reported_member_num":40},
                                    {"check_in_option_id":12,"check_in_option":"No","selected":0}]}})",
                                                                &selected));
        QCOMPARE(selected.user_id, 3);
        QCOMPARE(selected.report_user_name, QStringLiteral("Cy"));
        QCOMPARE(selected.end_time, 10);
        QCOMPARE(selected.check_in_option_list.size(), 2);
        QCOMPARE(selected.check_in_option_list[0].option_reported_member_num, 1); // from "selected"
        QCOMPARE(selected.check_in_option_list[1].option_reported_member_num, 0);

        CallbackCheckInSelectedStatusResStructOut noOptions;
        QVERIFY(!decodeCallbackCheckInSelectedStatusResStructOut(R"({"check_in":{"end_time":10}})", &noOptions));
        QCOMPARE(noOptions.end_time, 10);
    }

    void memberPages()
    {
        CallbackCheckInOptionSelectedMemberListResStructOut chose;
        QVERIFY(decodeCallbackCheckInOptionSelectedMemberListResStructOut(R"({"res_seq_id":1,"result":1,"page_start":0,"page_size":20,
            "total":5000000000,"group_id":2,"check_in_id":3,"check_in_option_id":4,
            "member_list":[{"member_id":5,"member_name":"Ana","member_type":1,"comment":"ok","report_time":6,"report_by_member_id":7,
            "report_by_member_name":"Bo"},{"member_id":8}]})",
                                                                          &chose));
        QCOMPARE(chose.total, Q_INT64_C(5000000000));
        QCOMPARE(chose.member_list.size(), 2);
        QCOMPARE(chose.member_list[0].report_by_member_name, QStringLiteral("Bo"));
        QVERIFY(chose.member_list[1].comment.isEmpty());
        QCOMPARE(chose.member_list[1].view_flag, quint8(0));

        const char *objectList = R"({"total":3,"page_size":20,"search_key_words":"an","member_list":{"member_id":5}})";
        CallbackCheckInOptionSelectedMemberListResStructOut choseObject;
        QVERIFY(!decodeCallbackCheckInOptionSelectedMemberListResStructOut(objectList, &choseObject));
        QCOMPARE(choseObject.total, 3);

        CallbackCheckInUnreportedMemberSearchResStructOut unreported;
        QVERIFY(decodeCallbackCheckInUnreportedMemberSearchResStructOut(objectList, &unreported));
        QCOMPARE(unreported.search_key_words, QStringLiteral("an"));
        QVERIFY(unreported.member_list.isEmpty());
        QVERIFY(decodeCallbackCheckInUnreportedMemberSearchResStructOut(R"({"member_list":[{"member_id":5,"member_name":"Ana","member_type":2}]})", &unreported));
        QCOMPARE(unreported.member_list.size(), 1);
        QCOMPARE(unreported.member_list[0].member_type, 2);
    }

    void templates()
    {
        const char *tpl = R"({"res_seq_id":1,"result":1,"group_id":2,"check_in_tpl":{"check_in_tpl_id":3,"check_in_tpl_subject":"Roll call",
            "private_tpl_state":1,"check_in_tpl_option_list":[{"check_in_tpl_option_id":4,"check_in_tpl_option":"Here","check_in_tpl_option_order":1}],
            "sound":5}})";
        CallbackCheckInTplModifyResStructOut modified;
        QVERIFY(decodeCallbackCheckInTplAddResStructOut(tpl, &modified));
        QCOMPARE(modified.check_in_tpl.check_in_tpl_subject, QStringLiteral("Roll call"));
        QCOMPARE(modified.check_in_tpl.private_tpl_state, quint8(0)); // not read by the add and modify results
        QCOMPARE(modified.check_in_tpl.check_in_tpl_option_list.size(), 1);
        QCOMPARE(modified.check_in_tpl.sound, 5);

        CallbackCheckInTpllDetailResStructOut detail;
        QVERIFY(decodeCallbackCheckInTpllDetailResStructOut(tpl, &detail));
        QCOMPARE(detail.check_in_tpl.private_tpl_state, quint8(1));
        QCOMPARE(detail.check_in_tpl.check_in_tpl_option_list[0].check_in_tpl_option, QStringLiteral("Here"));

        CallbackCheckInTplAddResStructOut noOptions;
        QVERIFY(!decodeCallbackCheckInTplAddResStructOut(R"({"check_in_tpl":{"check_in_tpl_id":3,"check_in_tpl_subject":"s","sound":5}})", &noOptions));
        QCOMPARE(noOptions.check_in_tpl.check_in_tpl_id, 3);
        QCOMPARE(noOptions.check_in_tpl.sound, 0);

        CallbackCheckInTplDeleteResStructOut deleted;
        QVERIFY(decodeCallbackCheckInTplDeleteResStructOut(R"({"res_seq_id":1,"result":1,"group_id":2,"check_in_tpl_id":3})", &deleted));
        QCOMPARE(deleted.check_in_tpl_id, 3);
    }

    void safetyCheckInDetail()
    {
        CallbackCheckInTpllDetailResStructOut detail;
        QVERIFY(decodeCallbackCheckInTpllDetailResStructOut(R"({"group_id":2,"check_in_tpl":"none","safety_check_in":{"safety_check_in_id":7,
            "safety_check_in_name":"Fire drill","private_tpl_state":1,
            "safety_check_in_option_list":[{"safety_check_in_option_id":8,"safety_check_in_option":"Out","safety_check_in_option_order":1}],"sound":3}})",
                                                            &detail));
        QCOMPARE(detail.group_id, 2);
        QCOMPARE(detail.check_in_tpl.check_in_tpl_id, 7);
        QCOMPARE(detail.check_in_tpl.check_in_tpl_subject, QStringLiteral("Fire drill"));
        QCOMPARE(detail.check_in_tpl.private_tpl_state, quint8(0));
        QCOMPARE(detail.check_in_tpl.check_in_tpl_option_list.size(), 1);
        QCOMPARE(detail.check_in_tpl.check_in_tpl_option_list[0].check_in_tpl_option_id, 8);
        QCOMPARE(detail.check_in_tpl.sound, 3);

        CallbackCheckInTpllDetailResStructOut neither;
        QVERIFY(decodeCallbackCheckInTpllDetailResStructOut(R"({"group_id":2})", &neither));
        QCOMPARE(neither.check_in_tpl.check_in_tpl_id, 0);
    }

    void templateList()
    {
        CallbackCheckInTplListResStructOut list;
        QVERIFY(decodeCallbackCheckInTplListResStructOut(R"({"res_seq_id":1,"result":1,"group_id":2,
            "check_in_tpl_list":[{"check_in_tpl_id":3,"check_in_creator_id":4,"check_in_tpl_subject":"Roll call","private_tpl_state":1},
                                 {"check_in_tpl_id":5,"private_tpl_state":"1"}],
            "safety_check_in_list":[{"safety_check_in_id":6,"safety_check_in_name":"Fire drill","check_in_creator_id":9}]})",
                                                         &list));
        QCOMPARE(list.check_in_tpl_list.size(), 2);
        QCOMPARE(list.check_in_tpl_list[0].check_in_creator_id, 4);
        QCOMPARE(list.check_in_tpl_list[0].private_tpl_state, quint8(1));
        QCOMPARE(list.check_in_tpl_list[0].extra_value, 0);
        QCOMPARE(list.check_in_tpl_list[1].private_tpl_state, quint8(0)); // read directly: text is no number
        QCOMPARE(list.safety_check_in_list.size(), 1);
        QCOMPARE(list.safety_check_in_list[0].check_in_tpl_id, 6);
        QCOMPARE(list.safety_check_in_list[0].check_in_tpl_subject, QStringLiteral("Fire drill"));
        QCOMPARE(list.safety_check_in_list[0].check_in_creator_id, 0);
        QCOMPARE(list.safety_check_in_list[0].extra_value, 1); // marks a safety check-in

        CallbackCheckInTplListResStructOut neither;
        QVERIFY(decodeCallbackCheckInTplListResStructOut(R"({"group_id":2,"check_in_tpl_list":{},"safety_check_in_list":"x"})", &neither));
        QVERIFY(neither.check_in_tpl_list.isEmpty());
        QVERIFY(neither.safety_check_in_list.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstCheckInEvents)
#include "tst_checkin_events.moc"
