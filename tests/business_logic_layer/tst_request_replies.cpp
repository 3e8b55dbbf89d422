#include "decoders/tl_request_replies.h"

#include <QTest>

// The replies every request passes through, and the rule that an undecodable
// text leaves the caller's value as it was.
class TstRequestReplies : public QObject
{
    Q_OBJECT

private slots:
    void textToString()
    {
        QCOMPARE(jsonTextToString(nullptr), QString());
        QCOMPARE(jsonTextToString(""), QString(""));
        QCOMPARE(jsonTextToString("Gr\xc3\xbc\xc3\x9f" "e"), QString::fromUtf8("Grüße"));
        // A malformed sequence becomes U+FFFD rather than failing.
        QCOMPARE(jsonTextToString("a\xff" "b"), QString("a") + QChar(0xfffd) + "b");
    }

    void reqSeqId_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint64>("seqId");

        const quint64 untouched = 99;
        QTest::newRow("number") << QByteArray(R"({"req_seq_id":42})") << true << quint64(42);
        QTest::newRow("empty object") << QByteArray("{}") << true << quint64(0);
        QTest::newRow("digit string") << QByteArray(R"({"req_seq_id":"18446744073709551615"})") << true
                                      << quint64(18446744073709551615ULL);
        QTest::newRow("empty text") << QByteArray("") << false << untouched;
        QTest::newRow("array") << QByteArray("[42]") << false << untouched;
        QTest::newRow("number document") << QByteArray("42") << false << untouched;
        QTest::newRow("broken") << QByteArray(R"({"req_seq_id":)") << false << untouched;
    }

    void reqSeqId()
    {
        QFETCH(QByteArray, json);
        quint64 seqId = 99;
        QTEST(decodeReqSeqId(json.constData(), &seqId), "ok");
        QTEST(seqId, "seqId");
    }

    void nullArguments()
    {
        quint64 seqId = 5;
        QVERIFY(!decodeReqSeqId(nullptr, &seqId));
        QCOMPARE(seqId, quint64(5));
        QVERIFY(!decodeReqSeqId("{}", nullptr));
        QVERIFY(!decodeReqSeqIdAndDbSeqId("{}", nullptr));
        QVERIFY(!decodeTagCallbackCommonRes("{}", nullptr));
        QVERIFY(!decodeRequestTimeout("{}", nullptr));
    }

    void sendReply()
    {
        NoticeReqReturnStruct reply;
        QVERIFY(decodeReqSeqIdAndDbSeqId(R"({"req_seq_id":7,"db_seq_id":"9007199254740993"})", &reply));
        QCOMPARE(reply.req_seq_id, quint64(7));
        QCOMPARE(reply.db_seq_id, quint64(9007199254740993ULL));

        NoticeReqReturnStruct kept;
        kept.req_seq_id = 3;
        QVERIFY(!decodeReqSeqIdAndDbSeqId("not json", &kept));
        QCOMPARE(kept.req_seq_id, quint64(3));
    }

    void commonResult_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("result");
        QTest::addColumn<quint64>("resSeqId");
        QTest::addColumn<QString>("errorInfo");

        QTest::newRow("full") << QByteArray(R"({"result":1,"res_seq_id":12,"error_info":"denied"})") << true << 1
                              << quint64(12) << "denied";
        QTest::newRow("only res_seq_id") << QByteArray(R"({"res_seq_id":7})") << true << 0 << quint64(7) << "";
        QTest::newRow("empty object") << QByteArray("{}") << true << 0 << quint64(0) << "";
        QTest::newRow("result as text") << QByteArray(R"({"result":"12"})") << true << 12 << quint64(0) << "";
        QTest::newRow("undecodable keeps -1") << QByteArray("oops") << false << -1 << quint64(0) << QString();
        QTest::newRow("array keeps -1") << QByteArray(R"([{"result":1}])") << false << -1 << quint64(0) << QString();
    }

    void commonResult()
    {
        QFETCH(QByteArray, json);
        tagCallbackCommonRes res;
        QTEST(decodeTagCallbackCommonRes(json.constData(), &res), "ok");
        QTEST(res.result, "result");
        QTEST(res.res_seq_id, "resSeqId");
        QFETCH(QString, errorInfo);
        QCOMPARE(res.error_info, errorInfo);
    }

    void commonResultWideCodeIsNotSuccess()
    {
        // 2^32 + 1 must not wrap into the success code 1.
        tagCallbackCommonRes res;
        QVERIFY(decodeTagCallbackCommonRes(R"({"result":4294967297})", &res));
        QVERIFY(res.result != 1);
    }

    void requestTimeout()
    {
        qint64 seqId = 0;
        QVERIFY(decodeRequestTimeout(R"({"req_seq_id":-5})", &seqId));
        QCOMPARE(seqId, qint64(-5));
        seqId = 0;
        QVERIFY(!decodeRequestTimeout("[]", &seqId));
        QCOMPARE(seqId, qint64(0));
    }
};

QTEST_GUILESS_MAIN(TstRequestReplies)
#include "tst_request_replies.moc"
