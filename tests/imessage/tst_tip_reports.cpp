// A group's tip and bully reports through the real bridge against the
// stand-in library: the report frame's routing, the lists and their read
// state, the type chooser, filing a report, the report views' actions and
// the process history.
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_tip_close_type_item.h"
#include "message/tl_message_tip_close_view.h"
#include "message/tl_message_tip_comment.h"
#include "message/tl_message_tip_create_type_list.h"
#include "message/tl_message_tip_create_type_report.h"
#include "message/tl_message_tip_forward.h"
#include "message/tl_message_tip_list_frame.h"
#include "message/tl_message_tip_new_view.h"
#include "message/tl_message_tip_neworopen_type_item.h"
#include "message/tl_message_tip_open_view.h"
#include "message/tl_message_tip_report_process.h"
#include "message/tl_message_group_list_updata.h"
#include "message/tl_message_info_frame.h"
#include "message/tl_message_tip_roport_fram.h"
#include "message/tl_message_tip_type_close_list.h"
#include "message/tl_message_tip_type_list.h"
#include "message/tl_message_tip_type_subitem.h"
#include "message/tl_tip_report_actions.h"
#include "message/tl_tip_report_page.h"
#include "tipOrBully/tl_tip_chat_fram.h"
#include "message/tl_message_report_detail.h"
#include "message/tl_report_tip_answer_fields.h"
#include "message/tl_report_tip_choice.h"
#include "report_form/tl_report_part_budget.h"
#include "report_form/tl_report_select_item.h"
#include "tl_basic_moive.h"
#include "tl_basic_badge_number.h"
#include "tl_basic_button.h"
#include "tl_busy_film.h"
#include "tl_corvane_stand_in.h"
#include "tl_hostile_report_forms.h"
#include "tl_report_form_rows.h"
#include "tl_download_wait.h"
#include "tl_event_counter.h"
#include "tl_keep_screenshot.h"
#include "tl_label.h"
#include "tl_layout_settles.h"
#include "tl_line_edit.h"
#include "tl_message_box_modal.h"
#include "message/tl_message_report_item.h"
#include "report_form/tl_message_report_preview.h"
#include "tl_online_state.h"
#include "tl_opened_urls.h"
#include "tl_pain_text_edit.h"
#include "tl_plain_text_edit.h"
#include "report_form/tl_report_caption.h"
#include "report_form/tl_report_preview_choice.h"
#include "report_form/tl_report_preview_fields.h"
#include "tl_slow_wait.h"
#include "tl_text_highly_adaptive.h"
#include "tl_stand_in_hand_over.h"
#include "tl_tip_test_session.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The ids name reports of the demo session and have to match its data. Several tests repeat
// 810001, 960101, 960102 and 960104 inside literal request texts, so a changed constant has to be
// changed there as well.
constexpr qint64 kFrontOffice = 810001;
constexpr qint64 kNewTip = 960101;
constexpr qint64 kNewBully = 960102;
constexpr qint64 kOpenTip = 960103;
constexpr qint64 kClosedTip = 960104;
constexpr qint64 kClosedBully = 960105;
// The slot through which a history answer made by hand is injected, so that it can arrive later
// than the library would send it.
constexpr int kTipProcessInfoSlot = 77;

MessageGroupStateInfoStruct GroupState(qint64 id)
{
    // Read from the controller on each call and not kept, since a test may have restarted the
    // session as another user whose state in the group differs.
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(static_cast<quint64>(id), &state);
    return state;
}

// "title: text" of the visible window-modal boxes, each closed once read.
QStringList TakeModalTexts()
{
    // Closing hides a box at once, while deleteLater() leaves it among the top-level widgets until
    // the event loop runs. The visibility test therefore keeps a box from being read twice. The
    // order of topLevelWidgets() is not defined, so where two boxes are expected the caller checks
    // their number and not their texts.
    QStringList seen;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<UI_MessageBoxModal *>(widget);
        if (!box || !box->isVisible())
            continue;
        const auto *view = box->findChild<TLTextHighlyAdaptive *>();
        // A box without the text view still yields its title with nothing after the colon, so an
        // unexpected box shows up in the comparison instead of being dropped.
        seen << box->windowTitle() + QStringLiteral(": ") + (view ? view->toPlainText() : QString());
        box->close();
        box->deleteLater();
    }
    return seen;
}

// The box the page shows now (a closed one may linger until it is deleted).
UI_MessageBoxModal *ShownBox(const QWidget *page)
{
    // Looks among the page's own children and leaves the box open, unlike TakeModalTexts(), so
    // that a test can press its button.
    for (UI_MessageBoxModal *box : page->findChildren<UI_MessageBoxModal *>())
        if (box->isVisible())
            return box;
    return nullptr;
}

// Gives one "name=count" text per type row, for example "Safety Tip=1". Both halves come from the
// labels, so the comparison covers what the user reads and not the counters behind it.
QStringList ItemNames(const QList<TLMessageTipNeworopenTypeItem *> &items)
{
    QStringList names;
    for (const TLMessageTipNeworopenTypeItem *item : items)
        names << item->name_label->text() + QLatin1Char('=') + item->count_label->text();
    return names;
}

// A report of Front Office as a list hands it on.
ChatTipEventViewStruct Report(qint64 tip, const QString &type = QStringLiteral("Safety Tip"), int kind = 0, int state = 1)
{
    // The defaults describe a new safety tip. Callers pass 1 as kind for a bully report, and 2 or
    // 3 as state for one that is open or closed.
    ChatTipEventViewStruct tag;
    tag.tip_id = tip;
    tag.group_id = kFrontOffice;
    tag.tip_name = type;
    tag.tip_type = kind;
    tag.tip_processing_state = state;
    return tag;
}

// What a submitted report's choice shows: its chosen options' lines, then
// each dependent answer under them as "caption: answer" and each dependent
// question as "question: its chosen options".
QStringList ShownAnswers(const TLReportTipChoiceAnswer *choice)
{
    QStringList shown;
    for (const TLReportCaption *line : choice->option_lines)
        shown << line->toPlainText();
    // Direct children only: a text box inside a nested choice belongs to that choice's own call
    // and would otherwise be listed a second time at this level.
    for (const TLMessageReportTipPreviewTextbox *box :
         choice->findChildren<TLMessageReportTipPreviewTextbox *>(QString(), Qt::FindDirectChildrenOnly))
        shown << box->label->toPlainText() + QStringLiteral(": ") + box->value;
    for (const TLSelectionChoice *nested : choice->nested_choices)
        shown << nested->title->toPlainText() + QStringLiteral(": ") + ShownAnswers(nested).join(QLatin1Char(','));
    return shown;
}

// Finds a value in an item's list of key and value pairs. The fallback text differs from an empty
// string on purpose: an attribute sent empty and one not sent at all can be told apart.
QString AttributeOf(const QJsonObject &item, const QString &key)
{
    // The member name starts with a blank, as it does in the request. Looked up without it, the
    // array would come back empty and each attribute would seem to be missing.
    for (const QJsonValue &pair : item.value(QLatin1String(" attribute")).toArray())
        if (pair.toObject().value(QLatin1String("key")).toString() == key)
            return pair.toObject().value(QLatin1String("value")).toString();
    return QStringLiteral("<none>");
}

} // namespace

// Tests start from a fresh demo session. Frame() opens the report lists of a group, and
// FilingPage(), OpenFilingPage() or DemoSafetyTipPage() open a form to fill. What the library
// answers is steered beforehand by scripting, holding or injecting replies, and other people's
// actions are played with the "peer" operation. Checks then compare the widgets with the requests
// the library received; SendAndOpen() ties both halves together by filing a report and reading it
// back.
class TstTipReports : public QObject
{
    Q_OBJECT
    CorvaneStandIn stand_in_;
    QTemporaryDir home_;
    // The library's cache folder, with which file names are joined directly. It is asked for once
    // in initTestCase() and is where templates have to lie to be named as ready.
    QString cache_;

    QList<QJsonObject> Requests(const char *exportName) { return requestsOf(stand_in_, QLatin1String(exportName)); }

    // The fixture in the library's cache, which the next template request
    // names as ready.
    void PutTemplate(const char *fixture, const QString &name)
    {
        QDir().mkpath(cache_);
        const QString target = cache_ + name;
        // QFile::copy() does not overwrite, so a template left under the same name by an earlier
        // test has to go first.
        QFile::remove(target);
        QVERIFY(QFile::copy(QStringLiteral(TL_FIXTURES_DIR "/tip_reports/") + QLatin1String(fixture), target));
        NameTemplateReady(target);
    }

