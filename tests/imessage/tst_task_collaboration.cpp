#include "bridge/tl_bllcontroller.h"
#include "collaboration/tl_all_ongoing_task_list.h"
#include "collaboration/tl_assigned_me_list_item.h"
#include "collaboration/tl_assigned_task_groups.h"
#include "collaboration/tl_collaboration_complete_frame_item.h"
#include "collaboration/tl_compelete_box_ui.h"
#include "collaboration/tl_collaboration_main_frame.h"
#include "collaboration/tl_collaboration_new_frame.h"
#include "collaboration/tl_collaboration_new_frame_item.h"
#include "collaboration/tl_create_new_task_template.h"
#include "collaboration/tl_crewly_ordinary_frame.h"
#include "collaboration/tl_message_collaboration_complete_frame.h"
#include "collaboration/tl_message_collaboration_frame.h"
#include "collaboration/tl_message_collaboration_ongoing_frame.h"
#include "collaboration/tl_message_collaboration_report_details.h"
#include "collaboration/tl_message_complete_report_details.h"
#include "collaboration/tl_message_subtask_details.h"
#include "collaboration/tl_ongoing_task_item.h"
#include "collaboration/tl_ongoning_assigned_me_list_frame.h"
#include "collaboration/tl_ongoning_task_list.h"
#include "collaboration/tl_sub_assigned_me_list_item.h"
#include "collaboration/tl_subtask_uuid.h"
#include "collaboration/tl_task_filter_row.h"
#include "collaboration/tl_tip_template_ui.h"
#include "collaboration/tl_tip_template_ui_item.h"
#include "tl_basic_button.h"
#include "tl_corvane_stand_in.h"
#include "tl_crewly_net_info.h"
#include "tl_data_loading.h"
#include "tl_demo_sign_in.h"
#include "tl_draw_red_dot.h"
#include "tl_label.h"
#include "tl_log_capture.h"
#include "tl_pain_text_edit.h"
#include "tl_loopback_https_server.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_web_host.h"
#include "tl_task_api_answers.h"
#include "tl_keep_screenshot.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The group whose tasks the pages load throughout; kFrontOffice serves as the foreign group whose
// events a page of this one must ignore.
constexpr qint64 kSafetyTeam = 810002;
constexpr qint64 kFrontOffice = 810001;

