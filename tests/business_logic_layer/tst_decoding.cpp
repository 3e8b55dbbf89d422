/*
 * Feeds small JSON texts to the reader and to the decoders built on it, and pins down what comes
 * back for odd input. Two ways of reading a value are compared side by side: the variant reads
 * convert between types, while the json-prefixed reads answer zero, false or empty when the type
 * does not fit. Most tests are table-driven, with a _data slot filling rows that the slot of the
 * same name then fetches. The credential test also depends on state outside the class, since
 * decoding must have registered a value before the log filter can hide it.
 */
#include "decoders/tl_decoding.h"
#include "decoders/tl_account_client_decoders.h"
#include "decoders/tl_account_events.h"
#include "decoders/tl_media_notice_events.h"
#include "decoders/tl_small_result_decoders.h"
#include "tl_registered_secrets.h"

#include <QTest>

#include <functional>
#include <limits>
#include <vector>

namespace {

// A reply of the library holding a credential, decoded as the bridge does.
struct CredentialReply
{
    // Used as the row name in the test output, so a failure names the credential.
    const char *name;
    // Serves twice, as the JSON key and as the tail of the made-up secret. It is pasted into JSON
    // text without escaping, so it must hold no quotes or backslashes.
    const char *key;
    std::function<bool(const char *json)> decode;
};

// Wraps a decoder with its own record type into the one signature the table can store. Out appears
// nowhere in the parameters, so the caller has to name it, while Decoder is deduced.
template <typename Out, typename Decoder>
std::function<bool(const char *)> decoderOf(Decoder decoder)
{
    // The record is filled and then dropped. What the credential test observes is the side effect
    // of decoding, not the fields.
    return [decoder](const char *json) {
        Out out;
        return decoder(json, &out);
    };
}

const std::vector<CredentialReply> &credentialReplies()
{
    // Built on the first call and kept, so the index stored in a row by the _data slot still means
    // the same entry when the test body looks it up.
    static const std::vector<CredentialReply> all = {
        {"the online token", "online_token",
         decoderOf<BllGetTolvarenApiUrlStructOut>(decodeBllGetTolvarenApiUrlStructOut)},
        {"the stored password", "pwd", decoderOf<BllGetLastLoginUserInfoStructOut>(decodeBllGetLastLoginUserInfoStructOut)},
        {"the sign-on token", "adfs_token",
         decoderOf<BllGetLastLoginUserInfoStructOut>(decodeBllGetLastLoginUserInfoStructOut)},
        {"the account's password", "user_password", decoderOf<BllGetMyAccountStructOut>(decodeBllGetMyAccountStructOut)},
        {"a media token", "token", decoderOf<CallbackMediaInfoInStructOut>(decodeCallbackMediaInfoInStructOut)},
        {"a registration's session", "session_id",
         decoderOf<CallbackRegisterApiResStructOut>(decodeCallbackRegisterApiResStructOut)},
    };
    return all;
}

} // namespace

// The two read paths on this Qt version, and the frame and small decoders
// built on them.
class TstDecoding : public QObject
{
    Q_OBJECT

    static TLJsonReader readerOf(const QByteArray &valueJson)
    {
        // Wraps the value under the key k, so 42 becomes {"k":42}. A null byte array stands for a
        // missing key and gives {}, which is why the missing row passes QByteArray() and not an
        // empty text.
        TLJsonReader reader;
        const QByteArray text = valueJson.isNull() ? QByteArray("{}") : "{\"k\":" + valueJson + "}";
        // A broken fixture stops the run here instead of showing up as a wrong conversion. QVERIFY
        // would not compile in this place, because it returns without a value.
        if (!readJsonObject(text.constData(), &reader))
            qFatal("fixture does not parse: %s", text.constData());
        return reader;
    }

private slots:
    // Each credential the library hands over is known to the log by value
    // once it is read: a line naming it with no key before it hides it.
    void credentialsHandedOverAreHiddenFromTheLog_data()
    {
        // The column carries an index because an int needs no metatype declaration, whereas the
        // struct with its std::function would.
        QTest::addColumn<int>("reply");
        for (int index = 0; index < int(credentialReplies().size()); ++index)
            QTest::newRow(credentialReplies()[size_t(index)].name) << index;
    }
    void credentialsHandedOverAreHiddenFromTheLog()
    {
        QFETCH(int, reply);
        const CredentialReply &credential = credentialReplies()[size_t(reply)];
        // The key makes the secret differ from row to row, for example Handed-0ver-pwd. A value
        // registered by an earlier row therefore cannot make a later one pass.
        const QString secret = QStringLiteral("Handed-0ver-") + QString::fromLatin1(credential.key);
        const QByteArray json = QByteArray("{\"") + credential.key + "\":\"" + secret.toUtf8() + "\"}";
        // Has to run before the comparison below, as it is the step that makes the value known.
        // The text holds a single key, so the decoder must also accept a record whose other keys
        // are missing.
        QVERIFY(credential.decode(json.constData()));
        QCOMPARE(RegisteredSecretsHidden(QStringLiteral("sent ") + secret), QStringLiteral("sent ***"));
    }

