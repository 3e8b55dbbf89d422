// Writing an e-mail to a group: the compose window's texts, limits, Send
// rule, receiver modes and closing, its counts and side panel through the
// real bridge against the stand-in's Safety Team, the receiver list's
// filter entries and batches, the e-mail view, and where new windows go.
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_email_info.h"
#include "message/tl_message_email_sms_member_ui.h"
#include "tl_basic_button.h"
#include "tl_basic_main_window.h"
#include "tl_combox_popup.h"
#include "tl_combox_popup_item.h"
#include "tl_conversation_panes.h"
#include "tl_corvane_stand_in.h"
#include "tl_data_loading.h"
#include "tl_demo_session.h"
#include "tl_dropdown_box.h"
#include "tl_line_edit.h"
#include "tl_move_widget_to_screen_center.h"
#include "tl_pain_text_edit.h"
#include "tl_signed_in_identity.h"
#include "tl_slow_wait.h"
#include "tl_text_highly_adaptive.h"
#include "tl_window_manager_close.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

using namespace conversation_panes;

namespace {

// The group whose figures the tests below expect: 45 users, 38 of them reachable by e-mail.
constexpr qint64 kSafetyTeam = 810002;
// The slot on which an answer with the counts arrives; a test that injects or scripts such an
// answer must name it.
constexpr int kCountsSlot = 163;

// An address left out stays empty, which is how a member without e-mail or phone is made.
SmsOrEmailReceiversMember Member(const QString &name, const QString &email = QString(), const QString &phone = QString())
{
    SmsOrEmailReceiversMember member;
    member.name = name;
    member.email = email;
    member.phone = phone;
    return member;
}

// Builds an answer with its three groups of members. Record(10, 3, 2) gives 15 members: ten with
// both addresses, three with neither, and two unsubscribed that still have theirs. The numbers of
// the first group are padded to two digits, so that "With 02" sorts before "With 10" in a list
// ordered by name.
BllSmsOrEmailReceiversMemberStructOut Record(int with, int without, int unsubscribed)
{
    BllSmsOrEmailReceiversMemberStructOut record;
    for (int n = 0; n < with; ++n)
        record.has_permission << Member(QStringLiteral("With %1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("w%1@x.example").arg(n),
                                        QStringLiteral("+1 555 10%1").arg(n));
    for (int n = 0; n < without; ++n)
        record.no_permission << Member(QStringLiteral("Without %1").arg(n));
    for (int n = 0; n < unsubscribed; ++n)
        record.unsubscrib << Member(QStringLiteral("Unsubscribed %1").arg(n), QStringLiteral("u%1@x.example").arg(n),
                                    QStringLiteral("+1 555 20%1").arg(n));
    return record;
}

// Reads the filter's entries from the popup's child items, so the popup does not have to be open.
QStringList EntryTexts(TLMessageEmailSmsMemberUI &list)
{
    QStringList texts;
    for (auto *item : list.Popup()->findChildren<TLBasicComboxPopupItem *>())
        texts << item->GetText();
    return texts;
}

// Waits for the rows shown so far to be on the screen and laid out (rows
// added to a shown list appear a few posted events later, and the bar's range
// follows them), then pulls the bar to the bottom.
void ScrollToTheBottom(TLMessageEmailSmsMemberUI &list)
{
    QScrollBar *bar = list.ScrollArea()->verticalScrollBar();
    QWidget *rows = list.ScrollArea()->widget();
    QWidget *viewport = list.ScrollArea()->viewport();
    // The three conditions belong together: the rows are visible, their container has grown to the
    // height it asks for, and the bar's range matches that height. With rows of 1000 pixels in a
    // viewport of 400 the maximum must be 600. A maximum read earlier would still be the old one,
    // and the bar would stop short of the real bottom.
    const bool laidOut = QTest::qWaitFor([&] {
        const QList<TLMessageEmailSmsMemberUIItem *> shown = list.ShownRows();
        return std::all_of(shown.begin(), shown.end(), [](QWidget *row) { return row->isVisible(); })
            && rows->height() >= rows->sizeHint().height() && bar->maximum() == qMax(0, rows->height() - viewport->height());
    }, kSlowWaitMs);
    // A timeout only warns here; the caller's check of the row count then decides whether the test
    // fails.
    if (!laidOut)
        qWarning("the shown rows were not laid out");
    bar->setValue(bar->maximum());
    // Lets events posted in answer to the scroll run before the caller counts the rows.
    QCoreApplication::processEvents();
}

} // namespace

class TstEmailCompose : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    // Deleted with its contents when the test object goes, so it lasts as long as the session that
    // uses it.
    QTemporaryDir data_;

