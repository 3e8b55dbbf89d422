#include "records/tl_badge_pass_encoders.h"
#include "records/tl_checkin_encoders.h"
#include "records/tl_directory_encoders.h"

#include <QTest>
#include <QTimeZone>

// Check-in requests; checklist, roster, directory and badge-pass requests.
class TstCheckinDirectoryEncoders : public QObject
{
    Q_OBJECT

private slots:
    void checkIns_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        QByteArray out;

        QTest::newRow("detail, restart and status") << encodeBllCheckInDetailReqStructIn(out, {3, 9})
                                                    << QByteArray(R"({"check_in_id":9,"group_id":3})");
        QTest::newRow("close")
            << encodeBllCheckInClosedReqStructIn(out, {3, 9, 1700000000123, QStringLiteral("A"), QStringLiteral("Ann")})
            << QByteArray(R"({"check_in_id":9,"close_sender_alias":"A","close_sender_name":"Ann","close_sender_user_id":1700000000123,)"
                          R"("group_id":3})");
        QTest::newRow("selected status") << encodeBllCheckInSelectedStatusReqStructIn(out, {3, 9, 5})
                                         << QByteArray(R"({"check_in_id":9,"group_id":3,"user_id":5})");
        QTest::newRow("option members page, 64-bit paging")
            << encodeBllCheckInOptionSelectedMemberListReqStructIn(out, {3, 9, 2, 0, 20})
            << QByteArray(R"({"check_in_id":9,"check_in_option_id":2,"group_id":3,"page_size":20,"page_start":0})");
        QTest::newRow("unreported search, 32-bit paging")
            << encodeBllCheckInUnreportedMemberSearchReqStructIn(out, {3, 9, 20, 20, QStringLiteral("bo")})
            << QByteArray(R"({"check_in_id":9,"group_id":3,"page_size":20,"page_start":20,"search_key_words":"bo"})");
        QTest::newRow("template delete") << encodeBllCheckInTplDeleteReqStructIn(out, {3, 12})
                                         << QByteArray(R"({"check_in_tpl_id":12,"group_id":3})");
        QTest::newRow("completed and ongoing lists") << encodeBllCompletedCheckInListReqStructIn(out, {3, 20, 40})
                                                     << QByteArray(R"({"group_id":3,"read_count":20,"read_start_index":40})");
        QTest::newRow("template detail: safety check-in") << encodeBllCheckInTplDetailReqStructIn(out, {3, 12, 1})
                                                          << QByteArray(R"({"group_id":3,"safety_check_in_id":12})");
        QTest::newRow("template detail: template") << encodeBllCheckInTplDetailReqStructIn(out, {3, 12, 0})
                                                   << QByteArray(R"({"check_in_tpl_id":12,"group_id":3})");
        QTest::newRow("template detail: other kind") << encodeBllCheckInTplDetailReqStructIn(out, {3, 12, 2})
                                                     << QByteArray(R"({"check_in_tpl_id":12,"group_id":3})");

        BllCheckInReportReqStructIn report;
        report.group_id = 3;
        report.check_in_id = 9;
        report.check_in_option_id = 2;
        report.check_in_subject = QStringLiteral("Safe?");
        report.check_in_option_name = QStringLiteral("Yes");
        report.report_by_user_id = 5;
        report.report_by_user_name = QStringLiteral("Ann");
        QTest::newRow("report for nobody else")
            << encodeBllCheckInReportReqStructIn(out, report)
            << QByteArray(R"({"group_id":3,"report":{"check_in_id":9,"check_in_option_id":2,"check_in_option_name":"Yes",)"
                          R"("check_in_subject":"Safe?","comment":"","report_by_user_id":5,"report_by_user_name":"Ann",)"
                          R"("report_users":[]}})");
        report.report_users = {{6, QStringLiteral("Bo"), 1}, {7, QStringLiteral("Cy"), 0}};
        QTest::newRow("report for others")
            << encodeBllCheckInReportReqStructIn(out, report)
            << QByteArray(R"({"group_id":3,"report":{"check_in_id":9,"check_in_option_id":2,"check_in_option_name":"Yes",)"
                          R"("check_in_subject":"Safe?","comment":"","report_by_user_id":5,"report_by_user_name":"Ann",)"
                          R"("report_users":[{"id":6,"member_type":1,"name":"Bo"},{"id":7,"member_type":0,"name":"Cy"}]}})");

