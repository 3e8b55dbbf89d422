#include "decoders/tl_tip_events.h"

#include <QTest>

// Tip events: forward targets, processing history, list updates and
// template files.
class TstTipEvents : public QObject
{
    Q_OBJECT

private slots:
    void forwardList()
    {
        CallbackTipForwardListResStructOut list;
        QVERIFY(decodeCallbackTipForwardListResStructOut(R"({"result":1,"seq":2,"forward_list":[{"group_id":3,"group_name":"Office"},{"group_id":4}]})", &list));
        QCOMPARE(list.seq, 2);
        QCOMPARE(list.forward_list.size(), 2);
        QCOMPARE(list.forward_list[0].group_name, QStringLiteral("Office"));
        QCOMPARE(list.forward_list[1].group_id, 4);

        CallbackTipForwardListResStructOut missing;
        QVERIFY(!decodeCallbackTipForwardListResStructOut(R"({"result":1,"seq":2})", &missing));
        QCOMPARE(missing.seq, 2);
    }

    void processInfo_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("processRecords");
        QTest::addColumn<int>("forwardRecords");

        const QByteArray head = R"({"result":1,"seq":2,"ststus":3,"group_id":4,"url_timestamp":5,"url":"page")";
        const QByteArray process = R"(,"new_tip_process_record":[{"process_status":2,"process_comment":"seen","process_time":6,"process_member_id":7,"process_member_name":"Ana"}])";
        const QByteArray forward = R"(,"new_tip_forward_record":[{"process_comment":"fw"," forward_group_id":8,"forward_group_id":99,"forward_group_name":"Office","tip_from_group_id":9,"tip_forward_type":258}])";
        QTest::newRow("both") << QByteArray(head + process + forward + "}") << true << 1 << 1;
        QTest::newRow("no process records") << QByteArray(head + forward + "}") << false << 0 << 0;
        QTest::newRow("no forward records") << QByteArray(head + process + "}") << false << 1 << 0;
    }

    void processInfo()
    {
        QFETCH(QByteArray, json);
        CallbackTipProcessInfoResStructOut info;
        QTEST(decodeCallbackTipProcessInfoResStructOut(json.constData(), &info), "ok");
        QCOMPARE(info.ststus, quint8(3));
        QCOMPARE(info.url_timestamp, 5);
        QCOMPARE(info.url, QStringLiteral("page")); // read before the lists
        QTEST(int(info.new_tip_process_record.size()), "processRecords");
        QTEST(int(info.new_tip_forward_record.size()), "forwardRecords");
        if (!info.new_tip_process_record.isEmpty()) {
            QCOMPARE(info.new_tip_process_record[0].process_status, quint8(2));
            QCOMPARE(info.new_tip_process_record[0].process_member_name, QStringLiteral("Ana"));
        }
        if (!info.new_tip_forward_record.isEmpty()) {
            const TipForwardRecordInfo &forward = info.new_tip_forward_record[0];
            QCOMPARE(forward.forward_group_id, 8); // the key with the leading blank, not the other
            QCOMPARE(forward.forward_group_name, QStringLiteral("Office"));
            QCOMPARE(forward.tip_from_group_id, 9);
            QCOMPARE(forward.tip_forward_type, quint8(2));
        }
    }

    void forwardGroupWithoutLeadingBlank()
    {
        CallbackTipProcessInfoResStructOut info;
        QVERIFY(decodeCallbackTipProcessInfoResStructOut(R"({"new_tip_process_record":[],"new_tip_forward_record":[{"forward_group_id":8,"forward_group_name":"Office"}]})", &info));
        QCOMPARE(info.new_tip_forward_record[0].forward_group_id, 0);
        QCOMPARE(info.new_tip_forward_record[0].forward_group_name, QStringLiteral("Office"));
    }

    void tipUpdate()
    {
        CallbackTipUpdateInfoStructOut update;
        QVERIFY(decodeCallbackTipUpdateInfoStructOut(R"({"state":2,"group_id":3,"member_array":[
            {"tip_name":"Bully","tip_id":4,"tip_title":"t","tip_url":"u","tip_status":1,"sender_id":5,"sender_name":"Ana","read_flag":true,"timestamp":6,"allow_delete":1},
            7,
            {"tip_id":8}]})",
                                                     &update));
        QCOMPARE(update.state, quint8(2));
        QCOMPARE(update.member_array.size(), 3);
        const TipUpdateMemberInfo &tip = update.member_array[0];
        QCOMPARE(tip.tip_name, QStringLiteral("Bully"));
        QCOMPARE(tip.tip_status, quint8(1));
        QVERIFY(tip.read_flag);
        QVERIFY(tip.allow_delete);
        QCOMPARE(update.member_array[1].tip_id, 0); // a number element reads as an empty object
        QVERIFY(update.member_array[1].tip_name.isEmpty());
        QCOMPARE(update.member_array[2].tip_id, 8);
        QVERIFY(!update.member_array[2].allow_delete);
    }

    void templateFile()
    {
        TipEntryFileUpdateStructOut file;
        QVERIFY(decodeTipEntryFileUpdateStructOut(R"({"vip_id":"v1","update_status":true})", &file));
        QCOMPARE(file.vip_id, QStringLiteral("v1"));
        QVERIFY(file.update_status);
    }
};

QTEST_GUILESS_MAIN(TstTipEvents)
#include "tst_tip_events.moc"
