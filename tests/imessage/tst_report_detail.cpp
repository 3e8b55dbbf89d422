// A submitted report shown read-only: the walk over an answered form, its
// files looked up and downloaded through the real bridge against the
// stand-in library, which files may open, and the report tab headers.
#include "bridge/tl_bllcontroller.h"
#include "collaboration/tl_task_details_report_ui.h"
#include "map_position/tl_location_ui.h"
#include "message/tl_message_download_progress_bar.h"
#include "message/tl_message_report_detail.h"
#include "message/tl_message_report_item.h"
#include "message/tl_report_tip_answer_fields.h"
#include "message/tl_report_tip_attachment.h"
#include "message/tl_report_tip_choice.h"
#include "message/tl_report_tip_multimedia.h"
#include "report_form/tl_report_caption.h"
#include "report_form/tl_report_preview_choice.h"
#include "tl_basic_badge_number.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_draw_red_dot.h"
#include "tl_image_view.h"
#include "tl_label.h"
#include "tl_log_capture.h"
#include "tl_online_state.h"
#include "tl_opened_files.h"
#include "tl_opened_urls.h"
#include "tl_shown_notices.h"
#include "tl_slow_wait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <memory>

namespace {

// View() puts these ids into the report's context, and an injected event must repeat them to be
// taken for its download. The four values differ, so an id read from the wrong field shows up as a
// mismatch.
constexpr qint64 kGroup = 810001;
constexpr qint64 kTip = 5501;
constexpr qint64 kTaskM = 61;
constexpr qint64 kTask = 62;
// Each kind of report has one slot for progress and one for the end of a download.
// downloadEventsMatchTheirDownload also feeds a status to the slot of the other kind.
constexpr int kTipPercentageSlot = 75;
constexpr int kTipStatusSlot = 76;
constexpr int kTaskStatusSlot = 183;
constexpr int kTaskPercentageSlot = 184;

// An unreadable file gives an empty string and no failure here, so a missing fixture shows only in
// the checks made on the view. TL_FIXTURES_DIR has to be defined as a string literal, since it is
// joined to the literal next to it.
QString FixtureText(const char *name)
{
    QFile file(QStringLiteral(TL_FIXTURES_DIR "/report_forms/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Mode 0 is a tip report and mode 1 a task report; the ids of the other kind are set to 0. The
// context is filled before ShowReport because the form's files are looked up while the report is
// built. The view has no parent, so the unique_ptr is its only owner.
std::unique_ptr<TLMessageTipReportView> View(int mode, const QString &xml)
{
    auto view = std::make_unique<TLMessageTipReportView>(mode, nullptr);
    view->context.group_id = kGroup;
    view->context.tip_id = mode == 0 ? kTip : 0;
    view->context.taskm_id = mode == 1 ? kTaskM : 0;
    view->context.task_id = mode == 1 ? kTask : 0;
    view->resize(600, 900);
    view->ShowReport(xml);
    return view;
}

// Makes a form with a single attachment, whose address is derived from the name unless one is
// given. The name goes into the XML unescaped, so it must not hold quotes, ampersands or angle
// brackets.
QString AttachmentForm(const QString &name, const QString &url = QString())
{
    return QStringLiteral("<R><Attachment name='Files'><File name='%1' value='%2' length='10'/></Attachment></R>")
        .arg(name, url.isEmpty() ? QStringLiteral("https://api.demo.tolvaren.example/report-files/") + name : url);
}

// Turns a widget into one line such as textbox:Which stop?=Main Street, so that whole lists of
// answers can be compared. A widget of none of the four kinds gives an empty string, which
// DependentAnswers skips.
QString Text(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return QStringLiteral("text:") + label->text();
    if (auto *box = qobject_cast<TLMessageReportTipPreviewTextbox *>(w))
        return QStringLiteral("textbox:") + box->label->toPlainText() + QLatin1Char('=') + box->value;
    if (auto *time = qobject_cast<TLReportTipPreviewTime *>(w))
        return QStringLiteral("time:") + time->label->toPlainText() + QLatin1Char('=') + time->value;
    if (auto *choice = qobject_cast<TLSelectionChoice *>(w)) {
        QStringList lines;
        for (TLReportCaption *line : choice->option_lines)
            lines << line->toPlainText();
        return QStringLiteral("choice:") + choice->title->toPlainText() + QLatin1Char('=') +
               lines.join(QLatin1Char(','));
    }
    return QString();
}

// The dependent answers a choice shows, in layout order, nested ones too.
QStringList DependentAnswers(QWidget *choice)
{
    QStringList shown;
    // Only direct children are taken: a nested choice lists its own answers through the recursion,
    // and they would otherwise appear twice.
    QList<QWidget *> widgets = choice->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // findChildren follows the order of creation, while the tests compare what a reader sees from
    // top to bottom. The y positions mean something only after the view has been laid out.
    std::sort(widgets.begin(), widgets.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    for (QWidget *w : widgets) {
        const QString text = Text(w);
        if (text.isEmpty())
            continue;
        shown << text;
        // Each level adds two spaces, so an answer two choices further down starts with four.
        if (qobject_cast<TLSelectionChoice *>(w))
            for (const QString &inner : DependentAnswers(w))
                shown << QStringLiteral("  ") + inner;
    }
    return shown;
}

QString BubbleText(TLReportTipPreviewLocation *location)
{
    // Empty when the bubble holds no text widget. That is not the same as a location without an
    // address, which shows a general text.
    auto *text = location->bubble->findChild<TLLocationText *>();
    return text ? text->Text() : QString();
}

QString Json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A report of one text box answer that holds a phone number and two links.
const QString kCallAnswer = QStringLiteral("Call 555-0142, see https://a.example/x or https://b.example/y");

// The answer goes in unescaped; it holds no character that XML reserves, and a changed text has to
// keep to that.
QString CallForm()
{
    return QStringLiteral("<R><Textbox name='Who to call' item-id='b' value='%1'/></R>").arg(kCallAnswer);
}

// Where a text position of the boxed answer lies on it, halfway up its line.
QPoint PointAt(const TLReportCaption *answer, int position)
{
    // Finds the paragraph, then the wrapped line in it, and asks that line for the x of the
    // character's left edge. Positions inside a block count from its start, hence the
    // subtractions. The layout must be complete, and the caption must not have scrolled its own
    // text, because document coordinates are used as widget coordinates.
    const QTextBlock block = answer->document()->findBlock(position);
    const QTextLayout *layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(position - block.position());
    const QPointF at =
        layout->position() + QPointF(line.cursorToX(position - block.position()), line.y() + line.height() / 2);
    // One pixel right and down puts the point inside the character and not on the edge it shares
    // with the one before.
    return at.toPoint() + QPoint(1, 1);
}

// Opens the answer's context menu as a right click does and chooses the
// entry, as a click on it does; false when it is not there or disabled.
bool ChooseFromMenu(TLReportCaption *answer, const QPoint &at, const QString &text)
{
    // This relies on the menu being opened without a loop of its own: a menu run with exec() would
    // hold sendEvent until it was closed, and the search below would find nothing visible.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, answer->mapToGlobal(at));
    QApplication::sendEvent(answer, &click);
    for (QMenu *menu : answer->findChildren<QMenu *>()) {
        // Menus from earlier calls may still be children of the answer.
        if (!menu->isVisible())
            continue;
        for (QAction *action : menu->actions()) {
            // The text must match exactly, including the ampersand of a mnemonic, so callers pass
            // it for the Copy entry.
            if (action->text() != text || !action->isEnabled())
                continue;
            action->trigger();
            // trigger() runs the action but leaves the popup open, unlike a click, and an open
            // menu would be found again by the next call.
            menu->close();
            return true;
        }
    }
    return false;
}

} // namespace

class TstReportDetail : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    QTemporaryDir data_;
    // File names are appended directly to this path, so it has to end with a separator.
    QString cache_;

    QList<QJsonObject> Requests(const char *exportName) { return requestsOf(stand_in_, QLatin1String(exportName)); }

    // A failed QVERIFY returns from this helper alone: the test is marked as failed but carries on
    // without the file.
    void PutInCache(const QString &name, const QByteArray &content, bool executable = false)
    {
        QDir().mkpath(cache_);
        QFile file(cache_ + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // setPermissions replaces the whole set, so the execute bit is there only on request and
        // does not depend on the umask.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        QVERIFY(file.setPermissions(permissions));
    }

private slots:
    void initTestCase()
    {
        // The steps build on one another: the demo home is prepared, the session is started, and
        // only then is the bridge asked for its cache folder.
        QVERIFY(PrepareDemoHome(data_, stand_in_));
        QVERIFY(StartDemoSession(stand_in_, BLLController::GetInstance()));
        BLLController::GetInstance()->BllGetCacheFolderPath(&cache_);
        QVERIFY(!cache_.isEmpty());
        // Replaces the network check for the whole run, so the results do not depend on the
        // machine being online.
        SetOnlineCheck([] { return true; });
    }

    void init()
    {
        stand_in_.drain();
        // removeRecursively deletes the folder as well as its contents, so it is made again right
        // after.
        QDir(cache_).removeRecursively();
        QDir().mkpath(cache_);
    }

    void showsEveryAnswerOfTheForm()
    {
        auto view = View(0, FixtureText("answered.xml"));
        view->show();
        // The view is put on screen because the checks below use isVisible() and sort widgets by
        // their y, and both need a finished layout.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));

        QCOMPARE(view->findChildren<TLReportTipPreviewTite *>().size(), 2);
        QCOMPARE(view->title_field->value, QStringLiteral("Pushing at the bus stop"));
        QCOMPARE(view->text_paragraphs.first()->toPlainText(),
                 QStringLiteral("Reports are read by the school's safety team."));
        QCOMPARE(view->textbox_fields.first()->value, QStringLiteral("Two older students pushed a younger one."));
        QCOMPARE(view->time_fields.first()->answer->toPlainText(), QStringLiteral("03/07/2024 09:30 PM"));

        // Two choices of one item-id make one answer; a blank option and a
        // choice without item-id show nothing.
        QCOMPARE(view->choice_fields.size(), 1);
        TLReportTipPreviewChoice *where = view->choice_fields.first();
        QStringList lines;
        for (TLReportCaption *line : where->option_lines)
            lines << line->toPlainText();
        QCOMPARE(lines, (QStringList{QStringLiteral("Bus"), QStringLiteral("Gym")}));
        // Dependent items by their place in the group (the anonymous one
        // takes a place and shows nothing, a text box without value neither),
        // nested choices with their own dependent answers.
        QCOMPARE(DependentAnswers(where),
                 (QStringList{QStringLiteral("text:Please name the bus line."),
                              QStringLiteral("textbox:Which stop?=Main Street"),
                              QStringLiteral("choice:Bus line=Line 7"),
                              QStringLiteral("  textbox:Driver's name?=Mr. Okafor"),
                              QStringLiteral("time:Since when?=03/01/2024 08:00 AM"),
                              QStringLiteral("text:The gym answer")}));

        // Three outcomes are covered: a plain No with the bubble hidden, a bubble with the general
        // text [Location], and a bubble with an address.
        QCOMPARE(view->location_fields.size(), 3);
        TLReportTipPreviewLocation *none = view->location_fields.at(0);
        QVERIFY(none->address_line->isVisible());
        QCOMPARE(none->address_line->toPlainText(), QStringLiteral("No"));
        QVERIFY(!none->bubble->isVisible());
        QVERIFY(view->location_fields.at(1)->bubble->isVisible());
        QCOMPARE(BubbleText(view->location_fields.at(1)), QStringLiteral("[Location]"));
        QCOMPARE(BubbleText(view->location_fields.at(2)), QStringLiteral("Main Street 4"));

        TLReportTipPreviewMultimedia *media = view->multimedia_fields.first();
        QVERIFY(media->audio && media->picture && media->video);
        QCOMPARE(media->findChildren<TLReportTipMediaWidget *>().size(), 3);
        // The unknown media tag is still looked up; an empty value is not.
        QStringList looked;
        for (const QJsonObject &request : Requests("GetTipAttachFilePath"))
            looked << request.value(QLatin1String("file_name")).toString();
        QVERIFY(looked.contains(QStringLiteral("sticker.png")));
        QVERIFY(!looked.contains(QStringLiteral("none.png")));

        QCOMPARE(view->attachment_field->rows.size(), 2);
        QCOMPARE(view->attachment_field->rows.at(0)->size_label->text(), QStringLiteral("193 B"));
        QCOMPARE(view->attachment_field->rows.at(1)->size_label->text(), QStringLiteral("0 B"));
        QVERIFY(view->attachment_field->rows.at(0)->download_button->isVisibleTo(view.get()));

        // Every field follows the view's width less 35.
        view->resize(500, 900);
        // 500 less 35 leaves 465 logical pixels, multiplied by the view's scale. The new width can
        // come with a later layout pass, so it is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(where->width(), static_cast<int>(465 * view->GetDpiScale()), kSlowWaitMs);
        QCOMPARE(view->title_field->width(), where->width());
    }

    void dependentChoicesStopAtTheDepthLimit()
    {
        auto view = View(0, FixtureText("self_selection.xml"));
        int depth = 0;
        // Steps down one choice at a time through direct children; a recursive search could jump
        // past a level. The outermost choice is not counted, so 16 means sixteen choices nested
        // below it.
        QWidget *level = view->choice_fields.first();
        while (auto *nested = level->findChild<TLSelectionChoice *>(QString(), Qt::FindDirectChildrenOnly)) {
            ++depth;
            level = nested;
        }
        QCOMPARE(depth, 16);
    }

    // Two questions whose answers open each other once built 2^16 nested
    // choices: the report shows no more groups of dependent answers than any
    // real one has.
    void dependentAnswersStopAtTheReportsTotal()
    {
        auto view = View(0, FixtureText("two_questions_each_level.xml"));
        QCOMPARE(view->choice_fields.size(), 1);
        // The search is recursive here, so choices at every depth are counted. The bound allows
        // two of them for each panel, and the check for more than zero keeps a report that nested
        // nothing from passing.
        const int nested = view->findChildren<TLSelectionChoice *>().size();
        QVERIFY2(nested > 0 && nested <= 2 * ReportPanelBudget::kMaxPanels, qPrintable(QString::number(nested)));
    }

    // A question named again in its own group built every panel full of
    // option lines that each opened one more: twice in the group, 500 lines
    // (seconds, hundreds of megabytes); forty times, ten thousand, laid out
    // for minutes. The report builds a bounded number of answers in all.
    void dependentAnswersStopAtTheAnswersTotal_data()
    {
        QTest::addColumn<QString>("xml");
        const QString loop = QStringLiteral(
            "<Choice name='Again?' item-id='loop' type='single'><Option name='Yes' item-id='yes' value='1'/></Choice>");
        QTest::newRow("a question twice in its own group") << FixtureText("twice_in_a_group.xml");
        // The group yes of the question loop holds that same question, already answered with yes,
        // so each nested copy opens the group again. Forty copies would multiply at each level, 40
        // and then 1600, unless the budget ended it.
        QTest::newRow("a question forty times in its own group")
            << QStringLiteral("<Report>%1<Selection name='Again?' item-id='loop'><Group name='Yes' item-id='yes'>%2"
                              "</Group></Selection></Report>")
                   .arg(loop, loop.repeated(40));
        QTest::newRow("two questions opening each other") << FixtureText("two_questions_each_level.xml");
    }

    void dependentAnswersStopAtTheAnswersTotal()
    {
        QFETCH(QString, xml);
        // Has to exist before the view, because the message is logged while the report is built.
        LogCapture log;
        auto view = View(0, xml);
        QCOMPARE(view->choice_fields.size(), 1);
        int built = 0;
        // A nested question counts as one answer and each of its option lines as another, so a
        // question with one chosen option adds 2.
        for (TLSelectionChoice *nested : view->findChildren<TLSelectionChoice *>())
            built += 1 + nested->option_lines.size();
        // The lower bound makes sure that nesting really took place, so that a small number is the
        // work of the budget and not of an empty form.
        QVERIFY2(built > kMaxReportPanelDepth && built <= ReportAnswerBudget::kMaxAnswers,
                 qPrintable(QString::number(built)));
        // One message is expected for the whole report, however many answers are left out.
        QCOMPARE(log.lines().filter(QStringLiteral("dependent answers are shown; the rest are left out")).size(), 1);
        // Also requires that the answers kept can be laid out within Qt Test's wait for the
        // window.
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    void malformedFormsShowNothing()
    {
        // A half-built report would fail too: neither a title nor answers from the part ahead of
        // the error may remain.
        auto view = View(0, FixtureText("malformed.xml"));
        QVERIFY(!view->title_field);
        QVERIFY(view->choice_fields.isEmpty());
        QVERIFY(view->findChildren<TLReportTipAnswerPair *>().isEmpty());
    }

    void taskReportsCarryAHeader()
    {
        auto tip = View(0, QStringLiteral("<R/>"));
        QVERIFY(!tip->task_header);
        // A tip report has no header to fill, so this call has to cope with a null task_header.
        tip->SetReportHeader(QStringLiteral("T"), QStringLiteral("U"), 0);

        auto task = View(1, QStringLiteral("<R/>"));
        QVERIFY(task->task_header);
        // The moment is built in local time and the header is expected to show local time, so the
        // text holds in any time zone. The header uses a 24-hour clock with seconds, whereas the
        // form's time answers use AM and PM.
        const QDateTime when(QDate(2024, 3, 7), QTime(21, 30, 5));
        task->SetReportHeader(QStringLiteral("Fence repair"), QStringLiteral("Alex Moreno"), when.toMSecsSinceEpoch());
        QCOMPARE(task->task_header->reporter_line->toPlainText(), QStringLiteral("Reported By: Alex Moreno"));
        QCOMPARE(task->task_header->time_line->toPlainText(), QStringLiteral("03/07/2024 21:30:05"));
        QCOMPARE(task->task_header->title_line->toPlainText(), QStringLiteral("Fence repair"));
    }

    void downloadsAFileAndOpensIt_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("tip report") << 0;
        QTest::newRow("task report") << 1;
    }

    void downloadsAFileAndOpensIt()
    {
        QFETCH(int, mode);
        auto view = View(mode, AttachmentForm(QStringLiteral("bus_schedule.pdf")));
        view->show();
        TLReportTipPrevieAttachmentItem *row = view->attachment_field->rows.first();
        // init() emptied the cache, so the lookup made while the view was built found no copy.
        QVERIFY(row->local_path.isEmpty());
        OpenedFiles opened;
        // A click on the name downloads first.
        emit row->name_label->clicked();
        const char *exportName = mode == 0 ? "DownloadTipAttachFile" : "DownloadTaskMReportAttachFile";
        // The last request is taken because earlier rows or tests may have made some of their own.
        const QJsonObject asked = Requests(exportName).last();
        QCOMPARE(asked.value(QLatin1String("file_name")).toString(), QStringLiteral("bus_schedule.pdf"));
        QCOMPARE(asked.value(QLatin1String("url")).toString(),
                 QStringLiteral("https://api.demo.tolvaren.example/report-files/bus_schedule.pdf"));
        QCOMPARE(asked.value(QLatin1String("group_id")).toVariant().toLongLong(), kGroup);
        // The pending state can be checked right after the click, since the result reaches the row
        // through the event loop, which has not run in between.
        QVERIFY(row->pending_id > 0);
        QVERIFY(row->progress_bar->isVisibleTo(view.get()));
        // The bar counts in hundredths of a percent: 300 is its floor of 3 % and 10000 is full.
        QVERIFY(row->progress_bar->Value() >= 300);
        QVERIFY(!row->download_button->isVisibleTo(view.get()));

        QTRY_COMPARE_WITH_TIMEOUT(row->local_path, cache_ + QStringLiteral("bus_schedule.pdf"), kSlowWaitMs);
        QCOMPARE(row->pending_id, 0);
        QVERIFY(!row->progress_bar->isVisibleTo(view.get()));
        QVERIFY(!row->download_button->isVisibleTo(view.get()));
        // The download must arrive without the execute bit; onlyHarmlessFilesOpen shows that a
        // file with it is refused.
        QVERIFY(!QFileInfo(row->local_path).isExecutable());
        // The same click now opens the file instead of fetching it, since local_path is set.
        emit row->name_label->clicked();
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(row->local_path)});

        // The next view finds the local copy at once.
        auto again = View(mode, AttachmentForm(QStringLiteral("bus_schedule.pdf")));
        QCOMPARE(again->attachment_field->rows.first()->local_path, row->local_path);
    }

    // Events count only for their own download: its http_id, its ids, its
    // kind of report; tips succeed with 0, tasks with 1.
    void downloadEventsMatchTheirDownload_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("slot");
        // httpOffset is added to the http_id of the event, so 0 is a match and 1 is some other
        // download. tip and task are the ids the event carries, and the slot alone tells which
        // kind of report it is about.
        QTest::addColumn<qint64>("httpOffset");
        QTest::addColumn<qint64>("tip");
        QTest::addColumn<qint64>("task");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("tip success") << 0 << kTipStatusSlot << qint64(0) << kTip << qint64(0) << 0 << "done";
        // Status 1 ends a tip download as failed but a task download as done, so the two kinds
        // cannot share one test for success.
        QTest::newRow("tip status 1 fails") << 0 << kTipStatusSlot << qint64(0) << kTip << qint64(0) << 1 << "failed";
        QTest::newRow("tip other http id") << 0 << kTipStatusSlot << qint64(1) << kTip << qint64(0) << 0 << "pending";
        QTest::newRow("tip other tip") << 0 << kTipStatusSlot << qint64(0) << kTip + 1 << qint64(0) << 0 << "pending";
        // Http id and tip id fit, and 1 would be a success for a task, but the event arrives
        // through the task slot and must leave the tip pending.
        QTest::newRow("task event on a tip") << 0 << kTaskStatusSlot << qint64(0) << kTip << kTask << 1 << "pending";
        QTest::newRow("task success") << 1 << kTaskStatusSlot << qint64(0) << qint64(0) << kTask << 1 << "done";
        QTest::newRow("task status 0 fails") << 1 << kTaskStatusSlot << qint64(0) << qint64(0) << kTask << 0 << "failed";
        QTest::newRow("task other task") << 1 << kTaskStatusSlot << qint64(0) << qint64(0) << kTask + 1 << 1 << "pending";
        QTest::newRow("tip event on a task") << 1 << kTipStatusSlot << qint64(0) << kTip << kTask << 0 << "pending";
    }

    void downloadEventsMatchTheirDownload()
    {
        QFETCH(int, mode);
        QFETCH(int, slot);
        QFETCH(qint64, httpOffset);
        QFETCH(qint64, tip);
        QFETCH(qint64, task);
        QFETCH(int, status);
        QFETCH(QString, outcome);
        const qint64 httpId = 9000 + mode;
        // The scripted reply reports a started download, and the row then waits for the events
        // injected below. It has to be in place before onDownloadFile asks.
        stand_in_.scriptReply(mode == 0 ? QStringLiteral("DownloadTipAttachFile")
                                        : QStringLiteral("DownloadTaskMReportAttachFile"),
                              Json(QJsonObject{{"http_id", httpId}, {"file_path", ""}, {"file_status", 1}}));
        auto view = View(mode, AttachmentForm(QStringLiteral("held.pdf")));
        TLReportTipPrevieAttachmentItem *row = view->attachment_field->rows.first();
        row->onDownloadFile();
        QCOMPARE(row->pending_id, httpId);

        // Planted after the view was built, because a file already there would be found by the
        // lookup and the row would start out with a local copy.
        PutInCache(QStringLiteral("held.pdf"), "%PDF-1.4\n");
        const QJsonObject percentage{{"http_id", httpId}, {"group_id", kGroup}, {"tip_id", kTip},
                                     {"taskm_id", kTaskM}, {"task_id", kTask}, {"percentage", 1}};
        stand_in_.inject(mode == 0 ? kTipPercentageSlot : kTaskPercentageSlot, {Json(percentage)});
        // The file path is given even in failing and foreign events, so the ids, the slot and the
        // status are what decide the outcome.
        QJsonObject event{{"http_id", httpId + httpOffset}, {"group_id", kGroup}, {"tip_id", tip},
                          {"taskm_id", kTaskM}, {"task_id", task}, {"status", status},
                          {"file_path", cache_ + QStringLiteral("held.pdf")}};
        stand_in_.inject(slot, {Json(event)});
        stand_in_.drain();
        QCoreApplication::processEvents();
        // A progress of 1 % shows as the row's floor of 3 %.
        if (outcome != QLatin1String("done"))
            QCOMPARE(row->progress_bar->Value(), outcome == QLatin1String("pending") ? 300 : 0);
        if (outcome == QLatin1String("done")) {
            QCOMPARE(row->pending_id, 0);
            QCOMPARE(row->local_path, cache_ + QStringLiteral("held.pdf"));
        } else if (outcome == QLatin1String("failed")) {
            // A failure clears the id and offers the button again, so that the download can be
            // started once more.
            QCOMPARE(row->pending_id, 0);
            QVERIFY(row->local_path.isEmpty());
            QVERIFY(!row->download_button->isHidden());
        } else {
            // An event that belongs elsewhere leaves the row waiting for its own.
            QCOMPARE(row->pending_id, httpId);
            QVERIFY(row->local_path.isEmpty());
        }
    }

    // The library's percentage may be any number: the bar stays between its
    // floor and full.
    void aProgressOutOfRangeStaysWithinTheBar_data()
    {
        QTest::addColumn<double>("percentage");
        QTest::addColumn<int>("shown");
        // 1e12 does not fit an int, even before it is turned into hundredths, so it has to be
        // limited ahead of the conversion.
        QTest::newRow("beyond int") << 1e12 << 10000;
        QTest::newRow("far below zero") << -1e12 << 300;
    }
    void aProgressOutOfRangeStaysWithinTheBar()
    {
        QFETCH(double, percentage);
        QFETCH(int, shown);
        stand_in_.scriptReply(QStringLiteral("DownloadTipAttachFile"),
                              Json(QJsonObject{{"http_id", 9100}, {"file_path", ""}, {"file_status", 1}}));
        auto view = View(0, AttachmentForm(QStringLiteral("held.pdf")));
        TLReportTipPrevieAttachmentItem *row = view->attachment_field->rows.first();
        row->onDownloadFile();
        QCOMPARE(row->pending_id, qint64(9100));
        // The bar is first moved to 5000. It starts near its floor, so the row far below zero
        // could otherwise pass even if its event got lost.
        stand_in_.inject(kTipPercentageSlot, {Json(QJsonObject{{"http_id", 9100}, {"group_id", kGroup}, {"tip_id", kTip},
                                                               {"percentage", 50}})});
        QTRY_COMPARE(row->progress_bar->Value(), 5000);
        stand_in_.inject(kTipPercentageSlot, {Json(QJsonObject{{"http_id", 9100}, {"group_id", kGroup}, {"tip_id", kTip},
                                                               {"percentage", percentage}})});
        QTRY_COMPARE(row->progress_bar->Value(), shown);
    }

    void failedAndRefusedDownloadsChangeNothing()
    {
        auto view = View(0, AttachmentForm(QStringLiteral("bus_schedule.pdf")));
        TLReportTipPrevieAttachmentItem *row = view->attachment_field->rows.first();

        // No http_id: nothing shown, nothing pending.
        stand_in_.scriptReply(QStringLiteral("DownloadTipAttachFile"), Json(QJsonObject{{"http_id", 0}}));
        // An http_id of 0 means that no download was started. The scripted reply serves this one
        // call; the next one has to get a positive id.
        row->onDownloadFile();
        QCOMPARE(row->pending_id, 0);
        QVERIFY(!row->download_button->isHidden());

        // A failed download shows the button again.
        stand_in_.control(QJsonObject{{"op", "report_files.fail_next"}});
        // The same row is used again, so a start that was refused must not block a later one.
        row->onDownloadFile();
        QVERIFY(row->pending_id > 0);
        // The failure arrives as an event after the start, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(row->pending_id, 0, kSlowWaitMs);
        QVERIFY(row->local_path.isEmpty());
        QVERIFY(!row->download_button->isHidden());

        // An address the library does not know ends failed too.
        auto unknown = View(0, AttachmentForm(QStringLiteral("gone.pdf")));
        unknown->attachment_field->rows.first()->onDownloadFile();
        QTRY_COMPARE_WITH_TIMEOUT(unknown->attachment_field->rows.first()->pending_id, 0, kSlowWaitMs);
        QVERIFY(unknown->attachment_field->rows.first()->local_path.isEmpty());

        // Offline: the notice, and no request.
        SetOnlineCheck([] { return false; });
        // Counted beforehand because the steps above have already made requests.
        const int before = Requests("DownloadTipAttachFile").size();
        row->onDownloadFile();
        // Put back before the checks, since a failing QCOMPARE leaves the function and the tests
        // after it would then run offline.
        SetOnlineCheck([] { return true; });
        QCOMPARE(TakeShownNotices(), QStringList{QStringLiteral(
                                        "Notification: Network unavailable, please check your network settings.")});
        QCOMPARE(Requests("DownloadTipAttachFile").size(), before);
    }

    void aLocalCopyOutsideTheCacheIsRefused()
    {
        // The file exists and holds the same ordinary start of a PDF as elsewhere, so its place
        // outside the cache is the reason left to refuse it.
        QTemporaryDir elsewhere;
        QFile outside(elsewhere.filePath(QStringLiteral("outside.pdf")));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write("%PDF-1.4\n");
        outside.close();
        // Scripted before the view exists, as the lookup runs while the report is built.
        stand_in_.scriptReply(
            QStringLiteral("GetTipAttachFilePath"),
            Json(QJsonObject{{"http_id", 0}, {"file_path", outside.fileName()}, {"file_status", 0}}));
        auto view = View(0, AttachmentForm(QStringLiteral("outside.pdf")));
        TLReportTipPrevieAttachmentItem *row = view->attachment_field->rows.first();
        // The row ends up as if no copy were known and still offers the download.
        QVERIFY(row->local_path.isEmpty());
        QVERIFY(!row->download_button->isHidden());
    }

    void onlyHarmlessFilesOpen_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("opens");
        const QByteArray pdf("%PDF-1.4\n%%EOF\n");
        for (int mode : {0, 1}) {
            // The mode goes into the row names because both passes of the loop would otherwise add
            // rows of the same name.
            const QByteArray m = QByteArray::number(mode);
            QTest::newRow("pdf " + m) << mode << "minutes.pdf" << pdf << false << true;
            QTest::newRow("shell script " + m) << mode << "run.sh" << QByteArray("#!/bin/sh\necho hi\n") << false << false;
            // The name suggests plain text, so the refusal has to come from looking at the
            // content.
            QTest::newRow("script behind a harmless name " + m)
                << mode << "notes.txt" << QByteArray("#!/bin/sh\nrm -rf ~\n") << false << false;
            // The length is given because the bytes include a zero, at which a construction from
            // the literal alone would stop.
            QTest::newRow("windows program " + m) << mode << "setup.exe" << QByteArray("MZ\x90\0\3", 5) << false << false;
            QTest::newRow("launcher " + m) << mode << "open.desktop" << QByteArray("[Desktop Entry]\nExec=sh\n") << false << false;
            // The same content as in the first row, which opens; the execute bit alone makes the
            // difference.
            QTest::newRow("execute bit " + m) << mode << "report.pdf" << pdf << true << false;
        }
    }

