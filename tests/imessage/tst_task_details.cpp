#include "bridge/tl_bllcontroller.h"
#include "collaboration/tl_add_dependency_ui.h"
#include "collaboration/tl_assignee_member_show_ui.h"
#include "collaboration/tl_crewly_member_selecte.h"
#include "collaboration/tl_collaboration_report_details_item.h"
#include "collaboration/tl_compelete_box_ui.h"
#include "collaboration/tl_message_collaboration_report_details.h"
#include "collaboration/tl_message_complete_report_details.h"
#include "collaboration/tl_message_subtask_details.h"
#include "collaboration/tl_message_subtask_edit_denpendecy.h"
#include "collaboration/tl_subtask_details_tpl_ui.h"
#include "collaboration/tl_sub_task_staus_code_item.h"
#include "collaboration/tl_task_details_texts.h"
#include "collaboration/tl_task_due_time_picker.h"
#include "collaboration/tl_task_template_info_frame.h"
#include "collaboration/tl_tip_template_dependency_ui.h"
#include "message/tl_message_group_list_updata.h"
#include "tl_basic_button.h"
#include "tl_basic_tree_widget.h"
#include "tl_calendar.h"
#include "tl_combox_popup.h"
#include "tl_corvane_stand_in.h"
#include "tl_queue_handled.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"
#include "tl_task_api_answers.h"
#include "tl_shown_tool_tip.h"
#include "tl_data_loading.h"
#include "tl_demo_sign_in.h"
#include "tl_keep_screenshot.h"
#include "tl_label.h"
#include "tl_loopback_https_server.h"
#include "tl_message_box_modal.h"
#include "tl_opened_urls.h"
#include "tl_text_highly_adaptive.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QPointer>
#include <QtTest>

namespace {

constexpr qint64 kSafetyTeam = 810002;
// The user that signInAsDemoUser() signs in: getSubTaskList carries this id as userId, and the
// cases tell "the user" from "another member" by it.
constexpr qint64 kAlex = 100001;
constexpr qint64 kJamie = 100002;
constexpr qint64 kRiley = 100003;
constexpr int kStatusSubmitSlot = 178;

QString Text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Text that does not parse, an empty string included, gives an empty object. A lookup in it then
// yields an undefined value, and the caller's comparison fails instead of the helper.
QJsonObject Object(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The detour through QVariant reads an id written as a JSON number or as a string of digits alike.
// A missing key gives 0.
qint64 Id(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toVariant().toLongLong();
}

// The confirmation boxes open now, as "title: text", with their captions.
struct ShownBox
{
    // The part after the colon is plain text read back from the view, so markup that was rendered
    // is gone and markup that was escaped appears as typed.
    QString text;
    QString ok;
    QString cancel;
    // Not owned. An entry is a snapshot, so use the pointer before the event loop gets a chance to
    // delete the box.
    UI_MessageBoxModal *box = nullptr;
};

// Walks the application's top-level windows afresh on each call, which lets
// QTRY_COMPARE_WITH_TIMEOUT poll it until a box turns up.
QList<ShownBox> ShownBoxes()
{
    QList<ShownBox> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<UI_MessageBoxModal *>(widget);
        // A closed box stays in the top-level list until its deferred deletion runs; the
        // visibility test keeps it out of the count.
        if (!box || !box->isVisible())
            continue;
        const auto *view = box->findChild<TLTextHighlyAdaptive *>();
        ShownBox entry;
        entry.text = box->windowTitle() + QStringLiteral(": ") + (view ? view->toPlainText() : QString());
        entry.ok = box->OkButton() ? box->OkButton()->text() : QString();
        entry.cancel = box->CancelButton() ? box->CancelButton()->text() : QString();
        entry.box = box;
        shown << entry;
    }
    return shown;
}

// Loops over the snapshot from ShownBoxes(), so closing a box does not disturb the walk. The
// deletion is deferred to the event loop, but close() has already hidden the box and later
// ShownBoxes() calls leave it out.
void CloseBoxes()
{
    for (const ShownBox &entry : ShownBoxes()) {
        entry.box->close();
        entry.box->deleteLater();
    }
}

} // namespace

// The task and sub-task detail pages against the stand-in's task API,
// through the real transport and bridge.
class TstTaskDetails : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    // The client's data directory for the whole run. As a member it outlives all the cases and is
    // removed with the test object.
    QTemporaryDir m_data;
    TestCertificates m_certificates;
    TaskApiAnswers answers_;

    // The list grows over the whole run, so a case must note its size before acting and compare
    // against that, not against a fixed count. The "taskM/" prefix is added here, while
    // scriptReply() wants the full path.
    QStringList bodiesOf(const QString &method) { return m_standIn.requestTextsOf(QStringLiteral("taskM/") + method); }
    // With nothing recorded the index is -1, for which value() returns an empty string, and the
    // result is an empty object.
    QJsonObject lastBody(const QString &method) { return Object(bodiesOf(method).value(bodiesOf(method).size() - 1)); }

    // The stand-in records a body when it arrives: after the call returned.
    QJsonObject awaitBody(const QString &method, int before)
    {
        (void)QTest::qWaitFor([&] { return bodiesOf(method).size() > before; }, kSlowWaitMs);
        // The outcome of the wait is dropped. After a timeout this is still the last body there
        // is, possibly an older one or an empty object, so it is the caller's comparisons that
        // have to notice.
        return lastBody(method);
    }

    // The members picked as the sub-task's assignees, with the picker the
    // page opens; the body the stand-in received.
    QJsonObject pickAssignees(TLMessageSubtaskDetails &page, const QList<qint64> &ids)
    {
        page.onSetAssignee();
        const QList<TLCrewlyMemberSelecte *> pickers = page.findChildren<TLCrewlyMemberSelecte *>();
        if (pickers.isEmpty())
            return QJsonObject();
        // A case may pick more than once on one page, and an earlier picker marked by
        // deleteLater() can still be a child then. New children are appended, so the last one
        // belongs to this call.
        QPointer<TLCrewlyMemberSelecte> picker = pickers.last();
        // The id doubles as the name. assigneeChanges() expects real names in the label
        // afterwards, so these texts must not be what the page ends up showing.
        QList<SubtaskAssgineeInfo> picked;
        for (qint64 id : ids)
            picked.append(SubtaskAssgineeInfo{id, QString::number(id)});
        picker->SetSelectedMembers(picked);
        // Counted directly before the OK signal, so that the request it causes is the one awaited
        // below.
        const int asked = bodiesOf(QStringLiteral("modifySubTaskAssignee")).size();
        // Stands in for a click on the picker's OK. What the page does in response may delete the
        // picker, which is why it is held in a QPointer and tested before deleteLater().
        emit picker->SigOk();
        if (picker)
            picker->deleteLater();
        return awaitBody(QStringLiteral("modifySubTaskAssignee"), asked);
    }

    // The pages show their scroll area once they have loaded, and that is the sign waited for. A
    // timeout is recorded as a failure but returns from this helper only; the calling case goes on
    // with its next line.
    static void waitLoaded(QScrollArea *area) { QTRY_VERIFY_WITH_TIMEOUT(area->isVisible(), kSlowWaitMs); }

    static void openTask(TLMessageCollaborationReportDetails &page, qint64 task)
    {
        // The low height matters: theOngoingTaskShowsItsSubtasksAndHistory() needs content taller
        // than the view, or the scroll bar has no range to move in.
        page.resize(480, 400);
        page.show();
        // The task id must be set first, because ResetDetails() is given just the group.
        page.SetReportId(task);
        page.ResetDetails(kSafetyTeam);
        waitLoaded(page.ScrollArea());
    }

    // Loads one sub-task of the safety team's task into the page and returns when the page can be
    // read.
    void openSubtask(TLMessageSubtaskDetails &page, qint64 subtask, qint64 task)
    {
        page.resize(480, 700);
        page.show();
        page.LoadSubtaskDetail(kSafetyTeam, subtask, task);
        QTRY_VERIFY_WITH_TIMEOUT(page.ScrollArea()->isVisible(), kSlowWaitMs);
        // The visible area alone is not enough for the cases that read the status: it counts as
        // known once it is 0 or more.
        QTRY_VERIFY_WITH_TIMEOUT(page.CurrentStatus() >= 0, kSlowWaitMs);
    }

