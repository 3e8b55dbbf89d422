// Starting a check-in: the template list, the template editor in its three
// modes and the send, against the real bridge and the stand-in library.
#include "checkin/tl_checkin_template_list_item.h"
#include "checkin/tl_message_checkin_create_or_edit_template.h"
#include "checkin/tl_message_checkin_frame.h"
#include "checkin/tl_message_checkin_option_item.h"
#include "checkin/tl_message_checkin_template_list.h"
#include "checkin/tl_message_show_frame.h"
#include "tl_checkin_test_support.h"
#include "tl_label.h"
#include "tl_online_state.h"
#include "tl_line_edit.h"
#include "tl_notice_test_support.h"
#include "tl_slow_wait.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace checkin_demo;

namespace {

// A second manager's id. The session runs as kAlex, as the sender id checked in the start test
// shows, so whatever carries kJamie belongs to somebody else.
constexpr qint64 kJamie = 100002;
constexpr qint64 kShared = 940001;
constexpr qint64 kJamiesPrivate = 940002;
constexpr qint64 kFireDrill = 950001;

QJsonObject Template(qint64 id, qint64 creator, const QString &subject, int isPrivate, const QJsonArray &options)
{
    QJsonArray numbered;
    // Copies the options just as they come. Their order numbers were set by Option, so the place
    // in the array and the order number can disagree, which the "Alpha" sample uses on purpose.
    for (const QJsonValue &option : options)
        numbered.append(option);
    return QJsonObject{{"group_id", QJsonValue(kSafetyTeam)},
                       {"check_in_tpl_id", QJsonValue(id)},
                       {"check_in_creator_id", QJsonValue(creator)},
                       {"check_in_tpl_subject", subject},
                       {"private_tpl_state", isPrivate},
                       {"check_in_tpl_option_list", numbered}};
}

QJsonObject Option(qint64 id, const QString &text, int order)
{
    return QJsonObject{{"check_in_tpl_option_id", QJsonValue(id)},
                       {"check_in_tpl_option", text},
                       {"check_in_tpl_option_order", order}};
}

// A safety check-in with a single option whose id is derived from its own, so 950001 gets option
// 9500010. It needs at least that one option, because OpenToStart takes the first option row as
// the sign that the editor has loaded.
QJsonObject Safety(qint64 id, const QString &name)
{
    return QJsonObject{{"safety_check_in_id", QJsonValue(id)},
                       {"safety_check_in_name", name},
                       {"groups", QJsonArray{kSafetyTeam}},
                       {"safety_check_in_option_list",
                        QJsonArray{QJsonObject{{"safety_check_in_option_id", QJsonValue(id * 10)},
                                               {"safety_check_in_option", "At assembly point"},
                                               {"safety_check_in_option_order", 0}}}}};
}

// Keeps the rows' order on screen, so that one comparison covers both the texts and their
// sequence.
QStringList Texts(const QList<TLMessageCheckinOptionItem *> &rows)
{
    QStringList texts;
    for (TLMessageCheckinOptionItem *row : rows)
        texts << row->Text();
    return texts;
}

} // namespace

class TstCheckinTemplates : public CheckinSession
{
    Q_OBJECT

    void LoadTemplates(const QJsonArray &templates, const QJsonArray &safety)
    {
        // Both lists go in one operation, so a test can't change one and keep the other: an empty
        // array clears that list.
        stand_in_.control(QJsonObject{{"op", "checkin_templates.replace"}, {"templates", templates}, {"safety_check_ins", safety}});
    }

