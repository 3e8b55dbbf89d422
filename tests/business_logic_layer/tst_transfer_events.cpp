#include "decoders/tl_download_handle_events.h"
#include "decoders/tl_download_progress_events.h"

#include <QTest>

#include <limits>

// Addresses in the texts write their slashes as JSON's "\/": moc reads
// "//" inside a raw string as a comment.

// Downloads: the handle a request returns and the progress and status
// events that carry it again. Handles and group ids keep 64 bits; a status
// outside its byte reads as unknown.
class TstTransferEvents : public QObject
{
    Q_OBJECT

private slots:
    void handles_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("signedId");
        QTest::addColumn<quint64>("unsignedId");
        QTest::addColumn<qint64>("submitId");
        const qint64 kept = 77; // the caller's value
        QTest::newRow("beyond 32 bits") << QByteArray(R"({"http_id":4294967296})") << true << Q_INT64_C(4294967296)
                                        << Q_UINT64_C(4294967296) << Q_INT64_C(4294967296);
        QTest::newRow("-1") << QByteArray(R"({"http_id":-1})") << true << qint64(-1) << std::numeric_limits<quint64>::max() << qint64(-1);
        QTest::newRow("digit string") << QByteArray(R"({"http_id":"123"})") << true << qint64(123) << quint64(123) << qint64(123);
        QTest::newRow("missing") << QByteArray("{}") << true << qint64(0) << quint64(0) << qint64(0);
        QTest::newRow("not an object") << QByteArray("[5]") << false << kept << quint64(kept) << kept;
        QTest::newRow("not json") << QByteArray("") << false << kept << quint64(kept) << kept;
    }

    void handles()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        qint64 signedId = 77;
        quint64 unsignedId = 77;
        qint64 submitId = 77;
        QCOMPARE(decodeHttpId(json.constData(), &signedId), ok);
        QCOMPARE(decodeHttpId(json.constData(), &unsignedId), ok);
        // A submission's handle matches the id its status event carries.
        QCOMPARE(decodeSubmitHttpDataId(json.constData(), &submitId), ok);
        QTEST(signedId, "signedId");
        QTEST(unsignedId, "unsignedId");
        QTEST(submitId, "submitId");
    }

    void statisticResult_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("result");
        QTest::newRow("1") << QByteArray(R"({"req_result":1})") << true << 1;
        QTest::newRow("missing") << QByteArray("{}") << true << 0;
        QTest::newRow("text is not read") << QByteArray(R"({"req_result":"1"})") << true << 0;
        QTest::newRow("beyond int") << QByteArray(R"({"req_result":4294967297})") << true << 0;
        QTest::newRow("not an object") << QByteArray("1") << false << -5;
    }

    void statisticResult()
    {
        QFETCH(QByteArray, json);
        int result = -5;
        QTEST(decodeStatisticReqResult(json.constData(), &result), "ok");
        QTEST(result, "result");
        QVERIFY(!decodeStatisticReqResult(nullptr, &result));
        QVERIFY(!decodeStatisticReqResult("{}", nullptr));
    }

    void statusCodes_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("expected");
        QTest::newRow("1") << QByteArray("1") << 1;
        QTest::newRow("digit string") << QByteArray("\"2\"") << 2;
        QTest::newRow("300") << QByteArray("300") << 255;
        QTest::newRow("257 is not 1") << QByteArray("257") << 255;
        QTest::newRow("missing") << QByteArray() << 0;
    }

    void statusCodes()
    {
        QFETCH(QByteArray, code);
        const QByteArray member = R"({"group_id":4294967301,"http_id":9,"file_path":"members.xml")";

        CallbackDownloadAlertGroupMemberStatusStructOut members;
        const QByteArray membersJson = member + (code.isNull() ? QByteArray() : ",\"status\":" + code) + '}';
        QVERIFY(decodeCallbackDownloadAlertGroupMemberStatusStructOut(membersJson.constData(), &members));
        QCOMPARE(members.group_id, Q_INT64_C(4294967301));
        QCOMPARE(members.file_path, QStringLiteral("members.xml"));
        QTEST(int(members.status), "expected");

        CallbackDownloadOrgNoticeStatusStructOut notice;
        const QByteArray noticeJson = member + (code.isNull() ? QByteArray() : ",\"result\":" + code) + '}';
        QVERIFY(decodeCallbackDownloadOrgNoticeStatusStructOut(noticeJson.constData(), &notice));
        QCOMPARE(notice.http_id, 9);
        QTEST(int(notice.result), "expected");
    }

    void percentages()
    {
        // Organisation and special notice progress share one record.
        CallbackDownloadOrgNoticePercentageStructOut orgNotice;
        QVERIFY(decodeCallbackDownloadOrgNoticePercentageStructOut(R"({"http_id":4294967296,"percentage":12.5})", &orgNotice));
        QCOMPARE(orgNotice.http_id, Q_INT64_C(4294967296));
        QCOMPARE(orgNotice.percentage, 12.5);

        CallbackDownloadPercentageStructOut notice;
        QVERIFY(decodeCallbackDownloadPercentageStructOut(R"({"sql_id":3,"group_id":4,"percentage":"12.5"})", &notice));
        QCOMPARE(notice.sql_id, 3);
        QCOMPARE(notice.group_id, 4);
        QCOMPARE(notice.percentage, 12.5);
    }

    void fileStatuses()
    {
        CallbackDownloadSafetyNewsFileStatusStructOut news;
        QVERIFY(decodeCallbackDownloadSafetyNewsFileStatusStructOut(R"({"channel_id":5,"media_type":2,"file_path":"v.mp4","status":1})", &news));
        QCOMPARE(news.channel_id, 5);
        QCOMPARE(news.media_type, 2);
        QCOMPARE(news.file_path, QStringLiteral("v.mp4"));
        QCOMPARE(news.status, 1);

        CallbackDownloadTipFileStatusStructOut tip;
        QVERIFY(decodeCallbackDownloadTipFileStatusStructOut(R"({"group_id":6,"tip_id":7,"file_content":"<tip/>","status":"3"})", &tip));
        QCOMPARE(tip.tip_id, 7);
        QCOMPARE(tip.file_content, QStringLiteral("<tip/>"));
        QCOMPARE(tip.status, 3);

        CallbackDownloadTipTempFileStatusStructOut temp;
        QVERIFY(decodeCallbackDownloadTipTempFileStatusStructOut(R"({"vip_id":"v1","report_file_name":"bully.xml","file_path":"bully.xml","status":1})", &temp));
        QCOMPARE(temp.vip_id, QStringLiteral("v1"));
        QCOMPARE(temp.report_file_name, QStringLiteral("bully.xml"));
        QCOMPARE(temp.status, 1);
    }

    void webLogoStatus_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("text true") << QByteArray("\"true\"") << true;
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("text false") << QByteArray("\"false\"") << false;
    }

    void webLogoStatus()
    {
        QFETCH(QByteArray, status);
        const QByteArray json = R"({"http_id":1,"group_id":2,"url":"https:\/\/example.org/logo.png","logo_path":"logo.png","status":)" + status + '}';
        CallbackDownloadWebLogoResStructOut logo;
        QVERIFY(decodeCallbackDownloadWebLogoResStructOut(json.constData(), &logo));
        QCOMPARE(logo.group_id, 2);
        QCOMPARE(logo.url, QStringLiteral("https://example.org/logo.png"));
        QCOMPARE(logo.logo_path, QStringLiteral("logo.png"));
        QTEST(logo.status, "expected");
    }
};

QTEST_APPLESS_MAIN(TstTransferEvents)
#include "tst_transfer_events.moc"
