#include "bridge/tl_bllcontroller.h"
#include "records/tl_alert_encoders.h"
#include "tl_corvane_stand_in.h"
#include "tl_log_capture.h"
#include "tl_signal_watcher.h"
#include "tl_slow_wait.h"

#include <QtTest>

#include <functional>
#include <memory>

// Every feature request of the bridge against the stand-in library beside
// this program: the export it reaches, the exact text it sends, and what the
// caller holds once the reply is handled by the request's shape.

using Probe = std::function<QString(BLLController *)>;
using BridgeCall = std::function<void(BLLController *)>;
// Test-data columns find their type through Qt's meta-type system, so both function types are
// declared to it. The macro specialises a template and has to stay outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(Probe)
Q_DECLARE_METATYPE(BridgeCall)

namespace {

// The stand-in's own reply: a fresh req_seq_id (and db_seq_id for a send).
const QJsonValue natural(QJsonValue::Undefined);

// The caller's places start at 7, so that what the reply wrote shows.
template <typename Method, typename... Args>
Probe sequenced(Method method, Args... args)
{
    // Everything is captured by value, because the closure runs after the _data function that
    // built it has returned and its locals are gone.
    return [=](BLLController *c) {
        quint64 id = 7;
        (c->*method)(args..., &id);
        return QString::number(id);
    };
}

// For members that fill a NoticeReqReturnStruct. The two ids are rendered side by side, so a reply
// that reached just the first one would show as "1|7" instead of "1|1".
template <typename Method, typename In>
Probe sent(Method method, In in)
{
    // Copies of the member pointer and the input travel with the closure, which outlives the
    // function that builds the table.
    return [=](BLLController *c) {
        NoticeReqReturnStruct ids;
        ids.req_seq_id = ids.db_seq_id = 7;
        (c->*method)(in, &ids);
        return QStringLiteral("%1|%2").arg(ids.req_seq_id).arg(ids.db_seq_id);
    };
}

// For members that give nothing back. The row then rests on the export, the text and the release
// of the reply.
template <typename Method, typename... Args>
Probe commanded(Method method, Args... args)
{
    // The null QString returned here compares equal to the empty string the rows expect.
    return [=](BLLController *c) {
        (c->*method)(args...);
        return QString();
    };
}

// For getters that fill an output. Out is named at the call, since it cannot be deduced from a
// lambda passed for a std::function; the member and its arguments are deduced. The arguments come
// last because the parameter pack must.
template <typename Out, typename Method, typename... Args>
Probe read(Method method, std::function<QString(const Out &)> show, Args... args)
{
    return [=](BLLController *c) {
        // The braces zero plain types such as int and bool, so an answer that was not written
        // renders as "0" and not as a chance value.
        Out out{};
        (c->*method)(args..., &out);
        return show(out);
    };
}

// Also serves as the show function for int and bool outputs, which widen to qint64: true renders
// as "1" and false as "0".
QString number(qint64 value)
{
    return QString::number(value);
}

// Leaves the other fields at the record's defaults, so the expected text differs from that of a
// default record in the group alone.
template <typename Record>
Record withGroup(qint64 group_id)
{
    Record record;
    record.group_id = group_id;
    return record;
}

} // namespace

class TestBllRequests : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase first, init before each test and each data row, and
    // cleanupTestCase last. A slot ending in _data supplies the rows for the slot of the same name
    // without that ending.
    void initTestCase();
    void init();
    void requests_data();
    void requests();
    void repliesThatDoNotDecode_data();
    void repliesThatDoNotDecode();
    void departures_data();
    void departures();
    void secretsStayOutOfTheLog();
    void emergencyDataSignals();
    void downloadAllEmergencyData_data();
    void downloadAllEmergencyData();
    void storedAccountValue();
    void registrationPage();
    void userBasicInfoCache_data();
    void userBasicInfoCache();
    void resultOfASend();
    void cleanupTestCase();

private:
    // The two tables that hold Probes share this layout, so a column added here needs a value in
    // both of their row helpers.
    void addColumns();

    // Borrowed from GetInstance in initTestCase and given up through GetUnInstance in
    // cleanupTestCase; nothing here deletes it.
    BLLController *m_controller = nullptr;
    // Constructed together with the test object, so it is there before initTestCase first asks for
    // the controller.
    CorvaneStandIn m_standIn;
    // Held by pointer so that capturing starts in initTestCase and not when the test object is
    // constructed.
    std::unique_ptr<LogCapture> m_log;
};

void TestBllRequests::initTestCase()
{
    // Capturing starts before the controller is fetched, so lines logged during its start-up go to
    // the capture too; init() clears them before the first row.
    m_log = std::make_unique<LogCapture>();
    QVERIFY(m_standIn.isLoaded());
    m_controller = BLLController::GetInstance();
}

void TestBllRequests::init()
{
    // Rows expect the sequence id 1 and a single recorded request. Both hold only if numbering and
    // records start afresh, whatever the row before has sent.
    m_standIn.reset();
    // The log tests compare complete lists of lines, so a line left from an earlier row would make
    // the next one fail.
    m_log->clear();
}

