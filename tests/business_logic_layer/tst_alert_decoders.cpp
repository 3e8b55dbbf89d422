/*
 * Checks how the alert decoders turn JSON into nested structs, above all where they differ on bad
 * input. Depending on the decoder, a missing or mistyped list fails the call, leaves an empty
 * list, or drops only the entry that holds it. Several cases decode twice into the same struct, so
 * a later check there may rest on fields written by the earlier call. The data-driven pairs cover
 * file status codes and malformed alert parts, with rows built in the _data slot and read by the
 * slot of the same name.
 */
#include "decoders/tl_fast_alert_decoders.h"
#include "decoders/tl_group_alert_panic_decoders.h"
#include "decoders/tl_org_alert_decoders.h"

#include <QTest>

// Broadcast groups, organisation alerts, fast alerts, alert settings and the
// ongoing alerts and panics of a group.
class TstAlertDecoders : public QObject
{
    Q_OBJECT

private slots:
    void broadcastGroupList()
    {
        CallbackBroadcastAlertGroupListResStructOut list;
        // The sequence number lies above 2^53, where a double can no longer hold each integer, so
        // it is sent as text and must arrive exactly. The stray 6 in group_list and the 3 among
        // the tags test entries of the wrong type.
        QVERIFY(decodeCallbackBroadcastAlertGroupListResStructOut(R"({"res_seq_id":"12345678901234567","result":1,"group_id":4,
            "group_list":[{"group_id":5,"group_name":"North","is_group_e911":1,"group_filter_tags":["k12",3]},6],
            "all_filters":["k12",true]})",
                                                                   &list));
        QCOMPARE(list.res_seq_id, Q_INT64_C(12345678901234567));
        QCOMPARE(list.group_list.size(), 2);
        QCOMPARE(list.group_list[0].group_filter_tags, (QList<QString>{QStringLiteral("k12"), QString()}));
        QCOMPARE(list.group_list[0].is_group_e911, 1);
        // The input has no is_own_group, so the field must read false.
        QVERIFY(!list.group_list[0].is_own_group);
        // The entry 6 is not an object, but it still takes a place in the list as a group with
        // default values. The size is therefore 2 and the id 0.
        QCOMPARE(list.group_list[1].group_id, 0);
        QCOMPARE(list.all_filters, (QList<QString>{QStringLiteral("k12"), QString()}));

        CallbackBroadcastAlertGroupListResStructOut noList;
        // group_list is read before all_filters, and its absence ends the decode. The scalars are
        // stored by then, while the filter "a" is never reached.
        QVERIFY(!decodeCallbackBroadcastAlertGroupListResStructOut(R"({"res_seq_id":2,"result":1,"group_id":4,"all_filters":["a"]})", &noList));
        QCOMPARE(noList.res_seq_id, 2);
        QCOMPARE(noList.group_id, 4);
        QVERIFY(noList.all_filters.isEmpty());
        // An empty array is enough to get past group_list, so the filters are now read.
        QVERIFY(decodeCallbackBroadcastAlertGroupListResStructOut(R"({"group_list":[],"all_filters":["a"]})", &noList));
        QCOMPARE(noList.all_filters.size(), 1);
    }

    void organisationAlert()
    {
        CallbackV50BizAlertInfoStructOut alert;
        // Values here are chosen to exceed a byte or to have an unusual type. silence 300 becomes
        // 300 - 256 = 44, and main_flag 257 becomes 1.
        QVERIFY(decodeCallbackV50BizAlertInfoStructOut(R"({"exist_alert":true,"need_play":true,"sound_type":2,"alert_id":7,"type":"2",
            "alert_type":"Fire","silence":300,"alert_scope":1,"alert_group_name":"All",
            "sender_unit":[{"unit_uid":"u1","unit_name":"HQ","main_flag":"1"},{"unit_uid":"u2","main_flag":257}],
            "alert_units":[{"unit_uid":"u3","unit_name":"East"}]})",
                                                       &alert));
        QCOMPARE(alert.type, quint8(2)); // variant path
        QCOMPARE(alert.silence, quint8(44));
        QCOMPARE(alert.sender_unit.size(), 2);
        QCOMPARE(alert.sender_unit[0].main_flag, quint8(0)); // read directly: a string is not a number
        QCOMPARE(alert.sender_unit[1].main_flag, quint8(1));
        QCOMPARE(alert.alert_units.size(), 1);
        QCOMPARE(alert.alert_units[0].unit_name, QStringLiteral("East"));

        CallbackV50BizAlertInfoStructOut noUnits;
        // sender_unit is an object instead of an array. This decoder accepts that and leaves the
        // list empty, unlike the broadcast group list above, which fails. The type 300 arrives as
        // a number this time and is cut to 44 in the same way.
        QVERIFY(decodeCallbackV50BizAlertInfoStructOut(R"({"type":300,"sender_unit":{"unit_uid":"u1"}})", &noUnits));
        QCOMPARE(noUnits.type, quint8(44));
        QVERIFY(noUnits.sender_unit.isEmpty());
    }

    void organisationAlertList()
    {
        CallbackV50BizAlertListInfoStructOut list;
        // The outer need_play and sound_type apply to the whole list. The first entry brings its
        // own false and 9 to show that these do not win.
        QVERIFY(decodeCallbackV50BizAlertListInfoStructOut(R"({"need_play":true,"sound_type":3,
            "alert_array":[{"alert_id":1,"need_play":false,"sound_type":9,"silence":1,"alert_units":[{"unit_uid":"u"}]},{"alert_id":2}]})",
                                                           &list));
        QCOMPARE(list.alert_array.size(), 2);
        // Both entries must carry the outer values true and 3: the first in place of its own, the
        // second although it has none.
        for (const CallbackV50BizAlertInfoStructOut &alert : list.alert_array) {
            QVERIFY(alert.need_play);
            QCOMPARE(alert.sound_type, 3);
            // The first entry sends silence 1, yet 0 is expected, so an alert inside a list does
            // not take over this field as a single alert does.
            QCOMPARE(alert.silence, quint8(0));
        }
        QCOMPARE(list.alert_array[0].alert_units.size(), 1);

        CallbackV50BizAlertListInfoStructOut none;
        // The array is required even when the outer fields are present, but it may be empty.
        QVERIFY(!decodeCallbackV50BizAlertListInfoStructOut(R"({"need_play":true})", &none));
        QVERIFY(decodeCallbackV50BizAlertListInfoStructOut(R"({"alert_array":[]})", &none));
        QVERIFY(none.alert_array.isEmpty());
    }

    void fastAlertList()
    {
        BllFastAlertListStructOut list;
        // Four entries cover the possible states of alert_group_list: filled, missing, an object,
        // and an empty array. Only a real array, filled or empty, keeps its entry.
        QVERIFY(decodeBllFastAlertListStructOut(R"({"alert_list":[
            {"alert_type":"Lockdown","order":"3","is_e911":1,"alert_group_list":[{"group_id":5,"group_name":"North","alert_sound_type":2,
                "member_alias":"Staff","manager_alias":"Admin","alert_sender_name":"Office","alert_sender_role_type":1,
                "is_share_building_location_on":1,"alert_receiver_type":2,"is_group_e911":1}]},
            {"alert_type":"No groups"},
            {"alert_type":"Groups as object","alert_group_list":{}},
            {"alert_type":"Empty groups","alert_group_list":[]}]})",
                                                &list));
        // The entries without a group array are dropped and the decode still succeeds, so 4
        // entries become 2. What was entry 3 in the input is found at index 1 below.
        QCOMPARE(list.alert_list.size(), 2);
        const FastAlertListStructOut &lockdown = list.alert_list[0];
        // The order was sent as the text "3" and is converted.
        QCOMPARE(lockdown.order, 3);
        QCOMPARE(lockdown.alert_group_list.size(), 1);
        const FastAlertGroupInfoStructOut &group = lockdown.alert_group_list[0];
        QCOMPARE(group.group_id, 5);
        QCOMPARE(group.manager_alias, QStringLiteral("Admin"));
        QCOMPARE(group.alert_sender_role_type, 1);
        QCOMPARE(group.is_share_building_location_on, 1);
        QCOMPARE(group.alert_receiver_type, 2);
        QCOMPARE(group.is_group_e911, 1);
        QCOMPARE(list.alert_list[1].alert_type, QStringLiteral("Empty groups"));
        QVERIFY(list.alert_list[1].alert_group_list.isEmpty());

        BllFastAlertListStructOut none;
        // Dropping single entries is tolerated, but a missing alert_list is a failure.
        QVERIFY(!decodeBllFastAlertListStructOut("{}", &none));
        QVERIFY(decodeBllFastAlertListStructOut(R"({"alert_list":[]})", &none));
    }

    void fastAlertEvents()
    {
        BllCallbackFastAlertIconUpdateStructOut icon;
        // The icon path is a number here. It is not turned into "5" but gives an empty string, and
        // the call still succeeds.
        QVERIFY(decodeBllCallbackFastAlertIconUpdateStructOut(R"({"alert_type":"Fire","alert_icon_path":5})", &icon));
        QCOMPARE(icon.alert_type, QStringLiteral("Fire"));
        QCOMPARE(icon.alert_icon_path, QString());

        BllCallbackFastAlertSendResStructOut sent;
        // result arrives as text and is converted to 1, so a string is accepted where a number is
        // expected.
        QVERIFY(decodeBllCallbackFastAlertSendResStructOut(R"({"result":"1","res_seq_id":8})", &sent));
        QCOMPARE(sent.result, 1);
        QCOMPARE(sent.res_seq_id, 8);
    }

    void alertSettings()
    {
        BllGetAlertActionStructOut actions;
        // action_arr is missing, which fails the call, but the id read before it stays available
        // to the caller.
        QVERIFY(!decodeBllGetAlertActionStructOut(R"({"workspace":"w","id":"t1"})", &actions));
        QCOMPARE(actions.id, QStringLiteral("t1"));
        BllGetAlertActionStructOut numbered;
        // This id is read only from a JSON string, so the number 12 gives an empty one. The alert
        // type list further down treats its id differently and turns 12 into "12".
        QVERIFY(decodeBllGetAlertActionStructOut(R"({"workspace":"w","id":12,"action_arr":["Evacuate",3]})", &numbered));
        QCOMPARE(numbered.id, QString());
        QCOMPARE(numbered.action_arr, (QList<QString>{QStringLiteral("Evacuate"), QString()}));

        BllGetAlertGroupListStructOut groups;
        // The group id is 2^32 + 1 and would shrink to 1 if it passed through 32 bits. The
        // trailing 1 is not an object and becomes a default entry, which gives a size of 2.
        QVERIFY(decodeBllGetAlertGroupListStructOut(R"({"alert_group_arr":[{"group_id":4294967297,"group_name":"G","creator":"7","member_timestamp":8,"member_url":"m"},1]})", &groups));
        QCOMPARE(groups.alert_group_arr.size(), 2);
        QCOMPARE(groups.alert_group_arr[0].group_id, Q_INT64_C(4294967297));
        QCOMPARE(groups.alert_group_arr[0].creator, 7);
        // An object in place of the array fails the call. Only the return value is checked, since
        // the struct still comes from the call before.
        QVERIFY(!decodeBllGetAlertGroupListStructOut(R"({"alert_group_arr":{}})", &groups));

        BllGetAlertTypeStructOut types;
        QVERIFY(decodeBllGetAlertTypeStructOut(R"({"workspace":"w","alert_type_arr":[{"id":12,"name":"Fire"}]})", &types));
        QCOMPARE(types.alert_type_arr[0].id, QStringLiteral("12"));
        // The workspace is replaced although the call fails, because it is read before the missing
        // array.
        QVERIFY(!decodeBllGetAlertTypeStructOut(R"({"workspace":"w2"})", &types));
        QCOMPARE(types.workspace, QStringLiteral("w2"));
    }

    void memberFileStatus_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("status");
        QTest::newRow("ready") << QByteArray(R"({"file_path":"m.xml","file_status":0})") << 0;
        QTest::newRow("loading") << QByteArray(R"({"file_path":"m.xml","file_status":1})") << 1;
        // A wider code must not wrap to 0, which tells the view to read the file.
        QTest::newRow("256") << QByteArray(R"({"file_path":"m.xml","file_status":256})") << 255;
        // -256 also has a low byte of 0, so plain narrowing would make it look ready. It must end
        // as 255, like 256 does.
        QTest::newRow("negative") << QByteArray(R"({"file_path":"m.xml","file_status":-256})") << 255;
    }

    void memberFileStatus()
    {
        QFETCH(QByteArray, json);
        BllGetAlertGroupMembersFilePathStructOut file;
        QVERIFY(decodeBllGetAlertGroupMembersFilePathStructOut(json.constData(), &file));
        QCOMPARE(file.file_path, QStringLiteral("m.xml"));
        // QTEST compares with the column of the current row and needs the same type on both sides,
        // so the quint8 is widened to int. This also makes a failure print a number.
        QTEST(int(file.file_status), "status");
    }

    void groupAlerts()
    {
        BllGetNoticeGroupAlertInfoStructOut state;
        // The first alert has its broadcast, fast, location and escalation parts filled. The
        // second has its broadcast flag off and its locations sent as text, to show which parts
        // are then ignored.
        QVERIFY(decodeBllGetNoticeGroupAlertInfoStructOut(R"({"group_id":5,"alert_info":[
            {"alert_id":1,"send_name":"Ann","drill":1,"sound_type":4,"custom_sound_file_path":"x","need_play":true,
             "is_broadcast_alert":true,"broadcast_alert_obj":{"alert_group_name":"All","alert_group_id":9,"prompt_window":1,
                 "alert_scope":[{"group_id":6,"group_name":"East"}]},
             "is_fast_alert":true,"fast_alert_obj":{"prompt_window":1,"fast_alert_group_list":[{"group_id":7,"alert_id":8,"group_name":"West"}]},
             "alert_location_json":[{"radius":300,"building_name":"Main"}],"escalation_groups":[{"group_id":10,"group_name":"District"}]},
            {"alert_id":2,"is_broadcast_alert":false,"broadcast_alert_obj":{"alert_group_id":9,"alert_scope":[]},"alert_location_json":"x"}]})",
                                                          &state));
        QCOMPARE(state.group_id, 5);
        QCOMPARE(state.alert_info.size(), 2);
        const NoticeGroupAlertItemInfo &first = state.alert_info[0];
        QCOMPARE(first.sound_type, 0); // filled only by the status event
        QVERIFY(!first.need_play);
        QVERIFY(first.broadcast_alert_obj.prompt_window); // variant path
        QCOMPARE(first.broadcast_alert_obj.alert_scope.size(), 1);
        QVERIFY(!first.fast_alert_obj.prompt_window); // read directly: 1 is not true
        QCOMPARE(first.fast_alert_obj.fast_alert_group_list[0].alert_id, 8);
        // A radius of 300 arrives whole, so it is not cut to a byte like the silence value of an
        // organisation alert.
        QCOMPARE(first.alert_location_json[0].radius, 300);
        QCOMPARE(first.escalation_groups[0].group_name, QStringLiteral("District"));
        // is_broadcast_alert is false for this alert, so its broadcast object is not read and the
        // id 9 in it must not appear.
        QCOMPARE(state.alert_info[1].broadcast_alert_obj.alert_group_id, 0);
        // Locations sent as a string leave the list empty without dropping the alert or failing
        // the call.
        QVERIFY(state.alert_info[1].alert_location_json.isEmpty());

        BllGetNoticeGroupAlertInfoStructOut none;
        // alert_info is required. The group id is read first and survives the failure.
        QVERIFY(!decodeBllGetNoticeGroupAlertInfoStructOut(R"({"group_id":5})", &none));
        QCOMPARE(none.group_id, 5);
        QVERIFY(decodeBllGetNoticeGroupAlertInfoStructOut(R"({"alert_info":[]})", &none));
    }

    void malformedGroupAlertParts_data()
    {
        QTest::addColumn<QByteArray>("alert");
        QTest::addColumn<bool>("ok");
        // A malformed broadcast part drops its alert silently.
        QTest::newRow("broadcast without part") << QByteArray(R"({"alert_id":2,"is_broadcast_alert":true})") << true;
        QTest::newRow("broadcast scope object") << QByteArray(R"({"alert_id":2,"is_broadcast_alert":true,"broadcast_alert_obj":{"alert_scope":{}}})") << true;
        // A malformed fast-alert part drops its alert and fails the decode.
        QTest::newRow("fast without part") << QByteArray(R"({"alert_id":2,"is_fast_alert":true})") << false;
        QTest::newRow("fast list object") << QByteArray(R"({"alert_id":2,"is_fast_alert":true,"fast_alert_obj":{"fast_alert_group_list":{}}})") << false;
    }

    void malformedGroupAlertParts()
    {
        QFETCH(QByteArray, alert);
        // The malformed alert sits between two good ones. Finding both 1 and 3 afterwards shows
        // that only the bad entry is lost and that reading goes on behind it.
        const QByteArray json = R"({"group_id":5,"alert_info":[{"alert_id":1},)" + alert + R"(,{"alert_id":3}]})";
        BllGetNoticeGroupAlertInfoStructOut state;
        // The expected return value differs by row, while the two alerts checked below must be
        // there in either case. A false return therefore still comes with usable entries.
        QTEST(decodeBllGetNoticeGroupAlertInfoStructOut(json.constData(), &state), "ok");
        QCOMPARE(state.alert_info.size(), 2);
        QCOMPARE(state.alert_info[0].alert_id, 1);
        QCOMPARE(state.alert_info[1].alert_id, 3);
    }

    void groupPanics()
    {
        BllGetNoticeGroupPanicInfoStructOut panics;
        QVERIFY(!decodeBllGetNoticeGroupPanicInfoStructOut(R"({"group_id":5})", &panics));
        QCOMPARE(panics.group_id, 5);
        // The panic id is 2^53 + 1, which a double would round to 9007199254740992, so it is sent
        // as text. The 7 is not an object and becomes a default entry with an empty name.
        QVERIFY(decodeBllGetNoticeGroupPanicInfoStructOut(R"({"group_id":5,"panic_info":[{"panic_id":"9007199254740993","send_name":"Bo","send_time":4},7]})", &panics));
        QCOMPARE(panics.panic_info.size(), 2);
        QCOMPARE(panics.panic_info[0].panic_id, Q_INT64_C(9007199254740993));
        QCOMPARE(panics.panic_info[1].send_name, QString());
    }
};

QTEST_GUILESS_MAIN(TstAlertDecoders)
#include "tst_alert_decoders.moc"