    void onlyHarmlessFilesOpen()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, executable);
        QFETCH(bool, opens);
        // Planted before the view is built, so that the row starts with a local copy and needs no
        // download.
        PutInCache(name, content, executable);
        auto view = View(mode, AttachmentForm(name));
        TLReportTipPrevieAttachmentItem *row = view->attachment_field->rows.first();
        // A refused file still gets its local_path; the refusal comes only when it is to be
        // opened.
        QCOMPARE(row->local_path, cache_ + name);
        OpenedFiles opened;
        row->onShowFile();
        QCOMPARE(opened.urls.size() == 1, opens);
        QCOMPARE(row->pending_id, 0); // a refused file is not fetched again
    }

    void mediaDownloadAndShow()
    {
        auto view = View(0, FixtureText("answered.xml"));
        view->show();
        TLReportTipPreviewMultimedia *media = view->multimedia_fields.first();
        QVERIFY(media->picture->local_path.isEmpty());
        media->picture->onDownImage();
        QVERIFY(media->picture->pending_id > 0);
        // The local path is set through events after the start, so each of these downloads is
        // waited for.
        QTRY_COMPARE_WITH_TIMEOUT(media->picture->local_path, cache_ + QStringLiteral("playground_photo.png"), kSlowWaitMs);
        media->audio->onDownAudio();
        QTRY_COMPARE_WITH_TIMEOUT(media->audio->local_path, cache_ + QStringLiteral("voice_note.mp4"), kSlowWaitMs);
        media->audio->onDownAudio(); // nothing pending: a second start is a new one only after the first
        QTRY_COMPARE_WITH_TIMEOUT(media->audio->pending_id, 0, kSlowWaitMs);
        // The handler is called directly, and by now the picture has a local copy to show.
        media->picture->onSigBubbleBodyClicked();
        QVERIFY(TLImageDialog::IsCreated());
    }

    // What a report shows can be copied: a phone number dragged over, a
    // word double-clicked, the whole answer by Ctrl+A or the context menu.
    void anAnswerIsSelectedAndCopied_data()
    {
        // A gesture is a list of steps, which the test splits at comma and space and carries out
        // in order.
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("copied");
        QTest::newRow("drag over the number, Ctrl+C") << "drag" << "555-0142";
        QTest::newRow("drag over the number, Copy in the menu") << "drag, menu copy" << "555-0142";
        QTest::newRow("double click on a word, Ctrl+C") << "double" << "Call";
        QTest::newRow("Ctrl+A, Ctrl+C") << "all" << kCallAnswer;
        QTest::newRow("Select All and Copy in the menu") << "menu all, menu copy" << kCallAnswer;
    }

    void anAnswerIsSelectedAndCopied()
    {
        QFETCH(QString, gesture);
        QFETCH(QString, copied);
        auto view = View(0, CallForm());
        view->show();
        // Keys are sent to the focus widget, and an application has one only while one of its
        // windows is active.
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        QTRY_VERIFY_WITH_TIMEOUT(view->IsBuilt(), kSlowWaitMs);
        TLReportCaption *answer = view->textbox_fields.first()->answer;
        QGuiApplication::clipboard()->clear();
        // The number starts at position 5 and has 8 characters, so the drag runs from 5 to 13,
        // just ahead of the comma.
        const int number = kCallAnswer.indexOf(QLatin1String("555"));
        for (const QString &step : gesture.split(QStringLiteral(", "))) {
            if (step == QLatin1String("drag")) {
                QTest::mousePress(answer, Qt::LeftButton, Qt::NoModifier, PointAt(answer, number));
                // The move names the left button as held; without it this would be a hover and
                // select nothing.
                QMouseEvent move(QEvent::MouseMove, PointAt(answer, number + 8), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(answer, &move);
                QTest::mouseRelease(answer, Qt::LeftButton, Qt::NoModifier, PointAt(answer, number + 8));
                // Sent to whichever widget has the focus, so copying works only if the press gave
                // the focus to the answer.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            } else if (step == QLatin1String("double")) {
                // Position 2 lies inside the first word, Call.
                QTest::mouseDClick(answer, Qt::LeftButton, Qt::NoModifier, PointAt(answer, 2));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            } else if (step == QLatin1String("all")) {
                QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, PointAt(answer, 2));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            } else {
                // The drag step has already copied with Ctrl+C, so the clipboard is emptied here;
                // what is compared at the end then comes from the menu.
                QGuiApplication::clipboard()->clear();
                // The menu opens at position 2, outside a number selected before, so that
                // selection has to survive the right click.
                QVERIFY(ChooseFromMenu(answer, PointAt(answer, 2),
                                       step == QLatin1String("menu all") ? QStringLiteral("Select All")
                                                                         : QStringLiteral("&Copy")));
            }
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    // The links of an answer are reached by Tab one after the other and open
    // with Return; the tab after the last one goes on past the answer.
    void anAnswersLinksAreReachedByTheKeyboard()
    {
        OpenedUrls opened;
        auto view = View(0, CallForm());
        view->show();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        QTRY_VERIFY_WITH_TIMEOUT(view->IsBuilt(), kSlowWaitMs);
        TLReportCaption *answer = view->textbox_fields.first()->answer;
        // With the focus on the scroll area, the first Tab is expected to go into the answer.
        view->findChild<QScrollArea *>()->setFocus();
        int onTheAnswer = 0;
        // There is one step more than there are links, so a Tab that stayed in the answer after
        // the last link would make the count 3.
        for (int step = 0; step < 3; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (!answer->hasFocus())
                break;
            ++onTheAnswer;
            QTest::keyClick(answer, Qt::Key_Return);
        }
        QCOMPARE(onTheAnswer, 2);
        QCOMPARE(opened.urls, (QList<QUrl>{QUrl(QStringLiteral("https://a.example/x")),
                                           QUrl(QStringLiteral("https://b.example/y"))}));
    }

    // A link the keyboard reaches in an answer taller than the view is
    // scrolled into view: entered on it, or stepped to it from another.
    void aLinkReachedByTheKeyboardIsInView_data()
    {
        // The line breaks are written as character references, since an XML parser turns a plain
        // break inside an attribute into a space.
        const QString lines = QStringLiteral("A line of the answer&#10;").repeated(80);
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("tabs");
        QTest::newRow("entered on the link at its end") << lines + "https://a.example/end" << 1;
        // The first Tab stops at the link on top, so the second has to bring the far end of the
        // answer into view.
        QTest::newRow("stepped to the link at its end")
            << "https://a.example/top&#10;" + lines + "https://a.example/end" << 2;
    }

    void aLinkReachedByTheKeyboardIsInView()
    {
        QFETCH(QString, answer);
        QFETCH(int, tabs);
        auto view = View(0, QStringLiteral("<R><Textbox name='Notes' item-id='b' value='%1'/></R>").arg(answer));
        view->show();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        QTRY_VERIFY_WITH_TIMEOUT(view->IsBuilt(), kSlowWaitMs);
        TLReportCaption *shown = view->textbox_fields.first()->answer;
        auto *area = view->findChild<QScrollArea *>();
        // If the answer fitted the view, the link would be visible without scrolling and the check
        // at the end would prove nothing.
        QVERIFY(shown->height() > area->viewport()->height());
        area->setFocus();
        for (int tab = 0; tab < tabs; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(shown->hasFocus());
        // Searching from the end finds the last link in both rows. mapTo turns its place into
        // viewport coordinates, which take the scroll position into account.
        const QPoint link = shown->mapTo(area->viewport(), PointAt(shown, shown->toPlainText().lastIndexOf("https")));
        QTRY_VERIFY(area->viewport()->rect().contains(link));
    }

    void tabHeadersSwitchStylesAndShowBadges()
    {
        TLMessageReportItem item(QIcon(QStringLiteral(":/message/tip_blue_new.png")),
                                 QIcon(QStringLiteral(":/message/tip_gray_new.png")), QStringLiteral("New"), 110, 30,
                                 nullptr, 27, 27);
        // A new tab has an initial style of its own; the unselected style is expected only after
        // the pointer has left.
        QCOMPARE(item.background->styleSheet(), ReportTabInitialStyle());
        QEvent enter(QEvent::HoverEnter);
        QEvent leave(QEvent::HoverLeave);
        QVERIFY(QCoreApplication::sendEvent(&item, &enter));
        QCOMPARE(item.background->styleSheet(), ReportTabHoveredStyle());
        QCoreApplication::sendEvent(&item, &leave);
        QCOMPARE(item.background->styleSheet(), ReportTabUnselectedStyle());
        item.SetChecked(true);
        QVERIFY(item.IsChecked());
        // Hovering over a checked tab must not replace the selected style.
        QCoreApplication::sendEvent(&item, &enter);
        QCOMPARE(item.background->styleSheet(), ReportTabSelectedStyle());

        item.SetUnreadNumber(150);
        // 150 is shortened to 99+, while 0 hides the dot altogether instead of showing a zero.
        QCOMPARE(item.red_dot->Text(), QStringLiteral("99+"));
        item.SetUnreadNumber(0);
        QVERIFY(item.red_dot->isHidden());

        // The icon button takes its own clicks, so it has to pass them on through the signal that
        // the tab sends for a press on itself. The second click, near the corner, goes to the tab
        // directly.
        QSignalSpy pressed(&item, &TLReportTabItem::OnMousePressed);
        item.icon_button->click();
        QCOMPARE(pressed.count(), 1);
        QTest::mouseClick(&item, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(pressed.count(), 2);

        TLMessageReportOpenHeaderItem header(QStringLiteral("Process History"), nullptr);
        header.SetUnreadNumber(3);
        // The open header keeps the number in its badge, and 0 hides the badge here too.
        QCOMPARE(header.badge->GetNumber(), 3);
        header.SetUnreadNumber(0);
        QVERIFY(header.badge->isHidden());
    }
};

// The main() made here creates the QApplication that the widgets, the clipboard and the key focus
// depend on.
QTEST_MAIN(TstReportDetail)
#include "tst_report_detail.moc"
