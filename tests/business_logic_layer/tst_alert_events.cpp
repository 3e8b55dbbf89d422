/*
 * Follows an alert from its arrival to its release, and then through the status list of a notice
 * group. The incoming decoder reads in a fixed order, scalars, broadcast part, fast part and then
 * locations, and stops at the first malformed required part. The status decoder instead drops a
 * bad alert and goes on with the next one. Larger inputs come through decoderInput, while short
 * edge cases stand in the code as literals.
 */
#include "decoders/tl_alert_events.h"
#include "decoders/tl_group_alert_status_events.h"

#include "tl_getter_test_support.h"

#include <QTest>

// The incoming alert with its broadcast, fast-alert, location and
// escalation parts, its release and release result, and the alert list of
// a notice group.
class TstAlertEvents : public QObject
{
    Q_OBJECT

private slots:
    void incomingAlertWithEveryPart()
    {
        CallbackAlertOrReleaseInfoStructOut alert;
        // The bytes belong to a temporary that is destroyed at the end of this statement. The
        // decoder can read them during the call, but nothing may keep the pointer.
        QVERIFY(decodeCallbackAlertOrReleaseInfoStructOut(decoderInput(QStringLiteral("@incoming_alert.json")).constData(), &alert));
        // 2^53 + 1 is the first integer a double cannot hold, so an exact match shows that the id
        // did not go through one.
        QCOMPARE(alert.group_id, Q_INT64_C(9007199254740993));
        QCOMPARE(alert.send_time, Q_INT64_C(1700000000123));
        QCOMPARE(alert.msg, QStringLiteral("Lockdown now"));
        QCOMPARE(alert.alert_information, QStringLiteral("Room 4"));
        QCOMPARE(alert.custom_sound_file_path, QStringLiteral("bell.wav"));
        QVERIFY(alert.need_play);
        QCOMPARE(alert.drill, 1);

        const BroadcastAlertObjStruct &broadcast = alert.broadcast_alert_obj;
        QVERIFY(broadcast.prompt_window); // a number counts in the broadcast part
        QCOMPARE(broadcast.alert_group_id, Q_INT64_C(12345678901234567));
        QCOMPARE(broadcast.alert_scope.size(), 2);
        QCOMPARE(broadcast.alert_scope[0].group_id, 21);
        QCOMPARE(broadcast.alert_scope[0].group_name, QStringLiteral("North"));
        QCOMPARE(broadcast.alert_scope[0].is_group_e911, 0); // only id and name are read here
        QVERIFY(broadcast.alert_scope[0].group_filter_tags.isEmpty());
        // The second scope entry must be in the list with id 0, so it counts towards the size even
        // though it carries no usable id.
        QCOMPARE(broadcast.alert_scope[1].group_id, 0);

        QVERIFY(!alert.fast_alert_obj.prompt_window); // only a JSON true counts in the fast part
        QCOMPARE(alert.fast_alert_obj.fast_alert_group_list.size(), 1);
        QCOMPARE(alert.fast_alert_obj.fast_alert_group_list[0].alert_id, 32);
        QCOMPARE(alert.fast_alert_obj.fast_alert_group_list[0].group_name, QStringLiteral("Staff"));

        QCOMPARE(alert.alert_location_json.size(), 2);
        const AlertLocationInfoStruct &gym = alert.alert_location_json[0];
        QCOMPARE(gym.radius, 50);
        // 47.5 and -122.25 have exact binary forms, so rounding plays no part in this comparison.
        QCOMPARE(gym.latitude, 47.5);
        QCOMPARE(gym.longitude, -122.25);
        QCOMPARE(gym.location_name, QStringLiteral("Gym"));
        QCOMPARE(gym.street_number, QStringLiteral("12"));
        QCOMPARE(gym.group_id, 41);
        QCOMPARE(alert.alert_location_json[1].building_name, QStringLiteral("Annex"));

        QCOMPARE(alert.escalation_groups.size(), 2);
        QCOMPARE(alert.escalation_groups[0].group_name, QStringLiteral("County"));
        // As in the broadcast scope, the second escalation group keeps its place with an id of 0.
        QCOMPARE(alert.escalation_groups[1].group_id, 0);
    }

    // Where a malformed part stops the incoming alert, and what is read by then.
    void incomingAlertStops_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("scopeGroup"); // name of the first scope group, if any
        // Tells whether is_fast_alert was already stored when the decode ended, which shows how
        // far it got.
        QTest::addColumn<bool>("fastRead");
        QTest::addColumn<int>("locations");

