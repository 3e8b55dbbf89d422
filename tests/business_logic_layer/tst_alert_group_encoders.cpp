/*
 * Compares the JSON text of request encoders byte for byte with literals. The encoders run in the
 * _data slots while the rows are being built, and the test slots only compare the two stored
 * columns. The expected text is compact and has its keys in alphabetical order, whatever the order
 * of the struct fields. Most rows guard one of two things: that an optional key appears once its
 * field is set, even to zero, false or an empty list, or that some fields are left out of the
 * request.
 */
#include "records/tl_alert_encoders.h"
#include "records/tl_group_encoders.h"
#include "records/tl_read_state_encoders.h"

#include <QTest>

// Alert, panic and organisation alert requests with the read-state family,
// and the notice-group administration requests.
class TstAlertGroupEncoders : public QObject
{
    Q_OBJECT

private slots:
    void alerts_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        // One buffer serves the calls in this slot. A row stores its own copy of the streamed
        // QByteArray, so writing to the buffer again does not change earlier rows.
        QByteArray out;

        // Left at its defaults to show which keys are written without being set. alert_scope,
        // building_location and sql_id are missing, while empty texts and zeros are sent.
        BllAlertSendStructIn alert;
        QTest::newRow("alert default always has send_alert_scope")
            << encodeBllAlertSendStructIn(out, alert)
            << QByteArray(R"({"alert_information":"","alert_type":"","drill":0,"group_id":0,"msg":"",)"
                          R"("send_alert_scope":{"send_alert_to_email_type":0,"send_alert_to_sms_type":0},)"
                          R"("sender_name":"","sender_type":0,"time":0})");
        // The same struct is filled further after its default row was encoded. That row already
        // holds its bytes, so these assignments affect only the next one.
        alert.group_id = 42;
        alert.alert_type = QStringLiteral("Lockdown");
        alert.time = 1712345678901;
        alert.drill = 1;
        // The location name is not sent at the top level but inside a building_location object,
        // which appears now that a name is set.
        alert.location_name = QStringLiteral("Gym");
        alert.sql_id = 17;
        // The second id is 2^53 + 1 and must appear digit for digit as a plain number, so the
        // encoder may not pass it through a double.
        alert.alert_scope = QList<AlertScopeGroupInfo>{{7, QStringLiteral("A")}, {9007199254740993, QStringLiteral("B")}};
        alert.send_alert_to_email_type = 1;
        alert.send_alert_to_sms_type = 2;
        QTest::newRow("alert re-send with scope and location")
            << encodeBllAlertSendStructIn(out, alert)
            << QByteArray(R"({"alert_information":"","alert_scope":[{"group_id":7,"group_name":"A"},)"
                          R"({"group_id":9007199254740993,"group_name":"B"}],"alert_type":"Lockdown",)"
                          R"("building_location":{"location_name":"Gym"},"drill":1,"group_id":42,"msg":"",)"
                          R"("send_alert_scope":{"send_alert_to_email_type":1,"send_alert_to_sms_type":2},)"
                          R"("sender_name":"","sender_type":0,"sql_id":17,"time":1712345678901})");
        BllAlertSendStructIn emptyScope;
        // Assigning an empty list differs from assigning nothing: the key is now written as [],
        // while the default row leaves it out. A receiver can therefore tell an empty scope from
        // an absent one.
        emptyScope.alert_scope = QList<AlertScopeGroupInfo>();
        QTest::newRow("alert scope flag set, list empty")
            << encodeBllAlertSendStructIn(out, emptyScope)
            << QByteArray(R"({"alert_information":"","alert_scope":[],"alert_type":"","drill":0,"group_id":0,"msg":"",)"
                          R"("send_alert_scope":{"send_alert_to_email_type":0,"send_alert_to_sms_type":0},)"
                          R"("sender_name":"","sender_type":0,"time":0})");

        BllAlertReleaseStructIn release;
        release.group_id = 42;
        release.alert_release_id = 5;
        release.sender_type = 1;
        release.time = 2;
        // A release has no send_alert_scope, and with no location set there is no
        // building_location either. The empty alert texts are still written.
        QTest::newRow("alert release")
            << encodeBllAlertReleaseStructIn(out, release)
            << QByteArray(R"({"alert_information":"","alert_release_id":5,"alert_type":"","drill":0,"group_id":42,"msg":"",)"
                          R"("sender_name":"","sender_type":1,"time":2})");