    // Columns starting with v expect the converting reads and those starting with j the direct
    // ones. One row runs a value through all eight reads, so a change to either path shows up next
    // to the other.
    void conversionTable_data()
    {
        QTest::addColumn<QByteArray>("value"); // JSON text of the value, null for a missing key
        QTest::addColumn<int>("vInt");
        QTest::addColumn<qint64>("vLongLong");
        QTest::addColumn<bool>("vBool");
        QTest::addColumn<QString>("vString");
        QTest::addColumn<double>("vDouble");
        QTest::addColumn<int>("jInt");
        QTest::addColumn<bool>("jBool");
        QTest::addColumn<QString>("jString");

        const int intMax = std::numeric_limits<int>::max();
        QTest::newRow("missing") << QByteArray() << 0 << qint64(0) << false << QString() << 0.0 << 0 << false << QString();
        QTest::newRow("null") << QByteArray("null") << 0 << qint64(0) << false << QString() << 0.0 << 0 << false << QString();
        // A non-zero number is true for toBool but false for jsonBool, which accepts only a real
        // JSON boolean. In the same way toString gives "42" and jsonString gives nothing.
        QTest::newRow("whole number") << QByteArray("42") << 42 << qint64(42) << true << "42" << 42.0 << 42 << false << QString();
        QTest::newRow("zero") << QByteArray("0") << 0 << qint64(0) << false << "0" << 0.0 << 0 << false << QString();
        QTest::newRow("negative") << QByteArray("-1") << -1 << qint64(-1) << true << "-1" << -1.0 << -1 << false << QString();
        // The converting read rounds 2.5 to 3, while jsonInt falls back to 0 because the number is
        // not whole.
        QTest::newRow("fraction rounds") << QByteArray("2.5") << 3 << qint64(3) << true << "2.5" << 2.5 << 0 << false << QString();
        // Integers keep 64 bits through the parser of this Qt version.
        QTest::newRow("17-digit number") << QByteArray("12345678901234567") << intMax << qint64(12345678901234567LL) << true
                                         << "12345678901234567" << 12345678901234568.0 << 0 << false << QString();
        QTest::newRow("2^53 - 1") << QByteArray("9007199254740991") << intMax << qint64(9007199254740991LL) << true << "9007199254740991"
                                  << 9007199254740991.0 << 0 << false << QString();
        // Halves go upwards, not away from zero: 2.5 gives 3 and -2.5 gives -2.
        QTest::newRow("negative fraction rounds up") << QByteArray("-2.5") << -2 << qint64(-2) << true << "-2.5" << -2.5 << 0 << false << QString();
        // Beyond int's range the variant path saturates instead of wrapping to 1.
        QTest::newRow("beyond int") << QByteArray("4294967297") << intMax << qint64(4294967297LL) << true << "4294967297"
                                    << 4294967297.0 << 0 << false << QString();
        // Digits inside quotes are parsed by the converting reads, but jsonInt sees a string and
        // gives 0.
        QTest::newRow("digit string") << QByteArray("\"12\"") << 12 << qint64(12) << true << "12" << 12.0 << 0 << false << "12";
        QTest::newRow("17-digit string") << QByteArray("\"12345678901234567\"") << intMax << qint64(12345678901234567LL) << true
                                         << "12345678901234567" << 12345678901234568.0 << 0 << false << "12345678901234567";
        QTest::newRow("fraction string") << QByteArray("\"2.5\"") << 0 << qint64(0) << true << "2.5" << 2.5 << 0 << false << "2.5";
        QTest::newRow("word string") << QByteArray("\"x\"") << 0 << qint64(0) << true << "x" << 0.0 << 0 << false << "x";
        // For strings, toBool is false when the text is empty, "0" or "false" in any letter case,
        // and true otherwise, even for "x". A null and an empty QString compare equal, so the
        // string columns do not tell them apart.
        QTest::newRow("empty string") << QByteArray("\"\"") << 0 << qint64(0) << false << "" << 0.0 << 0 << false << "";
        QTest::newRow("string 0") << QByteArray("\"0\"") << 0 << qint64(0) << false << "0" << 0.0 << 0 << false << "0";
        QTest::newRow("string false") << QByteArray("\"FaLsE\"") << 0 << qint64(0) << false << "FaLsE" << 0.0 << 0 << false << "FaLsE";
        QTest::newRow("string true") << QByteArray("\"true\"") << 0 << qint64(0) << true << "true" << 0.0 << 0 << false << "true";
        QTest::newRow("true") << QByteArray("true") << 1 << qint64(1) << true << "true" << 1.0 << 0 << true << QString();
        QTest::newRow("false") << QByteArray("false") << 0 << qint64(0) << false << "false" << 0.0 << 0 << false << QString();
        // Arrays and objects have no scalar reading, so both paths give zeros and empty strings.
        QTest::newRow("array") << QByteArray("[1]") << 0 << qint64(0) << false << QString() << 0.0 << 0 << false << QString();
        QTest::newRow("object") << QByteArray("{\"a\":1}") << 0 << qint64(0) << false << QString() << 0.0 << 0 << false << QString();
    }

