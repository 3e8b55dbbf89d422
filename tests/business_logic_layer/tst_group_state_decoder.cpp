/*
 * Checks the decoder that turns the JSON state of a notice group into one record with nested
 * lists. The first slot decodes a complete state from a fixture file and compares it field by
 * field, so its expected values must change together with that file. The second runs small texts
 * from a table to show which parts must be present and what is already written when the decoder
 * returns false.
 */
#include "decoders/tl_group_state_decoders.h"

#include <QFile>
#include <QTest>

// The state of a notice group, which many views read field by field.
class TstGroupStateDecoder : public QObject
{
    Q_OBJECT

private slots:
    void fullState()
    {
        // TL_FIXTURES_DIR has to be a string literal set by the build, since it is joined with the
        // rest of the path at compile time.
        QFile file(QStringLiteral(TL_FIXTURES_DIR "/decoders/group_state.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        MessageGroupStateInfoStruct state;
        // The bytes from readAll() are a temporary that lives until the end of this statement, so
        // the pointer is valid during the call but must not be kept.
        QVERIFY(decodeMessageGroupStateInfoStruct(file.readAll().constData(), &state));

        QCOMPARE(state.group_id, quint64(5));
        QCOMPARE(state.group_name, QStringLiteral("North Campus"));
        QCOMPARE(state.role_type, quint8(3));
        QCOMPARE(state.group_subtype, quint8(8));
        QCOMPARE(state.member_list_timestamp, quint64(1700000000501));
        QCOMPARE(state.vip_code, QStringLiteral("C9"));
        QVERIFY(state.checkin_switch);
        QCOMPARE(state.checkin_unreported_count, 4);
        QCOMPARE(state.broadcast_alert_switch, quint8(1));
        QCOMPARE(state.threat_assessment_switch, quint8(9));
        QCOMPARE(state.geofencing_alert_group, quint8(10));
        QCOMPARE(state.is_group_e911, 1);

        // Read directly: only whole numbers count.
        QCOMPARE(state.msg_type_arr, (QList<quint8>{3, 0, 0, 44}));

        // The nested records carry the group id 5 of the state itself, here and in the lists
        // below. A member without a usable id stays in the list with id 0.
        QCOMPARE(state.member_array.size(), 2);
        QCOMPARE(state.member_array[0].group_id, quint64(5));
        QCOMPARE(state.member_array[0].id, quint64(77));
        QCOMPARE(state.member_array[0].role, quint8(2));
        QCOMPARE(state.member_array[1].group_id, quint64(5));
        QCOMPARE(state.member_array[1].id, quint64(0));

        QCOMPARE(state.private_web_setting.size(), 1);
        QCOMPARE(state.private_web_setting[0].icon_path, QStringLiteral("/cache/i.png"));
        QCOMPARE(state.private_web_setting[0].order, quint8(2));
        QCOMPARE(state.private_web_setting[0].group_id, quint64(5));

        // The second definition has no name but is still kept and still bears the group id.
        QCOMPARE(state.alert_define.size(), 2);
        const AlertDefineInfo &lockdown = state.alert_define[0];
        QCOMPARE(lockdown.latitude, 40.5);
        QCOMPARE(lockdown.longitude, -73.25);
        QCOMPARE(lockdown.radius, 300);
        QCOMPARE(lockdown.is_share_building_location_on, 0); // placed inside building_location, not found
        QCOMPARE(lockdown.send_alert_to_sms_type, 3);
        QCOMPARE(lockdown.street_number, QStringLiteral("12"));
        QCOMPARE(state.alert_define[1].group_id, quint64(5));
        QCOMPARE(state.alert_define[1].name, QString());

        QCOMPARE(state.tip_define.size(), 4);
        const TipDefineInfo &bullying = state.tip_define[0];
        QVERIFY(bullying.delete_property);
        QCOMPARE(bullying.version_timestamp, quint64(1700000000502));
        // Receiver ids keep 64 bits; only JSON numbers that are whole count.
        QCOMPARE(bullying.recver_arr, (QList<qint64>{12, Q_INT64_C(4294967297), 0, 0}));
        QVERIFY(!state.tip_define[1].delete_property);
        QVERIFY(!state.tip_define[2].delete_property);
        QVERIFY(!state.tip_define[3].delete_property);
    }

    // The returned bool follows msg_type_arr: it must be there and be an array, though it may be
    // empty. Without it the group id is still read, but the members are not, as the row with one
    // member and a count of 0 shows.
    void testedMembers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint64>("groupId");
        QTest::addColumn<int>("members");
        QTest::newRow("empty object") << QByteArray("{}") << false << quint64(0) << 0;
        QTest::newRow("no msg_type_arr") << QByteArray(R"({"group_id":5,"role_assignment":{"member_array":[{"id":1}]}})") << false << quint64(5) << 0;
        QTest::newRow("msg_type_arr object") << QByteArray(R"({"group_id":5,"msg_type_arr":{}})") << false << quint64(5) << 0;
        QTest::newRow("msg_type_arr empty") << QByteArray(R"({"group_id":5,"msg_type_arr":[]})") << true << quint64(5) << 0;
        // A role_assignment of the wrong type costs only the members; the call still succeeds.
        QTest::newRow("role_assignment array") << QByteArray(R"({"group_id":5,"msg_type_arr":[],"role_assignment":[{"member_array":[{"id":1}]}]})")
                                               << true << quint64(5) << 0;
        // 18446744073709551615 is 2^64 - 1, the largest quint64, so the id must not pass through a
        // signed or floating type. The empty member object still counts as one member.
        QTest::newRow("digit-string id") << QByteArray(R"({"group_id":"18446744073709551615","msg_type_arr":[],"role_assignment":{"member_array":[{}]}})")
                                         << true << quint64(18446744073709551615ULL) << 1;
    }

    void testedMembers()
    {
        QFETCH(QByteArray, json);
        MessageGroupStateInfoStruct state;
        // Filled beforehand to reveal whether the decoder wrote to the record at all.
        state.group_name = QStringLiteral("untouched");
        QTEST(decodeMessageGroupStateInfoStruct(json.constData(), &state), "ok");
        QTEST(state.group_id, "groupId");
        QTEST(state.member_array.size(), "members");
        QFETCH(quint64, groupId);
        // The empty object leaves the old name alone, while the other rows replace it with empty
        // text, even those that return false. Group id 0 stands for the empty object here, so a
        // new row with that id would need another test.
        QCOMPARE(state.group_name, groupId == 0 ? QStringLiteral("untouched") : QString());
        QVERIFY(state.alert_define.isEmpty());
    }
};

// Creates a QCoreApplication but no GUI, which is enough for reading a file and decoding text.
QTEST_GUILESS_MAIN(TstGroupStateDecoder)
#include "tst_group_state_decoder.moc"