    // The shell on "New Check In", its lists loaded.
    TLMessageCheckinTemplateList *OpenTemplateList(TLMessageCheckinFrame &shell)
    {
        // The shell is really shown because many checks below use isVisible, which is false for
        // any child of a window that isn't shown.
        shell.resize(700, 700);
        shell.show();
        shell.SetGroupInfo(Group(kSafetyTeam));
        shell.ShowCheckInHome(kSafetyTeam);
        // Emits the overview's own signal in place of a click. The shell answers it directly, so
        // the list page can be fetched on the next line, though its contents still have to arrive.
        shell.Overview()->SigNewCheckInStart();
        TLMessageCheckinTemplateList *list = shell.TemplateList();
        // A missing page ends the condition before the wait begins, so the lambda never sees a
        // null list. Null is returned for a timeout too, and callers check the result with
        // QVERIFY.
        if (!list || !QTest::qWaitFor([&] { return !list->IsLoading(); }, kSlowWaitMs))
            return nullptr;
        return list;
    }

    // Looks through the templates first and then the safety check-ins, and returns the first exact
    // match. Sample titles must therefore be unique across both lists. Most callers use the result
    // without a null check, so a title has to be spelled as in the samples, capitals included.
    CheckinTemplateListItem *RowTitled(TLMessageCheckinTemplateList *list, const QString &title)
    {
        for (CheckinTemplateListItem *row : list->TemplateRows() + list->SafetyRows()) {
            if (row->Entry().check_in_tpl_subject == title)
                return row;
        }
        return nullptr;
    }

    // The editor opened on a template or safety check-in to start from it, loaded.
    TLMessageCheckinCreateOrEditTemplate *OpenToStart(TLMessageCheckinFrame &shell, const QString &title)
    {
        // Goes the whole way from the home page to the editor in start mode. Null stands for a
        // list that didn't load, an unknown title or options that didn't arrive.
        TLMessageCheckinTemplateList *list = OpenTemplateList(shell);
        CheckinTemplateListItem *row = list ? RowTitled(list, title) : nullptr;
        if (!row)
            return nullptr;
        row->onView();
        TLMessageCheckinCreateOrEditTemplate *editor = shell.TemplateEditor();
        // The editor exists as soon as the row is viewed, but its option rows come later with the
        // answer. A template without options would wait here until the timeout.
        if (!editor || !QTest::qWaitFor([&] { return !editor->OptionRows().isEmpty(); }, kSlowWaitMs))
            return nullptr;
        return editor;
    }

private slots:
    void initTestCase()
    {
        // The fixed answer keeps the tests from depending on the network of the computer they run
        // on.
        SetOnlineCheck([] { return true; });
        // When a check in initTestCase fails, Qt Test runs none of the test functions, so the
        // others can take the session for granted.
        QVERIFY(StartSession(stand_in_, data_, &controller_));
    }

    void init()
    {
        // The samples cover the cases that matter for user Alex: another's shared template,
        // another's private one and a private one of Alex's own. The titles mix capitals and small
        // letters to test the sorting, and "Alpha" stores its option of order 4 ahead of the one
        // of order 2.
        LoadTemplates(QJsonArray{Template(kShared, kJamie, QStringLiteral("beta"), 0,
                                          QJsonArray{Option(1, QStringLiteral("Yes"), 0), Option(2, QStringLiteral("No"), 1)}),
                                 Template(kJamiesPrivate, kJamie, QStringLiteral("Gamma"), 1,
                                          QJsonArray{Option(3, QStringLiteral("Fine"), 0)}),
                                 Template(940003, kAlex, QStringLiteral("Alpha"), 1,
                                          QJsonArray{Option(5, QStringLiteral("Later"), 4), Option(4, QStringLiteral("First"), 2)})},
                      QJsonArray{Safety(kFireDrill, QStringLiteral("Fire drill <A>")), Safety(950002, QStringLiteral("Shelter in place"))});
        // One check-in is already running in the group, which is why a start is refused by
        // default. A test that needs a start to succeed clears this list first.
        ReplaceCheckIns(stand_in_, QJsonArray{CheckIn(kSafetyTeam, kMorningHeadcount, QStringLiteral("Now"), true)});
        stand_in_.drain();
    }