private slots:
    // Runs once before all cases. A failed check here makes QtTest skip them, so nothing later has
    // to test for a missing sign-in or web host.
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        QVERIFY(m_certificates.isValid());
        m_standIn.reset();
        BllTLLogicInitStructIn init;
        init.file_path = m_data.path();
        // The logic layer needs its data directory before the sign-in; 0 means it started.
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        // Adds to a copy of the present default, so the authorities already known are kept.
        // Setting it back as the default affects TLS connections made from then on, which is why
        // it happens before the web host is started.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(m_certificates.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
        // The certificate and key travel as PEM text inside the JSON command; the reply's "ok"
        // tells whether the host took them and runs.
        const QJsonObject started =
            m_standIn.control(QJsonObject{{"op", "web_host.start"},
                                          {"certificate", QString::fromLatin1(m_certificates.server().toPem())},
                                          {"key", QString::fromLatin1(m_certificates.serverKey().toPem())}});
        QVERIFY(started.value(QLatin1String("ok")).toBool());
    }

    // QtTest calls this after each case, and after each data row of a case, also when the case
    // failed half-way. A box left by a failed row therefore does not count in the next row's
    // ShownBoxes().
    void cleanup()
    {
        // An empty function removes the scripted answer. aPageGoneDuringTheCalendarSendsNothing()
        // needs the real calendar to open, so an answer left by theTaskDueTimeIsSetAndCleared()
        // would spoil it.
        SetTaskDueTimePickerAnswer({});
        CloseBoxes();
        // No request of a case is still on its way to take a later case's scripted reply.
        QVERIFY(answers_.Caught());
    }

    // QtTest runs the function of the same name without "_data" once for each row. The rows cover
    // the three forms of the header: no brackets for a total of 0, a plain 0 when none is
    // completed, and a coloured count from 1 up.
    void theTextsOfTheDetails_data()
    {
        QTest::addColumn<int>("completed");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("header");
        QTest::newRow("none") << 0 << 0 << QStringLiteral("Sub-task List");
        QTest::newRow("none completed") << 0 << 3 << QStringLiteral("Sub-task List (0/3)");
        QTest::newRow("one completed")
            << 1 << 3 << QStringLiteral("Sub-task List (<span style=\"color:#94da74\">1</span>/3)");
    }

    void theTextsOfTheDetails()
    {
        QFETCH(int, completed);
        QFETCH(int, total);
        QFETCH(QString, header);
        QCOMPARE(SubtaskListHeaderText(completed, total), header);
        // The typed <b> is escaped and shows as text, while a <br> in the name is kept as a real
        // line break.
        QCOMPARE(TaskBoldName(QStringLiteral("<b>a</b><br>b")),
                 QStringLiteral("<font style=\"font-weight:bold;\">&lt;b&gt;a&lt;/b&gt;<br>b</font>"));
        // Given out of order on purpose. With kAlex as the own id, "c" moves to the front and the
        // rest sort by name: c, a, b. The id 99 matches nobody, so plain name order remains: a, b,
        // c.
        const QList<TaskAssigneeInfo> people{{QStringLiteral("b"), 7}, {QStringLiteral("c"), kAlex}, {QStringLiteral("a"), 8}};
        QCOMPARE(JoinedAssigneeNames(people, kAlex), QStringLiteral("c, a, b"));
        QCOMPARE(JoinedAssigneeNames(people, 99), QStringLiteral("a, b, c"));
    }

    // Rows in sequence order, the counts, the user's own task's Complete,
    // and history pages while scrolling (none while one is awaited).
    void theOngoingTaskShowsItsSubtasksAndHistory()
    {
        TLMessageCollaborationReportDetails page(nullptr, 0);
        openTask(page, 6001);
        const QJsonObject asked = lastBody(QStringLiteral("getSubTaskList"));
        QCOMPARE(Id(asked, "groupId"), kSafetyTeam);
        QCOMPARE(Id(asked, "userId"), kAlex);
        QCOMPARE(Id(asked, "taskMId"), qint64(6001));
        QStringList names;
        for (CollaborationReportDetailsItem *row : page.Rows())
            names << row->Subtask().subtaskName;
        QCOMPARE(names, (QStringList{"Check the assembly points", "Count the classes", "Write up the lessons learned"}));
        // Each row's record carries the id of the task it belongs to in extra_id.
        QCOMPARE(page.Rows().first()->Subtask().extra_id, qint64(6001));
        QCOMPARE(page.HeaderLabel()->text(), SubtaskListHeaderText(2, 3));
        QVERIFY(page.CompleteButton()->isVisible());
        QCOMPARE(page.Rows().first()->AssigneeLabel()->text(), QStringLiteral("Assignee: Alex Moreno"));
        QCOMPARE(page.Rows().first()->StatusLabel()->text(), QStringLiteral("Open"));
        QVERIFY(page.Rows().first()->DueTimeLabel()->isVisibleTo(page.Rows().first()));
        QCOMPARE(page.Rows().first()->DueTimeLabel()->styleSheet(), QStringLiteral("color: red;"));
        QVERIFY(!page.Rows().at(2)->DueTimeLabel()->isVisibleTo(page.Rows().at(2)));
        QCOMPARE(page.Rows().at(1)->DependencyLabel()->text(), QStringLiteral("Dependency: 2"));

        // The history of 6001 has 14 lines and a page holds 10: index 0 brings 10 here, index 1
        // the other 4 after scrolling. Cases that change this task add lines to its history, so
        // they have to stay below this one.
        QTRY_COMPARE_WITH_TIMEOUT(page.History().LineCount(), 10, kSlowWaitMs);
        const QJsonObject first = lastBody(QStringLiteral("getTaskMAndSubtaskHistory"));
        QCOMPARE(first.value(QLatin1String("historyType")).toInt(), 1);
        QCOMPARE(first.value(QLatin1String("pageIndex")).toInt(), 0);
        QCOMPARE(first.value(QLatin1String("pageSize")).toInt(), 10);
        QCOMPARE(Id(first, "id"), qint64(6001));
        QVERIFY(page.History().LineText(0).startsWith(QStringLiteral("Alex Moreno reminded the assignees, ")));
        KeepScreenshot(&page, QStringLiteral("task_details"));
        const int asks = bodiesOf(QStringLiteral("getTaskMAndSubtaskHistory")).size();
        QScrollBar *bar = page.ScrollArea()->verticalScrollBar();
        // While the maximum is 0, setting the bar to its maximum changes nothing and emits no
        // signal, so the range has to be there first.
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, kSlowWaitMs);
        // Moving the bar emits valueChanged, which makes the page ask for history page 1.
        bar->setValue(bar->maximum());
        page.onVerticalValueChanged(bar->value()); // the page is still awaiting it: nothing more
        QTRY_COMPARE_WITH_TIMEOUT(page.History().LineCount(), 14, kSlowWaitMs);
        // One request for two notifications: had the direct call above asked as well, this would
        // be asks + 2.
        QCOMPARE(bodiesOf(QStringLiteral("getTaskMAndSubtaskHistory")).size(), asks + 1);
        QCOMPARE(lastBody(QStringLiteral("getTaskMAndSubtaskHistory")).value(QLatin1String("pageIndex")).toInt(), 1);
    }

    void theCompleteButtonIsTheStartersOnly()
    {
        TLMessageCollaborationReportDetails page(nullptr, 0);
        openTask(page, 6002);
        QVERIFY(!page.CompleteButton()->isVisible());
        // Holds as long as no sub-task has been added to 6002. aNewSubtaskAndItsErrors() and
        // theAddButtonOpensTheEditorAndItsResultIsSent() add some and therefore come later.
        QCOMPARE(page.HeaderLabel()->text(), QStringLiteral("Sub-task List (0/2)"));
    }

    // A chosen time is sent and shown, the history starts again; Clear
    // sends 0 and brings the prompt back.
    void theTaskDueTimeIsSetAndCleared()
    {
        TLMessageCollaborationReportDetails page(nullptr, 0);
        openTask(page, 6002);
        // Built from local time and shown in local time, so the expected label is the same in any
        // time zone. The label puts the month first: 6 May gives 05/06.
        const qint64 chosen = QDateTime(QDate(2030, 5, 6), QTime(7, 8, 9)).toMSecsSinceEpoch();
        // The answer is kept until cleanup() runs, when this function's locals are gone, hence the
        // capture by value. Returning true means the user confirmed a time.
        SetTaskDueTimePickerAnswer([chosen](const QString &, qint64 *due) {
            *due = chosen;
            return true;
        });
        page.onShowDueTime();
        QTRY_COMPARE_WITH_TIMEOUT(page.DueTimeLabel()->text(), QStringLiteral("05/06/2030 07:08:09"), kSlowWaitMs);
        QJsonObject body = lastBody(QStringLiteral("modifyTaskMandSubTaskDueTime"));
        QCOMPARE(body.value(QLatin1String("modifyType")).toInt(), 1);
        QCOMPARE(Id(body, "dueTime"), chosen);
        // The change is to the task itself, so the sub-task id goes out as 0.
        QCOMPARE(Id(body, "subTaskId"), qint64(0));
        QCOMPARE(Id(body, "taskMId"), qint64(6002));
        QTRY_VERIFY_WITH_TIMEOUT(page.History().LineText(0).startsWith(QStringLiteral("Alex Moreno set the due time")), kSlowWaitMs);
        // A confirmed time of 0 is how Clear arrives, different from returning false.
        SetTaskDueTimePickerAnswer([](const QString &, qint64 *due) {
            *due = 0;
            return true;
        });
        page.onShowDueTime();
        QTRY_COMPARE_WITH_TIMEOUT(page.DueTimeLabel()->text(), QStringLiteral("Click to set due time"), kSlowWaitMs);
        QCOMPARE(Id(lastBody(QStringLiteral("modifyTaskMandSubTaskDueTime")), "dueTime"), qint64(0));
        // The reload asks for page 0 again, whatever page had been reached.
        QCOMPARE(lastBody(QStringLiteral("getTaskMAndSubtaskHistory")).value(QLatin1String("pageIndex")).toInt(), 0);
    }

    // A page that goes while its calendar is open (the client exits, or the
    // page is closed by a reply) is not touched when the calendar returns.
    void aPageGoneDuringTheCalendarSendsNothing()
    {
        // On the heap, because the case deletes it while the calendar is open.
        auto *page = new TLMessageCollaborationReportDetails(nullptr, 0);
        openTask(*page, 6002);
        const int asked = bodiesOf(QStringLiteral("modifyTaskMandSubTaskDueTime")).size();
        QPointer<TLMessageCollaborationReportDetails> alive(page);
        bool cleared = false;
        QTimer watch;
        // A timer can act while the calendar is still open on top of the mouse press below. The
        // lambda refers to this function's locals, which is sound because watch is a local too and
        // its connection ends with it.
        connect(&watch, &QTimer::timeout, this, [&] {
            UICalendar *calendar = nullptr;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *shown = qobject_cast<UICalendar *>(window); shown && shown->isVisible())
                    calendar = shown;
            }
            // The first ticks may come before the calendar is shown; the next one, 10 ms later,
            // looks again.
            if (!calendar)
                return;
            // The page's own windows go with it, so the list above is not walked again.
            watch.stop();
            // The order is the point of the case: the page goes first, then Clear is clicked, so
            // the calendar hands its result back to a caller whose page no longer exists.
            delete page;
            calendar->ClearButton()->click();
            cleared = true;
        });
        watch.start(10);
        // The last use of page. It is deleted before the checks below, which may look only at the
        // QPointer and the request count.
        QTest::mousePress(page->DueTimeLabel(), Qt::LeftButton);
        QTRY_VERIFY(cleared);
        QVERIFY(!alive);
        QCOMPARE(bodiesOf(QStringLiteral("modifyTaskMandSubTaskDueTime")).size(), asked);
    }

    // Every Complete opens one box; a closed box goes.
    void completionBoxesDoNotPileUp()
    {
        TLMessageCollaborationReportDetails page(nullptr, 0);
        openTask(page, 6001);
        page.CompleteButton()->click();
        // The QPointer becomes null when the box is destroyed, so the QTRY_VERIFY below proves
        // deletion and not just hiding.
        QPointer<TLCompeleteBoxUI> first = page.CompleteBox();
        QVERIFY(first && first->isVisible());
        first->CancelButton()->click();
        QTRY_VERIFY(!first);
        page.CompleteButton()->click();
        QPointer<TLCompeleteBoxUI> second = page.CompleteBox();
        QVERIFY(second && second->isVisible());
        // A second click while the box is open replaces it.
        page.CompleteButton()->click();
        QTRY_VERIFY(!second);
        QVERIFY(page.CompleteBox() && page.CompleteBox()->isVisible());
        // Counts hidden children too: one box means the replaced one is really gone and not only
        // out of sight.
        QCOMPARE(page.findChildren<TLCompeleteBoxUI *>().size(), 1);
        page.CompleteBox()->CancelButton()->click();
        QTRY_VERIFY(page.findChildren<TLCompeleteBoxUI *>().isEmpty());
    }

    void aNewSubtaskAndItsErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("assignee");
        // An empty message marks the row whose sub-task is taken; the others name the box
        // expected. The accepted row is last because it leaves a further sub-task in the task.
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << QString() << kAlex << QStringLiteral("Notification: No sub-tasks added.");
        QTest::newRow("nobody") << QStringLiteral("Tidy up") << qint64(-4)
                                << QStringLiteral("Notification: Some assignee(s) no longer exist.");
        QTest::newRow("not in the group") << QStringLiteral("Tidy up") << qint64(424242)
                                          << QStringLiteral("Notification: Some assignee(s) are no longer in this group.");
        QTest::newRow("added") << QStringLiteral("Tidy up") << kJamie << QString();
    }

    void aNewSubtaskAndItsErrors()
    {
        QFETCH(QString, name);
        QFETCH(qint64, assignee);
        QFETCH(QString, message);
        TLMessageCollaborationReportDetails page(nullptr, 0);
        openTask(page, 6002);
        // Read from the page instead of being fixed, since sub-tasks added earlier in the run are
        // still there.
        const int rows = page.Rows().size();
        SubtasksStructIn subtask;
        subtask.subtaskName = name;
        // The row count, padded to two digits, ends the uuid: with 2 rows it ends in 02. The
        // number grows with each sub-task taken, which keeps the uuids of added ones apart.
        subtask.subtaskUuid = QStringLiteral("f00000000000000000000000000000%1").arg(rows, 2, 10, QLatin1Char('0'));
        subtask.subtaskAssginees.append(SubtaskAssgineeInfo{assignee, QString()});
        SubtaskDependencyInfo pre;
        pre.subtaskUuid = QStringLiteral("d4a3f5e6b7c8494a1d2e3f4a5b6c7d82");
        subtask.preSubtasks.append(pre);
        const int asked = bodiesOf(QStringLiteral("createSubTasks")).size();
        page.onAddTlpTemplateRes(0, subtask);
        // The request goes out even when the name is empty or the assignee unknown, so it is the
        // service that turns these down.
        const QJsonObject body = awaitBody(QStringLiteral("createSubTasks"), asked);
        const QJsonObject sent = body.value(QLatin1String("subtask")).toObject();
        // A new sub-task goes to the end of the sequence, which counts from 1: after 2 rows it is
        // number 3.
        QCOMPARE(Id(sent, "subtaskSqe"), qint64(rows + 1));
        QCOMPARE(Id(body, "taskmId"), qint64(6002));
        // The previous sub-tasks are sent as bare uuids, not as objects.
        QCOMPARE(sent.value(QLatin1String("pretask")).toArray(), QJsonArray{pre.subtaskUuid});
        if (message.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(page.Rows().size(), rows + 1, kSlowWaitMs);
            QCOMPARE(page.Rows().last()->Subtask().subtaskName, name);
            QCOMPARE(page.Rows().last()->Subtask().preSubtasks, QStringList{pre.subtaskUuid});
            return;
        }
        // A refusal shows one box and leaves the page as it was: still visible, with the old
        // number of rows.
        QTRY_COMPARE_WITH_TIMEOUT(ShownBoxes().size(), 1, kSlowWaitMs);
        QCOMPARE(ShownBoxes().first().text, message);
        QVERIFY(page.ScrollArea()->isVisible());
        QCOMPARE(page.Rows().size(), rows);
    }

    // The header's add button opens the editor for a running task; what it
    // hands back is sent, and the editor closes.
    void theAddButtonOpensTheEditorAndItsResultIsSent()
    {
        TLMessageCollaborationReportDetails page(nullptr, 0);
        openTask(page, 6002);
        QVERIFY(page.AddSubtaskButton()->isVisible());
        page.AddSubtaskButton()->click();
        // Guarded, since the page is expected to delete the editor once it has the result.
        QPointer<TLTaskTemplateInfoFrame> editor = page.findChild<TLTaskTemplateInfoFrame *>();
        QVERIFY(editor);
        QCOMPARE(editor->Type(), 2);
        QVERIFY(editor->DueTimeEdit());
        SubtasksStructIn subtask;
        subtask.subtaskName = QStringLiteral("Check the fence");
        subtask.subtaskUuid = QStringLiteral("f0000000000000000000000000000099");
        subtask.subtaskAssginees.append(SubtaskAssgineeInfo{kJamie, QString()});
        // Noted before the signal, because the page sends from within it.
        const int asked = bodiesOf(QStringLiteral("createSubTasks")).size();
        // Emitted by hand in place of filling in the form. The page has to send the sub-task and
        // get rid of the editor in response.
        emit editor->SigAddTlpTemplateRes(2, subtask);
        QTRY_VERIFY_WITH_TIMEOUT(!editor, kSlowWaitMs);
        const QJsonObject body = awaitBody(QStringLiteral("createSubTasks"), asked);
        QCOMPARE(body.value(QLatin1String("subtask")).toObject().value(QLatin1String("subtaskName")).toString(),
                 subtask.subtaskName);
    }

    void theCompletedTaskExportsItsReport_data()
    {
        QTest::addColumn<qint64>("task");
        QTest::addColumn<bool>("exported");
        QTest::newRow("with an export address") << qint64(7045) << true;
        QTest::newRow("without") << qint64(7044) << false;
    }

    void theCompletedTaskExportsItsReport()
    {
        QFETCH(qint64, task);
        QFETCH(bool, exported);
        // Has to exist before the button is clicked: it collects the addresses the page asks to
        // have opened.
        OpenedUrls opened;
        TLMessageCompleteReportDetails page(nullptr, 0);
        page.resize(480, 500);
        page.show();
        // As with the ongoing page, the id comes first, because LoadSubTaskList() takes just the
        // group.
        page.SetTaskId(task);
        page.LoadSubTaskList(kSafetyTeam);
        waitLoaded(page.ScrollArea());
        QCOMPARE(page.Rows().size(), 2);
        QCOMPARE(page.CompletedLabel()->text(), QStringLiteral("Completed By: Jamie Chen"));
        // A completed task without a due time leaves the label empty; the prompt to set one
        // belongs to the ongoing page.
        QCOMPARE(page.DueTimeLabel()->text(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(page.History().LineCount(), 2, kSlowWaitMs);
        // The button depends on the task having an export address. The history has arrived by now,
        // so a hidden button is not merely one that is still loading.
        QCOMPARE(page.ExportButton()->isVisible(), exported);
        if (!exported)
            return;
        KeepScreenshot(&page, QStringLiteral("completed_task_details"));
        QTest::mouseClick(page.ExportButton(), Qt::LeftButton);
        QCOMPARE(opened.urls.size(), 1);
        const QUrl url = opened.urls.first();
        // The beginning is compared up to "token=", since the token belongs to the session. That
        // one was sent at all is checked below.
        QVERIFY(url.toString().startsWith(QStringLiteral("https://demo.tolvaren.example/taskm/export?id=1&token=")));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("id")), QStringLiteral("1"));
        QVERIFY(query.hasQueryItem(QStringLiteral("token")));
        // The zone is that of the machine running the test, so the expected value is asked from Qt
        // instead of written down.
        QCOMPARE(query.queryItemValue(QStringLiteral("timeZone")), QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    }

    // The read-only list puts the signed-in user first, the others by name.
    void theReadOnlyAssigneeList()
    {
        QWidget owner;
        owner.show();
        // Owned by its parent and deleted together with owner at the end of the case.
        auto *list = new TLAssigneeMemberShowUI(&owner);
        // The signed-in user is named "Zed", which sorts last by name, so the first place can only
        // come from the id. Of the other two, "<" sorts before "J".
        list->SetAssigneeList({{kJamie, QStringLiteral("Jamie Chen")}, {kAlex, QStringLiteral("Zed")},
                               {7, QStringLiteral("<b>Avery</b> & co")}});
        QStringList rows;
        for (int index = 0; index < list->Tree()->topLevelItemCount(); ++index)
            rows << list->Tree()->topLevelItem(index)->text(0);
        QCOMPARE(rows, (QStringList{"Zed", "<b>Avery</b> & co", "Jamie Chen"}));
        // A name's markup shows as text in its tool tip.
        QCOMPARE(ShownToolTip(list->Tree()->topLevelItem(1)->toolTip(0)), QStringLiteral("<b>Avery</b> & co"));
    }

    // Who may open the status, by back-list kind and user.
    void theStatusPermission_data()
    {
        // The second constructor argument of the page. "neither" and "member's list" use the same
        // sub-task and differ only in this value, 0 against 2, which shows that kind 2 alone is
        // enough to open the status.
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("subtask");
        QTest::addColumn<qint64>("task");
        QTest::addColumn<bool>("arrow");
        QTest::newRow("assignee") << 0 << qint64(6101) << qint64(6001) << true;
        QTest::newRow("starter") << 1 << qint64(6103) << qint64(6001) << true;
        QTest::newRow("neither") << 0 << qint64(6202) << qint64(6002) << false;
        QTest::newRow("member's list") << 2 << qint64(6202) << qint64(6002) << true;
        QTest::newRow("completed task") << 3 << qint64(704501) << qint64(7045) << false;
    }

    void theStatusPermission()
    {
        QFETCH(int, kind);
        QFETCH(qint64, subtask);
        QFETCH(qint64, task);
        QFETCH(bool, arrow);
        TLMessageSubtaskDetails page(nullptr, kind);
        openSubtask(page, subtask, task);
        QCOMPARE(page.StatusArrow()->isVisible(), arrow);
        // Kind 3 has no arrow, yet its label stays enabled; elsewhere the two go together.
        QCOMPARE(page.StatusLabel()->isEnabled(), arrow || kind == 3);
        // A direct call, past the label and its enabled state. Of the kinds tried here, 3 is the
        // one for which it yields no popup.
        page.onShowSubtaskStatus();
        QCOMPARE(page.StatusPopup() != nullptr, kind != 3);
    }

    void theSubtaskDetailsAndItsReport()
    {
        TLMessageSubtaskDetails page(nullptr, 0);
        openSubtask(page, 6102, 6001);
        QCOMPARE(page.StatusLabel()->text(), QStringLiteral("Completed"));
        QVERIFY(page.IsCompleted());
        QVERIFY(page.DueTimeEdit()->isHidden());
        QCOMPARE(page.AssigneeLabel()->text(), QStringLiteral("Jamie Chen (1)"));
        // The 2 counts both directions: in the chain 6101, 6102, 6103 this sub-task has one before
        // and one after it. Of the previous ones, 6101 is still open, hence the 1 in red.
        QCOMPARE(page.DependencyLabel()->text(),
                 QStringLiteral("2 (<font color=#FF0000>1 previous sub-task(s) uncompleted</font>)"));
        // The captions show whole.
        for (QLabel *caption : page.findChildren<QLabel *>()) {
            // The captions are found by their text, and each is measured in its own font, so the
            // check holds on platforms with other fonts.
            if (caption->text() == QLatin1String("Dependency") || caption->text() == QLatin1String("Assignee") ||
                caption->text() == QLatin1String("Due Time"))
                QVERIFY2(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()),
                         qPrintable(caption->text()));
        }
        QVERIFY(page.ReportRow()->ReportedLabel()->isVisibleTo(page.ReportRow()));
        QCOMPARE(page.ReportRow()->ReporterLabel()->text(), QStringLiteral("Jamie Chen"));
        QCOMPARE(page.OwnUuid(), QStringLiteral("c3f2e4d5a6b7483f0c1d2e3f4a5b6c72"));
        QTRY_COMPARE_WITH_TIMEOUT(page.History().LineCount(), 3, kSlowWaitMs);
        // Type 2 asks for a sub-task's history; the task page asks with type 1.
        QCOMPARE(lastBody(QStringLiteral("getTaskMAndSubtaskHistory")).value(QLatin1String("historyType")).toInt(), 2);
        KeepScreenshot(&page, QStringLiteral("subtask_details"));
        QSignalSpy report(&page, &TLMessageSubtaskDetails::SigShowReportInfo);
        QTest::mouseClick(page.ReportRow(), Qt::LeftButton);
        QCOMPARE(report.size(), 1);
        // The first argument of the first emission. It carries what the report view needs, so the
        // ids must be those of the sub-task opened above.
        const auto info = report.first().first().value<BllTaskMReportInfoStruct>();
        QCOMPARE(info.taskm_id, qint64(6001));
        QCOMPARE(info.task_id, qint64(6102));
        QCOMPARE(info.report_status, 1);
        QVERIFY(info.can_report); // the task's starter
        QVERIFY(info.is_completed);
        QCOMPARE(info.pre_task_uncompleted_num, 1);
        // Previous sub-tasks still open: no popup, the reason.
        page.onShowSubtaskStatus();
        // No popup opens although the user may change the status: the one open previous sub-task
        // counted above blocks it.
        QVERIFY(!page.StatusPopup());
        QTRY_COMPARE_WITH_TIMEOUT(ShownBoxes().size(), 1, kSlowWaitMs);
        QCOMPARE(ShownBoxes().first().text,
                 QStringLiteral("Notification: You cannot set the status for this sub-task until all previous "
                                "sub-task(s) are completed."));
    }

    // A long reporter name breaks its tooltip between characters, never
    // inside the escape of one.
    void theReporterToolTipShowsTheWholeName()
    {
        TLSubtaskDetailsTplUI row(nullptr);
        // Ten characters twelve times, 120 in all, with & and < that each take several characters
        // once escaped. A break placed by counting escaped text would sooner or later fall inside
        // such an escape.
        const QString name = QString(QStringLiteral("R&D <lab> ")).repeated(12);
        row.SetReportUser(name, 0);
        QTextDocument shown;
        shown.setHtml(row.ReporterLabel()->toolTip());
        // The breaks come back as newlines or paragraph separators. With those removed, a split
        // escape would show up as extra characters.
        QCOMPARE(shown.toPlainText().remove(QChar::ParagraphSeparator).remove(QLatin1Char('\n')), name);
    }

    // The group's members as the member list shows them are assignees the
    // service takes; a refused change says why and keeps the old ones.
    void assigneeChanges_data()
    {
        QTest::addColumn<QList<qint64>>("assignees");
        QTest::addColumn<QString>("shown");   // the assignee line after it
        QTest::addColumn<QString>("message"); // empty when taken
        QTest::newRow("not in the group") << QList<qint64>{kAlex, 424242} << QStringLiteral("Alex Moreno (1)")
                                          << QStringLiteral("Notification: Some assignee(s) are no longer in this group.");
        QTest::newRow("two members") << QList<qint64>{kAlex, 100008} << QStringLiteral("Alex Moreno, Jordan Avery (2)")
                                     << QString();
    }

    void assigneeChanges()
    {
        QFETCH(QList<qint64>, assignees);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        TLMessageSubtaskDetails page(nullptr, 0);
        openSubtask(page, 6101, 6001);
        const auto pick = [this, &page](const QList<qint64> &ids) { return pickAssignees(page, ids); };
        // All the picked ids are sent, also the one outside the group, so the refusal is the
        // service's answer and not a filter in the page.
        QCOMPARE(pick(assignees).value(QLatin1String("subtaskAssgineeIds")).toArray().size(), assignees.size());
        if (message.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(page.AssigneeLabel()->text(), shown, kSlowWaitMs);
            QVERIFY(ShownBoxes().isEmpty());
            pick({kAlex}); // as the other cases expect it
            // Waiting for the old name also makes sure that the service has taken the change back
            // before the page is gone.
            QTRY_COMPARE_WITH_TIMEOUT(page.AssigneeLabel()->text(), QStringLiteral("Alex Moreno (1)"), kSlowWaitMs);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(ShownBoxes().size(), 1, kSlowWaitMs);
        QCOMPARE(ShownBoxes().first().text, message);
        CloseBoxes();
        QVERIFY(page.ScrollArea()->isVisible());
        // After the refusal the label still shows the single assignee from before, not the two
        // that were picked.
        QCOMPARE(page.AssigneeLabel()->text(), shown);
    }

    // An assignee change is told to the members it adds or removes, and to
    // no one else: a member added to a sub-task the user is not on posts
    // nothing to the user's conversation and leaves the group's line alone.
    void anAssigneeChangeIsToldToTheMembersItConcerns_data()
    {
        QTest::addColumn<QList<qint64>>("before");
        QTest::addColumn<QList<qint64>>("after");
        QTest::addColumn<int>("told"); // the user's edit type; 0: not told
        QTest::addColumn<QString>("line");
        QTest::newRow("another member added") << QList<qint64>{kJamie} << QList<qint64>{kJamie, kRiley} << 0 << QString();
        QTest::newRow("another member removed") << QList<qint64>{kJamie, kRiley} << QList<qint64>{kJamie} << 0 << QString();
        QTest::newRow("the user added") << QList<qint64>{kJamie} << QList<qint64>{kJamie, kAlex} << 1
                                        << QStringLiteral("Sub-task Assigned (Replace first-aid kits: Order new kits)");
        QTest::newRow("the user removed") << QList<qint64>{kJamie, kAlex} << QList<qint64>{kRiley} << 2
                                          << QStringLiteral("Removed You from Sub-task (Replace first-aid kits: Order new kits)");
    }

    void anAssigneeChangeIsToldToTheMembersItConcerns()
    {
        QFETCH(QList<qint64>, before);
        QFETCH(QList<qint64>, after);
        QFETCH(int, told);
        QFETCH(QString, line);
        constexpr qint64 kJamiesSubtask = 6202;
        TLMessageSubtaskDetails page(nullptr, 0);
        openSubtask(page, kJamiesSubtask, 6002);
        // Brings the sub-task to the row's starting state, whatever the row before left.
        pickAssignees(page, before);
        // The events of the preparing change must have arrived before the spy is set up, or they
        // would be counted as those of the change under test.
        QVERIFY(SettleStandIn(m_standIn));
        TLMessageGroupListUpdata *lines = TLMessageGroupListUpdata::GetInstance();
        const QString lineBefore = lines->GroupStatus(kSafetyTeam).last_message;
        QSignalSpy edits(BLLController::GetInstance(), &BLLController::SigCallbackTaskMTaskAssigneeEditInfo);

        QCOMPARE(pickAssignees(page, after).value(QLatin1String("subtaskAssgineeIds")).toArray().size(), after.size());
        // The rows with told 0 check that something did not happen. That means something only
        // after all events on their way have been delivered.
        QVERIFY(SettleStandIn(m_standIn));
        QList<BllTaskMTaskAssigneeEditInfoStructOut> mine;
        for (const QList<QVariant> &event : qAsConst(edits)) {
            const auto edit = event.first().value<BllTaskMTaskAssigneeEditInfoStructOut>();
            // The signal reports edits of any sub-task; just those of this one are compared.
            if (edit.task_id == kJamiesSubtask)
                mine << edit;
        }
        if (told == 0) {
            QVERIFY(mine.isEmpty());
            QCOMPARE(lines->GroupStatus(kSafetyTeam).last_message, lineBefore);
        } else {
            // One event even where several members change, as in the last row, which adds one
            // member and removes two.
            QCOMPARE(mine.size(), 1);
            QStringList changes;
            // Written as "id:type", so the user being added reads 100001:1 and being removed
            // 100001:2. The list may name other members as well, hence contains() and not
            // equality.
            for (const TaskMAssigneeEditItem &item : qAsConst(mine.first().edit_info))
                changes << QStringLiteral("%1:%2").arg(item.assignee_user_id).arg(item.edit_type);
            QVERIFY2(changes.contains(QStringLiteral("%1:%2").arg(kAlex).arg(told)), qPrintable(changes.join(' ')));
            QCOMPARE(lines->GroupStatus(kSafetyTeam).last_message, line);
        }
        // Settling afterwards keeps the events of this change out of the next row's spy and out of
        // the group line it reads first.
        pickAssignees(page, {kJamie}); // as the demo has it
        QVERIFY(SettleStandIn(m_standIn));
    }

    void theStatusConfirmations_data()
    {
        QTest::addColumn<qint64>("subtask");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("ok");
        QTest::newRow("in progress") << qint64(6101) << 1 << QString()
                                     << QStringLiteral("Sub-task: Are you sure you want to set the status to In Progress "
                                                       "for this sub-task (Check the assembly points)?")
                                     << QStringLiteral("Yes");
        QTest::newRow("completed, unreported")
            << qint64(6101) << 2 << QString()
            << QStringLiteral("Sub-task: This sub-task is unreported. Are you sure you want to set it as Completed?")
            << QStringLiteral("Submit");
        // Markup in the name shows as typed; its line break stays one.
        QTest::newRow("a name with markup")
            << qint64(6101) << 1 << QStringLiteral("Doors <b>A</b> &amp; B<br>west")
            << QStringLiteral("Sub-task: Are you sure you want to set the status to In Progress for this sub-task "
                              "(Doors <b>A</b> &amp; B\nwest)?")
            << QStringLiteral("Yes");
    }

    // The question and its captions, the request, and the own event that
    // does not reload the page.
    void theStatusConfirmations()
    {
        QFETCH(qint64, subtask);
        QFETCH(int, status);
        QFETCH(QString, name);
        QFETCH(QString, question);
        QFETCH(QString, ok);
        if (!name.isEmpty())
            m_standIn.scriptReply(QStringLiteral("taskM/getSubTaskDetail"),
                                  Text({{"resultCode", 1},
                                        {"data", QJsonObject{{"subTaskId", subtask}, {"subTaskName", name},
                                                             {"subTaskStatus", 0}, {"reportStatus", 0},
                                                             {"subtaskAssginees", QJsonArray{QJsonObject{
                                                                  {"userId", kAlex}, {"userName", "Alex Moreno"}}}}}}}));
        TLMessageSubtaskDetails page(nullptr, 0);
        openSubtask(page, subtask, 6001);
        page.onShowSubtaskStatus();
        QVERIFY(page.StatusPopup());
        TLSubTaskStausCodeItem *row = nullptr;
        // The row is found by its caption, so the order of the popup's entries does not matter.
        for (TLSubTaskStausCodeItem *candidate : page.StatusRows())
            if (candidate->TextLabel()->text() == SubtaskStatusText(status))
                row = candidate;
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(ShownBoxes().size(), 1, kSlowWaitMs);
        const ShownBox box = ShownBoxes().first();
        QCOMPARE(box.text, question);
        // The status stands out in bold.
        const QTextCursor shownStatus =
            box.box->findChild<TLTextHighlyAdaptive *>()->document()->find(SubtaskStatusText(status));
        QVERIFY(shownStatus.charFormat().fontWeight() > QFont::Normal);
        QCOMPARE(box.ok, ok);
        QCOMPARE(box.cancel, QStringLiteral("Cancel"));
        // Both counts are taken with the box open and before the OK, so that every request from
        // here on belongs to the confirmed change.
        const int detailAsks = bodiesOf(QStringLiteral("getSubTaskDetail")).size();
        const int asked = bodiesOf(QStringLiteral("modifySubTaskStatus")).size();
        emit box.box->SigChooseOk();
        // No waiting: the page shows the new status at once, before the service has answered.
        // aRefusedStatusShowsTheOneBefore() covers the way back.
        QCOMPARE(page.StatusLabel()->text(), SubtaskStatusText(status));
        const QJsonObject body = awaitBody(QStringLiteral("modifySubTaskStatus"), asked);
        QCOMPARE(body.value(QLatin1String("subTaskStatus")).toInt(), status);
        QCOMPARE(Id(body, "subTaskId"), subtask);
        QCOMPARE(Id(body, "taskMId"), qint64(6001));
        QTRY_VERIFY_WITH_TIMEOUT(page.History().LineText(0).contains(QStringLiteral("set the status to ")), kSlowWaitMs);
        QVERIFY(SettleStandIn(m_standIn)); // the service's own status event has arrived meanwhile
        // The same number as before the OK: the event caused by the user's own change must not
        // fetch the detail again.
        QCOMPARE(bodiesOf(QStringLiteral("getSubTaskDetail")).size(), detailAsks);
        // Another member's change reloads it.
        m_standIn.inject(kStatusSubmitSlot,
                         {Text({{"group_id", kSafetyTeam}, {"taskm_id", 6001}, {"task_id", subtask},
                                {"submit_user_id", kJamie}, {"submit_action", 0}})});
        // The injected event names kJamie as the submitter, which is what sets it apart from the
        // user's own. It leads to one more detail request.
        QTRY_COMPARE_WITH_TIMEOUT(bodiesOf(QStringLiteral("getSubTaskDetail")).size(), detailAsks + 1, kSlowWaitMs);
        // Lets the reload finish, so that no request is pending when cleanup() asks.
        QTRY_VERIFY_WITH_TIMEOUT(page.ScrollArea()->isVisible(), kSlowWaitMs);
    }

    void aRefusedStatusShowsTheOneBefore()
    {
        // Kind 2 may open the status of 6202, which kind 0 may not; see
        // theStatusPermission_data().
        TLMessageSubtaskDetails page(nullptr, 2);
        openSubtask(page, 6202, 6002);
        QCOMPARE(page.StatusLabel()->text(), QStringLiteral("Open"));
        // Result code 0 is a refusal. It has to be in place before the OK signal below sends the
        // request.
        m_standIn.scriptReply(QStringLiteral("taskM/modifySubTaskStatus"), Text({{"resultCode", 0}}));
        page.onShowSubtaskStatus();
        TLSubTaskStausCodeItem *inProgress = nullptr;
        for (TLSubTaskStausCodeItem *row : page.StatusRows())
            if (row->TextLabel()->text() == QLatin1String("In Progress"))
                inProgress = row;
        QVERIFY(inProgress);
        QTest::mouseClick(inProgress, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(ShownBoxes().size(), 1, kSlowWaitMs);
        emit ShownBoxes().first().box->SigChooseOk();
        // The chosen status appears at once; the line after this one waits for the refusal to
        // bring the old one back.
        QCOMPARE(page.StatusLabel()->text(), QStringLiteral("In Progress"));
        QTRY_COMPARE_WITH_TIMEOUT(page.StatusLabel()->text(), QStringLiteral("Open"), kSlowWaitMs);
    }

    // The chain 6101 -> 6102 -> 6103: no choice closes a cycle.
    void theDependencyChooserOffersNoCycle_data()
    {
        QTest::addColumn<qint64>("subtask");
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<bool>("previous");
        // Neighbours already linked and choices that would close a ring are left out. Before 6101
        // nothing remains, as 6102 and 6103 both follow it. After 6101, 6102 is linked already, so
        // 6103 is offered. Before 6103, 6102 is linked, so 6101 is offered. After 6103 nothing
        // remains, since both others precede it.
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("before the first") << qint64(6101) << QStringLiteral("c3f2e4d5a6b7483f0c1d2e3f4a5b6c71") << true
                                          << QStringList();
        QTest::newRow("after the first") << qint64(6101) << QStringLiteral("c3f2e4d5a6b7483f0c1d2e3f4a5b6c71") << false
                                         << QStringList{"Write up the lessons learned"};
        QTest::newRow("after the last") << qint64(6103) << QStringLiteral("c3f2e4d5a6b7483f0c1d2e3f4a5b6c73") << false
                                        << QStringList();
        QTest::newRow("before the last") << qint64(6103) << QStringLiteral("c3f2e4d5a6b7483f0c1d2e3f4a5b6c73") << true
                                         << QStringList{"Check the assembly points"};
    }

    void theDependencyChooserOffersNoCycle()
    {
        QFETCH(qint64, subtask);
        QFETCH(QString, uuid);
        QFETCH(bool, previous);
        QFETCH(QStringList, offered);
        TLMessageSubtaskEditDenpendecy editor(nullptr, 0);
        editor.show();
        editor.SetSubtaskInfo(kSafetyTeam, 6001, subtask, uuid, QStringLiteral("<name>"));
        QTRY_VERIFY_WITH_TIMEOUT(editor.Content()->isVisible(), kSlowWaitMs);
        // The rows and the number in the header must both agree with the record that was loaded,
        // including when it has no previous sub-task.
        QCOMPARE(editor.PreviousRows()->Rows().size(), editor.OwnRecord().preSubtasks.size());
        QCOMPARE(editor.PreviousHeader()->text(),
                 QStringLiteral("Dependency (Previous Sub-tasks: %1)").arg(editor.OwnRecord().preSubtasks.size()));
        if (previous)
            editor.onAddPreDependency();
        else
            editor.onAddNextDependency();
        QVERIFY(editor.OpenChooser());
        QStringList names;
        for (TLAddDependencyItem *row : editor.OpenChooser()->Rows())
            names << row->Subtask().subtaskName;
        QCOMPARE(names, offered);
        editor.OpenChooser()->close();
    }

    // Each change is sent at once; 20525 explains itself.
    void dependencyChangesAndTheirRefusal()
    {
        TLMessageSubtaskEditDenpendecy editor(nullptr, 0);
        editor.show();
        editor.SetSubtaskInfo(kSafetyTeam, 6001, 6103, QStringLiteral("c3f2e4d5a6b7483f0c1d2e3f4a5b6c73"),
                              QStringLiteral("Write up the lessons learned"));
        QTRY_VERIFY_WITH_TIMEOUT(editor.Content()->isVisible(), kSlowWaitMs);
        editor.onAddPreDependency();
        // 6102 already precedes 6103, so 6101 is the single choice left.
        QCOMPARE(editor.OpenChooser()->Rows().size(), 1);
        editor.OpenChooser()->Rows().first()->CheckBox()->setChecked(true);
        // Scripted before the OK signal, which sends the request.
        m_standIn.scriptReply(QStringLiteral("taskM/addDependency"), Text({{"resultCode", 20525}}));
        const int asked = bodiesOf(QStringLiteral("addDependency")).size();
        emit editor.OpenChooser()->SigOkClicked();
        // The new entry joins 6102 in the list straight away, making 2, before any answer has
        // come.
        QCOMPARE(editor.PreviousRows()->Rows().size(), 2);
        QCOMPARE(editor.PreviousHeader()->text(), QStringLiteral("Dependency (Previous Sub-tasks: 2)"));
        const QJsonObject added = awaitBody(QStringLiteral("addDependency"), asked);
        QCOMPARE(added.value(QLatin1String("dependencyType")).toInt(), 1);
        QCOMPARE(added.value(QLatin1String("type")).toInt(), 2);
        // For an addition, subtaskUuid names the sub-task being edited, and the one added goes
        // into taskInfos.
        QCOMPARE(added.value(QLatin1String("subtaskUuid")).toString(), QStringLiteral("c3f2e4d5a6b7483f0c1d2e3f4a5b6c73"));
        QCOMPARE(added.value(QLatin1String("taskInfos")).toArray().first().toObject().value(QLatin1String("subtaskUuid")),
                 QJsonValue(QStringLiteral("c3f2e4d5a6b7483f0c1d2e3f4a5b6c71")));
        QTRY_COMPARE_WITH_TIMEOUT(ShownBoxes().size(), 1, kSlowWaitMs);
        QCOMPARE(ShownBoxes().first().text, QStringLiteral("Notification: Some sub-task no longer exists."));
        CloseBoxes();
        // Removing the one the server knows.
        TLTipTemplateDependencyItem *row = nullptr;
        // Picked by uuid, as the list also holds the entry for 6101 that was just refused and that
        // the service does not have.
        for (TLTipTemplateDependencyItem *candidate : editor.PreviousRows()->Rows())
            if (candidate->Subtask().subtaskUuid == QLatin1String("c3f2e4d5a6b7483f0c1d2e3f4a5b6c72"))
                row = candidate;
        QVERIFY(row);
        const int removals = bodiesOf(QStringLiteral("deleteDependency")).size();
        QTest::mouseClick(row->DeleteButton(), Qt::LeftButton);
        // Two rows less the removed 6102 make 1; the entry for 6101 is still counted.
        QTRY_COMPARE_WITH_TIMEOUT(editor.PreviousHeader()->text(), QStringLiteral("Dependency (Previous Sub-tasks: 1)"), kSlowWaitMs);
        const QJsonObject removed = awaitBody(QStringLiteral("deleteDependency"), removals);
        // Here subtaskUuid is the dependency being removed, while subtaskId is the edited
        // sub-task. This is the reverse of addDependency, where subtaskUuid is the edited one.
        QCOMPARE(removed.value(QLatin1String("subtaskUuid")).toString(), QStringLiteral("c3f2e4d5a6b7483f0c1d2e3f4a5b6c72"));
        QCOMPARE(Id(removed, "subtaskId"), qint64(6103));
        // Set up before close(), which emits the signal while it runs.
        QSignalSpy closed(&editor, &TLMessageSubtaskEditDenpendecy::SigCloseClicked);
        editor.close();
        QCOMPARE(closed.size(), 1);
    }

    // The name in the explanations shows as typed, in bold.
    void theDependencyExplanationsNameTheSubtask()
    {
        TLMessageSubtaskEditDenpendecy editor(nullptr, 1);
        editor.show();
        const QString name = QStringLiteral("Doors <b>A</b> &amp; B");
        editor.SetSubtaskInfo(kSafetyTeam, 6001, 6101, QStringLiteral("c3f2e4d5a6b7483f0c1d2e3f4a5b6c71"), name);
        // Both labels carry the object name "explain"; renaming it in the editor would empty this
        // list, and the size check would catch that.
        const QList<QLabel *> explanations = editor.findChildren<QLabel *>(QStringLiteral("explain"));
        QCOMPARE(explanations.size(), 2);
        for (QLabel *explanation : explanations) {
            QTextDocument shown;
            shown.setHtml(explanation->text());
            // The label's text is rendered as a document first. A name inserted without escaping
            // would lose its <b> tags and turn &amp; into a bare &.
            QVERIFY2(shown.toPlainText().simplified().contains(name), qPrintable(shown.toPlainText()));
            // Looks for "Doors", the first word of the name. If it is not found, the format has
            // normal weight and the check fails.
            QVERIFY(shown.find(name.left(5)).charFormat().fontWeight() > QFont::Normal);
        }
    }

    void aReadOnlyDependencyList()
    {
        // Noted before the editor exists, so that a request made while it opens would be seen.
        const int listAsks = bodiesOf(QStringLiteral("getSubTaskList")).size();
        TLMessageSubtaskEditDenpendecy editor(nullptr, 1);
        editor.show();
        editor.SetSubtaskInfo(kSafetyTeam, 6001, 6101, QStringLiteral("c3f2e4d5a6b7483f0c1d2e3f4a5b6c71"),
                              QStringLiteral("Check the assembly points"));
        QTRY_VERIFY_WITH_TIMEOUT(editor.Content()->isVisible(), kSlowWaitMs);
        // In a read-only editor the add buttons do not exist at all, so the accessors return null.
        QVERIFY(!editor.PreviousAddButton());
        QVERIFY(!editor.NextAddButton());
        QCOMPARE(bodiesOf(QStringLiteral("getSubTaskList")).size(), listAsks);
        // 6101 is the first of the chain and has no previous sub-tasks, so the rows to look at are
        // the next ones. Type 1 is the value the editor was created with.
        for (TLTipTemplateDependencyItem *row : editor.NextRows()->Rows())
            QCOMPARE(row->RowType(), 1);
    }

    // Last: it moves the task to the completed ones.
    void completingTheTask()
    {
        TLMessageCollaborationReportDetails page(nullptr, 0);
        openTask(page, 6001);
        page.onCompleteClicked();
        QVERIFY(page.CompleteBox());
        QVERIFY(page.CompleteBox()->InfoView()->toPlainText().startsWith(
            QStringLiteral("Are you sure you want to complete the task (Evacuation drill review)")));
        QSignalSpy back(&page, &TLMessageCollaborationReportDetails::SigBackToOngoingList);
        // The first attempt is turned down, so that the task is still open for the second one.
        m_standIn.scriptReply(QStringLiteral("taskM/modifyTaskMStatus"), Text({{"resultCode", 0}}));
        const int asked = bodiesOf(QStringLiteral("modifyTaskMStatus")).size();
        emit page.CompleteBox()->SigCompelete(QString());
        // Checked without waiting: the page is disabled for as long as the request is out, which
        // keeps a second completion from being started.
        QVERIFY(!page.isEnabled());
        QVERIFY(page.CompletingLabel()->isVisible());
        QCOMPARE(awaitBody(QStringLiteral("modifyTaskMStatus"), asked).value(QLatin1String("info")), QJsonValue(QString()));
        QTRY_VERIFY_WITH_TIMEOUT(page.isEnabled(), kSlowWaitMs);
        QVERIFY(!page.CompletingLabel()->isVisible());
        // After the refusal the page is usable again and has not sent the user back to the list.
        QCOMPARE(back.size(), 0);
        page.onCompelete(QStringLiteral("All done"));
        // Leaving the page is the sign of success, and it happens once over both attempts.
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        const QJsonObject body = lastBody(QStringLiteral("modifyTaskMStatus"));
        QCOMPARE(body.value(QLatin1String("status")).toInt(), 2);
        QCOMPARE(body.value(QLatin1String("info")).toString(), QStringLiteral("All done"));
        QCOMPARE(Id(body, "taskMId"), qint64(6001));
    }
};

QTEST_MAIN(TstTaskDetails)
#include "tst_task_details.moc"