QString Text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Text that is no JSON object gives an empty object, whose fields read as 0 or empty. A comparison
// with an expected non-zero value then fails instead of the helper itself.
QJsonObject Object(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

// The task views against the stand-in's task API on its web side, through
// the real transport; the transport itself against a loopback server.
class TstTaskCollaboration : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    // Holds the files the library writes below file_path; QTemporaryDir removes the directory when
    // the test object is destroyed.
    QTemporaryDir m_data;
    TestCertificates m_certificates;
    TaskApiAnswers answers_;
    QString m_origin;

    // Bodies of earlier cases can be in the list as well. Cases therefore look at the last entry,
    // search for a matching one, or compare the size with one taken before the step under test.
    QStringList bodiesOf(const QString &method) { return m_standIn.requestTextsOf(QStringLiteral("taskM/") + method); }

    // The next GetTolvarenApiUrl names this base.
    void serveApiAt(const QString &base)
    {
        // A scripted reply serves a single request, so a case that sends two requests to its own
        // server has to call this before each of them.
        m_standIn.scriptReply(QStringLiteral("GetTolvarenApiUrl"), Text({{"api_service_main_url", base}}));
    }

private slots:
    // No request of a case is still on its way to take a later case's scripted reply.
    void cleanup() { QVERIFY(answers_.Caught()); }

    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        QVERIFY(m_certificates.isValid());
        m_standIn.reset();
        // The library is initialised before the sign-in, and both come before any page is built,
        // because the pages send the id of the signed-in user with their requests.
        BllTLLogicInitStructIn init;
        init.file_path = m_data.path();
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        m_origin = StartTrustedStandInWebHost(m_standIn, m_certificates);
        QVERIFY(!m_origin.isEmpty());
    }

    // Ids from 1; the body as given, JSON and no other header; one reply
    // each, two in flight kept apart.
    void theTransportPostsAndAnswersByIds()
    {
        LoopbackHttpsServer server(m_certificates.server(), m_certificates.serverKey());
        server.replyBody = "{\"resultCode\":1}";
        const QString base = QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort());
        QSignalSpy replies(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes);
        LogCapture log;
        serveApiAt(base);
        const int first = TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getTaskMTpls"), "{\"a\":1}");
        serveApiAt(base);
        const int second = TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getToDoTaskNums"), "{\"b\":2}");
        // The ids are counted in the singleton for the whole process. This case has to stay ahead
        // of every other one that sends a request, or 1 and 2 would already be used up.
        QCOMPARE(first, 1);
        QCOMPARE(second, 2);
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 2, kSlowWaitMs);
        // The two requests run side by side and may be answered in either order, so the ids are
        // compared as a set. Both replies carry the same body, so looking at the first of them is
        // enough.
        QSet<int> ids{replies.at(0).at(1).toInt(), replies.at(1).at(1).toInt()};
        QCOMPARE(ids, (QSet<int>{1, 2}));
        QCOMPARE(replies.at(0).at(0).toByteArray(), QByteArray("{\"resultCode\":1}"));
        QCOMPARE(server.receivedBodies.size(), 2);
        QVERIFY(server.receivedBodies.contains("{\"a\":1}"));
        QVERIFY(server.receivedBodies.contains("{\"b\":2}"));
        for (const QByteArray &head : server.receivedHeads) {
            QVERIFY(head.startsWith("POST /v2.0/taskM/"));
            QVERIFY(head.contains("Content-Type: application/json"));
            // Header names may be written in upper or lower case, so the head is lowered before
            // the search; otherwise "Authorization" would slip past the check.
            QVERIFY(!head.toLower().contains("authorization"));
        }
        // The log names the address of a request and the outcome of its reply, but the posted body
        // must not appear in it, as the last check of this case makes sure.
        QVERIFY(!log.matching({"QNetworkRequest:", base + "/v2.0/taskM/getTaskMTpls"}).isEmpty());
        QVERIFY(!log.matching({"PostReply: ", "NoError"}).isEmpty());
        QVERIFY(log.matching({"{\"a\":1}"}).isEmpty());
    }

    void aFailedRequestGivesAnEmptyReply_data()
    {
        QTest::addColumn<QString>("failure");
        // An empty text means that the row expects no particular error name in the log, and the
        // log check is then left out.
        QTest::addColumn<QString>("error");
        QTest::newRow("untrusted certificate") << "stranger" << "SslHandshakeFailedError";
        QTest::newRow("plain http base") << "http" << "";
        QTest::newRow("no answer") << "silent" << "OperationCanceledError";
    }

    void aFailedRequestGivesAnEmptyReply()
    {
        QFETCH(QString, failure);
        QFETCH(QString, error);
        const bool stranger = failure == QLatin1String("stranger");
        // Certificate and key are chosen by the same flag, since a server cannot complete a
        // handshake with a key that does not belong to its certificate.
        LoopbackHttpsServer server(stranger ? m_certificates.stranger() : m_certificates.server(),
                                   stranger ? m_certificates.strangerKey() : m_certificates.serverKey());
        server.replyBody = "{\"resultCode\":1}";
        server.answers = failure != QLatin1String("silent");
        // Short only where the server is silent: the other rows end by their
        // own failure however busy the machine.
        TLWebApiTransport::SetTransferTimeout(server.answers ? kSlowWaitMs : 300);
        const QString scheme = failure == QLatin1String("http") ? QStringLiteral("http") : QStringLiteral("https");
        serveApiAt(QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(server.serverPort()));
        QSignalSpy replies(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes);
        LogCapture log;
        const int id = TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getTaskMTpls"), "{}");
        QCOMPARE(replies.size(), 0); // never before the id is in the caller's hands
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 1, kSlowWaitMs);
        // The failure is reported by the same signal as a success, with the id of the request and
        // an empty body, so a waiting page can tell which of its requests has ended.
        QCOMPARE(replies.first().at(1).toInt(), id);
        QVERIFY(replies.first().at(0).toByteArray().isEmpty());
        if (!error.isEmpty())
            QVERIFY(!log.matching({"PostReply: ", error}).isEmpty());
        // With a plain http base the post must not arrive: the server has seen no body at all by
        // the time the empty reply is there.
        if (failure == QLatin1String("http"))
            QVERIFY(server.receivedBodies.isEmpty());
        // The timeout is a static setting of the transport and outlives this case. Left at the 300
        // ms of the silent row, it could cut off slow but good answers in later cases.
        TLWebApiTransport::SetTransferTimeout(30000);
    }

    void theOngoingListFollowsItsFilter_data()
    {
        // kind is the index of the filter and of its page, filterType the number sent to the
        // server, which is one higher: index 0 asks for 1, index 2 for 3.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("filterType");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("all") << 0 << 1 << QStringList{"Evacuation drill review", "Replace first-aid kits"};
        QTest::newRow("started by me") << 1 << 2 << QStringList{"Evacuation drill review"};
        QTest::newRow("started by others") << 2 << 3 << QStringList{"Replace first-aid kits"};
    }

    void theOngoingListFollowsItsFilter()
    {
        QFETCH(int, kind);
        QFETCH(int, filterType);
        QFETCH(QStringList, names);
        TLOngoningTaskList page(nullptr);
        page.resize(420, 600);
        page.show();
        page.LoadTaskList(kSafetyTeam);
        // LoadTaskList() opens the page of index 0 by itself, so the filter is switched for the
        // other rows alone.
        if (kind != 0)
            page.onCurrentIndexChanged(kind);
        TLAllOngoingTaskList *list = page.Page(kind);
        QVERIFY(list);
        // An empty pending list says that the answer was taken, while the scroll area shows up
        // once there are rows to see. Both are awaited before the rows are read.
        QTRY_VERIFY_WITH_TIMEOUT(list->PendingIds().isEmpty(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(list->ScrollArea()->isVisible(), kSlowWaitMs);
        QStringList shown;
        for (TLOngoingTaskItem *row : list->Rows())
            shown << row->TaskInfo().taskMName;
        QCOMPARE(shown, names);
        // The page of the first filter asked as well; the two may arrive in either order.
        QJsonObject body;
        // Keeps the last body with the wanted filter. If there was none, body stays empty, its
        // filterType reads 0, and the comparison below fails because the expected values run from
        // 1 to 3.
        for (const QString &text : bodiesOf(QStringLiteral("getOngoingTaskMList")))
            if (Object(text).value(QLatin1String("filterType")).toInt() == filterType)
                body = Object(text);
        QCOMPARE(body.value(QLatin1String("filterType")).toInt(), filterType);
        // Going through QVariant reads the id whether the JSON holds it as a number or as text,
        // and gives the full 64-bit type for the comparison.
        QCOMPARE(body.value(QLatin1String("groupId")).toVariant().toLongLong(), kSafetyTeam);
        QCOMPARE(body.value(QLatin1String("userId")).toVariant().toLongLong(), qint64(100001));
        // The first filter's answer has come too: none is left on its way to
        // take a later case's scripted reply.
        QTRY_VERIFY_WITH_TIMEOUT(page.Page(0)->PendingIds().isEmpty(), kSlowWaitMs);
        if (kind == 0) {
            // In the unfiltered list the first task is past its due date and shown in red, while
            // the last one has the plain grey. The labels must be visible, so the page has been
            // shown above.
            TLOngoingTaskItem *overdue = list->Rows().first();
            QVERIFY(overdue->due_label->isVisible());
            QCOMPARE(overdue->due_label->styleSheet(), QStringLiteral("color: red;"));
            QCOMPARE(list->Rows().last()->due_label->styleSheet(), QStringLiteral("color: rgb(84,84,84)"));
            KeepScreenshot(&page, QStringLiteral("ongoing_list"));
        }
    }

    // Duplicates, the empty text, and a reload forgetting what it asked before.
    void theOngoingRowsOfAReply()
    {
        TLAllOngoingTaskList list(nullptr, 1);
        list.resize(400, 500);
        list.show();
        // Two entries with the same taskMId must give one row, and the first one wins: the row
        // reads "A", and "B" is dropped.
        const QJsonObject twice{{"resultCode", 1},
                                {"data", QJsonObject{{"taskMList", QJsonArray{QJsonObject{{"taskMId", 5}, {"taskMName", "A"}},
                                                                              QJsonObject{{"taskMId", 5}, {"taskMName", "B"}}}}}}};
        m_standIn.scriptReply(QStringLiteral("taskM/getOngoingTaskMList"), Text(twice));
        list.LoadTaskList(kSafetyTeam);
        QTRY_VERIFY_WITH_TIMEOUT(list.PendingIds().isEmpty(), kSlowWaitMs);
        QCOMPARE(list.Rows().size(), 1);
        QCOMPARE(list.Rows().first()->TaskInfo().taskMName, QStringLiteral("A"));
        const QJsonObject none{{"resultCode", 1}, {"data", QJsonObject{{"taskMList", QJsonArray()}}}};
        m_standIn.scriptReply(QStringLiteral("taskM/getOngoingTaskMList"), Text(none));
        m_standIn.scriptReply(QStringLiteral("taskM/getOngoingTaskMList"), Text(none));
        list.LoadTaskList(kSafetyTeam);
        QCOMPARE(list.PendingIds().size(), 1);
        list.onRetryLoading();
        // The retry replaces the pending id instead of adding one, so the answer to the earlier
        // request no longer counts. Two ids here would mean that a late old answer could still
        // fill the list.
        QCOMPARE(list.PendingIds().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(list.PendingIds().isEmpty(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(list.EmptyLabel()->isVisible(), kSlowWaitMs);
        QCOMPARE(list.EmptyLabel()->text(), QStringLiteral("No matching records found."));
        // A resultCode of 1 is success; 0 is a failure even though the HTTP request itself went
        // through, so the failure line appears and the list is hidden.
        m_standIn.scriptReply(QStringLiteral("taskM/getOngoingTaskMList"), Text({{"resultCode", 0}}));
        list.LoadTaskList(kSafetyTeam);
        QTRY_VERIFY_WITH_TIMEOUT(list.LoadingPanel()->FailureLine()->isVisible(), kSlowWaitMs);
        QVERIFY(!list.ScrollArea()->isVisible());
    }

    void theToDoListFollowsItsFilter_data()
    {
        // The status sent is not the index plus one: the filters at 0, 1 and 2 ask for 3, 1 and 2.
        // A change to the order of the filters has to keep this mapping.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("subTasks");
        QTest::newRow("uncompleted") << 0 << 3 << QStringList{"Check the assembly points", "List the empty kits"};
        QTest::newRow("all") << 1 << 1 << QStringList{"Check the assembly points", "List the empty kits"};
        QTest::newRow("completed") << 2 << 2 << QStringList{};
    }

    void theToDoListFollowsItsFilter()
    {
        QFETCH(int, index);
        QFETCH(int, status);
        QFETCH(QStringList, subTasks);
        TLOngoningAssignedMeListFrame page(nullptr);
        page.resize(420, 600);
        page.show();
        page.LoadTaskList(kSafetyTeam, index);
        QTRY_VERIFY_WITH_TIMEOUT(page.PendingIds().isEmpty(), kSlowWaitMs);
        QCOMPARE(page.LoadState(), 1);
        QStringList shown;
        QStringList states;
        // Walks the groups in order and flattens their rows, so shown and states stay in step: the
        // first name belongs to the first state. Each row must also carry the taskMId of the group
        // it hangs under.
        for (TLAssignedMeListItem *group : page.Groups()->Groups())
            for (TLSubAssignedMeListItem *row : group->Rows()) {
                shown << row->SubTaskInfo().subTaskName;
                states << row->status_label->text();
                QCOMPARE(row->SubTaskInfo().taskMId, group->TaskInfo().taskMId);
            }
        QCOMPARE(shown, subTasks);
        QCOMPARE(Object(bodiesOf(QStringLiteral("getSubTasksAssignedToUser")).last()).value(QLatin1String("status")).toInt(),
                 status);
        if (subTasks.isEmpty()) {
            QVERIFY(page.Groups()->EmptyLabel()->isVisible());
            QCOMPARE(page.Groups()->EmptyLabel()->text(), QStringLiteral("No matching records found."));
        } else {
            QCOMPARE(states, (QStringList{"Open", "In Progress"}));
            // The line belongs under the last group alone. The pair of checks needs at least two
            // groups, since with one the first would also be the last.
            QVERIFY(page.Groups()->Groups().last()->bottom_line->isVisible());
            QVERIFY(!page.Groups()->Groups().first()->bottom_line->isVisible());
        }
        if (index == 0)
            KeepScreenshot(&page, QStringLiteral("todo_list"));
    }

    // Only the latest request counts; events of other groups change nothing.
    void theToDoListReloadsOnItsGroupsEvents()
    {
        TLOngoningAssignedMeListFrame page(nullptr);
        page.resize(420, 600);
        page.LoadTaskList(kSafetyTeam, 0);
        // Switching the filter while the first request is under way leaves one pending id, the one
        // for index 2, so the answer for index 0 cannot overwrite the later choice.
        page.onCurrentIndexChanged(2);
        QCOMPARE(page.PendingIds().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(page.PendingIds().isEmpty(), kSlowWaitMs);
        QCOMPARE(page.CurrentIndex(), 2);
        // Taken after the pending list is empty, so the two requests above are already counted and
        // a further one can come from the events below alone.
        const int asked = bodiesOf(QStringLiteral("getSubTasksAssignedToUser")).size();
        BllTaskMStartInfoStructOut other;
        other.group_id = kFrontOffice;
        page.onCallbackTaskMStartInfo(other);
        QCOMPARE(bodiesOf(QStringLiteral("getSubTasksAssignedToUser")).size(), asked);
        BllTaskMStartInfoStructOut own;
        own.group_id = kSafetyTeam;
        page.onCallbackTaskMStartInfo(own);
        // The page is never shown in this case, so isVisible() would be false; isVisibleTo() asks
        // whether the panel would be seen if the page were.
        QVERIFY(page.LoadingPanel()->isVisibleTo(&page));
        QTRY_VERIFY_WITH_TIMEOUT(page.PendingIds().isEmpty(), kSlowWaitMs);
        // The reload keeps the filter chosen before: index 2 is still in force, so status 2 is
        // sent and not the 3 of the opening filter.
        QCOMPARE(Object(bodiesOf(QStringLiteral("getSubTasksAssignedToUser")).last()).value(QLatin1String("status")).toInt(), 2);
    }

    // 20 a page, more at the end of the scroll, none after the page total.
    void theCompletedListPagesOnScrolling()
    {
        TLMessageCollaborationCompleteFrame page(nullptr);
        page.resize(420, 500);
        page.show();
        page.LoadCompletedTasks(kSafetyTeam);
        QTRY_COMPARE_WITH_TIMEOUT(page.Rows().size(), 20, kSlowWaitMs);
        // There are 45 completed tasks: two pages of 20 and one of 5 make 3. Page indexes start at
        // 0, so after the first page the next index is 1.
        QCOMPARE(page.PageTotal(), 3);
        QCOMPARE(page.NextPageIndex(), 1);
        QCOMPARE(page.Rows().first()->TaskInfo().taskMName, QStringLiteral("Monthly safety walk 45"));
        QCOMPARE(page.Rows().first()->completer_label->text(), QStringLiteral("Completed By: Jamie Chen"));
        KeepScreenshot(&page, QStringLiteral("completed_list"));
        for (int expected : {40, 45, 45}) {
            QScrollBar *bar = page.ScrollArea()->verticalScrollBar();
            // The range of the bar grows when the new rows are laid out, which happens after they
            // are added. With a maximum of 0 there would be no end to scroll to.
            QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, kSlowWaitMs);
            bar->setValue(bar->maximum());
            // Called by hand as well, because setValue() emits no valueChanged when the bar
            // already stands at its maximum, as it may when a page adds no rows.
            page.onVerticalValueChanged(bar->maximum());
            QTRY_VERIFY_WITH_TIMEOUT(page.PendingIds().isEmpty(), kSlowWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(page.Rows().size(), expected, kSlowWaitMs);
        }
        // The three scrolls move the index from 1 over 2 and 3 to 4. The last of them adds no row,
        // and with the index past the page total of 3 a further scroll must send nothing.
        QCOMPARE(page.NextPageIndex(), 4);
        const int asked = bodiesOf(QStringLiteral("getCompletedtaskMList")).size();
        page.onVerticalValueChanged(page.ScrollArea()->verticalScrollBar()->maximum());
        QCOMPARE(bodiesOf(QStringLiteral("getCompletedtaskMList")).size(), asked);
        QCOMPARE(Object(bodiesOf(QStringLiteral("getCompletedtaskMList")).first()).value(QLatin1String("pageSize")).toInt(), 20);
    }

    // Ongoing first with "New"; the badge from the to-do count and the
    // group's count events only.
    void theTabsAndTheBadge()
    {
        TLMessageCollaborationFrame tabs(nullptr);
        tabs.resize(480, 640);
        tabs.show();
        tabs.ShowTab(1, kSafetyTeam);
        TLMessageCollaborationOngoingFrame *ongoing = tabs.OngoingPage();
        QVERIFY(ongoing);
        QTRY_VERIFY_WITH_TIMEOUT(ongoing->Header()->isVisible(), kSlowWaitMs);
        // SelectedList() is 1 for the ongoing list and 2 for the to-do list, and the selection has
        // to survive a visit to the completed tab, as the end of the case checks.
        QCOMPARE(ongoing->SelectedList(), 1);
        QVERIFY(tabs.NewButton()->isVisible());
        QCOMPARE(ongoing->Badge()->Text(), QStringLiteral("2"));
        QVERIFY(ongoing->Badge()->isVisible());
        // The list has a request of its own besides the count for the badge. It is waited for so
        // that the screenshot shows rows and nothing is left under way.
        QTRY_VERIFY_WITH_TIMEOUT(ongoing->OngoingList()->CurrentPage()->PendingIds().isEmpty(), kSlowWaitMs);
        KeepScreenshot(&tabs, QStringLiteral("tabs_ongoing"));
        BllTaskMTaskAssignedCountUpdateStructOut other;
        other.group_id = kFrontOffice;
        other.assigned_count = 9;
        ongoing->onCallbackTaskMTaskAssignedCountUpdate(other);
        QCOMPARE(ongoing->Badge()->Text(), QStringLiteral("2"));
        // Group and count in one initialiser. A count of 0 for the page's own group hides the
        // badge, whereas the 9 sent for the other group must leave it at "2".
        BllTaskMTaskAssignedCountUpdateStructOut own{kSafetyTeam, 0};
        ongoing->onCallbackTaskMTaskAssignedCountUpdate(own);
        QVERIFY(!ongoing->Badge()->isVisible());
        ongoing->onAssignedToMeClicked();
        QCOMPARE(ongoing->SelectedList(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(ongoing->ToDoList()->PendingIds().isEmpty(), kSlowWaitMs);
        tabs.onCompletedClicked();
        QVERIFY(!tabs.NewButton()->isVisible());
        QVERIFY(!tabs.IsCompleteFrameNull());
        tabs.onOngoingClicked();
        QVERIFY(tabs.NewButton()->isVisible());
        QCOMPARE(ongoing->SelectedList(), 2);
    }

    // Templates by name under the blank row; the kinds each row asks for;
    // a removal by the id the reply names.
    void theNewPageListsAndRemovesTemplates()
    {
        TLCollaborationNewFrame page(nullptr);
        page.resize(480, 640);
        page.show();
        // Four entries in no order, with id 2 given twice, have to become three rows sorted by
        // name.
        const QJsonObject three{{"resultCode", 1},
                                {"data", QJsonObject{{"taskMTpls", QJsonArray{QJsonObject{{"taskMTplId", 3}, {"taskMTplName", "gamma"}},
                                                                              QJsonObject{{"taskMTplId", 1}, {"taskMTplName", "beta"}},
                                                                              QJsonObject{{"taskMTplId", 2}, {"taskMTplName", "Alpha"}},
                                                                              QJsonObject{{"taskMTplId", 2}, {"taskMTplName", "Alpha"}}}}}}};
        m_standIn.scriptReply(QStringLiteral("taskM/getTaskMTpls"), Text(three));
        page.LoadTaskTemplates(kSafetyTeam);
        QTRY_VERIFY_WITH_TIMEOUT(page.ScrollArea()->isVisible(), kSlowWaitMs);
        QStringList names;
        for (TLCollaborationNewFrameItem *row : page.TemplateRows())
            names << row->Name();
        QCOMPARE(names, (QStringList{"Alpha", "beta", "gamma"}));

        page.LoadTaskTemplates(kSafetyTeam);
        QTRY_VERIFY_WITH_TIMEOUT(page.ScrollArea()->isVisible(), kSlowWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(page.TemplateRows().size(), 2, kSlowWaitMs);
        QCOMPARE(page.TemplateRows().first()->Name(), QStringLiteral("Fire drill follow-up"));
        QCOMPARE(page.TemplateRows().first()->count_label->text(), QStringLiteral("3 Sub-task(s)"));
        QVERIFY(!page.BlankRow()->edit_button->isVisibleTo(page.BlankRow()));
        KeepScreenshot(&page, QStringLiteral("new_task_page"));

        QSignalSpy opened(&page, &TLCollaborationNewFrame::SigCreateNewTaskTemplete);
        emit page.BlankRow()->SigViewClicked();
        emit page.TemplateRows().first()->SigViewClicked();
        emit page.TemplateRows().first()->SigEditClicked();
        page.NewTemplateButton()->click();
        QCOMPARE(opened.size(), 4);
        // The signal carries the template id and the kind of opening: 2 for a blank task, 3 to
        // start from a template, 1 to edit a template and 0 for a new template. Where no template
        // exists yet, the id is 0.
        QCOMPARE(opened.at(0), (QList<QVariant>{0ULL, 2}));
        QCOMPARE(opened.at(1), (QList<QVariant>{5001ULL, 3}));
        QCOMPARE(opened.at(2), (QList<QVariant>{5001ULL, 1}));
        QCOMPARE(opened.at(3), (QList<QVariant>{0ULL, 0}));

        m_standIn.scriptReply(QStringLiteral("taskM/removeTaskMTpl"), Text({{"resultCode", 0}}));
        emit page.TemplateRows().last()->SigDeleteClicked();
        // The refusal has to be in before the rows are counted. Two rows right after the click
        // would prove nothing, as a row goes away on the reply and not on the click.
        QVERIFY(answers_.Caught());
        QCOMPARE(page.TemplateRows().size(), 2);
        emit page.TemplateRows().last()->SigDeleteClicked();
        QTRY_COMPARE_WITH_TIMEOUT(page.TemplateRows().size(), 1, kSlowWaitMs);
        QCOMPARE(page.TemplateRows().first()->Name(), QStringLiteral("Fire drill follow-up"));
        QCOMPARE(Object(bodiesOf(QStringLiteral("removeTaskMTpl")).last()).value(QLatin1String("taskMTplId")).toInt(), 5002);
    }

    // The shell's way in for a manager, and a notice of a task that is gone.
    void theShellRoutesAManager()
    {
        QWidget holder;
        holder.resize(480, 640);
        // The shell is a child of holder and is deleted with it at the end of the case. It is
        // created after holder, which must outlive all use of the pointer.
        auto *shell = new TLCollaborationMainFrame(&holder);
        shell->resize(480, 640);
        holder.show();
        shell->ShowGroupTasks(kSafetyTeam);
        QVERIFY(shell->TabsPage());
        // QCOMPARE needs both sides to have the same type, hence the cast of the page pointer to
        // QWidget.
        QCOMPARE(shell->CurrentPage(), static_cast<QWidget *>(shell->TabsPage()));
        QVERIFY(!shell->OrdinaryPage());
        QTRY_VERIFY_WITH_TIMEOUT(shell->TabsPage()->OngoingPage()->Header()->isVisible(), kSlowWaitMs);
        shell->TabsPage()->NewButton()->click();
        QCOMPARE(shell->CurrentPage(), static_cast<QWidget *>(shell->TemplatesPage()));
        // Kind 3 with a template id opens the editor to start a task, which its title shows. The
        // back signals then have to lead through the template list to the tabs, one step each.
        emit shell->TemplatesPage()->SigCreateNewTaskTemplete(5001, 3);
        QCOMPARE(shell->CurrentPage(), static_cast<QWidget *>(shell->TemplateEditorPage()));
        QCOMPARE(shell->TemplateEditorPage()->Title(), QStringLiteral("Start Task"));
        emit shell->TemplateEditorPage()->SigBackTaskTemplateList();
        QCOMPARE(shell->CurrentPage(), static_cast<QWidget *>(shell->TemplatesPage()));
        emit shell->TemplatesPage()->SigBackOngoingList();
        QCOMPARE(shell->CurrentPage(), static_cast<QWidget *>(shell->TabsPage()));

        QSignalSpy back(shell, &TLCollaborationMainFrame::SigBackchat);
        TaskmStartInfoJsonStruct gone;
        gone.group_id = kSafetyTeam;
        gone.taskm_id = 424242;
        // The angle brackets test the escaping: the name is put into rich text, so "<drill>" must
        // arrive as "&lt;drill&gt;" or it would be read as a tag and disappear.
        gone.taskm_name = QStringLiteral("Old <drill>");
        shell->ShowStartInfo(gone);
        QVERIFY(shell->LoadingPanel()->isVisibleTo(shell));
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        QCOMPARE(back.first().first().toString(),
                 QStringLiteral("The task (<font style=\"font-weight:bold;\">Old &lt;drill&gt;</font>) no longer exists."));

        TaskmStartInfoJsonStruct ongoing;
        ongoing.group_id = kSafetyTeam;
        ongoing.taskm_id = 6001;
        ongoing.taskm_name = QStringLiteral("Evacuation drill review");
        // The status of the task is asked from the server first, so the details page appears after
        // a wait, and the loading panel must be gone by then.
        shell->ShowStartInfo(ongoing);
        QTRY_VERIFY_WITH_TIMEOUT(shell->OngoingDetailsPage(), kSlowWaitMs);
        QCOMPARE(shell->OngoingDetailsPage()->TaskId(), qint64(6001));
        QVERIFY(!shell->LoadingPanel()->isVisibleTo(shell));

        TaskmCloseInfoJsonStruct closed;
        closed.group_id = kSafetyTeam;
        closed.taskm_id = 7003;
        // A close notice leads to the completed details at once, without a wait for the server,
        // and the ongoing details page must be gone from the shell.
        shell->ShowCloseInfo(closed);
        QVERIFY(shell->CompletedDetailsPage());
        QVERIFY(!shell->OngoingDetailsPage());

        TaskmTaskStatusSubmitInfoJsonStruct submitted;
        submitted.group_id = kSafetyTeam;
        submitted.taskm_id = 7003;
        submitted.task_id = 77;
        shell->ShowStatusSubmitInfo(submitted);
        QTRY_VERIFY_WITH_TIMEOUT(shell->SubtaskDetailsPage(), kSlowWaitMs);
        // Type 3 remembers that the sub-task belongs to a completed task, so its back signal has
        // to lead to the completed details and not to a list.
        QCOMPARE(shell->SubtaskDetailsPage()->GetBackListType(), 3);
        emit shell->SubtaskDetailsPage()->SigBackList();
        QVERIFY(shell->CompletedDetailsPage());
        QCOMPARE(shell->CurrentPage(), static_cast<QWidget *>(shell->CompletedDetailsPage()));

        m_standIn.scriptReply(QStringLiteral("taskM/getTaskMStatusById"), Text({{"resultCode", 0}}));
        shell->ShowStartInfo(ongoing);
        QTRY_COMPARE_WITH_TIMEOUT(shell->LoadState(), 2, kSlowWaitMs);
        QVERIFY(shell->LoadingPanel()->FailureLine()->isVisible());
        shell->onRetryLoading();
        QTRY_VERIFY_WITH_TIMEOUT(shell->OngoingDetailsPage(), kSlowWaitMs);
    }

    // A plain member: "Task List", the membership check of sub-task notices,
    // and a reload once the user is online again. Last: it signs in anew.
    void theShellRoutesAMember()
    {
        BLLController::GetInstance()->BllLogout();
        QVERIFY(SettleStandIn(m_standIn));
        QVERIFY(signInAsSecondDemoUser(BLLController::GetInstance()));
        QWidget holder;
        holder.resize(480, 640);
        auto *shell = new TLCollaborationMainFrame(&holder);
        shell->resize(480, 640);
        holder.show();
        shell->ShowGroupTasks(kSafetyTeam);
        // For a member the shell builds the plain task list and no tabs at all, the reverse of
        // what a manager gets for the same group.
        QVERIFY(!shell->TabsPage());
        TLCrewlyOrdinaryFrame *list = shell->OrdinaryPage();
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(list->PendingIds().isEmpty(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(list->ScrollArea()->isVisible(), kSlowWaitMs);
        QCOMPARE(list->Groups()->Groups().size(), 1);
        QCOMPARE(list->Groups()->Groups().first()->Rows().first()->SubTaskInfo().subTaskName,
                 QStringLiteral("Order new kits"));
        KeepScreenshot(&holder, QStringLiteral("member_task_list"));

        const int asked = bodiesOf(QStringLiteral("getSubTasksAssignedToUser")).size();
        // A state structure with its default values must cause no reload, while state 125 must
        // cause one. The count is compared exactly, so a second reload would fail the case too.
        list->OnUserAuthState(CallbackUserAuthStateStructOut{});
        QCOMPARE(bodiesOf(QStringLiteral("getSubTasksAssignedToUser")).size(), asked);
        CallbackUserAuthStateStructOut online;
        online.auth_state = 125;
        list->OnUserAuthState(online);
        QTRY_VERIFY_WITH_TIMEOUT(list->PendingIds().isEmpty(), kSlowWaitMs);
        QCOMPARE(bodiesOf(QStringLiteral("getSubTasksAssignedToUser")).size(), asked + 1);

        QSignalSpy back(shell, &TLCollaborationMainFrame::SigBackchat);
        TaskmTaskAssigneeEditInfoJsonStruct notMine;
        notMine.group_id = kSafetyTeam;
        notMine.taskm_id = 6001;
        notMine.task_id = 6101;
        notMine.task_name = QStringLiteral("Check the assembly points");
        shell->ShowAssigneeEditInfo(notMine);
        // Sub-task 6101 is not assigned to this user, so the shell leaves with a message. The
        // notice has no taskm_name set, so "Evacuation drill review" has to come from what the
        // shell looks up.
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        QCOMPARE(back.first().first().toString(),
                 QStringLiteral("You have been removed from this sub-task (<font style=\"font-weight:bold;\">"
                                "Evacuation drill review: Check the assembly points</font>) already."));
        // Starts from the other notice to keep its group and task; the sub-task is the one
        // difference that matters, and 6102 is assigned to this user.
        TaskmTaskAssigneeEditInfoJsonStruct mine = notMine;
        mine.task_id = 6102;
        mine.task_name = QStringLiteral("Count the classes");
        shell->ShowAssigneeEditInfo(mine);
        QTRY_VERIFY_WITH_TIMEOUT(shell->SubtaskDetailsPage(), kSlowWaitMs);
        // The page opened from a member's notice has back type 2, in contrast to the 3 it has for
        // a manager coming from a completed task.
        QCOMPARE(shell->SubtaskDetailsPage()->GetBackListType(), 2);
        QCOMPARE(shell->SubtaskDetailsPage()->SubTaskId(), qint64(6102));
        QCOMPARE(shell->EntryMode(), 0);
    }

    // Client ids of sub-tasks: 32 lower-case hex digits, new each time; a
    // copied record is its own.
    void subTaskIdsAndRecords()
    {
        const QString first = NewSubtaskUuid();
        const QString second = NewSubtaskUuid();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(first).hasMatch());
        QVERIFY(first != second);
        SubtasksStructIn source;
        source.subtaskUuid = first;
        source.subtaskAssginees << SubtaskAssgineeInfo{100001, QStringLiteral("Alex Moreno")};
        // The lists inside are changed in the copy after copying. The source must keep its one
        // assignee and its empty dependency list, so no list may be shared by pointer between two
        // records.
        SubtasksStructIn copy = source;
        copy.subtaskAssginees.clear();
        copy.preSubtasks << SubtaskDependencyInfo{second, QStringLiteral("Next"), 0, 0, 0, 0, 0};
        QCOMPARE(source.subtaskAssginees.size(), 1);
        QVERIFY(source.preSubtasks.isEmpty());
    }

    // A template's name is shown as written: an "&" in it is no shortcut
    // mark, so neither letters nor a key are taken from it.
    void aTemplateNameShowsItsAmpersand()
    {
        TLTipTemplateUI chooser(nullptr, 1);
        chooser.SetTaskTemplateList({SubtaskTplsStruct{QStringLiteral("Fire & Safety"), 1, 0, 0}});
        // Qt buttons read "&" as the mark of a shortcut key: "R&D" set as it stands would give
        // Alt+D and lose the "&" on screen. An empty shortcut shows that the name was not read in
        // this way.
        QAbstractButton *row = chooser.Rows().first()->radio_button;
        QVERIFY(row->shortcut().isEmpty());
        TLTipTemplateUI tips(nullptr, 0);
        TipTemplateFileName tip;
        tip.report_file_name = QStringLiteral("R&D");
        tips.SetTipTemplateList({tip});
        QVERIFY(tips.Rows().first()->radio_button->shortcut().isEmpty());
    }

    // The chooser: sorted by name, one row per report template id, one
    // choice, one open eye; the eyes of other modes do nothing.
    void theTemplateChooser()
    {
        // The second argument is the mode: 1 lists task templates, 0 tip templates, and 7 further
        // down stands for a mode without a view of its own.
        TLTipTemplateUI chooser(nullptr, 1);
        chooser.SetEmptyText(QStringLiteral("No sub-task template is found."));
        chooser.SetTaskTemplateList({});
        QVERIFY(!chooser.HintLabel()->isHidden());
        // "alpha twin" has the id of "Alpha" and is dropped although its name differs, since rows
        // are told apart by the report template id. The other two must be sorted whatever order
        // they come in.
        chooser.SetTaskTemplateList({SubtaskTplsStruct{QStringLiteral("beta"), 2, 0, 0},
                                     SubtaskTplsStruct{QStringLiteral("Alpha"), 1, 0, 0},
                                     SubtaskTplsStruct{QStringLiteral("alpha twin"), 1, 0, 0}});
        QVERIFY(chooser.HintLabel()->isHidden());
        QStringList names;
        for (TLTipTemplateUIItem *row : chooser.Rows())
            names << row->GetTaskTemplate().subtaskTplName;
        QCOMPARE(names, (QStringList{"Alpha", "beta"}));
        QVERIFY(!chooser.HasCheckedItem());
        QCOMPARE(chooser.GetCheckedTaskTemplate().reportTplId, qint64(0));
        QSignalSpy chosen(&chooser, &TLTipTemplateUI::SigRadioBtnClicked);
        // Checking from code is silent, so a page can restore a choice without being told of it as
        // if the user had made it; the click below does emit.
        chooser.SetTaskTemplateChecked(true, 1);
        QCOMPARE(chosen.size(), 0);
        chooser.Rows().last()->radio_button->click();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chooser.GetCheckedTaskTemplate().reportTplId, qint64(2));
        QVERIFY(!chooser.Rows().first()->radio_button->isChecked());

        QSignalSpy views(&chooser, &TLTipTemplateUI::SigTaskTemplateView);
        chooser.Rows().first()->eye_button->click();
        chooser.Rows().last()->eye_button->click();
        QCOMPARE(views.size(), 2);
        // preview is 1 when an eye opens and 0 when it closes. Opening the second row's eye closes
        // the first without a signal for it, which is why two clicks give two signals.
        QCOMPARE(views.last().first().value<SubtaskTplsStruct>().preview, quint8(1));
        QVERIFY(chooser.Rows().first()->IsEyeClosed());
        chooser.Rows().last()->eye_button->click();
        QCOMPARE(views.last().first().value<SubtaskTplsStruct>().preview, quint8(0));
        QVERIFY(chooser.Rows().last()->IsEyeClosed());

        TLTipTemplateUI tips(nullptr, 0);
        TipTemplateFileName same;
        same.report_file_name = QStringLiteral("Bullying");
        // Tip templates have no id to compare, so equal names give two rows. Checking by name then
        // takes the first match alone, which keeps a single choice.
        tips.SetTipTemplateList({same, same});
        QCOMPARE(tips.Rows().size(), 2);
        tips.SetTipTemplateChecked(true, QStringLiteral("Bullying"));
        QVERIFY(tips.Rows().first()->radio_button->isChecked());
        QVERIFY(!tips.Rows().last()->radio_button->isChecked());
        QSignalSpy tipViews(&tips, &TLTipTemplateUI::SigTipTemplateView);
        tips.Rows().first()->eye_button->click();
        QCOMPARE(tipViews.size(), 1);
        // Puts the rows back to closed eyes, including the one opened by the click before.
        tips.SetItemsViewMode();
        QVERIFY(tips.Rows().first()->IsEyeClosed());

        TLTipTemplateUI other(nullptr, 7);
        other.SetTipTemplateList({same});
        other.Rows().first()->eye_button->click();
        QVERIFY(other.Rows().first()->IsEyeClosed());
    }

    // The comment box hands the trimmed comment on and stays; Cancel closes it.
    void theCommentBox()
    {
        QWidget owner;
        owner.show();
        auto *box = new TLCompeleteBoxUI(&owner);
        box->SetInfoText(QStringLiteral("Start the task <b>Drill</b>?"));
        box->SetPlaceholderText(QStringLiteral("Enter necessary information..."));
        box->SetCompleteButtonText(QStringLiteral("Start"));
        box->show();
        QCOMPARE(box->CompleteButton()->text(), QStringLiteral("Start"));
        QCOMPARE(box->CommentEdit()->placeholderText(), QStringLiteral("Enter necessary information..."));
        QSignalSpy done(box, &TLCompeleteBoxUI::SigCompelete);
        box->CommentEdit()->setPlainText(QStringLiteral("  all classes out  "));
        box->CompleteButton()->click();
        // The blanks around the comment are cut before it is handed on. The box stays open after
        // the signal, so closing it is left to whoever receives the comment.
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().first().toString(), QStringLiteral("all classes out"));
        QVERIFY(box->isVisible());
        box->CancelButton()->click();
        QVERIFY(!box->isVisible());
    }

    // The stand-in answers only the signed-in user about their own groups.
    void theTaskApiChecksTheCaller()
    {
        QSignalSpy replies(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes);
        // By now the second demo user is signed in, while the body names 100001, the first one.
        // The case depends on running after the member case; with the first user signed in the
        // request would be a permitted one.
        const int id = TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(
            QStringLiteral("getTaskMTpls"), "{\"groupId\":810002,\"userId\":100001}");
        // Replies to pages of earlier tests may still arrive: the one asked for is found by its id.
        const auto answer = [&replies, id]() {
            for (const QList<QVariant> &reply : replies)
                if (reply.at(1).toInt() == id)
                    return reply.at(0).toByteArray();
            return QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!answer().isEmpty(), kSlowWaitMs);
        // A refusal is a proper reply with resultCode 0 and not an empty body, which would stand
        // for a failed transport.
        QCOMPARE(Object(QString::fromUtf8(answer())).value(QLatin1String("resultCode")).toInt(), 0);
    }
};

// Provides the QApplication the widgets need and runs the private slots in the order in which they
// are declared.
QTEST_MAIN(TstTaskCollaboration)
#include "tst_task_collaboration.moc"
