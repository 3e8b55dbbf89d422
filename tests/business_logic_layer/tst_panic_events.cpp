/*
 * Decodes the events of a group panic from JSON literals: start or quit, release and its result,
 * coordinates, and whether a panic is being sent. Some tests decode a second time into the same
 * record, which shows that a key missing from the new input resets its field instead of keeping
 * the old value. The sending state runs as a table, because the same flag may arrive as a number
 * or as a boolean.
 */
#include "decoders/tl_panic_events.h"

#include <QTest>

// The events of a panic raised in a group.
class TstPanicEvents : public QObject
{
    Q_OBJECT

private slots:
    // The first input has no anonymous key and the second has nothing else, so the flag is seen
    // both missing and set.
    void startOrQuit()
    {
        CallbackPanicStartOrQuitInfoStructOut panic;
        QVERIFY(decodeCallbackPanicStartOrQuitInfoStructOut(R"({"sql_id":1,"group_id":2,"notice_id":3,"msg":"help","sender_name":"Ana",
            "sender_id":9007199254740993,"send_time":1700000000123})",
                                                            &panic));
        QCOMPARE(panic.msg, QStringLiteral("help"));
        // 2^53 + 1 again, which would lose its last digit in a double.
        QCOMPARE(panic.sender_id, Q_INT64_C(9007199254740993));
        QCOMPARE(panic.send_time, Q_INT64_C(1700000000123));
        QVERIFY(!panic.anonymous); // missing
        QVERIFY(decodeCallbackPanicStartOrQuitInfoStructOut(R"({"anonymous":true})", &panic));
        QVERIFY(panic.anonymous);
    }

    void releaseAndResult()
    {
        CallbackPanicReleaseInfoStructOut release;
        QVERIFY(decodeCallbackPanicReleaseInfoStructOut(R"({"sql_id":1,"group_id":2,"msg":"safe","panic_sender_id":3,"sender_name":"Bo",
            "panic_start_name":"Ana","sender_id":4,"notice_id":5,"send_time":6,"anonymous":1})",
                                                        &release));
        // A release names two people, the one who raised the panic and the one who ends it. Ids 3
        // and 4 and the names Ana and Bo differ so that a swap would show.
        QCOMPARE(release.panic_sender_id, 3);
        QCOMPARE(release.panic_start_name, QStringLiteral("Ana"));
        QCOMPARE(release.sender_name, QStringLiteral("Bo"));
        QCOMPARE(release.notice_id, 5);
        // The number 1 is accepted as true here, just as the JSON boolean is in the test above.
        QVERIFY(release.anonymous);

        CallbackPanicReleaseResStructOut result;
        QVERIFY(decodeCallbackPanicReleaseResStructOut(R"({"result":1,"res_seq_id":2,"group_id":3,"notice_id":4,"panic_sender_id":5,
            "server_time":6})",
                                                       &result));
        QCOMPARE(result.result, 1);
        QCOMPARE(result.panic_sender_id, 5);
        QCOMPARE(result.server_time, 6);
    }

    void coordinates()
    {
        CallbackPanicCoordinateInfoStructOut position;
        QVERIFY(decodeCallbackPanicCoordinateInfoStructOut(R"({"group_id":1,"latitude":47.5,"longtitude":-122.25,"sender_name":"Ana",
            "sender_id":2,"notice_id":3,"send_time":4})",
                                                           &position));
        QCOMPARE(position.latitude, 47.5);
        QCOMPARE(position.longtitude, -122.25);
        QCOMPARE(position.send_time, 4);
        // The record still holds -122.25 from the first call, so the 0.0 below proves that a
        // missing key overwrites the old value.
        QVERIFY(decodeCallbackPanicCoordinateInfoStructOut(R"({"longitude":9})", &position));
        QCOMPARE(position.longtitude, 0.0); // only the library's spelling is read
    }

    // The value is kept as raw JSON text, since a typed column could not tell 1 from true.
    void sendingState_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("sending");
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("true") << QByteArray("true") << true;
    }

    void sendingState()
    {
        QFETCH(QByteArray, value);
        CallbackPanicStatusInGroupStructOut status;
        // The value is inserted without quotes, so the decoder sees a real number or boolean and
        // not a string.
        QVERIFY(decodeCallbackPanicStatusInGroupStructOut(R"({"group_id":7,"is_sending":)" + value + "}", &status));
        QCOMPARE(status.group_id, 7);
        QTEST(status.is_sending, "sending");

        CallbackUpdateSendPanicNoticeStructOut send;
        QVERIFY(decodeCallbackUpdateSendPanicNoticeStructOut(R"({"sql_id":1,"group_id":2,"send_status":)" + value + "}", &send));
        // send_status is a number while is_sending is a flag, so true has to become 1 and false 0.
        // Comparing with the record above ties both decoders to the same reading.
        QCOMPARE(send.send_status, status.is_sending ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TstPanicEvents)
#include "tst_panic_events.moc"