    QStringList RequestsOf(const QString &exportName) { return requestTextsOf(stand_in_, exportName); }

    // Gives a shown window for the Safety Team that the caller owns. It suits tests in which the
    // window does not delete itself, as it does after sending.
    std::unique_ptr<TLSendEmail> Compose()
    {
        auto window = std::make_unique<TLSendEmail>();
        window->SetGroupId(kSafetyTeam);
        window->show();
        return window;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(PrepareDemoHome(data_, stand_in_));
        QVERIFY(StartDemoSession(stand_in_, BLLController::GetInstance()));
        // The full name becomes the signature in a new window's text, so it must be set before the
        // first window is made.
        SetMyFullName(QStringLiteral("Alex Moreno"));
    }

    // Runs after each test, also a failed one, so that a notice left open is not counted by the
    // next test's OpenNotices().
    void cleanup() { CloseNotices(); }

    void aNewWindowHasTheSignatureAndWaitsForASubject()
    {
        auto window = Compose();
        // Four line breaks leave room to write above the signature.
        QCOMPARE(window->TextEdit()->toPlainText(), QStringLiteral("\n\n\n\nAlex Moreno"));
        QVERIFY(window->GroupUsersBox()->isChecked());
        QVERIFY(!window->EmailMembersBox()->isChecked());
        QVERIFY(!window->SendButton()->isEnabled());
        // isVisibleTo() asks whether the label would show once the window does, so the result
        // rests on the label's own state. A count is shown while its box is checked.
        QVERIFY(window->GroupUsersCount()->isVisibleTo(window.get()));
        QVERIFY(!window->EmailMembersCount()->isVisibleTo(window.get()));
        // The signature already counts as text and one box is checked, so a subject is the last
        // thing missing for Send.
        QTest::keyClicks(window->SubjectEdit(), QStringLiteral("Drill"));
        QVERIFY(window->SendButton()->isEnabled());
    }