        BllCheckInTplReqStructIn tpl;
        tpl.group_id = 3;
        tpl.sound = 2;
        tpl.check_in_tpl_subject = QStringLiteral("Drill");
        tpl.check_in_tpl_id = 12;
        tpl.private_tpl_state = 1;
        tpl.check_in_tpl_option_list = {{QStringLiteral("Yes"), 0}, {QStringLiteral("No"), 1}};
        const QByteArray options = R"("check_in_tpl_option_list":[{"check_in_tpl_option":"Yes","check_in_tpl_option_order":0},)"
                                   R"({"check_in_tpl_option":"No","check_in_tpl_option_order":1}],)";
        QTest::newRow("template add never sends the id")
            << encodeBllCheckInTplAddReqStructIn(out, tpl)
            << QByteArray(R"({"check_in_tpl":{)" + options + R"("check_in_tpl_subject":"Drill","private_tpl_state":1,"sound":2},"group_id":3})");
        tpl.check_in_tpl_id = 0;
        QTest::newRow("template modify always sends the id")
            << encodeBllCheckInTplModifyReqStructIn(out, tpl)
            << QByteArray(R"({"check_in_tpl":{"check_in_tpl_id":0,)" + options
                          + R"("check_in_tpl_subject":"Drill","private_tpl_state":1,"sound":2},"group_id":3})");
    }
    void checkIns()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded, expected);
    }

    // The template key of a check-in send follows template_type.
    void checkInSendTemplateKey_data()
    {
        QTest::addColumn<int>("templateType");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray options = R"({"check_in":{"check_in_option_list":[{"check_in_option":"Yes","check_in_option_order":0}],)"
                                   R"("check_in_subject":"Safe?",)";
        const QByteArray sender = R"("sender_alias":"A","sender_name":"Ann","sender_user_id":5,)";
        const QByteArray rest = R"("sound":1},"group_id":3})";
        QTest::newRow("template") << 0 << options + R"("check_in_tpl_id":12,)" + sender + rest;
        QTest::newRow("safety check-in") << 1 << options + R"("safety_check_in_id":12,)" + sender + rest;
        QTest::newRow("neither") << 2 << options + sender + rest;
    }
    void checkInSendTemplateKey()
    {
        QFETCH(int, templateType);
        QFETCH(QByteArray, expected);
        BllCheckInSendReqStructIn send;
        send.group_id = 3;
        send.tpl_id = 12;
        send.check_in_subject = QStringLiteral("Safe?");
        send.check_in_option_list = {{QStringLiteral("Yes"), 0}};
        send.sender_user_id = 5;
        send.sender_alias = QStringLiteral("A");
        send.sender_name = QStringLiteral("Ann");
        send.sound = 1;
        send.template_type = templateType;
        QByteArray out;
        QCOMPARE(encodeBllCheckInSendReqStructIn(out, send), expected);
    }

    void directory_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        QByteArray out;
        const QString role = QStringLiteral("Teacher");
        const QString crisis = QStringLiteral("Fire");
        const QString action = QStringLiteral("Evacuate");
        const QString building = QStringLiteral("b1");

        QTest::newRow("checklist clear action") << encodeBllChecklistsClearActionStructIn(out, {role, crisis, action, building})
                                                << QByteArray(R"({"action":"Evacuate","building_id":"b1","disaster":"Fire","role":"Teacher"})");
        QTest::newRow("checklist step cancel writes checkitemId")
            << encodeBllChecklistsItemCancelStructIn(out, {role, crisis, action, building, QStringLiteral("s1")})
            << QByteArray(R"({"action":"Evacuate","building_id":"b1","checkitemId":"s1","disaster":"Fire","role":"Teacher"})");
        BllChecklistsItemCheckedOrUpdateStructIn step;
        step.role = role;
        step.disaster = crisis;
        step.action = action;
        step.building_id = building;
        step.checkitem_id = QStringLiteral("s1");
        step.type = QStringLiteral("checkbox");
        QTest::newRow("checklist step update writes checkitem_id, unchecked, no options")
            << encodeBllChecklistsItemCheckedOrUpdateStructIn(out, step)
            << QByteArray(R"({"action":"Evacuate","building_id":"b1","checkitem_id":"s1","comment":"","disaster":"Fire",)"
                          R"("is_checked":false,"option":[],"role":"Teacher","text_info":"","timestamp":0,"type":"checkbox"})");
        step.timestamp = 1712345678901;
        step.is_checked = true;
        step.option = QStringList{QStringLiteral("b"), QStringLiteral("a")};
        QTest::newRow("checklist step update with options")
            << encodeBllChecklistsItemCheckedOrUpdateStructIn(out, step)
            << QByteArray(R"({"action":"Evacuate","building_id":"b1","checkitem_id":"s1","comment":"","disaster":"Fire",)"
                          R"("is_checked":true,"option":["b","a"],"role":"Teacher","text_info":"","timestamp":1712345678901,)"
                          R"("type":"checkbox"})");
        QTest::newRow("sub-department members")
            << encodeBllGetInternalContactorSubDeptMemberStructIn(out, {QStringLiteral("d"), QStringLiteral("s")})
            << QByteArray(R"({"dept_id":"d","sub_dept_id":"s"})");
        QTest::newRow("grade students") << encodeBllGetRosterGradeStudentStructIn(out, {QStringLiteral("u"), QStringLiteral("g")})
                                        << QByteArray(R"({"grade_id":"g","unit_id":"u"})");
        QTest::newRow("section students write uint_id")
            << encodeBllGetRosterSectionStudentStructIn(out, {QStringLiteral("u"), QStringLiteral("t"), QStringLiteral("s")})
            << QByteArray(R"({"section_id":"s","staff_id":"t","uint_id":"u"})");
        QTest::newRow("staff sections") << encodeBllGetRosterStaffSectionStructIn(out, {QStringLiteral("u"), QStringLiteral("t")})
                                        << QByteArray(R"({"staff_id":"t","unit_id":"u"})");
        QTest::newRow("roster check and cancel")
            << encodeBllRosterCancelStudentStructIn(out, {QStringLiteral("w"), QStringLiteral("u"), QStringLiteral("t"),
                                                          QStringLiteral("s"), QStringLiteral("p"), QStringLiteral("x")})
            << QByteArray(R"({"period_id":"p","section_id":"s","staff_id":"t","student_id":"x","unit_id":"u","workspace":"w"})");
        QTest::newRow("roster by period")
            << encodeBllGetRosterCheckByPeriodIdStructIn(out, {QStringLiteral("w"), QStringLiteral("u"), QStringLiteral("t"),
                                                               QStringLiteral("s"), QStringLiteral("p")})
            << QByteArray(R"({"period_id":"p","section_id":"s","staff_id":"t","unit_id":"u","workspace":"w"})");
        QTest::newRow("roster remove by unit") << encodeBllRosterRemoveByUnitStructIn(out, {QStringLiteral("w"), QStringLiteral("u")})
                                               << QByteArray(R"({"unit_id":"u","workspace":"w"})");

        QTest::newRow("badge QR code with an empty token") << encodeBllGetQrCodeInfoReqStructIn(out, {1700000000123, QString(), 5})
                                                           << QByteArray(R"({"source":5,"token":"","userId":1700000000123})");
        QTest::newRow("badge scan result")
            << encodeBllGetScanQrCodeResultReqStructIn(out, {9, QStringLiteral("tk"), 5, QStringLiteral("q1"), QStringLiteral("+8")})
            << QByteArray(R"({"qrCodeId":"q1","source":5,"timeZone":"+8","token":"tk","userId":9})");
        QTest::newRow("scanned staff photo")
            << encodeBllGetStaffPhotoInfoReqStructIn(out, {9, 7, QStringLiteral("tk"), 9007199254740993, 4, QStringLiteral("st")})
            << QByteArray(R"({"source":7,"staffId":"st","token":"tk","type":4,"userId":9,"workSpaceId":9007199254740993})");
        QTest::newRow("scanned student photo")
            << encodeBllGetScanStudentPhotoInfoReqStructIn(out, {9, 7, QStringLiteral("tk"), 0, 44, 4, QStringLiteral("s1")})
            << QByteArray(R"({"groupId":0,"source":7,"stuId":"s1","token":"tk","type":4,"userId":9,"workSpaceId":44})");
        QTest::newRow("contact card student photo")
            << encodeBllGetStudentPhotoInfoReqStructIn(out, {9, 7, QStringLiteral("tk"), 0, 2, QStringLiteral("u"), QStringLiteral("s1")})
            << QByteArray(R"({"groupId":0,"schUid":"u","source":7,"stuId":"s1","token":"tk","type":2,"userId":9})");
    }
    void directory()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded, expected);
    }

    // The real offset at the moment, in whole hours truncated toward zero.
    void timeZoneText_data()
    {
        QTest::addColumn<int>("offsetSeconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("east") << 8 * 3600 << QStringLiteral("+8");
        QTest::newRow("utc") << 0 << QStringLiteral("0");
        QTest::newRow("west") << -5 * 3600 << QStringLiteral("-5");
        QTest::newRow("half hour") << 5 * 3600 + 1800 << QStringLiteral("+5");
        QTest::newRow("three quarters") << 5 * 3600 + 2700 << QStringLiteral("+5");
        QTest::newRow("west half hour") << -(9 * 3600 + 1800) << QStringLiteral("-9");
        QTest::newRow("under an hour west") << -1800 << QStringLiteral("0");
    }
    void timeZoneText()
    {
        QFETCH(int, offsetSeconds);
        QFETCH(QString, expected);
        const QDateTime moment(QDate(2024, 7, 1), QTime(12, 0), Qt::OffsetFromUTC, offsetSeconds);
        QCOMPARE(::timeZoneText(moment), expected);
    }
    void timeZoneTextFollowsDaylightSaving()
    {
        const QTimeZone newYork("America/New_York");
        if (!newYork.isValid())
            QSKIP("this machine has no time-zone database");
        QCOMPARE(::timeZoneText(QDateTime(QDate(2024, 1, 15), QTime(12, 0), newYork)), QStringLiteral("-5"));
        QCOMPARE(::timeZoneText(QDateTime(QDate(2024, 7, 15), QTime(12, 0), newYork)), QStringLiteral("-4"));
    }
};

QTEST_APPLESS_MAIN(TstCheckinDirectoryEncoders)
#include "tst_checkin_directory_encoders.moc"