    void conversionTable()
    {
        QFETCH(QByteArray, value);
        const TLJsonReader r = readerOf(value);
        QTEST(r.toInt("k"), "vInt");
        QTEST(r.toLongLong("k"), "vLongLong");
        QTEST(r.toBool("k"), "vBool");
        QFETCH(QString, vString);
        QCOMPARE(r.toString("k"), vString);
        QTEST(r.toDouble("k"), "vDouble");
        QTEST(r.jsonInt("k"), "jInt");
        QTEST(r.jsonBool("k"), "jBool");
        QFETCH(QString, jString);
        QCOMPARE(r.jsonString("k"), jString);
    }

    // Shows two ways to narrow to one byte. toUInt8 keeps the low eight bits, so 300 becomes 300 -
    // 256 = 44, while toCodeUInt8 turns whatever does not fit into 255.
    void byteFields_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::newRow("in range") << QByteArray("7") << 7 << 7;
        QTest::newRow("300") << QByteArray("300") << 44 << 255;
        // The case where the choice matters most: cut to eight bits, 256 reads as 0, whereas the
        // code read still gives a non-zero 255.
        QTest::newRow("256") << QByteArray("256") << 0 << 255;
        QTest::newRow("-1") << QByteArray("-1") << 255 << 255;
        QTest::newRow("string 4") << QByteArray("\"4\"") << 4 << 4;
    }

    void byteFields()
    {
        QFETCH(QByteArray, value);
        const TLJsonReader r = readerOf(value);
        // The cast matches the int column, because QTEST reads the expected value as the type of
        // the actual one.
        QTEST(int(r.toUInt8("k")), "kind");
        QTEST(int(r.toCodeUInt8("k")), "code");
    }

    // Three of the texts contain the word result, and the array and the truncated text even hold a
    // complete "result":1. A decoder that took what it could find would change the caller's value.
    void rejectedTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("array") << QByteArray("[{\"result\":1}]");
        QTest::newRow("bare string") << QByteArray("\"result\"");
        QTest::newRow("truncated") << QByteArray("{\"result\":1");
    }

    // A text that is not an object leaves the caller's value as it was.
    void rejectedTexts()
    {
        QFETCH(QByteArray, text);
        // The value -7 occurs in none of the texts, so finding it afterwards proves that neither
        // decoder wrote to it. One variable serves both the direct and the variant decoder.
        int result = -7;
        QVERIFY(!decodeResult(text.constData(), &result));
        QVERIFY(!decodeCleanChannelUnreadNewsResult(text.constData(), &result));
        QCOMPARE(result, -7);
        BllCheckInUnreportCountUpdateStructOut count;
        count.unreported_count = 5;
        QVERIFY(!decodeBllCheckInUnreportCountUpdateStructOut(text.constData(), &count));
        QCOMPARE(count.unreported_count, 5);
    }

    // Either pointer may be null: the decoder answers false, and with valid text but no place to
    // write it must not dereference the output.
    void nullArguments()
    {
        int result = -7;
        QVERIFY(!decodeResult(nullptr, &result));
        QCOMPARE(result, -7);
        QVERIFY(!decodeResult("{\"result\":1}", nullptr));
        QVERIFY(!decodeIsUpdata("{\"is_updata\":true}", nullptr));
    }

    void malformedUtf8ReadsAsReplacement()
    {
        BllOrgNoticeGroupMediaFilePathStructOut paths;
        // The literal is split after \xff because a hex escape takes in every hex digit that
        // follows, and b is one. The invalid byte becomes U+FFFD and decoding still succeeds,
        // while the well-formed sequence in the second path passes unchanged.
        QVERIFY(decodeBllOrgNoticeGroupMediaFilePathStructOut("{\"file_path\":\"a\xff" "b\",\"thumb_path\":\"\xc3\xa9\"}", &paths));
        QCOMPARE(paths.file_path, QString::fromUtf8("a\xef\xbf\xbd" "b"));
        QCOMPARE(paths.thumb_path, QString::fromUtf8("\xc3\xa9"));
    }

    // The string row tells the paths apart: "1" is 1 for the variant decoders and 0 for the direct
    // one. Keys are matched with their case, so Result counts as missing and gives 0, yet decoding
    // still reports success.
    void resultDecodersDifferByPath_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("variantResult");
        QTest::addColumn<int>("directResult");
        QTest::newRow("number 1") << QByteArray("{\"result\":1}") << 1 << 1;
        QTest::newRow("string 1") << QByteArray("{\"result\":\"1\"}") << 1 << 0;
        QTest::newRow("other case") << QByteArray("{\"Result\":1}") << 0 << 0;
        QTest::newRow("unnamed keys") << QByteArray("{\"z\":[],\"result\":2,\"a\":{}}") << 2 << 2;
    }

    void resultDecodersDifferByPath()
    {
        QFETCH(QByteArray, text);
        // Starting at -1 means an expected 0 must have been written by the decoder and cannot be
        // left over.
        int clean = -1, deleted = -1, direct = -1;
        QVERIFY(decodeCleanChannelUnreadNewsResult(text.constData(), &clean));
        QVERIFY(decodeDeleteChannelNewsResult(text.constData(), &deleted));
        QVERIFY(decodeResult(text.constData(), &direct));
        QTEST(clean, "variantResult");
        QTEST(deleted, "variantResult");
        QTEST(direct, "directResult");
    }

    void smallDecoders()
    {
        int status = -1;
        QVERIFY(decodeStatus("{\"status\":2.5}", &status));
        QCOMPARE(status, 0);
        QVERIFY(decodeStatus("{\"status\":2}", &status));
        QCOMPARE(status, 2);

        // Before each decode the flag holds the opposite of the expected answer, so a decoder that
        // wrote nothing would fail. The number 1 is not a boolean on this path and reads as false.
        bool flag = true;
        QVERIFY(decodeBoolResult("{\"bool_result\":1}", &flag));
        QVERIFY(!flag);
        QVERIFY(decodeBoolResult("{\"bool_result\":true}", &flag));
        QVERIFY(flag);
        QVERIFY(decodeIsUpdata("{}", &flag));
        QVERIFY(!flag);

        // This decoder converts: the quoted id keeps its 64 bits and 2.5 rounds to 3, where
        // decodeStatus above gave 0 for the same number.
        BllCallbackAssessmentToDoNumsUpdateStructOut todo;
        QVERIFY(decodeBllCallbackAssessmentToDoNumsUpdateStructOut("{\"group_id\":\"12345678901234567\",\"todo_nums\":2.5}", &todo));
        QCOMPARE(todo.group_id, Q_INT64_C(12345678901234567));
        QCOMPARE(todo.todo_nums, 3);

        BllCheckInUnreportCountUpdateStructOut count;
        QVERIFY(decodeBllCheckInUnreportCountUpdateStructOut("{}", &count));
        QCOMPARE(count.group_id, 0);
        QCOMPARE(count.unreported_count, 0);
    }

    void elementListsKeepOrderAndSkipMalformed()
    {
        // The second element is not an object, the third holds its number as a string, and the
        // fourth is there for the callback below to refuse.
        TLJsonReader r = readerOf("[{\"n\":1},5,{\"n\":\"3\"},{\"n\":-2}]");
        QList<int> all;
        // A callback without a return value accepts every element. The bare 5 has no n to read,
        // but it still takes a place in the list as 0, so positions match the array.
        QVERIFY(appendElements(r.value("k"), &all, [](const TLJsonReader &e, int *n) { *n = e.toInt("n"); }));
        QCOMPARE(all, (QList<int>{1, 0, 3, -2}));

        // The 9 shows that new elements go after what the list already holds.
        QList<int> positive{9};
        const bool wellFormed = appendElements(r.value("k"), &positive, [](const TLJsonReader &e, int *n) {
            *n = e.toInt("n");
            // Returning false keeps -2 out of the list and makes the whole call report false,
            // though the elements accepted before it stay.
            return *n >= 0;
        });
        QVERIFY(!wellFormed);
        QCOMPARE(positive, (QList<int>{9, 1, 0, 3}));

        // A missing list counts as well formed and adds nothing.
        QList<int> none;
        QVERIFY(appendElements(readerOf("{}").value("k"), &none, [](const TLJsonReader &, int *) {}));
        QVERIFY(none.isEmpty());
    }
};

// Runs without a GUI application. The moc output is included below because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TstDecoding)
#include "tst_decoding.moc"