    void theSendRule_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("email");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("subject and text") << "Drill" << "Friday" << true << false << true;
        // Blanks, tabs and line breaks do not count as content, neither in the subject nor in the
        // text. With both filled in, at least one receiver box must be checked as well.
        QTest::newRow("blank subject") << "   " << "Friday" << true << false << false;
        QTest::newRow("blank text") << "Drill" << " \n\t " << true << false << false;
        QTest::newRow("no box") << "Drill" << "Friday" << false << false << false;
        QTest::newRow("e-mail members only") << "Drill" << "Friday" << false << true << true;
    }

    void theSendRule()
    {
        QFETCH(QString, subject);
        QFETCH(QString, text);
        QFETCH(bool, all);
        QFETCH(bool, email);
        QFETCH(bool, enabled);
        auto window = Compose();
        QTest::keyClicks(window->SubjectEdit(), subject);
        // Replaces the signature too; otherwise the "blank text" row would still have the name in
        // it and Send would stay enabled.
        window->TextEdit()->setPlainText(text);
        window->GroupUsersBox()->setChecked(all);
        window->EmailMembersBox()->setChecked(email);
        QCOMPARE(window->SendButton()->isEnabled(), enabled);
        QCOMPARE(window->GroupUsersCount()->isVisibleTo(window.get()), all);
        QCOMPARE(window->EmailMembersCount()->isVisibleTo(window.get()), email);
    }

    void sendingHandsOnTheReceiverMode_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("email");
        // The two boxes become one number: 0 for the group's users, 1 for the e-mail members, 2
        // for both. With neither checked Send is disabled, so that case has no row here.
        QTest::addColumn<int>("mode");
        QTest::newRow("all group users") << true << false << 0;
        QTest::newRow("e-mail members") << false << true << 1;
        QTest::newRow("both") << true << true << 2;
    }

    void sendingHandsOnTheReceiverMode()
    {
        QFETCH(bool, all);
        QFETCH(bool, email);
        QFETCH(int, mode);
        // Made with plain new because the window deletes itself after sending; an owning pointer
        // would delete it a second time. The QPointer turns null when that happens.
        auto *window = new TLSendEmail;
        QPointer<TLSendEmail> alive(window);
        window->show();
        QSignalSpy sent(window, &TLSendEmail::SigSendEmail);
        QTest::keyClicks(window->SubjectEdit(), QStringLiteral(" Drill "));
        window->GroupUsersBox()->setChecked(all);
        window->EmailMembersBox()->setChecked(email);
        QTest::mouseClick(window->SendButton(), Qt::LeftButton);
        QCOMPARE(sent.count(), 1);
        // The subject is handed on with its outer blanks: trimming serves to decide whether it is
        // blank and does not change what is sent.
        QCOMPARE(sent.first().at(0).toString(), QStringLiteral(" Drill "));
        QCOMPARE(sent.first().at(1).toString(), QStringLiteral("\n\n\n\nAlex Moreno"));
        QCOMPARE(sent.first().at(2).value<quint8>(), quint8(mode));
        // The window may go only once the event loop runs again, so this waits instead of checking
        // at once.
        QTRY_VERIFY_WITH_TIMEOUT(!alive, kSlowWaitMs);
    }

    // The limit is 2048 bytes of UTF-8, not characters. 1500 characters of two bytes make 3000
    // bytes, so 1024 of them are kept. A text of exactly 2048 bytes is left whole.
    void theTextIsCutOnceToItsLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kept");
        QTest::newRow("3000 ASCII characters") << QString(3000, QLatin1Char('a')) << 2048;
        QTest::newRow("two-byte characters") << QString(1500, QChar(0x00E9)) << 1024;
        QTest::newRow("within the limit") << QString(2048, QLatin1Char('b')) << 2048;
    }

    void theTextIsCutOnceToItsLimit()
    {
        QFETCH(QString, text);
        QFETCH(int, kept);
        auto window = Compose();
        QSignalSpy changes(window->TextEdit(), &QPlainTextEdit::textChanged);
        window->TextEdit()->setPlainText(text);
        QCOMPARE(window->TextEdit()->toPlainText(), text.left(kept));
        // The cut is itself a change of the text, yet listeners may see just one textChanged for
        // the whole step. A second one would mean that they also heard of the text before or after
        // the cut.
        QCOMPARE(changes.count(), 1);
        // After a cut the cursor stands at the end of what was kept, so typing goes on there.
        // Without a cut its place is not checked.
        if (kept < text.size())
            QCOMPARE(window->TextEdit()->textCursor().position(), kept);
    }

    void typingPastTheSubjectsLimitIsUndone()
    {
        auto window = Compose();
        QTest::keyClicks(window->SubjectEdit(), QString(254, QLatin1Char('s')));
        // The subject's limit is 255 bytes. After 254 letters this character would need two more
        // and make 256, so it is refused whole. The plain "t" that follows needs one byte and fits
        // exactly.
        QTest::sendKeyEvent(QTest::Click, window->SubjectEdit(), Qt::Key_E, QStringLiteral("\u00E9"), Qt::NoModifier);
        QCOMPARE(window->SubjectEdit()->text(), QString(254, QLatin1Char('s')));
        QTest::keyClicks(window->SubjectEdit(), QStringLiteral("t"));
        QCOMPARE(window->SubjectEdit()->text().toUtf8().size(), 255);
    }

    // By the title bar's close or the window manager's close alike.
    void closingWithTextAsksFirst_data() { AddCloseRoads(); }
    // The signature alone counts as written text, so even an untouched window asks. Cancel keeps
    // the window and its text; OK closes it and clears the text.
    void closingWithTextAsksFirst()
    {
        QFETCH(bool, windowManager);
        const auto closeWindow = [windowManager](TLSendEmail *window) { return CloseByRoad(window, windowManager); };
        auto window = Compose();
        QVERIFY(closeWindow(window.get()));
        // The notice appears here as its text, a bar and its title.
        QCOMPARE(OpenNotices(), QStringList{QStringLiteral("Are you sure you want to quit editing?|Notification")});
        UI_MessageBoxModal *box = window->findChild<UI_MessageBoxModal *>();
        QTest::mouseClick(box->CancelButton(), Qt::LeftButton);
        QVERIFY(window->isVisible());
        QCOMPARE(window->TextEdit()->toPlainText(), QStringLiteral("\n\n\n\nAlex Moreno"));
        QVERIFY(closeWindow(window.get()));
        // The box from the first attempt may still be a hidden child of the window, so the second
        // one is found by being visible.
        for (auto *candidate : window->findChildren<UI_MessageBoxModal *>()) {
            if (candidate->isVisible())
                box = candidate;
        }
        QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QVERIFY(window->TextEdit()->toPlainText().isEmpty());
        // A window with nothing written closes at once.
        auto empty = Compose();
        // Takes the signature out, since with it the window would ask again.
        empty->TextEdit()->clear();
        QVERIFY(closeWindow(empty.get()));
        QVERIFY(OpenNotices().isEmpty());
        QVERIFY(!empty->isVisible());
    }

    void theCountsComeFromTheirOwnAnswer()
    {
        auto window = Compose();
        window->showGroupMemberNumber();
        QCOMPARE(RequestsOf(QStringLiteral("SmsOrEmailReceiversInfoReq")).last(), QStringLiteral("{\"group_id\":810002,\"type\":2}"));
        QTRY_COMPARE_WITH_TIMEOUT(window->GroupUsersCount()->text(), QStringLiteral("(38/45)"), kSlowWaitMs);
        // Needs no wait of its own: both counts come in the same answer, and the line above has
        // waited for it.
        QCOMPARE(window->EmailMembersCount()->text(), QStringLiteral("(4/6)"));
        // A request counts as pending until its answer has been taken, so nothing may be left
        // here.
        QVERIFY(window->PendingRequests().isEmpty());
        // Another window's answer, or a failed one, changes nothing.
        const QJsonObject foreign{{"res_seq_id", 999999}, {"result", 1}, {"all_group_members_nums", 7}, {"avaliable_group_members_email_nums", 1}};
        // Arrives on the right slot and reports success, but its res_seq_id belongs to no request
        // of this window. Taking it would turn the count into something other than (38/45).
        stand_in_.inject(kCountsSlot, {QString::fromUtf8(QJsonDocument(foreign).toJson(QJsonDocument::Compact))});
        stand_in_.scriptEvents(QStringLiteral("SmsOrEmailReceiversInfoReq"),
                               QJsonArray{QJsonObject{{"slot", kCountsSlot}, {"text", "{\"res_seq_id\":0,\"result\":0}"}}});
        window->showGroupMemberNumber();
        // Both answers must have been delivered before the check. Without this wait the counts
        // would look unchanged simply because nothing had arrived yet.
        QVERIFY(SettleStandIn(stand_in_));
        QCOMPARE(window->GroupUsersCount()->text(), QStringLiteral("(38/45)"));
        // The failed answer did not settle the request made just above, so that one is still
        // pending.
        QCOMPARE(window->PendingRequests().size(), 1);
    }

    void theSidePanelListsTheMembersInBatches()
    {
        auto window = Compose();
        window->showGroupMemberNumber();
        // The panel's count is compared right after the click, before the member list can have
        // arrived, so the window's own counts have to be there first.
        QTRY_COMPARE_WITH_TIMEOUT(window->GroupUsersCount()->text(), QStringLiteral("(38/45)"), kSlowWaitMs);
        QTest::mouseClick(window->GroupUsersListButton(), Qt::LeftButton);
        QCOMPARE(RequestsOf(QStringLiteral("GetGroupExtAllGroupMember")).last(),
                 QStringLiteral("{\"group_id\":810002,\"member_role\":0,\"type\":2}"));
        QVERIFY(window->SidePanel()->isVisible());
        QCOMPARE(window->PanelTitle()->text(), QStringLiteral("All Group Users"));
        QCOMPARE(window->PanelCount()->text(), QStringLiteral("(38/45)"));
        TLMessageEmailSmsMemberUI *list = window->MemberList();
        // The list appears once the members have arrived, and the loading sign is gone by then.
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), kSlowWaitMs);
        QVERIFY(!window->Loading()->isVisible());
        // 38 and 5 make 43 of the 45. The other two fall under neither of these entries and are
        // found only under the first.
        QCOMPARE(EntryTexts(*list), (QStringList{"All Group Users(45)", "Can Receive Email(38)", "No Email Address(5)"}));
        QCOMPARE(list->FilterBox()->GetText(), QStringLiteral("All Group Users(45)"));
        // Rows are added in batches of 20 as the bar reaches the bottom: 20, then 40, then the
        // remaining five. One more pull at the end must add nothing.
        QCOMPARE(list->ShownRows().size(), 20);
        ScrollToTheBottom(*list);
        QCOMPARE(list->ShownRows().size(), 40);
        ScrollToTheBottom(*list);
        QCOMPARE(list->ShownRows().size(), 45);
        ScrollToTheBottom(*list);
        QCOMPARE(list->ShownRows().size(), 45);
        // In name order, each with its address; those without one grey and alone.
        const QString first = list->ShownRows().first()->NameLabel()->text();
        QCOMPARE(first, QStringLiteral("Aiden Abbott"));
        int grey = 0;
        // Kind 3 marks a member without an address, so the number found has to agree with the "No
        // Email Address(5)" entry.
        for (TLMessageEmailSmsMemberUIItem *row : list->ShownRows())
            grey += row->RowKind() == 3 ? 1 : 0;
        QCOMPARE(grey, 5);
        QTest::mouseClick(window->findChildren<QPushButton *>().last(), Qt::LeftButton);
        window->onReturn();
        QVERIFY(!window->SidePanel()->isVisible());
    }

    // The second panel is opened while the first one's request is still under way. The title
    // changes at once, and when both answers are in, the list must hold the e-mail members, not
    // the group's users asked for earlier.
    void twoPanelsAnsweredInArrivalOrder()
    {
        auto window = Compose();
        QTest::mouseClick(window->GroupUsersListButton(), Qt::LeftButton);
        QTest::mouseClick(window->EmailMembersListButton(), Qt::LeftButton);
        QCOMPARE(window->PendingRequests().size(), 2);
        QCOMPARE(window->PanelTitle()->text(), QStringLiteral("Email Members"));
        // Waits for both answers; checking after the first could show a list that the second is
        // about to replace.
        QTRY_VERIFY_WITH_TIMEOUT(window->PendingRequests().isEmpty(), kSlowWaitMs);
        QCOMPARE(EntryTexts(*window->MemberList()),
                 (QStringList{"All Email Members(6)", "Can Receive Email(4)", "Unsubscribed Mail Service(1)"}));
        QCOMPARE(window->MemberList()->ShownRows().size(), 6);
    }

    // Type 1 is the whole group and type 2 the members of one channel; mode 1 is e-mail and mode 0
    // SMS. The type also picks the third entry: those without an address for the group, the
    // unsubscribed for a channel.
    void theFilterEntries_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("all users, e-mail") << 1 << 1
                                           << QStringList{"All Group Users(15)", "Can Receive Email(10)", "No Email Address(3)"};
        QTest::newRow("all users, SMS") << 1 << 0 << QStringList{"All Group Users(15)", "Can Receive SMS(10)", "No Phone Number(3)"};
        QTest::newRow("e-mail members") << 2 << 1
                                        << QStringList{"All Email Members(15)", "Can Receive Email(10)", "Unsubscribed Mail Service(2)"};
        QTest::newRow("SMS members") << 2 << 0
                                     << QStringList{"All SMS Members(15)", "Can Receive SMS(10)", "Unsubscribed SMS Service(2)"};
    }

    void theFilterEntries()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(QStringList, entries);
        TLMessageEmailSmsMemberUI list;
        list.resize(400, 400);
        list.show();
        list.SetMemberMode(mode);
        // The mode is set before this call, because the entries' wording and the addresses in the
        // rows depend on it. The 15 members fit into the first batch, so no scrolling is needed to
        // see them.
        list.UpdateMemberFilter(Record(10, 3, 2), type);
        QCOMPARE(EntryTexts(list), entries);
        QCOMPARE(list.ShownRows().size(), 15);
        // The unsubscribed appear under the All entry, grey with the address of the channel.
        const auto unsubscribed = std::find_if(list.ShownRows().begin(), list.ShownRows().end(),
                                               [](TLMessageEmailSmsMemberUIItem *row) { return row->RowKind() == 4; });
        QVERIFY(unsubscribed != list.ShownRows().end());
        QCOMPARE((*unsubscribed)->AddressLabel()->text(), mode == 1 ? QStringLiteral("u0@x.example") : QStringLiteral("+1 555 200"));
        // Each entry shows its own members; choosing it again starts from the top.
        QList<TLBasicComboxPopupItem *> items = list.Popup()->findChildren<TLBasicComboxPopupItem *>();
        // Emits the item's signal directly, which makes the choice without opening the popup.
        emit items.at(2)->SigPopupItem();
        QCOMPARE(list.ShownRows().size(), type == 1 ? 3 : 2);
        QCOMPARE(list.FilterBox()->GetText(), entries.at(2));
        // The current kind uses the same numbers as the rows: 2 for those who can receive, 3 for
        // those without an address, 4 for the unsubscribed.
        QCOMPARE(list.CurrentKind(), type == 1 ? 3 : 4);
        // Choosing the same entry again must build the list anew. If it added to the rows already
        // there, three would become six.
        emit items.at(2)->SigPopupItem();
        QCOMPARE(list.ShownRows().size(), type == 1 ? 3 : 2);
        emit items.at(1)->SigPopupItem();
        QCOMPARE(list.ShownRows().size(), 10);
        QCOMPARE(list.ShownRows().first()->RowKind(), 2);
    }

    // With no members the three entries still appear, each with a zero, and asking for the rows
    // gives an empty list.
    void emptyListsGiveZeroCountsAndNoRows()
    {
        TLMessageEmailSmsMemberUI list;
        list.SetMemberMode(1);
        list.UpdateMemberFilter(Record(0, 0, 0), 1);
        QCOMPARE(EntryTexts(list), (QStringList{"All Group Users(0)", "Can Receive Email(0)", "No Email Address(0)"}));
        QVERIFY(list.ShownRows().isEmpty());
    }

    void aNameWithTagsIsShownAsWritten()
    {
        TLMessageEmailSmsMemberUI list;
        BllSmsOrEmailReceiversMemberStructOut record;
        record.has_permission << Member(QStringLiteral("Riley <b>Park</b>"), QStringLiteral("r@x.example"));
        list.UpdateMemberFilter(record, 1);
        QLabel *name = list.ShownRows().first()->NameLabel();
        // As plain text the label shows the tags as characters instead of making the surname bold.
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QCOMPARE(name->text(), QStringLiteral("Riley <b>Park</b>"));
        // A tooltip has no such setting: Qt takes text that looks like rich text as markup, so the
        // name has to be escaped there.
        QVERIFY(name->toolTip().contains(QStringLiteral("&lt;b&gt;")));
    }

    void theEmailViewShowsItsReceivers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("all group users") << 0 << "All Group Users" << false;
        QTest::newRow("e-mail members") << 1 << "Email Members" << false;
        QTest::newRow("both") << 2 << "All Group Users" << true;
        // A mode outside 0 to 2 shows no receiver at all, rather than falling back to one of the
        // known ones.
        QTest::newRow("other") << 7 << QString() << false;
    }

    void theEmailViewShowsItsReceivers()
    {
        QFETCH(int, mode);
        QFETCH(QString, first);
        QFETCH(bool, second);
        TLShowEmailInfo view;
        view.SetEmailInfo(QStringLiteral("Visitor policy <update>"), QStringLiteral("<b>Hello</b>"), mode);
        view.show();
        // An empty expected text stands for a hidden label, so the text is compared only when one
        // is expected.
        QCOMPARE(view.FirstReceiver()->isVisibleTo(&view), !first.isEmpty());
        if (!first.isEmpty())
            QCOMPARE(view.FirstReceiver()->text(), first);
        QCOMPARE(view.SecondReceiver()->isVisibleTo(&view), second);
        // Subject and text hold angle brackets on purpose: both must come back as written, not be
        // read as markup and lose their tags.
        QCOMPARE(view.SubjectView()->toPlainText(), QStringLiteral("Visitor policy <update>"));
        QCOMPARE(view.TextView()->toPlainText(), QStringLiteral("<b>Hello</b>"));
        QVERIFY(view.TextView()->isReadOnly());
    }

    void newWindowsGoToTheScreensMiddleBySizesAlone()
    {
        QWidget window;
        window.resize(300, 200);
        MoveWidgetToScreenCenter(&window);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // QRect's right() is left() + width() - 1, so both differences are one less than the width
        // and the ones cancel out. For an area 1920 wide and a window of 300 this is (1919 - 299)
        // / 2 = 810. The area's own left and top are not added.
        QCOMPARE(window.pos(), QPoint(((available.right() - available.left()) - (window.geometry().right() - window.geometry().left())) / 2,
                                      ((available.bottom() - available.top()) - (window.geometry().bottom() - window.geometry().top())) / 2));
    }

    // The main window stays above every other window: where it stands over
    // the middle, a new window goes beside it, at the same height.
    void aNewWindowGoesBesideTheMainWindow()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget mainWindow;
        // The sizes leave room beside the main window. A centred quarter of the width leaves three
        // eighths free on either side, and the new window needs a fifth: with 1920 pixels that is
        // 720 free against 384 needed.
        mainWindow.resize(available.width() / 4, available.height() / 2);
        mainWindow.move(available.center() - QPoint(mainWindow.width() / 2, mainWindow.height() / 2));
        mainWindow.show();
        SetMainWindow(&mainWindow);
        QWidget window;
        window.resize(available.width() / 5, available.height() / 4);
        MoveWidgetToScreenCenter(&window);
        // Cleared before the checks, because a failed QVERIFY returns at once. The pointer would
        // then outlive the main window, which is a local of this test, and later tests would place
        // their windows by it.
        SetMainWindow(nullptr);
        QVERIFY(!QRect(window.pos(), window.size()).intersects(mainWindow.geometry()));
        QVERIFY(available.contains(QRect(window.pos(), window.size())));
        // Only the horizontal place gives way to the main window; the height is worked out as in
        // the test above.
        QCOMPARE(window.y(), ((available.bottom() - available.top()) - (window.geometry().bottom() - window.geometry().top())) / 2);
    }
};

// Supplies main() with the application object the widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstEmailCompose)
#include "tst_email_compose.moc"
