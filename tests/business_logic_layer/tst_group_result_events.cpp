/*
 * Feeds short JSON texts, written out in place, to decoders that fill result and event records,
 * then checks what each record holds. A slot builds its own record, passes it by address and
 * judges both the returned bool and the fields, so no state passes from one slot to the next. A
 * slot ending in _data fills a table, and Qt Test calls the slot of the same name once for each
 * row. Tables serve where the outcome hangs on the form of one value: number, digit string, out of
 * range, wrong type or missing.
 */
#include "decoders/tl_account_invitation_service_events.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_report_chat_events.h"
#include "decoders/tl_safety_channel_membership_events.h"
#include "decoders/tl_vip_list_events.h"

#include <QTest>

#include <limits>

// Addresses in the texts write their slashes as JSON's "\/": moc reads
// "//" inside a raw string as a comment.

// Results and events of notice groups, reports, accounts, services,
// channels and VIP lines: shared records, small codes and tested lists.
class TstGroupResultEvents : public QObject
{
    Q_OBJECT

private slots:
    void editResults()
    {
        // Create, delete and modify answer with the same text and record.
        CallbackNoticeGroupEditResStructOut edit;
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, so a detour
        // through double would show as a last digit of 2. 4294967301 is 2^32 + 5 and would shrink
        // to 5 in 32 bits; it also shows that an id may come as a digit string.
        QVERIFY(decodeCallbackNoticeGroupEditResStructOut(R"({"result":1,"res_seq_id":9007199254740993,"group_id":"4294967301"})", &edit));
        QCOMPARE(edit.result, 1);
        QCOMPARE(edit.res_seq_id, Q_INT64_C(9007199254740993));
        QCOMPARE(edit.group_id, Q_INT64_C(4294967301));

        // Text that is not JSON gives false, and the new record still reads as zeros afterwards.
        CallbackNoticeGroupEditResStructOut failed;
        QVERIFY(!decodeCallbackNoticeGroupEditResStructOut("not json", &failed));
        QCOMPARE(failed.result, 0);
        QCOMPARE(failed.res_seq_id, 0);
        // A null record and a null text are both answered with false, so neither may be
        // dereferenced before it is checked.
        QVERIFY(!decodeCallbackNoticeGroupEditResStructOut(R"({"result":1})", nullptr));
        QVERIFY(!decodeCallbackNoticeGroupEditResStructOut(nullptr, &failed));
    }

    void modifiedHeader()
    {
        CallbackNoticeGroupModifyInfoStructOut header;
        // 258 is 256 + 2, so its low 8 bits leave 2. The text has no vip_id, which must read as
        // empty text and not make the call fail.
        QVERIFY(decodeCallbackNoticeGroupModifyInfoStructOut(R"({"group_id":7,"group_subtype":258,"group_name":"Staff","vip_logo_path":"logo.png"})", &header));
        QCOMPARE(header.group_id, 7);
        QCOMPARE(header.group_subtype, quint8(2)); // a kind keeps its low 8 bits
        QCOMPARE(header.group_name, QStringLiteral("Staff"));
        QCOMPARE(header.vip_logo_path, QStringLiteral("logo.png"));
        QCOMPARE(header.vip_id, QString());
    }

