#include "bridge/tl_bllcontroller.h"
#include "collaboration/tl_compelete_box_ui.h"
#include "collaboration/tl_create_new_task_template.h"
#include "collaboration/tl_message_collaboration_req_frame.h"
#include "collaboration/tl_task_template_info_frame.h"
#include "collaboration/tl_task_template_item.h"
#include "collaboration/tl_taskm_tpl_view_frame.h"
#include "collaboration/tl_tesk_template_default_start_edit.h"
#include "collaboration/tl_tip_template_dependency_ui.h"
#include "collaboration/tl_tip_template_ui.h"
#include "tl_basic_button.h"
#include "tl_crewly_net_info.h"
#include "tl_basic_tree_widget.h"
#include "tl_corvane_stand_in.h"
#include "tl_data_loading.h"
#include "tl_demo_sign_in.h"
#include "tl_keep_screenshot.h"
#include "tl_layout_settles.h"
#include "tl_label.h"
#include "message/tl_message_group_list_updata.h"
#include "message/tl_message_text_frame.h"
#include "report_form/tl_report_caption.h"
#include "message/tl_package_content.h"
#include "tl_notice_frame_test_support.h"
#include "tl_line_edit.h"
#include "tl_loopback_https_server.h"
#include "tl_shown_tool_tip.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_web_host.h"
#include "tl_task_api_answers.h"
#include "tl_text_highly_adaptive.h"
#include "report_form/tl_message_report_preview.h"
#include "tl_modal_answerer.h"
#include "tl_task_report_view_frame.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qint64 kSafetyTeam = 810002;
constexpr qint64 kAlex = 100001;
constexpr qint64 kJamie = 100002;
const QString kFireDrill = QStringLiteral("Fire drill follow-up");