void TestBllRequests::addColumns()
{
    // Values are streamed into a row by position, in this order. A swap between two columns of the
    // same type, such as exportName and text, would not be caught by Qt's type check.
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<QString>("exportName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QJsonValue>("reply");
    // The string the Probe is expected to return, in whatever form the row's rendering gives it.
    QTest::addColumn<QString>("got");
}

void TestBllRequests::requests_data()
{
    addColumns();
    using C = BLLController;
    // Streams the values in the order set by addColumns and turns the C strings into QString, the
    // type those columns declare.
    auto row = [](const char *name, const Probe &probe, const char *exportName, const char *text, const QJsonValue &reply,
                  const QString &got) { QTest::newRow(name) << probe << QString(exportName) << QString(text) << reply << got; };

    // Check-ins.
    BllCheckInDetailReqStructIn detail;
    // The group is assigned before the check-in, yet the text below has them the other way round:
    // key order does not follow the order of assignment.
    detail.group_id = 810001;
    detail.check_in_id = 42;
    // Request texts are compared character by character and not as parsed JSON. Keys therefore
    // stand in alphabetical order and without blanks, here and in the texts below.
    const char *detailText = R"({"check_in_id":42,"group_id":810001})";
    // A default record still writes its empty lists, empty strings and zeros, and the check-in is
    // nested under its own key beside the group.
    row("check-in send", sequenced(&C::BllCheckInSendReq, BllCheckInSendReqStructIn()), "CheckInSendReq",
        R"({"check_in":{"check_in_option_list":[],"check_in_subject":"","check_in_tpl_id":0,"sender_alias":"","sender_name":"","sender_user_id":0,"sound":0},"group_id":0})",
        natural, "1");
    // The report is nested in the same way, under "report", with group_id outside it.
    row("check-in report", sequenced(&C::BllCheckInReportReq, BllCheckInReportReqStructIn()), "CheckInReportReq",
        R"({"group_id":0,"report":{"check_in_id":0,"check_in_option_id":0,"check_in_option_name":"","check_in_subject":"","comment":"","report_by_user_id":0,"report_by_user_name":"","report_users":[]}})",
        natural, "1");
    // Flat, unlike the two rows above: the closer's name, alias and id sit next to the group and
    // check-in ids.
    row("check-in close", sequenced(&C::BllCheckInClosedReq, BllCheckInClosedReqStructIn()), "CheckInClosedReq",
        R"({"check_in_id":0,"close_sender_alias":"","close_sender_name":"","close_sender_user_id":0,"group_id":0})", natural, "1");
    // Restart, status and detail take the same record and send the same text, so the export name
    // is what tells these three rows apart.
    row("check-in restart", sequenced(&C::BllCheckInRestartReq, detail), "CheckInRestartReq", detailText, natural, "1");
    row("check-in status", sequenced(&C::BllCheckInStatusReq, detail), "CheckInStatusReq", detailText, natural, "1");
    row("check-in detail", sequenced(&C::BllCheckInDetailReq, detail), "CheckInDetailReq", detailText, natural, "1");
    row("check-in member state", sequenced(&C::BllCheckInSelectedStatusReq, BllCheckInSelectedStatusReqStructIn()),
        "CheckInSelectedStatusReq", R"({"check_in_id":0,"group_id":0,"user_id":0})", natural, "1");
    // The option whose members are wanted is named beside the check-in, and the page is given as a
    // start and a size.
    row("check-in option members",
        sequenced(&C::BllCheckInOptionSelectedMemberListReq, BllCheckInOptionSelectedMemberListReqStructIn()),
        "CheckInOptionSelectedMemberListReq",
        R"({"check_in_id":0,"check_in_option_id":0,"group_id":0,"page_size":0,"page_start":0})", natural, "1");
    // Pages like the row above, with search words in place of the option id. Empty words are sent
    // as an empty string and not left out.
    row("check-in unreported search",
        sequenced(&C::BllCheckInUnreportedMemberSearchReq, BllCheckInUnreportedMemberSearchReqStructIn()),
        "CheckInUnreportedMemberSearchReq",
        R"({"check_in_id":0,"group_id":0,"page_size":0,"page_start":0,"search_key_words":""})", natural, "1");
    // Shared by the ongoing and the completed list, which also take the same input type. The two
    // counters keep their defaults of zero.
    const char *listText = R"({"group_id":810001,"read_count":0,"read_start_index":0})";
    row("ongoing check-ins", sequenced(&C::BllOngoingCheckInListReq, withGroup<BllCompletedCheckInListReqStructIn>(810001)),
        "OngoingCheckInListReq", listText, natural, "1");
    row("completed check-ins", sequenced(&C::BllCompletedCheckInListReq, withGroup<BllCompletedCheckInListReqStructIn>(810001)),
        "CompletedCheckInListReq", listText, natural, "1");
    // 9007199254740993 is 2^53 + 1, the smallest positive integer a double cannot hold. A number
    // passed through a double on its way into the text would come out as 9007199254740992 and fail
    // the row.
    row("check-in templates, 64-bit group", sequenced(&C::BllCheckInTplListReq, qint64(9007199254740993LL)),
        "CheckInTplListReq", R"({"group_id":9007199254740993})", natural, "1");
    row("check-in template detail", sequenced(&C::BllCheckInTplDetailReq, BllCheckInTplDetailReqStructIn()),
        "CheckInTplDetailReq", R"({"check_in_tpl_id":0,"group_id":0})", natural, "1");
    // Add and modify take the same record type, but the text for an add leaves out
    // check_in_tpl_id, while the modify below sends it even when it is zero.
    row("check-in template add", sequenced(&C::BllCheckInTplAddReq, BllCheckInTplReqStructIn()), "CheckInTplAddReq",
        R"({"check_in_tpl":{"check_in_tpl_option_list":[],"check_in_tpl_subject":"","private_tpl_state":0,"sound":0},"group_id":0})",
        natural, "1");
    row("check-in template modify", sequenced(&C::BllCheckInTplModifyReq, BllCheckInTplReqStructIn()), "CheckInTplModifyReq",
        R"({"check_in_tpl":{"check_in_tpl_id":0,"check_in_tpl_option_list":[],"check_in_tpl_subject":"","private_tpl_state":0,"sound":0},"group_id":0})",
        natural, "1");
    // Two plain ids and no nested template, unlike add and modify.
    row("check-in template delete", sequenced(&C::BllCheckInTplDeleteReq, BllCheckInTplDeleteReqStructIn()),
        "CheckInTplDeleteReq", R"({"check_in_tpl_id":0,"group_id":0})", natural, "1");
    // No place is passed, so nothing can be read back. requests() still expects the reply to be
    // released.
    row("check-in read state",
        commanded(&C::BllNoticeGroupCheckInMessageSetReadedState, BllNoticeGroupCheckInMessageSetReadedStateStructIn()),
        "NoticeGroupCheckInMessageSetReadedState", R"({"check_in_id":0,"check_in_state":0,"group_id":0})", natural, "");

    // Tips.
    const char *closeText = R"({"comments":"","group_id":0,"msg":"","process_time":0,"sender_name":"","sender_type":0,"tip_id":0,"tip_type":""})";
    // Used for both attachment rows, the path query and the download.
    const char *attachText = R"({"file_name":"","group_id":0,"tip_id":0,"url":""})";
    // Renders path, status and HTTP id in that order, so
    // {"file_path":"/cache/a.png","file_status":1,"http_id":3} becomes "/cache/a.png|1|3". The
    // task attachment download uses it too.
    const auto attachment = [](const BllDownloadTaskMReportAttachFileStructOut &out) {
        return QStringLiteral("%1|%2|%3").arg(out.file_path).arg(out.file_status).arg(out.http_id);
    };
    // Indexing an empty QList is not allowed, hence the test first. An empty list renders as an
    // empty string, and the row fails by comparison instead of stopping the program.
    const auto templateNames = [](const QList<TipTemplateFileName> &files) {
        return files.isEmpty() ? QString() : files[0].report_file_name;
    };
    // tip_xml_content goes out as a nested object holding a sequence number, although the task
    // report further down sends a plain string under the same key.
    row("tip report", sequenced(&C::BllTipReport, BllTipReportStructIn()), "TipReport",
        R"({"anonymous_report":0,"group_id":0,"msg":"","sender_name":"","sender_type":0,"tip_id":0,"tip_type":"","tip_xml_content":{"seq_number":0}})",
        natural, "1");
    row("tip process", sequenced(&C::BllTipProcess, BllTipCloseStructIn()), "TipProcess", closeText, natural, "1");
    row("tip close", sequenced(&C::BllTipClose, BllTipCloseStructIn()), "TipClose", closeText, natural, "1");
    // Carries the source and the destination group next to group_id, and the destination's name as
    // well, which the process and close texts do not have.
    row("tip forward", sequenced(&C::BllTipForward, BllTipForwardStructIn()), "TipForward",
        R"({"comments":"","dst_group_id":0,"dst_group_name":"","group_id":0,"msg":"","process_time":0,"sender_name":"","sender_type":0,"src_group_id":0,"tip_id":0,"tip_send_name":"","tip_type":""})",
        natural, "1");
    // A bare number is wrapped in an object whose key comes from the member called, here tip_id.
    row("tip forward list", sequenced(&C::BllTipForwardList, qint64(42)), "TipForwardList", R"({"tip_id":42})", natural, "1");
    // The tips to delete go as a list under delete_tip, and an empty list is still written as [].
    row("tip delete", sequenced(&C::BllTipDelete, BllTipDeleteStructIn()), "TipDelete", R"({"delete_tip":[],"group_id":0})",
        natural, "1");
    // Both arguments are qint64, so swapping them would compile. The different values 810001 and
    // 42 make a swap show up in the text.
    row("tip history, group then tip", sequenced(&C::BllTipProcessInfo, qint64(810001), qint64(42)), "TipProcessInfo",
        R"({"group_id":810001,"tip_id":42})", natural, "1");
    // The input and text match the getter in the next row. This member hands back a sequence id,
    // while the getter fills a list from the reply itself.
    row("closed tips request", sequenced(&C::BllCloseTipListReq, qint64(810001)), "CloseTipListReq", R"({"group_id":810001})",
        natural, "1");
    // value(0) gives a default record when the list is empty. A reply that was not decoded
    // therefore renders as "0|" where "1|Hallway" is expected, without an index out of range.
    row("closed tips", read<QList<CloseTipListMemberInfo>>(&C::BllGetCloseTipList, [](const QList<CloseTipListMemberInfo> &tips) {
            return QStringLiteral("%1|%2").arg(tips.size()).arg(tips.value(0).tip_name);
        }, qint64(810001)),
        "GetCloseTipList", R"({"group_id":810001})", R"({"tip_list":[{"tip_id":5,"tip_name":"Hallway"}]})", "1|Hallway");
    // Reads the same tip_list key as the closed tips, but into another record type, so the id is
    // rendered here instead of the name.
    row("open tips", read<QList<GroupOpenTipList>>(&C::BllGetOpenTipList, [](const QList<GroupOpenTipList> &tips) {
            return QStringLiteral("%1|%2").arg(tips.size()).arg(tips.value(0).tip_id);
        }, qint64(810001)),
        "GetOpenTipList", R"({"group_id":810001})", R"({"tip_list":[{"tip_id":6}]})", "1|6");
    row("tip unread state", commanded(&C::BllSetUnReadTipState, BllSetUnReadTipStateStructIn()), "SetUnReadTipState",
        R"({"group_id":0,"tip_id":0,"tip_state":0})", natural, "");
    // The member is named after a path, but it reaches the export GetTipFileContent and hands back
    // the file's content. Looking up the export by the member's name would miss it.
    row("tip file content", read<BllGetTipFileContentStructOut>(&C::BllGetTipFilePath, [](const BllGetTipFileContentStructOut &out) {
            return out.file_content;
        }, BllGetTipFilePathStructIn()),
        "GetTipFileContent", R"({"group_id":0,"tip_id":0,"url":""})", R"({"file_content":"<tip/>"})", "<tip/>");
    // The request carries a timestamp next to the file name and the URL, and just the resulting
    // path is read back.
    row("tip template preview", read<BllGetTipTemplatePreviewFilePathStructOut>(&C::BllGetTipTemplatePreviewFilePath,
            [](const BllGetTipTemplatePreviewFilePathStructOut &out) { return out.file_path; }, BllGetTipTemplatePreviewFilePathStructIn()),
        "GetTipTemplatePreviewFilePath", R"({"report_file_name":"","timestamp":0,"url":"","vip_id":""})",
        R"({"file_path":"/cache/preview.xml"})", "/cache/preview.xml");
    // The file has a path and status 1 in this reply; the download row below uses the opposite
    // case, with no path yet.
    row("tip attachment path", read<BllDownloadTaskMReportAttachFileStructOut>(&C::BllGetTipAttachFilePath, attachment,
            BllDownloadTipAttachFileStructIn()),
        "GetTipAttachFilePath", attachText, R"({"file_path":"/cache/a.png","file_status":1,"http_id":3})", "/cache/a.png|1|3");
    // An empty path and status 0 render as "|0|4": the HTTP id has to come through even when there
    // is no file path to give.
    row("tip attachment download", read<BllDownloadTaskMReportAttachFileStructOut>(&C::BllDownloadTipAttachFile, attachment,
            BllDownloadTipAttachFileStructIn()),
        "DownloadTipAttachFile", attachText, R"({"file_path":"","file_status":0,"http_id":4})", "|0|4");
    // The output is a bare QString. The file_path member is taken out of the reply object, so the
    // caller does not get the JSON text.
    row("tip attachment cache path", read<QString>(&C::BllGetTipReportAttachFileCachePath, [](const QString &path) { return path; },
            QStringLiteral("photo.png")),
        "GetTipReportAttachFileCachePath", R"({"file_name":"photo.png"})", R"({"file_path":"/cache/photo.png"})",
        "/cache/photo.png");
    // An empty text column means the library receives no request text, since this getter has no
    // input.
    row("ordinary tip templates", read<QList<TipTemplateFileName>>(&C::BllGetOrdinaryTipTemplateFileName, templateNames),
        "GetOrdinaryTipTemplateFileName", "", R"({"file_arr":[{"report_file_name":"tip.xml"}]})", "tip.xml");
    // Same rendering as the ordinary templates, but the VIP id is passed as a QByteArray and
    // appears in the text as a JSON string.
    row("VIP tip templates", read<QList<TipTemplateFileName>>(&C::BllGetVipTipTemplateFileName, templateNames,
            QByteArray("vip-7")),
        "GetVipTipTemplateFileName", R"({"vip_id":"vip-7"})", R"({"file_arr":[{"report_file_name":"vip.xml"}]})", "vip.xml");
    // Create and get both send the report id alone, so just the export differs between this row
    // and the next.
    row("report chat create", sequenced(&C::BllReportChatGroupCreateReq, qint64(55)), "ReportChatGroupCreateReq",
        R"({"report_id":55})", natural, "1");
    row("report chat get", sequenced(&C::BllReportChatGroupGetReq, qint64(55)), "ReportChatGroupGetReq", R"({"report_id":55})",
        natural, "1");
    // Here the report is named together with its group, which the two report chat rows leave out.
    row("report details", sequenced(&C::BllReportDetailsReq, BllReportDetailsReqStructIn()), "ReportDetailsReq",
        R"({"group_id":0,"report_id":0})", natural, "1");

    // Tasks and HTTP submissions.
    const char *taskAttachText = R"({"file_name":"","group_id":0,"task_id":0,"taskm_id":0,"url":""})";
    row("task report", commanded(&C::BllSubmitTaskMReport, BllSubmitTaskMReportStructIn()), "SubmitTaskMReport",
        R"({"group_id":0,"task_id":0,"taskm_id":0,"tip_xml_content":""})", natural, "");
    // Takes the same output type as the tip attachments, which is why the same rendering serves
    // both.
    row("task attachment download", read<BllDownloadTaskMReportAttachFileStructOut>(&C::BllDownloadTaskMReportAttachFile,
            attachment, BllDownloadTaskMReportAttachFileStructIn()),
        "DownloadTaskMReportAttachFile", taskAttachText, R"({"file_path":"/t/a","file_status":2,"http_id":9})", "/t/a|2|9");
    // A different output type from the download above, rendered without an HTTP id: "/t/b|1".
    row("task attachment path", read<BllGetTaskMReportAttachFilePathStructOut>(&C::BllGetTaskMReportAttachFilePath,
            [](const BllGetTaskMReportAttachFilePathStructOut &out) { return QStringLiteral("%1|%2").arg(out.file_path).arg(out.file_status); },
            BllDownloadTaskMReportAttachFileStructIn()),
        "GetTaskMReportAttachFilePath", taskAttachText, R"({"file_path":"/t/b","file_status":1})", "/t/b|1");
    // The three numbers are sent even when zero, so a state of 0 reaches the library as an
    // explicit value.
    row("task read state", commanded(&C::BllNoticeGroupTaskMSetReadedState, BllNoticeGroupTaskMSetReadedStateStructIn()),
        "NoticeGroupTaskMSetReadedState", R"({"group_id":0,"taskm_id":0,"taskm_state":0})", natural, "");
    // Follows the pattern of the task row above, with the keys assessment_id and assessment_state.
    row("assessment read state",
        commanded(&C::BllNoticeGroupAssessmentSetReadedState, BllNoticeGroupAssessmentSetReadedStateStructIn()),
        "NoticeGroupAssessmentSetReadedState", R"({"assessment_id":0,"assessment_state":0,"group_id":0})", natural, "");
    // Reuses the record of the service unsubscribe request, so reserve_resource is part of the
    // text here too.
    row("template chat end", sequenced(&C::BllTemplateChatGroupEndReq, BllServiceSubscribDeleteStructIn()),
        "TemplateChatGroupEndReq", R"({"group_id":0,"reserve_resource":false})", natural, "1");
    // The large value is in the reply this time. Reading it through a double would give
    // 9007199254740992, and the caller would hold a handle that belongs to nothing it asked for.
    row("HTTP submission, 64-bit handle", read<qint64>(&C::BllSubmitHttpData, number, BllSubmitHttpDataStructIn()),
        "SubmitHttpData", R"({"content_data":"","http_header":"","url":""})", R"({"http_id":9007199254740993})",
        "9007199254740993");

    // Safety channels, news, calendar posts and service groups.
    const char *imageText = R"({"group_id":810001,"sql_id":0})";
    // One record serves the news row and the calendar row, whose texts are expected to be
    // identical.
    const auto forward = withGroup<ForwardNewsAndCalendarStructIn>(810001);
    const char *forwardText = R"({"forward_msg":"","group_id":810001,"incognito_flag":0,"is_resend":false,"recver_type":0,"send_time":0,"sender_name":"","sender_type":0})";
    // A getter without input: the request text is empty and the list comes out of the channels
    // array in the reply.
    row("channel directory", read<QList<SafetyChannelInfo>>(&C::BllGetSafetyChannelList, [](const QList<SafetyChannelInfo> &list) {
            return list.value(0).subject;
        }),
        "GetSafetyChannelList", "", R"({"channels":[{"channel_id":3,"subject":"Weather"}]})", "Weather");
    // Also reads a channels array, but into another record, where the name is under channel_name
    // and not under subject.
    row("followed channels", read<QList<SubscribedChannelInfo>>(&C::BllGetSubScribedChannelList,
            [](const QList<SubscribedChannelInfo> &list) { return list.value(0).channel_name; }),
        "GetSubScribedChannelList", "", R"({"channels":[{"channel_id":4,"channel_name":"Roads"}]})", "Roads");
    // Joining and quitting send the same text, so the export name carries the whole difference.
    row("follow a channel", sequenced(&C::BllSafetyChannelJoinReq, qint64(31)), "SafetyChannelJoinReq", R"({"channel_id":31})",
        natural, "1");
    row("leave a channel", sequenced(&C::BllSafetyChannelQuitReq, qint64(31)), "SafetyChannelQuitReq", R"({"channel_id":31})",
        natural, "1");
    // channel_id is a string in this request, empty by default, although the channel rows around
    // it send it as a number. The expected text pins down that difference.
    row("channel news", sequenced(&C::BllSafetyNewsReq, BllSafetyNewsReqStructIn()), "SafetyNewsReq",
        R"({"channel_id":"","last_news_time":""})", natural, "1");
    // Both the number of items and the first id are rendered, so a list with a wrong length fails
    // as clearly as a wrong id.
    row("stored news", read<QList<BLLForwardNewsInfoStructOut>>(&C::BllGetHistorySafetyNews,
            [](const QList<BLLForwardNewsInfoStructOut> &news) { return QStringLiteral("%1|%2").arg(news.size()).arg(news.value(0).news_id); },
            BllGetHistorySafetyNewsStructIn()),
        "GetHistorySafetyNews", R"({"channel_id":0,"count":0,"index":0})", R"({"news":[{"news_id":8,"sponsors":[]}]})", "1|8");
    // The reply has "1" in quotes and the caller still gets the integer 1. A reader that accepted
    // JSON numbers alone would leave the place at 0.
    row("delete news, a result sent as text", read<int>(&C::BllDeleteChannelNews, number, BllDeleteChannelNewsStructIn()),
        "DeleteChannelNews", R"({"channel_id":0,"news_id":0})", R"({"result":"1"})", "1");
    // Here the result is an ordinary JSON number; together with the row above both forms are
    // covered.
    row("clear unread news", read<int>(&C::BllCleanChannelUnreadNews, number, qint64(31)), "CleanChannelUnreadNews",
        R"({"channel_id":31})", R"({"result":1})", "1");
    row("news images", read<int>(&C::BllStartDownloadNewsImage, number, withGroup<BllStartDownloadCalendarImageStructIn>(810001)),
        "StartDownloadNewsImage", imageText, R"({"result":1})", "1");
    // The result 2 shows that the number is passed on as it stands and not reduced to true or
    // false.
    row("calendar images",
        read<int>(&C::BllStartDownloadCalendarImage, number, withGroup<BllStartDownloadCalendarImageStructIn>(810001)),
        "StartDownloadCalendarImage", imageText, R"({"result":2})", "2");
    // Rendered as two ids: forwarding fills a NoticeReqReturnStruct, as the notice sends do.
    row("forward news", sent(&C::BllForwardNews, forward), "ForwardNews", forwardText, natural, "1|1");
    row("forward calendar post", sent(&C::BllForwardCalendar, forward), "ForwardCalendar", forwardText, natural, "1|1");
    // One field of the reply is given and one is read, so the row does not depend on the other
    // pages being present.
    row("safety pages", read<BllGetSafetyInfoUrlStructOut>(&C::BllGetSafetyInfoUrl,
            [](const BllGetSafetyInfoUrlStructOut &out) { return out.training_center; }),
        "GetSafetyInfoUrl", "", R"({"training_center":"https://demo.example/train"})", "https://demo.example/train");
    // The member takes nothing but the place for the id, and sequenced is called with an empty
    // argument pack.
    row("my services, no request text", sequenced(&C::BllMyServiceList), "MyServiceList", "", natural, "1");
    // Searching and subscribing both send the group id alone; they differ in the export they
    // reach.
    row("service search", sequenced(&C::BllServiceSearch, qint64(700)), "ServiceSearch", R"({"group_id":700})", natural, "1");
    row("service subscribe", sequenced(&C::BllServiceSubscrib, qint64(700)), "ServiceSubscrib", R"({"group_id":700})",
        natural, "1");
    // Unsubscribing needs more than the group: the flag reserve_resource is written even when it
    // is false.
    row("service unsubscribe", sequenced(&C::BllServiceSubscribDelete, BllServiceSubscribDeleteStructIn()),
        "ServiceSubscribDelete", R"({"group_id":0,"reserve_resource":false})", natural, "1");
    // quint64 gets its own lambda because number() takes a signed value: an id of 2^63 or more
    // would come out negative there.
    row("web logo", read<quint64>(&C::BllDownloadWebLogo, [](const quint64 &id) { return QString::number(id); },
            BllDownloadWebLogoStructIn()),
        "DownloadWebLogo", R"({"group_id":0,"url":""})", R"({"http_id":9007199254740993})", "9007199254740993");

    // The group list, VIP information and outside members.
    const auto groupNames = [](const QList<AllGroupInfo> &groups) {
        return QStringLiteral("%1|%2").arg(groups.size()).arg(groups.value(0).group_name);
    };
    // The getter takes no input, and the group_arr array in the reply becomes the caller's list.
    row("all groups", read<QList<AllGroupInfo>>(&C::BllGetAllGroupList, groupNames), "GetAllGroupList", "",
        R"({"group_arr":[{"group_id":810001,"group_name":"Front office"}]})", "1|Front office");
    // The VIP id is given as a QString here. The VIP tip templates take it as a QByteArray, yet
    // the text sent is the same.
    row("group VIP", read<BllGetGroupVipInfoStructOut>(&C::BllGetGroupVipInfo, [](const BllGetGroupVipInfoStructOut &out) {
            return out.vip_logo_url;
        }, QStringLiteral("vip-7")),
        "GetGroupVipInfo", R"({"vip_id":"vip-7"})", R"({"vip_logo_url":"https://demo.example/vip.png"})",
        "https://demo.example/vip.png");
    row("outside members", sequenced(&C::BllGetGroupExtAllGroupMember, BllGetGroupExtAllGroupMemberStructIn()),
        "GetGroupExtAllGroupMember", R"({"group_id":0,"member_role":0,"type":0})", natural, "1");
    // The export is GetBizGroupMediaFilePath, which does not follow from the member's name. A bar
    // separates the two paths so that a missing one is visible.
    row("organisation group media path", read<BllOrgNoticeGroupMediaFilePathStructOut>(&C::BllGetOrgNoticeGroupMediaFilePath,
            [](const BllOrgNoticeGroupMediaFilePathStructOut &out) { return out.file_path + '|' + out.thumb_path; },
            BllGetOrgNoticeGroupMediaFilePathStructIn()),
        "GetBizGroupMediaFilePath", R"({"file_name":"","group_id":0,"is_special_group":false})",
        R"({"file_path":"/m/a.jpg","thumb_path":"/m/t.jpg"})", "/m/a.jpg|/m/t.jpg");
    // This member begins with BLL in capitals, unlike its neighbours. The prefix still has three
    // letters, which departures() relies on.
    row("VIP list, no request text", sequenced(&C::BLLVipListGetReq), "VipListGetReq", "", natural, "1");
    // A default record sends no code and no password. secretsStayOutOfTheLog sends a filled one.
    row("VIP verification", sequenced(&C::BllVipVerify, BllVipVerifyStructIn()), "VipVerify",
        R"({"group_id":0,"verify_type":0})", natural, "1");

    // Group alerts and panics.
    BllAlertSendStructIn alert;
    alert.group_id = 810002;
    alert.msg = "Lockdown";
    QByteArray alertText;
    // The expected text is made by the same kind of encoding call a sender would use. The row thus
    // checks that the encoded alert arrives unchanged, and leaves the encoder's own format
    // unchecked.
    encodeBllAlertSendStructIn(alertText, alert);
    // Streamed directly instead of through row(), which takes the text as a C string; the values
    // must follow the column order all the same.
    QTest::newRow("alert") << sent(&C::BllAlertSend, alert) << "AlertSend" << QString::fromUtf8(alertText) << natural << "1|1";
    // The alert being released is named by alert_release_id, next to the group and the sender's
    // details.
    row("alert release", sent(&C::BllAlertRelease, BllAlertReleaseStructIn()), "AlertRelease",
        R"({"alert_information":"","alert_release_id":0,"alert_type":"","drill":0,"group_id":0,"msg":"","sender_name":"","sender_type":0,"time":0})",
        natural, "1|1");
    // A start carries the sender's type, which the quit and release texts below do not contain.
    row("panic start", sent(&C::BllPanicStart, BllPanicStartStructIn()), "PanicStart",
        R"({"group_id":0,"msg":"","sender_name":"","sender_type":0,"time":0})", natural, "1|1");
    row("panic quit", sent(&C::BllPanicQuit, BllPanicQuitStructIn()), "PanicQuit",
        R"({"group_id":0,"msg":"","sender_name":"","time":0})", natural, "1|1");
    // Besides the person releasing it, the text names panic_sender_id, so that the panic can be
    // tied to the one who raised it.
    row("panic release", sent(&C::BllPanicRelease, BllPanicReleaseStructIn()), "PanicRelease",
        R"({"group_id":0,"msg":"","panic_sender_id":0,"sender_name":"","time":0})", natural, "1|1");
    // The group id is put into both the request and the reply, and what is rendered is the value
    // read from the reply.
    row("group alert state", read<BllGetNoticeGroupAlertInfoStructOut>(&C::BllGetNoticeGroupAlertInfo,
            [](const BllGetNoticeGroupAlertInfoStructOut &out) { return number(out.group_id); }, qint64(810002)),
        "GetNoticeGroupAlertInfo", R"({"group_id":810002})", R"({"group_id":810002,"alert_info":[]})", "810002");
    // The reply offers need_play, sound_type and a sound path, but the expected "3|0|0|" shows
    // that just the alert id is taken over. The other three stay at the record's defaults.
    row("group alert state leaves the event's sound fields alone", read<BllGetNoticeGroupAlertInfoStructOut>(&C::BllGetNoticeGroupAlertInfo,
            [](const BllGetNoticeGroupAlertInfoStructOut &out) {
                // value(0) copes with an empty list: a reply without alerts would render from a
                // default record.
                const NoticeGroupAlertItemInfo alert = out.alert_info.value(0);
                // need_play is a bool and renders as 0 or 1. The trailing bar in the expected
                // string is followed by the empty path.
                return QStringLiteral("%1|%2|%3|%4").arg(alert.alert_id).arg(alert.need_play).arg(alert.sound_type).arg(alert.custom_sound_file_path);
            }, qint64(810002)),
        "GetNoticeGroupAlertInfo", R"({"group_id":810002})",
        R"({"group_id":810002,"alert_info":[{"alert_id":3,"need_play":true,"sound_type":2,"custom_sound_file_path":"/s/a.wav"}]})", "3|0|0|");
    // An empty panic_info array is a valid answer, and the group id must still be read.
    row("group panic state", read<BllGetNoticeGroupPanicInfoStructOut>(&C::BllGetNoticeGroupPanicInfo,
            [](const BllGetNoticeGroupPanicInfoStructOut &out) { return number(out.group_id); }, qint64(810002)),
        "GetNoticeGroupPanicInfo", R"({"group_id":810002})", R"({"group_id":810002,"panic_info":[]})", "810002");
    // The two settings have different types on the wire: map_switch is the string "on" and zoom is
    // a JSON boolean, which renders as 1.
    row("panic map settings", read<BllGetPanicMapSettingsStructOut>(&C::BllGetPanicMapSettings,
            [](const BllGetPanicMapSettingsStructOut &out) { return QStringLiteral("%1|%2").arg(out.map_switch).arg(out.zoom); },
            qint64(810002)),
        "GetPanicMapSettings", R"({"group_id":810002})", R"({"map_switch":"on","zoom":true})", "on|1");
    // Joining with a comma checks the number and the order of the actions at once; here "Lock
    // doors" must come before "Hide".
    row("alert actions", read<BllGetAlertActionStructOut>(&C::BllGetAlertAction, [](const BllGetAlertActionStructOut &out) {
            return out.action_arr.join(',');
        }, QByteArray("lockdown")),
        "GetAlertAction", R"({"id":"lockdown"})", R"({"action_arr":["Lock doors","Hide"]})", "Lock doors,Hide");
    row("alert types", read<BllGetAlertTypeStructOut>(&C::BllGetAlertType, [](const BllGetAlertTypeStructOut &out) {
            return out.workspace;
        }),
        "GetAlertType", "", R"({"workspace":"district"})", "district");
    // The sounds are read from vip_alert_sound_arr, and the list passed to the caller has no
    // wrapper around it.
    row("VIP alert sounds", read<QList<VipCustomAlertSoundInfo>>(&C::BllGetVipCustomAlertSound,
            [](const QList<VipCustomAlertSoundInfo> &sounds) { return sounds.value(0).sound_name; }, QStringLiteral("vip-7")),
        "GetVipCustomAlertSound", R"({"vip_id":"vip-7"})", R"({"vip_alert_sound_arr":[{"sound_name":"Bell"}]})", "Bell");
    // Alert and panic read states are separate exports with parallel keys, alert_id and
    // alert_state here, panic_id and panic_state below.
    row("alert read state",
        commanded(&C::BllNoticeGroupAlertMessageSetReadedState, BllNoticeGroupAlertMessageSetReadedStateStructIn()),
        "NoticeGroupAlertMessageSetReadedState", R"({"alert_id":0,"alert_state":0,"group_id":0})", natural, "");
    row("panic read state",
        commanded(&C::BllNoticeGroupPanicMessageSetReadedState, BllNoticeGroupPanicMessageSetReadedStateStructIn()),
        "NoticeGroupPanicMessageSetReadedState", R"({"group_id":0,"panic_id":0,"panic_state":0})", natural, "");
    // All three settings go along even when unset, the switch as an empty string and the two flags
    // as false.
    row("set panic map", commanded(&C::BllSetPanicMapSettings, BllSetPanicMapSettingsStructIn()), "SetPanicMapSettings",
        R"({"compass":false,"group_id":0,"map_switch":"","zoom":false})", natural, "");

    // Fast alerts, alert groups and organisation alerts.
    row("fast alert", sequenced(&C::BllFastAlertSend, BllFastAlertSendStructIn()), "FastAlertSend",
        R"({"alert_group_list":[],"alert_information":"","alert_type":"","drill":0,"location_name":""})", natural, "1");
    // A new group is identified by its name, since it has no id yet; the modify request below
    // sends the id and leaves out an empty name.
    row("alert group create", sequenced(&C::BllAlertGroupCreateReq, BllAlertGroupCreateReqStructIn()), "AlertGroupCreateReq",
        R"({"group_member_arr":[],"group_name":""})", natural, "1");
    row("alert group modify", sequenced(&C::BllAlertGroupModifyReq, BllAlertGroupModifyReqStructIn()), "AlertGroupModifyReq",
        R"({"group_id":0,"group_member_arr":[]})", natural, "1");
    // The bare id goes under group_id, the same key the notice groups use, although it names an
    // alert group here.
    row("alert group delete", sequenced(&C::BllAlertGroupDeleteReq, qint64(5)), "AlertGroupDeleteReq", R"({"group_id":5})",
        natural, "1");
    // Gives back a sequence id alone, unlike the group alert, which fills two ids.
    row("organisation alert", sequenced(&C::BllOrgAlertSendReq, BllOrgAlertSendReqStructIn()), "OrgAlertSendReq",
        R"({"account":"","action":"","crisis":"","info":"","scope":0})", natural, "1");
    // The release refers to the alert by its id and carries an information text of its own.
    row("organisation alert release", sequenced(&C::BllOrgAlertReleaseReq, BllOrgAlertReleaseReqStructIn()),
        "OrgAlertReleaseReq", R"({"alert_id":0,"info":""})", natural, "1");
    row("broadcast groups", sequenced(&C::BllBroadcastAlertGroupListReq, qint64(810002)), "BroadcastAlertGroupListReq",
        R"({"group_id":810002})", natural, "1");
    // Reaches into the first entry of a nested list; the empty alert_group_list inside it must not
    // keep the entry from being read.
    row("fast alert list", read<BllFastAlertListStructOut>(&C::BllGetFastAlertList, [](const BllFastAlertListStructOut &out) {
            return out.alert_list.value(0).alert_type;
        }),
        "GetFastAlertList", "", R"({"alert_list":[{"alert_type":"Fire","alert_group_list":[]}]})", "Fire");
    // The output type is the one named for the update callback, used here as the answer to a
    // direct question. The resource type 2 goes out and comes back under the same key.
    row("fast alert resources", read<BllCallbackFastAlertResourceUpdateStructOut>(&C::BllGetFastAlertResource,
            [](const BllCallbackFastAlertResourceUpdateStructOut &out) { return number(out.resource_type); }, 2),
        "GetFastAlertResource", R"({"resource_type":2})", R"({"resource_type":2})", "2");
    // The reply's list is inside the output structure and is not handed over by itself, so the
    // lambda goes through alert_group_arr.
    row("alert groups", read<BllGetAlertGroupListStructOut>(&C::BllGetAlertGroupList, [](const BllGetAlertGroupListStructOut &out) {
            return out.alert_group_arr.value(0).group_name;
        }),
        "GetAlertGroupList", "", R"({"alert_group_arr":[{"group_id":5,"group_name":"Lockdown team"}]})", "Lockdown team");
    // The request names the member list's URL and timestamp. The status in the reply is not part
    // of what this row checks.
    row("alert group member file", read<BllGetAlertGroupMembersFilePathStructOut>(&C::BllGetAlertGroupMembersFilePath,
            [](const BllGetAlertGroupMembersFilePathStructOut &out) { return out.file_path; },
            BllGetAlertGroupMembersFilePathStructIn()),
        "GetAlertGroupMembersFilePath", R"({"group_id":0,"member_timestamp":0,"member_url":""})",
        R"({"file_path":"/m/5.xml","file_status":1})", "/m/5.xml");
    row("organisation alert read state", commanded(&C::BllOrgAlertSetReadedState, BllOrgAlertSetReadedStateStructIn()),
        "OrgAlertSetReadedState", R"({"alert_id":0,"alert_state":0})", natural, "");

    // Emergency data.
    row("emergency data state", read<bool>(&C::BllGetAllEmergencyDataUpdateStatus, [](const bool &v) { return number(v); }),
        "GetAllEmergencyDataUpdateStatus", "", R"({"is_updata":true})", "1");
    // The getter fills the same record type the setter takes as input. Two switches with opposite
    // values show that they are not mixed up.
    row("emergency data option", read<BllSetEmergencyDataUpdateOptionStructIn>(&C::BllGetEmergencyDataUpdateOption,
            [](const BllSetEmergencyDataUpdateOptionStructIn &out) { return QStringLiteral("%1|%2").arg(out.auto_update_map).arg(out.never_remind); }),
        "GetEmergencyDataUpdateOption", "", R"({"auto_update_map":true,"never_remind":false})", "1|0");
    // option_type selects which switch is sent. With 1 the text holds auto_update_roster alone,
    // and the record's other switches are left out.
    BllSetEmergencyDataUpdateOptionStructIn roster;
    roster.auto_update_roster = true;
    roster.option_type = 1;
    row("set the roster option", commanded(&C::BllSetEmergencyDataUpdateOption, roster), "SetEmergencyDataUpdateOption",
        R"({"auto_update_roster":true})", natural, "");
    // Has neither input nor output. The signal that follows it is checked in emergencyDataSignals.
    row("refresh emergency data", commanded(&C::BllRefreshEmgData), "RefreshEmgData", "", natural, "");

    // Notice sends.
    const char *mediaText = R"({"file_duration":0,"file_name":"","file_size":0,"group_id":810001,"incognito_flag":0,"recver_list":[],"recver_number":0,"recver_type":0,"send_file_path":"","sender_name":"","sender_type":0,"time":0})";
    const auto media = withGroup<BllAudioNoticeSendStructIn>(810001);
    // Text has its own record, with msg in place of the file fields.
    row("text notice", sent(&C::BllTextNoticeSend, TextNoticeSendStructIn()), "TextNoticeSend",
        R"({"group_id":0,"incognito_flag":0,"msg":"","recver_list":[],"recver_number":0,"recver_type":0,"sender_name":"","sender_type":0,"time":0})",
        natural, "1|1");
    row("audio notice", sent(&C::BllAudioNoticeSend, media), "AudioNoticeSend", mediaText, natural, "1|1");
    row("file notice", sent(&C::BllFileNoticeSend, media), "FileNoticeSend", mediaText, natural, "1|1");
    row("picture notice", sent(&C::BllPictureNoticeSend, media), "PictureNoticeSend", mediaText, natural, "1|1");
    row("video notice", sent(&C::BllVideoNoticeSend, media), "VideoNoticeSend", mediaText, natural, "1|1");
    // Receivers go under member_list here, where the other notices use recver_list, and the
    // longitude key is spelt longtitude. Both spellings are part of the text to be matched.
    row("location, receivers under member_list", sent(&C::BllLocationSend, BllLocationSendStructIn()), "LocationSend",
        R"({"group_id":0,"incognito_flag":0,"latitude":0,"longtitude":0,"member_list":[],"msg":"","recver_number":0,"recver_type":0,"sender_name":"","sender_type":0,"time":0})",
        natural, "1|1");
    // Goes to a scope instead of a list of receivers, and the title and body have separate keys.
    row("e-mail", sent(&C::BllEmailSend, BllEmailSendStructIn()), "EmailSend",
        R"({"email_context":"","email_title":"","group_id":0,"recver_type":0,"scope":0,"sender_type":0,"time":0})", natural, "1|1");
    // Like the e-mail but with a single msg, as there is no title to send.
    row("SMS", sent(&C::BllSmsSend, BllSmsSendStructIn()), "SmsSend",
        R"({"group_id":0,"msg":"","recver_type":0,"scope":0,"sender_type":0,"time":0})", natural, "1|1");
    // The message is an object of its own with two nested colours, each written as b, g and r in
    // alphabetical order. The source ids stay outside it.
    row("external message", sent(&C::BllExternalMessageSend, BllExternalMessageSendStructIn()), "ExternalMessageSend",
        R"({"external_message":{"background_color":{"b":0,"g":0,"r":0},"icon_url":"","link_url":"","links_auth_type":0,"links_open_type":0,"subject":"","text_color":{"b":0,"g":0,"r":0}},"group_id":0,"incognito_flag":0,"recver_list":[],"recver_number":0,"recver_type":0,"sender_name":"","sender_type":0,"src_group_id":0,"src_sql_id":0,"time":0})",
        natural, "1|1");
    // Asks with a group and a type. The row below adds member_role, because it reuses the record
    // for outside members.
    row("SMS or e-mail receivers", sequenced(&C::BllSmsOrEmailReceiversInfoReq, BllSmsOrEmailReceiversInfoReqStructIn()),
        "SmsOrEmailReceiversInfoReq", R"({"group_id":0,"type":0})", natural, "1");
    row("SMS or e-mail members", sequenced(&C::BllGetGroupExtSmsOrEmailMember, BllGetGroupExtAllGroupMemberStructIn()),
        "GetGroupExtSmsOrEmailMember", R"({"group_id":0,"member_role":0,"type":0})", natural, "1");
    // Gives no sequence id back to the caller, unlike most of the requests around it.
    row("e-mail verification code", commanded(&C::BllEmailVerificationCodeReq, BllEmailVerificationCodeReqStructIn()),
        "EmailVerificationCodeReq", R"({"email":"","lang":""})", natural, "");

    // Notice pages, unread state, downloads and clearing.
    const auto page = withGroup<BllGetHistoryNoticeStructIn>(810001);
    // user_id is part of the shared text, so it is sent as 0 even by the variants that are not
    // about one user.
    const char *pageText = R"({"count":0,"group_id":810001,"index":0,"user_id":0})";
    row("history page", commanded(&C::BllGetHistoryNotice, page), "GetHistoryNotice", pageText, natural, "");
    row("history page, manager", commanded(&C::BllGetHistoryNoticeByManager, page), "GetHistoryNoticeByManager", pageText,
        natural, "");
    row("history page, user", commanded(&C::BllGetHistoryNoticeByUser, page), "GetHistoryNoticeByUser", pageText, natural, "");
    // Starts from the furthest unread notice, a different key set from the history pages.
    row("unread page", commanded(&C::BllGetAllUnreadNotice, BllGetAllUnreadNoticeStructIn()), "GetAllUnreadNotice",
        R"({"furthest_unread_notice_id":0,"group_id":0,"index":0})", natural, "");
    // The counter is read out of a full record, and fields absent from the reply do not stop it
    // from being read.
    row("group unread", read<MessageGroupUnReadInfoStruct>(&C::BllGetNoticeGroupUnReadInfo,
            [](const MessageGroupUnReadInfoStruct &out) { return number(out.unread_count); }, qint64(810001)),
        "GetNoticeGroupUnReadInfo", R"({"group_id":810001})", R"({"unread_count":3})", "3");
    // Another reply beyond 2^53: an id rounded to 9007199254740992 would point at the neighbouring
    // notice.
    row("furthest unread", read<BllGetFurthestUnReadNoticeIdStructOut>(&C::BllGetFurthestUnReadNoticeId,
            [](const BllGetFurthestUnReadNoticeIdStructOut &out) { return number(out.furthest_unread_notice_id); }, qint64(810001)),
        "GetFurthestUnReadNoticeId", R"({"group_id":810001})", R"({"furthest_unread_notice_id":9007199254740993})",
        "9007199254740993");
    // Takes the record named after calendar images. The HTTP id from the reply is the whole
    // answer.
    row("notice download", read<quint64>(&C::BllStartDownloadNotice, [](const quint64 &id) { return QString::number(id); },
            withGroup<BllStartDownloadCalendarImageStructIn>(810001)),
        "StartDownloadNotice", imageText, R"({"http_id":12})", "12");
    // The key is over_wrte as spelt here, and an unset flag is sent as false.
    row("save notice file", read<quint64>(&C::BllSaveAsFileNotice, [](const quint64 &id) { return QString::number(id); },
            BllSaveAsFileNoticeStructIn()),
        "SaveAsFileNotice", R"({"group_id":0,"over_wrte":false,"save_as_path":"","sql_id":0})", R"({"http_id":13})", "13");
    // Two separate arguments become one object, with file_name ahead of group_id although the
    // group is passed first.
    row("group media path", read<BllNoticeGroupMediaFilePathStructOut>(&C::BllGetNoticeGroupMediaFilePath,
            [](const BllNoticeGroupMediaFilePathStructOut &out) { return out.file_path + '|' + out.thumb_path; }, qint64(810001),
            QStringLiteral("clip.mp4")),
        "GetNoticeGroupMediaFilePath", R"({"file_name":"clip.mp4","group_id":810001})",
        R"({"file_path":"/m/clip.mp4","thumb_path":"/m/clip.jpg"})", "/m/clip.mp4|/m/clip.jpg");
    // The number of entries is what matters here; two groups in the reply must give a list of two.
    row("storage", read<BllGetStorageStructOut>(&C::BllGetStorage, [](const BllGetStorageStructOut &out) {
            return number(out.per_group_arr.size());
        }),
        "GetStorage", "", R"({"per_group_arr":[{"group_id":1},{"group_id":2}]})", "2");
    // Same list type and rendering as the list of all groups, but filtered by a VIP id and read
    // from another export.
    row("forward targets", read<QList<AllGroupInfo>>(&C::BllGetForwardGroupList, groupNames, QStringLiteral("vip-7")),
        "GetForwardGroupList", R"({"vip_id":"vip-7"})", R"({"group_arr":[{"group_id":3,"group_name":"Staff"}]})", "1|Staff");
    // The answer is the number under req_result and not a sequence id, which is why the row uses
    // read and not sequenced.
    row("invitation", read<qint64>(&C::BllInvitationReq, number, BllInvitationReqStructIn()), "InvitationReq",
        R"({"group_id":0,"invite_type":0})", R"({"req_result":1})", "1");
    // Marks by group and not by notice: the group id is the whole request.
    row("notices read", commanded(&C::BllSetNoticeReadState, qint64(810001)), "SetNoticeReadState", R"({"group_id":810001})",
        natural, "");
    // is_set says which way the counter is to go; false is written and not left out.
    row("unread counter", commanded(&C::BllSetUnReadCounterForGroup, BllSetUnReadCounterForGroupStructIn()),
        "SetUnReadCounterForGroup", R"({"group_id":0,"is_set":false})", natural, "");
    // Two ids are listed, so the row also shows how the array is written: [4,5], in the given
    // order.
    BllDeleteNoticeReqStruct deletion;
    deletion.group_id = 810001;
    deletion.db_seq_array = {4, 5};
    row("delete notices", commanded(&C::BllDeleteNotice, deletion), "DeleteNotice",
        R"({"db_seq_array":[4,5],"group_id":810001})", natural, "");
    // Clearing needs just the group, in contrast to deleting, where the notices are named.
    row("clear notices", commanded(&C::BllClearNotice, qint64(810001)), "ClearNotice", R"({"group_id":810001})", natural, "");
    // Storage is cleared per kind of group, with one list for each. Empty lists are still sent.
    row("clear storage", commanded(&C::BllClearStorage, BllClearStorageStructIn()), "ClearStorage",
        R"({"org_group_arr":[],"per_group_arr":[],"spe_group_arr":[]})", natural, "");

    // Notice groups.
    const char *editText = R"({"group_subtype":0,"group_type":0})";
    row("group create", sequenced(&C::BllNoticeGroupCreate, BllNoticeGroupEditStructIn()), "NoticeGroupCreate", editText,
        natural, "1");
    row("group modify", sequenced(&C::BllNoticeGroupModify, BllNoticeGroupEditStructIn()), "NoticeGroupModify", editText,
        natural, "1");
    // Needs no edit record, since the id is enough.
    row("group delete", sequenced(&C::BllNoticeGroupDelete, qint64(810001)), "NoticeGroupDelete", R"({"group_id":810001})",
        natural, "1");
    // With no setting changed the group id alone is sent, so this request does not overwrite
    // settings the caller left alone.
    row("own setting, nothing changed", sequenced(&C::BllNoticeGroupSetting, withGroup<BllNoticeGroupSettingStructIn>(810001)),
        "NoticeGroupSetting", R"({"group_id":810001})", natural, "1");
    // member_count is sent beside the list and matches the empty array with 0.
    row("member edit", sequenced(&C::BllNoticeGroupMemberEdit, BllNoticeGroupMemberEditStructIn()), "NoticeGroupMemberEdit",
        R"({"group_id":0,"member_arr":[],"member_count":0})", natural, "1");
    // A default record yields an array with one entry: a single answer is wrapped in result_arr
    // and is not sent as a bare object.
    row("join answer, one applicant",
        sequenced(&C::BllNoticeGroupJoinApplyResultInfo, BllNoticeGroupJoinApplyResultInfoStructIn()),
        "NoticeGroupJoinApplyResultInfo", R"({"group_id":0,"result_arr":[{"status":0,"user_id":0}]})", natural, "1");
    // The list is read from group_arr, as for the list of all groups, but into the record type of
    // the notice group list.
    row("group list", read<QList<NoticeGroupListItemInfo>>(&C::BllGetNoticeGroupListInfo,
            [](const QList<NoticeGroupListItemInfo> &groups) { return groups.value(0).group_name; }),
        "GetNoticeGroupListInfo", "", R"({"group_arr":[{"group_id":810001,"group_name":"Front office"}]})", "Front office");
    // The state is a single flat object, so the name is read directly and not through a list.
    row("group state", read<MessageGroupStateInfoStruct>(&C::BllGetNoticeGroupStateInfo,
            [](const MessageGroupStateInfoStruct &out) { return out.group_name; }, quint64(810001)),
        "GetNoticeGroupStateInfo", R"({"group_id":810001})", R"({"group_name":"Front office"})", "Front office");
    // The same three keys as the alert group member file, through another export and into another
    // output type.
    row("group member file", read<BllNoticeGroupMembersFilePathStructOut>(&C::BllGetNoticeGroupMembersFilePath,
            [](const BllNoticeGroupMembersFilePathStructOut &out) { return out.file_path; },
            BllGetNoticeGroupMembersFilePathStructIn()),
        "GetNoticeGroupMembersFilePath", R"({"group_id":0,"member_timestamp":0,"member_url":""})",
        R"({"file_path":"/m/g.xml","file_status":1})", "/m/g.xml");
    // The key is text, so a group id is passed as the string "810001" and stays in quotes in the
    // request.
    row("sticky top", read<qint64>(&C::BllGetGroupStickyTop, number, QStringLiteral("810001")), "GetGroupStickyTop",
        R"({"top_key":"810001"})", R"({"serial_num":4})", "4");
    // The flag is the second argument but comes first in the text, because set sorts before
    // top_key.
    row("set sticky top", commanded(&C::BllSetGroupStickyTop, QStringLiteral("810001"), true), "SetGroupStickyTop",
        R"({"set":true,"top_key":"810001"})", natural, "");

    // The account, the contact profile and verifications.
    BllAccountModifyStructIn passwordOnly;
    passwordOnly.user_password = QStringLiteral("new-secret");
    // The alias and its type are sent even when empty, in contrast to the account change below.
    row("alias", sequenced(&C::BllAccountAliasSet, BllAccountAliasSetStructIn()), "AccountAliasSet", R"({"alias":"","type":0})",
        natural, "1");
    // There is nothing to say in the request; the place for the id is passed all the same, and
    // departures() shows what happens without it.
    row("account delete, no request text", sequenced(&C::BllAccountDelete), "AccountDelete", "", natural, "1");
    row("account change, the password alone", sequenced(&C::BllAccountModify, passwordOnly), "AccountModify",
        R"({"user_password":"new-secret"})", natural, "1");
    // Besides the kind of information no value is sent when none was given. The log test below
    // uses the same request with a type of 2 and both passwords.
    row("user information, no member", sequenced(&C::BllUserInfoSetReq, BllUserInfoSetReqStructIn()), "UserInfoSetReq",
        R"({"info_type":0})", natural, "1");
    // The same record type is used to read the profile here and to send it in the row below.
    row("profile", read<ProfileInfoStruct>(&C::BllGetProfile, [](const ProfileInfoStruct &out) { return out.first_name; }),
        "GetProfile", "", R"({"first_name":"Alex"})", "Alex");
    // Unlike the account change, an update sends its empty fields too. A caller that wants to keep
    // a value therefore has to fill it in first.
    row("profile update", sequenced(&C::BllProfileUpdateReq, ProfileInfoStruct()), "ProfileUpdateReq",
        R"({"alert_release":0,"building_group":"","cell_phone":"","contact_category":"","crisis_group_arr":[],"email":"","first_name":"","gmail":"","home_phone":"","last_name":"","phone_country_code":"","role_group":"","roster_permission":0,"staff":"","work_extension":"","work_phone":""})",
        natural, "1");
    // This and the next five rows all reach CodeVerifyReq, and auth_type tells the library what is
    // to be verified.
    row("bind e-mail", commanded(&C::BllEmailBindReq, BllEmailBindReqStructIn()), "CodeVerifyReq",
        R"({"account":"","auth_code":"","auth_type":"email","email":"","pwd":""})", natural, "");
    // The e-mail address is not sent when unbinding: the text holds the account, the code and the
    // password.
    row("unbind e-mail", commanded(&C::BllEmailUnbindReq, BllEmailUnbindReqStructIn()), "CodeVerifyReq",
        R"({"account":"","auth_code":"","auth_type":"unbind_email","pwd":""})", natural, "");
    // auth_type is "phone", and the number goes under the key phone.
    row("bind phone", commanded(&C::BllMobileBindReq, BllMobileBindReqStructIn()), "CodeVerifyReq",
        R"({"account":"","auth_code":"","auth_type":"phone","phone":"","pwd":""})", natural, "");
    row("unbind phone", commanded(&C::BllMobileUnbindReq, BllMobileUnbindReqStructIn()), "CodeVerifyReq",
        R"({"account":"","auth_code":"","auth_type":"unbind_phone","pwd":""})", natural, "");
    // auth_type is "phone" here as well. What marks an organisation number is the pair org_phone
    // and org_country_code.
    row("bind organisation phone", commanded(&C::BllOrgMobileBindReq, BllOrgPhoneBindReqStructIn()), "CodeVerifyReq",
        R"({"account":"","auth_code":"","auth_type":"phone","org_country_code":"","org_phone":"","pwd":""})", natural, "");
    // The text has the same auth_type as the ordinary unbinding but no auth_code key at all, not
    // even an empty one.
    row("unbind organisation phone, no code", commanded(&C::BllOrgMobileUnbindReq, BllOrgPhoneUnbindReqStructIn()),
        "CodeVerifyReq", R"({"account":"","auth_type":"unbind_phone","pwd":""})", natural, "");
    // Asks for the code by phone number and language, and hands nothing back.
    row("phone verification code", commanded(&C::BllMobileVerificationCodeReq, BllMobileVerificationCodeReqStructIn()),
        "MobileVerificationCodeReq", R"({"lang":"","phone":""})", natural, "");

    // Organisation and special groups.
    BllGetOrgHistoryNoticeStructIn orgPage;
    orgPage.group_id = 900001;
    orgPage.count = 20;
    // Serves the organisation history and the special history, which take the same page record.
    const char *orgPageText = R"({"count":20,"group_id":900001,"index":0})";
    // The groups come under group_arr again, but as organisation groups with their own record
    // type.
    row("organisation groups", read<QList<OrgGroupInfo>>(&C::BllGetOrgGroupList, [](const QList<OrgGroupInfo> &groups) {
            return groups.value(0).group_name;
        }),
        "GetOrgGroupList", "", R"({"group_arr":[{"group_id":900001,"group_name":"Wardens"}]})", "Wardens");
    // Reads the short number of the first member, so an empty list would render as the default and
    // not as 5001.
    row("organisation group members", read<QList<OrgGroupMemberInfo>>(&C::BllGetOrgGroupMember,
            [](const QList<OrgGroupMemberInfo> &members) { return number(members.value(0).short_num); }, qint64(900001)),
        "GetOrgGroupMember", R"({"group_id":900001})", R"({"member_arr":[{"short_num":5001}]})", "5001");
    // A status is one object per group, from which the unread counter is taken.
    row("organisation group status", read<BllGetOrgGroupStatusStructOut>(&C::BllGetOrgGroupStatus,
            [](const BllGetOrgGroupStatusStructOut &out) { return number(out.unread_count); }, qint64(900001)),
        "GetOrgGroupStatus", R"({"group_id":900001})", R"({"unread_count":2})", "2");
    // Both histories read notice_array, but into different record types: here the number of
    // notices is rendered, in the next row the first sql_id.
    row("organisation history", read<QList<OrgHistoryNoticeInfo>>(&C::BllGetOrgHistoryNotice,
            [](const QList<OrgHistoryNoticeInfo> &notices) { return number(notices.size()); }, orgPage),
        "GetOrgHistoryNotice", orgPageText, R"({"notice_array":[{"sql_id":1},{"sql_id":2}]})", "2");
    row("special history", read<QList<OrgNoticeInfo>>(&C::BllGetSpeHistoryNotice,
            [](const QList<OrgNoticeInfo> &notices) { return number(notices.value(0).sql_id); }, orgPage),
        "GetSpeHistoryNotice", orgPageText, R"({"notice_array":[{"sql_id":3}]})", "3");
    // The group id alone is sent, whereas the notice group's member file also needs a URL and a
    // timestamp.
    row("special member file", read<BllGetSpeGroupMemberFilePathStructOut>(&C::BllGetSpeGroupMemberFilePath,
            [](const BllGetSpeGroupMemberFilePathStructOut &out) { return out.file_path; }, qint64(900001)),
        "GetSpeGroupMemberFilePath", R"({"group_id":900001})", R"({"file_path":"/m/s.xml"})", "/m/s.xml");
    // As with the alert groups, creating sends a name and modifying sends an id.
    row("organisation group create", sequenced(&C::BllOrgGroupCreateReq, BllOrgGroupCreateReqStructIn()), "OrgGroupCreateReq",
        R"({"group_name":"","member_arr":[]})", natural, "1");
    row("organisation group modify", sequenced(&C::BllOrgGroupModifyReq, BllOrgGroupModifyReqStructIn()), "OrgGroupModifyReq",
        R"({"group_id":0,"member_arr":[]})", natural, "1");
    row("organisation group delete", sequenced(&C::BllOrgGroupDeleteReq, qint64(900001)), "OrgGroupDeleteReq",
        R"({"group_id":900001})", natural, "1");
    // Has a group_name and a dispatch_pc key, which the special text below lacks; that one has
    // receivers and a sender type.
    row("organisation text", sent(&C::BllOrgTextNoticeSend, BllOrgTextNoticeSendStructIn()), "OrgTextNoticeSend",
        R"({"dispatch_pc":0,"group_id":0,"group_name":"","msg_info":"","time":0})", natural, "1|1");
    row("special text", sent(&C::BllSpeTextNoticeSend, BllSpeTextNoticeSendStructIn()), "SpeTextNoticeSend",
        R"({"group_id":0,"msg_info":"","recver_arr":[],"recver_type":0,"sender_type":0,"time":0})", natural, "1|1");
    // The notice type is a field of the request, so one export covers the different kinds of
    // media.
    row("organisation media", sent(&C::BllOrgMMNoticeSend, BllOrgMMNoticeSendStructIn()), "OrgMMNoticeSend",
        R"({"file_name":"","file_path":"","group_id":0,"notice_title":"","notice_type":0,"time":0})", natural, "1|1");
    // Adds receivers and a sender type to the keys of the organisation media row.
    row("special media", sent(&C::BllSpeMMNoticeSend, BllSpeMMNoticeSendStructIn()), "SpeMMNoticeSend",
        R"({"file_name":"","file_path":"","group_id":0,"notice_title":"","recver_arr":[],"recver_type":0,"sender_type":0,"time":0})",
        natural, "1|1");
    // The id comes back as a signed number here, so number() can render it. The notice download
    // uses an unsigned place.
    row("organisation download", read<qint64>(&C::BllStartDownloadOrgNotice, number,
            withGroup<BllStartDownloadCalendarImageStructIn>(810001)),
        "StartDownloadOrgNotice", imageText, R"({"http_id":21})", "21");
    row("special download", read<qint64>(&C::BllStartDownloadSpeNotice, number,
            withGroup<BllStartDownloadCalendarImageStructIn>(810001)),
        "StartDownloadSpeNotice", imageText, R"({"http_id":22})", "22");
    // 0 is the lowest group id that goes out. departures() has the other side of the limit, where
    // -1 is not sent.
    row("organisation read, group 0 is sent", commanded(&C::BllSetOrgMessageReadedState, qint64(0)), "SetOrgMessageReadedState",
        R"({"group_id":0})", natural, "");
    // Shares its input type with the counter for notice groups, and so the text is the same too.
    row("organisation unread counter", commanded(&C::BllSetUnReadCounterForOrgGroup, BllSetUnReadCounterForGroupStructIn()),
        "SetUnReadCounterForOrgGroup", R"({"group_id":0,"is_set":false})", natural, "");
    row("organisation clear", commanded(&C::BllClearOrgNotice, qint64(900001)), "ClearOrgNotice", R"({"group_id":900001})",
        natural, "");
    row("special clear", commanded(&C::BllClearSpeNotice, qint64(900001)), "ClearSpeNotice", R"({"group_id":900001})",
        natural, "");
    // A bare list of ids becomes an object with db_seq_array and no group, unlike the deletion of
    // ordinary notices.
    row("organisation delete", commanded(&C::BllDeleteOrgNotice, QList<qint64>{4, 5}), "DeleteOrgNotice",
        R"({"db_seq_array":[4,5]})", natural, "");
    // Same list as above, but the key is seq_id_arr. The two deletions cannot share an expected
    // text.
    row("special delete", commanded(&C::BllDeleteSpeNotice, QList<qint64>{4, 5}), "DeleteSpeNotice", R"({"seq_id_arr":[4,5]})",
        natural, "");

    // Checklists, rosters, contacts, maps and buildings.
    const auto flag = [](const bool &v) { return number(v); };
    const auto state = [](const int &v) { return number(v); };
    // Used to clear an action and to read its ticked items, two requests that take the same
    // record.
    const char *actionText = R"({"action":"","building_id":"","disaster":"","role":""})";
    // Used to read the marks of a period and to remove that period.
    const char *periodText = R"({"period_id":"","section_id":"","staff_id":"","unit_id":"","workspace":""})";
    // The period's keys plus student_id, shared by marking and unmarking a student.
    const char *studentText = R"({"period_id":"","section_id":"","staff_id":"","student_id":"","unit_id":"","workspace":""})";
    // The five downloads answer with bool_result. True is scripted because false could not be told
    // from an answer that was not written.
    row("checklist download", read<bool>(&C::BllDownloadChecklist, flag), "DownloadChecklist", "", R"({"bool_result":true})", "1");
    row("external contacts download", read<bool>(&C::BllDownloadExtContactor, flag), "DownloadExtContactor", "",
        R"({"bool_result":true})", "1");
    row("internal contacts download", read<bool>(&C::BllDownloadInternalContactor, flag), "DownloadInternalContactor", "",
        R"({"bool_result":true})", "1");
    row("map download", read<bool>(&C::BllDownloadMap, flag), "DownloadMap", "", R"({"bool_result":true})", "1");
    row("roster download", read<bool>(&C::BllDownloadRoster, flag), "DownloadRoster", "", R"({"bool_result":true})", "1");
    // The five state rows return 2 to 6. None uses 0, the value an unwritten place already has.
    row("checklist download state", read<int>(&C::BllGetChecklistDownloadStatus, state), "GetChecklistDownloadStatus", "",
        R"({"status":2})", "2");
    row("external contacts state", read<int>(&C::BllGetExtContactorDownloadStatus, state), "GetExtContactorDownloadStatus", "",
        R"({"status":3})", "3");
    row("internal contacts state", read<int>(&C::BllGetInternalContactorDownloadStatus, state),
        "GetInternalContactorDownloadStatus", "", R"({"status":4})", "4");
    row("map state", read<int>(&C::BllGetMapDownloadStatus, state), "GetMapDownloadStatus", "", R"({"status":5})", "5");
    row("roster state", read<int>(&C::BllGetRosterDownloadStatus, state), "GetRosterDownloadStatus", "", R"({"status":6})", "6");
    // Names an action in full, with building, disaster and role, and no single item.
    row("clear a checklist action", read<bool>(&C::BllChecklistsClearAction, flag, BllChecklistsClearActionStructIn()),
        "ChecklistsClearAction", actionText, R"({"bool_result":true})", "1");
    // The item is sent under checkitemId in this request and under checkitem_id in the next. Using
    // one spelling for both would break one of the rows.
    row("untick, the item under checkitemId", read<bool>(&C::BllChecklistsItemCancel, flag, BllChecklistsItemCancelStructIn()),
        "ChecklistsItemCancel", R"({"action":"","building_id":"","checkitemId":"","disaster":"","role":""})",
        R"({"bool_result":true})", "1");
    // One request serves for ticking and for updating, so it carries the comment, the options, a
    // text and a timestamp next to is_checked.
    row("tick, the item under checkitem_id",
        read<bool>(&C::BllChecklistsItemCheckedOrUpdate, flag, BllChecklistsItemCheckedOrUpdateStructIn()),
        "ChecklistsItemCheckedOrUpdate",
        R"({"action":"","building_id":"","checkitem_id":"","comment":"","disaster":"","is_checked":false,"option":[],"role":"","text_info":"","timestamp":0,"type":""})",
        R"({"bool_result":true})", "1");
    // The role id is a string, read from the first entry of role_arr.
    row("checklist roles", read<QList<ChecklistRoleItemInfo>>(&C::BllGetChecklist, [](const QList<ChecklistRoleItemInfo> &roles) {
            return roles.value(0).id;
        }),
        "GetChecklist", "", R"({"role_arr":[{"id":"teacher"}]})", "teacher");
    // A role is looked up by that string id, passed here as a QByteArray.
    row("checklist role", read<BllGetChecklistRoleInfoStructOut>(&C::BllGetChecklistRoleInfo,
            [](const BllGetChecklistRoleInfoStructOut &out) { return out.url; }, QByteArray("teacher")),
        "GetChecklistRoleInfo", R"({"id":"teacher"})", R"({"url":"https://demo.example/c"})", "https://demo.example/c");
    // Comes back with checkitem_id as the item's key, the spelling used for ticking and not the
    // one for unticking.
    row("ticked items", read<QList<ChecklistCheckedItemInfo>>(&C::BllGetChecklistsByAction,
            [](const QList<ChecklistCheckedItemInfo> &items) { return items.value(0).checkitem_id; },
            BllChecklistsClearActionStructIn()),
        "GetChecklistsByAction", actionText, R"({"item_arr":[{"checkitem_id":"c1","option":[]}]})", "c1");
    // The contacts come as one structure with the workspace at its top level, and the row reads
    // just that.
    row("external contacts", read<BllGetExtContactorInfoStructOut>(&C::BllGetExtContactorInfo,
            [](const BllGetExtContactorInfoStructOut &out) { return out.workspace; }),
        "GetExtContactorInfo", "", R"({"workspace":"district"})", "district");
    // The permission is a JSON boolean here. The organisation permissions at the end of the table
    // use a number.
    row("external contacts status", read<BllGetExtContactsStatusStructOut>(&C::BllGetExtContactsStatus,
            [](const BllGetExtContactsStatusStructOut &out) { return number(out.permission); }),
        "GetExtContactsStatus", "", R"({"permission":true})", "1");
    row("internal contacts", read<BllGetInternalContactorStructOut>(&C::BllGetInternalContactor,
            [](const BllGetInternalContactorStructOut &out) { return out.gid; }),
        "GetInternalContactor", "", R"({"gid":"g1"})", "g1");
    row("departments", read<BllGetInternalContactorDeptStructOut>(&C::BllGetInternalContactorDept,
            [](const BllGetInternalContactorDeptStructOut &out) { return out.workspace; }),
        "GetInternalContactorDept", "", R"({"workspace":"district"})", "district");
    // dept_id is in both the request and the reply; what is rendered comes from the reply.
    row("sub-departments", read<BllGetInternalContactorSubDeptStructOut>(&C::BllGetInternalContactorSubDept,
            [](const BllGetInternalContactorSubDeptStructOut &out) { return out.dept_id; }, QByteArray("d1")),
        "GetInternalContactorSubDept", R"({"dept_id":"d1"})", R"({"dept_id":"d1"})", "d1");
    // The reply's key and the structure's member are both spelt memebr_arr, and a list under
    // another spelling would not be found.
    row("sub-department members, under memebr_arr", read<BllGetInternalContactorSubDeptMemberStructOut>(
            &C::BllGetInternalContactorSubDeptMember,
            [](const BllGetInternalContactorSubDeptMemberStructOut &out) { return number(out.memebr_arr.size()); },
            BllGetInternalContactorSubDeptMemberStructIn()),
        "GetInternalContactorSubDeptMember", R"({"dept_id":"","sub_dept_id":""})", R"({"memebr_arr":[{"uid":"u1"}]})", "1");
    row("map units", read<BllGetMapUnitStructOut>(&C::BllGetMapUnit, [](const BllGetMapUnitStructOut &out) {
            return out.workspace;
        }),
        "GetMapUnit", "", R"({"workspace":"district"})", "district");
    // Images are fetched for one unit, while the row above gets the units without any input.
    row("map images", read<BllGetMapsImageStructOut>(&C::BllGetMapsImage,
            [](const BllGetMapsImageStructOut &out) { return out.unit_id; }, QByteArray("u1")),
        "GetMapsImage", R"({"unit_id":"u1"})", R"({"unit_id":"u1"})", "u1");
    // The roster entries carry an id and a name, and the list itself is handed to the caller.
    row("rosters", read<QList<RosterInfo>>(&C::BllGetRoster, [](const QList<RosterInfo> &rosters) {
            return rosters.value(0).name;
        }),
        "GetRoster", "", R"({"roster_arr":[{"id":"r1","name":"North school"}]})", "North school");
    // Takes a unit id and gives the unit's name, so the value read cannot simply be the request
    // sent back.
    row("roster grades", read<BllGetRosterGradeStructOut>(&C::BllGetRosterGrade,
            [](const BllGetRosterGradeStructOut &out) { return out.unit_name; }, QByteArray("u1")),
        "GetRosterGrade", R"({"unit_id":"u1"})", R"({"unit_name":"North"})", "North");
    row("grade students", read<BllGetRosterGradeStudentStructOut>(&C::BllGetRosterGradeStudent,
            [](const BllGetRosterGradeStudentStructOut &out) { return out.grade_id; }, BllGetRosterGradeStudentStructIn()),
        "GetRosterGradeStudent", R"({"grade_id":"","unit_id":""})", R"({"grade_id":"g5"})", "g5");
    // The unit's key is uint_id in the request as well as in the reply, where the other roster
    // rows have unit_id.
    row("section students, unit under uint_id", read<BllGetRosterSectionStudentStructOut>(&C::BllGetRosterSectionStudent,
            [](const BllGetRosterSectionStudentStructOut &out) { return out.uint_id; }, BllGetRosterSectionStudentStructIn()),
        "GetRosterSectionStudent", R"({"section_id":"","staff_id":"","uint_id":""})", R"({"uint_id":"u1"})", "u1");
    // Reads the field dayalain under that exact spelling.
    row("roster staff", read<BllGetRosterStaffStructOut>(&C::BllGetRosterStaff,
            [](const BllGetRosterStaffStructOut &out) { return out.dayalain; }, QByteArray("u1")),
        "GetRosterStaff", R"({"unit_id":"u1"})", R"({"dayalain":"A"})", "A");
    // Staff and unit together identify the sections; the staff id in the reply is what is checked.
    row("staff sections", read<BllGetRosterStaffSectionStructOut>(&C::BllGetRosterStaffSection,
            [](const BllGetRosterStaffSectionStructOut &out) { return out.staff_id; }, BllGetRosterStaffSectionStructIn()),
        "GetRosterStaffSection", R"({"staff_id":"","unit_id":""})", R"({"staff_id":"s1"})", "s1");
    // The marks come as a list under student_arr, and the first student's id is rendered.
    row("period marks", read<QList<RosterCheckStudentInfo>>(&C::BllGetRosterCheckByPeriodId,
            [](const QList<RosterCheckStudentInfo> &marks) { return marks.value(0).student_id; },
            BllGetRosterCheckByPeriodIdStructIn()),
        "GetRosterCheckByPeriodId", periodText, R"({"student_arr":[{"student_id":"st1"}]})", "st1");
    // Marking takes the record named after cancelling, so the same input can be used to undo the
    // mark.
    row("mark a student", read<bool>(&C::BllRosterCheckStudent, flag, BllRosterCancelStudentStructIn()), "RosterCheckStudent",
        studentText, R"({"bool_result":true})", "1");
    row("unmark a student", read<bool>(&C::BllRosterCancelStudent, flag, BllRosterCancelStudentStructIn()),
        "RosterCancelStudent", studentText, R"({"bool_result":true})", "1");
    // The export is RosterRemovByPeriod, without an e before By, while the one for units is
    // RosterRemoveByUnit. Export names are compared exactly.
    row("remove a period", read<bool>(&C::BllRosterRemovByPeriod, flag, BllGetRosterCheckByPeriodIdStructIn()),
        "RosterRemovByPeriod", periodText, R"({"bool_result":true})", "1");
    row("remove a unit", read<bool>(&C::BllRosterRemoveByUnit, flag, BllRosterRemoveByUnitStructIn()), "RosterRemoveByUnit",
        R"({"unit_id":"","workspace":""})", R"({"bool_result":true})", "1");
    // One more read state with its own pair of keys, roster_event_id and roster_event_state.
    row("roster event read state",
        commanded(&C::BllNoticeGroupRosterEventSetReadedState, BllNoticeGroupRosterEventSetReadedStateStructIn()),
        "NoticeGroupRosterEventSetReadedState", R"({"group_id":0,"roster_event_id":0,"roster_event_state":0})", natural, "");
    // The reply nests the main building, and the output holds its name directly:
    // main_building.building_name ends up in main_building_name.
    row("buildings", read<BllOrgInfoStructOut>(&C::BllGetBuildingInfo, [](const BllOrgInfoStructOut &out) {
            return out.main_building_name;
        }),
        "GetBuildingInfo", "", R"({"main_building":{"building_uid":"b1","building_name":"Main"},"other_buildings":[],"mgt_scope":{"type":"1","buildings":[]}})",
        "Main");
    // The access right is a number in the reply and is rendered as one.
    row("organisation permissions", read<BllGetUserOrgPropertyStructOut>(&C::BllGetUserOrgProperty,
            [](const BllGetUserOrgPropertyStructOut &out) { return number(out.map_access); }),
        "GetUserOrgProperty", "", R"({"map_access":1})", "1");
}

void TestBllRequests::requests()
{
    QFETCH(Probe, probe);
    QFETCH(QString, exportName);
    QFETCH(QString, text);
    QFETCH(QJsonValue, reply);
    QFETCH(QString, got);

    if (!reply.isUndefined())
        m_standIn.scriptReply(exportName, reply);
    QCOMPARE(probe(m_controller), got);
    const QJsonArray requests = m_standIn.requests();
    // Exactly one: a call that sent a second request on the side would fail here. It also makes
    // the index 0 below valid, since QCOMPARE leaves the test on failure.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].toObject().value("export").toString(), exportName);
    // For requests without input this compares with an empty text.
    QCOMPARE(requests[0].toObject().value("text").toString(), text);
    // Every reply goes back to the library, read or not.
    QCOMPARE(m_standIn.released(), 1);
    // One release above and nothing outstanding here belong together: the reply was given back,
    // and no other was kept.
    QCOMPARE(m_standIn.outstanding(), 0);
    QCOMPARE(m_standIn.foreignReleases(), 0);
}

void TestBllRequests::repliesThatDoNotDecode_data()
{
    // The shared columns include a request text, which this test does not fetch. The helper below
    // fills it with an empty string to keep the later values in their columns.
    addColumns();
    using C = BLLController;
    // Whatever the reply, the caller keeps what it held.
    const auto kept = [](const char *name, const Probe &probe, const char *exportName, const QJsonValue &reply,
                         const QString &got) { QTest::newRow(name) << probe << QString(exportName) << QString() << reply << got; };
    // "oops" is not JSON at all, so the id stays at 7.
    kept("sequenced, not JSON", sequenced(&C::BllCheckInDetailReq, BllCheckInDetailReqStructIn()), "CheckInDetailReq",
         QJsonValue("oops"), "7");
    kept("sequenced, no text", sequenced(&C::BllMyServiceList), "MyServiceList", QJsonValue(), "7");
    // "[1]" is valid JSON but not an object. Both ids must stay at 7, so parsing without an error
    // is not enough for a reply to be accepted.
    kept("send, an array", sent(&C::BllTextNoticeSend, TextNoticeSendStructIn()), "TextNoticeSend", QJsonValue("[1]"), "7|7");
    // The reply breaks off after the opening brace. The expected 0 is the value read() put into
    // the place beforehand.
    kept("getter, not JSON", read<int>(&C::BllGetRosterDownloadStatus, [](const int &v) { return number(v); }),
         "GetRosterDownloadStatus", QJsonValue("{"), "0");
    // Here the kept value is the empty workspace of a default structure.
    kept("getter, no text", read<BllGetAlertTypeStructOut>(&C::BllGetAlertType,
             [](const BllGetAlertTypeStructOut &out) { return out.workspace; }),
         "GetAlertType", QJsonValue(), "");
}

void TestBllRequests::repliesThatDoNotDecode()
{
    QFETCH(Probe, probe);
    QFETCH(QString, exportName);
    QFETCH(QJsonValue, reply);
    QFETCH(QString, got);

    // Scripted without a test for undefined, because each row of this table brings a reply, if
    // only a null one.
    m_standIn.scriptReply(exportName, reply);
    QCOMPARE(probe(m_controller), got);
    // Even with an unusable answer the request must have gone to the right export.
    QCOMPARE(m_standIn.lastRequest().value("export").toString(), exportName);
    // A text that cannot be decoded still has to be released once. Without a text there is nothing
    // to release, so the count stays 0.
    QCOMPARE(m_standIn.released(), reply.isNull() ? 0 : 1);
    QCOMPARE(m_standIn.outstanding(), 0);
}

void TestBllRequests::departures_data()
{
    // A plain call without a rendered result: this table is about log lines and about whether a
    // request goes out at all.
    QTest::addColumn<BridgeCall>("call");
    // The member's name does two jobs in departures(): it picks out the log lines, and without its
    // first three letters it gives the export to script.
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("reply");
    // Each line as its level and what follows the member's name; <request>
    // and <reply> stand for the texts as the log shows them.
    QTest::addColumn<QStringList>("lines");
    // How many requests reach the library.
    QTest::addColumn<int>("sent");

    using C = BLLController;
    const QJsonValue natural(QJsonValue::Undefined);
    // The number of requests defaults to one; rows for calls that are held back pass 0.
    const auto row = [](const char *name, const BridgeCall &call, const char *member, const QJsonValue &reply,
                        const QStringList &lines, int sent = 1) {
        QTest::newRow(name) << call << QString(member) << reply << lines << sent;
    };
    // Passes a null pointer for the place. The member's type decides whether that is a quint64 or
    // a NoticeReqReturnStruct pointer, so one helper serves both kinds.
    const auto noPlace = [](auto method, auto in) { return BridgeCall([=](C *c) { (c->*method)(in, nullptr); }); };

    // The local id is just somewhere to write to. The logged true tells that the reply was taken
    // over.
    row("a sequenced request, its result at debug level",
        [](C *c) { quint64 id; c->BllCheckInDetailReq(BllCheckInDetailReqStructIn(), &id); }, "BllCheckInDetailReq", natural,
        {"debug true"});
    // The same input as the row before, yet logged at info level: the level belongs to the member
    // and not to the kind of request.
    row("restart at info level", [](C *c) { quint64 id; c->BllCheckInRestartReq(BllCheckInDetailReqStructIn(), &id); },
        "BllCheckInRestartReq", natural, {"info true"});
    // Three lines in order: the name, the note on the missing place, and a result of false because
    // nothing could be filled in. The request count stays at one.
    row("a tip action without a place still goes out", noPlace(&C::BllTipForwardList, qint64(42)), "BllTipForwardList",
        natural, {"debug", "info nullptr quint64*.", "debug false"});
    // The request comes between the name and the result, so it is in the log before the outcome is
    // known.
    row("a tip forward shows its request", [](C *c) { quint64 id; c->BllTipForward(BllTipForwardStructIn(), &id); },
        "BllTipForward", natural, {"debug", "debug <request>", "debug true"});
    // An empty list is a real expectation: one line under this member's name would fail the row.
    row("following a channel is not logged", [](C *c) { quint64 id; c->BllSafetyChannelJoinReq(31, &id); },
        "BllSafetyChannelJoinReq", natural, {});
    row("services log their name first", [](C *c) { quint64 id; c->BllMyServiceList(&id); }, "BllMyServiceList", natural,
        {"debug", "debug true"});
    row("subscribing logs its request too", [](C *c) { quint64 id; c->BllServiceSubscrib(700, &id); }, "BllServiceSubscrib",
        natural, {"debug", "debug <request>", "debug true"});
    // No line with the bare name here; the request takes its place as the first line.
    row("broadcast groups log the request first", [](C *c) { quint64 id; c->BllBroadcastAlertGroupListReq(5, &id); },
        "BllBroadcastAlertGroupListReq", natural, {"debug <request>", "debug true"});
    row("an organisation alert logs its reply after the result",
        [](C *c) { quint64 id; c->BllOrgAlertSendReq(BllOrgAlertSendReqStructIn(), &id); }, "BllOrgAlertSendReq", natural,
        {"debug true", "debug <reply>"});
    // The reply is the single line, and there is no true or false after it.
    row("the VIP list logs its reply at info level", [](C *c) { quint64 id; c->BLLVipListGetReq(&id); }, "BLLVipListGetReq",
        natural, {"info <reply>"});
    // The opposite of the tip actions: without a place the call ends after the note. No request
    // goes out and no result is logged.
    row("an account delete without a place is not sent", [](C *c) { c->BllAccountDelete(nullptr); }, "BllAccountDelete",
        natural, {"debug", "info nullptr quint64*"}, 0);
    // With a place the note disappears and the result follows the name.
    row("an account delete", [](C *c) { quint64 id; c->BllAccountDelete(&id); }, "BllAccountDelete", natural,
        {"debug", "debug true"});
    // The note names the pointer type that was missing, and the result is false although the
    // library did receive the alert.
    row("a send without a place still goes out", noPlace(&C::BllAlertSend, BllAlertSendStructIn()), "BllAlertSend", natural,
        {"debug", "info nullptr NoticeReqReturnStruct*.", "debug false"});
    // The request is logged after the note on the missing place, so the order of the four lines
    // matters.
    row("a text send shows its request", noPlace(&C::BllTextNoticeSend, TextNoticeSendStructIn()), "BllTextNoticeSend",
        natural, {"debug", "info nullptr NoticeReqReturnStruct*.", "debug <request>", "debug false"});
    // The missing place leaves no note of its own. It shows in the result alone, which is false at
    // info level.
    row("an external message has no entry line", noPlace(&C::BllExternalMessageSend, BllExternalMessageSendStructIn()),
        "BllExternalMessageSend", natural, {"info false"});
    // Like the external message, but with the result at debug level.
    row("an organisation send has no entry line", noPlace(&C::BllOrgTextNoticeSend, BllOrgTextNoticeSendStructIn()),
        "BllOrgTextNoticeSend", natural, {"debug false"});
    row("a forwarded post has no entry line", noPlace(&C::BllForwardNews, ForwardNewsAndCalendarStructIn()),
        "BllForwardNews", natural, {"debug false"});
    // Request, reply and result in the order in which they come about. The output is a local, as
    // its contents are checked in requests().
    row("a tip template preview logs request, reply and result",
        [](C *c) {
            BllGetTipTemplatePreviewFilePathStructOut out;
            c->BllGetTipTemplatePreviewFilePath(BllGetTipTemplatePreviewFilePathStructIn(), &out);
        },
        "BllGetTipTemplatePreviewFilePath", QJsonValue(R"({"file_path":"/p"})"),
        {"debug <request>", "debug <reply>", "debug true"});
    // A tip attachment's success cannot be read from a true or false in the log; the reply text
    // stands there instead.
    row("a tip attachment logs its reply in place of the result",
        [](C *c) { BllDownloadTaskMReportAttachFileStructOut out; c->BllGetTipAttachFilePath(BllDownloadTipAttachFileStructIn(), &out); },
        "BllGetTipAttachFilePath", QJsonValue(R"({"file_path":"/a"})"), {"debug <reply>"});
    // An empty news array is enough, since the row is about the reply being logged and at which
    // level.
    row("stored news logs its reply at info level",
        [](C *c) { QList<BLLForwardNewsInfoStructOut> news; c->BllGetHistorySafetyNews(BllGetHistorySafetyNewsStructIn(), &news); },
        "BllGetHistorySafetyNews", QJsonValue(R"({"news":[]})"), {"info <reply>"});
    row("a closed tip list logs its name first", [](C *c) { QList<CloseTipListMemberInfo> tips; c->BllGetCloseTipList(1, &tips); },
        "BllGetCloseTipList", QJsonValue(R"({"tip_list":[]})"), {"debug", "debug true"});
    // The two blanks before the 5 are part of the expected line, which is compared as a whole.
    row("the group alert state names the group",
        [](C *c) { BllGetNoticeGroupAlertInfoStructOut out; c->BllGetNoticeGroupAlertInfo(5, &out); },
        "BllGetNoticeGroupAlertInfo", QJsonValue(R"({"alert_info":[]})"), {"debug group id:  5", "debug true"});
    // Differs from the alert state in showing the reply between the group and the result.
    row("the group panic state shows its reply",
        [](C *c) { BllGetNoticeGroupPanicInfoStructOut out; c->BllGetNoticeGroupPanicInfo(5, &out); },
        "BllGetNoticeGroupPanicInfo", QJsonValue(R"({"panic_info":[]})"), {"debug group id:  5", "debug <reply>", "debug true"});
    // The first line repeats the export's name after the member's, and the last gives the result
    // with the count. Two groups in the reply give "true group count: 2".
    row("the group list counts its groups",
        [](C *c) { QList<NoticeGroupListItemInfo> groups; c->BllGetNoticeGroupListInfo(&groups); }, "BllGetNoticeGroupListInfo",
        QJsonValue(R"({"group_arr":[{"group_id":1},{"group_id":2}]})"),
        {"info GetNoticeGroupListInfo", "info <reply>", "info true group count: 2"});
    // The reply is logged even though it cannot be read, and the same last line then says false
    // with a count of 0.
    row("a group list that does not decode counts none",
        [](C *c) { QList<NoticeGroupListItemInfo> groups; c->BllGetNoticeGroupListInfo(&groups); }, "BllGetNoticeGroupListInfo",
        QJsonValue("oops"), {"info GetNoticeGroupListInfo", "info <reply>", "info false group count: 0"});
    // The two lines have different levels, the reply at info and the result at debug, so the level
    // is compared along with the text.
    row("the profile shows its reply at info level", [](C *c) { ProfileInfoStruct out; c->BllGetProfile(&out); },
        "BllGetProfile", QJsonValue(R"({"first_name":"Alex"})"), {"info <reply>", "debug true"});
    // Here the reply comes last, after the result, in contrast to the profile.
    row("buildings show their reply after the result", [](C *c) { BllOrgInfoStructOut out; c->BllGetBuildingInfo(&out); },
        "BllGetBuildingInfo",
        QJsonValue(R"({"main_building":{},"other_buildings":[],"mgt_scope":{"buildings":[]}})"), {"debug", "debug true", "info <reply>"});
    // Answers through a bool, and the request is logged one level higher than the result.
    row("clearing an action shows its request at info level",
        [](C *c) { bool done = false; c->BllChecklistsClearAction(BllChecklistsClearActionStructIn(), &done); },
        "BllChecklistsClearAction", QJsonValue(R"({"bool_result":true})"), {"info <request>", "debug true"});
    // Read states have no result, so the request is the whole trace.
    row("an alert read state shows its request at info level",
        [](C *c) { c->BllNoticeGroupAlertMessageSetReadedState(BllNoticeGroupAlertMessageSetReadedStateStructIn()); },
        "BllNoticeGroupAlertMessageSetReadedState", natural, {"info <request>"});
    // The counterpart for check-ins has the same shape and writes nothing.
    row("a check-in read state is not logged",
        [](C *c) { c->BllNoticeGroupCheckInMessageSetReadedState(BllNoticeGroupCheckInMessageSetReadedStateStructIn()); },
        "BllNoticeGroupCheckInMessageSetReadedState", natural, {});
    row("deleting notices logs the name", [](C *c) { c->BllDeleteNotice(BllDeleteNoticeReqStruct()); }, "BllDeleteNotice",
        natural, {"debug"});
    // The refused id is logged at info level and no request follows. Group 0 passes, as the table
    // of requests shows.
    row("a negative organisation group is not sent", [](C *c) { c->BllSetOrgMessageReadedState(-1); },
        "BllSetOrgMessageReadedState", natural, {"info -1"}, 0);
    // Both values appear in one line, the flag as the word true. The record is filled in so that
    // neither is a default.
    row("the organisation unread counter names group and flag",
        [](C *c) {
            BllSetUnReadCounterForGroupStructIn in;
            in.group_id = 900001;
            in.is_set = true;
            c->BllSetUnReadCounterForOrgGroup(in);
        },
        "BllSetUnReadCounterForOrgGroup", natural, {"info 900001 true"});
    // The reply cannot be decoded, and even that failure goes unlogged for this member.
    row("the group list getter leaves no trace", [](C *c) { QList<AllGroupInfo> groups; c->BllGetAllGroupList(&groups); },
        "BllGetAllGroupList", QJsonValue("oops"), {});
    row("fast alerts leave no trace", [](C *c) { BllFastAlertListStructOut out; c->BllGetFastAlertList(&out); },
        "BllGetFastAlertList", QJsonValue("oops"), {});
    row("fast alert resources leave no trace",
        [](C *c) { BllCallbackFastAlertResourceUpdateStructOut out; c->BllGetFastAlertResource(1, &out); },
        "BllGetFastAlertResource", QJsonValue("oops"), {});
    row("saving a file logs at info level",
        [](C *c) { quint64 id; c->BllSaveAsFileNotice(BllSaveAsFileNoticeStructIn(), &id); }, "BllSaveAsFileNotice", natural,
        {"info true"});
    row("reading a stored value logs at info level",
        [](C *c) { QString value; c->BllGetStoredAccountUpperData(BllGetStoredAccountUpperDataStructIn(), &value); },
        "BllGetStoredAccountUpperData", natural, {"info true"});
    row("task attachments log at info level",
        [](C *c) { BllDownloadTaskMReportAttachFileStructOut out; c->BllDownloadTaskMReportAttachFile(BllDownloadTaskMReportAttachFileStructIn(), &out); },
        "BllDownloadTaskMReportAttachFile", natural, {"info true"});
    // Neither input nor output and no log line, but the request must still be counted as one.
    row("a cleanup passes straight through", [](C *c) { c->BllChecklistsCheckedCleanup(); }, "BllChecklistsCheckedCleanup",
        natural, {});
}

void TestBllRequests::departures()
{
    QFETCH(BridgeCall, call);
    QFETCH(QString, member);
    QFETCH(QJsonValue, reply);
    QFETCH(QStringList, lines);
    QFETCH(int, sent);

    // Cuts off the three-letter prefix, so BllTipForwardList gives TipForwardList. A row with a
    // scripted reply therefore needs a member whose export has the same name apart from the
    // prefix.
    const QString exportName = member.mid(3);
    if (!reply.isUndefined())
        m_standIn.scriptReply(exportName, reply);
    call(m_controller);
    const QJsonArray requests = m_standIn.requests();
    // Compared before the first request is read, so a call that should have sent something but did
    // not ends the test here.
    QCOMPARE(requests.size(), sent);
    // For a call that is held back there is no request to index, and an empty text stands in for
    // it.
    const QString request = sent ? requests[0].toObject().value("text").toString() : QString();
    const QString replyText = reply.isUndefined() ? QStringLiteral(R"({"req_seq_id":1})") : reply.toString();
    QStringList expected;
    // Each line is taken by value because replace() changes the string in place. The texts are put
    // into the form the log gives them before they are inserted.
    for (QString line : lines)
        expected << line.replace("<request>", LogCapture::asLogged(request)).replace("<reply>", LogCapture::asLogged(replyText));
    // Whole lists are compared, so a missing line, an extra one or a change of order all fail.
    QCOMPARE(m_log->linesOf("BLLController::" + member), expected);
    QCOMPARE(m_standIn.outstanding(), 0);
}

void TestBllRequests::secretsStayOutOfTheLog()
{
    // One unusual string is used in all five requests, so a single search covers them all and a
    // chance match is unlikely.
    const QString secret = QStringLiteral("VIP-secret-81");
    // The VIP code is set along with the password, but it is not searched for: just the password
    // counts as secret here.
    BllVipVerifyStructIn vip;
    vip.verify_type = 1;
    vip.vip_code = "VIP-7";
    vip.password = secret;
    quint64 id = 0;
    m_controller->BllVipVerify(vip, &id);
    BllAccountModifyStructIn account;
    account.user_password = secret;
    m_controller->BllAccountModify(account, &id);
    // Both the old and the new password hold the secret, so a leak of either would be found.
    BllUserInfoSetReqStructIn password;
    password.info_type = 2;
    password.new_pwd = secret;
    password.old_pwd = secret;
    m_controller->BllUserInfoSetReq(password, &id);
    // The verification code is treated as a secret as well as the password.
    BllEmailBindReqStructIn bind;
    bind.pwd = secret;
    bind.auth_code = secret;
    m_controller->BllEmailBindReq(bind);
    // This request sends no code, so the password is its one secret.
    BllOrgPhoneUnbindReqStructIn unbind;
    unbind.pwd = secret;
    m_controller->BllOrgMobileUnbindReq(unbind);

    // Five calls, five requests. The loop below cannot pass by looking at too few.
    QCOMPARE(m_standIn.requests().size(), 5);
    // Shows that the secret really was sent. Without that, its absence from the log would prove
    // nothing.
    for (const QJsonValue &request : m_standIn.requests())
        QVERIFY(request.toObject().value("text").toString().contains(secret));
    // Searches the captured lines of all members, not just those that made the calls.
    QVERIFY(m_log->matching({secret}).isEmpty());
}

void TestBllRequests::emergencyDataSignals()
{
    // The watcher must be listening before the first call, or that call's signal would be missed.
    SignalWatcher watcher(m_controller);
    BllSetEmergencyDataUpdateOptionStructIn option;
    // 7 is not one of the selectors, so the bridge has no switch to put into the text.
    option.option_type = 7;
    // Called twice with the same value: the signal is expected twice, so repeats must not be
    // merged.
    m_controller->BllSetEmergencyDataUpdateOption(option);
    m_controller->BllSetEmergencyDataUpdateOption(option);
    m_controller->BllRefreshEmgData();
    // Waits with a time limit, because the signals reach the watcher through the event loop. The
    // order of the names must match the order of the calls. The list has parentheses around it so
    // that the macro does not split it at its commas.
    QTRY_COMPARE_WITH_TIMEOUT(watcher.names,
                              (QStringList{"SigSetEmergencyDataUpdateOption", "SigSetEmergencyDataUpdateOption",
                                           "SigRefreshEmgData"}),
                              kSlowWaitMs);
    // A selector outside the five options sends an empty object, and the
    // signal still follows.
    QCOMPARE(m_standIn.requests()[0].toObject().value("text").toString(), QStringLiteral("{}"));
    QVERIFY(m_log->lines().isEmpty());
}

void TestBllRequests::downloadAllEmergencyData_data()
{
    QTest::addColumn<QJsonValue>("reply");
    // Whether the caller passes a pointer for the answer or null.
    QTest::addColumn<bool>("withPlace");
    // decoded is what the log line reports, while result is what the caller's variable holds
    // afterwards; the refused row shows why they are separate.
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("announced");

    QTest::newRow("started") << QJsonValue(R"({"bool_result":true})") << true << true << true << true;
    // The reply is read without trouble, so the log says true, but the answer is false and no
    // signal follows.
    QTest::newRow("refused") << QJsonValue(R"({"bool_result":false})") << true << true << false << false;
    // The variable keeps the false it started with, and the log reports false.
    QTest::newRow("not JSON") << QJsonValue("oops") << true << false << false << false;
    // The reply itself says true. Without a place it is not taken over, so the log says false and
    // nothing is announced.
    QTest::newRow("no place for the answer") << QJsonValue(R"({"bool_result":true})") << false << false << false << false;
}

void TestBllRequests::downloadAllEmergencyData()
{
    QFETCH(QJsonValue, reply);
    QFETCH(bool, withPlace);
    QFETCH(bool, decoded);
    QFETCH(bool, result);
    QFETCH(bool, announced);

    // Connected before the call, so that a signal sent during it is recorded.
    SignalWatcher watcher(m_controller);
    m_standIn.scriptReply("DownloadAllEmergencyData", reply);
    // Starts as false, so a true at the end can only have come from the reply.
    bool started = false;
    m_controller->BllDownloadAllEmergencyData(withPlace ? &started : nullptr);
    QCOMPARE(started, result);
    // Holds for all four rows: the reply goes back to the library even if it was unreadable or
    // there was no place for it.
    QCOMPARE(m_standIn.released(), 1);
    QCOMPARE(m_log->linesOf("BLLController::BllDownloadAllEmergencyData"),
             QStringList{decoded ? "debug true" : "debug false"});
    // What was announced has reached the watcher.
    QCoreApplication::sendPostedEvents(&watcher, QEvent::MetaCall);
    // Queued calls have just been delivered, so an empty list means that no signal was sent and
    // not that one is still on its way.
    QCOMPARE(watcher.names, announced ? QStringList{"SigDownloadAllEmergencyData"} : QStringList());
}

void TestBllRequests::storedAccountValue()
{
    SignalWatcher watcher(m_controller);
    // The same record is used for storing and, further down, for reading the value back.
    BllGetStoredAccountUpperDataStructIn entry;
    entry.key = "getQrCodeInfo";
    // The value is itself JSON text with quotation marks, so it has to be escaped when it is
    // placed inside the request.
    entry.value = R"({"qr":"A1"})";
    // The library refuses; the views are told all the same.
    m_standIn.scriptReply("StoreAccountUpperData", QJsonValue(R"({"result":0})"));
    // Has no place for a result, so the caller does not learn of the refusal from this call.
    m_controller->BllStoreAccountUpperData(entry);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.names, QStringList{"SigStoreAccountUpperData"}, kSlowWaitMs);
    // Building the expected text with Qt's own JSON writer gets the escaping of the inner quotes
    // right without spelling it out.
    const QJsonObject stored{{"key", entry.key}, {"value", entry.value}};
    QCOMPARE(m_standIn.lastRequest().value("text").toString(),
             QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));

    // The scripted answer holds the value as an escaped string, the way the library would return a
    // stored text.
    const QJsonObject answer{{"value", entry.value}};
    m_standIn.scriptReply("GetStoredAccountUpperData",
                          QJsonValue(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact))));
    QString value;
    m_controller->BllGetStoredAccountUpperData(entry, &value);
    // The inner JSON must come back unchanged: unescaped once, and not parsed into an object.
    QCOMPARE(value, entry.value);
    QCOMPARE(m_standIn.outstanding(), 0);
}