    // A template of the test's own, put as PutTemplate puts a fixture; false
    // when it cannot be written.
    bool PutTemplateText(const QString &name, const QString &xml)
    {
        // Truncating replaces a longer template of the same name completely; leftover text after
        // the new end would make the XML unreadable.
        QFile written(cache_ + name);
        if (!written.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        written.write(xml.toUtf8());
        // Closed before it is named as ready, so that all of the text is on disk when the page
        // opens it.
        written.close();
        NameTemplateReady(written.fileName());
        return true;
    }

    void NameTemplateReady(const QString &file)
    {
        // A path with status 0 says that the template is already on disk, so the page can read it
        // without a download. The tests that need a download answer status 1 with an empty path
        // instead.
        const QJsonObject reply{{"file_path", file}, {"file_status", 0}};
        stand_in_.scriptReply(QStringLiteral("GetTipTemplatePreviewFilePath"),
                              QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
    }

    // A "Safety Tip" filing page of the front office for the template
    // `name`, which it has not read yet.
    static std::unique_ptr<TLMessageTipCreateTypeReport> NewFilingPage(const QString &name)
    {
        // The group and the report type are set before anything is loaded, because the page asks
        // for its template by them. Loading is left to the caller, who can script a reply or
        // change the form in between.
        auto page = std::make_unique<TLMessageTipCreateTypeReport>(nullptr);
        page->group = GroupState(kFrontOffice);
        page->report_type.vip_id = QStringLiteral("71017001");
        page->report_type.report_file_name = name;
        page->report_type.type_name = QStringLiteral("Safety Tip");
        return page;
    }

    std::unique_ptr<TLMessageTipRoportFram> Frame(qint64 group = kFrontOffice)
    {
        auto frame = std::make_unique<TLMessageTipRoportFram>(nullptr);
        // The group state goes in before InitTipListFrame(), which decides from it what to build:
        // a handler gets the lists, a member without a role just the type chooser.
        frame->group_info = GroupState(group);
        frame->InitTipListFrame();
        frame->resize(620, 700);
        frame->show();
        return frame;
    }

    // A filing page over the template `name` in the cache, read and shown.
    static std::unique_ptr<TLMessageTipCreateTypeReport> OpenFilingPage(const QString &name)
    {
        auto page = NewFilingPage(name);
        // The order matters: onAddReportPreview() makes the form widget and onReadReportFile()
        // fills it from the template. With the template in the cache, building starts within the
        // second call, though a long form goes on building afterwards.
        page->onAddReportPreview();
        page->onReadReportFile();
        page->resize(620, 800);
        page->show();
        return page;
    }

    // A filing page over a fixture put in the cache.
    std::unique_ptr<TLMessageTipCreateTypeReport> FilingPage(const char *fixture)
    {
        // The fixture keeps its own name in the cache, and the page is opened for that same name.
        PutTemplate(fixture, QLatin1String(fixture));
        return OpenFilingPage(QLatin1String(fixture));
    }

    // A member's closed report of the front office whose answered form is
    // `form`, opened in a report frame of its own.
    TLMessageTipCloseView *OpenClosedReport(std::unique_ptr<TLMessageTipRoportFram> &frame, const QString &form)
    {
        // The frame is handed back through the reference because it owns the view that is
        // returned; the pointer is valid for as long as the caller keeps the frame.
        frame = Frame();
        // Status 0 with the content in the same reply means that no download has to be waited for.
        // The script is set before the view opens, as opening is what asks for the content, and it
        // serves one request: a retry gets the demo's own form.
        const QJsonObject answered{{"file_status", 0}, {"file_content", form}};
        stand_in_.scriptReplyAlone("GetTipFileContent",
                                   QString::fromUtf8(QJsonDocument(answered).toJson(QJsonDocument::Compact)));
        frame->onShowTipCloseView(Report(kClosedTip, QStringLiteral("Safety Tip"), 0, 3));
        return frame->close_view;
    }

    // The rows of a test run on the form to fill and on a member's report of
    // the same form as received.
    static void FormAndReportRows()
    {
        // Shared by several data functions. It stands above the private slots, so the test runner
        // does not take it for a test of its own.
        QTest::addColumn<bool>("received");
        QTest::newRow("the form to fill") << false;
        QTest::newRow("a member's report as received") << true;
    }

    // The lines a form or report shows where it leaves the rest out.
    static QList<const QLabel *> CutShortLines(const QWidget *form)
    {
        // Matches the whole sentence and searches at any depth, since the line may stand at the
        // end of the form or deep inside a nested question. Callers check that there is exactly
        // one.
        QList<const QLabel *> lines;
        for (const QLabel *label : form->findChildren<QLabel *>())
            if (label->text() == QLatin1String("Sorry, the rest of this report's form cannot be shown."))
                lines << label;
        return lines;
    }

    // A filing page over the demo's own "Safety Tip" template, downloaded
    // by the library as the type chooser has it fetched: the service keeps
    // the answers of a report of that type in the same template.
    std::unique_ptr<TLMessageTipCreateTypeReport> DemoSafetyTipPage()
    {
        auto page = NewFilingPage(QStringLiteral("District Safety Tip"));
        // The form exists after this call, so its media width and group can be set before the
        // template is read into it.
        page->onAddReportPreview();
        page->form->media_width = 540;
        page->form->group_id = kFrontOffice;
        page->onReadReportFile();
        page->resize(620, 800);
        page->show();
        // The template comes by download here, so the title appears some time after the read was
        // asked for. The form is tested as well because a template that cannot be read takes it
        // away. A timeout gives null, which callers check.
        if (!QTest::qWaitFor([&page] { return page->form && page->form->title; }, kSlowWaitMs))
            return nullptr;
        return page;
    }

    static BasicButton *SendButton(TLMessageTipCreateTypeReport *page)
    {
        // Found by its caption among the page's buttons; null when there is none.
        for (BasicButton *button : page->findChildren<BasicButton *>())
            if (button->text() == QLatin1String("Send"))
                return button;
        return nullptr;
    }

    // Sends the filled page and opens the report it filed under New, its
    // answered form read back from the service.
    // pressed: the user presses the page's Send button.
    TLTipReportPage *SendAndOpen(TLMessageTipCreateTypeReport *page, std::unique_ptr<TLMessageTipRoportFram> &frame,
                                 bool pressed = false)
    {
        // The spy stands before the send so that the event cannot slip by. It carries the id the
        // service gave the report, which is the only way here to open that very report.
        QSignalSpy events(BLLController::GetInstance(), &BLLController::SigCallbackNewReportInfo);
        if (pressed)
            QTest::mouseClick(SendButton(page), Qt::LeftButton);
        else
            page->onReportSend();
        // Exactly one event is expected, for the one report filed. Null is returned when it does
        // not come in time, or when the view below does not show its form.
        if (!QTest::qWaitFor([&events] { return events.count() == 1; }, kSlowWaitMs))
            return nullptr;
        const qint64 filed = events.first().first().value<BllCallbackNewReportInfoStructOut>().report_new.report_id;
        stand_in_.drain();
        // The frame is built after the report was filed and is handed to the caller, who has to
        // keep it while using the returned view.
        frame = Frame();
        frame->onShowTipNewView(Report(filed));
        TLTipReportPage *view = frame->new_view;
        // The report view existing is not enough: the stack has to be shown too, which happens
        // once the answered form has come back and been read.
        if (!QTest::qWaitFor([view] { return view->report_view && view->content_stack->isVisibleTo(view); }, kSlowWaitMs))
            return nullptr;
        return view;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(StartTipSession(home_, stand_in_));
        BLLController::GetInstance()->BllGetCacheFolderPath(&cache_);
        QVERIFY(!cache_.isEmpty());
    }

    void init()
    {
        QVERIFY(StartDemoSession(stand_in_, BLLController::GetInstance()));
        stand_in_.drain();
        // Closes boxes left over from the test before. Later checks compare the exact list of
        // texts, so one stale box would fail them.
        TakeModalTexts();
    }

    void listsReportsByStateKindAndType()
    {
        auto frame = Frame();
        TLMessageTipListFrame *lists = frame->list_frame;
        QVERIFY(lists->new_list);
        // The lowercase "safety tip" of the open report goes under the
        // type as the group spells it.
        QCOMPARE(ItemNames(lists->new_list->tip_items), QStringList{QStringLiteral("Safety Tip=1")});
        QCOMPARE(ItemNames(lists->new_list->bully_items), QStringList{QStringLiteral("Bullying Report=1")});
        // One unread tip and one unread bully report make 2. The demo's open report is already
        // read, hence 0 for the other tab.
        QCOMPARE(lists->new_unread, 2);
        QCOMPARE(lists->open_unread, 0);
        QVERIFY(lists->new_list->TipLink()->isVisibleTo(lists->new_list));
        QVERIFY(lists->new_list->BullyLink()->isVisibleTo(lists->new_list));
        lists->onOpenTipList();
        QCOMPARE(ItemNames(lists->open_list->tip_items), QStringList{QStringLiteral("Safety Tip=1")});
        // A kind without reports hides its header as well, not just its rows.
        QVERIFY(lists->open_list->bully_items.isEmpty());
        QVERIFY(!lists->open_list->bully_header->isVisibleTo(lists->open_list));
        lists->onCloseTipList();
        QCOMPARE(lists->closed_list->items.size(), 2);
        // The delete button belongs to the closed tab and stays disabled until a report is ticked.
        QVERIFY(lists->delete_button->isVisible());
        QVERIFY(!lists->delete_button->isEnabled());
    }

    void expandsTypesNewestFirstOneLinePerTick()
    {
        auto frame = Frame();
        TLMessageTipTypeList *list = frame->list_frame->new_list;
        // A copy of the demo's own report with another id and a time 60000 later. It lands under
        // the same type row, which then counts 2, and must come first when the row is opened.
        GroupOpenTipList later = list->tip_items.first()->reports.value(kNewTip);
        later.tip_id = 999;
        later.send_time += 60000;
        list->AddTipReport(later);
        TLMessageTipNeworopenTypeItem *item = list->tip_items.first();
        QCOMPARE(item->count_label->text(), QStringLiteral("2"));
        QCOMPARE(item->unread_count, 2);
        item->onTypeLabel();
        // Opening the row builds nothing within the call itself; the lines follow from a timer,
        // one per tick.
        QCOMPARE(item->lines.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(item->lines.size(), 2, kSlowWaitMs);
        auto *first = qobject_cast<TLMessageTipNewOpenTypeSubItem *>(item->line_layout->itemAt(0)->widget());
        QVERIFY(first);
        QCOMPARE(first->record.tip_id, qint64(999));
        // A second click closes the row: its line widgets go, while the reports stay, so the row
        // can be filled again.
        item->onTypeLabel();
        QVERIFY(item->lines.isEmpty());
        QCOMPARE(item->reports.size(), 2);
    }

    // A type's row fills line by line. A report closed by another handler
    // while its line is still to come stays out of the row, and one read
    // on another device stays read; "Mark all as read" then asks only for
    // the reports the row holds unread.
    void aReportChangedWhileItsRowFillsStaysAsItIs_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("stays");
        // Either change leaves 30 unread reports of the 31. Closing takes one report away, and
        // reading leaves 31 with one of them read, which is why the test can expect the same count
        // for both rows.
        QTest::newRow("closed by another handler") << "tip_close" << false;
        QTest::newRow("read on another device") << "tip_read" << true;
    }

    void aReportChangedWhileItsRowFillsStaysAsItIs()
    {
        QFETCH(QString, action);
        QFETCH(bool, stays);
        auto frame = Frame();
        TLMessageTipTypeList *list = frame->list_frame->new_list;
        // Enough lines for the row to be still filling when the other handler's change arrives.
        // With the demo's own report the row holds 31.
        const int filed = 30;
        for (int n = 0; n < filed; ++n)
            stand_in_.control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "tip_report"},
                                          {"group_id", kFrontOffice}, {"tip_name", "Safety Tip"},
                                          {"title", QStringLiteral("Report %1").arg(n)}});
        // Each filed report fills the list anew.
        QVERIFY(SettleStandIn(stand_in_));
        // Taken after the lists have settled, since each new report rebuilds the rows and a
        // pointer taken earlier would refer to a deleted one.
        TLMessageTipNeworopenTypeItem *item = list->tip_items.first();
        QCOMPARE(item->report_count, 1 + filed);
        QTest::mouseClick(item->header, Qt::LeftButton);
        QCOMPARE(item->build_queue.size(), 1 + filed);
        // The last entry of the queue is built last, which gives the change the most time to
        // arrive before its line.
        const qint64 last = item->build_queue.last().tip_id;
        stand_in_.control(QJsonObject{
            {"op", "peer"}, {"account", "jamie.chen"}, {"action", action}, {"group_id", kFrontOffice}, {"tip_id", last}});
        // Waits for the change to reach the row's data, not its lines. The check after it makes
        // sure that the line was still missing at that moment.
        QTRY_VERIFY_WITH_TIMEOUT(stays ? item->reports.value(last).tip_is_read : !item->reports.contains(last), kSlowWaitMs);
        QVERIFY2(!item->lines.contains(last), "the line came before the change: nothing was left to test");
        // The timer stops when the queue is used up. From then on the number of lines has to equal
        // the report count: 30 after a close, 31 after a read.
        QTRY_VERIFY_WITH_TIMEOUT(!item->build_timer->isActive(), kSlowWaitMs);
        QCOMPARE(item->lines.size(), item->report_count);
        QCOMPARE(item->lines.contains(last), stays);
        QCOMPARE(item->reports.contains(last), stays);
        if (stays) {
            QVERIFY(item->reports.value(last).tip_is_read);
            QVERIFY(!item->lines.value(last)->line->badge->isVisibleTo(item->lines.value(last)));
        }
        QCOMPARE(item->unread_count, filed);

