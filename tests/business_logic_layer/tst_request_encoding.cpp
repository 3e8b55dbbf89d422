#include "records/tl_json_encoding.h"
#include "records/tl_single_key_encoders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>

// The encoding rules every request shares, and the single-member requests.
class TstRequestEncoding : public QObject
{
    Q_OBJECT

    static QByteArray write(const std::function<void(TLJsonObjectWriter &)> &fill)
    {
        QByteArray out("left over");
        return writeJsonObject(out, fill);
    }

private slots:
    void singleKeyEncoders_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        QByteArray out;
        QTest::newRow("group id") << encodeGroupId(out, 42) << QByteArray(R"({"group_id":42})");
        QTest::newRow("group id zero") << encodeGroupId(out, 0) << QByteArray(R"({"group_id":0})");
        QTest::newRow("active false") << encodeActive(out, false) << QByteArray(R"({"active":false})");
        QTest::newRow("active true") << encodeActive(out, true) << QByteArray(R"({"active":true})");
        QTest::newRow("channel id") << encodeChannelId(out, 12) << QByteArray(R"({"channel_id":12})");
        QTest::newRow("db seq array empty") << encodeDbSeqArray(out, {}) << QByteArray(R"({"db_seq_array":[]})");
        QTest::newRow("db seq array keeps list order") << encodeDbSeqArray(out, {3, 1}) << QByteArray(R"({"db_seq_array":[3,1]})");
        QTest::newRow("seq id arr") << encodeSeqIdArr(out, {5, 2, 9}) << QByteArray(R"({"seq_id_arr":[5,2,9]})");
        QTest::newRow("id") << encodeId(out, "a-7") << QByteArray(R"({"id":"a-7"})");
        QTest::newRow("vip id from text") << encodeVipId(out, QStringLiteral("V1")) << QByteArray(R"({"vip_id":"V1"})");
        QTest::newRow("vip id from bytes") << encodeVipId(out, QByteArray("V2")) << QByteArray(R"({"vip_id":"V2"})");
        QTest::newRow("top key null") << encodeTopKey(out, QString()) << QByteArray(R"({"top_key":""})");
        QTest::newRow("top key empty") << encodeTopKey(out, QStringLiteral("")) << QByteArray(R"({"top_key":""})");
        QTest::newRow("dept id") << encodeDeptId(out, "d1") << QByteArray(R"({"dept_id":"d1"})");
        QTest::newRow("domain") << encodeDomain(out, "example.org") << QByteArray(R"({"domain":"example.org"})");
        QTest::newRow("unit id") << encodeUnitId(out, "u9") << QByteArray(R"({"unit_id":"u9"})");
        QTest::newRow("file name") << encodeFileName(out, QStringLiteral("a b.png")) << QByteArray(R"({"file_name":"a b.png"})");
        QTest::newRow("report id") << encodeReportId(out, 77) << QByteArray(R"({"report_id":77})");
        QTest::newRow("tip id") << encodeTipId(out, 78) << QByteArray(R"({"tip_id":78})");
        QTest::newRow("resource type") << encodeResourceType(out, 3) << QByteArray(R"({"resource_type":3})");
    }
    void singleKeyEncoders()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded, expected);
    }

    // Qt holds JSON numbers as doubles; ids and times must still be written
    // digit for digit and read back unchanged.
    void wideNumbersAreExact_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::newRow("13-digit milliseconds") << qint64(1712345678901);
        QTest::newRow("2^53 - 1") << qint64(9007199254740991);
        QTest::newRow("2^53") << qint64(9007199254740992);
        QTest::newRow("2^53 + 1") << qint64(9007199254740993);
        QTest::newRow("negative beyond 2^53") << qint64(-9007199254740995);
        QTest::newRow("largest") << std::numeric_limits<qint64>::max();
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min();
    }
    void wideNumbersAreExact()
    {
        QFETCH(qint64, value);
        const QByteArray text = write([&](TLJsonObjectWriter &w) {
            w.number("a", value);
            w.numbers("b", QList<qint64>{value, 1, value});
            w.object("c", [&](TLJsonObjectWriter &inner) { inner.number("d", value); });
        });
        const QByteArray digits = QByteArray::number(value);
        QCOMPARE(text, "{\"a\":" + digits + ",\"b\":[" + digits + ",1," + digits + "],\"c\":{\"d\":" + digits + "}}");
        // Read back the way a reader that keeps 64-bit integers does.
        QCOMPARE(QJsonDocument::fromJson(text).toVariant().toMap().value("a").toString(), QString::number(value));
    }

    void textConversion()
    {
        const QString accented = QStringLiteral("Jos\u00e9 M\u00fcller \u6771\u4eac");
        const QString withNul = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
        const QByteArray text = write([&](TLJsonObjectWriter &w) {
            w.text("accented", accented);
            w.text("cut", withNul);
            w.directText("whole", withNul);
            w.text("bytes", QByteArray("xy\0z", 4));
            w.texts("list", {withNul, accented});
            w.directTexts("direct_list", {withNul});
        });
        QCOMPARE(text, QByteArray("{\"accented\":\"") + accented.toUtf8() + "\",\"bytes\":\"xy\",\"cut\":\"ab\","
                           "\"direct_list\":[\"ab\\u0000cd\"],\"list\":[\"ab\",\"" + accented.toUtf8() + "\"],"
                           "\"whole\":\"ab\\u0000cd\"}");
    }

    void keysAscendAndOutputIsReplaced()
    {
        QByteArray out("previous request");
        writeJsonObject(out, [](TLJsonObjectWriter &w) {
            w.text("account", QStringLiteral("a"));
            w.text("pwd", QStringLiteral("p"));
            w.text("email", QStringLiteral("e"));
            w.number("Title", 1);
            w.number(" attribute", 2);
        });
        QCOMPARE(out, QByteArray(R"({" attribute":2,"Title":1,"account":"a","email":"e","pwd":"p"})"));
        QCOMPARE(write([](TLJsonObjectWriter &) {}), QByteArray("{}"));
    }

    // A text written whole could hold the placeholder the writer uses for a
    // wide number; it must come out as it went in.
    void textShapedLikeThePlaceholderStays()
    {
        const QString lookalike = QString(QChar(0)) + QStringLiteral("tl64#0");
        const QByteArray text = write([&](TLJsonObjectWriter &w) {
            w.number("id", std::numeric_limits<qint64>::max());
            w.directText("note", lookalike);
        });
        QCOMPARE(text, QByteArray(R"({"id":9223372036854775807,"note":"\u0000tl64#0"})"));
    }

    void realsAndFlags()
    {
        QCOMPARE(write([](TLJsonObjectWriter &w) {
                     w.real("lat", 0.0);
                     w.real("lon", -122.4194155);
                     w.flag("f", false);
                 }),
                 QByteArray(R"({"f":false,"lat":0,"lon":-122.4194155})"));
    }
};

QTEST_APPLESS_MAIN(TstRequestEncoding)
#include "tst_request_encoding.moc"
