/*
 * Feeds literal JSON event texts to the decoders and compares the filled records field by field.
 * Result codes take a table route: codeWidth_data() wraps decoders of different record types into
 * one CodeDecoder signature with codeOf(), and codeWidth() runs each row through it. The other
 * tests call a decoder directly and look at both its bool result and the record. All records are
 * local to a test or a single decoder call, so no state passes from one test to the next.
 */
#include "decoders/tl_call_events.h"
#include "decoders/tl_checkin_template_events.h"
#include "decoders/tl_group_events.h"
#include "decoders/tl_org_events.h"
#include "decoders/tl_request_result_events.h"
#include "decoders/tl_spe_group_events.h"
#include "decoders/tl_tip_events.h"

#include <QTest>

#include <functional>

// Group events, two-field and session-start results, call events, and the
// rule that a code kept in one byte never turns into another valid code.
using CodeDecoder = std::function<int(const QByteArray &value)>;
// QTest stores data columns through the meta-type system, so the std::function type is declared to
// it. The macro specialises a Qt template and therefore has to stand at global scope, ahead of the
// anonymous namespace.
Q_DECLARE_METATYPE(CodeDecoder)

namespace {

// Owner is deduced apart from Record because a pointer to an inherited member has the base class
// in its type. With a single parameter, the two deductions would clash for a record that inherits
// its code.
template <typename Record, typename Owner>
CodeDecoder codeOf(bool (*decode)(const char *, Record *), quint8 Owner::*field, const char *key)
{
    // The captures are copies, since the lambda runs later, in codeWidth(), long after codeOf()
    // has returned.
    return [=](const QByteArray &value) {
        Record record;
        // The value is pasted in raw, so a row chooses the JSON type itself: 1 gives {"result":1},
        // while "1" with its quotes gives {"result":"1"}.
        const QByteArray json = "{\"" + QByteArray(key) + "\":" + value + "}";
        decode(json.constData(), &record); // a decoder may fail later, after the code is read
        return int(record.*field);
    };
}

} // namespace

class TstResultEvents : public QObject
{
    Q_OBJECT

private slots:
    // Crosses seven decoders with eight values, which makes 56 rows.
    void codeWidth_data()
    {
        QTest::addColumn<CodeDecoder>("decode");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("code");

        // Each entry ties together a decoder, the byte member it fills and the JSON key it reads.
        // The tip status uses the spelling "ststus" for both member and key, so both must keep it.
        const QList<QPair<const char *, CodeDecoder>> decoders = {
            {"two-field result", codeOf(decodeCallbackAlertGroupCreateResStructOut, &CallbackRequestResStructOut::result, "result")},
            {"broadcast start", codeOf(decodeCallbackBstSendStartResStructOut, &CallbackSessionStartResStructOut::result, "result")},
            {"call out", codeOf(decodeCallbackCallOutResStructOut, &CallbackCallOutResStructOut::result, "result")},
            {"org alert result", codeOf(decodeCallbackOrgAlertReleaseResStructOut, &CallbackOrgAlertResStructOut::result, "result")},
            {"special text send", codeOf(decodeCallbackSpeTextNoticeSendResStructOut, &CallbackSpeTextNoticeSendResStructOut::result, "result")},
            {"template list", codeOf(decodeCallbackCheckInTplListResStructOut, &CallbackCheckInTplListResStructOut::result, "result")},
            {"tip status", codeOf(decodeCallbackTipProcessInfoResStructOut, &CallbackTipProcessInfoResStructOut::ststus, "ststus")},
        };
        for (const auto &decoder : decoders) {
            const QByteArray name = decoder.first;
            QTest::newRow(name + ": 1") << decoder.second << QByteArray("1") << 1;
            QTest::newRow(name + ": text 1") << decoder.second << QByteArray("\"1\"") << 1;
            QTest::newRow(name + ": 0") << decoder.second << QByteArray("0") << 0;
            // 255 is in range and decodes as itself, so a receiver can't tell a sent 255 from an
            // out-of-range code.
            QTest::newRow(name + ": 255") << decoder.second << QByteArray("255") << 255;
            // Out of the byte's range: unknown, never success or another code.
            QTest::newRow(name + ": 257") << decoder.second << QByteArray("257") << 255;
            // Cut to its low byte, 256 would read as 0 and 257 as 1, both of them codes in use.
            QTest::newRow(name + ": 256") << decoder.second << QByteArray("256") << 255;
            QTest::newRow(name + ": -1") << decoder.second << QByteArray("-1") << 255;
            // 2^32+1 becomes 1 when cut to 32 bits, so the range has to be checked on the wide
            // value, before any narrowing to int.
            QTest::newRow(name + ": 2^32+1") << decoder.second << QByteArray("4294967297") << 255;
        }
    }

