/*
 * Runs a long table of event decoders through the same two checks, one with texts that must be
 * refused and one with an empty object. The decoders fill different records, so each is wrapped in
 * a probe that hides the record type and reports an Outcome about one chosen field. A probe puts a
 * non-zero sentinel in that field, decodes, and then tells whether the sentinel survived or became
 * zero. Both tests draw their rows from one function, and QTest hands each row's probe to the test
 * body.
 */
#include "decoders/tl_account_events.h"
#include "decoders/tl_alert_events.h"
#include "decoders/tl_call_events.h"
#include "decoders/tl_checkin_events.h"
#include "decoders/tl_checkin_member_events.h"
#include "decoders/tl_checkin_report_events.h"
#include "decoders/tl_checkin_result_events.h"
#include "decoders/tl_checkin_template_events.h"
#include "decoders/tl_group_alert_status_events.h"
#include "decoders/tl_group_events.h"
#include "decoders/tl_media_notice_events.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_org_events.h"
#include "decoders/tl_panic_events.h"
#include "decoders/tl_request_result_events.h"
#include "decoders/tl_safety_channel_events.h"
#include "decoders/tl_spe_group_events.h"
#include "decoders/tl_tip_events.h"

#include <QTest>

#include <functional>

// The rule every event decoder shares: a text that is not a JSON object
// leaves the caller's record as it was (the callbacks then emit its
// defaults), and "{}" decodes into zero values.
namespace {

// What one decode did, reduced to facts that need no record type. The last two flags exclude each
// other only while the sentinel differs from zero. If neither is set, the decoder wrote some other
// value.
struct Outcome
{
    // The decoder's own answer, kept apart from the flags below because a decoder may return false
    // and still have written the field.
    bool ok = false;
    bool keptSentinel = false; // the probed field still holds what the caller put there
    bool zero = false;         // the probed field holds its type's zero
};
using Probe = std::function<Outcome(const char *)>;

// Builds a probe for a decoder that fills a record. Owner is a separate parameter because a
// pointer to an inherited member has the base class in its type, which would clash with Record.
// Field is deduced from both the member and the sentinel, so the two types must match exactly: a
// quint8 field needs quint8(9), as a plain 9 is an int and would not compile.
template <typename Record, typename Owner, typename Field>
Probe probe(bool (*decode)(const char *, Record *), Field Owner::*field, Field sentinel)
{
    // Captures by copy, because the probe is stored in a test row and called long after this
    // function has returned.
    return [=](const char *json) {
        Record record;
        // Must come before the decode. Each call starts with a new record, so one probe can be run
        // on many texts without traces of the previous one.
        record.*field = sentinel;
        Outcome outcome;
        outcome.ok = decode(json, &record);
        outcome.keptSentinel = record.*field == sentinel;
        // Field{} is 0, false or an empty string depending on the type. A sentinel equal to it
        // would make this flag true even if the decoder wrote nothing.
        outcome.zero = record.*field == Field{};
        return outcome;
    };
}

// The same check for decoders that write a bare value instead of a record, such as a group id or a
// count. There is no member to point at, so the whole output is the probed field.
template <typename Value>
Probe probeValue(bool (*decode)(const char *, Value *), Value sentinel)
{
    return [=](const char *json) {
        Value value = sentinel;
        Outcome outcome;
        outcome.ok = decode(json, &value);
        outcome.keptSentinel = value == sentinel;
        outcome.zero = value == Value{};
        return outcome;
    };
}

} // namespace

// Lets QTest store a Probe in a column and fetch it again. It has to stand outside the unnamed
// namespace and before the first use of the type in addColumn.
Q_DECLARE_METATYPE(Probe)

class TstEventDecoderFailures : public QObject
{
    Q_OBJECT

