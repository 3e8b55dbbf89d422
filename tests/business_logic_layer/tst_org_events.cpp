/*
 * Decodes JSON literals for organisation alerts and for the groups and notices of both the
 * organisation and the special kind, then compares the filled records. One text often serves
 * several decoders in turn, which shows which parts of it each record takes. Much of the checking
 * concerns number widths: ids and times keep 64 bits, while kinds, sounds and roles are cut to 8.
 * No test shares state with another, so they can run in any order.
 */
#include "decoders/tl_org_events.h"
#include "decoders/tl_spe_group_events.h"

#include <QTest>

// Organisation alerts, organisation and special notice groups and their notices.
class TstOrgEvents : public QObject
{
    Q_OBJECT

private slots:
    // A single alert text goes through four decoders: new alert, release, history and update. It
    // holds the keys of all of them, so keys that a record has no use for must not make its
    // decoder fail.
    void organisationAlerts()
    {
        const char *json = R"({"alert_id":9007199254740993,"crisis":"Fire","action":"Evacuate","account":"ana","unit_name":"North",
            "info":"Hall","time":1700000000123,"release_sound":258,"alert_sound":3,"play_sound":1})";
        CallbackOrgNewAlertInfoStructOut alert;
        QVERIFY(decodeCallbackOrgNewAlertInfoStructOut(json, &alert));
        // This is 2^53 + 1, the first whole number a double cannot hold. Read through a double it
        // would turn into 9007199254740992.
        QCOMPARE(alert.alert_id, Q_INT64_C(9007199254740993));
        QCOMPARE(alert.crisis, QStringLiteral("Fire"));
        QCOMPARE(alert.action, QStringLiteral("Evacuate"));
        QCOMPARE(alert.info, QStringLiteral("Hall"));
        QCOMPARE(alert.time, Q_INT64_C(1700000000123));
        QCOMPARE(alert.alert_sound, quint8(3));
        QVERIFY(alert.play_sound);

        CallbackOrgAlertReleaseInfoStructOut release;
        QVERIFY(decodeCallbackOrgAlertReleaseInfoStructOut(json, &release));
        // 258 is 256 + 2, which leaves 2.
        QCOMPARE(release.release_sound, quint8(2)); // a sound kind keeps its low byte
        QCOMPARE(release.unit_name, QStringLiteral("North"));

        CallbackOrgHistoryAlertInfoStructOut history;
        QVERIFY(decodeCallbackOrgHistoryAlertInfoStructOut(json, &history));
        QCOMPARE(history.account, QStringLiteral("ana"));

        CallbackOrgAlertInfoUpdateStructOut update;
        QVERIFY(decodeCallbackOrgAlertInfoUpdateStructOut(json, &update));
        // Compared with the id decoded above, so both decoders have to keep the same full
        // precision.
        QCOMPARE(update.alert_id, alert.alert_id);
        QCOMPARE(update.unit_name, QStringLiteral("North"));
    }

    // The same decoder name is called for the send result and for the release result. The first
    // call compiles only while that decoder also accepts the send record, so the two record types
    // cannot drift apart unnoticed.
    void sendAndReleaseResultsAlike()
    {
        const char *json = R"({"res_seq_id":5,"alert_id":6,"result":1})";
        CallbackOrgAlertSendResStructOut sent;
        CallbackOrgAlertReleaseResStructOut released;
        QVERIFY(decodeCallbackOrgAlertReleaseResStructOut(json, &sent));
        QVERIFY(decodeCallbackOrgAlertReleaseResStructOut(json, &released));
        QCOMPARE(sent.res_seq_id, released.res_seq_id);
        QCOMPARE(sent.alert_id, 6);
        QCOMPARE(released.result, quint8(1));
    }

    // Ids and times keep 64 bits, though the library's 32-bit fields would cut them.
    void wideIdsAndTimes()
    {
        CallbackOrgMMNoticeInfoStructOut media;
        QVERIFY(decodeCallbackOrgMMNoticeInfoStructOut(R"({"sql_id":1,"group_id":4294967297,"notice_id":4294967298,"notice_title":"t",
            "notice_type":258,"sender_name":"Ana","sender_short_num":12,"time":4294967296,"file_name":"a.png"})",
                                                       &media));
        // 4294967297 is 2^32 + 1 and would shrink to 1 in 32 bits; the notice id, one higher,
        // would shrink to 2.
        QCOMPARE(media.group_id, Q_INT64_C(4294967297));
        QCOMPARE(media.notice_id, Q_INT64_C(4294967298));
        // 258 - 256 = 2.
        QCOMPARE(media.notice_type, quint8(2)); // a kind keeps its low byte
        // Exactly 2^32, which 32 bits would turn into 0, the same as a missing time.
        QCOMPARE(media.time, Q_INT64_C(4294967296));
        QCOMPARE(media.sender_short_num, 12);

        // Special groups get the same widths, here with group and notice id both at 2^32 + 1.
        CallbackSpeMMNoticeInfoStructOut special;
        QVERIFY(decodeCallbackSpeMMNoticeInfoStructOut(R"({"group_id":4294967297,"notice_id":4294967297,"time":1700000000123,"notice_title":"t"})", &special));
        QCOMPARE(special.group_id, Q_INT64_C(4294967297));
        QCOMPARE(special.notice_id, Q_INT64_C(4294967297));
        QCOMPARE(special.time, Q_INT64_C(1700000000123));

        // The common text-notice record is handed straight to the organisation decoder, without
        // the organisation's own type.
        CallbackGroupTextNoticeInfoStructOut text;
        QVERIFY(decodeCallbackOrgTextNoticeInfoStructOut(R"({"group_id":4294967297,"notice_id":4294967298})", &text));
        QCOMPARE(text.group_id, Q_INT64_C(4294967297));
        QCOMPARE(text.notice_id, Q_INT64_C(4294967298));

        CallbackSpeTextNoticeSendResStructOut sent;
        QVERIFY(decodeCallbackSpeTextNoticeSendResStructOut(R"({"notice_id":4294967297,"time":1700000000123})", &sent));
        QCOMPARE(sent.notice_id, Q_INT64_C(4294967297));
        QCOMPARE(sent.time, Q_INT64_C(1700000000123));

        // Removing a group yields only an id, so this decoder fills a plain number instead of a
        // record.
        qint64 removed = 0;
        QVERIFY(decodeSpeGroupRemove(R"({"group_id":4294967297})", &removed));
        QCOMPARE(removed, Q_INT64_C(4294967297));
    }

    // Decodes one text as an organisation notice and as a special one, then checks both through
    // their common type, so the shared fields have to agree.
    void textNoticesOfBothGroupKinds()
    {
        const char *json = R"({"sql_id":1,"group_id":2,"notice_id":3,"msg_info":"hi","sender_name":"Ana","sender_short_num":4,"time":5})";
        CallbackOrgTextNoticeInfoStructOut org;
        CallbackSpeTextNoticeInfoStructOut special;
        QVERIFY(decodeCallbackOrgTextNoticeInfoStructOut(json, &org));
        QVERIFY(decodeCallbackSpeTextNoticeInfoStructOut(json, &special));
        // The casts give both elements the same pointer type, which the braced list needs for the
        // loop to compile.
        for (const CallbackGroupTextNoticeInfoStructOut *notice : {static_cast<const CallbackGroupTextNoticeInfoStructOut *>(&org),
                                                                   static_cast<const CallbackGroupTextNoticeInfoStructOut *>(&special)}) {
            QCOMPARE(notice->group_id, 2);
            QCOMPARE(notice->msg_info, QStringLiteral("hi"));
            QCOMPARE(notice->sender_name, QStringLiteral("Ana"));
            QCOMPARE(notice->sender_short_num, 4);
            QCOMPARE(notice->time, 5);
        }
    }

    // The special-group records for media progress and media results are passed to the
    // organisation decoders here. A change to those decoders therefore affects both kinds of
    // group.
    void sendProgressAndResults()
    {
        CallbackSpeMMNoticeSendPercentageStructOut progress;
        QVERIFY(decodeCallbackOrgMMNoticeSendPercentageStructOut(R"({"req_seq_id":7,"percentage":45.5})", &progress));
        QCOMPARE(progress.req_seq_id, 7);
        // The percentage keeps its fraction, so it must not be read as a whole number.
        QCOMPARE(progress.percentage, 45.5);

        CallbackSpeMMNoticeSendResStructOut media;
        QVERIFY(decodeCallbackOrgMMNoticeSendResStructOut(R"({"res_seq_id":1,"result":1,"notice_id":2,"time":3})", &media));
        QCOMPARE(media.notice_id, 2);
        QCOMPARE(media.time, 3);

        CallbackOrgTextNoticeSendResStructOut text;
        QVERIFY(decodeCallbackOrgTextNoticeSendResStructOut(R"({"res_seq_id":1,"result":1,"time":3})", &text));
        QCOMPARE(text.result, quint8(1));
        QCOMPARE(text.time, 3);

        // The special text result also reports the notice id, which the organisation input above
        // does not contain.
        CallbackSpeTextNoticeSendResStructOut special;
        QVERIFY(decodeCallbackSpeTextNoticeSendResStructOut(R"({"res_seq_id":1,"notice_id":9,"result":1,"time":3})", &special));
        QCOMPARE(special.notice_id, 9);
    }

    void organisationGroups()
    {
        callbackOrgGroupAddStructOut added;
        QVERIFY(decodeCallbackOrgGroupAddStructOut(R"({"group_id":1,"group_name":"Staff","creator":9007199254740993})", &added));
        QCOMPARE(added.group_name, QStringLiteral("Staff"));
        // Again 2^53 + 1: a user id must not pass through a double either.
        QCOMPARE(added.creator, Q_INT64_C(9007199254740993));

        CallbackOrgGroupCreateResStructOut created;
        QVERIFY(decodeCallbackOrgGroupCreateResStructOut(R"({"group_id":1,"res_seq_id":2,"result":1})", &created));
        QCOMPARE(created.group_id, 1);
        QCOMPARE(created.res_seq_id, 2);
        QCOMPARE(created.result, quint8(1));

        quint32 unread = 0;
        // The count arrives as text and is converted, so "12" gives 12.
        QVERIFY(decodeOrgUnreadCount(R"({"unread_count":"12"})", &unread));
        QCOMPARE(unread, quint32(12));
    }

    void specialGroups()
    {
        const char *json = R"({"group_id":3,"group_name":"VIP","group_type":2,"manage_alias":"m","creator_id":4,"role":258,
            "member_timestamp":5,"member_url":"u","member_alias":"a","edit_type":1,"edit_member":[11,12,13]})";
        CallbackSpeGroupModifyOrAddStructOut group;
        QVERIFY(decodeCallbackSpeGroupModifyOrAddStructOut(json, &group));
        QCOMPARE(group.group_id, 3);
        // The role is 8 bits wide, so 258 becomes 2.
        QCOMPARE(group.role, quint8(2));
        QCOMPARE(group.member_timestamp, 5);
        QCOMPARE(group.edit_member, (QList<qint64>{11, 12, 13}));

        // Here edit_member is text instead of an array, which fails the decoder. The fields read
        // earlier stay filled, so a caller that gets false must not take the record for untouched.
        CallbackSpeGroupModifyOrAddStructOut noMembers;
        QVERIFY(!decodeCallbackSpeGroupModifyOrAddStructOut(R"({"group_name":"VIP","edit_type":1,"edit_member":"11"})", &noMembers));
        QCOMPARE(noMembers.group_name, QStringLiteral("VIP")); // read before the list
        QCOMPARE(noMembers.edit_type, quint8(1));
        QVERIFY(noMembers.edit_member.isEmpty());
        // An empty array is accepted, so it is the type of the list that matters and not whether
        // it has entries.
        QVERIFY(decodeCallbackSpeGroupModifyOrAddStructOut(R"({"edit_member":[]})", &noMembers));
    }
};

// None of these tests needs a window, so a core application is enough.
QTEST_GUILESS_MAIN(TstOrgEvents)
#include "tst_org_events.moc"