// Turns an object into the text form that scripted replies take.
QString Text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A report template of a title and one Multimedia part of 200 pictures.
QString TwoHundredPicturesForm()
{
    // TL_FIXTURES_DIR has to be a string literal, because it is joined to the path at compile
    // time. An unreadable file gives an empty string, which the calling case rejects before it
    // scripts anything with it.
    QFile file(QStringLiteral(TL_FIXTURES_DIR "/report_forms/two_hundred_pictures.xml"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QJsonObject Object(const QString &text)
{
    // Text that is not a JSON object gives an empty object, so a lookup such as
    // value("resultCode").toInt() yields 0 and a comparison with 1 fails instead of the case
    // crashing.
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// A dependency reference as a sub-task holds it: the other sub-task's uuid, and a name that may
// stay empty.
SubtaskDependencyInfo Link(const QString &uuid, const QString &name = QString())
{
    SubtaskDependencyInfo link;
    link.subtaskUuid = uuid;
    link.subtaskName = name;
    return link;
}

// Builds a sub-task with the fields the rows and editors need; the cases set the rest themselves.
// The dependency uuids double as names, so Subtask("B", "B", {"A"}) holds one previous link whose
// uuid and name are both "A".
SubtasksStructIn Subtask(const QString &uuid, const QString &name, const QStringList &pre = {},
                         const QStringList &next = {})
{
    SubtasksStructIn subtask;
    subtask.subtaskUuid = uuid;
    subtask.subtaskName = name;
    for (const QString &each : pre)
        subtask.preSubtasks.append(Link(each, each));
    for (const QString &each : next)
        subtask.nextSubtasks.append(Link(each, each));
    return subtask;
}

// Keeps the order of the links and drops the names, so that a comparison covers the uuids alone.
QStringList Uuids(const QList<SubtaskDependencyInfo> &links)
{
    QStringList uuids;
    for (const SubtaskDependencyInfo &link : links)
        uuids << link.subtaskUuid;
    return uuids;
}

// Sorted, so that the expected list does not depend on the order in which the picker lays out its
// rows.
QStringList CandidateUuids(const TLAddDependencyUI *picker)
{
    QStringList uuids;
    for (const TLAddDependencyItem *row : picker->Rows())
        uuids << row->Subtask().subtaskUuid;
    uuids.sort();
    return uuids;
}

// The names in the order of the page's rows; the cases on loading, moving and deleting read the
// row order from this.
QStringList Names(const TLCreateNewTaskTemplate &page)
{
    QStringList names;
    for (const TLTaskTemplateItem *row : page.Rows())
        names << row->Subtask().subtaskName;
    return names;
}

// Finds the window a click has just opened as a child of the page. The search goes through the
// whole child tree and takes the last match, which among siblings is the one added last, so an
// older window still waiting for its deletion is passed over. Null when there is none, which lets
// callers poll it inside a retry macro.
template <typename Window>
Window *LastWindow(QObject *parent)
{
    const QList<Window *> all = parent->findChildren<Window *>();
    return all.isEmpty() ? nullptr : all.last();
}

} // namespace

// The task template editor and starter, its rows and the two sub-task
// editors, against the stand-in's task API through the real transport.
class TstTaskTemplateEditor : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    // Caught() serves two ends: cleanup() runs it after a case, and cases call it before they
    // check that something was not sent or not shown, since a request still under way would make
    // such a check pass too early.
    TaskApiAnswers answers_;
    QTemporaryDir m_data;
    TestCertificates m_certificates;

    // Requests of earlier cases to the same method can be in this list as well. Cases therefore
    // take its size beforehand and compare with that, or look at the last entry.
    QStringList bodiesOf(const QString &method) { return m_standIn.requestTextsOf(QStringLiteral("taskM/") + method); }
    // The body of the latest request to the method, parsed.
    QJsonObject lastBodyOf(const QString &method)
    {
        // Without a recorded request the result is an empty object; calling last() on an empty
        // list would be an error, while an empty object just fails the caller's comparison.
        const QStringList bodies = bodiesOf(method);
        return bodies.isEmpty() ? QJsonObject() : Object(bodies.last());
    }

    // The task API's answer to a request of the signed-in user in the group.
    QByteArray askTaskApi(const char *method, QJsonObject body)
    {
        // The body was taken by value, so the caller's object keeps its own keys; insert()
        // replaces a group or user id that is already there.
        body.insert(QStringLiteral("groupId"), kSafetyTeam);
        body.insert(QStringLiteral("userId"), kAlex);
        TLCrewlyNetInfo *net = TLCrewlyNetInfo::GetInstance();
        // The spy has to exist before the request goes out, or a quick reply could be missed.
        QSignalSpy replies(net, &TLCrewlyNetInfo::SigReplyRes);
        // The returned number identifies this request. The reply signal carries the answer as its
        // first argument and that number as its second, which is how replies to the pages' own
        // requests are told apart.
        const int asked = net->CrewlyNetInfoReq(QLatin1String(method), QJsonDocument(body).toJson(QJsonDocument::Compact));
        const QDeadlineTimer deadline(kSlowWaitMs);
        // Scans what has been caught before it waits, then scans again after a signal. A reply to
        // some other request only causes another round. When a signal comes just at the deadline,
        // wait() returns true and the list is scanned once more. The minimum of 1 ms keeps the
        // wait time positive once the deadline has passed.
        do {
            for (const QList<QVariant> &reply : qAsConst(replies))
                if (reply.at(1).toInt() == asked)
                    return reply.at(0).toByteArray();
        } while (replies.wait(int(qMax<qint64>(deadline.remainingTime(), 1))) || !deadline.hasExpired());
        // A timeout gives empty bytes; Object() turns them into an empty object, and the caller's
        // check of the result code or data then fails.
        return QByteArray();
    }

    // A page of the type given, loaded when it loads a template.
    void enter(TLCreateNewTaskTemplate &page, qulonglong templateId, int type)
    {
        // The page is sized and shown before it is initialised, because isVisible() on its body
        // can only become true inside a window that is itself shown.
        page.resize(480, 700);
        page.show();
        page.initTaskTemplate(templateId, type, kSafetyTeam);
        // Types 1 and 3 load a template from the task API, so the body appears once the answers
        // are in. Types 0 and 2 begin blank and need no wait. If the wait fails, the macro records
        // the failure and returns from this helper, not from the calling case.
        if (type == 1 || type == 3)
            QTRY_VERIFY_WITH_TIMEOUT(page.Body()->isVisible(), kSlowWaitMs);
    }

    // Adds a sub-task through the editor's "+" and the sub-task editor.
    void addThroughEditor(TLCreateNewTaskTemplate &page, const QString &name,
                          const QList<SubtaskAssgineeInfo> &assignees = {})
    {
        // The click opens the sub-task editor as a child of the page, where LastWindow() finds it.
        // A null editor ends the helper before it is used.
        page.AddButton()->click();
        TLTaskTemplateInfoFrame *editor = LastWindow<TLTaskTemplateInfoFrame>(&page);
        QVERIFY(editor);
        editor->NameEdit()->setText(name);
        // Assignees are optional here: the editor that a page of type 0 opens accepts a name
        // alone, which the enabled check below relies on.
        if (!assignees.isEmpty())
            editor->SetAssignees(assignees);
        QVERIFY(editor->SubmitButton()->isEnabled());
        // The editor hands its sub-task to the page by signal, and the page adds the row; the
        // editor itself goes away later through the event loop.
        editor->SubmitButton()->click();
    }

private slots:
    // No request of a case is still on its way to take a later case's scripted reply.
    void cleanup() { QVERIFY(answers_.Caught()); }

    void initTestCase()
    {
        // Set before a time is converted, so that local time is UTC on whatever machine runs the
        // cases. The due times typed and expected here are local times and must not shift with a
        // time zone or daylight saving.
        qputenv("TZ", "UTC");
        // Signal spies store arguments as QVariant, and a custom type must be known to the meta
        // type system for value<SubtasksStructIn>() to return the sub-task a signal carried.
        qRegisterMetaType<SubtasksStructIn>();
        QVERIFY(m_standIn.isLoaded());
        QVERIFY(m_certificates.isValid());
        m_standIn.reset();
        // The controller gets a temporary directory as its file path, so files it keeps there go
        // away with the case object and no run sees those of another.
        BllTLLogicInitStructIn init;
        init.file_path = m_data.path();
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        // Comes after the initialisation has returned 0. The signed-in user is the one the cases
        // call kAlex.
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        // An empty return value counts as a host that did not start, and ends the run here instead
        // of in a timeout of each later case.
        QVERIFY(!StartTrustedStandInWebHost(m_standIn, m_certificates).isEmpty());
    }

    // The four types: title, captions and which controls show.
    void theTypesOfThePage_data()
    {
        // The type is the mode handed to initTaskTemplate(): 0 creates a template, 1 edits one, 2
        // starts a blank task, 3 starts a task from a template. Save belongs to 0 and 1, Start and
        // the due time to 2 and 3, and sub-tasks can be added in each mode but 3.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("dueTime");
        QTest::newRow("create") << 0 << "Create New Template" << "Task Template Name" << true << false << true << false;
        QTest::newRow("edit") << 1 << "Edit Template" << "Task Name" << true << false << true << false;
        QTest::newRow("blank start") << 2 << "Start Task" << "Task Name" << false << true << true << true;
        QTest::newRow("template start") << 3 << "Start Task" << "Task Name" << false << true << false << true;
    }

    // Runs once for each row of the data function; QTEST compares a value with the named column of
    // the current row.
    void theTypesOfThePage()
    {
        QFETCH(int, type);
        TLCreateNewTaskTemplate page(nullptr);
        // A template id is given just for the two modes that load one; 0 stands for no template.
        enter(page, type == 1 || type == 3 ? 5001 : 0, type);
        QTEST(page.Title(), "title");
        QTEST(page.NameCaption()->text(), "caption");
        // isVisibleTo() asks whether the control would show whenever the page does, so the result
        // does not depend on what the window system has done with the window so far.
        QTEST(page.SaveButton()->isVisibleTo(&page), "save");
        QTEST(page.StartButton()->isVisibleTo(&page), "start");
        QTEST(page.AddButton()->isVisibleTo(&page), "add");
        QTEST(page.DueTimeRow()->isVisibleTo(&page), "dueTime");
        if (type == 1 || type == 3) {
            QCOMPARE(page.NameEdit()->text(), kFireDrill);
            QCOMPARE(Names(page), (QStringList{"Collect attendance sheets", "Report missing students",
                                               "File the drill report"}));
            // Rows can be deleted while a template is edited, but not when a task is started from
            // it, where the set of sub-tasks is fixed. Editing a row is offered in both modes.
            for (const TLTaskTemplateItem *row : page.Rows()) {
                QCOMPARE(row->DeleteButton()->isVisibleTo(row), type == 1);
                QVERIFY(row->EditButton()->isVisibleTo(row));
            }
            KeepScreenshot(&page, type == 1 ? QStringLiteral("edit_template") : QStringLiteral("start_task"));
        }
    }

    // A template's rows arrive one per tick; Start shows only after the tick
    // that finds the queue empty, with the rows in position order.
    void aLoadedTemplateShowsItsRowsInOrderBeforeStart()
    {
        // The sub-tasks are sent in the order 3, 1, 2, so that a page that kept the order of the
        // answer would fail the order check below.
        QJsonArray subtasks;
        for (int position : {3, 1, 2})
            subtasks.append(QJsonObject{{"subtaskId", 900 + position},
                                        {"subtaskUuid", QStringLiteral("u%1").arg(position)},
                                        {"subtaskName", QStringLiteral("step %1").arg(position)},
                                        {"subtaskType", 1},
                                        {"subtaskSqe", position}});
        // Must be scripted before the page asks, which it does inside initTaskTemplate().
        m_standIn.scriptReply(QStringLiteral("taskM/getTaskMTplSubtasks"),
                              Text({{"resultCode", 1}, {"data", QJsonObject{{"subtasks", subtasks}}}}));
        TLCreateNewTaskTemplate page(nullptr);
        page.resize(480, 700);
        page.show();
        // Calls the page directly instead of enter(), because the case has to watch the states
        // that enter() would wait through.
        page.initTaskTemplate(5001, 3, kSafetyTeam);
        bool startOverPartialList = false;
        QElapsedTimer waited;
        waited.start();
        // Short waits let the event loop deliver the rows bit by bit while the page is looked at
        // in between. If Start showed with one or two of the three rows present, the flag would
        // keep that moment, even though the final state looks right.
        while (!page.Body()->isVisible() && waited.elapsed() < kSlowWaitMs) {
            QTest::qWait(2);
            if (page.StartButton()->isVisibleTo(&page) && page.Rows().size() < 3)
                startOverPartialList = true;
        }
        // Tells a finished load from a loop that ran into its time limit.
        QVERIFY(page.Body()->isVisible());
        QVERIFY(!startOverPartialList);
        QVERIFY(page.StartButton()->isVisibleTo(&page));
        QCOMPARE(Names(page), (QStringList{"step 1", "step 2", "step 3"}));
        QList<int> positions;
        for (const TLTaskTemplateItem *row : page.Rows())
            positions << row->Subtask().subtaskSqe;
        // The page numbers its rows itself, from zero and without gaps: the answer's positions 1,
        // 2, 3 become 0, 1, 2.
        QCOMPARE(positions, (QList<int>{0, 1, 2}));
        QCOMPARE(page.SubtaskHeader()->text(), QStringLiteral("Sub-task List (3)"));
    }

    // A failed detail load ends in the failure view even when the sub-tasks
    // load; Reload loads both again.
    void aFailedLoadOffersReload()
    {
        // The first detail request takes this one scripted failure; the request after Reload is
        // answered normally again, which the second half of the case depends on.
        m_standIn.scriptReply(QStringLiteral("taskM/getTaskMTplDetail"), Text({{"resultCode", 0}}));
        TLCreateNewTaskTemplate page(nullptr);
        page.resize(480, 700);
        page.show();
        // Taken before the page loads, so that the check at the end counts this case's requests
        // alone.
        const int before = bodiesOf(QStringLiteral("getTaskMTplSubtasks")).size();
        // enter() is not usable here, since it would wait for a body that stays hidden after the
        // failure.
        page.initTaskTemplate(5001, 1, kSafetyTeam);
        QTRY_VERIFY_WITH_TIMEOUT(page.LoadingPanel()->FailureLine()->isVisibleTo(page.LoadingPanel()), kSlowWaitMs);
        // The rows are in place although the page shows the failure. The sub-tasks have then
        // arrived, so the hidden body is due to the detail alone.
        QTRY_COMPARE_WITH_TIMEOUT(page.Rows().size(), 3, kSlowWaitMs);
        QVERIFY(!page.Body()->isVisibleTo(&page));
        QVERIFY(!page.SaveButton()->isVisibleTo(&page));
        // Emits what the loading panel sends for a retry.
        emit page.LoadingPanel()->SigRetryLoading();
        QTRY_VERIFY_WITH_TIMEOUT(page.Body()->isVisible(), kSlowWaitMs);
        // Reload replaces the rows that came with the failed attempt; appending them would give
        // six.
        QCOMPARE(page.Rows().size(), 3);
        QVERIFY(page.SaveButton()->isVisibleTo(&page));
        // One request from the first load and one from the reload: the sub-tasks are asked for
        // again although they had loaded the first time.
        QCOMPARE(bodiesOf(QStringLiteral("getTaskMTplSubtasks")).size(), before + 2);
    }

    // Create: rows through the sub-task editor, Save asks, the body goes
    // without due times and the page leaves.
    void aNewTemplateIsSaved()
    {
        // Answers message boxes with the right-hand button, which is Yes, and notes each box as
        // "title: text" in seen. It has to exist before the click, because a modal box would
        // otherwise block the case.
        ModalAnswerer answerer(ModalAnswerer::Right);
        TLCreateNewTaskTemplate page(nullptr);
        enter(page, 0, 0);
        QSignalSpy back(&page, &TLCreateNewTaskTemplate::SigBackTaskTemplateList);
        // The outer blanks must be trimmed, while the angle brackets must reach both the question
        // and the request unchanged.
        page.NameEdit()->setText(QStringLiteral("  Lockdown <drill>  "));
        // One row with an assignee and one without: saving a template does not ask for assignees,
        // unlike starting a task.
        addThroughEditor(page, QStringLiteral("Check doors"), {{kJamie, QStringLiteral("Jamie Chen")}});
        addThroughEditor(page, QStringLiteral("Count pupils"));
        QCOMPARE(Names(page), (QStringList{"Check doors", "Count pupils"}));
        // Submitted editors are deleted through the event loop. Waiting for that keeps them off
        // the screenshot and shows that the page disposes of them.
        QTRY_VERIFY_WITH_TIMEOUT(page.findChildren<TLTaskTemplateInfoFrame *>().isEmpty(), kSlowWaitMs);
        KeepScreenshot(&page, QStringLiteral("create_template_rows"));
        page.SaveButton()->click();
        // The signal to go back to the list comes after the service has accepted the template, so
        // the recorded body is complete from here on.
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        // The question shows the trimmed name with its brackets as typed, not taken as markup.
        QVERIFY(answerer.seen.contains(
            QStringLiteral("Save Task Template: Are you sure you want to save the task template (Lockdown <drill>)?")));
        const QJsonObject body = lastBodyOf(QStringLiteral("createTaskMTpl"));
        QCOMPARE(body.value(QLatin1String("taskMTplName")).toString(), QStringLiteral("Lockdown <drill>"));
        QCOMPARE(body.value(QLatin1String("userId")).toVariant().toLongLong(), kAlex);
        const QJsonArray entries = body.value(QLatin1String("subtasks")).toArray();
        QCOMPARE(entries.size(), 2);
        for (const QJsonValue &entry : entries) {
            const QJsonObject subtask = entry.toObject();
            // The key is absent, not merely 0: a template that is being created carries no due
            // times.
            QVERIFY(!subtask.contains(QLatin1String("dueTime")));
            // New sub-tasks get a uuid of 32 lower-case hex digits without dashes or braces, the
            // same form the stored ids have.
            QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))
                        .match(subtask.value(QLatin1String("subtaskUuid")).toString())
                        .hasMatch());
            // Found by name, so that this block does not rely on the order of the entries; the
            // position is checked through subtaskSqe instead.
            if (subtask.value(QLatin1String("subtaskName")).toString() == QLatin1String("Check doors")) {
                QCOMPARE(subtask.value(QLatin1String("subtaskAssgineeIds")).toArray(), (QJsonArray{kJamie}));
                QCOMPARE(subtask.value(QLatin1String("subtaskSqe")).toInt(), 0);
                // Type 1 is a sub-task without a report form, type 0 is one with a form.
                QCOMPARE(subtask.value(QLatin1String("subtaskType")).toInt(), 1);
            }
        }
    }

    // Edit sends the template id and the rows' due times.
    void anEditedTemplateIsModified()
    {
        ModalAnswerer answerer(ModalAnswerer::Right);
        TLCreateNewTaskTemplate page(nullptr);
        // Template 5002 is loaded first, so the request below sends back rows that came from the
        // service.
        enter(page, 5002, 1);
        QSignalSpy back(&page, &TLCreateNewTaskTemplate::SigBackTaskTemplateList);
        page.NameEdit()->setText(QStringLiteral("Visitor incident (v2)"));
        page.SaveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        const QJsonObject body = lastBodyOf(QStringLiteral("modifyTaskMTpl"));
        QCOMPARE(body.value(QLatin1String("taskMTplId")).toInt(), 5002);
        QCOMPARE(body.value(QLatin1String("taskMTplName")).toString(), QStringLiteral("Visitor incident (v2)"));
        const QJsonObject entry = body.value(QLatin1String("subtasks")).toArray().first().toObject();
        // Here the key must be there, in contrast to a newly created template.
        QVERIFY(entry.contains(QLatin1String("dueTime")));
        // Editing keeps the uuid the template's sub-task already had. Starting a task from a
        // template gives out new ones instead.
        QCOMPARE(entry.value(QLatin1String("subtaskUuid")).toString(), QStringLiteral("b2e1d3c4f5a6472e9b0c1d2e3f4a5b61"));
    }

    // What Save and Start refuse before anything is sent.
    void whatSaveAndStartRefuse_data()
    {
        // The seen column is the one message box the click may raise, written as "title: text". In
        // the rows on blank names a sub-task is present, so that the name alone is the reason for
        // the refusal.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withRow");
        QTest::addColumn<QString>("seen");
        QTest::newRow("blank template name") << 0 << "   " << true << "Notification: Please enter template name.";
        QTest::newRow("template without rows") << 0 << "T" << false << "Notification: No sub-task is added.";
        QTest::newRow("blank task name") << 2 << " " << true << "Notification: Please enter task name.";
        // Saving and starting word the same lack differently, so the text also shows which path
        // refused.
        QTest::newRow("task without rows") << 2 << "T" << false << "Notification: No sub-tasks added.";
        // The name "a <br>b" passes the name check and fails on the row without assignees. The
        // message shows its break tag as a line break, hence the newline in the expected text.
        QTest::newRow("unassigned row") << 2 << "a <br>b" << true
                                        << "Start Task: Failed to start the task (a \nb). Some sub-task(s) don't have "
                                           "assignees.";
    }

    // Covers both buttons: type 0 clicks Save, type 2 clicks Start.
    void whatSaveAndStartRefuse()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, withRow);
        QFETCH(QString, seen);
        ModalAnswerer answerer(ModalAnswerer::Right);
        TLCreateNewTaskTemplate page(nullptr);
        enter(page, 0, type);
        page.NameEdit()->setText(name);
        // Hands the page a sub-task as the editor's signal would, without opening the editor. For
        // 0 and 2, the types in use here, the first argument adds a row; the case on mirrored
        // references shows that 1 replaces one.
        if (withRow)
            page.onAddTlpTemplateRes(type, Subtask(QStringLiteral("r1"), QStringLiteral("Row")));
        // Counted before the click, because earlier cases have sent requests of the same kinds.
        const int creates = bodiesOf(QStringLiteral("createTaskMTpl")).size();
        const int starts = bodiesOf(QStringLiteral("startTaskM")).size();
        (type == 0 ? page.SaveButton() : page.StartButton())->click();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, kSlowWaitMs);
        // Text taken from a rich text document has U+2028 for line breaks and U+2029 for paragraph
        // ends. Both become a newline, so that the expected text can use "\n".
        QCOMPARE(answerer.seen.first().replace(QChar(0x2028), QLatin1Char('\n')).replace(QChar(0x2029), QLatin1Char('\n')),
                 seen);
        // A refused start must not get as far as the box that confirms it.
        QVERIFY(page.findChildren<TLCompeleteBoxUI *>().isEmpty());
        // Settles requests that may be on their way before the counts are compared; without this,
        // one sent in error could arrive after the check.
        QVERIFY(answers_.Caught());
        QCOMPARE(bodiesOf(QStringLiteral("createTaskMTpl")).size(), creates);
        QCOMPARE(bodiesOf(QStringLiteral("startTaskM")).size(), starts);
    }

    // The road of a start from the template: the missing assignee is
    // refused, "Sub-task Details" gives one and a due time, the start box
    // starts the task with new ids everywhere.
    void aTaskStartsFromTheTemplate()
    {
        ModalAnswerer answerer(ModalAnswerer::Right);
        TLCreateNewTaskTemplate page(nullptr);
        // Type 3 with template 5001: three sub-tasks in a chain, each depending on the one before.
        enter(page, 5001, 3);
        QSignalSpy started(&page, &TLCreateNewTaskTemplate::SigTaskTemplateStartSuccess);
        // The first click is meant to fail, since the middle sub-task has no assignee in the
        // template.
        page.StartButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, kSlowWaitMs);
        QCOMPARE(answerer.seen.first(), QStringLiteral("Start Task: Failed to start the task (Fire drill follow-up). "
                                                       "Some sub-task(s) don't have assignees."));

        TLTaskTemplateItem *middle = page.Rows().at(1);
        // The red markup is part of the label's text and marks a row that still needs an assignee
        // before the task can start.
        QCOMPARE(middle->AssigneeLabel()->text(),
                 QStringLiteral("Assignee: <font style=\"color:rgb(255, 0, 0);\">Unassigned</font>"));
        middle->EditButton()->click();
        // The details window is a child of the page like the editor, though of another class, and
        // is found the same way.
        TLTeskTemplateDefaultStartEdit *details = LastWindow<TLTeskTemplateDefaultStartEdit>(&page);
        QVERIFY(details);
        QCOMPARE(details->windowTitle(), QStringLiteral("Sub-task Details"));
        QCOMPARE(details->NameEdit()->text(), QStringLiteral("Report missing students"));
        // The form and the preview appear after the sub-task's detail has been fetched; what the
        // window shows of the sub-task is read after that.
        QTRY_VERIFY_WITH_TIMEOUT(details->Form()->isVisible(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(details->PreviewFrame()->isVisible(), kSlowWaitMs);
        QCOMPARE(details->PreCountLabel()->text(), QStringLiteral("Dependency (Previous Sub-tasks: 1)"));
        QCOMPARE(details->PreList()->Rows().size(), 1);
        // Dependencies can be read here but not changed, so the row has no delete button at all
        // and the accessor returns null.
        QVERIFY(!details->PreList()->Rows().first()->DeleteButton());
        // The detail was asked for with the template's own sub-task id, 5102 for the middle one.
        QCOMPARE(Object(bodiesOf(QStringLiteral("getTaskMTplSubtaskDetail")).last()).value(QLatin1String("subtaskId")).toInt(),
                 5102);
        details->SetAssignees({{kJamie, QStringLiteral("Jamie Chen")}});
        // The field holds text in the form MM/dd/yyyy HH:mm:ss, so this is 15 March 2031, half
        // past nine in the morning.
        details->DueTimeEdit()->setText(QStringLiteral("03/15/2031 09:30:00"));
        KeepScreenshot(details, QStringLiteral("subtask_details"));
        details->SaveButton()->click();
        // Saving closes the window, and it is deleted a little later through the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(page.findChildren<TLTeskTemplateDefaultStartEdit *>().isEmpty(), kSlowWaitMs);
        // The row is taken from the page again instead of through the earlier pointer, which keeps
        // the check right even if the page rebuilds its rows.
        QCOMPARE(page.Rows().at(1)->AssigneeLabel()->text(), QStringLiteral("Assignee: Jamie Chen"));
        QVERIFY(page.Rows().at(1)->DueTimeLabel()->isVisibleTo(page.Rows().at(1)));
        QCOMPARE(page.Rows().at(1)->DueTimeLabel()->text(), QStringLiteral("Due Time: 03/15/2031 09:30:00"));

        page.StartButton()->click();
        TLCompeleteBoxUI *box = nullptr;
        // The condition assigns and tests at once, so the box is searched for anew at each try and
        // is set when the wait ends. The extra parentheses mark the assignment as intended.
        QTRY_VERIFY_WITH_TIMEOUT((box = LastWindow<TLCompeleteBoxUI>(&page)), kSlowWaitMs);
        QCOMPARE(box->windowTitle(), QStringLiteral("Start Task"));
        KeepScreenshot(box, QStringLiteral("start_box"));
        box->CompleteButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, kSlowWaitMs);
        // The signal carries the id of the new task, which the rest of the case uses to ask the
        // service about it.
        QVERIFY(started.first().first().toULongLong() > 0);

        const QJsonObject body = lastBodyOf(QStringLiteral("startTaskM"));
        QCOMPARE(body.value(QLatin1String("taskMName")).toString(), kFireDrill);
        // No due time was given for the task as a whole, and 0 stands for none; the middle
        // sub-task's own due time is checked further down.
        QCOMPARE(body.value(QLatin1String("dueTime")).toVariant().toLongLong(), 0);
        // The uuids the template holds for its three sub-tasks. None of them may turn up in the
        // started task, or two tasks from one template would share ids.
        const QSet<QString> old{"a1f0c2d3e4b5461f8a9b0c1d2e3f4a51", "a1f0c2d3e4b5461f8a9b0c1d2e3f4a52",
                                "a1f0c2d3e4b5461f8a9b0c1d2e3f4a53"};
        // A set, so that its size of 3 also shows that the new uuids differ from one another.
        QSet<QString> renewed;
        // The names are the same in the template and in the task, so they are the way to find a
        // sub-task whose uuid is new.
        QHash<QString, QJsonObject> byName;
        for (const QJsonValue &value : body.value(QLatin1String("subtasks")).toArray()) {
            const QJsonObject subtask = value.toObject();
            renewed.insert(subtask.value(QLatin1String("subtaskUuid")).toString());
            byName.insert(subtask.value(QLatin1String("subtaskName")).toString(), subtask);
        }
        QCOMPARE(renewed.size(), 3);
        QVERIFY(!renewed.intersects(old));
        const QJsonObject first = byName.value(QStringLiteral("Collect attendance sheets"));
        const QJsonObject second = byName.value(QStringLiteral("Report missing students"));
        const QJsonObject third = byName.value(QStringLiteral("File the drill report"));
        // The links have to follow the new uuids on both sides. If the first sub-task is renamed
        // from a to x and the second from b to y, then the first must name y as next and the
        // second must name x as previous; one missed replacement breaks one of these four checks.
        QCOMPARE(first.value(QLatin1String("nextSubtaskUuids")).toArray(),
                 (QJsonArray{second.value(QLatin1String("subtaskUuid"))}));
        QCOMPARE(second.value(QLatin1String("preSubtaskUuids")).toArray(),
                 (QJsonArray{first.value(QLatin1String("subtaskUuid"))}));
        QCOMPARE(second.value(QLatin1String("nextSubtaskUuids")).toArray(),
                 (QJsonArray{third.value(QLatin1String("subtaskUuid"))}));
        QCOMPARE(third.value(QLatin1String("preSubtaskUuids")).toArray(),
                 (QJsonArray{second.value(QLatin1String("subtaskUuid"))}));
        QCOMPARE(second.value(QLatin1String("subtaskAssgineeIds")).toArray(), (QJsonArray{kJamie}));
        // The typed text, read as local time, must equal the same moment in milliseconds since
        // 1970.
        QCOMPARE(second.value(QLatin1String("dueTime")).toVariant().toLongLong(),
                 QDateTime(QDate(2031, 3, 15), QTime(9, 30)).toMSecsSinceEpoch());
        // Read from the array itself, because the hash above does not keep an order.
        QStringList sentOrder;
        for (const QJsonValue &value : body.value(QLatin1String("subtasks")).toArray())
            sentOrder << value[QLatin1String("subtaskName")].toString();
        const QStringList templateOrder{QStringLiteral("Collect attendance sheets"),
                                        QStringLiteral("Report missing students"), QStringLiteral("File the drill report")};
        QCOMPARE(sentOrder, templateOrder);

        // The started task holds them so: in order, linked, with their forms.
        const QJsonArray stored =
            Object(QString::fromUtf8(askTaskApi("getSubTaskList", {{"taskMId", started.first().first().toLongLong()}})))
                .value(QLatin1String("data"))[QLatin1String("subtasks")]
                .toArray();
        // Reads the task back from the service, so that what was stored is checked as well as what
        // was sent.
        QStringList storedOrder;
        QList<int> links;
        for (const QJsonValue &subtask : stored) {
            storedOrder << subtask[QLatin1String("subtaskName")].toString();
            links << subtask[QLatin1String("dependenyNum")].toInt();
        }
        QCOMPARE(storedOrder, templateOrder);
        // Previous and next links counted together: the first sub-task has one next, the middle
        // has one of each, and the last has one previous.
        QCOMPARE(links, (QList<int>{1, 2, 1}));
        const QJsonObject detail =
            Object(QString::fromUtf8(askTaskApi("getSubTaskDetail", {{"subTaskId", stored.at(1)[QLatin1String("subtaskId")]}})))
                .value(QLatin1String("data"))
                .toObject();
        QCOMPARE(detail.value(QLatin1String("reportStatus")).toInt(), 0); // a form, not yet reported
        QCOMPARE(detail.value(QLatin1String("preSubtasks")).toArray().size(), 1);

        // Its report opens the form its template named, as the details previewed it.
        BllTaskMReportInfoStruct missing;
        // The same sub-task as seen from the report side: the ids come from the service's list,
        // not from the template.
        missing.group_id = kSafetyTeam;
        missing.taskm_id = started.first().first().toLongLong();
        missing.task_id = stored.at(1)[QLatin1String("subtaskId")].toVariant().toLongLong();
        missing.task_name = QStringLiteral("Report missing students");
        missing.can_report = true;
        TLMessageCollaborationReqFrame report(nullptr, 0);
        report.resize(600, 900);
        report.show();
        report.LoadReport(missing, 0);
        // The form is created after the report has loaded, so the pointer is tested before its
        // visibility.
        QTRY_VERIFY_WITH_TIMEOUT(report.Form() && report.Form()->isVisible(), kSlowWaitMs);
        QVERIFY(report.Form()->title);
        QCOMPARE(report.Form()->title->label->toPlainText(), QStringLiteral("Incident summary"));
        QCOMPARE(report.Form()->textboxes.first()->label->toPlainText(), QStringLiteral("What happened?"));
    }

    // Result codes of a start and a save, and what the user reads.
    void theResultCodesOfStartAndSave_data()
    {
        // Gives the method whose reply is scripted, the result code in it, and the text the user
        // should read.
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("start 20503") << "startTaskM" << 20503
                                     << "Failed to start the task ( <Fire> ). Some sub-task(s) don't have assignees.";
        // The same code can mean different things by method: 11006 tells of a modified group after
        // a start, but gives the general error after a create, while a modify shows the group text
        // for 11008.
        QTest::newRow("start 11006") << "startTaskM" << 11006 << "This group has been modified.";
        QTest::newRow("start 20512") << "startTaskM" << 20512 << "You've reached the limit for ongoing tasks in the group.";
        QTest::newRow("start 20517") << "startTaskM" << 20517 << "Some assignee(s) are no longer in this group.";
        // For a start, 20507 has no text of its own and falls back to the general error; for a
        // create the same code says that no sub-tasks were added.
        QTest::newRow("start other") << "startTaskM" << 20507 << "An error occurred. Please try again.";
        QTest::newRow("create 20507") << "createTaskMTpl" << 20507 << "No sub-tasks added.";
        QTest::newRow("create 20513") << "createTaskMTpl" << 20513
                                      << "You've reached the limit for task templates in the group.";
        QTest::newRow("create 11006") << "createTaskMTpl" << 11006 << "An error occurred. Please try again.";
        QTest::newRow("modify 20509") << "modifyTaskMTpl" << 20509 << "The task template (<Fire>) no longer exists.";
        QTest::newRow("modify 11008") << "modifyTaskMTpl" << 11008 << "This group has been modified.";
    }

    // Walks a page of the matching type up to its request and lets the service refuse it.
    void theResultCodesOfStartAndSave()
    {
        QFETCH(QString, method);
        QFETCH(int, code);
        QFETCH(QString, text);
        // The method decides the page: startTaskM needs a blank start (2), createTaskMTpl a new
        // template (0), and modifyTaskMTpl an existing one (1).
        const int type = method == QLatin1String("startTaskM") ? 2 : method == QLatin1String("createTaskMTpl") ? 0 : 1;
        ModalAnswerer answerer(ModalAnswerer::Right);
        TLCreateNewTaskTemplate page(nullptr);
        enter(page, type == 1 ? 5002 : 0, type);
        // The blanks and brackets show how the messages treat the name: the start message for
        // 20503 keeps the blanks, as in "( <Fire> )", and the modify message for 20509 trims them,
        // as in "(<Fire>)".
        page.NameEdit()->setText(QStringLiteral(" <Fire> "));
        SubtasksStructIn row = Subtask(QStringLiteral("r1"), QStringLiteral("Row"));
        // Without an assignee a start would be refused on the page, and the scripted code would
        // not be reached.
        row.subtaskAssginees = {{kAlex, QStringLiteral("Alex Moreno")}};
        // An edited template brings its rows from the service; the other two types begin without
        // one and need this row to pass the page's checks.
        if (type != 1)
            page.onAddTlpTemplateRes(type, row);
        m_standIn.scriptReply(QStringLiteral("taskM/") + method, Text({{"resultCode", code}}));
        QSignalSpy back(&page, &TLCreateNewTaskTemplate::SigBackTaskTemplateList);
        QSignalSpy started(&page, &TLCreateNewTaskTemplate::SigTaskTemplateStartSuccess);
        if (type == 2) {
            page.StartButton()->click();
            TLCompeleteBoxUI *box = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((box = LastWindow<TLCompeleteBoxUI>(&page)), kSlowWaitMs);
            box->CompleteButton()->click();
        } else {
            page.SaveButton()->click();
        }
        // A create first asks whether to save, so the first box seen is not the answer to the
        // request. The wait looks for a last box titled "Notification".
        QTRY_VERIFY_WITH_TIMEOUT(!answerer.seen.isEmpty() && answerer.seen.last().startsWith(QLatin1String("Notification")), kSlowWaitMs);
        // Cuts off the title, which leaves the message text that the data row holds.
        QString shown = answerer.seen.last().mid(QStringLiteral("Notification: ").size());
        shown.replace(QChar(0x2029), QLatin1Char('\n'));
        QCOMPARE(shown, text);
        // While a request runs the page may be blocked. After a refusal it has to be usable again,
        // with its button back and no status line, so that the user can change something and try
        // once more.
        QVERIFY(page.isEnabled());
        QVERIFY((type == 2 ? page.StartButton() : page.SaveButton())->isVisibleTo(&page));
        QVERIFY(!page.StatusLabel()->isVisibleTo(&page));
        // A refused request must neither leave the page nor announce a started task.
        QCOMPARE(back.size(), 0);
        QCOMPARE(started.size(), 0);
    }

    // A start that cannot reach the service (a base that is not https) ends
    // in the error text with the page usable again.
    void aStartThatCannotBeSentFails()
    {
        ModalAnswerer answerer(ModalAnswerer::Right);
        TLCreateNewTaskTemplate page(nullptr);
        enter(page, 0, 2);
        page.NameEdit()->setText(QStringLiteral("Offline"));
        SubtasksStructIn row = Subtask(QStringLiteral("r1"), QStringLiteral("Row"));
        // The row needs an assignee, so that the start gets past the page's own checks and as far
        // as sending.
        row.subtaskAssginees = {{kAlex, QStringLiteral("Alex Moreno")}};
        page.onAddTlpTemplateRes(2, row);
        const int starts = bodiesOf(QStringLiteral("startTaskM")).size();
        // Scripted after the page has been entered, so that opening it cannot use the reply up. It
        // makes the service's base address a plain http one, which the start then cannot be sent
        // to.
        m_standIn.scriptReply(QStringLiteral("GetTolvarenApiUrl"),
                              Text({{"api_service_main_url", QStringLiteral("http://127.0.0.1:9")}}));
        page.StartButton()->click();
        TLCompeleteBoxUI *box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((box = LastWindow<TLCompeleteBoxUI>(&page)), kSlowWaitMs);
        box->CompleteButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, kSlowWaitMs);
        QCOMPARE(answerer.seen.first(), QStringLiteral("Notification: An error occurred. Please try again."));
        // The failure arises before a reply could come, so the page has to be released on this
        // path too, not only when an answer arrives.
        QVERIFY(page.isEnabled());
        QVERIFY(page.StartButton()->isVisibleTo(&page));
        QCOMPARE(bodiesOf(QStringLiteral("startTaskM")).size(), starts);
    }

    // Back always asks; No keeps the page, Yes leaves.
    void backAsksFirst()
    {
        TLCreateNewTaskTemplate page(nullptr);
        enter(page, 0, 2);
        QSignalSpy back(&page, &TLCreateNewTaskTemplate::SigBackTaskTemplateList);
        {
            // Left is No. The block ends this answerer before the next one is created, so that
            // just one of them answers at a time.
            ModalAnswerer no(ModalAnswerer::Left);
            // Calls the slot that handles a wish to go back, as the page's back control would.
            page.onBackTaskTemplateList();
            QTRY_COMPARE_WITH_TIMEOUT(no.seen.size(), 1, kSlowWaitMs);
            QCOMPARE(no.seen.first(), QStringLiteral("Notification: Are you sure you want to return without starting "
                                                     "the task? Changes cannot be saved if any."));
        }
        // Checked after the question has been answered, so a page that left despite the No would
        // be caught.
        QCOMPARE(back.size(), 0);
        ModalAnswerer yes(ModalAnswerer::Right);
        page.onBackTaskTemplateList();
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
    }

    // The mirror of the dependency references through add, edit, move and
    // delete.
    void theRowsKeepTheirReferencesMirrored()
    {
        TLCreateNewTaskTemplate page(nullptr);
        enter(page, 0, 0);
        page.onAddTlpTemplateRes(0, Subtask(QStringLiteral("A"), QStringLiteral("A")));
        // B names A as its previous sub-task, so the page must enter B as a next one in A,
        // although A was added earlier and knew nothing of B.
        page.onAddTlpTemplateRes(0, Subtask(QStringLiteral("B"), QStringLiteral("B"), {QStringLiteral("A")}));
        // The other direction: C names A as its next sub-task, so A must gain C as a previous one.
        page.onAddTlpTemplateRes(0, Subtask(QStringLiteral("C"), QStringLiteral("C"), {}, {QStringLiteral("A")}));
        QList<TLTaskTemplateItem *> rows = page.Rows();
        QCOMPARE(Uuids(rows.at(0)->Subtask().nextSubtasks), QStringList{"B"});
        QCOMPARE(Uuids(rows.at(0)->Subtask().preSubtasks), QStringList{"C"});
        // Both directions count together: one next (B) and one previous (C) make 2.
        QCOMPARE(rows.at(0)->DependencyLabel()->text(), QStringLiteral("Dependency: 2"));
        // The first row has no Up button, and the last has neither a Down button nor a separator
        // line below it.
        QVERIFY(!rows.at(0)->UpButton()->isVisibleTo(rows.at(0)));
        QVERIFY(!rows.at(2)->DownButton()->isVisibleTo(rows.at(2)));
        QVERIFY(!rows.at(2)->Separator()->isVisibleTo(rows.at(2)));

        // Renaming B renames the reference A holds.
        SubtasksStructIn b = rows.at(1)->Subtask();
        b.subtaskName = QStringLiteral("B2");
        // With 1 as the first argument the page replaces the row that has the same uuid instead of
        // adding another.
        page.onAddTlpTemplateRes(1, b);
        QCOMPARE(page.Rows().at(0)->Subtask().nextSubtasks.first().subtaskName, QStringLiteral("B2"));

        // Moving: Up on the first does nothing; Down moves.
        emit page.Rows().at(0)->SigUpClicked();
        QCOMPARE(Names(page), (QStringList{"A", "B2", "C"}));
        // A changes places with the row below it, so A, B2, C becomes B2, A, C.
        emit page.Rows().at(0)->SigDownClicked();
        QCOMPARE(Names(page), (QStringList{"B2", "A", "C"}));
        // Down on the last row changes nothing; the signal can be sent here even though the row
        // hides the button.
        emit page.Rows().at(2)->SigDownClicked();
        QCOMPARE(Names(page), (QStringList{"B2", "A", "C"}));

        // Deleting A removes every reference to it.
        emit page.Rows().at(1)->SigDeleteClicked();
        // A was the one sub-task that B2 and C were linked to, so both must end without
        // references, and their dependency labels must hide instead of showing 0.
        QCOMPARE(Names(page), (QStringList{"B2", "C"}));
        for (const TLTaskTemplateItem *row : page.Rows()) {
            QVERIFY(row->Subtask().preSubtasks.isEmpty());
            QVERIFY(row->Subtask().nextSubtasks.isEmpty());
            QVERIFY(!row->DependencyLabel()->isVisibleTo(row));
        }
        QCOMPARE(page.SubtaskHeader()->text(), QStringLiteral("Sub-task List (2)"));
        // Deletes from the end: after the second row has gone, the remaining one is still at index
        // 0.
        emit page.Rows().at(1)->SigDeleteClicked();
        emit page.Rows().at(0)->SigDeleteClicked();
        QTRY_COMPARE_WITH_TIMEOUT(page.Rows().size(), 0, kSlowWaitMs);
        // An empty list drops the number from the header instead of showing "(0)", and the hint
        // appears in place of the rows.
        QCOMPARE(page.SubtaskHeader()->text(), QStringLiteral("Sub-task List"));
        QVERIFY(page.HintLabel()->isVisibleTo(&page));
    }

    // The assignee line of a row: none, one, and the signed-in user first
    // among several.
    void theAssigneeLineOfARow()
    {
        TLCreateNewTaskTemplate page(nullptr);
        enter(page, 0, 0);
        SubtasksStructIn subtask = Subtask(QStringLiteral("A"), QStringLiteral("A"));
        // Given in the order 7, kAlex, 8, which is neither alphabetical nor user first, so that
        // the expected order must come from the row itself.
        subtask.subtaskAssginees = {{7, QStringLiteral("zoe <z>")}, {kAlex, QStringLiteral("Alex Moreno")},
                                    {8, QStringLiteral("Bea")}};
        page.onAddTlpTemplateRes(0, subtask);
        const TLTaskTemplateItem *row = page.Rows().first();
        // The signed-in user leads, the others follow by name, and the total stands in brackets.
        // This label takes markup, so the brackets in a name appear in its text as entities.
        QCOMPARE(row->AssigneeLabel()->text(), QStringLiteral("Assignee: Alex Moreno, Bea, zoe &lt;z&gt; (3)"));
        // The tool tip leaves out the signed-in user and lists the other names.
        QCOMPARE(ShownToolTip(row->AssigneeLabel()->toolTip()), QStringLiteral("Bea, zoe <z>"));
        // The name label is plain text, so a name with markup needs no escaping there.
        QCOMPARE(row->NameLabel()->textFormat(), Qt::PlainText);
        // Tool tips show the names as typed, markup included.
        SubtasksStructIn marked = Subtask(QStringLiteral("B"), QStringLiteral("<b>Drill</b>"));
        // A single assignee who is not the signed-in user still appears in the tool tip.
        marked.subtaskAssginees = {{9, QStringLiteral("<i>Ann</i>")}};
        page.onAddTlpTemplateRes(0, marked);
        const TLTaskTemplateItem *second = page.Rows().last();
        QCOMPARE(ShownToolTip(second->NameLabel()->toolTip()), QStringLiteral("<b>Drill</b>"));
        QCOMPARE(ShownToolTip(second->AssigneeLabel()->toolTip()), QStringLiteral("<i>Ann</i>"));
    }

    // When the sub-task editor's submit button is enabled.
    void theSubmitButtonOfTheSubtaskEditor_data()
    {
        // The type is the editor's mode: 0 and 1 belong to templates and need no assignee, 2 and 3
        // belong to starting a task and do. A ticked "Use Template" asks for a chosen template on
        // top of that.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("useTemplate");
        QTest::addColumn<bool>("templateChecked");
        QTest::addColumn<bool>("assignee");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("0 name alone") << 0 << "n" << false << false << false << true;
        QTest::newRow("0 no name") << 0 << "" << false << false << false << false;
        // A name of blanks enables the button, as the enabled state looks at the text untrimmed.
        // Submitting it hands back nothing, which the next case checks.
        QTest::newRow("0 blanks count") << 0 << "  " << false << false << false << true;
        QTest::newRow("1 template unchecked") << 1 << "n" << true << false << false << false;
        QTest::newRow("1 template checked") << 1 << "n" << true << true << false << true;
        QTest::newRow("2 without assignee") << 2 << "n" << false << false << false << false;
        QTest::newRow("2 with assignee") << 2 << "n" << false << false << true << true;
        QTest::newRow("3 template, assignee") << 3 << "n" << true << true << true << true;
        QTest::newRow("3 template, none") << 3 << "n" << true << true << false << false;
    }

    void theSubmitButtonOfTheSubtaskEditor()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, useTemplate);
        QFETCH(bool, templateChecked);
        QFETCH(bool, assignee);
        // The editor is created as a child of this widget, so an editor still alive when a check
        // ends the case early is deleted along with its owner.
        QWidget owner;
        auto *editor = new TLTaskTemplateInfoFrame(type, &owner);
        editor->SetGroupId(kSafetyTeam);
        // SetGroupId() makes the chooser fetch the group's templates. Radio button 0 does not
        // exist until they have arrived, so this wait must come before the click.
        QTRY_COMPARE_WITH_TIMEOUT(editor->TemplateChooser()->RowCount(), 2, kSlowWaitMs);
        editor->NameEdit()->setText(name);
        editor->UseTemplateBox()->setChecked(useTemplate);
        // The chooser follows the tick box; it is shown only while a template is wanted.
        QCOMPARE(editor->TemplateChooser()->isVisibleTo(editor), useTemplate);
        if (templateChecked)
            editor->TemplateChooser()->RadioButton(0)->click();
        if (assignee)
            editor->SetAssignees({{kJamie, QStringLiteral("Jamie Chen")}});
        QTEST(editor->SubmitButton()->isEnabled(), "enabled");
        // Templates have no due times at this point, so the field exists for types 2 and 3 alone.
        // For 0 and 1 the accessor returns null.
        QCOMPARE(editor->DueTimeEdit() != nullptr, type >= 2);
        editor->close();
    }

    // Type 0 hands back a new sub-task; an edit keeps what it must, and an
    // unchecked "Use Template" still carries the chosen template.
    void whatTheSubtaskEditorHandsBack()
    {
        QWidget owner;
        auto *editor = new TLTaskTemplateInfoFrame(0, &owner);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Add Sub-task"));
        // The signal carries the editor's type and then the sub-task, which matches the arguments
        // of the page's onAddTlpTemplateRes().
        QSignalSpy result(editor, &TLTaskTemplateInfoFrame::SigAddTlpTemplateRes);
        editor->SetGroupId(kSafetyTeam);
        editor->NameEdit()->setText(QStringLiteral("  Sweep  "));
        editor->SubmitButton()->click();
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first().at(0).toInt(), 0);
        SubtasksStructIn added = result.first().at(1).value<SubtasksStructIn>();
        // The name is trimmed on its way out, although the blanks counted for the button.
        QCOMPARE(added.subtaskName, QStringLiteral("Sweep"));
        // Without a template the result is type 1, with 0 as its report template and 0 as its due
        // time, meaning none.
        QCOMPARE(added.subtaskType, 1);
        QCOMPARE(added.reportTplId, 0);
        QCOMPARE(added.dueTime, 0);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(added.subtaskUuid).hasMatch());
        // Submitting does not close the editor; that is left to whoever receives the signal.
        QVERIFY(editor->isVisible());
        // Blanks alone leave the button enabled, yet the click must not send a second result.
        editor->NameEdit()->setText(QStringLiteral("   "));
        editor->SubmitButton()->click();
        QCOMPARE(result.size(), 1);
        editor->close();

        auto *edit = new TLTaskTemplateInfoFrame(3, &owner);
        QCOMPARE(edit->windowTitle(), QStringLiteral("Edit Sub-task"));
        QSignalSpy edited(edit, &TLTaskTemplateInfoFrame::SigAddTlpTemplateRes);
        // The previous sub-task "gone" is in no list the editor is given. The editor must neither
        // drop this reference nor invent a row for it.
        SubtasksStructIn record = Subtask(QStringLiteral("keep"), QStringLiteral("Old"), {QStringLiteral("gone")});
        // Begins as a sub-task with a report form, so that unticking the box below really changes
        // the type.
        record.subtaskType = 0;
        record.reportTplId = 4002;
        record.itemKey = 41;
        record.subtaskSqe = 2;
        record.subtaskId = 77;
        record.dueTime = QDateTime(QDate(2031, 1, 2), QTime(3, 4, 5)).toMSecsSinceEpoch();
        edit->SetAllSubtasks({});
        edit->SetSubtaskInfo(record);
        edit->SetSubtaskName(record.subtaskName);
        edit->SetDependencyExplain(QStringLiteral("a<b>&c"));
        edit->SetAssignees({{kAlex, QStringLiteral("Alex Moreno")}});
        edit->SetGroupId(kSafetyTeam);
        // The stored milliseconds appear as local text in the same form that a typed due time has.
        QCOMPARE(edit->DueTimeEdit()->text(), QStringLiteral("01/02/2031 03:04:05"));
        // The explanation names the sub-task in rich text, so its characters must be escaped and
        // only the editor's own bold markup may take effect.
        QVERIFY(edit->PreExplainLabel()->text().contains(
            QStringLiteral("<font style=\"font-weight:bold;\">a&lt;b&gt;&amp;c</font>")));
        QVERIFY(edit->MoreBlock()->isVisibleTo(edit));
        // The record's template can be marked as chosen only after the list has loaded. Without
        // this wait the box could be unticked before there is a choice to keep.
        QTRY_VERIFY_WITH_TIMEOUT(edit->TemplateChooser()->GetCheckedTaskTemplate().reportTplId == 4002, kSlowWaitMs);
        // The count includes the reference that could not be resolved, while the list below has no
        // row for it.
        QTRY_COMPARE_WITH_TIMEOUT(edit->PreCountLabel()->text(), QStringLiteral("Dependency (Previous Sub-tasks: 1)"), kSlowWaitMs);
        QCOMPARE(edit->PreList()->Rows().size(), 0);
        edit->UseTemplateBox()->setChecked(false);
        edit->SubmitButton()->click();
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.first().at(0).toInt(), 3);
        const SubtasksStructIn changed = edited.first().at(1).value<SubtasksStructIn>();
        // An edit keeps the uuid, item key and position, by which the page finds the row and
        // leaves it in its place.
        QCOMPARE(changed.subtaskUuid, QStringLiteral("keep"));
        // Unticking turns type 0 into type 1, yet the template id 4002 stays, so ticking the box
        // again later can find the earlier choice.
        QCOMPARE(changed.subtaskType, 1);
        QCOMPARE(changed.reportTplId, 4002);
        QCOMPARE(changed.itemKey, 41);
        QCOMPARE(changed.subtaskSqe, 2);
        // The service's own id is not handed back: 77 goes in and 0 comes out.
        QCOMPARE(changed.subtaskId, 0);
        QCOMPARE(changed.dueTime, record.dueTime);
        QCOMPARE(Uuids(changed.preSubtasks), QStringList{"gone"});
        edit->close();
    }

    // Candidates on a chain X -> Y -> Z and on a cycle.
    void theDependencyCandidates_data()
    {
        // Both shapes give the same candidates; the cycle row shows that following the links comes
        // to an end when they lead back to where they began.
        QTest::addColumn<bool>("cycle");
        QTest::newRow("chain") << false;
        QTest::newRow("cycle") << true;
    }

    void theDependencyCandidates()
    {
        QFETCH(bool, cycle);
        QWidget owner;
        auto *editor = new TLTaskTemplateInfoFrame(1, &owner);
        // The edited X precedes Y, and Y precedes Z; W stands apart.
        SubtasksStructIn y = Subtask(QStringLiteral("Y"), QStringLiteral("Y"), {QStringLiteral("X")},
                                     {QStringLiteral("Z")});
        // In the cycle, Z also names Y as its next sub-task, so Y leads to Z and Z back to Y.
        SubtasksStructIn z = Subtask(QStringLiteral("Z"), QStringLiteral("Z"), {QStringLiteral("Y")},
                                     cycle ? QStringList{QStringLiteral("Y")} : QStringList{});
        // Enters the same link on Y's side, as the two sides of a dependency are kept in step.
        if (cycle)
            y.preSubtasks.append(Link(QStringLiteral("Z")));
        const SubtasksStructIn w = Subtask(QStringLiteral("W"), QStringLiteral("W"));
        editor->SetAllSubtasks({y, z, w});
        // X is the sub-task being edited, so it is given separately and is not part of the list of
        // the others.
        editor->SetSubtaskInfo(Subtask(QStringLiteral("X"), QStringLiteral("X"), {}, {QStringLiteral("Y")}));
        editor->SetGroupId(kSafetyTeam);

        editor->onAddPreDependency();
        QVERIFY(editor->OpenPicker());
        QCOMPARE(editor->OpenPicker()->windowTitle(), QStringLiteral("Add Dependency (Previous Tasks)"));
        // X leads to Y and Y to Z, so choosing either as a predecessor of X would close a loop. W
        // has no links and is the one candidate left.
        QCOMPARE(CandidateUuids(editor->OpenPicker()), QStringList{"W"});
        editor->OpenPicker()->Rows().first()->CheckBox()->setChecked(true);
        // OK takes over the ticked rows and closes the picker, after which OpenPicker() returns
        // null.
        emit editor->OpenPicker()->SigOkClicked();
        QVERIFY(!editor->OpenPicker());
        QCOMPARE(Uuids(editor->EditedSubtask().preSubtasks), QStringList{"W"});
        QCOMPARE(editor->PreCountLabel()->text(), QStringLiteral("Dependency (Previous Sub-tasks: 1)"));

        editor->onAddNextDependency();
        QCOMPARE(editor->OpenPicker()->windowTitle(), QStringLiteral("Add Dependency (Next Tasks)"));
        // Y is already a next sub-task, and W has just become a previous one, so neither is
        // offered. Z follows X only by way of Y, which does not rule out a direct link.
        QCOMPARE(CandidateUuids(editor->OpenPicker()), QStringList{"Z"});
        editor->OpenPicker()->close();

        // The list reports the uuid to be removed, and the editor then updates both the sub-task
        // and the count.
        emit editor->PreList()->SigDeleteItem(QStringLiteral("W"));
        QVERIFY(editor->EditedSubtask().preSubtasks.isEmpty());
        QCOMPARE(editor->PreCountLabel()->text(), QStringLiteral("Dependency (Previous Sub-tasks: 0)"));
        editor->close();
    }

    // Only the latest preview's content is shown; a closed preview shows
    // none.
    void onlyTheLatestPreviewIsShown()
    {
        QWidget owner;
        auto *editor = new TLTaskTemplateInfoFrame(0, &owner);
        editor->SetGroupId(kSafetyTeam);
        QTRY_COMPARE_WITH_TIMEOUT(editor->TemplateChooser()->RowCount(), 2, kSlowWaitMs);
        editor->UseTemplateBox()->setChecked(true);
        // Two templates are asked for in a row, so that the answer for the first is out of date
        // when it comes.
        SubtaskTplsStruct first;
        first.reportTplId = 4001;
        first.preview = 1;
        SubtaskTplsStruct second = first;
        second.reportTplId = 4002;
        // Counted before the two views, because other cases fetch template details as well.
        const int before = bodiesOf(QStringLiteral("getSubtaskTplDetail")).size();
        editor->onTaskTemplateView(first);
        editor->onTaskTemplateView(second);
        QVERIFY(editor->PreviewPanel()->isVisibleTo(editor));
        // Both requests do go out; asking for the second does not take back the first. What has to
        // be ignored is the older answer.
        QTRY_COMPARE_WITH_TIMEOUT(bodiesOf(QStringLiteral("getSubtaskTplDetail")).size(), before + 2, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(editor->Preview(), kSlowWaitMs);
        // Both answers must have come in before the previews are counted, or a second preview
        // could still be built after the check.
        QVERIFY(answers_.Caught());
        const QList<TLMessageReportPreview *> previews = editor->findChildren<TLMessageReportPreview *>();
        QCOMPARE(previews.size(), 1);
        KeepScreenshot(editor, QStringLiteral("subtask_editor_preview"));

        // Asks for a preview and closes the panel before the answer arrives.
        editor->onTaskTemplateView(first);
        editor->onReportPreview();
        QVERIFY(!editor->PreviewPanel()->isVisibleTo(editor));
        QVERIFY(answers_.Caught());
        // The one preview left from before is still there; the late answer has not added another.
        QCOMPARE(editor->findChildren<TLMessageReportPreview *>().size(), 1);
        editor->close();
    }

    // A template of 200 pictures previewed in the sub-task editor and in
    // "Sub-task Details" builds and settles at the views' own sizes.
    void theTemplatePreviewsSettleWithTwoHundredPictures()
    {
        const QString form = TwoHundredPicturesForm();
        QVERIFY(!form.isEmpty());
        // The content of the form is placed in the reply of the template's detail, so both windows
        // of this case build the same 200 pictures.
        m_standIn.scriptReply(QStringLiteral("taskM/getSubtaskTplDetail"),
                              Text({{"resultCode", 1},
                                    {"data", QJsonObject{{"reportTplId", 4001}, {"reportTplContent", form}}}}));
        QWidget owner;
        auto *editor = new TLTaskTemplateInfoFrame(0, &owner);
        editor->SetGroupId(kSafetyTeam);
        // The editor is shown because the layout under test works with the real sizes of a visible
        // window.
        editor->show();
        QTRY_COMPARE_WITH_TIMEOUT(editor->TemplateChooser()->RowCount(), 2, kSlowWaitMs);
        editor->UseTemplateBox()->setChecked(true);
        SubtaskTplsStruct chosen;
        chosen.reportTplId = 4001;
        chosen.preview = 1;
        editor->onTaskTemplateView(chosen);
        // Its layout shows the preview at the next turn of the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(editor->Preview() && editor->Preview()->IsBuilt() && editor->Preview()->isVisible(),
                                 kSlowWaitMs);
        // Checks the widget inside the scroll area, whose height depends on its width. A layout
        // that kept changing its own size would not come to rest.
        QVERIFY(LayoutSettles(editor->Preview()->scroll_area->widget()));
        editor->close();

        // The details window asks another method, and there the form comes as the sub-task's own
        // content together with type 0.
        m_standIn.scriptReply(QStringLiteral("taskM/getTaskMTplSubtaskDetail"),
                              Text({{"resultCode", 1},
                                    {"data", QJsonObject{{"subtaskType", 0}, {"subtaskContent", form}}}}));
        auto *details = new TLTeskTemplateDefaultStartEdit(&owner);
        SubtasksStructIn subtask = Subtask(QStringLiteral("S"), QStringLiteral("Name"));
        subtask.subtaskId = 5103;
        subtask.reportTplId = 4001;
        details->SetAllSubtasks({});
        details->SetSubtaskInfo(subtask, kSafetyTeam);
        details->showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(details->PreviewFrame()->isVisible(), kSlowWaitMs);
        // The preview is a child of the frame and is looked up after the frame has appeared, when
        // the answer has been handled.
        auto *preview = details->PreviewFrame()->findChild<TLMessageReportPreview *>();
        QVERIFY(preview);
        QTRY_VERIFY_WITH_TIMEOUT(preview->IsBuilt(), kSlowWaitMs);
        QVERIFY(LayoutSettles(preview->scroll_area->widget()));
        // The window may be made wider and taller; its preview keeps its height.
        for (const QSize &size : {QSize(560, 900), QSize(700, 600), QSize(900, 1000)}) {
            // Sizes that are wider, lower and larger than one another make the layout start anew
            // each time, and it must come to rest at each of them.
            details->resize(size);
            QVERIFY(LayoutSettles(preview->scroll_area->widget()));
        }
        details->close();
    }

    // "Sub-task Details": no preview and no box for a sub-task without a
    // report form; a blank name saves nothing; a cleared due time saves 0.
    void theSubtaskDetailsWindow()
    {
        // Type 1 means a sub-task without a report form, whatever template id the sub-task carries
        // on the page.
        m_standIn.scriptReply(QStringLiteral("taskM/getTaskMTplSubtaskDetail"),
                              Text({{"resultCode", 1}, {"data", QJsonObject{{"subtaskType", 1}}}}));
        QWidget owner;
        auto *details = new TLTeskTemplateDefaultStartEdit(&owner);
        QSignalSpy saved(details, &TLTeskTemplateDefaultStartEdit::SigSave);
        // The previous sub-task "missing" is in no list, as in the editor's case: it must be
        // counted, get no row and be handed back.
        SubtasksStructIn subtask = Subtask(QStringLiteral("S"), QStringLiteral("Name"), {QStringLiteral("missing")});
        subtask.subtaskId = 5103;
        subtask.reportTplId = 4001;
        details->SetAllSubtasks({});
        details->SetSubtaskInfo(subtask, kSafetyTeam);
        // Given as zed, amy. The tree sorts them by name for display, while the saved sub-task
        // keeps the order given.
        details->SetAssignees({{8, QStringLiteral("zed")}, {7, QStringLiteral("amy")}});
        details->showNormal();
        // The form stays hidden until the detail has arrived; checked at once, before the event
        // loop can deliver the answer.
        QVERIFY(!details->Form()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(details->Form()->isVisible(), kSlowWaitMs);
        QVERIFY(!details->PreviewFrame()->isVisibleTo(details));
        // isHidden() tells whether the button itself was hidden, regardless of the state of its
        // parents.
        QVERIFY(!details->AssigneeAddButton()->isHidden());
        QCOMPARE(details->AssigneeTree()->topLevelItem(0)->text(0), QStringLiteral("amy"));
        QTRY_COMPARE_WITH_TIMEOUT(details->PreCountLabel()->text(), QStringLiteral("Dependency (Previous Sub-tasks: 1)"), kSlowWaitMs);
        QCOMPARE(details->PreList()->Rows().size(), 0);
        details->NameEdit()->setText(QStringLiteral("  "));
        // The name is trimmed before it is tested, so blanks count as no name, and the window
        // stays open for another try.
        details->SaveButton()->click();
        QCOMPARE(saved.size(), 0);
        details->NameEdit()->setText(QStringLiteral(" New name "));
        // An empty due time is a valid entry and is saved as 0, which means none.
        details->DueTimeEdit()->clear();
        details->SaveButton()->click();
        QCOMPARE(saved.size(), 1);
        const SubtasksStructIn result = saved.first().first().value<SubtasksStructIn>();
        QCOMPARE(result.subtaskName, QStringLiteral("New name"));
        QCOMPARE(result.dueTime, 0);
        // The template id is handed back unchanged although the detail reported no form.
        QCOMPARE(result.reportTplId, 4001);
        QCOMPARE(result.subtaskAssginees.first().userName, QStringLiteral("zed"));
        QCOMPARE(Uuids(result.preSubtasks), QStringList{"missing"});
        details->close();
    }

    // What the user starts, or sets on a sub-task, comes back with the id of
    // its conversation row, and the group's history keeps the row: the chat
    // shows no row without an id, and a reload would lose one not kept. The
    // group's line names each step.
    void theUsersOwnTaskEventsNameTheirConversationRows()
    {
        BLLController *bll = BLLController::GetInstance();
        TLMessageGroupListUpdata *lines = TLMessageGroupListUpdata::GetInstance();
        // The spies are set up before the first request, because the events come by a separate
        // path and may arrive soon after the answers.
        QSignalSpy started(bll, &BLLController::SigCallbackTaskMStartInfo);
        QSignalSpy submitted(bll, &BLLController::SigCallbackTaskMTaskStatusSubmitInfo);
        QSignalSpy edited(bll, &BLLController::SigCallbackTaskMTaskAssigneeEditInfo);
        // Jamie's sub-task, which the user then takes on too: an assignee
        // change is told to the members it adds or removes.
        const QJsonArray subtasks{QJsonObject{{"subtaskUuid", "c1f0c2d3e4b5461f8a9b0c1d2e3f4a51"},
                                              {"subtaskName", "North stairwell"},
                                              {"subtaskAssgineeIds", QJsonArray{kJamie}}}};
        const QJsonObject start = Object(QString::fromUtf8(askTaskApi(
            "startTaskM", QJsonObject{{"taskMName", "Check fire doors"}, {"subtasks", subtasks}})));
        QCOMPARE(start.value(QLatin1String("resultCode")).toInt(), 1);
        QCOMPARE(lines->GroupStatus(kSafetyTeam).last_message, QStringLiteral("Task Started: Check fire doors"));
        // The answer spells the key taskmId, while requests take taskMId.
        const qint64 taskId = start.value(QLatin1String("data")).toObject().value(QLatin1String("taskmId")).toVariant().toLongLong();
        const QJsonObject list = Object(QString::fromUtf8(askTaskApi("getSubTaskList", QJsonObject{{"taskMId", taskId}})));
        const QJsonValue subtaskId =
            list.value(QLatin1String("data")).toObject().value(QLatin1String("subtasks")).toArray().first()[QLatin1String("subtaskId")];
        // Status 1 is the step a member submits; the line of the group then names the task and the
        // sub-task.
        QCOMPARE(Object(QString::fromUtf8(askTaskApi("modifySubTaskStatus", QJsonObject{{"subTaskId", subtaskId}, {"subTaskStatus", 1}})))
                     .value(QLatin1String("resultCode")).toInt(), 1);
        QCOMPARE(lines->GroupStatus(kSafetyTeam).last_message,
                 QStringLiteral("Sub-task Status Updated (Check fire doors: North stairwell)"));
        // The new list adds kAlex and keeps kJamie, so the signed-in user is among those the
        // change is told to.
        QCOMPARE(Object(QString::fromUtf8(askTaskApi("modifySubTaskAssignee",
                                                     QJsonObject{{"subTaskId", subtaskId}, {"subtaskAssgineeIds", QJsonArray{kAlex, kJamie}}})))
                     .value(QLatin1String("resultCode")).toInt(), 1);
        QCOMPARE(lines->GroupStatus(kSafetyTeam).last_message,
                 QStringLiteral("Sub-task Assigned (Check fire doors: North stairwell)"));
        m_standIn.drain();
        // Events of earlier pages may still arrive: this task's are found by its id.
        const auto rowOf = [taskId](const QSignalSpy &spy, auto record) -> qint64 {
            // The second parameter is used only for its type, so that one lambda can read three
            // kinds of event. Its value is ignored.
            for (const QList<QVariant> &event : spy)
                if (event.first().value<decltype(record)>().taskm_id == taskId)
                    return event.first().value<decltype(record)>().sql_id;
            // An event that has not come gives -1, while one without an id gives 0. The waits
            // accept 0 and more, and the check after them refuses 0, so a missing event and a
            // missing id fail in different places.
            return -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(started, BllTaskMStartInfoStructOut()) >= 0, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(submitted, BllTaskMTaskStatusSubmitInfoStructOut()) >= 0, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(edited, BllTaskMTaskAssigneeEditInfoStructOut()) >= 0, kSlowWaitMs);
        const QList<qint64> rows{rowOf(started, BllTaskMStartInfoStructOut()),
                                 rowOf(submitted, BllTaskMTaskStatusSubmitInfoStructOut()),
                                 rowOf(edited, BllTaskMTaskAssigneeEditInfoStructOut())};
        QVERIFY(!rows.contains(0));
        // A set of three shows that the events do not share one conversation row.
        QCOMPARE(QSet<qint64>(rows.begin(), rows.end()).size(), 3);
        // Keyed by row id, so that each event can be matched with the stored notice it names.
        QMap<qint64, QJsonObject> kept;
        const QJsonArray stored = m_standIn.control(QJsonObject{{"op", "notices.list"}, {"group_id", double(kSafetyTeam)}})
                                      .value(QLatin1String("notices"))
                                      .toArray();
        for (const QJsonValue &value : stored)
            kept.insert(value[QLatin1String("sql_id")].toVariant().toLongLong(), value.toObject());
        // The stored kinds for the three steps are 204 for the start, 205 for the status and 207
        // for the assignees. A row id that was not stored gives an empty object, and so 0 here.
        QCOMPARE(kept.value(rows.at(0)).value(QLatin1String("notice_type")).toInt(), 204);
        QCOMPARE(kept.value(rows.at(0)).value(QLatin1String("taskm_start_json"))[QLatin1String("taskm_name")].toString(),
                 QStringLiteral("Check fire doors"));
        QCOMPARE(kept.value(rows.at(0)).value(QLatin1String("sender_id")).toVariant().toLongLong(), kAlex);
        QCOMPARE(kept.value(rows.at(1)).value(QLatin1String("notice_type")).toInt(), 205);
        QCOMPARE(kept.value(rows.at(2)).value(QLatin1String("notice_type")).toInt(), 207);
    }

    // The starter's completion tells the group: the close event names its
    // conversation row, the history keeps it, and the user's to-do count
    // drops with the task. A refused completion tells nobody.
    void completingATaskTellsTheGroup()
    {
        BLLController *bll = BLLController::GetInstance();
        QSignalSpy closed(bll, &BLLController::SigCallbackTaskMCloseInfo);
        QSignalSpy counted(bll, &BLLController::SigCallbackTaskMTaskAssignedCountUpdate);
        const QJsonArray subtasks{QJsonObject{{"subtaskUuid", "d2a1c3e4f5b6472a9b0c1d2e3f4a5b62"},
                                              {"subtaskName", "East gate"},
                                              {"subtaskAssgineeIds", QJsonArray{kAlex}}}};
        const QJsonObject start = Object(QString::fromUtf8(
            askTaskApi("startTaskM", QJsonObject{{"taskMName", "Lock the gates"}, {"subtasks", subtasks}})));
        const qint64 taskId = start.value(QLatin1String("data")).toObject().value(QLatin1String("taskmId")).toVariant().toLongLong();
        // Starting a task assigned to the user sends a new count, and the wait makes sure that it
        // is the one taken as the starting point.
        QTRY_VERIFY_WITH_TIMEOUT(!counted.isEmpty(), kSlowWaitMs);
        // The number includes the user's other tasks in the demo data, so the case compares with
        // it instead of expecting a fixed number.
        const int assignedWhileOngoing = counted.last().first().value<BllTaskMTaskAssignedCountUpdateStructOut>().assigned_count;
        // From here on the spy holds only what the completion causes, and exactly one update is
        // expected.
        counted.clear();
        // Status 2 completes the task, and the info text must come back in the event and in the
        // stored notice.
        QCOMPARE(Object(QString::fromUtf8(askTaskApi("modifyTaskMStatus", QJsonObject{{"taskMId", taskId}, {"status", 2},
                                                                                       {"info", "All gates locked"}})))
                     .value(QLatin1String("resultCode")).toInt(), 1);
        // The demo's task that Jamie started is not the user's to complete.
        QCOMPARE(Object(QString::fromUtf8(askTaskApi("modifyTaskMStatus", QJsonObject{{"taskMId", 6002}, {"status", 2}})))
                     .value(QLatin1String("resultCode")).toInt(), 0);
        m_standIn.drain();
        // Two completions were asked for and one was refused; a single event shows that the
        // refusal was not announced.
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, kSlowWaitMs);
        const auto event = closed.first().first().value<BllTaskMCloseInfoStructOut>();
        QCOMPARE(event.taskm_id, taskId);
        QCOMPARE(event.group_id, kSafetyTeam);
        QCOMPARE(event.taskm_name, QStringLiteral("Lock the gates"));
        QCOMPARE(event.handle_user_id, kAlex);
        QCOMPARE(event.sender_name, QStringLiteral("Alex Moreno"));
        QCOMPARE(event.handle_information, QStringLiteral("All gates locked"));
        // An id of 0 would mean an event without a conversation row.
        QVERIFY(event.sql_id > 0);
        QTRY_COMPARE_WITH_TIMEOUT(counted.size(), 1, kSlowWaitMs);
        QCOMPARE(counted.first().first().value<BllTaskMTaskAssignedCountUpdateStructOut>().assigned_count,
                 assignedWhileOngoing - 1);

        const QJsonArray stored = m_standIn.control(QJsonObject{{"op", "notices.list"}, {"group_id", double(kSafetyTeam)}})
                                      .value(QLatin1String("notices"))
                                      .toArray();
        QJsonObject kept;
        // Looks for the notice with the event's id. If there is none, kept stays empty and the
        // checks below fail.
        for (const QJsonValue &value : stored)
            if (value[QLatin1String("sql_id")].toVariant().toLongLong() == event.sql_id)
                kept = value.toObject();
        // The stored notice of a completed task is of kind 206.
        QCOMPARE(kept.value(QLatin1String("notice_type")).toInt(), 206);
        QCOMPARE(kept.value(QLatin1String("sender_id")).toVariant().toLongLong(), kAlex);
        QCOMPARE(kept.value(QLatin1String("taskm_close_json"))[QLatin1String("taskm_name")].toString(),
                 QStringLiteral("Lock the gates"));
        QCOMPARE(kept.value(QLatin1String("taskm_close_json"))[QLatin1String("handle_information")].toString(),
                 QStringLiteral("All gates locked"));
    }

    // A member's status step names a task of the group that the task API
    // knows, so that its row leads to it: the one given, else the latest
    // started; the sub-task takes the status. A task the group does not
    // hold is refused.
    void aMembersStatusStepNamesTheGroupsTask()
    {
        BLLController *bll = BLLController::GetInstance();
        QSignalSpy submitted(bll, &BLLController::SigCallbackTaskMTaskStatusSubmitInfo);
        const auto peerStep = [this](QJsonObject request) {
            request.insert(QStringLiteral("op"), QStringLiteral("peer"));
            request.insert(QStringLiteral("account"), QStringLiteral("jamie.chen"));
            request.insert(QStringLiteral("action"), QStringLiteral("task_status"));
            request.insert(QStringLiteral("group_id"), kSafetyTeam);
            return m_standIn.control(request).value(QLatin1String("ok")).toBool();
        };
        // Asks the task API, not the event, for the status. The default of -1 tells a missing
        // status from a real 0.
        const auto statusOf = [this](const QJsonValue &subtaskId) {
            return Object(QString::fromUtf8(askTaskApi("getSubTaskDetail", QJsonObject{{"subTaskId", subtaskId}})))
                .value(QLatin1String("data"))
                .toObject()
                .value(QLatin1String("subTaskStatus"))
                .toInt(-1);
        };
        // The first sub-task is the signed-in user's and the second the other member's, so a step
        // that simply took the first would name the wrong one.
        const QJsonArray subtasks{QJsonObject{{"subtaskUuid", "e3b2d4f5a6c7483b8c9d0e1f2a3b4c73"},
                                              {"subtaskName", "Gym doors"},
                                              {"subtaskAssgineeIds", QJsonArray{kAlex}}},
                                  QJsonObject{{"subtaskUuid", "f4c3e5a6b7d8494c9d0e1f2a3b4c5d84"},
                                              {"subtaskName", "Library doors"},
                                              {"subtaskAssgineeIds", QJsonArray{kJamie}}}};
        const QJsonObject start = Object(QString::fromUtf8(
            askTaskApi("startTaskM", QJsonObject{{"taskMName", "Check the doors"}, {"subtasks", subtasks}})));
        const qint64 taskId = start.value(QLatin1String("data")).toObject().value(QLatin1String("taskmId")).toVariant().toLongLong();

        // With no ids given, the task started just above is the latest and has to be chosen.
        QVERIFY(peerStep(QJsonObject()));
        QTRY_COMPARE_WITH_TIMEOUT(submitted.size(), 1, kSlowWaitMs);
        // Taking the event out empties the spy, so the next step can again wait for a size of 1.
        auto step = submitted.takeFirst().first().value<BllTaskMTaskStatusSubmitInfoStructOut>();
        QCOMPARE(step.taskm_id, taskId);
        QCOMPARE(step.taskm_name, QStringLiteral("Check the doors"));
        QCOMPARE(step.task_name, QStringLiteral("Library doors")); // the member's own
        // A step without an action counts as 1, and the sub-task's status in the task API then
        // becomes 1.
        QCOMPARE(step.submit_action, 1);
        QCOMPARE(statusOf(step.task_id), 1);
        // The id in the event has to be one that the task API can look up, since the row leads
        // there.
        QCOMPARE(Object(QString::fromUtf8(askTaskApi("getTaskMStatusById", QJsonObject{{"taskMId", taskId}})))
                     .value(QLatin1String("resultCode")).toInt(), 1);

        // Ids given in the request win over the latest task: this step goes to demo task 6001 with
        // action 2.
        QVERIFY(peerStep(QJsonObject{{"taskm_id", 6001}, {"task_id", 6101}, {"submit_action", 2}}));
        QTRY_COMPARE_WITH_TIMEOUT(submitted.size(), 1, kSlowWaitMs);
        step = submitted.takeFirst().first().value<BllTaskMTaskStatusSubmitInfoStructOut>();
        QCOMPARE(step.taskm_id, qint64(6001));
        QCOMPARE(step.taskm_name, QStringLiteral("Evacuation drill review"));
        QCOMPARE(step.task_id, qint64(6101));
        QCOMPARE(step.task_name, QStringLiteral("Check the assembly points"));
        QCOMPARE(statusOf(6101), 2);

        // An unknown task is refused, and so is an unknown sub-task of a known task.
        QVERIFY(!peerStep(QJsonObject{{"taskm_id", 123}}));
        QVERIFY(!peerStep(QJsonObject{{"taskm_id", 6001}, {"task_id", 123}}));
        m_standIn.drain();
        // Read after the drain, so that an event for one of the refused steps would have had its
        // chance to arrive.
        QCOMPARE(submitted.size(), 0);
    }

    // The user manages the group: the row of a task the user completed
    // offers the task's details, live and when the history is read again.
    // The group's line names the completion.
    void aCompletedTaskOffersItsDetailsToTheGroupsManager()
    {
        MessageGroupStateInfoStruct safetyTeam;
        BLLController::GetInstance()->BllGetNoticeGroupStateInfo(kSafetyTeam, &safetyTeam);
        // A condition for the rest: the details link is expected because the user has a managing
        // role, so a change in the demo data fails here with a clear cause.
        QVERIFY(safetyTeam.role_type != 0);
        // Builds a separate content from the row's state and reads its link text, which leaves the
        // row itself untouched.
        const auto detailsLinkOf = [](const TLMessageChatInfoItem *row) {
            TLPackageContent content(row->PackageState());
            return content.TextFrame()->ViewLinkText();
        };
        std::unique_ptr<TLMessageInfoFrame> live = NoticeAreaSession::Workspace(safetyTeam);
        TLMessageNoticeInfoFrame *frame = live->NoticeFrame();
        // The history must have been read before the task is started, so that the new row can only
        // come from the live event.
        QTRY_VERIFY_WITH_TIMEOUT(!frame->ChatFrame(-1)->IsRequestPending(), kSlowWaitMs);
        QSignalSpy closed(BLLController::GetInstance(), &BLLController::SigCallbackTaskMCloseInfo);
        const QJsonArray subtasks{QJsonObject{{"subtaskUuid", "a5d4f6b7c8e9405d8e9f0a1b2c3d4e95"},
                                              {"subtaskName", "Boiler room"},
                                              {"subtaskAssgineeIds", QJsonArray{kJamie}}}};
        const QJsonObject start = Object(QString::fromUtf8(
            askTaskApi("startTaskM", QJsonObject{{"taskMName", "Inspect the boiler"}, {"subtasks", subtasks}})));
        const qint64 taskId = start.value(QLatin1String("data")).toObject().value(QLatin1String("taskmId")).toVariant().toLongLong();
        QCOMPARE(Object(QString::fromUtf8(askTaskApi("modifyTaskMStatus", QJsonObject{{"taskMId", taskId}, {"status", 2}})))
                     .value(QLatin1String("resultCode")).toInt(), 1);
        m_standIn.drain();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, kSlowWaitMs);
        const qint64 sql = closed.first().first().value<BllTaskMCloseInfoStructOut>().sql_id;
        // RowOf() gives null until the row exists. It is called again for each check, so no
        // pointer is held while the frame may still change its rows.
        QTRY_VERIFY_WITH_TIMEOUT(RowOf(frame, -1, sql), kSlowWaitMs);
        QCOMPARE(RowOf(frame, -1, sql)->PackageState().row_kind, 20);
        QCOMPARE(RowOf(frame, -1, sql)->NoticeInfo().group_id, kSafetyTeam);
        // The two blanks at the end are part of the link's text.
        QCOMPARE(detailsLinkOf(RowOf(frame, -1, sql)), QStringLiteral("View Details  "));
        QCOMPARE(TLMessageGroupListUpdata::GetInstance()->GroupStatus(kSafetyTeam).last_message,
                 QStringLiteral("Task Completed: Inspect the boiler"));
        // The first workspace is destroyed before the second is opened, so the row found next has
        // been built from the stored history.
        live.reset();

        std::unique_ptr<TLMessageInfoFrame> reread = NoticeAreaSession::Workspace(safetyTeam);
        frame = reread->NoticeFrame();
        QTRY_VERIFY_WITH_TIMEOUT(RowOf(frame, -1, sql), kSlowWaitMs);
        QCOMPARE(RowOf(frame, -1, sql)->PackageState().row_kind, 20);
        // The same kind of row and the same link as before: a row read from the history must offer
        // what the live one did.
        QCOMPARE(detailsLinkOf(RowOf(frame, -1, sql)), QStringLiteral("View Details  "));
    }

    // The outline fills the given size but leaves its corners out: (1, 1) is inside the bounding
    // rectangle and yet outside the path, while the centre (50, 25) is inside both.
    void theFrameOutline()
    {
        const QPainterPath path = TLTaskReportViewFrame::OutlinePath(100, 50);
        QCOMPARE(path.boundingRect(), QRectF(0, 0, 100, 50));
        QVERIFY(!path.contains(QPointF(1, 1)));
        QVERIFY(path.contains(QPointF(50, 25)));
    }
};

// Provides main() with an application object and runs the slots of the class. The generated moc
// file is included afterwards because a class with Q_OBJECT is defined in this source file, not in
// a header.
QTEST_MAIN(TstTaskTemplateEditor)
#include "tst_task_template_editor.moc"