void TestBllRequests::registrationPage()
{
    // The request alone: the stand-in's registration result stays away.
    m_standIn.scriptReplyAlone("RegisterApiReq", R"({"req_seq_id":3})");
    // The reply is handed back as raw bytes and not decoded, so the caller sees the JSON text
    // itself.
    QCOMPARE(m_controller->BllRegisterApiReq(), QByteArray(R"({"req_seq_id":3})"));
    m_standIn.scriptReplyAlone("RegisterApiReq", QJsonValue());
    // A reply without text gives an empty array.
    QCOMPARE(m_controller->BllRegisterApiReq(), QByteArray());
    // Two calls were made but just the first had a text, so one release is right.
    QCOMPARE(m_standIn.released(), 1);
    QCOMPARE(m_standIn.outstanding(), 0);
    QVERIFY(m_log->lines().isEmpty());
}

void TestBllRequests::userBasicInfoCache_data()
{
    QTest::addColumn<BridgeCall>("call");
    // Says whether the call makes the bridge forget the user data it has kept, so that the next
    // question goes to the library again.
    QTest::addColumn<bool>("dropped");

    // The rows marked true send changes to the user's account, profile, e-mail or phone. The kept
    // data goes as the request is made, without waiting for a result.
    QTest::newRow("account change") << BridgeCall([](BLLController *c) { quint64 id; c->BllAccountModify(BllAccountModifyStructIn(), &id); }) << true;
    QTest::newRow("alias") << BridgeCall([](BLLController *c) { quint64 id; c->BllAccountAliasSet(BllAccountAliasSetStructIn(), &id); }) << true;
    QTest::newRow("account delete") << BridgeCall([](BLLController *c) { quint64 id; c->BllAccountDelete(&id); }) << true;
    QTest::newRow("profile update") << BridgeCall([](BLLController *c) { quint64 id; c->BllProfileUpdateReq(ProfileInfoStruct(), &id); }) << true;
    QTest::newRow("bind e-mail") << BridgeCall([](BLLController *c) { c->BllEmailBindReq(BllEmailBindReqStructIn()); }) << true;
    QTest::newRow("unbind e-mail") << BridgeCall([](BLLController *c) { c->BllEmailUnbindReq(BllEmailUnbindReqStructIn()); }) << true;
    QTest::newRow("bind phone") << BridgeCall([](BLLController *c) { c->BllMobileBindReq(BllMobileBindReqStructIn()); }) << true;
    QTest::newRow("unbind phone") << BridgeCall([](BLLController *c) { c->BllMobileUnbindReq(BllMobileUnbindReqStructIn()); }) << true;
    QTest::newRow("bind organisation phone") << BridgeCall([](BLLController *c) { c->BllOrgMobileBindReq(BllOrgPhoneBindReqStructIn()); }) << true;
    QTest::newRow("unbind organisation phone") << BridgeCall([](BLLController *c) { c->BllOrgMobileUnbindReq(BllOrgPhoneUnbindReqStructIn()); }) << true;
    // Changes a password, or other information by its type, and the kept data survives it.
    QTest::newRow("password change keeps it") << BridgeCall([](BLLController *c) { quint64 id; c->BllUserInfoSetReq(BllUserInfoSetReqStructIn(), &id); }) << false;
    // Asking for a code changes nothing yet; the binding that may follow has its own row and does
    // drop the data.
    QTest::newRow("a code request keeps it") << BridgeCall([](BLLController *c) { c->BllMobileVerificationCodeReq(BllMobileVerificationCodeReqStructIn()); }) << false;
}