        BllFastAlertSendStructIn fast;
        fast.alert_type = QStringLiteral("Fire");
        // Set on purpose although the expected text has no such key: the flag stays on the sending
        // side.
        fast.is_e911 = 1;
        // Unlike alert_scope in a plain alert, alert_group_list is written as [] even though
        // nothing was assigned. The location name is a top-level key here and is sent even when
        // empty.
        QTest::newRow("fast alert without groups")
            << encodeBllFastAlertSendStructIn(out, fast)
            << QByteArray(R"({"alert_group_list":[],"alert_information":"","alert_type":"Fire","drill":0,"location_name":""})");
        FastAlertSendGroupInfo group;
        group.group_id = 3;
        // This name and is_group_e911 below get values so that the row would fail if either
        // reached the output. Of the eight fields set here, six are sent.
        group.group_name = QStringLiteral("not sent");
        group.alert_sender_id = 9;
        group.alert_sender_name = QStringLiteral("Ann");
        group.alert_sender_alias = QStringLiteral("A");
        group.alert_sender_role_type = 2;
        group.alert_content = QStringLiteral("c");
        group.is_group_e911 = 1;
        fast.alert_group_list = {group};
        QTest::newRow("fast alert group sends six members")
            << encodeBllFastAlertSendStructIn(out, fast)
            << QByteArray(R"({"alert_group_list":[{"alert_content":"c","alert_sender_alias":"A","alert_sender_id":9,)"
                          R"("alert_sender_name":"Ann","alert_sender_role_type":2,"group_id":3}],"alert_information":"",)"
                          R"("alert_type":"Fire","drill":0,"location_name":""})");

        // The members are given as 2, 1 and must come out in that order, so the encoder does not
        // sort array values, only keys appear sorted.
        QTest::newRow("alert group create") << encodeBllAlertGroupCreateReqStructIn(out, {QStringLiteral("G"), {2, 1}})
                                            << QByteArray(R"({"group_member_arr":[2,1],"group_name":"G"})");
        // The empty braces give an empty member list, which is still sent as [].
        QTest::newRow("alert group modify has no name") << encodeBllAlertGroupModifyReqStructIn(out, {7, {}})
                                                        << QByteArray(R"({"group_id":7,"group_member_arr":[]})");
        // Organisation groups use the key member_arr, whereas alert groups use group_member_arr.
        // The two families look alike but cannot share a key name.
        QTest::newRow("organisation group create") << encodeBllOrgGroupCreateReqStructIn(out, {QStringLiteral("G"), {2}})
                                                   << QByteArray(R"({"group_name":"G","member_arr":[2]})");
        QTest::newRow("organisation group modify") << encodeBllOrgGroupModifyReqStructIn(out, {7, {2}})
                                                   << QByteArray(R"({"group_id":7,"member_arr":[2]})");
        // 3000000001 is above 2147483647, the largest signed 32-bit value, so the group id has to
        // stay wider than that. The timestamp needs more than 32 bits too.
        QTest::newRow("alert group member file")
            << encodeBllGetAlertGroupMembersFilePathStructIn(out, {3000000001, 1712345678901, QStringLiteral("u")})
            << QByteArray(R"({"group_id":3000000001,"member_timestamp":1712345678901,"member_url":"u"})");

        BllOrgAlertSendReqStructIn allUnits;
        allUnits.crisis = QStringLiteral("c");
        allUnits.scope = 2;
        // An assigned empty list is sent as "unit_arr":[], whereas the alert group row below
        // assigns none and has no such key.
        allUnits.unit_arr = QStringList();
        // The unit names are filled in only to show that they do not reach the request.
        allUnits.unit_name_arr = QStringList{QStringLiteral("never")};
        QTest::newRow("organisation alert to all units")
            << encodeBllOrgAlertSendReqStructIn(out, allUnits)
            << QByteArray(R"({"account":"","action":"","crisis":"c","info":"","scope":2,"unit_arr":[]})");
        BllOrgAlertSendReqStructIn toGroup;
        toGroup.scope = 4;
        toGroup.group_id = 7;
        // Only the id of the alert group is sent. The name is set to prove that it is left out.
        toGroup.group_name = QStringLiteral("never");
        QTest::newRow("organisation alert to an alert group")
            << encodeBllOrgAlertSendReqStructIn(out, toGroup)
            << QByteArray(R"({"account":"","action":"","crisis":"","group_id":7,"info":"","scope":4})");
        QTest::newRow("organisation alert release") << encodeBllOrgAlertReleaseReqStructIn(out, {5, QStringLiteral("done")})
                                                    << QByteArray(R"({"alert_id":5,"info":"done"})");