    void cleanup()
    {
        // The result is dropped on purpose. Boxes that a test left behind are taken here so that
        // the next test, which compares the exact list of boxes, doesn't find them.
        TakeShownBoxes();
        // Carries out pending deleteLater calls for every object, so that pages dropped by one
        // test are gone before the next one builds its shell.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase() { BLLController::GetUnInstance(); }

    void theListSortsTitlesAndShowsRightsByPrivacy()
    {
        TLMessageCheckinFrame shell;
        TLMessageCheckinTemplateList *list = OpenTemplateList(shell);
        QVERIFY(list);
        QCOMPARE(shell.Pages()->currentWidget(), list);
        QCOMPARE(list->CurrentTab(), 0);
        QVERIFY(list->TabRow()->isVisible());
        QStringList titles;
        for (CheckinTemplateListItem *row : list->TemplateRows())
            titles << row->Entry().check_in_tpl_subject;
        // Sorting ignores case. By plain character codes "beta" would come last, after "Gamma".
        QCOMPARE(titles, (QStringList{"Alpha", "beta", "Gamma"}));
        // Shared: every manager; private: only its creator.
        QVERIFY(RowTitled(list, "beta")->EditButton()->isVisible());
        // Gamma and Alpha are both private, so only the creator differs: Jamie made the first, and
        // Alex gets no buttons there, while Alex's own Alpha keeps them.
        QVERIFY(!RowTitled(list, "Gamma")->EditButton()->isVisible());
        QVERIFY(!RowTitled(list, "Gamma")->DeleteButton()->isVisible());
        QVERIFY(RowTitled(list, "Alpha")->DeleteButton()->isVisible());
        // A safety check-in row has no edit button at all, so the accessor returns null and must
        // not be followed.
        QVERIFY(!RowTitled(list, "Fire drill <A>")->EditButton());
        QVERIFY(list->Explanation()->isVisible());
        QVERIFY(list->EmptyHint()->isHidden());
    }

    void aGroupWithoutSafetyCheckInsShowsNoTabRow()
    {
        // Replaces the samples from init before the shell opens, so even the first load finds both
        // lists empty.
        LoadTemplates(QJsonArray(), QJsonArray());
        TLMessageCheckinFrame shell;
        TLMessageCheckinTemplateList *list = OpenTemplateList(shell);
        QVERIFY(list);
        // Selects the safety tab by hand before the reload. With no safety check-ins the tab row
        // is hidden, so a list left on tab 1 would give the user no way back; the reload has to
        // return to tab 0.
        list->SetCurrentTab(1);
        list->GetCheckinListReq();
        QTRY_VERIFY_WITH_TIMEOUT(!list->IsLoading(), kSlowWaitMs);
        QVERIFY(!list->EmptyHint()->isHidden());
        QCOMPARE(list->CurrentTab(), 0);
        QVERIFY(!list->TabRow()->isVisible());
        QVERIFY(!list->Explanation()->isVisible());
    }

    void searchingHighlightsEscapedTitles()
    {
        QString out;
        // Matching ignores case while the output keeps the title's own letters, so "fire" marks
        // "Fire". The rest of the title is escaped because the result is rich text: "<A>" would
        // otherwise be read as a tag.
        QVERIFY(CheckinTemplateListItem::getHighlightStr(QStringLiteral("Fire drill <A>"), QStringLiteral("fire"), &out));
        QCOMPARE(out, QStringLiteral("< font color=#0599E9 >Fire< /font > drill &lt;A&gt;"));
        // No match is reported through the return value, which is how a title that should be
        // filtered out is told apart.
        QVERIFY(!CheckinTemplateListItem::getHighlightStr(QStringLiteral("Shelter"), QStringLiteral("fire"), &out));

        TLMessageCheckinFrame shell;
        TLMessageCheckinTemplateList *list = OpenTemplateList(shell);
        QVERIFY(list);
        // Both titles are safety check-ins, so their tab has to be the current one before the
        // visibility of their rows means anything.
        list->onSafetyTemplateClicked();
        list->onSearchingInfo(QStringLiteral("fire"));
        QVERIFY(RowTitled(list, "Fire drill <A>")->isVisibleTo(list));
        QVERIFY(!RowTitled(list, "Shelter in place")->isVisibleTo(list));
        QCOMPARE(RowTitled(list, "Fire drill <A>")->TitleLabel()->text(),
                 QStringLiteral("< font color=#0599E9 >Fire< /font > drill &lt;A&gt;"));
        // An empty search shows all rows again and returns the label to plain text. That format
        // matters for this title, since the unescaped "<A>" is only shown literally as plain text.
        list->onSearchingInfo(QString());
        QVERIFY(RowTitled(list, "Shelter in place")->isVisibleTo(list));
        QCOMPARE(RowTitled(list, "Fire drill <A>")->TitleLabel()->textFormat(), Qt::PlainText);
    }

    void deletingATemplateAndItsFailure()
    {
        TLMessageCheckinFrame shell;
        TLMessageCheckinTemplateList *list = OpenTemplateList(shell);
        QVERIFY(list);
        // Accepting the box sends the request at once, so it can be read on the next line. The row
        // goes only when the answer has come, hence the wait for three rows to become two.
        RowTitled(list, "beta")->onDelete();
        QCOMPARE(AcceptShownConfirmation(), QStringLiteral("Notification: Are you sure you want to delete this template?"));
        QCOMPARE(Requests(QStringLiteral("CheckInTplDeleteReq")).last().value(QLatin1String("check_in_tpl_id")).toVariant().toLongLong(),
                 kShared);
        QTRY_COMPARE_WITH_TIMEOUT(list->TemplateRows().size(), 2, kSlowWaitMs);
        QVERIFY(!RowTitled(list, "beta"));

        // Jamie's private one: the service refuses anyone else.
        LoadTemplates(QJsonArray{Template(kJamiesPrivate, kJamie, QStringLiteral("Gamma"), 1, QJsonArray())}, QJsonArray());
        // Two rows are still shown from the first half, so reaching one proves that the reload
        // with the new data has arrived.
        list->GetCheckinListReq();
        QTRY_COMPARE_WITH_TIMEOUT(list->TemplateRows().size(), 1, kSlowWaitMs);
        // Calls the slot directly because Alex sees no delete button on Jamie's private template.
        // This is how the test reaches the service's refusal, after which the row must still be
        // there.
        list->TemplateRows().first()->onDelete();
        AcceptShownConfirmation();
        QCOMPARE(WaitForBoxesOf(&shell), QStringList{QStringLiteral("Notification: Failed to delete this template. Please try again.")});
        QCOMPARE(list->TemplateRows().size(), 1);
    }

    void creatingATemplate()
    {
        TLMessageCheckinFrame shell;
        TLMessageCheckinTemplateList *list = OpenTemplateList(shell);
        QVERIFY(list);
        list->NewTemplateButton()->click();
        TLMessageCheckinCreateOrEditTemplate *editor = shell.TemplateEditor();
        QVERIFY(editor);
        QCOMPARE(shell.Pages()->currentWidget(), editor);
        QCOMPARE(editor->TitleLabel()->text(), QStringLiteral("Create New Template"));
        // A new template starts with one blank option row and with the private switch on.
        QCOMPARE(editor->OptionRows().size(), 1);
        QVERIFY(editor->PrivateBox()->isVisible());
        QVERIFY(editor->PrivateCheckBox()->isChecked());
        QVERIFY(!editor->SaveButton()->isEnabled());
        QVERIFY(!editor->StartButton()->isVisible());

        QTest::keyClicks(editor->SubjectEdit(), QStringLiteral(" Bus check "));
        // Save needs a subject and an option text; the subject alone doesn't enable it. The blanks
        // typed around the subject are trimmed in the request checked further down.
        QVERIFY(!editor->SaveButton()->isEnabled());
        QTest::keyClicks(editor->OptionRows().first()->LineEdit(), QStringLiteral("On board"));
        QVERIFY(editor->SaveButton()->isEnabled());
        editor->AddOptionLink()->clicked();
        editor->AddOptionLink()->clicked();
        // Duplicates are found after trimming and without regard to case, so " on BOARD " clashes
        // with "On board". The row at index 1 is still blank at this point and isn't what the
        // message is about.
        QTest::keyClicks(editor->OptionRows().at(2)->LineEdit(), QStringLiteral(" on BOARD "));
        editor->SaveButton()->click();
        QCOMPARE(TakeShownBoxes(), QStringList{QStringLiteral("Notification: There are duplicated options. Please modify.")});
        editor->OptionRows().at(2)->LineEdit()->setText(QStringLiteral("Missing"));
        // Removes the blank middle row, which had number 2. The rows left over keep the numbers 1
        // and 3.
        editor->OptionRows().at(1)->DeleteButton()->click();
        QCOMPARE(editor->OptionRows().size(), 2);
        // The switch starts on, so one click turns it off and the request carries private state 0.
        editor->PrivateCheckBox()->click();
        QVERIFY(editor->PrivateExplanation()->text().startsWith(QStringLiteral("Switch on to set this template")));
        editor->SaveButton()->click();
        const QJsonObject sent = Requests(QStringLiteral("CheckInTplAddReq")).last().value(QLatin1String("check_in_tpl")).toObject();
        QCOMPARE(sent.value(QLatin1String("check_in_tpl_subject")).toString(), QStringLiteral("Bus check"));
        QCOMPARE(sent.value(QLatin1String("private_tpl_state")).toInt(), 0);
        QCOMPARE(sent.value(QLatin1String("sound")).toInt(), 0);
        // Rows numbered 1, 2, 3 as added; the deleted one leaves its gap.
        const QJsonArray options = sent.value(QLatin1String("check_in_tpl_option_list")).toArray();
        QCOMPARE(options.size(), 2);
        QCOMPARE(options.at(0).toObject().value(QLatin1String("check_in_tpl_option_order")).toInt(), 1);
        QCOMPARE(options.at(1).toObject().value(QLatin1String("check_in_tpl_option")).toString(), QStringLiteral("Missing"));
        QCOMPARE(options.at(1).toObject().value(QLatin1String("check_in_tpl_option_order")).toInt(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(shell.Pages()->currentWidget(), shell.TemplateList(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(RowTitled(shell.TemplateList(), "Bus check"), kSlowWaitMs);
        // Once the template is saved and the list is back, the shell no longer holds an editor.
        QVERIFY(!shell.TemplateEditor());
    }

    void theAddLinkStopsAtThirtyRows()
    {
        TLMessageCheckinFrame shell;
        QVERIFY(OpenTemplateList(shell));
        shell.onCreateTemplate();
        TLMessageCheckinCreateOrEditTemplate *editor = shell.TemplateEditor();
        // The editor opens with one row and the loop adds 28, for i from 1 to 28, which makes 29.
        // The next one is the thirtieth and hides the link; deleting any row brings it back.
        for (int i = 1; i < 29; ++i)
            editor->onAddNewOption();
        QCOMPARE(editor->OptionRows().size(), 29);
        QVERIFY(!editor->AddOptionLink()->isHidden());
        editor->onAddNewOption();
        QVERIFY(editor->AddOptionLink()->isHidden());
        editor->OptionRows().first()->DeleteButton()->click();
        QVERIFY(!editor->AddOptionLink()->isHidden());
    }

    void editingKeepsStoredOrderAndPrivacyByCreator_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("privateBox");
        QTest::addColumn<int>("sentPrivate");
        // Only the creator may change the privacy, so for Jamie's template the switch is hidden
        // and the stored state 0 has to be sent back unchanged.
        QTest::newRow("own private") << "Alpha" << true << 1;
        QTest::newRow("another's shared") << "beta" << false << 0;
    }

    void editingKeepsStoredOrderAndPrivacyByCreator()
    {
        QFETCH(QString, title);
        QFETCH(bool, privateBox);
        QFETCH(int, sentPrivate);
        TLMessageCheckinFrame shell;
        TLMessageCheckinTemplateList *list = OpenTemplateList(shell);
        QVERIFY(list);
        RowTitled(list, title)->onEdit();
        TLMessageCheckinCreateOrEditTemplate *editor = shell.TemplateEditor();
        QVERIFY(editor);
        QCOMPARE(editor->TitleLabel()->text(), QStringLiteral("Edit Template"));
        // Edit mode opens the page first and fills it when the stored options arrive. Adding a row
        // before that would mix it with the loading.
        QTRY_VERIFY_WITH_TIMEOUT(!editor->OptionRows().isEmpty(), kSlowWaitMs);
        QCOMPARE(editor->PrivateBox()->isVisible(), privateBox);
        QVERIFY(editor->SaveButton()->isEnabled());
        editor->onAddNewOption();
        editor->OptionRows().last()->LineEdit()->setText(QStringLiteral("Added"));
        editor->SaveButton()->click();
        const QJsonObject sent = Requests(QStringLiteral("CheckInTplModifyReq")).last().value(QLatin1String("check_in_tpl")).toObject();
        QCOMPARE(sent.value(QLatin1String("private_tpl_state")).toInt(), sentPrivate);
        QCOMPARE(sent.value(QLatin1String("check_in_tpl_id")).toVariant().toLongLong(), RowTitled(list, title)->Entry().check_in_tpl_id);
        // Loaded rows are 0..n-1 in stored order; a new one continues at n+1.
        const QJsonArray options = sent.value(QLatin1String("check_in_tpl_option_list")).toArray();
        QList<int> orders;
        for (const QJsonValue &option : options)
            orders << option.toObject().value(QLatin1String("check_in_tpl_option_order")).toInt();
        // Both samples have two stored options, so three are sent and n is 2. The expected orders
        // are 0, 1 and then 3: the added row skips 2.
        const int n = options.size() - 1;
        QList<int> expected;
        for (int i = 0; i < n; ++i)
            expected << i;
        expected << n + 1;
        QCOMPARE(orders, expected);
        // "First" has stored order 2 and "Later" has 4, yet "Later" comes first in the sample's
        // array. Finding "First" in front shows that rows are sorted by order number and not by
        // array position.
        if (title == QLatin1String("Alpha"))
            QCOMPARE(options.first().toObject().value(QLatin1String("check_in_tpl_option")).toString(), QStringLiteral("First"));
        QTRY_COMPARE_WITH_TIMEOUT(shell.Pages()->currentWidget(), shell.TemplateList(), kSlowWaitMs);
    }

    void startingFromATemplateAsksThenRefusesWhileOneRuns()
    {
        TLMessageCheckinFrame shell;
        TLMessageCheckinCreateOrEditTemplate *editor = OpenToStart(shell, QStringLiteral("beta"));
        QVERIFY(editor);
        QCOMPARE(editor->TitleLabel()->text(), QStringLiteral("Check In"));
        QVERIFY(editor->StartButton()->isVisible());
        QVERIFY(!editor->SaveButton()->isVisible());
        QVERIFY(editor->StartButton()->isEnabled());
        QCOMPARE(Texts(editor->OptionRows()), (QStringList{"Yes", "No"}));
        // Options can still be changed when starting from a template. The change travels in the
        // check-in itself, next to the id of the template it came from.
        editor->OptionRows().last()->LineEdit()->setText(QStringLiteral("Not yet"));
        editor->StartButton()->click();
        QCOMPARE(AcceptShownConfirmation(),
                 QStringLiteral("Check In: The Check In request will be received by everyone in this group. Send it now?"));
        // The request is recorded even though the service then refuses it, so its contents can be
        // checked before the refusal is awaited.
        const QJsonObject sent = Requests(QStringLiteral("CheckInSendReq")).last();
        const QJsonObject checkIn = sent.value(QLatin1String("check_in")).toObject();
        QCOMPARE(checkIn.value(QLatin1String("sound")).toInt(), 0);
        QCOMPARE(checkIn.value(QLatin1String("check_in_tpl_id")).toVariant().toLongLong(), kShared);
        // A check-in names either a template or a safety check-in as its source; here the second
        // key must be absent and not just zero.
        QVERIFY(!checkIn.contains(QLatin1String("safety_check_in_id")));
        QCOMPARE(checkIn.value(QLatin1String("sender_user_id")).toVariant().toLongLong(), kAlex);
        // The sender's name is the nickname used in this group, taken from the group's data.
        QCOMPARE(checkIn.value(QLatin1String("sender_name")).toString(), Group(kSafetyTeam).nick_name);
        QCOMPARE(checkIn.value(QLatin1String("check_in_option_list")).toArray().last().toObject().value(QLatin1String("check_in_option")).toString(),
                 QStringLiteral("Not yet"));
        QCOMPARE(WaitForBoxesOf(&shell), QStringList{QStringLiteral("Notification: The Check In is already in progress, cannot start another one.")});
        // After a refusal the editor stays open, so the user's changes aren't lost.
        QCOMPARE(shell.Pages()->currentWidget(), editor);
    }

    void startingASafetyCheckInReadOnly()
    {
        // Clears the check-in that init left running; with it in place this start would be refused
        // like the one in the test before.
        ReplaceCheckIns(stand_in_, QJsonArray());
        TLMessageCheckinFrame shell;
        TLMessageCheckinCreateOrEditTemplate *editor = OpenToStart(shell, QStringLiteral("Fire drill <A>"));
        QVERIFY(editor);
        QCOMPARE(editor->CheckinType(), 1);
        QCOMPARE(editor->BackLink()->text(), QStringLiteral("Back"));
        QVERIFY(editor->OptionRows().first()->IsReadOnly());
        // Read-only rows are built without a delete button, so the accessor returns null here.
        QVERIFY(!editor->OptionRows().first()->DeleteButton());
        QTRY_VERIFY_WITH_TIMEOUT(editor->SubjectView()->isVisible(), kSlowWaitMs);
        QVERIFY(!editor->SubjectEdit()->isVisible());
        QVERIFY(editor->AddOptionLink()->isHidden());
        // The spy has to be connected before the click, or the signal could pass unseen.
        QSignalSpy started(&shell, &TLMessageCheckinFrame::SigAddCheckInStart);
        editor->StartButton()->click();
        AcceptShownConfirmation();
        const QJsonObject checkIn = Requests(QStringLiteral("CheckInSendReq")).last().value(QLatin1String("check_in")).toObject();
        QCOMPARE(checkIn.value(QLatin1String("safety_check_in_id")).toVariant().toLongLong(), kFireDrill);
        // The subject is sent as raw text. Escaping is only for display, so "<A>" must arrive
        // unchanged.
        QCOMPARE(checkIn.value(QLatin1String("check_in_subject")).toString(), QStringLiteral("Fire drill <A>"));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, kSlowWaitMs);
        QCOMPARE(started.first().first().value<CallbackCheckInSendResStructOut>().check_in.check_in_subject,
                 QStringLiteral("Fire drill <A>"));
        // A successful start leaves the editor for the overview's first tab, unlike the refused
        // one, which stays where it is.
        QCOMPARE(shell.Pages()->currentWidget(), shell.Overview());
        QCOMPARE(shell.Overview()->CurrentTab(), 0);
    }
};

// These tests show widgets, so the main function has to create a QApplication. The .moc include
// below is needed because the Q_OBJECT class is defined in this .cpp file and not in a header.
QTEST_MAIN(TstCheckinTemplates)
#include "tst_checkin_templates.moc"