        // Just the requests sent after this point are looked at, as earlier ones may have used the
        // same export. There must be 30, without the report changed meanwhile.
        const int before = Requests("SetUnReadTipState").size();
        QTest::mouseClick(list->TipLink(), Qt::LeftButton);
        QList<qint64> asked;
        for (const QJsonObject &sent : Requests("SetUnReadTipState").mid(before))
            asked << qint64(sent.value(QLatin1String("tip_id")).toDouble());
        QCOMPARE(asked.size(), filed);
        QVERIFY(!asked.contains(last));
    }

    void markAllAsReadTellsTheLibrary()
    {
        auto frame = Frame();
        TLMessageTipTypeList *list = frame->list_frame->new_list;
        // The second argument of the signal is the number of reports marked, which the list frame
        // needs to lower its own unread count.
        QSignalSpy read(list, &TLMessageTipTypeList::SigTipIsRead);
        list->onTipMarkAllRead();
        QCOMPARE(read.count(), 1);
        QCOMPARE(read.first().at(1).toInt(), 1);
        const QList<QJsonObject> sent = Requests("SetUnReadTipState");
        // Compared as whole text, so that an additional or missing member fails too. The members
        // come out sorted by name because that is how QJsonObject keeps them.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QJsonDocument(sent.first()).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"group_id":810001,"tip_id":960101,"tip_state":1})"));
        // Each kind has its own link. Marking the tips leaves the bully link in place and takes
        // the frame's count from 2 to 1.
        QVERIFY(!list->TipLink()->isVisibleTo(list));
        QVERIFY(list->BullyLink()->isVisibleTo(list));
        QCOMPARE(frame->list_frame->new_unread, 1);
        // Nothing left unread: the signal still comes, with 0.
        list->onTipMarkAllRead();
        QCOMPARE(read.count(), 2);
        QCOMPARE(read.last().at(1).toInt(), 0);
        QCOMPARE(Requests("SetUnReadTipState").size(), 1);
    }

    // A new report opened from the conversation is marked read in its list
    // with the open state, once.
    void aReportOpenedFromTheConversationIsMarkedReadAsOpen()
    {
        auto frame = Frame();
        // Counted beforehand, so that the checks cover what ShowReportDetails() adds: one request
        // the first time and none the second, when the list already holds the report as read.
        const int before = Requests("SetUnReadTipState").size();
        BllCallbackReportDetailsResStructOut details;
        details.result = 1;
        details.report_state = 1;
        details.report_id = kNewTip;
        details.group_id = kFrontOffice;
        details.spare_text = QStringLiteral("Safety Tip");
        frame->ShowReportDetails(details);
        QCOMPARE(frame->stack->currentWidget(), frame->new_view);
        const QList<QJsonObject> sent = Requests("SetUnReadTipState");
        QCOMPARE(sent.size(), before + 1);
        // The state sent is 2 here, whereas opening a report from its row or marking all as read
        // sends 1.
        QCOMPARE(QJsonDocument(sent.last()).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"group_id":810001,"tip_id":960101,"tip_state":2})"));
        frame->ShowReportDetails(details);
        QCOMPARE(Requests("SetUnReadTipState").size(), before + 1);
    }

    void openingANewReportMarksItReadAndShowsItsForm()
    {
        auto frame = Frame();
        TLMessageTipNeworopenTypeItem *bully = frame->list_frame->new_list->bully_items.first();
        // The row has to be opened first, because the line that is clicked next does not exist
        // until the row is filled.
        bully->onTypeLabel();
        QTRY_COMPARE_WITH_TIMEOUT(bully->lines.size(), 1, kSlowWaitMs);
        bully->lines.value(kNewBully)->ontTipVeiw();
        QCOMPARE(QJsonDocument(Requests("SetUnReadTipState").last()).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"group_id":810001,"tip_id":960102,"tip_state":1})"));
        QCOMPARE(frame->list_frame->new_unread, 1);
        QVERIFY(frame->new_view);
        QCOMPARE(frame->stack->currentWidget(), frame->new_view);
        // A bully report offers Comment and Reply only.
        QVERIFY(frame->new_view->actions->comment_button->isVisibleTo(frame->new_view));
        QVERIFY(!frame->new_view->actions->forward_button->isVisibleTo(frame->new_view));
        QVERIFY(!frame->new_view->actions->close_button->isVisibleTo(frame->new_view));
        QVERIFY(frame->new_view->actions->chat_button->isVisibleTo(frame->new_view));
        // The form arrives through the download event.
        QTRY_VERIFY_WITH_TIMEOUT(frame->new_view->content_stack->isVisible(), kSlowWaitMs);
        QVERIFY(frame->new_view->report_view);
    }

    // A long report opened from its list answers the keys that scroll a text
    // at once, and still after a click on one of its answers.
    void aLongReportScrollsWithTheKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("clickFirst");
        QTest::addColumn<bool>("toTheEnd");
        QTest::newRow("End") << int(Qt::Key_End) << int(Qt::NoModifier) << false << true;
        QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << false << true;
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << false << false;
        // A click gives the focus to the answer, a text field that could take End and PageDown for
        // itself. The page has to scroll nevertheless.
        QTest::newRow("End after a click on an answer") << int(Qt::Key_End) << int(Qt::NoModifier) << true << true;
        QTest::newRow("PageDown after a click on an answer")
            << int(Qt::Key_PageDown) << int(Qt::NoModifier) << true << false;
    }

    void aLongReportScrollsWithTheKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, clickFirst);
        QFETCH(bool, toTheEnd);
        auto frame = Frame();
        // Key events go to the focus widget, and there is none until the window is active.
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        // 60 answered questions make the form much taller than the window, which the scroll checks
        // need.
        stand_in_.control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "tip_report"},
                                      {"group_id", kFrontOffice}, {"tip_name", "Safety Tip"},
                                      {"title", "Long report"}, {"form", TextQuestionsForm(60, true)}});
        QVERIFY(SettleStandIn(stand_in_));
        TLMessageTipNeworopenTypeItem *item = frame->list_frame->new_list->tip_items.first();
        QTest::mouseClick(item->header, Qt::LeftButton);
        // Looked up anew on each try, since the row adds its lines one at a time and the long
        // report may not be among them yet.
        const auto longLine = [item]() -> TLMessageTipNewOpenTypeSubItem * {
            for (TLMessageTipNewOpenTypeSubItem *line : item->lines)
                if (line->record.tip_title == QLatin1String("Long report"))
                    return line;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(longLine(), kSlowWaitMs);
        QTest::mouseClick(longLine()->line, Qt::LeftButton);
        TLTipReportPage *view = frame->new_view;
        QTRY_VERIFY_WITH_TIMEOUT(view->report_view && view->report_view->IsBuilt() && view->content_stack->isVisible(),
                                 kSlowWaitMs);
        QScrollBar *bar = view->report_view->findChild<QScrollArea *>()->verticalScrollBar();
        // The range has to be longer than one page. Otherwise PageDown would stop at the end, and
        // the check could not tell it from End.
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > bar->pageStep(), kSlowWaitMs);
        if (clickFirst)
            QTest::mouseClick(view->report_view->textbox_fields.first()->answer, Qt::LeftButton);
        QVERIFY(QApplication::focusWidget());
        // Sent to whatever holds the focus, not to the report view by name, so the test also
        // proves that opening the report puts the focus where the keys scroll.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The bar starts at 0, so after one PageDown its value is exactly one page step.
        QCOMPARE(bar->value(), toTheEnd ? bar->maximum() : bar->pageStep());
    }

    void commentingMovesTheReportToOpen()
    {
        auto frame = Frame();
        ChatTipEventViewStruct tag = Report(kNewTip);
        frame->onShowTipNewView(tag);
        TLTipReportActions *actions = frame->new_view->actions;
        QVERIFY(actions->forward_button->isVisibleTo(frame->new_view));
        // The blanks around the text are deliberate: the comment has to be sent as typed,
        // untrimmed.
        actions->onCommentSigSendInfo(QStringLiteral(" Checked the fence "));
        QCOMPARE(actions->sending_text->text(), QStringLiteral("Processing..."));
        const QJsonObject sent = Requests("TipProcess").last();
        QCOMPARE(sent.value("comments").toString(), QStringLiteral(" Checked the fence "));
        QCOMPARE(sent.value("tip_type").toString(), QStringLiteral("Safety Tip"));
        QCOMPARE(sent.value("sender_type").toInt(), 1);
        // Two separate events are awaited: the result of the request returns to the lists, and an
        // update event moves the report between them.
        QTRY_COMPARE_WITH_TIMEOUT(frame->stack->currentWidget(), frame->list_frame, kSlowWaitMs);
        // The update event moves it from New to Open.
        QTRY_VERIFY_WITH_TIMEOUT(frame->list_frame->new_list->tip_items.isEmpty(), kSlowWaitMs);
        frame->list_frame->onOpenTipList();
        // Both open reports stand under one type row: the demo's own and the one just commented.
        QCOMPARE(frame->list_frame->open_list->tip_items.first()->reports.size(), 2);
    }

    void failedActionsSayWhyAndStay_data()
    {
        QTest::addColumn<bool>("close");
        QTest::addColumn<QString>("message");
        // The comment message has no blank after its comma, while the one for closing has. Texts
        // are compared exactly, so the difference is part of the expectation.
        QTest::newRow("comment") << false << QStringLiteral("Notification: Sorry,failed to comment the report.");
        QTest::newRow("close") << true << QStringLiteral("Notification: Sorry, failed to close the report.");
    }

    void failedActionsSayWhyAndStay()
    {
        QFETCH(bool, close);
        QFETCH(QString, message);
        auto frame = Frame();
        ChatTipEventViewStruct tag = Report(kNewTip);
        frame->onShowTipNewView(tag);
        // The next action is answered with result 0. The sending bar must go, the message must
        // name the action that failed, and the report must stay open so that the user can try
        // again.
        stand_in_.control(QJsonObject{{"op", "tips.script"}, {"action", 0}});
        TLTipReportActions *actions = frame->new_view->actions;
        if (close)
            actions->onCloseSigSendInfo(QString());
        else
            actions->onCommentSigSendInfo(QStringLiteral("x"));
        QTRY_VERIFY_WITH_TIMEOUT(!actions->sending_bar->isVisible(), kSlowWaitMs);
        QCOMPARE(TakeModalTexts(), QStringList{message});
        QCOMPARE(frame->stack->currentWidget(), frame->new_view);
    }

    // A comment whose answer never comes leaves the sending bar; the next
    // report the view loads shows the actions in its place, never both.
    void theNextReportShowsTheActionsAfterALostAnswer()
    {
        auto frame = Frame();
        frame->onShowTipOpenView(Report(kOpenTip, QStringLiteral("Safety Tip"), 0, 2));
        TLMessageTipOpenView *view = frame->open_view;
        TLTipReportActions *actions = view->actions;
        // No events are scripted for the request, so its result does not arrive and the sending
        // bar remains until something else takes it away.
        stand_in_.scriptEvents(QStringLiteral("TipProcess"), QJsonArray());
        actions->onCommentSigSendInfo(QStringLiteral("x"));
        QVERIFY(HandOver(stand_in_));
        QVERIFY(actions->sending_bar->isVisibleTo(view));
        QVERIFY(!actions->comment_button->isVisibleTo(view));
        view->onBackToReportList();
        // The same view is used again for the next report, so the state of its action bar has to
        // be set anew on loading and not just by an answer.
        frame->onShowTipOpenView(Report(kOpenTip, QStringLiteral("Safety Tip"), 0, 2));
        QVERIFY(!actions->sending_bar->isVisibleTo(view));
        QVERIFY(actions->comment_button->isVisibleTo(view));
    }

    // The user acts on a report, leaves it and opens another before the
    // answer comes: the answer for the report left is carried out, but the
    // report now shown stays with its own bar, a failure is still told and a
    // reply opens no chat in it.
    void anAnswerForAReportLeftLeavesTheNextOneAlone_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("otherView"); // the next report opens in the open view
        QTest::addColumn<bool>("nextSends"); // the next report's own comment is under way
        QTest::addColumn<QStringList>("told");
        const QStringList failed{QStringLiteral("Notification: Sorry,failed to comment the report.")};
        QTest::newRow("comment done") << "TipProcess" << 1 << false << false << QStringList();
        // A close that succeeds still takes the report out of the New list, even though its view
        // is no longer on screen.
        QTest::newRow("close done, next in the open view") << "TipClose" << 1 << true << false << QStringList();
        QTest::newRow("forward done") << "TipForward" << 1 << false << false << QStringList();
        QTest::newRow("comment failed") << "TipProcess" << 0 << false << false << failed;
        QTest::newRow("comment failed, next in the open view") << "TipProcess" << 0 << true << false << failed;
        // Both reports use the same kind of request here, so the late answer has to be matched to
        // the report it was asked for. Matched by kind alone, it would end the sending bar of the
        // other one.
        QTest::newRow("comment done while the next sends") << "TipProcess" << 1 << true << true << QStringList();
        QTest::newRow("reply") << "ReportChatGroupGetReq" << 1 << false << false << QStringList();
    }
    void anAnswerForAReportLeftLeavesTheNextOneAlone()
    {
        QFETCH(QString, action);
        QFETCH(int, result);
        QFETCH(bool, otherView);
        QFETCH(bool, nextSends);
        QFETCH(QStringList, told);
        auto frame = Frame();
        frame->onShowTipNewView(Report(kNewTip));
        TLTipReportActions *first = frame->new_view->actions;
        // Success is the default answer, so a script is needed for the failing rows alone.
        if (result != 1)
            stand_in_.control(QJsonObject{{"op", "tips.script"}, {"action", result}});
        // The answer is held back until the release further down, which fixes the order: act,
        // leave, open the next report, then be answered.
        stand_in_.control(QJsonObject{{"op", "tips.hold"}, {"export", action}});
        const int asked = Requests(action.toLatin1().constData()).size();
        if (action == QLatin1String("TipProcess")) {
            first->onCommentSigSendInfo(QStringLiteral("Seen at the gate"));
        } else if (action == QLatin1String("TipClose")) {
            first->onCloseSigSendInfo(QString());
        } else if (action == QLatin1String("TipForward")) {
            TipForwardStruct target;
            target.dst_group_id = 810005;
            target.dst_group_name = QStringLiteral("District Office");
            first->onSendTipForward(target);
        } else {
            first->onChatTip();
        }
        QVERIFY(HandOver(stand_in_));
        // Makes sure that the request really went out. Without it, the rest would pass for an
        // action that was not carried out at all.
        QCOMPARE(Requests(action.toLatin1().constData()).size(), asked + 1);
        frame->new_view->onBackToReportList();
        QCOMPARE(frame->stack->currentWidget(), frame->list_frame);

        QWidget *next = nullptr;
        TLTipReportActions *actions = nullptr;
        if (otherView) {
            frame->onShowTipOpenView(Report(kOpenTip, QStringLiteral("Safety Tip"), 0, 2));
            next = frame->open_view;
            actions = frame->open_view->actions;
        } else {
            // The bully report opens in the view that the first report was shown in, so the late
            // answer meets the same action bar with another report behind it.
            frame->onShowTipNewView(Report(kNewBully, QStringLiteral("Safety Tip"), 1));
            next = frame->new_view;
            actions = frame->new_view->actions;
        }
        if (nextSends) {
            // The next report's own comment gets no answer, so its sending bar has to be up still
            // after the answer for the first report has been handled.
            stand_in_.scriptEvents(QStringLiteral("TipProcess"), QJsonArray());
            actions->onCommentSigSendInfo(QStringLiteral("Mine"));
        }
        QVERIFY(HandOver(stand_in_));
        // Drops whatever was shown up to now, so that the texts compared after the release come
        // from the late answer.
        TakeModalTexts();

        stand_in_.control(QJsonObject{{"op", "tips.release"}});
        QVERIFY(HandOver(stand_in_));
        QCOMPARE(frame->stack->currentWidget(), next);
        // The bar and the buttons exclude each other. Which of them shows depends on the next
        // report's own state and must not be touched by the answer.
        QCOMPARE(actions->sending_bar->isVisibleTo(next), nextSends);
        QCOMPARE(actions->comment_button->isVisibleTo(next), !nextSends);
        QCOMPARE(TakeModalTexts(), told);
        // The open view may not have been created in this run, so it is tested before its chat is
        // looked at.
        QVERIFY(!frame->new_view->chat_frame && (!frame->open_view || !frame->open_view->chat_frame));
        QCOMPARE(first->cursor().shape(), Qt::ArrowCursor);
        // What was done for the report left shows in the lists.
        const bool moved = result == 1 && action != QLatin1String("ReportChatGroupGetReq");
        QTRY_COMPARE_WITH_TIMEOUT(frame->list_frame->new_list->tip_items.isEmpty(), moved, kSlowWaitMs);
    }

    void offlineActionsSendNothing()
    {
        auto frame = Frame();
        ChatTipEventViewStruct tag = Report(kNewTip);
        frame->onShowTipNewView(tag);
        // The online check is process-wide. It is put back before the first check, because a
        // failing one returns at once and would leave later tests offline.
        SetOnlineCheck([] { return false; });
        frame->new_view->actions->onCommentSigSendInfo(QStringLiteral("x"));
        frame->new_view->actions->onChatTip();
        SetOnlineCheck([] { return true; });
        // One box for each of the two actions tried.
        QCOMPARE(TakeModalTexts().size(), 2);
        QVERIFY(Requests("TipProcess").isEmpty());
        QVERIFY(Requests("ReportChatGroupGetReq").isEmpty());
    }

    void replyWithoutEmailSaysSo()
    {
        auto frame = Frame();
        ChatTipEventViewStruct tag = Report(kNewBully, QStringLiteral("Safety Tip"), 1);
        frame->onShowTipNewView(tag);
        frame->new_view->actions->onChatTip();
        QStringList seen;
        // TakeModalTexts() closes what it reads, so the texts are gathered across the tries. The
        // macro may evaluate the condition again after it has held, and by then the box is gone
        // while the gathered list still is not empty.
        QTRY_VERIFY_WITH_TIMEOUT((seen += TakeModalTexts(), !seen.isEmpty()), kSlowWaitMs);
        QCOMPARE(seen, QStringList{QStringLiteral(
                           "Notification: You cannot reply this report as the reporter did not provide the email address.")});
    }

    void forwardWindowEndsWithTheRightError_data()
    {
        QTest::addColumn<QJsonValue>("script");
        QTest::addColumn<qint64>("tip");
        QTest::addColumn<QString>("message");
        QTest::newRow("254") << QJsonValue(254) << kNewTip
                             << QStringLiteral("Notification: Sorry, operation failed, please try again.");
        QTest::newRow("no other group") << QJsonValue() << kNewBully
                                        << QStringLiteral(
                                               "Notification: Sorry, there's no group with this report type to forward.");
    }

    void forwardWindowEndsWithTheRightError()
    {
        QFETCH(QJsonValue, script);
        QFETCH(qint64, tip);
        QFETCH(QString, message);
        auto frame = Frame();
        ChatTipEventViewStruct tag = Report(tip);
        frame->onShowTipNewView(tag);
        if (!script.isNull())
            stand_in_.control(QJsonObject{{"op", "tips.script"}, {"forward_list", script}});
        TLTipReportActions *actions = frame->new_view->actions;
        actions->onForword();
        // The second call comes while the list of groups is still being fetched and must not open
        // another window.
        actions->onForword();
        QCOMPARE(frame->new_view->findChildren<TLMessageTipForward *>().size(), 1);
        // The busy flag has to end with an error as well; while it is set, a further call does
        // nothing, as the one above showed.
        QTRY_VERIFY_WITH_TIMEOUT(!actions->forward_busy, kSlowWaitMs);
        QCOMPARE(TakeModalTexts(), QStringList{message});
    }

    void forwardListsOtherGroupsOfTheType()
    {
        auto frame = Frame();
        ChatTipEventViewStruct tag = Report(kNewTip);
        frame->onShowTipNewView(tag);
        frame->new_view->actions->onForword();
        TLMessageTipForward *window = frame->new_view->findChild<TLMessageTipForward *>();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), kSlowWaitMs);
        QSignalSpy chosen(window, &TLMessageTipForward::SigSendInfo);
        const auto rows = window->findChildren<QRadioButton *>();
        // One other group of the demo handles this type. The report's own group must not be
        // offered.
        QCOMPARE(rows.size(), 1);
        rows.first()->click();
        QVERIFY(window->send_button->isEnabled());
        // Sending emits the chosen group and passes it on to the view's actions, which make the
        // request with the report's own group as the source.
        window->onSendInfo();
        QCOMPARE(chosen.count(), 1);
        const auto target = chosen.first().first().value<TipForwardStruct>();
        QCOMPARE(target.dst_group_id, qint64(810005));
        const QJsonObject sent = Requests("TipForward").last();
        QCOMPARE(sent.value("dst_group_id").toVariant().toLongLong(), qint64(810005));
        QCOMPARE(sent.value("src_group_id").toVariant().toLongLong(), kFrontOffice);
        QTRY_COMPARE_WITH_TIMEOUT(frame->stack->currentWidget(), frame->list_frame, kSlowWaitMs);
    }

    void processHistoryNewestFirstAndEscaped()
    {
        // The first record has blanks around its name and markup in its comment. The second has a
        // name of blanks alone, comes later and was forwarded, so the two cover the formatting
        // between them.
        TLMessageTipReportProcess page(nullptr);
        TipProcessRecord older;
        older.member_name = QStringLiteral("  Alex  ");
        older.action = QStringLiteral("Closed");
        older.comment = QStringLiteral("<b>done</b>");
        older.time = 1000;
        TipProcessRecord newer;
        newer.member_name = QStringLiteral("   ");
        newer.forward_group_name = QStringLiteral("District Leadership");
        newer.forward_from = 1;
        newer.time = 2000;
        // Given oldest first; the page must put the record of time 2000 above the one of 1000.
        page.SetProcessList({older, newer});
        QTRY_COMPARE_WITH_TIMEOUT(page.rows.size(), 2, kSlowWaitMs);
        QCOMPARE(page.rows.first()->record.time, qint64(2000));
        const QString html = TipProcessItemHtml(older, 1.2);
        // A name that holds more than blanks is shown as it came, untrimmed. One of blanks alone
        // gets no paragraph of its own, as checked further down.
        QVERIFY(html.startsWith(QStringLiteral("<p>  Alex  </p>")));
        QVERIFY(html.contains(QStringLiteral("Comment: &lt;b&gt;done&lt;/b&gt;")));
        // The font size follows the scale: 14 times 1.2 is 16.8.
        QVERIFY(html.contains(QStringLiteral("font-size: 16.8px")));
        QVERIFY(html.contains(QStringLiteral("Action: Closed")));
        const QString forwarded = TipProcessItemHtml(newer, 1.0);
        QVERIFY(!forwarded.startsWith(QStringLiteral("<p>   </p>")));
        QVERIFY(forwarded.contains(QStringLiteral("Forward from: District Leadership")));
        // The same record with forward_from at 0 reads as forwarded to the group instead of from
        // it.
        newer.forward_from = 0;
        QVERIFY(TipProcessItemHtml(newer, 1.0).contains(QStringLiteral("Forward to: District Leadership")));
        page.ClearProcessList();
        // An empty history is shown as a failure line, not as an empty page.
        page.SetProcessList({});
        QVERIFY(page.failure_label->isVisibleTo(&page));
    }

    void openReportShowsItsHistoryAndFollowsUpdates()
    {
        auto frame = Frame();
        frame->list_frame->onOpenTipList();
        ChatTipEventViewStruct tag = Report(kOpenTip, QStringLiteral("safety tip"), 0, 2);
        frame->onShowTipOpenView(tag);
        TLMessageTipOpenView *view = frame->open_view;
        // The records arrive by an answer of their own after the view has opened, so they are
        // waited for before the tab is shown.
        QTRY_COMPARE_WITH_TIMEOUT(view->process_info.new_tip_process_record.size(), 2, kSlowWaitMs);
        QSignalSpy cleared(view, &TLMessageTipOpenView::SigClearUnread);
        view->onShowTipReportProcess();
        // Opening the history clears the unread mark, once per visit.
        QCOMPARE(cleared.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(view->process_view->rows.size(), 2, kSlowWaitMs);
        QCOMPARE(view->process_view->rows.first()->record.comment,
                 QStringLiteral("Asked the crossing guard to watch the lane."));
        // Back to the report first: the dot is meant for a comment that arrives while the history
        // is not on screen.
        view->onShowTipReportView();
        // Another handler comments: the history tab gets the empty dot.
        stand_in_.control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "tip_comment"},
                                      {"group_id", kFrontOffice}, {"tip_id", kOpenTip}, {"comments", "Seen it too"}});
        // The badge takes -1 to show a dot without a number.
        QTRY_COMPARE_WITH_TIMEOUT(view->process_tab->badge->GetNumber(), -1, kSlowWaitMs);
        // ... and a close takes the view back to the list.
        stand_in_.control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "tip_close"},
                                      {"group_id", kFrontOffice}, {"tip_id", kOpenTip}});
        QTRY_COMPARE_WITH_TIMEOUT(frame->stack->currentWidget(), frame->list_frame, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(frame->list_frame->open_list->tip_items.isEmpty(), kSlowWaitMs);
    }

    void historyOfAnotherReportIsNotKept()
    {
        auto frame = Frame();
        ChatTipEventViewStruct tag = Report(kOpenTip);
        frame->onShowTipOpenView(tag);
        QTRY_COMPARE_WITH_TIMEOUT(frame->open_view->process_info.new_tip_process_record.size(), 2, kSlowWaitMs);
        // The view is cleared and loaded again for another report, as the frame does when the user
        // changes reports. The check follows without a wait, so it sees the moment before the new
        // history has come, when old records would still be showing.
        frame->open_view->DeleteTipReportView();
        tag.tip_id = kNewTip;
        frame->open_view->onGetTipReportFile(tag);
        QVERIFY(frame->open_view->process_info.new_tip_process_record.isEmpty());
    }

    // A closed report opened after another one, by way of the filing list,
    // shows its own form alone and fetches its files under its own id.
    void eachClosedReportOpensInACleanView()
    {
        auto frame = Frame();
        frame->list_frame->onCloseTipList();
        TLMessageTipCloseView *view = nullptr;
        // Each opening goes through the filing list first and then waits until the form is built
        // and is the page in front. The view is read from the frame again each time, as the lambda
        // is the one place that sets it.
        const auto open = [&frame, &view](qint64 tip, int kind) {
            frame->onShowTipCreateFrame();
            frame->onShowTipCloseView(Report(tip, QStringLiteral("Safety Tip"), kind, 3));
            view = frame->close_view;
            return QTest::qWaitFor([&view] {
                return view->report_view && view->content_stack->isVisibleTo(view) &&
                       view->content_stack->currentWidget() == view->report_view;
            }, kSlowWaitMs);
        };
        QVERIFY(open(kClosedTip, 0));
        // The number of fields in the first opening is the measure for the later ones: a form
        // added on top of an old one would double it.
        const int fields = view->report_view->items_layout->count();
        QVERIFY(fields > 0);
        QVERIFY(open(kClosedBully, 1));
        // The files of a report are fetched under the id in this context, so a left-over id would
        // ask for another report's files.
        QCOMPARE(view->report_view->context.tip_id, kClosedBully);
        QVERIFY(open(kClosedTip, 0));
        QCOMPARE(view->report_view->context.tip_id, kClosedTip);
        QCOMPARE(view->report_view->items_layout->count(), fields);
        // Reopened straight away, without the list between: still one form.
        view->onGetTipReportFile(Report(kClosedTip, QStringLiteral("Safety Tip"), 0, 3));
        QTRY_VERIFY_WITH_TIMEOUT(view->report_view && view->content_stack->isVisibleTo(view), kSlowWaitMs);
        QCOMPARE(view->report_view->items_layout->count(), fields);
    }

    // Back asks before it leaves a form, typed into or not, whole or still
    // building.
    void leavingAFormAsksFirst_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("building");
        QTest::newRow("untouched") << false << false;
        QTest::newRow("typed into") << true << false;
        QTest::newRow("typed into while it builds") << true << true;
    }

    void leavingAFormAsksFirst()
    {
        QFETCH(bool, typed);
        QFETCH(bool, building);
        std::unique_ptr<TLMessageTipCreateTypeReport> page;
        QWidget *typedInto = nullptr;
        if (building) {
            // 1295 questions are more than one slice of building covers, so the form is still
            // unfinished when the user types and goes back. The check below confirms it.
            QVERIFY(PutTemplateText(QStringLiteral("text_questions.xml"), TextQuestionsForm(1295, false)));
            page = OpenFilingPage(QStringLiteral("text_questions.xml"));
            QVERIFY(page->form && !page->form->IsBuilt());
            typedInto = page->form->textboxes.first()->text_edit;
        } else {
            page = FilingPage("filing.xml");
            QTRY_VERIFY_WITH_TIMEOUT(page->form && page->form->title, kSlowWaitMs);
            typedInto = page->form->title->line_edit;
        }
        QSignalSpy back(page.get(), &TLMessageTipCreateTypeReport::SigBackCreateFrame);
        if (typed)
            QTest::keyClicks(typedInto, QStringLiteral("G"));
        page->onSigBackToReportList();
        // Asking and leaving are separate steps: the signal must not come before the question has
        // been answered with its OK button.
        QCOMPARE(back.size(), 0);
        UI_MessageBoxModal *question = ShownBox(page.get());
        QVERIFY(question);
        QCOMPARE(question->windowTitle(), QStringLiteral("Notification"));
        QCOMPARE(question->findChild<TLTextHighlyAdaptive *>()->toPlainText(),
                 QStringLiteral("Are you sure you want to quit without saving?"));
        QTest::mouseClick(question->OkButton(), Qt::LeftButton);
        QCOMPARE(back.size(), 1);
    }

    // A form that cannot be read is a failed load, offered again by Reload.
    void anUnreadableFormShowsTheFailureLine()
    {
        std::unique_ptr<TLMessageTipRoportFram> frame;
        // The text breaks off inside a tag, so it is not well-formed XML and the parser gives up.
        TLMessageTipCloseView *view = OpenClosedReport(frame, QStringLiteral("<Report><Title"));
        QVERIFY(view->failure_label->isVisibleTo(view));
        QVERIFY(!view->content_stack->isVisibleTo(view));
        // The scripted answer has been used up, so the retry receives the demo's own form and must
        // replace the failure line by it.
        view->onRetryLoading();
        QTRY_VERIFY_WITH_TIMEOUT(view->content_stack->isVisibleTo(view), kSlowWaitMs);
        QCOMPARE(view->content_stack->currentWidget(), view->report_view.data());
        QVERIFY(!view->failure_label->isVisibleTo(view));
    }

    // A form refused for its shape reads no better the next time: it is
    // said so, with nothing to reload.
    void aFormRefusedForItsShapeCannotBeShown()
    {
        // 300 groups inside each other are well-formed XML, so this is refused for its depth and
        // not because it cannot be parsed.
        const QString deep = QStringLiteral("<Report>") + QString(QStringLiteral("<Group>")).repeated(300) +
                             QString(QStringLiteral("</Group>")).repeated(300) + QStringLiteral("</Report>");
        std::unique_ptr<TLMessageTipRoportFram> frame;
        TLMessageTipCloseView *view = OpenClosedReport(frame, deep);
        QVERIFY(!view->content_stack->isVisibleTo(view));
        QVERIFY(!view->failure_label->isVisibleTo(view));
        QVERIFY(!view->spinner->isVisibleTo(view));
        // Four states share the place: form, failure with a reload, spinner and refusal. The last
        // must stand alone.
        QVERIFY(view->refused_label->isVisibleTo(view));
        QCOMPARE(view->refused_label->text(), QStringLiteral("Sorry, this report's form cannot be shown."));
    }

    // A form of twenty thousand questions took minutes and gigabytes: the
    // form to fill and a member's report as received build what fits within
    // the bound, with the dependent items of what they show, and say once
    // that the rest cannot be shown.
    void aFormOfManyQuestionsIsCutShort_data()
    {
        FormAndReportRows();
    }

    void aFormOfManyQuestionsIsCutShort()
    {
        QFETCH(bool, received);
        const QString hostile = ManyQuestionsForm(20000);
        // The title and the questions of two parts each that fit after it.
        const int shown = (ReportPartBudget::kMaxParts - 1) / 2;
        std::unique_ptr<TLMessageTipCreateTypeReport> page;
        std::unique_ptr<TLMessageTipRoportFram> frame;
        QWidget *form = nullptr;
        if (!received) {
            QVERIFY(PutTemplateText(QStringLiteral("many_questions.xml"), hostile));
            page = OpenFilingPage(QStringLiteral("many_questions.xml"));
            QVERIFY(page->form && page->form->title);
            QTRY_VERIFY_WITH_TIMEOUT(page->form->IsBuilt(), kSlowWaitMs);
            QCOMPARE(page->form->choices.size(), shown);
            QCOMPARE(page->form->choices.first()->inline_panels.size(), 1);
            // The closing text is still read although the questions before it were cut short.
            QCOMPARE(page->form->result_name, QStringLiteral("Thank you"));
            form = page->form;
        } else {
            TLMessageTipCloseView *view = OpenClosedReport(frame, hostile);
            QTRY_VERIFY_WITH_TIMEOUT(view->report_view && view->report_view->IsBuilt(), kSlowWaitMs);
            QVERIFY(view->content_stack->isVisibleTo(view));
            QCOMPARE(view->report_view->choice_fields.size(), shown);
            // The first question has to be complete, its dependent box included, since the bound
            // cuts between questions and not inside one.
            QCOMPARE(ShownAnswers(view->report_view->choice_fields.first()),
                     (QStringList{QStringLiteral("Yes 0"), QStringLiteral("Why?: ")}));
            form = view->report_view;
        }
        QCOMPARE(CutShortLines(form).size(), 1);
    }

    // Dependent questions chained deeper than any form opens: the form to
    // fill and a member's report as received show the levels they can and
    // say once, under the deepest question, that the rest cannot be shown.
    void aChainTooDeepToShowSaysSo_data()
    {
        FormAndReportRows();
    }

    void aChainTooDeepToShowSaysSo()
    {
        QFETCH(bool, received);
        // 40 levels are more than kMaxReportPanelDepth allows, so that the chain is cut in both
        // kinds of form.
        const QString chain = SelectionChainForm(40);
        std::unique_ptr<TLMessageTipCreateTypeReport> page;
        std::unique_ptr<TLMessageTipRoportFram> frame;
        QWidget *form = nullptr;
        if (!received) {
            QVERIFY(PutTemplateText(QStringLiteral("chain.xml"), chain));
            page = OpenFilingPage(QStringLiteral("chain.xml"));
            QVERIFY(page->form);
            QTRY_VERIFY_WITH_TIMEOUT(page->form->IsBuilt(), kSlowWaitMs);
            form = page->form;
        } else {
            TLMessageTipReportView *view = OpenClosedReport(frame, chain)->report_view;
            QVERIFY(view);
            QTRY_VERIFY_WITH_TIMEOUT(view->IsBuilt(), kSlowWaitMs);
            form = view;
        }
        // The search covers all levels. One line means that the levels above the cut do not each
        // repeat the message.
        const QList<const QLabel *> lines = CutShortLines(form);
        QCOMPARE(lines.size(), 1);
        // It stands under the deepest question shown.
        const auto *question =
            lines.first()->parentWidget()->findChild<TLReportCaption *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(question);
        // The questions are numbered by level, so the title of the last one shown tells the depth
        // that was reached.
        QCOMPARE(question->toPlainText(), QStringLiteral("Level %1").arg(kMaxReportPanelDepth));
    }

    // A form whose media field holds hundreds of pictures, and a member's
    // report of the same form, lay their fields out once at every height of
    // the window, those just around the form's own height included: no field
    // is resized again by its own scroll area.
    void aFormOfManyPicturesLaysOutOnce_data()
    {
        FormAndReportRows();
    }

    void aFormOfManyPicturesLaysOutOnce()
    {
        QFETCH(bool, received);
        QString xml = QStringLiteral("<Report><Title name='Subject of the report, which the safety team reads first' "
                                     "value='Broken window' item-id='t'/><Multimedia name='Pictures' item-id='m'>");
        for (int n = 0; n < 220; ++n)
            xml += QStringLiteral("<Picture item-id='p%1' name='IMG_%1.jpg' value='https://files.example.org/IMG_%1.jpg'"
                                  " length='120345'/>")
                       .arg(n);
        xml += QStringLiteral("</Multimedia><Textbox name='What happened?' item-id='b' value='A ball' length='500'/>"
                              "</Report>");
        std::unique_ptr<TLMessageTipCreateTypeReport> page;
        std::unique_ptr<TLMessageTipRoportFram> frame;
        QWidget *window = nullptr;
        QScrollArea *area = nullptr;
        QWidget *title = nullptr;
        if (!received) {
            QVERIFY(PutTemplateText(QStringLiteral("pictures.xml"), xml));
            page = OpenFilingPage(QStringLiteral("pictures.xml"));
            QVERIFY(page->form && page->form->title);
            QTRY_VERIFY_WITH_TIMEOUT(page->form->IsBuilt(), kSlowWaitMs);
            window = page.get();
            area = page->form->scroll_area;
            title = page->form->title;
        } else {
            TLMessageTipReportView *view = OpenClosedReport(frame, xml)->report_view;
            QVERIFY(view);
            QTRY_VERIFY_WITH_TIMEOUT(view->IsBuilt() && view->title_field, kSlowWaitMs);
            window = frame.get();
            area = view->findChild<QScrollArea *>();
            title = view->title_field;
        }
        // Laid out: the title as tall as it asks to be.
        QTRY_VERIFY(title->isVisible() && title->height() == title->sizeHint().height());
        int resized = 0;
        EventCounter counter(title, QEvent::Resize, &resized);
        const int width = title->width();
        // The height of the content plus everything around the viewport gives the window height at
        // which the form just fits. At step 0 the viewport is exactly as tall as the content; at
        // -8 it is 8 pixels short and needs a scroll bar.
        const int content = area->widget()->minimumSizeHint().height();
        const int around = window->height() - area->viewport()->height();
        // The seven heights from -8 to 8 cross the point where the scroll bar appears. If the bar
        // took width from the fields, the title would be resized there, and a field whose height
        // follows its width could switch the bar on and off in turn.
        for (int step = -8; step <= 8; step += 2) {
            window->resize(window->width(), content + around + step);
            // Resizing posts further layout events, so a second round delivers what the first one
            // queued.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        QCOMPARE(resized, 0);
        QCOMPARE(title->width(), width);
    }

    // A template of a title and one part of 200 pictures on the filing page
    // settles at each width and at every height around the form's own: no
    // field follows the scroll bar that its own height shows or hides.
    void aFormOfTwoHundredPicturesSettlesOnItsPage_data()
    {
        QTest::addColumn<int>("width");
        // Different widths wrap the pictures differently and so change the height of the form,
        // which moves the point where the scroll bar is needed.
        for (int width : {400, 520, 560, 620, 700})
            QTest::addRow("%d wide", width) << width;
    }

    void aFormOfTwoHundredPicturesSettlesOnItsPage()
    {
        QFETCH(int, width);
        QFile fixture(QStringLiteral(TL_FIXTURES_DIR "/report_forms/two_hundred_pictures.xml"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QVERIFY(PutTemplateText(QStringLiteral("two_hundred_pictures.xml"), QString::fromUtf8(fixture.readAll())));
        auto page = OpenFilingPage(QStringLiteral("two_hundred_pictures.xml"));
        QVERIFY(page->form);
        QTRY_VERIFY_WITH_TIMEOUT(page->form->IsBuilt(), kSlowWaitMs);
        QScrollArea *area = page->form->scroll_area;
        // The width is set and settled before the height is measured, because the content's height
        // depends on it.
        page->resize(width, page->height());
        QVERIFY(LayoutSettles(area->widget()));
        const int content = area->widget()->minimumSizeHint().height();
        const int around = page->height() - area->viewport()->height();
        // Small steps lie close to the height where the scroll bar comes and goes, and the large
        // ones well to either side of it.
        for (int step : {-60, -20, -8, -4, -2, 0, 2, 4, 8, 20, 60}) {
            page->resize(width, content + around + step);
            QVERIFY2(LayoutSettles(area->widget()), qPrintable(QStringLiteral("%1 from the form's height").arg(step)));
            // The width is worked out in unscaled pixels and scaled back, then truncated. At a
            // scale of 1.5 a form 600 wide gives 400, less 30 is 370, and so fields of 555. It
            // does not depend on whether the scroll bar shows.
            const int fieldWidth =
                static_cast<int>((page->form->width() / GetDpiScaleFactor() - 30) * GetDpiScaleFactor());
            for (QWidget *field : page->form->findChildren<TLReportPreviewTite *>())
                QCOMPARE(field->width(), fieldWidth);
        }
    }

    // A long form builds a slice at a time: the window answers a key while
    // the form is still being built, and the whole form comes after it (the
    // form to fill with its Send).
    void theWindowAnswersWhileALongFormBuilds_data()
    {
        FormAndReportRows();
    }

    void theWindowAnswersWhileALongFormBuilds()
    {
        QFETCH(bool, received);
        // Long enough that building takes many slices; the check on builtWhenAnswered fails if the
        // form was complete before the key was handled.
        constexpr int kQuestions = 1295;
        std::unique_ptr<TLMessageTipCreateTypeReport> page;
        std::unique_ptr<TLMessageTipRoportFram> frame;
        QScrollArea *area = nullptr;
        // Both kinds of form are reduced to the same two questions, how many fields stand and
        // whether that is all, so the rest of the test is shared.
        std::function<int()> built;
        std::function<bool()> whole;
        BasicButton *send = nullptr;
        if (!received) {
            QVERIFY(PutTemplateText(QStringLiteral("text_questions.xml"), TextQuestionsForm(kQuestions, false)));
            page = OpenFilingPage(QStringLiteral("text_questions.xml"));
            TLMessageReportPreview *form = page->form;
            QVERIFY(form);
            area = form->scroll_area;
            built = [form] { return static_cast<int>(form->textboxes.size()); };
            whole = [form] { return form->IsBuilt(); };
            send = SendButton(page.get());
            // Found while it is still hidden, because the button exists from the start and shows
            // when the form is whole.
            QVERIFY(send && !send->isVisibleTo(page.get()));
        } else {
            TLMessageTipReportView *view = OpenClosedReport(frame, TextQuestionsForm(kQuestions, true))->report_view;
            QVERIFY(view);
            area = view->findChild<QScrollArea *>();
            built = [view] { return static_cast<int>(view->textbox_fields.size()); };
            whole = [view] { return view->IsBuilt(); };
        }
        QScrollBar *bar = area->verticalScrollBar();
        // A key can move the bar only when there is something to scroll, so the first slices have
        // to be laid out.
        QTRY_VERIFY(bar->maximum() > 0);
        int builtWhenAnswered = -1;
        connect(bar, &QScrollBar::valueChanged, this, [&] {
            // Keeps the count of the first movement and ignores later ones; -1 means that the key
            // has not been answered yet.
            if (builtWhenAnswered < 0)
                builtWhenAnswered = built();
        });
        // Posted and not sent: a posted event waits in the queue, so it is handled only if
        // building returns to the event loop between slices. A direct call would be answered no
        // matter how long the building blocks.
        QCoreApplication::postEvent(area, new QKeyEvent(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier));
        QTRY_VERIFY(builtWhenAnswered >= 0);
        QVERIFY2(builtWhenAnswered < kQuestions, qPrintable(QString::number(builtWhenAnswered)));
        QTRY_VERIFY_WITH_TIMEOUT(whole(), kSlowWaitMs);
        QCOMPARE(built(), kQuestions);
        if (send)
            QVERIFY(send->isVisibleTo(page.get()));
    }

    // The library may never report the download of the form it announced:
    // the spinner ends after a bounded wait in the failure line with Reload.
    void aFormDownloadNeverReportedShowsReload()
    {
        auto frame = Frame();
        // Status 1 with empty content announces a download, and the scripted reply brings no event
        // that would report its end.
        stand_in_.scriptReplyAlone("GetTipFileContent", QStringLiteral(R"({"file_status":1,"file_content":""})"));
        frame->onShowTipCloseView(Report(kClosedTip, QStringLiteral("Safety Tip"), 0, 3));
        TLMessageTipCloseView *view = frame->close_view;
        QVERIFY(view->spinner->isVisibleTo(view));
        QVERIFY(view->download_wait->isActive());
        // The default wait is checked, then shortened to let it run out at once.
        QCOMPARE(view->download_wait->interval(), 130000);
        view->download_wait->setInterval(10);
        QTRY_VERIFY(view->failure_label->isVisibleTo(view));
        QVERIFY(!view->spinner->isVisibleTo(view));
        QVERIFY(!view->content_stack->isVisibleTo(view));
        view->onRetryLoading();
        QTRY_VERIFY(view->content_stack->isVisibleTo(view));
        // A load that succeeds has to stop the wait, which could otherwise put the failure line
        // over a form already shown.
        QVERIFY(!view->download_wait->isActive());
    }

    // The history answer to a report shown before comes late: it is not
    // shown under the report now shown.
    void aLateHistoryAnswerOfAnotherReportIsDropped()
    {
        auto frame = Frame();
        stand_in_.scriptEvents(QStringLiteral("TipProcessInfo"), QJsonArray()); // never answered
        frame->onShowTipOpenView(Report(kOpenTip, QStringLiteral("Safety Tip"), 0, 2));
        TLMessageTipOpenView *view = frame->open_view;
        // With its answer suppressed, the request stays open and its number can be noted for the
        // late answer below.
        const qint64 earlier = view->process_request;
        QVERIFY(earlier != 0);
        frame->onShowTipListFrame();
        frame->onShowTipOpenView(Report(kNewTip, QStringLiteral("Safety Tip"), 0, 2));
        // Goes back to 0 once the second report's own history has been answered, so from here on
        // no answer is being waited for.
        QTRY_COMPARE_WITH_TIMEOUT(view->process_request, qint64(0), kSlowWaitMs); // answered
        // Successful in every respect but its number, which belongs to the earlier request. The
        // member names are spelled as the library sends them.
        const QJsonObject late{{"seq", earlier},
                               {"result", 1},
                               {"ststus", 2},
                               {"group_id", kFrontOffice},
                               {"new_tip_process_record",
                                QJsonArray{QJsonObject{{"process_member_name", "Alex Moreno"},
                                                       {"process_comment", "About the other report"},
                                                       {"process_status", 5},
                                                       {"process_time", 1000}}}},
                               {"new_tip_forward_record", QJsonArray()}};
        stand_in_.inject(kTipProcessInfoSlot, {QString::fromUtf8(QJsonDocument(late).toJson(QJsonDocument::Compact))});
        QVERIFY(SettleStandIn(stand_in_));
        // The report now shown has no history of its own, so any record here would be the other
        // report's.
        QVERIFY(view->process_info.new_tip_process_record.isEmpty());
    }

    void deletesTickedClosedReports()
    {
        auto frame = Frame();
        TLMessageTipListFrame *lists = frame->list_frame;
        lists->onCloseTipList();
        // The list's reply rebuilds its rows: take them once it has come.
        QTRY_VERIFY_WITH_TIMEOUT(lists->pending_requests.isEmpty(), kSlowWaitMs);
        TLMessageTipCloseTypeItem *tips = lists->closed_list->tip_items.first();
        TLMessageTipCloseTypeItem *bullies = lists->closed_list->bully_items.first();
        // Opens both rows; their lines are filled in afterwards and have to be waited for before a
        // box can be ticked.
        tips->onTiporbully();
        bullies->onTiporbully();
        QTRY_COMPARE_WITH_TIMEOUT(tips->lines.size(), 1, kSlowWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(bullies->lines.size(), 1, kSlowWaitMs);
        // A report without the delete right has no box.
        QVERIFY(!bullies->lines.value(kClosedBully)->delete_box->isVisibleTo(bullies));
        tips->lines.value(kClosedTip)->delete_box->click();
        QVERIFY(lists->delete_button->isEnabled());
        lists->onDeleteTip();
        QVERIFY(lists->deleting_indicator->isVisibleTo(lists));
        // The request names the ticked report and nothing else, although a second closed report is
        // listed.
        QCOMPARE(stand_in_.requestTextsOf(QStringLiteral("TipDelete")).last(),
                 QStringLiteral(R"({"delete_tip":[960104],"group_id":810001})"));
        QTRY_VERIFY_WITH_TIMEOUT(!lists->deleting_indicator->isVisibleTo(lists), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(lists->closed_list->tip_items.isEmpty(), kSlowWaitMs);
        // A deletion that succeeds is shown by the report disappearing, without a message.
        QVERIFY(TakeModalTexts().isEmpty());
    }

    void deletionRefusedSaysSo()
    {
        auto frame = Frame();
        TLMessageTipListFrame *lists = frame->list_frame;
        lists->onCloseTipList();
        QTRY_VERIFY_WITH_TIMEOUT(lists->pending_requests.isEmpty(), kSlowWaitMs);
        TLMessageTipCloseTypeItem *bullies = lists->closed_list->bully_items.first();
        // The demo report has no box to tick, as it may not be deleted, so its id is put among the
        // ticked ones directly to make the service refuse it.
        bullies->checked_ids << kClosedBully;
        lists->onDeleteTip();
        QTRY_VERIFY_WITH_TIMEOUT(!lists->deleting_indicator->isVisibleTo(lists), kSlowWaitMs);
        QCOMPARE(TakeModalTexts(), QStringList{QStringLiteral("Notification: Sorry, failed to delete the report.")});
        // After a refusal the report must still be listed.
        QCOMPARE(lists->closed_list->bully_items.size(), 1);
    }

    void chooserOrdersAndPicksByName()
    {
        TLMessageTipCreateTypeList chooser(nullptr);
        // The mixed capitals show that sorting ignores case: by character code, "alpha2" and
        // "beta" would both follow "Alpha" too, but so would any name in capitals come before
        // them.
        for (const char *name : {"beta", "Alpha", "alpha2"}) {
            TipTypeCreateStruct type;
            type.type_name = QLatin1String(name);
            chooser.AddTipType(type);
        }
        TipTypeCreateStruct bully;
        bully.type_name = QStringLiteral("Alpha");
        // A bully type of the same name as a tip type. Choosing by name has to pick the tip, which
        // the kind of the picked type confirms.
        bully.tip_tpl_type = 1;
        chooser.AddBullyType(bully);
        QStringList shown;
        for (const TLMessageTipCreateTypeItem *row : chooser.tip_rows)
            shown << row->type_info.type_name;
        QCOMPARE(shown, (QStringList{QStringLiteral("Alpha"), QStringLiteral("alpha2"), QStringLiteral("beta")}));
        QSignalSpy picked(&chooser, &TLMessageTipCreateTypeList::SigTipTypeCreate);
        chooser.SelectTypeByName(QStringLiteral("ALPHA"));
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().value<TipTypeCreateStruct>().tip_tpl_type, quint8(0));
        // An unknown name emits nothing, so the count stays at 1.
        chooser.SelectTypeByName(QStringLiteral("gamma"));
        QCOMPARE(picked.count(), 1);
    }

    void chooserOffersTheGroupsShownTypes()
    {
        auto frame = Frame();
        frame->list_frame->onCreateTipList();
        TLMessageTipCreateTypeList *chooser = frame->list_frame->chooser;
        QStringList tips;
        for (const TLMessageTipCreateTypeItem *row : chooser->tip_rows)
            tips << row->type_info.type_name;
        QCOMPARE(tips, (QStringList{"Incident Report", "Maintenance Request", "Safety Tip"}));
        QCOMPARE(chooser->bully_rows.size(), 1);
        // A handler came from the lists and can go back to them, which is why the chooser shows
        // its back label while the tabs are hidden.
        QVERIFY(chooser->back_label->isVisibleTo(chooser));
        QVERIFY(!frame->list_frame->tab_bar->isVisibleTo(frame->list_frame));
    }

    void memberWithoutRoleSeesOnlyTheChooser()
    {
        QVERIFY(RestartAsSecondDemoUser(stand_in_));
        auto frame = Frame();
        TLMessageTipListFrame *lists = frame->list_frame;
        QVERIFY(lists->chooser);
        QVERIFY(lists->chooser->isVisibleTo(lists));
        QVERIFY(!lists->tab_bar->isVisibleTo(lists));
        QVERIFY(!lists->new_list->isVisibleTo(lists));
        // There are no lists to go back to for this user, so the chooser has no back label.
        QVERIFY(!lists->chooser->back_label->isVisibleTo(lists->chooser));
    }

    void tipLineTypeOpensOnlyAWebAddress_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("opened");
        QTest::newRow("https") << QStringLiteral("tip_line.xml") << 1;
        QTest::newRow("file") << QStringLiteral("tip_line_http.xml") << 0;
    }

    void tipLineTypeOpensOnlyAWebAddress()
    {
        QFETCH(QString, fixture);
        QFETCH(int, opened);
        // Both fixtures are stored under one name, so the type asked for is the same and the
        // address in the template makes the difference.
        PutTemplate(fixture.toUtf8().constData(), QStringLiteral("tip_line.xml"));
        // Set up before the type is chosen, so that an address is collected here when the frame
        // opens it.
        OpenedUrls urls;
        auto frame = Frame();
        TipTypeCreateStruct type;
        type.vip_id = QStringLiteral("71017001");
        type.report_file_name = QStringLiteral("tip_line.xml");
        frame->onProcessCreateTypeReport(type);
        QTRY_VERIFY_WITH_TIMEOUT(!frame->sending_box->isVisible(), kSlowWaitMs);
        QCOMPARE(urls.urls.size(), opened);
        if (opened)
            QCOMPARE(urls.urls.first().host(), QStringLiteral("tipline.demo.tolvaren.example"));
        QVERIFY(!frame->sending_box->isVisible());
        // Neither row leads to a form: a template of this sort is done with once its address was
        // opened or turned down.
        QVERIFY(!frame->create_page);
    }

    void ordinaryTypeFetchesItsTemplateThenOpensTheForm()
    {
        auto frame = Frame();
        TipTypeCreateStruct type;
        type.vip_id = QStringLiteral("71017001");
        type.report_file_name = QStringLiteral("District Safety Tip");
        type.type_name = QStringLiteral("Safety Tip");
        frame->onProcessCreateTypeReport(type);
        QVERIFY(frame->sending_box->isVisible());
        // A download result for another type changes nothing.
        CallbackDownloadTipTempFileStatusStructOut other;
        // The same vip_id with another file name, so a result has to be matched by more than the
        // id. Its failing status would otherwise end the wait with a message.
        other.vip_id = type.vip_id;
        other.report_file_name = QStringLiteral("District Bully Report");
        other.status = 1;
        frame->onSigCallbackDownloadTipTempFileStatus(other);
        QVERIFY(frame->sending_box->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(frame->create_page, kSlowWaitMs);
        QCOMPARE(frame->stack->currentWidget(), frame->create_page);
        // The page is created first and its form filled after that, so the title is awaited
        // separately.
        QTRY_VERIFY_WITH_TIMEOUT(frame->create_page->form && frame->create_page->form->title, kSlowWaitMs);
        QVERIFY(!frame->sending_box->isVisible());
    }

    // A template that never arrives, or arrives and does not read, ends the
    // wait with the download message; no form opens.
    void aTemplateThatFailsOrDoesNotReadSaysSo_data()
    {
        QTest::addColumn<bool>("downloaded");
        QTest::newRow("download fails") << false;
        QTest::newRow("file does not read") << true;
    }

    void aTemplateThatFailsOrDoesNotReadSaysSo()
    {
        QFETCH(bool, downloaded);
        auto frame = Frame();
        TipTypeCreateStruct type;
        type.vip_id = QStringLiteral("71017001");
        if (downloaded) {
            // The template is found in the cache at once, so the failure comes from reading it and
            // not from a download.
            PutTemplate("broken.xml", QStringLiteral("broken.xml"));
            type.report_file_name = QStringLiteral("broken.xml");
            frame->onProcessCreateTypeReport(type);
        } else {
            stand_in_.scriptReply(QStringLiteral("GetTipTemplatePreviewFilePath"),
                                  QStringLiteral(R"({"file_path":"","file_status":1})"));
            // The type asked for and the result injected below carry the same id and file name; a
            // result for another type would be ignored.
            type.report_file_name = QStringLiteral("safety_tip.xml");
            frame->onProcessCreateTypeReport(type);
            stand_in_.inject(73, {QStringLiteral(
                                     R"({"vip_id":"71017001","report_file_name":"safety_tip.xml","file_path":"","status":1})")});
        }
        QTRY_VERIFY_WITH_TIMEOUT(!frame->sending_box->isVisible(), kSlowWaitMs);
        QCOMPARE(TakeModalTexts(),
                 QStringList{QStringLiteral(
                     "Notification: Sorry, failed to download the report file due to network. Please try again later.")});
        // The pending type is cleared with the wait, so that a further result for it has nothing
        // left to open.
        QVERIFY(frame->pending_type.report_file_name.isEmpty());
        QVERIFY(!frame->create_page);
    }

    // Send shows only beside a whole form: not while the template downloads,
    // nor while the page loads again after the user left a form.
    void sendShowsOnlyBesideAWholeForm()
    {
        // Status 1 sends the page into its download wait. The result is then delivered by hand,
        // which keeps the moment before the form under the test's control.
        stand_in_.scriptReply(QStringLiteral("GetTipTemplatePreviewFilePath"),
                              QStringLiteral(R"({"file_path":"","file_status":1})"));
        auto page = NewFilingPage(QStringLiteral("filing.xml"));
        page->onAddReportPreview();
        page->onReadReportFile();
        page->resize(620, 800);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QPushButton *send = nullptr;
        for (QPushButton *button : page->findChildren<QPushButton *>())
            if (button->text() == QLatin1String("Send"))
                send = button;
        QVERIFY(send);
        QVERIFY(!send->isVisible());

        // The file is put in place before the page is told of it, because the page reads it on
        // receiving the result.
        QDir().mkpath(cache_);
        const QString file = cache_ + QStringLiteral("filing.xml");
        QFile::remove(file);
        QVERIFY(QFile::copy(QStringLiteral(TL_FIXTURES_DIR "/tip_reports/filing.xml"), file));
        CallbackDownloadTipTempFileStatusStructOut downloaded;
        downloaded.vip_id = page->report_type.vip_id;
        downloaded.report_file_name = QStringLiteral("filing.xml");
        downloaded.file_path = file;
        downloaded.status = 0;
        page->onSigCallbackDownloadTipTempFileStatus(downloaded);
        QTRY_VERIFY_WITH_TIMEOUT(page->form && page->form->IsBuilt(), kSlowWaitMs);
        QVERIFY(send->isVisible());

        // Confirms leaving as the question box does: the form is dropped at once, and Send must go
        // with it.
        page->onChooseOk();
        QVERIFY(!page->form);
        QVERIFY(!send->isVisible());
    }

    void sendsTheAnswersInFormOrder()
    {
        auto page = FilingPage("filing.xml");
        TLMessageReportPreview *form = page->form;
        QVERIFY(form && form->title);
        auto *where = form->choices.first();
        // The template may have the option chosen already, and a click is needed only when it has
        // not.
        if (!where->rows.first()->IsChecked())
            where->rows.first()->radio_button->click();
        // The items that depend on the option appear after it is chosen. They take numbers in the
        // report, so sending has to wait for them.
        QTRY_VERIFY_WITH_TIMEOUT(!where->inline_panels.isEmpty(), kSlowWaitMs);
        form->title->line_edit->setText(QStringLiteral(" Fence gap "));
        form->textboxes.first()->text_edit->setPlainText(QStringLiteral("Behind the gym"));
        form->anonymous->check_box->setChecked(false);
        page->onReportSend();
        const QList<QJsonObject> sent = Requests("TipReport");
        QCOMPARE(sent.size(), 1);
        const QJsonObject request = sent.first();
        QCOMPARE(request.value("msg").toString(), QStringLiteral(R"({"Sender":"Alex Moreno","Title":" Fence gap "})"));
        QCOMPARE(request.value("anonymous_report").toInt(), 12);
        QVERIFY(!request.contains("check_in_attach_json"));
        const QJsonObject content = request.value("tip_xml_content").toObject();
        // Numbers run through all items in the order of the form, whatever their kind: the title
        // has 0, the choice 1, boxes 2, 4 and 5, the time 3 and the attachments 6. The total is
        // therefore 7.
        QCOMPARE(content.value("seq_number").toInt(), 7);
        QCOMPARE(content.value("tip_annex").toObject().value("seq").toInt(), 6);
        QCOMPARE(content.value("Title").toObject().value("seq").toInt(), 0);
        QCOMPARE(AttributeOf(content.value("Title").toObject(), "value"), QStringLiteral(" Fence gap "));
        const QJsonObject choice = content.value("Choice").toArray().first().toObject();
        QCOMPARE(choice.value("seq").toInt(), 1);
        QCOMPARE(AttributeOf(choice.value("item").toArray().first().toObject(), "value"), QStringLiteral("1"));
        QStringList boxes;
        for (const QJsonValue &box : content.value("Textbox").toArray())
            boxes << QString::number(box.toObject().value("seq").toInt()) + QLatin1Char(':') +
                         AttributeOf(box.toObject(), "value");
        // Box 2 was left empty and is sent with an empty value. Box 5 carries no value attribute
        // at all, which AttributeOf() keeps apart.
        QCOMPARE(boxes, (QStringList{QStringLiteral("2:"), QStringLiteral("4:Behind the gym"),
                                     QStringLiteral("5:<none>")}));
        QCOMPARE(content.value("Time").toArray().first().toObject().value("seq").toInt(), 3);
        // The page is locked while the result is awaited, so that the same report cannot be sent
        // again meanwhile.
        QVERIFY(!page->isEnabled());
        // The result closes the page and shows the template's closing text.
        QSignalSpy back(page.get(), &TLMessageTipCreateTypeReport::SigBackCreateFrame);
        QTRY_COMPARE_WITH_TIMEOUT(back.count(), 1, kSlowWaitMs);
        auto *prompt = page->findChild<TLMessageTipCreateTypeReportPrompt *>();
        QVERIFY(prompt);
        QCOMPARE(prompt->Text()->toPlainText(), QStringLiteral("Thank you\n\nSent.\nWe read it today."));
    }

    // What the user answered under a chosen option reaches the report the
    // service keeps, and the report shows it when opened.
    void dependentAnswersReachTheStoredReport_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("a question under Bus")
            << "st-o2" << QStringList{QStringLiteral("Bus"), QStringLiteral("Bus line: Line 7")};
        QTest::newRow("a text box under Playground")
            << "st-o1"
            << QStringList{QStringLiteral("Playground"), QStringLiteral("Which part of the playground?: Near the swings")};
    }

    void dependentAnswersReachTheStoredReport()
    {
        QFETCH(QString, place);
        QFETCH(QStringList, shown);
        auto page = DemoSafetyTipPage();
        QVERIFY(page);
        TLMessageReportPreview *form = page->form;
        form->title->line_edit->setText(QStringLiteral("Pushing at the stop"));
        TLReportPreviewChoice *where = form->choices.first();
        // Makes sure that the question meant is the first one before its options are looked up by
        // their ids.
        QCOMPARE(where->item_id, QStringLiteral("st-where"));
        TLReportPreviewChoiceItem *row = RowWithId(where, place);
        QVERIFY(row);
        row->radio_button->click();
        // The click creates the panel for the option, and the map leads from the option's row to
        // it.
        TLSelectItem *panel = where->inline_panels.value(row);
        QVERIFY(panel);
        // The two rows differ in what the option brings with it: a text box under Playground, a
        // further question under Bus.
        if (panel->choices.isEmpty()) {
            panel->textboxes.first()->text_edit->setPlainText(QStringLiteral("Near the swings"));
        } else {
            TLReportPreviewChoiceItem *line7 = RowWithId(panel->choices.first(), QStringLiteral("st-l7"));
            QVERIFY(line7);
            line7->radio_button->click();
        }

        std::unique_ptr<TLMessageTipRoportFram> frame;
        // Reads the report back from the service into a frame of its own, so the answers compared
        // have been through the request and the stored form.
        TLTipReportPage *view = SendAndOpen(page.get(), frame);
        QVERIFY(view);
        const QList<TLReportTipPreviewChoice *> choices = view->report_view->choice_fields;
        QVERIFY(!choices.isEmpty());
        QCOMPARE(choices.first()->item_id, QStringLiteral("st-where"));
        QCOMPARE(ShownAnswers(choices.first()), shown);
    }

    // An option chosen by a click on its words and sent at once, before a
    // double click's time has passed, is in the stored report.
    void anOptionClickedByItsWordsAndSentAtOnceIsSent()
    {
        auto page = DemoSafetyTipPage();
        QVERIFY(page);
        // The Send button shows beside a whole form only, and here it is pressed with the mouse.
        QTRY_VERIFY_WITH_TIMEOUT(page->form->IsBuilt(), kSlowWaitMs);
        page->form->title->line_edit->setText(QStringLiteral("Pushing at the stop"));
        TLReportPreviewChoiceItem *bus = RowWithId(page->form->choices.first(), QStringLiteral("st-o2"));
        QVERIFY(bus);
        // A click on the words is what the user does; the radio button itself is not touched. No
        // wait follows, as the point is to send before the time for a double click is over.
        QTest::mouseClick(bus->label, Qt::LeftButton);

        std::unique_ptr<TLMessageTipRoportFram> frame;
        TLTipReportPage *view = SendAndOpen(page.get(), frame, true);
        QVERIFY(view);
        const QList<TLReportTipPreviewChoice *> choices = view->report_view->choice_fields;
        QVERIFY(!choices.isEmpty());
        // value(0) gives an empty text for an empty list, so a lost choice fails the comparison
        // instead of reading past the end.
        QCOMPARE(ShownAnswers(choices.first()).value(0), QStringLiteral("Bus"));
    }

    // Pasted text may hold characters that XML does not admit; the report is
    // written without them and reads back, the rest of the answer kept.
    void answersReadBackWithoutWhatXmlForbids_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("keptTitle");
        QTest::addColumn<QString>("keptDetails");
        QTest::addColumn<QString>("keptOther");
        // Written \xHH, \uHHHH, \UHHHHHHHH, \t and \n.
        QTest::newRow("escape") << R"(Gate\x1B[1m latch)" << R"(Seen\x1B at noon)" << R"(Car\x1Bpark)"
                                << "Gate[1m latch" << "Seen at noon" << "Carpark";
        // Tab, newline and U+007F are admitted by XML and must survive. With the other controls
        // and both noncharacters gone, the title is left as "ABC".
        QTest::newRow("controls, U+FFFE and U+FFFF")
            << R"(A\x01B\x08C\uFFFF)" << R"(Tab\tand\x7Fline\nkept\uFFFE)" << R"(Ga\x1Fte)" << "ABC"
            << R"(Tab\tand\x7Fline\nkept)" << "Gate";
        // Halves of a surrogate pair standing alone are dropped, which leaves the two blanks
        // around the first one side by side. The complete pair of U+1F600 stays.
        QTest::newRow("unpaired surrogates") << "Bins" << R"(Smoke \uD83D near \uDE00bins \U0001F600)"
                                             << R"(Yard\uDC00)" << "Bins" << R"(Smoke  near bins \U0001F600)"
                                             << "Yard";
    }

    void answersReadBackWithoutWhatXmlForbids()
    {
        // Turns the written escapes into characters with a fixed number of digits each. In \x01B
        // the two digits 01 make U+0001 and B is a letter again, whereas a C++ literal would take
        // all three as digits.
        const auto decoded = [](const QString &escaped) {
            QString text;
            for (int at = 0; at < escaped.size(); ++at) {
                if (escaped.at(at) != QLatin1Char('\\')) {
                    text += escaped.at(at);
                    continue;
                }
                const QChar kind = escaped.at(++at);
                if (kind == QLatin1Char('t') || kind == QLatin1Char('n')) {
                    text += kind == QLatin1Char('t') ? QLatin1Char('\t') : QLatin1Char('\n');
                    continue;
                }
                const int digits = kind == QLatin1Char('x') ? 2 : kind == QLatin1Char('u') ? 4 : 8;
                const uint code = escaped.mid(at + 1, digits).toUInt(nullptr, 16);
                // Leaves the position on the last digit; the loop's own step then moves on to the
                // character after it.
                at += digits;
                // Code points above 0xFFFF need two UTF-16 units, which fromUcs4() makes. Smaller
                // ones go in as a single unit, so a lone surrogate can be put into the text as
                // well.
                if (code > 0xFFFF)
                    text += QString::fromUcs4(&code, 1);
                else
                    text += QChar(static_cast<ushort>(code));
            }
            return text;
        };
        QFETCH(QString, title);
        QFETCH(QString, details);
        QFETCH(QString, other);
        QFETCH(QString, keptTitle);
        QFETCH(QString, keptDetails);
        QFETCH(QString, keptOther);
        auto page = DemoSafetyTipPage();
        QVERIFY(page);
        TLMessageReportPreview *form = page->form;
        form->title->line_edit->setText(decoded(title));
        form->textboxes.first()->text_edit->setPlainText(decoded(details));
        TLReportPreviewChoiceItem *otherRow = RowWithId(form->choices.first(), QStringLiteral("st-o3"));
        QVERIFY(otherRow);
        otherRow->radio_button->click();
        // The text beside the "other" option is a third way for pasted characters to get into the
        // report, next to the title and the text box.
        otherRow->other_text->setText(decoded(other));

        std::unique_ptr<TLMessageTipRoportFram> frame;
        TLTipReportPage *view = SendAndOpen(page.get(), frame);
        // The request is checked before the view, so that a report that does not open still shows
        // whether the text was sent clean of the characters.
        const QJsonObject content = Requests("TipReport").last().value("tip_xml_content").toObject();
        QCOMPARE(AttributeOf(content.value("Textbox").toArray().first().toObject(), "value"), decoded(keptDetails));
        QVERIFY(view);
        QVERIFY(view->failure_label->isHidden());
        TLMessageTipReportView *report = view->report_view;
        QVERIFY(report->title_field);
        QCOMPARE(report->title_field->value, decoded(keptTitle));
        QCOMPARE(report->textbox_fields.first()->value, decoded(keptDetails));
        QCOMPARE(ShownAnswers(report->choice_fields.first()), QStringList{decoded(keptOther)});
    }

    void blankTitleSendsNothing()
    {
        auto page = FilingPage("filing.xml");
        // Blanks alone count as no title: nothing is sent, the hint appears, and the page stays
        // usable.
        page->form->title->line_edit->setText(QStringLiteral("   "));
        page->onReportSend();
        QVERIFY(Requests("TipReport").isEmpty());
        QVERIFY(page->form->title->required_hint->isVisibleTo(page->form));
        QVERIFY(page->isEnabled());
    }

    void formWithoutTitleSendsAnEmptyOne()
    {
        auto page = FilingPage("no_title.xml");
        page->onReportSend();
        const QJsonObject request = Requests("TipReport").last();
        // The message still names a title, as an empty text, while the content leaves the item out
        // because the form has none.
        QCOMPARE(request.value("msg").toString(), QStringLiteral(R"({"Sender":"Alex Moreno","Title":""})"));
        QCOMPARE(request.value("anonymous_report").toInt(), 7);
        QVERIFY(!request.value("tip_xml_content").toObject().contains("Title"));
    }

    void failedSendKeepsTheAnswers_data()
    {
        QTest::addColumn<QJsonValue>("script");
        QTest::addColumn<int>("guardMs");
        // Result 0 is an answer and comes before the guard, so that keeps its long interval. With
        // no answer at all, the guard ends the wait and is set to 200 to do so soon.
        QTest::newRow("result 0") << QJsonValue(0) << 130000;
        QTest::newRow("no result") << QJsonValue(QStringLiteral("none")) << 200;
    }

    void failedSendKeepsTheAnswers()
    {
        QFETCH(QJsonValue, script);
        QFETCH(int, guardMs);
        auto page = FilingPage("filing.xml");
        page->SetSendGuardInterval(guardMs);
        stand_in_.control(QJsonObject{{"op", "tips.script"}, {"report", script}});
        page->form->title->line_edit->setText(QStringLiteral("Kept"));
        QSignalSpy back(page.get(), &TLMessageTipCreateTypeReport::SigBackCreateFrame);
        page->onReportSend();
        // The page being usable again marks the end of the wait in both cases.
        QTRY_VERIFY_WITH_TIMEOUT(page->isEnabled(), kSlowWaitMs);
        QCOMPARE(TakeModalTexts(), QStringList{QStringLiteral("Notification: Sorry, failed to send the report.")});
        QCOMPARE(back.count(), 0);
        QVERIFY(page->form);
        QCOMPARE(page->form->title->line_edit->text(), QStringLiteral("Kept"));
    }

    // The guard said the send failed, then the answer comes: a filed report
    // counts. On its own form the page leaves as on a timely success (a send
    // of the same answers since is no longer awaited); the user hears that it
    // went. A late failure tells nothing new.
    void aLateAnswerAfterTheGuardStillCounts_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("then"); // what the user did after the guard
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("left");     // SigBackCreateFrame after the answer
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QString>("prompt"); // the closing message window's text
        const QStringList submitted{QStringLiteral("Notification: The report has been submitted.")};
        QTest::newRow("on its form") << "no_title.xml" << "stay" << 1 << 1 << submitted << QString();
        QTest::newRow("with a closing message")
            << "filing.xml" << "stay" << 1 << 1 << QStringList() << QStringLiteral("Thank you\n\nSent.\nWe read it today.");
        // The first send's late success leaves the page, even though a second send is waiting for
        // its own answer.
        QTest::newRow("sent again") << "no_title.xml" << "send again" << 1 << 1 << submitted << QString();
        QTest::newRow("left the page") << "no_title.xml" << "leave" << 1 << 1 << submitted << QString();
        // The user has already been told of a failure, so the page stays as it is and no second
        // message comes.
        QTest::newRow("late failure") << "no_title.xml" << "stay" << 0 << 0 << QStringList() << QString();
    }

    void aLateAnswerAfterTheGuardStillCounts()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, then);
        QFETCH(int, result);
        QFETCH(int, left);
        QFETCH(QStringList, told);
        QFETCH(QString, prompt);
        auto page = FilingPage(fixture.toLatin1().constData());
        page->SetSendGuardInterval(200);
        if (page->form->title)
            page->form->title->line_edit->setText(QStringLiteral("Late"));
        stand_in_.control(QJsonObject{{"op", "tips.script"}, {"report", result}});
        // Holding the answer back lets the guard of 200 run out first; the release below then
        // delivers it late.
        stand_in_.control(QJsonObject{{"op", "tips.hold"}, {"export", "TipReport"}});
        QSignalSpy back(page.get(), &TLMessageTipCreateTypeReport::SigBackCreateFrame);
        page->onReportSend();
        QVERIFY(!page->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(page->isEnabled(), kSlowWaitMs);
        // Reads and closes the guard's own message, so that the later check sees what the late
        // answer adds.
        QCOMPARE(TakeModalTexts(), QStringList{QStringLiteral("Notification: Sorry, failed to send the report.")});
        if (then == QLatin1String("send again")) {
            // The second send gets no answer, so the page can become usable again only through the
            // late answer to the first.
            stand_in_.control(QJsonObject{{"op", "tips.script"}, {"report", "none"}});
            page->onReportSend();
            QVERIFY(!page->isEnabled());
        } else if (then == QLatin1String("leave")) {
            page->onSigBackToReportList();
            QVERIFY(ShownBox(page.get()));
            QTest::mouseClick(ShownBox(page.get())->OkButton(), Qt::LeftButton);
            QCOMPARE(back.count(), 1);
            // Leaving has emitted the signal once already. With the spy cleared, the check below
            // covers what the answer brings.
            back.clear();
        }
        // A missing form means that the user has left the page. The late answer must then not emit
        // the signal a second time, so 0 is expected whatever the row says.
        const bool leftBefore = !page->form;

        stand_in_.control(QJsonObject{{"op", "tips.release"}});
        QVERIFY(HandOver(stand_in_));
        QCOMPARE(back.count(), leftBefore ? 0 : left);
        QCOMPARE(!page->form, leftBefore || left == 1);
        QVERIFY(page->isEnabled());
        QCOMPARE(TakeModalTexts(), told);
        auto *window = page->findChild<TLMessageTipCreateTypeReportPrompt *>();
        QCOMPARE(window ? window->Text()->toPlainText() : QString(), prompt);
        if (window)
            window->onCloseUi();
        // The late answer must not lead to another send: two requests where the user sent twice,
        // otherwise one.
        QCOMPARE(Requests("TipReport").size(), then == QLatin1String("send again") ? 2 : 1);
    }

    // A send the guard gave up on may still be filed after the user has left
    // its report and opened another: the user hears that it went (its
    // closing message, else the notice), so as not to file it twice, and the
    // form being filled stays.
    void aLateAnswerOfAReportLeftForAnotherIsTold_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("without a closing message")
            << "no_title.xml" << QStringList{QStringLiteral("Notification: The report has been submitted.")} << QString();
        QTest::newRow("with a closing message")
            << "filing.xml" << QStringList() << QStringLiteral("Thank you\n\nSent.\nWe read it today.");
    }

    void aLateAnswerOfAReportLeftForAnotherIsTold()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, told);
        QFETCH(QString, prompt);
        auto page = FilingPage(fixture.toLatin1().constData());
        page->SetSendGuardInterval(200);
        if (page->form->title)
            page->form->title->line_edit->setText(QStringLiteral("Late"));
        stand_in_.control(QJsonObject{{"op", "tips.script"}, {"report", 1}});
        stand_in_.control(QJsonObject{{"op", "tips.hold"}, {"export", "TipReport"}});
        page->onReportSend();
        // The guard has given up by now, which unlocks the page and lets the user go back.
        QTRY_VERIFY_WITH_TIMEOUT(page->isEnabled(), kSlowWaitMs);
        QCOMPARE(TakeModalTexts(), QStringList{QStringLiteral("Notification: Sorry, failed to send the report.")});
        page->onSigBackToReportList();
        QVERIFY(ShownBox(page.get()));
        QTest::mouseClick(ShownBox(page.get())->OkButton(), Qt::LeftButton);
        PutTemplate("no_title.xml", QStringLiteral("no_title.xml"));
        // The same page is used for the next report, so its type is changed before the form is
        // made and read again.
        page->report_type.report_file_name = QStringLiteral("no_title.xml");
        page->onAddReportPreview();
        page->onReadReportFile();
        QTRY_VERIFY_WITH_TIMEOUT(page->form && page->form->IsBuilt(), kSlowWaitMs);
        // Noted to compare with after the answer: the form being filled must be the same object
        // and not a fresh one.
        QPointer<TLMessageReportPreview> filling = page->form;
        QSignalSpy back(page.get(), &TLMessageTipCreateTypeReport::SigBackCreateFrame);

        stand_in_.control(QJsonObject{{"op", "tips.release"}});
        QVERIFY(HandOver(stand_in_));
        QCOMPARE(TakeModalTexts(), told);
        auto *window = page->findChild<TLMessageTipCreateTypeReportPrompt *>();
        QCOMPARE(window ? window->Text()->toPlainText() : QString(), prompt);
        if (window)
            window->onCloseUi();
        // No signal to leave is expected, because the answer belongs to a report that is no longer
        // on the page.
        QCOMPARE(back.count(), 0);
        QCOMPARE(page->form, filling.data());
        QVERIFY(page->isEnabled());
    }

    // The template's closing text shows whole in its window; only a text
    // taller than the window's room scrolls.
    void theClosingTextScrollsOnlyWhenItDoesNotFit_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("a few lines") << "filing.xml" << false;
        QTest::newRow("a page of steps") << "long_result.xml" << true;
    }

    void theClosingTextScrollsOnlyWhenItDoesNotFit()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, scrolls);
        auto page = FilingPage(fixture.toUtf8().constData());
        QTRY_VERIFY_WITH_TIMEOUT(page->form && page->form->title, kSlowWaitMs);
        page->form->title->line_edit->setText(QStringLiteral("Fence gap"));
        page->onReportSend();
        TLMessageTipCreateTypeReportPrompt *thanks = nullptr;
        // The window is looked up on each try, since it is created when the result arrives.
        QTRY_VERIFY_WITH_TIMEOUT((thanks = page->findChild<TLMessageTipCreateTypeReportPrompt *>()) && thanks->isVisible(),
                                 kSlowWaitMs);
        QVERIFY(QTest::qWaitForWindowExposed(thanks));
        auto *scroll = thanks->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QTRY_COMPARE(scroll->verticalScrollBar()->isVisible(), scrolls);
        QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, scrolls);
        const double scale = thanks->GetDpiScale();
        // The window may grow to 320 scaled pixels, for example 480 at a scale of 1.5, with one
        // pixel allowed for rounding.
        QVERIFY(thanks->height() <= ScaleTruncated(320, scale) + 1);
        if (!scrolls) {
            // The text's rectangle is brought into the viewport's coordinates. Lying completely
            // inside shows that nothing is cut off, which a hidden scroll bar alone would not
            // prove.
            const QRect text(thanks->Text()->mapTo(scroll->viewport(), QPoint(0, 0)), thanks->Text()->size());
            QVERIFY(scroll->viewport()->rect().contains(text));
        }
        thanks->onCloseUi();
    }

    void resultOfAnotherRequestIsIgnored()
    {
        auto page = FilingPage("filing.xml");
        page->form->title->line_edit->setText(QStringLiteral("Mine"));
        // The page's own send gets no answer, so the result made by hand is the only one it sees.
        stand_in_.control(QJsonObject{{"op", "tips.script"}, {"report", "none"}});
        page->onReportSend();
        CallbackNoticeSendResStructOut other;
        // A success with a request number that is not the page's own. Taking it would close the
        // form and tell the user that the report was sent.
        other.res_seq_id = 1;
        other.result = 1;
        page->onSigCallbackTipReportRes(other);
        QVERIFY(!page->isEnabled());
        QVERIFY(page->form);
    }

    void unreadableTemplateLeavesNothingToSend()
    {
        auto page = FilingPage("broken.xml");
        // The form is dropped when its template cannot be read, and onReportSend() below has to
        // cope with there being none.
        QVERIFY(!page->form);
        // Said where the spinner turned, and no spinner left behind.
        QVERIFY(page->RefusedLabel()->isVisible());
        QCOMPARE(page->RefusedLabel()->text(), QStringLiteral("Sorry, this report's form cannot be shown."));
        QVERIFY(!page->findChild<TLBasicMoive *>()->isVisible());
        KeepScreenshot(page.get(), QStringLiteral("tip_filing_unreadable_template"));
        page->onReportSend();
        QVERIFY(Requests("TipReport").isEmpty());
        // The next template loads with the spinner again.
        PutTemplate("no_title.xml", QStringLiteral("no_title.xml"));
        page->report_type.report_file_name = QStringLiteral("no_title.xml");
        page->onAddReportPreview();
        page->onReadReportFile();
        QVERIFY(!page->RefusedLabel()->isVisible());
        QVERIFY(page->form);
    }

    // A filed report reaches the group's conversation as a new-report event,
    // and the group's unread summary names it: counted for the others only.
    void filedReportIsAnnouncedInTheGroup()
    {
        BLLController *controller = BLLController::GetInstance();
        QSignalSpy events(controller, &BLLController::SigCallbackNewReportInfo);
        QSignalSpy unread(controller, &BLLController::SigCallbackNoticeGroupUnreadStatusNotify);
        auto page = FilingPage("filing.xml");
        page->form->title->line_edit->setText(QStringLiteral("Gate latch broken"));
        page->form->anonymous->check_box->setChecked(false);
        page->onReportSend();
        // Waiting for the group's summary covers the report event too, which has to have come by
        // then and exactly once.
        QTRY_COMPARE_WITH_TIMEOUT(unread.count(), 1, kSlowWaitMs);
        QCOMPARE(events.count(), 1);
        const auto own = events.first().first().value<BllCallbackNewReportInfoStructOut>();
        QCOMPARE(own.group_id, kFrontOffice);
        QCOMPARE(own.report_event_type, 1);
        QCOMPARE(own.report_new.report_title, QStringLiteral("Gate latch broken"));
        QCOMPARE(own.report_new.report_type, QStringLiteral("Safety Tip"));
        QCOMPARE(own.report_new.handle_user_id, qint64(100001));
        QCOMPARE(own.report_new.is_anonymous, 0);
        const auto ownSummary = unread.first().first().value<MessageGroupUnReadInfoStruct>();
        QCOMPARE(ownSummary.group_id, quint64(kFrontOffice));
        QCOMPARE(ownSummary.msg_type, quint8(18));
        // The reporter's own report is announced but not counted as new; the one filed by another
        // member below adds one to both counts.
        QCOMPARE(ownSummary.new_notice_count, 0);

        stand_in_.control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "tip_report"},
                                      {"group_id", kFrontOffice}, {"tip_name", "Safety Tip"},
                                      {"title", "Smoke near the bins"}});
        QTRY_COMPARE_WITH_TIMEOUT(unread.count(), 2, kSlowWaitMs);
        QCOMPARE(events.count(), 2);
        const auto peer = events.at(1).first().value<BllCallbackNewReportInfoStructOut>();
        QCOMPARE(peer.report_new.report_title, QStringLiteral("Smoke near the bins"));
        QCOMPARE(peer.report_new.handle_user_name, QStringLiteral("Jamie Chen"));
        QCOMPARE(peer.report_new.is_anonymous, 1);
        const auto peerSummary = unread.at(1).first().value<MessageGroupUnReadInfoStruct>();
        QCOMPARE(peerSummary.sender_name, QStringLiteral("Jamie Chen"));
        QCOMPARE(peerSummary.new_notice_count, 1);
        // Compared with the earlier summary and not with a fixed number, as the group may hold
        // other unread notices.
        QCOMPARE(peerSummary.unread_count, ownSummary.unread_count + 1);
    }

    void filedReportAppearsUnderNew()
    {
        auto frame = Frame();
        QCOMPARE(frame->list_frame->new_list->tip_items.first()->report_count, 1);
        stand_in_.control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "tip_report"},
                                      {"group_id", kFrontOffice}, {"tip_name", "Safety Tip"},
                                      {"title", "Smoke near the bins"}});
        QTRY_COMPARE_WITH_TIMEOUT(frame->list_frame->new_list->tip_items.first()->report_count, 2, kSlowWaitMs);
        // The two unread reports of the demo and the one just filed.
        QCOMPARE(frame->list_frame->new_unread, 2 + 1);
    }

    // A member of Front Office files reports and sees only the type chooser:
    // the count the group's Report tab shows holds none of the member's own
    // reports, neither the earlier ones nor one just filed.
    void aMembersOwnReportsAreNotCountedUnread()
    {
        QVERIFY(RestartAsSecondDemoUser(stand_in_));
        TLMessageGroupListUpdata *updater = TLMessageGroupListUpdata::GetInstance();
        // The count is 0 before filing as well, so the group's earlier reports do not add to it.
        QCOMPARE(updater->GroupStatus(kFrontOffice).open_report_count, 0);
        auto page = FilingPage("filing.xml");
        page->form->title->line_edit->setText(QStringLiteral("Gate latch broken"));
        page->onReportSend();
        // The report is among the group's open ones, and counts as read.
        const auto filed = [] {
            // Asks the library's list and not the widgets. Without this check, a count of 0 could
            // also mean that the report has not arrived yet.
            QList<GroupOpenTipList> open;
            BLLController::GetInstance()->BllGetOpenTipList(kFrontOffice, &open);
            return std::any_of(open.cbegin(), open.cend(), [](const GroupOpenTipList &tip) {
                return tip.tip_title == QLatin1String("Gate latch broken");
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(filed(), kSlowWaitMs);
        QCOMPARE(updater->GroupStatus(kFrontOffice).open_report_count, 0);
    }

    // The conversation row of a report filed in this run opens the report in
    // the view of its state as it stands, its form downloaded; a deleted one
    // says it is gone.
    void filedReportOpensItsDetails_data()
    {
        QTest::addColumn<QStringList>("peerActions");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<int>("shownState"); // 1 new, 2 open, 3 closed; 0 none
        QTest::newRow("just filed") << QStringList() << false << 1;
        // A comment by another handler moves a new report to open, so the row has to lead to the
        // open view although it was announced as new.
        QTest::newRow("commented by another") << QStringList{"tip_comment"} << false << 2;
        QTest::newRow("closed") << QStringList{"tip_close"} << false << 3;
        QTest::newRow("deleted") << QStringList{"tip_close"} << true << 0;
    }

    void filedReportOpensItsDetails()
    {
        QFETCH(QStringList, peerActions);
        QFETCH(bool, deleted);
        QFETCH(int, shownState);
        BLLController *controller = BLLController::GetInstance();
        QSignalSpy events(controller, &BLLController::SigCallbackNewReportInfo);
        auto page = FilingPage("filing.xml");
        page->form->title->line_edit->setText(QStringLiteral("Gate latch broken"));
        page->onReportSend();
        QTRY_COMPARE_WITH_TIMEOUT(events.count(), 1, kSlowWaitMs);
        // Copied out of the event, as a conversation row would hold it: it describes the report
        // when filed and knows nothing of the changes that follow.
        const TipOrBullyReportNewInfoStruct row = events.first().first().value<BllCallbackNewReportInfoStructOut>().report_new;
        // The filing page is gone before the rest starts, so that it cannot react to the events of
        // the steps below.
        page.reset();
        for (const QString &action : peerActions)
            stand_in_.control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", action},
                                          {"group_id", kFrontOffice}, {"tip_id", row.report_id}, {"comments", "Seen"}});
        if (deleted) {
            // The result is awaited, so that the report has really been deleted before its row is
            // opened.
            QSignalSpy removed(controller, &BLLController::SigCallbackTipDeleteRes);
            BllTipDeleteStructIn remove;
            remove.group_id = kFrontOffice;
            remove.delete_tip = {row.report_id};
            quint64 seq = 0;
            controller->BllTipDelete(remove, &seq);
            QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, kSlowWaitMs);
        }
        stand_in_.drain();

        TLMessageInfoFrame workspace(nullptr);
        workspace.resize(900, 700);
        // The group has to be set before the conversation is built for it, and both come before
        // the row is opened.
        workspace.SetGroupInfo(GroupState(kFrontOffice));
        workspace.InitNoticeFrame();
        workspace.show();
        workspace.onReportNewInfo(row);
        // Opening the row asks the service for the report's present state instead of trusting the
        // state in the row.
        const QJsonObject sent = Requests("ReportDetailsReq").last();
        QCOMPARE(qint64(sent.value("report_id").toDouble()), row.report_id);
        if (!shownState) {
            // With nothing to show, the report page is taken away again and the message remains.
            QTRY_VERIFY_WITH_TIMEOUT(!workspace.ReportPage(), kSlowWaitMs);
            QCOMPARE(TakeModalTexts(), QStringList{QStringLiteral("Notification: This report no longer exists.")});
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(workspace.ReportPage() && workspace.ReportPage()->sending_box->isHidden(), kSlowWaitMs);
        TLMessageTipRoportFram *frame = workspace.ReportPage();
        // The three views have types of their own, so each is cast to their common base to give
        // the conditional one type.
        TLTipReportPage *view = shownState == 1 ? static_cast<TLTipReportPage *>(frame->new_view)
                                : shownState == 2 ? static_cast<TLTipReportPage *>(frame->open_view)
                                                  : static_cast<TLTipReportPage *>(frame->close_view);
        QVERIFY(view);
        QCOMPARE(frame->stack->currentWidget(), view);
        // The view takes the id and the type name from the details the service sent.
        QCOMPARE(view->report.tip_id, row.report_id);
        QCOMPARE(view->report.tip_name, QStringLiteral("Safety Tip"));
        // The form is downloaded after the view has opened, so it is waited for separately.
        QTRY_VERIFY_WITH_TIMEOUT(view->report_view && view->content_stack->currentWidget() == view->report_view, kSlowWaitMs);
        QVERIFY(view->failure_label->isHidden());
        QVERIFY(TakeModalTexts().isEmpty());
    }
};

QTEST_MAIN(TstTipReports)
#include "tst_tip_reports.moc"