    // Rows: the decoder with one field it writes before any type test, and
    // whether "{}" decodes as a whole (false where a tested list is missing).
    static void addDecoderRows()
    {
        // Both tests call this function, so a decoder added here is checked for refusal and for
        // zeros at once. The column names must match those given to QFETCH below.
        QTest::addColumn<Probe>("probe");
        QTest::addColumn<bool>("emptyObjectOk");

        // Typed as QString because the sentinel's type has to equal the field's type. A bare
        // literal would be deduced as a character pointer and fail to compile.
        const QString s = QStringLiteral("kept");
        QTest::newRow("notice send result") << probe(decodeCallbackNoticeSendResStructOut, &CallbackNoticeSendResStructOut::result, 9) << true;
        // With false in the second column, "{}" is reported as a failure, yet msg must still end
        // up empty. That works only for a field the decoder writes before it tests the list, so
        // pick such a field when adding a row like this.
        QTest::newRow("text notice") << probe(decodeCallbackTextNoticeInfoStructOut, &CallbackTextNoticeInfoStructOut::msg, s) << false;
        QTest::newRow("download complete") << probe(decodeDownloadNoticeCompleteStructOut, &DownloadNoticeCompleteStructOut::result, 9) << true;
        QTest::newRow("receivers info") << probe(decodeSmsOrEmailReceiversInfoResStructOut, &SmsOrEmailReceiversInfoResStructOut::type, 9) << true;
        QTest::newRow("org alert update") << probe(decodeCallbackOrgAlertInfoUpdateStructOut, &CallbackOrgAlertInfoUpdateStructOut::account, s) << true;
        QTest::newRow("org alert release") << probe(decodeCallbackOrgAlertReleaseInfoStructOut, &CallbackOrgAlertReleaseInfoStructOut::info, s) << true;
        QTest::newRow("org history alert") << probe(decodeCallbackOrgHistoryAlertInfoStructOut, &CallbackOrgHistoryAlertInfoStructOut::crisis, s) << true;
        // For a boolean the sentinel can only be true, since false is already the zero value.
        QTest::newRow("org new alert") << probe(decodeCallbackOrgNewAlertInfoStructOut, &CallbackOrgNewAlertInfoStructOut::play_sound, true) << true;
        // The record's name need not follow the decoder's, because the type is taken from the
        // function's signature. The result is a single byte here, hence the cast, while other rows
        // probe an int result with a plain 9.
        QTest::newRow("org alert result") << probe(decodeCallbackOrgAlertReleaseResStructOut, &CallbackOrgAlertResStructOut::result, quint8(9)) << true;
        QTest::newRow("org group add") << probe(decodeCallbackOrgGroupAddStructOut, &callbackOrgGroupAddStructOut::group_name, s) << true;
        QTest::newRow("org group create") << probe(decodeCallbackOrgGroupCreateResStructOut, &CallbackOrgGroupCreateResStructOut::group_id, qint64(9)) << true;
        QTest::newRow("org media notice") << probe(decodeCallbackOrgMMNoticeInfoStructOut, &CallbackOrgMMNoticeInfoStructOut::file_name, s) << true;
        // The percentage is a double, so the sentinel is written 9.0. An int 9 would not match the
        // field type.
        QTest::newRow("media send percentage") << probe(decodeCallbackOrgMMNoticeSendPercentageStructOut, &CallbackMMNoticeSendPercentageStructOut::percentage, 9.0) << true;
        QTest::newRow("media send result") << probe(decodeCallbackOrgMMNoticeSendResStructOut, &CallbackMMNoticeSendResStructOut::time, qint64(9)) << true;
        // Shares its record type with the special text notice further down. The two rows probe
        // different fields, msg_info here and sender_name there, and above all different decoders.
        QTest::newRow("org text notice") << probe(decodeCallbackOrgTextNoticeInfoStructOut, &CallbackGroupTextNoticeInfoStructOut::msg_info, s) << true;
        QTest::newRow("org text send result") << probe(decodeCallbackOrgTextNoticeSendResStructOut, &CallbackOrgTextNoticeSendResStructOut::time, qint64(9)) << true;
        // Uses probeValue because the decoder's output is a plain quint32. The cast is needed for
        // the same reason as with fields, since the value type is deduced from both arguments.
        QTest::newRow("org unread count") << probeValue(decodeOrgUnreadCount, quint32(9)) << true;
        QTest::newRow("panic start or quit") << probe(decodeCallbackPanicStartOrQuitInfoStructOut, &CallbackPanicStartOrQuitInfoStructOut::msg, s) << true;
        QTest::newRow("panic release") << probe(decodeCallbackPanicReleaseInfoStructOut, &CallbackPanicReleaseInfoStructOut::panic_start_name, s) << true;
        QTest::newRow("panic release result") << probe(decodeCallbackPanicReleaseResStructOut, &CallbackPanicReleaseResStructOut::result, 9) << true;
        // The member name is spelled this way in the record. Comparing doubles with == is fine
        // here, as a kept sentinel was copied and never calculated.
        QTest::newRow("panic coordinate") << probe(decodeCallbackPanicCoordinateInfoStructOut, &CallbackPanicCoordinateInfoStructOut::longtitude, 9.5) << true;
        QTest::newRow("panic status") << probe(decodeCallbackPanicStatusInGroupStructOut, &CallbackPanicStatusInGroupStructOut::is_sending, true) << true;
        QTest::newRow("panic send status") << probe(decodeCallbackUpdateSendPanicNoticeStructOut, &CallbackUpdateSendPanicNoticeStructOut::send_status, 9) << true;
        // A decoder with a tested list, so "{}" fails as a whole while the group name is still
        // cleared. The removal row below writes only an id and succeeds.
        QTest::newRow("special group") << probe(decodeCallbackSpeGroupModifyOrAddStructOut, &CallbackSpeGroupModifyOrAddStructOut::group_name, s) << false;
        QTest::newRow("special group removed") << probeValue(decodeSpeGroupRemove, qint64(9)) << true;
        QTest::newRow("special media notice") << probe(decodeCallbackSpeMMNoticeInfoStructOut, &CallbackSpeMMNoticeInfoStructOut::group_id, qint64(9)) << true;
        QTest::newRow("special text notice") << probe(decodeCallbackSpeTextNoticeInfoStructOut, &CallbackGroupTextNoticeInfoStructOut::sender_name, s) << true;
        QTest::newRow("special text send result") << probe(decodeCallbackSpeTextNoticeSendResStructOut, &CallbackSpeTextNoticeSendResStructOut::result, quint8(9)) << true;
        QTest::newRow("channel join") << probe(decodeCallbackSafetyChannelJoinResStructOut, &CallbackSafetyChannelJoinResStructOut::channel_name, s) << true;
        QTest::newRow("channel quit") << probe(decodeCallbackSafetyChannelQuitResStructOut, &CallbackSafetyChannelQuitResStructOut::result, 9) << true;
        QTest::newRow("channel modified") << probe(decodeCallbackSafetyChannelModifyInfoStructOut, &CallbackSafetyChannelModifyInfoStructOut::subject, s) << true;
        QTest::newRow("subscribed channel modified") << probe(decodeCallbackSubscribedChannelModifyInfoStructOut, &CallbackSubscribedChannelModifyInfoStructOut::channel_name, s) << true;
        QTest::newRow("news page result") << probe(decodeCallbackSafetyNewsResStructOut, &CallbackSafetyNewsResStructOut::farthest_time, qint64(9)) << true;
        // Differs from the page result above it: the single post fails on "{}", whereas the page
        // result succeeds with zeros.
        QTest::newRow("news post") << probe(decodeCallbackSafetyNewsInfoStructOut, &CallbackSafetyNewsInfoStructOut::subject, s) << false;
        QTest::newRow("tip forward list") << probe(decodeCallbackTipForwardListResStructOut, &CallbackTipForwardListResStructOut::result, 9) << false;
        QTest::newRow("tip process info") << probe(decodeCallbackTipProcessInfoResStructOut, &CallbackTipProcessInfoResStructOut::url, s) << false;
        QTest::newRow("tip update") << probe(decodeCallbackTipUpdateInfoStructOut, &CallbackTipUpdateInfoStructOut::group_id, qint64(9)) << false;
        // Among the tip rows this one accepts "{}", while the three before it do not.
        QTest::newRow("tip template file") << probe(decodeTipEntryFileUpdateStructOut, &TipEntryFileUpdateStructOut::vip_id, s) << true;
        QTest::newRow("auth state") << probe(decodeCallbackUserAuthStateStructOut, &CallbackUserAuthStateStructOut::auth_state, 9) << false;
        QTest::newRow("silence mode") << probeValue(decodeSilenceMode, quint8(9)) << true;
        QTest::newRow("register api") << probe(decodeCallbackRegisterApiResStructOut, &CallbackRegisterApiResStructOut::registered_url, s) << true;
        QTest::newRow("service search") << probe(decodeCallbackServiceSearchResStructOut, &CallbackServiceSearchResStructOut::group_name, s) << true;
        QTest::newRow("vip logo") << probe(decodeCallbackVipLogoUpdateStructOut, &CallbackVipLogoUpdateStructOut::logo_path, s) << true;
        QTest::newRow("web logo") << probe(decodeCallbackWebLogoUpdateStructOut, &CallbackWebLogoUpdateStructOut::url, s) << true;
        QTest::newRow("client update") << probe(decodeClientAppUpdateStruct, &ClientAppUpdateStruct::version_name, s) << true;
        // Here the plain value is a QString, so the shared sentinel fits without a cast and zero
        // means an empty string.
        QTest::newRow("stored account value") << probeValue(decodeStoredAccountUpperData, s) << true;
        QTest::newRow("parent link") << probe(decodeCallbackParentLinkResStructOut, &CallbackParentLinkResStructOut::parents_name, s) << false;
        QTest::newRow("stun turn") << probe(decodeCallbackStunTurnAddrResStructOut, &CallbackStunTurnAddrResStructOut::stun_addr, s) << true;
        QTest::newRow("alert") << probe(decodeCallbackAlertOrReleaseInfoStructOut, &CallbackAlertOrReleaseInfoStructOut::msg, s) << true;
        QTest::newRow("alert release") << probe(decodeCallbackAlertReleaseInfoStructOut, &CallbackAlertReleaseInfoStructOut::alert_group_name, s) << true;
        QTest::newRow("alert release result") << probe(decodeCallbackAlertReleaseResStructOut, &CallbackAlertReleaseResStructOut::result, 9) << true;
        QTest::newRow("alert group added") << probe(decodeCallbackAlertGroupAddInfoStructOut, &CallbackAlertGroupAddInfoStructOut::member_url, s) << true;
        QTest::newRow("alert group modified") << probe(decodeCallbackAlertGroupModifyInfoStructOut, &CallbackAlertGroupModifyInfoStructOut::member_url, s) << true;
        QTest::newRow("group removed") << probeValue(decodeGroupId, qint64(9)) << true;
        // The record is a general request result whose name differs from the decoder's. Its result
        // is one byte wide, so the sentinel is cast.
        QTest::newRow("two-field result") << probe(decodeCallbackAlertGroupCreateResStructOut, &CallbackRequestResStructOut::result, quint8(9)) << true;
        QTest::newRow("broadcast receive start") << probe(decodeCallbackBstRecvStartResStructOut, &CallbackBstRecvStartResStructOut::url, s) << true;
        QTest::newRow("broadcast send start") << probe(decodeCallbackBstSendStartResStructOut, &CallbackSessionStartResStructOut::url, s) << true;
        QTest::newRow("call cancelled") << probe(decodeCallbackCallInCancelStructOut, &CallbackCallInCancelStructOut::sender_uid, qint64(9)) << true;
        // Probes the one-byte call type, not an id as in the row above, so the sentinel is quint8
        // and not qint64.
        QTest::newRow("call request") << probe(decodeCallbackCallInReqStructOut, &CallbackCallInReqStructOut::call_type, quint8(9)) << true;
        QTest::newRow("call out result") << probe(decodeCallbackCallOutResStructOut, &CallbackCallOutResStructOut::result, quint8(9)) << true;
        QTest::newRow("call verify result") << probe(decodeCallbackCallVerifyResStructOut, &CallbackCallVerifyResStructOut::caller_uid, qint64(9)) << true;
        // The check-in rows are mixed: this one fails on "{}", while the active, closed and close
        // result rows after it succeed. The flag has to be settled per decoder and cannot be taken
        // from a neighbouring row.
        QTest::newRow("check-in") << probe(decodeCallbackCheckInInfoStructOut, &CallbackCheckInInfoStructOut::group_id, qint64(9)) << false;
        QTest::newRow("check-in active") << probe(decodeCallbackCheckInActiveInfoStructOut, &CallbackCheckInActiveInfoStructOut::is_active, true) << true;
        QTest::newRow("check-in closed") << probe(decodeCallbackCheckInClosedInfoStructOut, &CallbackCheckInClosedInfoStructOut::check_in_subject, s) << true;
        QTest::newRow("check-in close result") << probe(decodeCallbackCheckInClosedResStructOut, &CallbackCheckInClosedResStructOut::result_desc, s) << true;
        QTest::newRow("check-in report") << probe(decodeCallbackCheckInReportInfoStructOut, &CallbackCheckInReportInfoStructOut::report_id, qint64(9)) << false;
        QTest::newRow("check-in report result") << probe(decodeCallbackCheckInReportResStructOut, &CallbackCheckInReportResStructOut::result_desc, s) << false;
        QTest::newRow("check-in send result") << probe(decodeCallbackCheckInSendResStructOut, &CallbackCheckInSendResStructOut::result, 9) << false;
        QTest::newRow("check-in status") << probe(decodeCallbackCheckInStatusResStructOut, &CallbackCheckInStatusResStructOut::check_in_status, 9) << false;
        QTest::newRow("check-in detail") << probe(decodeCallbackCheckInDetailResStructOut, &CallbackCheckInDetailResStructOut::result, 9) << false;
        QTest::newRow("check-in selected status") << probe(decodeCallbackCheckInSelectedStatusResStructOut, &CallbackCheckInSelectedStatusResStructOut::user_id, qint64(9)) << false;
        QTest::newRow("option member page") << probe(decodeCallbackCheckInOptionSelectedMemberListResStructOut, &CallbackCheckInOptionSelectedMemberListResStructOut::total, qint64(9)) << false;
        // Although it is a member page like the row above, this decoder accepts "{}" where the
        // option page does not.
        QTest::newRow("unreported member page") << probe(decodeCallbackCheckInUnreportedMemberSearchResStructOut, &CallbackCheckInUnreportedMemberSearchResStructOut::search_key_words, s) << true;
        // This row and the next probe the same record type but expect different answers for "{}".
        // Success depends on what the decoder demands, not on the record it fills.
        QTest::newRow("template add result") << probe(decodeCallbackCheckInTplAddResStructOut, &CallbackCheckInTplResStructOut::group_id, qint64(9)) << false;
        QTest::newRow("template detail") << probe(decodeCallbackCheckInTpllDetailResStructOut, &CallbackCheckInTplResStructOut::result, 9) << true;
        QTest::newRow("template delete") << probe(decodeCallbackCheckInTplDeleteResStructOut, &CallbackCheckInTplDeleteResStructOut::check_in_tpl_id, qint64(9)) << true;
        QTest::newRow("template list") << probe(decodeCallbackCheckInTplListResStructOut, &CallbackCheckInTplListResStructOut::group_id, qint64(9)) << true;
        // Fills a Bll record rather than a Callback one, and it is probed in the same way since
        // only the function's signature matters.
        QTest::newRow("group alert status") << probe(decodeNoticeGroupAlertStatusUpdate, &BllGetNoticeGroupAlertInfoStructOut::group_id, qint64(9)) << false;
        QTest::newRow("media notice") << probe(decodeCallbackMediaNoticeInfoStructOut, &CallbackMediaNoticeInfoStructOut::file_name, s) << false;
        QTest::newRow("location notice") << probe(decodeCallbackLocationInfoStructOut, &CallbackLocationInfoStructOut::msg, s) << false;
        // Of the last four rows, the percentage and the media info accept "{}", while the media
        // and location notices before them do not.
        QTest::newRow("notice send percentage") << probe(decodeCallbackNoticeSendPercentageStructOut, &CallbackNoticeSendPercentageStructOut::seq_id, qint64(9)) << true;
        QTest::newRow("media info") << probe(decodeCallbackMediaInfoInStructOut, &CallbackMediaInfoInStructOut::token, s) << true;
    }

private slots:
    // QTest finds the rows by the _data suffix, so this slot must be renamed together with its
    // test.
    void rejectsWhatIsNotAnObject_data() { addDecoderRows(); }

