#include "decoders/tl_media_notice_events.h"
#include "decoders/tl_notice_send_events.h"

#include <QTest>

#include <cmath>

// Send results, incoming text, media and location notices, upload progress,
// download completion and the receiver counts of an SMS or e-mail send.
class TstNoticeEvents : public QObject
{
    Q_OBJECT

private slots:
    void sendResult()
    {
        CallbackNoticeSendResStructOut res;
        QVERIFY(decodeCallbackNoticeSendResStructOut(R"({"result":1,"sql_id":2,"res_seq_id":"9007199254740993","group_id":4,
            "notice_id":5,"server_time":1700000000123,"msg":"ok",
            "alert_location_json":[{"building_name":"Main","radius":3},{"building_name":"Annex"}]})",
                                                     &res));
        QCOMPARE(res.result, 1);
        QCOMPARE(res.res_seq_id, Q_INT64_C(9007199254740993));
        QCOMPARE(res.server_time, Q_INT64_C(1700000000123));
        QCOMPARE(res.alert_location_json.size(), 2);
        QCOMPARE(res.alert_location_json[0].radius, 3);
        QCOMPARE(res.alert_location_json[1].building_name, QStringLiteral("Annex"));

        // Locations are optional: anything but an array gives none, and no failure.
        CallbackNoticeSendResStructOut noLocations;
        QVERIFY(decodeCallbackNoticeSendResStructOut(R"({"res_seq_id":7,"alert_location_json":"[]"})", &noLocations));
        QCOMPARE(noLocations.result, 0);
        QCOMPARE(noLocations.res_seq_id, 7);
        QVERIFY(noLocations.alert_location_json.isEmpty());
    }

    // The incoming notices that carry a receiver list: each stops at a list
    // that is not an array, with what it read before.
    void receiverNotices_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<qint64>>("receivers");
        QTest::addColumn<QString>("senderName");
        QTest::addColumn<bool>("anonymous");

        const QByteArray head = R"({"sql_id":1,"group_id":2,"notice_id":3,"sender_type":300,"recever_type":2,"recver_number":70000,
            "anonymous":true,"sender_name":"Ana","sender_id":8,"send_time":9)";
        QTest::newRow("list") << QByteArray(head + R"(,"recver_list":[5,"6",true]})") << true << QList<qint64>{5, 6, 1} << "Ana" << true;
        QTest::newRow("empty list") << QByteArray(head + R"(,"recver_list":[]})") << true << QList<qint64>{} << "Ana" << true;
        QTest::newRow("no list") << QByteArray(head + "}") << false << QList<qint64>{} << "" << true;
        QTest::newRow("list as object") << QByteArray(head + R"(,"recver_list":{"a":5}})") << false << QList<qint64>{} << "" << true;
    }

    void receiverNotices()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(QList<qint64>, receivers);
        QFETCH(QString, senderName);
        QFETCH(bool, anonymous);

        CallbackTextNoticeInfoStructOut text;
        QCOMPARE(decodeCallbackTextNoticeInfoStructOut(json.constData(), &text), ok);
        QCOMPARE(text.recver_list, receivers);
        QCOMPARE(text.sender_name, senderName);
        QCOMPARE(text.sender_id, ok ? 8 : 0);
        QCOMPARE(text.send_time, ok ? 9 : 0);
        QCOMPARE(text.anonymous, anonymous);
        QCOMPARE(text.sender_type, quint8(44)); // low byte of 300
        QCOMPARE(text.recver_number, quint16(4464)); // low 16 bits of 70000

        CallbackMediaNoticeInfoStructOut media;
        QCOMPARE(decodeCallbackMediaNoticeInfoStructOut(json.constData(), &media), ok);
        QCOMPARE(media.recver_list, receivers);
        QCOMPARE(media.sender_name, senderName);
        QCOMPARE(media.anonymous, anonymous); // read before the list

        CallbackLocationInfoStructOut location;
        QCOMPARE(decodeCallbackLocationInfoStructOut(json.constData(), &location), ok);
        QCOMPARE(location.recver_list, receivers);
        QCOMPARE(location.sender_name, senderName);
        QCOMPARE(location.anonymous, ok && anonymous); // read after the list
        QCOMPARE(location.recver_number, quint16(4464));
    }

    void mediaAndLocationFields()
    {
        CallbackMediaNoticeInfoStructOut media;
        QVERIFY(decodeCallbackMediaNoticeInfoStructOut(R"({"file_size":5000000000,"file_duration":12,"file_name":"a.mp4",
            "file_url":"https:\/\/files.example\/a.mp4","recver_list":[]})",
                                                       &media));
        QCOMPARE(media.file_size, Q_INT64_C(5000000000));
        QCOMPARE(media.file_duration, 12);
        QCOMPARE(media.file_url, QStringLiteral("https://files.example/a.mp4"));

        CallbackLocationInfoStructOut location;
        QVERIFY(decodeCallbackLocationInfoStructOut(R"({"msg":"here","latitude":47.5,"longitude":9,"recver_list":[]})", &location));
        QCOMPARE(location.latitude, 47.5);
        QCOMPARE(location.longtitude, 0.0); // only the library's spelling is read
        QVERIFY(decodeCallbackLocationInfoStructOut(R"({"longtitude":-122.25,"recver_list":[]})", &location));
        QCOMPARE(location.longtitude, -122.25);
        // Coordinates as text: a number reads as one, anything else as no number, never as 0 degrees.
        QVERIFY(decodeCallbackLocationInfoStructOut(R"({"latitude":"47.25","longtitude":"abc","recver_list":[]})",
                                                    &location));
        QCOMPARE(location.latitude, 47.25);
        QVERIFY(std::isnan(location.longtitude));
    }

    void progressAndMediaInfo()
    {
        CallbackNoticeSendPercentageStructOut progress;
        QVERIFY(decodeCallbackNoticeSendPercentageStructOut(R"({"seq_id":7,"percentage":45})", &progress));
        QCOMPARE(progress.seq_id, 7);
        QCOMPARE(progress.percentage, 45.0);
        QVERIFY(decodeCallbackNoticeSendPercentageStructOut(R"({"percentage":45.5})", &progress));
        QCOMPARE(progress.percentage, double(qint64(progress.percentage))); // always a whole number

        CallbackMediaInfoInStructOut info;
        QVERIFY(decodeCallbackMediaInfoInStructOut(R"({"sender_uid":1,"recver_uid":2,"token":"t"})", &info));
        QCOMPARE(info.recver_uid, 2);
        QCOMPARE(info.token, QStringLiteral("t"));
    }

    void downloadComplete()
    {
        DownloadNoticeCompleteStructOut done;
        QVERIFY(decodeDownloadNoticeCompleteStructOut(R"({"sql_id":3,"group_id":4,"result":1,"file_name":"a.png","file_path":"media"})", &done));
        QCOMPARE(done.sql_id, 3);
        QCOMPARE(done.result, 1);
        QCOMPARE(done.file_name, QStringLiteral("a.png"));
        QCOMPARE(done.file_path, QStringLiteral("media"));
    }

    void receiverCounts()
    {
        SmsOrEmailReceiversInfoResStructOut counts;
        QVERIFY(decodeSmsOrEmailReceiversInfoResStructOut(R"({"group_id":1,"result":1,"res_seq_id":2,"type":3,"all_group_members_nums":4,
            "avaliable_group_members_sms_nums":4294967297,"avaliable_group_members_email_nums":6,
            "all_sms_members_nums":4294967297,"avaliable_sms_members_nums":8,"all_email_members_nums":9,
            "avaliable_email_members_nums":10,"avaliable_group_members_sms_managers_nums":11,
            "avaliable_group_members_email_managers_nums":12,"all_group_members_sms_managers_nums":13,
            "all_group_members_email_managers_nums":14})",
                                                          &counts));
        QCOMPARE(counts.type, 3);
        QCOMPARE(counts.avaliable_group_members_sms_nums, Q_INT64_C(4294967297)); // a 64-bit field keeps it whole
        QCOMPARE(counts.all_sms_members_nums, 1);                              // a 32-bit field keeps the low bits
        QCOMPARE(counts.avaliable_email_members_nums, 10);
        QCOMPARE(counts.all_group_members_email_managers_nums, 14);
    }
};

QTEST_GUILESS_MAIN(TstNoticeEvents)
#include "tst_notice_events.moc"