    void codeWidth()
    {
        QFETCH(CodeDecoder, decode);
        QFETCH(QByteArray, value);
        QTEST(decode(value), "code");
    }

    void twoFieldResults()
    {
        CallbackAlertGroupCreateResStructOut result;
        QVERIFY(decodeCallbackAlertGroupCreateResStructOut(R"({"res_seq_id":"5","result":1})", &result));
        QCOMPARE(result.res_seq_id, 5);
        QCOMPARE(result.result, quint8(1));
        // Another record type goes through the alert-group decoder. This compiles only while a
        // pointer to it converts to the type the decoder takes.
        CallbackProfileUpdateResStructOut missing;
        // An absent code still decodes and leaves 0, unlike an out-of-range one, which becomes
        // 255.
        QVERIFY(decodeCallbackAlertGroupCreateResStructOut(R"({"res_seq_id":6})", &missing));
        QCOMPARE(missing.result, quint8(0)); // failure for every receiver
    }

    // This result is signed, so -2 is a real code here and the out-of-range marker is -128 instead
    // of 255.
    void userInfoResults_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("result");
        QTest::newRow("success") << QByteArray(R"({"res_seq_id":7,"result":1})") << 1;
        QTest::newRow("network failure") << QByteArray(R"({"res_seq_id":7,"result":-2})") << -2;
        QTest::newRow("used before") << QByteArray(R"({"res_seq_id":7,"result":3})") << 3;
        QTest::newRow("refused") << QByteArray(R"({"res_seq_id":7,"result":0})") << 0;
        // Beyond the signed byte: refused, never success or the network code.
        QTest::newRow("257") << QByteArray(R"({"res_seq_id":7,"result":257})") << -128;
        // -258 is -2 modulo 256, so plain truncation would turn it into the network failure row.
        QTest::newRow("-258") << QByteArray(R"({"res_seq_id":7,"result":-258})") << -128;
    }

    void userInfoResults()
    {
        QFETCH(QByteArray, text);
        CallbackUserInfoSetResStructOut out;
        // Decoding succeeds on all rows, including the out-of-range ones; the refusal shows only
        // in the code.
        QVERIFY(decodeCallbackUserInfoSetResStructOut(text.constData(), &out));
        QCOMPARE(out.res_seq_id, 7);
        QTEST(int(out.result), "result");
    }

    void sessionStartResults()
    {
        CallbackBstRecvStartResStructOut receive;
        // The id is 2^53+1, which a double can't hold, so it must not pass through floating point.
        // The \/ in the raw string is a JSON escape for a plain slash.
        QVERIFY(decodeCallbackBstRecvStartResStructOut(R"({"res_seq_id":1,"result":1,"url":"rtmp:\/\/x","bst_id":9007199254740993})", &receive));
        QCOMPARE(receive.url, QStringLiteral("rtmp://x"));
        QCOMPARE(receive.bst_id, Q_INT64_C(9007199254740993));

        CallbackVodRecvStartResStructOut video;
        QVERIFY(decodeCallbackBstSendStartResStructOut(R"({"res_seq_id":2,"result":1})", &video));
        QCOMPARE(video.res_seq_id, 2);
        QVERIFY(video.url.isEmpty());
    }

    void calls()
    {
        CallbackCallInReqStructOut request;
        // 300 is 256 + 44, so the call type wraps, where a result code of 300 would become 255.
        QVERIFY(decodeCallbackCallInReqStructOut(R"({"call_type":300,"sender_uid":1,"recver_uid":2,"caller_short_num":3})", &request));
        QCOMPARE(request.call_type, quint8(44)); // a kind keeps its low byte
        QCOMPARE(request.caller_short_num, 3);

        CallbackCallInCancelStructOut cancel;
        QVERIFY(decodeCallbackCallInCancelStructOut(R"({"sender_uid":1,"recver_uid":2})", &cancel));
        QCOMPARE(cancel.recver_uid, 2);

        CallbackCallVerifyResStructOut verify;
        QVERIFY(decodeCallbackCallVerifyResStructOut(R"({"res_seq_id":1,"result":1,"sender_uid":5,"recver_uid":6})", &verify));
        QCOMPARE(verify.caller_uid, 0); // only caller_uid and callee_uid are read
        QCOMPARE(verify.callee_uid, 0);
        // The same record is decoded again, now with the keys this decoder reads.
        QVERIFY(decodeCallbackCallVerifyResStructOut(R"({"caller_uid":5,"callee_uid":6})", &verify));
        QCOMPARE(verify.callee_uid, 6);

        CallbackCallOutResStructOut out;
        // Here sender_uid is read, in contrast to the verify reply above.
        QVERIFY(decodeCallbackCallOutResStructOut(R"({"res_seq_id":1,"result":1,"sender_uid":5,"recver_uid":6})", &out));
        QCOMPARE(out.sender_uid, 5);
    }

    void alertGroups()
    {
        CallbackAlertGroupAddInfoStructOut added;
        QVERIFY(decodeCallbackAlertGroupAddInfoStructOut(R"({"group_id":1,"group_name":"Leads","member_timestamp":1700000000123,"member_url":"m"})", &added));
        QCOMPARE(added.member_timestamp, Q_INT64_C(1700000000123));
        QCOMPARE(added.creator, 0);

        CallbackAlertGroupModifyInfoStructOut modified;
        QVERIFY(decodeCallbackAlertGroupModifyInfoStructOut(R"({"group_id":1,"member_timestamp":2,"member_url":"m2"})", &modified));
        QCOMPARE(modified.member_url, QStringLiteral("m2"));
    }

    void removedGroupKeepsItsBits()
    {
        qint64 groupId = 0;
        QVERIFY(decodeGroupId(R"({"group_id":"42"})", &groupId));
        QCOMPARE(groupId, 42);
        // -2 read as unsigned is 2^64 - 2, so the signed id keeps all 64 bits through the cast.
        QVERIFY(decodeGroupId(R"({"group_id":-2})", &groupId));
        QCOMPARE(qulonglong(groupId), Q_UINT64_C(18446744073709551614)); // what the unsigned signal carries
    }

    void joinApplications()
    {
        CallbackAllGroupJoinApplyListInfoStructOut list;
        QVERIFY(decodeCallbackAllGroupJoinApplyListInfoStructOut(R"({"member_arr":[{"group_id":1,"member_id":2,"member_name":"Ana"},
            {"group_id":3,"member_id":4,"member_name":"Bo"}]})",
                                                                 &list));
        QCOMPARE(list.member_arr.size(), 2);
        QCOMPARE(list.member_arr[0].member_name, QStringLiteral("Ana"));
        QCOMPARE(list.member_arr[1].group_id, 3);

        CallbackAllGroupJoinApplyListInfoStructOut empty;
        QVERIFY(decodeCallbackAllGroupJoinApplyListInfoStructOut(R"({"member_arr":[]})", &empty));
        // An object in place of the array fails, while the empty array above succeeds. Both leave
        // the list empty, so only the return value tells them apart.
        QVERIFY(!decodeCallbackAllGroupJoinApplyListInfoStructOut(R"({"member_arr":{"group_id":1}})", &empty));
        QVERIFY(empty.member_arr.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstResultEvents)
#include "tst_result_events.moc"