void TestBllRequests::userBasicInfoCache()
{
    QFETCH(BridgeCall, call);
    QFETCH(bool, dropped);

    // Nothing is kept from the rows before.
    m_controller->BllLogout();
    // The logout may have been recorded as a request, so the counting starts after it.
    m_standIn.reset();
    UserBasicInfoStruct user;
    // Asked twice in a row: the first call fills the kept data and the second is answered from it.
    m_controller->GetUserBasicInfo(&user);
    m_controller->GetUserBasicInfo(&user);
    // Both getters once, then the cache.
    QCOMPARE(m_standIn.requests().size(), 2);
    call(m_controller);
    // The call under test adds one request to the two before it. A refresh made by the call itself
    // would show up here as a higher number.
    QCOMPARE(m_standIn.requests().size(), 3);
    m_controller->GetUserBasicInfo(&user);
    // If the data was dropped, both getters run again and 3 becomes 5. If it was kept, nothing is
    // sent and the count stays at 3.
    QCOMPARE(m_standIn.requests().size(), dropped ? 5 : 3);
}

// A send and its later result, matched by the sequence id.
void TestBllRequests::resultOfASend()
{
    // The result is prepared before the send, with both ids set to 1, the numbers the send will be
    // given after the reset in init(). The slot number decides which callback of the bridge
    // receives the event.
    m_standIn.scriptEvents("PanicStart", QJsonArray{QJsonObject{
                                             {"slot", 50}, {"text", R"({"result":0,"res_seq_id":1,"sql_id":1,"group_id":810002})"}}});
    // Context for the connection below: the lambda runs in this object's thread, and the
    // connection ends with it. The lambda refers to a local list and must not outlive this test.
    QObject receiver;
    QList<CallbackNoticeSendResStructOut> results;
    // Connected before the send, so the result cannot arrive unnoticed.
    connect(m_controller, &BLLController::SigCallbackPanicStartRes, &receiver,
            [&](CallbackNoticeSendResStructOut tag) { results << tag; });
    BllPanicStartStructIn panic;
    panic.group_id = 810002;
    NoticeReqReturnStruct ids;
    // The ids are filled in when this returns, while the result comes later through the event
    // loop.
    m_controller->BllPanicStart(panic, &ids);
    // Waiting for the first result is also what makes reading results[0] below valid.
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, kSlowWaitMs);
    // The two sides differ in signedness, and QCOMPARE wants equal types, hence the conversion.
    QCOMPARE(results[0].res_seq_id, qint64(ids.req_seq_id));
    QCOMPARE(results[0].sql_id, qint64(ids.db_seq_id));
    QCOMPARE(results[0].group_id, qint64(810002));
}

void TestBllRequests::cleanupTestCase()
{
    BLLController::GetUnInstance();
    // Runs the event loop once, so that events still queued at this point are handled before the
    // program ends.
    QTest::qWait(0);
}

// Creates a core application without a user interface. It supplies the event loop that the queued
// signals and the waits in these tests depend on.
QTEST_GUILESS_MAIN(TestBllRequests)
#include "tst_bll_requests.moc"