        // The tail starts with a comma and closes the outer object, so a row that adds it must
        // leave that object open. Its single location is the marker for progress: a count of 1
        // means the locations were reached, 0 that the decode stopped earlier.
        const QByteArray tail = R"(,"alert_location_json":[{"radius":1}],"escalation_groups":[]})";
        QTest::newRow("broadcast part ignored when not a broadcast alert")
            << QByteArray(R"({"msg":"m","is_broadcast_alert":false,"broadcast_alert_obj":{"alert_scope":[{"group_name":"N"}]})" + tail)
            << true << QString() << false << 1;
        // The input sets is_fast_alert to true, but false is expected. The flag is read only after
        // the broadcast part, and the missing part ends the decode before that.
        QTest::newRow("broadcast part missing")
            << QByteArray(R"({"msg":"m","is_broadcast_alert":true,"is_fast_alert":true)" + tail) << false << QString() << false << 0;
        // An empty scope is a valid array, so the decode runs on to the locations. The next row
        // leaves the array out and fails.
        QTest::newRow("empty scope")
            << QByteArray(R"({"msg":"m","is_broadcast_alert":true,"broadcast_alert_obj":{"alert_scope":[]})" + tail) << true << QString()
            << false << 1;
        QTest::newRow("scope missing")
            << QByteArray(R"({"msg":"m","is_broadcast_alert":true,"broadcast_alert_obj":{"alert_group_name":"D"})" + tail) << false
            << QString() << false << 0;
        // The broadcast part is complete by the time the fast part fails, so the scope group "N"
        // and the fast flag are kept. The locations are not reached.
        QTest::newRow("fast part not an object")
            << QByteArray(R"({"msg":"m","is_broadcast_alert":true,"broadcast_alert_obj":{"alert_scope":[{"group_name":"N"}]},"is_fast_alert":true,"fast_alert_obj":"x")" + tail)
            << false << QStringLiteral("N") << true << 0;
        // prompt_window is read before the group list, so it is true in the output although the
        // missing list then fails the call.
        QTest::newRow("fast group list missing")
            << QByteArray(R"({"msg":"m","is_fast_alert":true,"fast_alert_obj":{"prompt_window":true})" + tail) << false << QString() << true
            << 0;
        // This row adds no tail, so escalation_groups is missing as well, and the decode still
        // succeeds. Neither of the two closing lists is required.
        QTest::newRow("locations as text are not parsed again")
            << QByteArray("{\"msg\":\"m\",\"alert_location_json\":\"[{\\\"radius\\\":1}]\"}") << true << QString() << false << 0;
    }

    void incomingAlertStops()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, scopeGroup);
        QFETCH(bool, fastRead);
        CallbackAlertOrReleaseInfoStructOut alert;
        QTEST(decodeCallbackAlertOrReleaseInfoStructOut(json.constData(), &alert), "ok");
        QCOMPARE(alert.msg, QStringLiteral("m")); // scalars come before any part
        // The check for an empty list comes first because indexing an empty list is not allowed.
        // An empty name then stands for no group.
        QCOMPARE(alert.broadcast_alert_obj.alert_scope.isEmpty() ? QString() : alert.broadcast_alert_obj.alert_scope[0].group_name, scopeGroup);
        QCOMPARE(alert.is_fast_alert, fastRead);
        // The expected value is taken from the input text itself. Only the row with the missing
        // fast group list contains this exact text, so the flag must be false in the others.
        QCOMPARE(alert.fast_alert_obj.prompt_window, json.contains(R"("prompt_window":true)"));
        QTEST(int(alert.alert_location_json.size()), "locations");
    }

    void releaseAndReleaseResult()
    {
        CallbackAlertReleaseInfoStructOut release;
        // 258 is 256 + 2, so the low byte is 2. prompt_window is the number 1 and still counts as
        // true, unlike in the fast part of an incoming alert.
        QVERIFY(decodeCallbackAlertReleaseInfoStructOut(R"({"alert_id":4,"release_sound_type":258,"prompt_window":1,
            "alert_group_name":"District","drill":2,"escalation_groups":[{"group_id":6,"group_name":"County"}]})",
                                                       &release));
        QCOMPARE(release.release_sound_type, quint8(2)); // a sound kind keeps its low byte
        QVERIFY(release.prompt_window);
        QCOMPARE(release.alert_group_name, QStringLiteral("District"));
        QCOMPARE(release.escalation_groups.size(), 1);
        // An object in place of escalation_groups does not fail the release. -1 has the low byte
        // 255.
        QVERIFY(decodeCallbackAlertReleaseInfoStructOut(R"({"release_sound_type":-1,"escalation_groups":{}})", &release));
        QCOMPARE(release.release_sound_type, quint8(255));

        CallbackAlertReleaseResStructOut result;
        QVERIFY(decodeCallbackAlertReleaseResStructOut(R"({"res_seq_id":"9007199254740993","alert_release_id":3,"server_time":4})", &result));
        QCOMPARE(result.result, 0); // missing, not the -1 of the common result
        QCOMPARE(result.res_seq_id, Q_INT64_C(9007199254740993));
        QCOMPARE(result.alert_release_id, 3);
    }

    void groupAlertStatus()
    {
        BllGetNoticeGroupAlertInfoStructOut status;
        // The malformed fast alert is dropped, yet the alert after it is read.
        QVERIFY(!decodeNoticeGroupAlertStatusUpdate(decoderInput(QStringLiteral("@group_alert_status.json")).constData(), &status));
        QCOMPARE(status.group_id, 8);
        // Gathering the ids in order checks in one comparison which alerts were kept and that
        // their sequence is unchanged. The third one is kept with an id of 0.
        QList<qint64> ids;
        for (const NoticeGroupAlertItemInfo &alert : status.alert_info)
            ids.append(alert.alert_id);
        QCOMPARE(ids, (QList<qint64>{1, 12, 0, 21}));

        const NoticeGroupAlertItemInfo &plain = status.alert_info[0];
        // This decoder fills the sound type, the custom sound path and need_play. The other
        // decoder for the same struct leaves the sound type at 0 and need_play false.
        QCOMPARE(plain.sound_type, 4);
        QCOMPARE(plain.custom_sound_file_path, QStringLiteral("a.wav"));
        QVERIFY(plain.need_play);
        QVERIFY(plain.broadcast_alert_obj.alert_group_name.isEmpty()); // not a broadcast alert
        QVERIFY(!plain.fast_alert_obj.prompt_window);
        QVERIFY(plain.alert_location_json.isEmpty()); // text, not an array
        QCOMPARE(plain.escalation_groups.size(), 1);

        const NoticeGroupAlertItemInfo &broadcast = status.alert_info[1];
        QVERIFY(broadcast.broadcast_alert_obj.prompt_window);
        QCOMPARE(broadcast.broadcast_alert_obj.alert_group_id, 13);
        QCOMPARE(broadcast.broadcast_alert_obj.alert_scope.size(), 1);
        QCOMPARE(broadcast.broadcast_alert_obj.alert_scope[0].group_id, 14);
        QCOMPARE(broadcast.alert_location_json.size(), 1);
        QCOMPARE(broadcast.alert_location_json[0].longitude, 2.5);

        // The index counts kept alerts, not input entries, so 3 is the alert with id 21, the last
        // in the id list above.
        const NoticeGroupAlertItemInfo &fast = status.alert_info[3];
        QVERIFY(!fast.fast_alert_obj.prompt_window);
        QCOMPARE(fast.fast_alert_obj.fast_alert_group_list.size(), 1);
        QCOMPARE(fast.fast_alert_obj.fast_alert_group_list[0].group_id, 22);
    }

    void groupAlertStatusEdges()
    {
        BllGetNoticeGroupAlertInfoStructOut empty;
        // An empty list is a valid answer and means that the group has no alerts. An object in its
        // place, as in the next case, is a failure.
        QVERIFY(decodeNoticeGroupAlertStatusUpdate(R"({"group_id":3,"alert_info":[]})", &empty));
        QCOMPARE(empty.group_id, 3);
        QVERIFY(empty.alert_info.isEmpty());

        BllGetNoticeGroupAlertInfoStructOut notList;
        QVERIFY(!decodeNoticeGroupAlertStatusUpdate(R"({"group_id":3,"alert_info":{"alert_id":1}})", &notList));
        QCOMPARE(notList.group_id, 3);
        QVERIFY(notList.alert_info.isEmpty());

        // A broken broadcast part drops only its alert, and is no failure.
        BllGetNoticeGroupAlertInfoStructOut skipped;
        QVERIFY(decodeNoticeGroupAlertStatusUpdate(R"({"alert_info":[{"alert_id":1,"is_broadcast_alert":true},{"alert_id":2}]})", &skipped));
        QCOMPARE(skipped.alert_info.size(), 1);
        QCOMPARE(skipped.alert_info[0].alert_id, 2);
    }
};

QTEST_GUILESS_MAIN(TstAlertEvents)
#include "tst_alert_events.moc"