    void rejectsWhatIsNotAnObject()
    {
        // The local variable hides the function template of the same name, so the call in the loop
        // runs the fetched probe and does not build a new one.
        QFETCH(Probe, probe);
        // The cast gives the null pointer the same type as the literals; without it the element
        // type of the list could not be deduced. "[{}]" and the quoted "{}" hold an object's text
        // without being an object, and 42 and null are valid JSON of another kind.
        for (const char *text : {static_cast<const char *>(nullptr), "", "not json", "[{}]", "42", "\"{}\"", "{\"a\":", "null"}) {
            const Outcome outcome = probe(text);
            // The row name tells only the decoder, so the message adds the text that failed. A
            // null text cannot be printed and gets a name of its own.
            QVERIFY2(!outcome.ok, text ? text : "null text");
            // Checked apart from the return value: a decoder that cleared its output first and
            // then returned false would pass the line above and fail here.
            QVERIFY2(outcome.keptSentinel, text ? text : "null text");
        }
    }

    void emptyObjectGivesZeros_data() { addDecoderRows(); }

    void emptyObjectGivesZeros()
    {
        QFETCH(Probe, probe);
        QFETCH(bool, emptyObjectOk);
        // An empty object is a valid object, so decoding goes ahead and the sentinel has to be
        // overwritten even though the key is missing.
        const Outcome outcome = probe("{}");
        QCOMPARE(outcome.ok, emptyObjectOk);
        // Asked for in every row, also where the decoder returned false. A false answer thus does
        // not prove that the record is untouched: after a refused text it is, after "{}" the
        // probed field is already zero.
        QVERIFY(outcome.zero);
    }
};

// Defines main, so this file has to be built as a test program of its own. The moc output follows
// because the test class lives in this source file.
QTEST_GUILESS_MAIN(TstEventDecoderFailures)
#include "tst_event_decoder_failures.moc"