        // sql_id is not set here and is missing from the text. The quit below sets it to 4, and
        // the key appears.
        BllPanicStartStructIn start;
        start.group_id = 42;
        start.sender_type = 1;
        start.time = 3;
        QTest::newRow("panic start") << encodeBllPanicStartStructIn(out, start)
                                     << QByteArray(R"({"group_id":42,"msg":"","sender_name":"","sender_type":1,"time":3})");
        BllPanicQuitStructIn quit;
        quit.group_id = 42;
        quit.sql_id = 4;
        // A quit carries no sender_type, unlike a start. The time was not set and is still sent as
        // 0.
        QTest::newRow("panic quit re-send") << encodeBllPanicQuitStructIn(out, quit)
                                            << QByteArray(R"({"group_id":42,"msg":"","sender_name":"","sql_id":4,"time":0})");
        BllPanicReleaseStructIn panicRelease;
        panicRelease.group_id = 42;
        // An id of 2^53 + 1 again, here in an unquoted number that must keep its last digit.
        panicRelease.panic_sender_id = 9007199254740993;
        QTest::newRow("panic release")
            << encodeBllPanicReleaseStructIn(out, panicRelease)
            << QByteArray(R"({"group_id":42,"msg":"","panic_sender_id":9007199254740993,"sender_name":"","time":0})");
        QTest::newRow("panic map settings")
            << encodeBllSetPanicMapSettingsStructIn(out, {42, QStringLiteral("on"), true, false})
            << QByteArray(R"({"compass":true,"group_id":42,"map_switch":"on","zoom":false})");
        // The key is groupId here, not group_id as in the other requests of this slot.
        QTest::newRow("geo-fence receivers") << encodeBllGetGeoFencingAlertReceiversReqStructIn(out, {1700000000123})
                                             << QByteArray(R"({"groupId":1700000000123})");

