/*
 * Feeds short JSON literals to the account and client decoders and checks the structs and plain
 * variables they fill. Outputs are local to a test slot, so the slots share no state and can run
 * in any order. A false return does not mean an untouched output: fields read before the failing
 * part are checked as well. Inputs mix JSON types on purpose, to fix which fields convert a value
 * and which leave it empty.
 */
#include "decoders/tl_account_events.h"

#include <QTest>

// Account-level and client-level texts: authentication state, silence mode,
// register API, service search, logos, client update and the stored value.
class TstAccountEvents : public QObject
{
    Q_OBJECT

private slots:
    void authState()
    {
        CallbackUserAuthStateStructOut state;
        // The number 1 for adfs_account must arrive as true, so this flag accepts a number as well
        // as a JSON boolean. The 5 in account_list keeps its place as an empty string, which
        // leaves the later entries at their original indexes.
        QVERIFY(decodeCallbackUserAuthStateStructOut(R"({"auth_state":3,"welcome":1,"exceed_max_account":true,"adfs_account":1,
            "adfs_url":"https:\/\/sso.example","account_list":["a",5,"b"]})",
                                                     &state));
        QCOMPARE(state.auth_state, 3);
        QCOMPARE(state.welcome, 1);
        QVERIFY(state.exceed_max_account);
        QVERIFY(state.adfs_account);
        QCOMPARE(state.adfs_url, QStringLiteral("https://sso.example"));
        QCOMPARE(state.account_list, (QStringList{"a", "", "b"})); // a non-string entry stays, empty

        // The list comes last: without it everything else is still there.
        CallbackUserAuthStateStructOut noList;
        // Here account_list is present but is a string, which fails the decode just as a missing
        // array would.
        QVERIFY(!decodeCallbackUserAuthStateStructOut(R"({"auth_state":3,"adfs_url":"u","account_list":"a"})", &noList));
        QCOMPARE(noList.auth_state, 3);
        QCOMPARE(noList.adfs_url, QStringLiteral("u"));
        QVERIFY(noList.account_list.isEmpty());
    }

    void silenceMode()
    {
        quint8 mode = 0;
        // 257 is 256 + 1, so only the low byte, 1, fits in the quint8. Starting from 0 shows that
        // the decoder really wrote the value.
        QVERIFY(decodeSilenceMode(R"({"silence_mode":257})", &mode));
        QCOMPARE(mode, quint8(1));
    }

    void registerApiAndServiceSearch()
    {
        CallbackRegisterApiResStructOut reg;
        // The sequence number is 2^64 - 1, the largest quint64. It travels as text because a JSON
        // number held as a double would round it to 2^64. The distinct URL values would reveal a
        // mix-up between the fields checked below.
        QVERIFY(decodeCallbackRegisterApiResStructOut(R"({"result":1,"res_seq_id":"18446744073709551615","session_id":"s","registered_url":"r",
            "sms_verify_url":"sms","email_verify_url":"mail","sms_or_eamil_verify_url":"either","account_verify_url":"acc"})",
                                                      &reg));
        QCOMPARE(reg.result, 1);
        QCOMPARE(reg.res_seq_id, Q_UINT64_C(18446744073709551615));
        QCOMPARE(reg.sms_or_eamil_verify_url, QStringLiteral("either"));
        QCOMPARE(reg.account_verify_url, QStringLiteral("acc"));

        CallbackServiceSearchResStructOut search;
        QVERIFY(decodeCallbackServiceSearchResStructOut(R"({"result":1,"res_seq_id":2,"group_id":3,"group_name":"Service"})", &search));
        QCOMPARE(search.group_id, 3);
        QCOMPARE(search.group_name, QStringLiteral("Service"));
    }

    void logos()
    {
        CallbackVipLogoUpdateStructOut vip;
        QVERIFY(decodeCallbackVipLogoUpdateStructOut(R"({"vip_id":"v","logo_path":"logo.png"})", &vip));
        QCOMPARE(vip.vip_id, QStringLiteral("v"));
        QCOMPARE(vip.logo_path, QStringLiteral("logo.png"));

        CallbackWebLogoUpdateStructOut web;
        QVERIFY(decodeCallbackWebLogoUpdateStructOut(R"({"group_id":4,"logo_path":"w.png","url":"u"})", &web));
        QCOMPARE(web.group_id, 4);
        QCOMPARE(web.url, QStringLiteral("u"));
        QCOMPARE(web.logo_path, QStringLiteral("w.png"));
    }

    // These two read strings directly: a number is not a text.
    void directStrings_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        // Qt Test turns a plain literal into a QString when it is streamed into a row, so it
        // matches the text column.
        QTest::newRow("string") << QByteArray(R"("12")") << "12";
        QTest::newRow("number") << QByteArray("12") << "";
        QTest::newRow("boolean") << QByteArray("true") << "";
    }

    void directStrings()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        // A non-empty start value shows that a value of the wrong type overwrites the output with
        // an empty string instead of leaving "old" in place.
        QString stored = QStringLiteral("old");
        // The joined JSON is a temporary that lives until the end of this statement, so its bytes
        // may be read during the call but not kept after it.
        QVERIFY(decodeStoredAccountUpperData(R"({"value":)" + value + "}", &stored));
        QCOMPARE(stored, text);

        ClientAppUpdateStruct update;
        QVERIFY(decodeClientAppUpdateStruct(R"({"url":"u","version_name":)" + value + "}", &update));
        QCOMPARE(update.version_name, text);
        QCOMPARE(update.url, QStringLiteral("u"));
    }

    void resultsNoViewReceives()
    {
        CallbackParentLinkResStructOut link;
        // Numbers and digit strings both convert inside student_id, so [2,"3"] becomes 2 and 3.
        // Without the array the decode fails, yet the name is already stored.
        QVERIFY(decodeCallbackParentLinkResStructOut(R"({"res_seq_id":1,"parents_name":"P","student_id":[2,"3"]})", &link));
        QCOMPARE(link.student_id, (QList<qint64>{2, 3}));
        QCOMPARE(link.parents_name, QStringLiteral("P"));
        CallbackParentLinkResStructOut noIds;
        QVERIFY(!decodeCallbackParentLinkResStructOut(R"({"res_seq_id":1,"parents_name":"P"})", &noIds));
        QCOMPARE(noIds.parents_name, QStringLiteral("P"));

        CallbackStunTurnAddrResStructOut addresses;
        QVERIFY(decodeCallbackStunTurnAddrResStructOut(R"({"res_seq_id":1,"stun_addr":"s","turn_addr":"t"})", &addresses));
        QCOMPARE(addresses.stun_addr, QStringLiteral("s"));
        QCOMPARE(addresses.turn_addr, QStringLiteral("t"));
    }
};

// Runs the slots under a QCoreApplication, without any GUI. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TstAccountEvents)
#include "tst_account_events.moc"