    // The status column holds raw JSON that is pasted into the text as it stands, which is why the
    // digit string carries its own quotes.
    void joinRequest_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<int>("expected");
        QTest::newRow("state") << QByteArray("2") << 2;
        QTest::newRow("digit string") << QByteArray("\"3\"") << 3;
        // Outside the byte's range a state reads as unknown, never as another state.
        QTest::newRow("beyond a byte") << QByteArray("257") << 255;
        // Cutting -1 to a byte would give 255 as well, so this row cannot tell the two rules
        // apart. The row with 257 does: a cut would give 1 there.
        QTest::newRow("negative") << QByteArray("-1") << 255;
        // A default QByteArray is null, and joinRequest() takes that as "leave the key out". An
        // empty but non-null one would produce a status key with no value, which is broken JSON.
        QTest::newRow("missing") << QByteArray() << 0;
    }

    void joinRequest()
    {
        QFETCH(QByteArray, status);
        // The closing brace is left off here so that the status can still be added; it follows
        // after the optional key.
        QByteArray json = R"({"group_id":3,"user_id":4,"user_name":"Kim")";
        if (!status.isNull())
            json += ",\"status\":" + status;
        json += '}';
        CallbackNoticeGroupJoinApplyInfoStructOut request;
        QVERIFY(decodeCallbackNoticeGroupJoinApplyInfoStructOut(json.constData(), &request));
        QCOMPARE(request.group_id, 3);
        QCOMPARE(request.user_id, 4);
        QCOMPARE(request.user_name, QStringLiteral("Kim"));
        // QTEST needs the checked value to have the very type of the column, hence the conversion
        // of the small status to int.
        QTEST(int(request.status), "expected");
    }

    // The member list decides the returned bool: missing or not an array gives false, while an
    // empty array is a valid answer with no members.
    void joinRequestList_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("missing") << QByteArray(R"({"group_id":6})") << false << QList<qint64>{};
        QTest::newRow("object") << QByteArray(R"({"group_id":6,"member_arr":{"member_id":1}})") << false << QList<qint64>{};
        QTest::newRow("empty") << QByteArray(R"({"group_id":6,"member_arr":[]})") << true << QList<qint64>{};
        // The bare 5 is not dropped but becomes a member with id 0 and no name, so the members
        // behind it keep their positions. The expected ids 21, 0, 22 show this, and the first also
        // shows a digit string being read.
        QTest::newRow("number entry kept") << QByteArray(R"({"group_id":6,"member_arr":[{"member_id":"21","member_name":"Ann"},5,{"member_id":22}]})")
                                           << true << QList<qint64>{21, 0, 22};
    }

    void joinRequestList()
    {
        QFETCH(QByteArray, json);
        CallbackNoticeGroupJoinApplyListInfoStructOut list;
        QTEST(decodeCallbackNoticeGroupJoinApplyListInfoStructOut(json.constData(), &list), "ok");
        // Checked in the failing rows too: the group id is filled in even when the list makes the
        // decoder return false.
        QCOMPARE(list.group_id, 6);
        QList<qint64> ids;
        for (const JoinApplyMemberInfoStruct &member : list.member_arr)
            ids.append(member.member_id);
        QTEST(ids, "ids");
        // These names belong to the one row that has members. Another row with members would have
        // to start with the same two entries or these checks fail.
        if (!ids.isEmpty()) {
            QCOMPARE(list.member_arr[0].member_name, QStringLiteral("Ann"));
            QCOMPARE(list.member_arr[1].member_name, QString());
        }
    }

    void joinAnswerResult()
    {
        CallbackNoticeGroupJoinApplyResultInfoResStructOut answer;
        // 4294967297 is 2^32 + 1. The result is held at the largest int instead of being cut to
        // its low 32 bits, which would turn it into a plausible 1.
        QVERIFY(decodeCallbackNoticeGroupJoinApplyResultInfoResStructOut(R"({"res_seq_id":12,"result":4294967297})", &answer));
        QCOMPARE(answer.res_seq_id, 12);
        QCOMPARE(answer.result, std::numeric_limits<int>::max()); // never wraps to 1
    }

    void reportChatAndDetails()
    {
        // The create and get results of a chat group share one decoder.
        BllCallbackReportChatGroupGetResStructOut chat;
        QVERIFY(decodeBllCallbackReportChatGroupGetResStructOut(R"({"result":1,"group_id":30,"group_name":"Tip 4","res_seq_id":31})", &chat));
        QCOMPARE(chat.group_id, 30);
        QCOMPARE(chat.group_name, QStringLiteral("Tip 4"));
        QCOMPARE(chat.res_seq_id, 31);

        // The time 1700000000123 does not fit in 32 bits, so its field has to be a wide one. The
        // address of the details is absent from the text and must read as empty.
        BllCallbackReportDetailsResStructOut details;
        QVERIFY(decodeBllCallbackReportDetailsResStructOut(
            R"({"result":1,"group_id":2,"report_id":3,"res_seq_id":4,"report_state":5,"report_tpl_type":6,"last_op_time":1700000000123})",
            &details));
        QCOMPARE(details.report_id, 3);
        QCOMPARE(details.report_state, 5);
        QCOMPARE(details.report_tpl_type, 6);
        QCOMPARE(details.last_op_time, Q_INT64_C(1700000000123));
        QCOMPARE(details.report_details_xml_url, QString());

        // An array is valid JSON but not an object, so the decoder must refuse it and leave the
        // result at 0.
        BllCallbackReportDetailsResStructOut notObject;
        QVERIFY(!decodeBllCallbackReportDetailsResStructOut("[1]", &notObject));
        QCOMPARE(notObject.result, 0);

        // Here the result comes as a digit string and counts as the number 1.
        BllCallbackTemplateChatGroupEndResStructOut end;
        QVERIFY(decodeBllCallbackTemplateChatGroupEndResStructOut(R"({"result":"1","group_id":2,"res_seq_id":3})", &end));
        QCOMPARE(end.result, 1);
        QCOMPARE(end.res_seq_id, 3);

        BllNoticeGroupCacheMessageCompletedStructOut cached;
        QVERIFY(decodeBllNoticeGroupCacheMessageCompletedStructOut(R"({"group_id":9007199254740993})", &cached));
        QCOMPARE(cached.group_id, Q_INT64_C(9007199254740993));
    }

    void verificationAndInvitation()
    {
        // The code, e-mail and mobile verification results share one decoder.
        CallbackMyAccountRegisterStructOut verify;
        QVERIFY(decodeCallbackMyAccountRegisterStructOut(R"({"result":2,"error":"Code expired"})", &verify));
        QCOMPARE(verify.result, 2);
        QCOMPARE(verify.error, QStringLiteral("Code expired"));

        CallbackInvitationResStructOut invitation;
        QVERIFY(decodeCallbackInvitationResStructOut(
            R"({"result":1,"group_id":8,"url":"https:\/\/example.org/join/8","email_subject":"Join us","email_template":"<p>Hi</p>","sms_text":"Join"})",
            &invitation));
        // The escaped slashes of the JSON text come out as plain ones, so the expected address is
        // written without backslashes.
        QCOMPARE(invitation.url, QStringLiteral("https://example.org/join/8"));
        QCOMPARE(invitation.email_subject, QStringLiteral("Join us"));
        QCOMPARE(invitation.email_template, QStringLiteral("<p>Hi</p>"));
        QCOMPARE(invitation.sms_text, QStringLiteral("Join"));
        QCOMPARE(invitation.err, QString());
    }

    // The state ends up as a bool: a whole number other than zero is true, also when sent as a
    // digit string. 4294967296 is 2^32, whose low 32 bits are all zero, so narrowing before the
    // comparison would wrongly give false. A fraction such as 0.4 counts as zero.
    void closedTipListState_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<bool>("expected");
        QTest::newRow("2") << QByteArray("2") << true;
        QTest::newRow("digit string") << QByteArray("\"5\"") << true;
        QTest::newRow("beyond 32 bits") << QByteArray("4294967296") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("fraction") << QByteArray("0.4") << false;
        QTest::newRow("missing") << QByteArray() << false;
    }

    void closedTipListState()
    {
        QFETCH(QByteArray, state);
        QByteArray json = R"({"result":1,"res_seq_id":2,"group_id":3)";
        // As in joinRequest(), a null state leaves the key out, and the row called missing expects
        // false for it.
        if (!state.isNull())
            json += ",\"state\":" + state;
        json += '}';
        CallbackCloseTipListResStructOut closed;
        QVERIFY(decodeCallbackCloseTipListResStructOut(json.constData(), &closed));
        QCOMPARE(closed.group_id, 3);
        QTEST(closed.state, "expected");
    }

    // The list must be present and an array for the decoder to return true; an empty array will
    // do. In the last row 256 reads as 255, where a cut to the low byte would give 0.
    void serviceList_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("statuses");
        QTest::newRow("missing") << QByteArray(R"({"result":1,"res_seq_id":5,"url":"https:\/\/example.org/s"})") << false << QList<int>{};
        QTest::newRow("object") << QByteArray(R"({"result":1,"res_seq_id":5,"url":"https:\/\/example.org/s","service_info_arr":{}})") << false
                                << QList<int>{};
        QTest::newRow("empty") << QByteArray(R"({"result":1,"res_seq_id":5,"url":"https:\/\/example.org/s","service_info_arr":[]})") << true
                               << QList<int>{};
        QTest::newRow("statuses") << QByteArray(R"({"result":1,"res_seq_id":5,"url":"https:\/\/example.org/s","service_info_arr":[
                                                    {"group_id":1,"group_name":"News","status":1},{"group_id":2,"status":256}]})")
                                  << true << QList<int>{1, 255};
    }

    void serviceList()
    {
        QFETCH(QByteArray, json);
        CallbackMyServiceListReStructOut services;
        QTEST(decodeCallbackMyServiceListReStructOut(json.constData(), &services), "ok");
        // These three values stand in every row's text, so they are checked before the list and
        // also where the decoder returns false.
        QCOMPARE(services.result, 1);
        QCOMPARE(services.res_seq_id, 5);
        QCOMPARE(services.url, QStringLiteral("https://example.org/s"));
        QList<int> statuses;
        for (const MyServiceInfo &service : services.service_info_arr)
            statuses.append(service.status);
        QTEST(statuses, "statuses");
        if (!statuses.isEmpty())
            QCOMPARE(services.service_info_arr[0].group_name, QStringLiteral("News"));
    }

    void broadcastEvents()
    {
        CallbackNewBstSendInfoStructOut send;
        // 513 is 2 * 256 + 1, so the type keeps 1. This is the rule for kinds, unlike the states
        // above, which turn into 255 when out of range.
        QVERIFY(decodeCallbackNewBstSendInfoStructOut(R"({"bst_id":1,"bst_name":"PA","bst_type":513,"sender_short_num":8001})", &send));
        QCOMPARE(send.bst_type, quint8(1));
        QCOMPARE(send.sender_short_num, 8001);

        CallbackNewBstStopInfoStructOut stop;
        QVERIFY(decodeCallbackNewBstStopInfoStructOut(R"({"bst_id":1,"bst_name":"PA"})", &stop));
        QCOMPARE(stop.bst_name, QStringLiteral("PA"));
    }

    void channelJoinAndQuit()
    {
        BllSafetyChannelJoinInfoStructOut join;
        QVERIFY(decodeBllSafetyChannelJoinInfoStructOut(
            R"({"channel_id":9007199254740993,"channel_name":"District news","channel_logo_url":"https:\/\/cdn.example.org/d.png","update_time":1700000000000})",
            &join));
        QCOMPARE(join.channel_id, Q_INT64_C(9007199254740993));
        QCOMPARE(join.channel_name, QStringLiteral("District news"));
        QCOMPARE(join.update_time, Q_INT64_C(1700000000000));
        // The text has no unread count, so the field must read as 0.
        QCOMPARE(join.unread_count, 0);

        BllSafetyChannelQuitInfoStructOut quit;
        // Set beforehand to show that a missing key resets its field: after decoding an empty
        // object the 5 must be gone. The empty object itself is accepted.
        quit.channel_id = 5;
        QVERIFY(decodeBllSafetyChannelQuitInfoStructOut("{}", &quit));
        QCOMPARE(quit.channel_id, 0);
    }

    void vipList_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("types");
        QTest::newRow("missing") << QByteArray(R"({"result":1,"res_seq_id":3})") << false << QList<int>{};
        // The four entries cover the forms of a type: digit string and number both give 2, while a
        // letter and a missing key both give 0. None of them makes the call fail or drops its
        // entry.
        QTest::newRow("types") << QByteArray(R"({"result":1,"res_seq_id":3,"vip_list":[
                                                {"vip_id":"v1","name":"District","type":"2"},{"vip_id":"v2","type":2},
                                                {"vip_id":"v3","type":"B"},{"vip_id":"v4"}]})")
                               << true << QList<int>{2, 2, 0, 0};
    }

    void vipList()
    {
        QFETCH(QByteArray, json);
        BllVipListGetResStructOut vips;
        QTEST(decodeBllVipListGetResStructOut(json.constData(), &vips), "ok");
        // Result and sequence id are filled in even in the row where the missing list makes the
        // decoder return false.
        QCOMPARE(vips.result, 1);
        QCOMPARE(vips.res_seq_id, 3);
        QList<int> types;
        for (const VipInfo &vip : vips.vip_list)
            types.append(vip.type);
        QTEST(types, "types");
        if (!types.isEmpty())
            QCOMPARE(vips.vip_list[0].name, QStringLiteral("District"));
    }
};

// Runs the slots without creating an application object, as nothing here needs an event loop. The
// moc include after it is required because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_APPLESS_MAIN(TstGroupResultEvents)
#include "tst_group_result_events.moc"