        // The values are group, message and state. The rows that follow repeat this shape, but the
        // message and state keys take a prefix of their own, such as panic_id with panic_state, so
        // each encoder needs its own row.
        QTest::newRow("read state: alert") << encodeBllNoticeGroupAlertMessageSetReadedStateStructIn(out, {42, 5, 0})
                                           << QByteArray(R"({"alert_id":5,"alert_state":0,"group_id":42})");
        QTest::newRow("read state: panic") << encodeBllNoticeGroupPanicMessageSetReadedStateStructIn(out, {42, 5, 1})
                                           << QByteArray(R"({"group_id":42,"panic_id":5,"panic_state":1})");
        QTest::newRow("read state: check-in") << encodeBllNoticeGroupCheckInMessageSetReadedStateStructIn(out, {42, 5, 2})
                                              << QByteArray(R"({"check_in_id":5,"check_in_state":2,"group_id":42})");
        QTest::newRow("read state: roster event")
            << encodeBllNoticeGroupRosterEventSetReadedStateStructIn(out, {42, 5, 0})
            << QByteArray(R"({"group_id":42,"roster_event_id":5,"roster_event_state":0})");
        // An organisation alert belongs to no notice group, so its struct holds just two values
        // and the text has no group_id.
        QTest::newRow("read state: organisation alert") << encodeBllOrgAlertSetReadedStateStructIn(out, {5, 2})
                                                        << QByteArray(R"({"alert_id":5,"alert_state":2})");
        // The prefix is taskm, not task, in both the id and the state key.
        QTest::newRow("read state: task") << encodeBllNoticeGroupTaskMSetReadedStateStructIn(out, {42, 5, 1})
                                          << QByteArray(R"({"group_id":42,"taskm_id":5,"taskm_state":1})");
        QTest::newRow("read state: assessment")
            << encodeBllNoticeGroupAssessmentSetReadedStateStructIn(out, {42, 5, 2})
            << QByteArray(R"({"assessment_id":5,"assessment_state":2,"group_id":42})");
    }
    void alerts()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        // A byte comparison also notices changes in key order, spacing or number format that would
        // leave the JSON meaning the same.
        QCOMPARE(encoded, expected);
    }

    void groups_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        QByteArray out;

        // With nothing set, only group_type and group_subtype are written, and even group_id is
        // missing. The other keys must be set before they appear.
        QTest::newRow("group edit without flags") << encodeBllNoticeGroupEditStructIn(out, {})
                                                  << QByteArray(R"({"group_subtype":0,"group_type":0})");

        // Sets the optional fields together, to check that none suppresses another and that each
        // one lands under its own key.
        BllNoticeGroupEditStructIn edit;
        edit.group_id = 42;
        edit.group_type = 1;
        edit.group_subtype = 8;
        edit.group_name = QStringLiteral("G");
        edit.manage_aliases = QStringLiteral("M");
        edit.member_aliases = QStringLiteral("m");
        edit.msg_type_arr = QList<NoticeGroupMsgTypeInfo>{{1, 2}};
        edit.edit_attribute = 1;
        // Zero is a real value here. The key must be written because the field was set, so a test
        // for non-zero would lose it. invitation_switch below relies on the same rule.
        edit.verify_property = 0;
        edit.gps = 1;
        edit.school_name = QStringLiteral("S");
        // This flag decides whether role_assignment is written. The member count and list are
        // placed inside that object, not at the top level.
        edit.has_role_assignment = true;
        edit.member_count = 1;
        edit.member_array = {{9007199254740993, 2}};
        edit.private_web_switch = 1;
        // The order is title, caption, icon, web address and position. The text lists them by key,
        // with caption first.
        edit.private_web_setting = QList<NoticeGroupWebSettingInfo>{{QStringLiteral("t"), QStringLiteral("c"), QStringLiteral("i"),
                                                                     QStringLiteral("w"), 1}};
        edit.students_url = QStringLiteral("su");
        edit.vip_code = QStringLiteral("vc");
        // The custom sound name is empty, so sound_type is written, as the text "3" and not as a
        // number.
        NoticeGroupAlertDefineInfo builtIn{3, QString(), 1, QStringLiteral("Fire"), 2};
        // With a custom sound name the output holds custom_sound_name and no sound_type, although
        // 3 is given here too. An entry therefore names its sound in one way or the other.
        NoticeGroupAlertDefineInfo custom{3, QStringLiteral("bell.wav"), 0, QStringLiteral("Bell"), 1};
        edit.alert_define = QList<NoticeGroupAlertDefineInfo>{builtIn, custom};
        NoticeGroupTipDefineInfo tip;
        tip.type = QStringLiteral("Bully");
        tip.file_name = QStringLiteral("f.xml");
        tip.file_url = QStringLiteral("u");
        // The count is sent as given and not derived from the list: the output has recver_count 2
        // next to an empty recver_arr. Callers have to keep the two in step.
        tip.recver_count = 2;
        tip.operation_type = 1;
        // The tip fields that were not set, such as priority and define_type, are still written as
        // 0, since single tip entries have no optional keys among those shown.
        edit.tip_define = QList<NoticeGroupTipDefineInfo>{tip};
        edit.checkin_switch = 1;
        edit.invitation_switch = 0;
        QTest::newRow("group edit with every flag")
            << encodeBllNoticeGroupEditStructIn(out, edit)
            << QByteArray(R"({"alert_define":[{"name":"Fire","operat_type":2,"sender_permissions":1,"sound_type":"3"},)"
                          R"({"custom_sound_name":"bell.wav","name":"Bell","operat_type":1,"sender_permissions":0}],)"
                          R"("checkin_switch":1,"edit_attribute":1,"gps":1,"group_id":42,"group_name":"G","group_subtype":8,)"
                          R"("group_type":1,"invitation_switch":0,"manage_aliases":"M","member_aliases":"m",)"
                          R"("msg_type_arr":[{"info_type":1,"operate_type":2}],"private_web_setting":[{"caption":"c",)"
                          R"("icon_url":"i","order":1,"title":"t","web_url":"w"}],"private_web_switch":1,)"
                          R"("role_assignment":{"member_array":[{"id":9007199254740993,"role":2}],"member_count":1},)"
                          R"("school_name":"S","students_url":"su","tip_define":[{"define_type":0,"delete_property":0,)"
                          R"("file_name":"f.xml","file_url":"u","operation_type":1,"priority":0,"recver_arr":[],)"
                          R"("recver_count":2,"type":"Bully"}],"verify_property":0,"vip_code":"vc"})");

        BllNoticeGroupEditStructIn roles;
        // The flag alone is enough to send the object, with a count of 0 and an empty list.
        // Without the flag, as in the first row, the key is absent.
        roles.has_role_assignment = true;
        QTest::newRow("empty role assignment")
            << encodeBllNoticeGroupEditStructIn(out, roles)
            << QByteArray(R"({"group_subtype":0,"group_type":0,"role_assignment":{"member_array":[],"member_count":0}})");

        // The second value is the number of members and the third the list. In {9, 1, 2} the order
        // is user id, operation and role, so the text has member_role 2 and operation_type 1.
        QTest::newRow("member edit")
            << encodeBllNoticeGroupMemberEditStructIn(out, {42, 1, {{9, 1, 2}}})
            << QByteArray(R"({"group_id":42,"member_arr":[{"member_role":2,"member_uid":9,"operation_type":1}],"member_count":1})");
        // The struct holds one flat answer, group 4, user 9 and status 1, but the request expects
        // an array. The user and status therefore move into its single element.
        QTest::newRow("join answer wraps one result") << encodeBllNoticeGroupJoinApplyResultInfoStructIn(out, {4, 9, 1})
                                                      << QByteArray(R"({"group_id":4,"result_arr":[{"status":1,"user_id":9}]})");

        BllNoticeGroupSettingStructIn mute;
        mute.group_id = 4;
        // Only the mute flag is set, so nick_name is not sent. A setting that was not touched
        // stays out of the request.
        mute.mute_flag = true;
        QTest::newRow("setting: mute only") << encodeBllNoticeGroupSettingStructIn(out, mute)
                                            << QByteArray(R"({"group_id":4,"mute_flag":true})");
        BllNoticeGroupSettingStructIn alias;
        alias.group_id = 4;
        alias.nick_name = QStringLiteral("Al");
        QTest::newRow("setting: alias only") << encodeBllNoticeGroupSettingStructIn(out, alias)
                                             << QByteArray(R"({"group_id":4,"nick_name":"Al"})");
        // nick_name is still set from the row before, so both keys appear now. false must be
        // written because it was set, otherwise a group could not be unmuted this way.
        alias.mute_flag = false;
        QTest::newRow("setting: both") << encodeBllNoticeGroupSettingStructIn(out, alias)
                                       << QByteArray(R"({"group_id":4,"mute_flag":false,"nick_name":"Al"})");

        QTest::newRow("member file") << encodeBllGetNoticeGroupMembersFilePathStructIn(out, {9007199254740993, 5, QStringLiteral("u")})
                                     << QByteArray(R"({"group_id":9007199254740993,"member_timestamp":5,"member_url":"u"})");
        // The initialiser gives the type 2 before the role 0, while the text has member_role
        // first. Different values make a swap visible.
        QTest::newRow("external members") << encodeBllGetGroupExtAllGroupMemberStructIn(out, {4, 2, 0})
                                          << QByteArray(R"({"group_id":4,"member_role":0,"type":2})");
        QTest::newRow("receivers") << encodeBllSmsOrEmailReceiversInfoReqStructIn(out, {4, 1})
                                   << QByteArray(R"({"group_id":4,"type":1})");
        // The invitation type comes first in this struct and the group second, the reverse of the
        // rows around it. Swapping the two would still compile.
        QTest::newRow("invitation") << encodeBllInvitationReqStructIn(out, {1, 4}) << QByteArray(R"({"group_id":4,"invite_type":1})");
        QTest::newRow("leave group") << encodeBllServiceSubscribDeleteStructIn(out, {4, false})
                                     << QByteArray(R"({"group_id":4,"reserve_resource":false})");
        QTest::newRow("unread counter") << encodeBllSetUnReadCounterForGroupStructIn(out, {4, true})
                                        << QByteArray(R"({"group_id":4,"is_set":true})");
    }
    void groups()
    {
        // Each row brings its finished text, so this slot calls no encoder. A crash in an encoder
        // would show up while the rows are being built, not under a row name.
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded, expected);
    }
};

// Runs without an application object.
QTEST_APPLESS_MAIN(TstAlertGroupEncoders)
#include "tst_alert_group_encoders.moc"
