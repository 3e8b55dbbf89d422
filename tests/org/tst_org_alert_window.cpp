#include "alert/org_alert.h"
#include "alert/org_alert_message_box.h"
#include "alert/org_release_comment.h"
#include "alert/org_send_alert.h"
#include "alert/tl_org_alert_info.h"
#include "alert/ui_alert.h"
#include "alert/ui_alert_to_frame.h"
#include "alert/ui_org_alert_item.h"
#include "alert/ui_org_send_alert.h"
#include "bridge/tl_bllcontroller.h"
#include "directory/tl_internal_contact_members.h"
#include "directory/ui_sync.h"
#include "tl_basic_button.h"
#include "tl_basic_tree_widget.h"
#include "tl_busy_film.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_download_wait.h"
#include "tl_message_box_modal.h"
#include "tl_org_alert_test_support.h"
#include "tl_online_state.h"
#include "tl_painted_lines.h"
#include "tl_signed_in_identity.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"
#include "tl_text_edit.h"
#include "tl_text_highly_adaptive.h"
#include "ui_map_download_guide.h"

#include <QButtonGroup>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The Alert window through the real bridge: the type tree, the ongoing list
// with releases, and the Send Alert window with the send round trip.
namespace {

// The id is 4294967296 + 1001, so it does not fit in 32 bits: code that cut it would look for
// alert 1001, and the release request and its late answer would no longer match the item.
constexpr qint64 kDemoAlert = 4294968297;

// Text that is not a JSON object gives an empty object, so a comparison with an expected request
// fails instead of stopping the run.
QJsonObject Parsed(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Finds a type or an action by the exact text shown in column 0, at any depth. A type name that is
// shortened for display is not found by its full name, and of several rows with the same text the
// first is taken. Null when there is none.
QTreeWidgetItem *Row(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}



// The window's item of the alert, null while it has none.
UI_OrgAlertItem *ItemOf(const OrgAlert *window, qint64 alertId)
{
    for (UI_OrgAlertItem *item : window->ItemsInOrder())
        if (item->AlertInfo().alert_id == alertId)
            return item;
    return nullptr;
}

// Builds an alert without action, information, sender or units; tests that need those fields set
// them afterwards.
CallbackV50BizAlertInfoStructOut Alert(qint64 id, qint64 time)
{
    CallbackV50BizAlertInfoStructOut alert;
    alert.alert_id = id;
    alert.alert_type = QStringLiteral("Shelter");
    alert.alert_time = time;
    return alert;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init and cleanup around each
// test and, where a _data slot exists, around each of its rows. The helpers stand outside the
// slots section so that they are not run as tests.
class TestOrgAlertWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void typesAndOngoingList();
    void orderByUnsignedTime();
    void itemTexts_data();
    void itemTexts();
    void aLongAlertTextKeepsItsItemShort_data();
    void aLongAlertTextKeepsItsItemShort();
    void stackedMarksStayInTheirField();
    void seeMoreOpensUnitDetails();
    void permissions_data();
    void permissions();
    void releaseRoundTrip();
    void releaseFailureAndGuard();
    void aLongCrisisKeepsTheReleaseWindowOnTheScreen_data();
    void aLongCrisisKeepsTheReleaseWindowOnTheScreen();
    void sendRoundTrip_data();
    void sendRoundTrip();
    void sendWindowUnitOrder();
    void sendWindowNumbersUnitsByValue();
    void sendChecksAndLimits();
    void sendResultsMatchPending();
    void aSendAnsweredAfterItsTimeOut_data();
    void aSendAnsweredAfterItsTimeOut();
    void offlineAndRefused();
    void aDirectoryDownloadThatNeverEndsStopsAfterAWait();

private:
    void openWindow();
    OrgSendAlert *openSendWindow(const QString &action);
    void confirm();

    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    BLLController *m_controller = nullptr;
    // Set by openWindow and reset by cleanup; a test that uses it has to call openWindow first.
    OrgAlert *m_window = nullptr;
};

// Runs once. The demo home is prepared before the controller instance is first asked for, and both
// then serve the whole run.
void TestOrgAlertWindow::initTestCase()
{
    QVERIFY(PrepareDemoHome(m_home, m_standIn));
    m_controller = BLLController::GetInstance();
    SilenceOrgAlertOutputs();
}

void TestOrgAlertWindow::init()
{
    QVERIFY(StartAlexSession(m_standIn, m_controller));
    // The alert list arrives some time after the sign-in, so the test body waits for the one demo
    // alert. Tests rely on it: they take the first item of the list or count from one.
    QTRY_COMPARE_WITH_TIMEOUT(TLOrgAlertInfo::GetInstance()->GetAlertList().size(), 1, kSlowWaitMs);
}

// Leaves nothing of a test behind in the shared instances, also when the test stopped early at a
// failed check with windows still open.
void TestOrgAlertWindow::cleanup()
{
    OrgSendAlert::GetUnInstance();
    // GetInstance is also what openWindow uses to obtain the window, so the check keeps a test
    // that opened none from creating one here just to close it.
    if (OrgAlert::HasInstance())
        OrgAlert::GetInstance()->close();
    m_window = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<UI_MessageBoxModal *>(window) || qobject_cast<OrgReleaseComment *>(window) ||
            qobject_cast<OrgAlertMessageBox *>(window))
            window->deleteLater();
    // Takes the boxes the test left unread, so that the next test does not find them among its
    // own.
    TakeShownBoxes();
    // deleteLater only posts an event. Handing out the deferred deletions here makes the windows
    // go now, before the next test searches the top-level windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An empty list clears the handler, which outlives the test. Without it the wait in init for
    // one alert could be met by the old list before the new session has delivered its own.
    TLOrgAlertInfo::GetInstance()->onV50BizAlertListInfo(CallbackV50BizAlertListInfoStructOut());
    QTRY_VERIFY(!TLOrgAlertInfo::GetInstance()->IsDraining());
}

void TestOrgAlertWindow::cleanupTestCase()
{
    BLLController::GetUnInstance();
}

// QVERIFY returns from this helper alone: when the window is not exposed the test is marked as
// failed, but its body goes on.
void TestOrgAlertWindow::openWindow()
{
    m_window = OrgAlert::GetInstance();
    m_window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}


// Clicks a row of the type tree and returns the send window that came of it. Null means that the
// row is missing or that the window refused to open, which some tests expect. QVERIFY cannot be
// used here, as its bare return does not fit a method with a result.
OrgSendAlert *TestOrgAlertWindow::openSendWindow(const QString &action)
{
    QTreeWidgetItem *row = Row(m_window->Ui()->alertTree, action);
    if (!row)
        return nullptr;
    m_window->onAlertTreeItemClicked(row, 0);
    return OrgSendAlert::HasInstance() ? OrgSendAlert::GetInstance() : nullptr;
}

// Accepts the question that follows the send window's own button. The request goes out after this
// click, so tests script its reply before they call confirm.
void TestOrgAlertWindow::confirm()
{
    UI_MessageBoxModal *box = OpenConfirmation();
    QVERIFY(box);
    QCOMPARE(box->OkButton()->text(), QString("Send"));
    box->OkButton()->click();
}

void TestOrgAlertWindow::typesAndOngoingList()
{
    openWindow();
    BasicTreeWidget *tree = m_window->Ui()->alertTree;
    // The tree is flattened into one string for each type, such as "Lockdown [Hold/Lockdown,
    // Secure/Lockdown]": column 0 of an action is its name and column 1 the type it belongs to.
    // One comparison then covers names, nesting and order.
    QStringList shape;
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
        QTreeWidgetItem *type = tree->topLevelItem(top);
        QStringList actions;
        for (int child = 0; child < type->childCount(); ++child)
            actions << type->child(child)->text(0) + "/" + type->child(child)->text(1);
        // The type's name is read from the user role, because the text in column 0 may be
        // shortened to fit the tree.
        shape << type->data(0, Qt::UserRole).toString() + (actions.isEmpty() ? QString() : " [" + actions.join(", ") + "]");
        QVERIFY(type->isExpanded() || type->childCount() == 0);
    }
    QCOMPARE(shape, (QStringList{"Lockdown [Hold/Lockdown, Secure/Lockdown]", "Shelter [Tornado/Shelter, Hazmat/Shelter]",
                                 "Evacuation", "Reunification at the District Stadium North Parking Area"}));
    // The fourth type has a name too wide for the column. Its text ends in an ellipsis, as one
    // character or as three dots, while the user role and the tool tip still hold the full name.
    QTreeWidgetItem *wide = tree->topLevelItem(3);
    QVERIFY(wide->text(0).endsWith(QChar(0x2026)) || wide->text(0).endsWith("..."));
    QVERIFY(wide->text(0) != wide->data(0, Qt::UserRole).toString());
    QVERIFY(wide->toolTip(0).contains("Reunification at the District Stadium"));

    const QList<UI_OrgAlertItem *> items = m_window->ItemsInOrder();
    QCOMPARE(items.size(), 1);
    // Line breaks become bars, so an expected part that ends in a bar also proves that the field
    // ends there.
    const QString text = items.first()->TextView()->toPlainText().replace('\n', '|');
    for (const QString &part : {"Crisis: Lockdown|", "Action: Secure|", "Sent from: Jamie Chen (Teaching Staff) |",
                                "Alert to: 2 units|Administration, Support Staff|", "Information: Police activity"})
        QVERIFY2(text.contains(part), qPrintable(part));
    QVERIFY(items.first()->ReleaseButton()->isVisibleTo(m_window));
    QVERIFY(items.first()->height() > 0);
}

void TestOrgAlertWindow::orderByUnsignedTime()
{
    openWindow();
    TLOrgAlertInfo *handler = TLOrgAlertInfo::GetInstance();
    // A time of -1 read as unsigned is the largest value there is, so alert 12 belongs at the top;
    // a signed comparison would put it last. Each alert goes to the handler as well as to the
    // window, because the rebuild below reads the handler.
    for (const CallbackV50BizAlertInfoStructOut &alert : {Alert(11, 100), Alert(12, -1), Alert(13, 300)}) {
        handler->AddAlert(alert);
        m_window->onV50AppendAlertInfo(alert);
    }
    // A second append of a listed alert adds nothing.
    m_window->onV50AppendAlertInfo(Alert(13, 5));
    QList<qint64> order;
    for (UI_OrgAlertItem *item : m_window->ItemsInOrder())
        order << item->AlertInfo().alert_id;
    // Newest first: 12 with the wrapped time, the demo alert with its real time, then 300 and 100.
    // Alert 13 also keeps its place, although the repeated append carried the time 5, which would
    // have moved it behind alert 11.
    QCOMPARE(order, (QList<qint64>{12, kDemoAlert, 13, 11}));
    // A rebuild from the handler gives the same order.
    m_window->loadAlertList();
    // Items dropped by the rebuild may still wait for their deletion; they go first, so that the
    // order is read from the new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    order.clear();
    for (UI_OrgAlertItem *item : m_window->ItemsInOrder())
        order << item->AlertInfo().alert_id;
    QCOMPARE(order, (QList<qint64>{12, kDemoAlert, 13, 11}));
}

void TestOrgAlertWindow::itemTexts_data()
{
    QTest::addColumn<QString>("senderName");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("expected");
    // The first two rows are about the sender's unit, which itemTexts leaves unset. The signed-in
    // user's own alert takes a unit from the user's identity, while another sender's name stands
    // alone, without empty brackets.
    QTest::newRow("own alert without units") << "Alex Moreno" << 1 << "Sent from: Alex Moreno (Main Building) |";
    QTest::newRow("another's alert without units") << "Riley Park" << 1 << "Sent from: Riley Park|";
    QTest::newRow("one unit, no count") << "Riley Park" << 1 << "Alert to: Unit 0|";
    QTest::newRow("two units, a count") << "Riley Park" << 2 << "Alert to: 2 units|Unit 0, Unit 1|";
}

void TestOrgAlertWindow::itemTexts()
{
    QFETCH(QString, senderName);
    QFETCH(int, units);
    QFETCH(QString, expected);
    CallbackV50BizAlertInfoStructOut alert = Alert(21, 1);
    // The type holds markup on purpose. The item shows its text as HTML, so an unescaped type
    // would lose its tags in the plain text, and the check for "<b>Shelter</b>" below would fail.
    alert.alert_type = "<b>Shelter</b>";
    alert.sender_name = senderName;
    alert.alert_scope = 3;
    for (int index = 0; index < units; ++index) {
        BizAlertUnitInfo unit;
        unit.unit_name = QStringLiteral("Unit %1").arg(index);
        alert.alert_units << unit;
    }
    UI_OrgAlertItem item(nullptr);
    // The item stands alone here, without a window or a list. Initialised with false it keeps its
    // release button hidden, which the last check confirms.
    item.V50InitWithAlertInfo(alert, false);
    const QString text = item.TextView()->toPlainText().replace('\n', '|');
    QVERIFY2(text.contains(expected), qPrintable(text));
    QVERIFY(text.contains("Crisis: <b>Shelter</b>|"));
    // Neither an action nor information: no heading for them.
    QVERIFY2(!text.contains("Action:") && !text.contains("Information:") && !text.contains("()"), qPrintable(text));
    QVERIFY(item.ReleaseButton()->isHidden());
}

// An alert's texts from the service can be of any length: a member's
// alert with a crisis, action, sender or information of thousands of
// characters gets an item as short as one with short texts but for that
// field, which is cut with "...".
void TestOrgAlertWindow::aLongAlertTextKeepsItsItemShort_data()
{
    QTest::addColumn<QString>("field"); // the key the member's alert carries it under
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("start"); // what the field shows of it first
    // The texts are about ten thousand characters long: 8 times 1250 here, 13 times 800 in the
    // next row. Both forms are needed, since words can wrap at their spaces while one long word
    // has no place to break.
    QTest::newRow("crisis of one long word") << "alert_type" << QStringLiteral("Lockdown").repeated(1250) << "Crisis: "
                                             << "LockdownLockdown";
    QTest::newRow("crisis in words") << "alert_type" << QStringLiteral("Lockdown now ").repeated(800) << "Crisis: "
                                     << "Lockdown now Lockdown";
    QTest::newRow("action") << "alert_action" << QStringLiteral("Hold").repeated(2500) << "Action: " << "HoldHold";
    QTest::newRow("sender") << "sender_name" << QStringLiteral("Jamie").repeated(2000) << "Sent from: "
                            << "JamieJamie";
    QTest::newRow("information in words") << "alert_info" << QStringLiteral("Lock every door and wait. ").repeated(400)
                                          << "Information: " << "Lock every door and wait. Lock";
    QTest::newRow("information of one long word") << "alert_info" << QStringLiteral("Wait").repeated(2500)
                                                  << "Information: " << "WaitWait";
}

void TestOrgAlertWindow::aLongAlertTextKeepsItsItemShort()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, heading);
    QFETCH(QString, start);
    openWindow();
    // Has another member raise an alert through the service, with one field replaced. A key that
    // is among the defaults is overwritten and any other, such as sender_name, is added. An answer
    // without an id gives 0, which the check after the calls catches.
    const auto raise = [this](const QString &key, const QString &value) {
        QJsonObject request{{"op", "peer"},           {"account", "jamie.chen"},   {"action", "org_alert"},
                            {"alert_type", "Lockdown"}, {"alert_action", "Hold"}, {"alert_info", "Stay inside"}};
        request.insert(key, value);
        return qint64(m_standIn.control(request).value("alert_id").toDouble());
    };
    // Two alerts are raised that differ in the one field, so the short one serves as the measure
    // for the height of the long one.
    const qint64 longId = raise(field, text);
    const qint64 shortId = raise("alert_info", "Stay inside");
    QVERIFY(longId != 0 && shortId != 0);
    QTRY_VERIFY_WITH_TIMEOUT(ItemOf(m_window, longId) && ItemOf(m_window, shortId), kSlowWaitMs);
    UI_OrgAlertItem *cut = ItemOf(m_window, longId);
    UI_OrgAlertItem *whole = ItemOf(m_window, shortId);
    const QString shown = cut->TextView()->toPlainText().replace('\n', '|');
    const int from = shown.indexOf(heading + start);
    QVERIFY2(from >= 0, qPrintable(shown.left(300)));
    // Takes the field from its heading up to the next line break. It has to end in "..." and to
    // hold no "<", so the cut must not leave a piece of markup in the visible text.
    const QString value = shown.mid(from, shown.indexOf('|', from) - from);
    QVERIFY2(value.endsWith("...") && !value.contains('<'), qPrintable(value.right(100)));
    QTextDocument *document = cut->TextView()->document();
    // A word that found no place to break would make the document wider than the width it was laid
    // out for.
    QVERIFY2(document->size().width() <= document->textWidth(), qPrintable(QString::number(document->size().width())));
    // The cut field may take more lines than its short counterpart, but no more than 75 units at
    // the item's scale. The other fields are the same in both items, so they add nothing to the
    // difference.
    const int fieldRoom = ScaleTruncated(75, cut->GetDpiScale());
    QVERIFY2(cut->height() <= whole->height() + fieldRoom,
             qPrintable(QStringLiteral("%1 beside %2").arg(cut->height()).arg(whole->height())));
}

// Marks stacked on a letter reach far above and below its line: the field
// paints within its own lines, so the fields around it look as they do
// beside a plain action.
void TestOrgAlertWindow::stackedMarksStayInTheirField()
{
    openWindow();
    const QString marked = WithStackedMarks(QStringLiteral("Hold"));
    const auto raise = [this](const QString &action) {
        return qint64(m_standIn
                          .control(QJsonObject{{"op", "peer"},
                                               {"account", "jamie.chen"},
                                               {"action", "org_alert"},
                                               {"alert_type", "Lockdown"},
                                               {"alert_action", action},
                                               {"alert_info", "Stay inside"}})
                          .value("alert_id")
                          .toDouble());
    };
    const qint64 markedId = raise(marked);
    const qint64 plainId = raise("Hold");
    QVERIFY(markedId != 0 && plainId != 0);
    QTRY_VERIFY_WITH_TIMEOUT(ItemOf(m_window, markedId) && ItemOf(m_window, plainId), kSlowWaitMs);
    // Both items are painted line by line and compared as pictures, since marks that spill over
    // from the action would change the look of its neighbours without changing their text. Equal
    // line counts come first, so that the lines can be set side by side.
    const QList<QPair<QString, QImage>> beside = PaintedLines(ItemOf(m_window, markedId)->TextView());
    const QList<QPair<QString, QImage>> plain = PaintedLines(ItemOf(m_window, plainId)->TextView());
    QCOMPARE(beside.size(), plain.size());
    // All but the action itself, and a time that ticked between the two alerts.
    const LineComparison lines = CompareLines(beside, plain);
    QVERIFY2(lines.alike >= plain.size() - 2, qPrintable(QString::number(lines.alike)));
    QVERIFY2(lines.paintedOtherwise.isEmpty(), qPrintable(lines.paintedOtherwise.join(" | ")));
}

void TestOrgAlertWindow::seeMoreOpensUnitDetails()
{
    openWindow();
    QStringList names;
    // The names run from "Building 499" down to "Building 000", padded to three digits, far more
    // than fit into 1120 pixels.
    for (int index = 0; index < 500; ++index)
        names << QStringLiteral("Building %1").arg(499 - index, 3, 10, QChar('0'));
    QFont font = m_window->font();
    font.setPixelSize(14);
    const QString fitted = UI_OrgAlertItem::FittedTargetText(names.join(", "), font, 1120);
    QVERIFY(fitted.endsWith("...See More</a>"));
    // What stands before the link is the part of the list that was kept. These names hold nothing
    // that HTML escapes, so its length equals the number of characters taken from the joined list.
    const QString cut = fitted.left(fitted.indexOf(" <a href"));
    const QFontMetrics metrics(font);
    // The room for the names is the full width less that of " ...See More". The two checks that
    // follow pin the cut from both sides: the kept text stays below the limit, and one character
    // more reaches or passes it.
    const int limit = 1120 - metrics.horizontalAdvance(" ...See More");
    // The longest prefix that stays below the limit.
    QVERIFY(metrics.horizontalAdvance(cut) < limit);
    QVERIFY(metrics.horizontalAdvance(names.join(", ").left(cut.size() + 1)) >= limit);
    // A text that fits gets no link, but it is still escaped, as it goes into the item's HTML
    // either way.
    QCOMPARE(UI_OrgAlertItem::FittedTargetText("A & B", font, 1120), QString("A &amp; B"));

    CallbackV50BizAlertInfoStructOut alert = Alert(31, 1);
    alert.alert_scope = 3;
    for (const QString &name : {"b hall", "Annex", "Cafe"}) {
        BizAlertUnitInfo unit;
        unit.unit_name = name;
        alert.alert_units << unit;
    }
    auto *item = new UI_OrgAlertItem(m_window);
    item->V50InitWithAlertInfo(alert, false);
    const QString html = item->AlertHtml();
    // The link opens the full list in a window of its own; the item's HTML has to stay as it was,
    // so the click must not navigate the text view.
    item->onAlertInfoAnchorClicked(QUrl("http:"));
    QCOMPARE(item->AlertHtml(), html);
    auto *frame = OpenWindow<UIAlertToFrame>();
    QVERIFY(frame);
    QCOMPARE(frame->windowTitle(), QString("Unit Details"));
    QStringList rows;
    for (int row = 0; row < frame->Table()->rowCount(); ++row)
        rows << frame->Table()->item(row, 0)->text();
    // The rows are numbered and sorted without regard to case: "b hall" stands between "Annex" and
    // "Cafe", where a plain comparison of character codes would put it last.
    QCOMPARE(rows, (QStringList{"1. Annex", "2. b hall", "3. Cafe"}));
    frame->close();
    // This item was made by the test as a child of the window, so the test removes it again
    // itself.
    delete item;
}

void TestOrgAlertWindow::permissions_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("mayManage");
    QTest::addColumn<bool>("mayRelease");
    // The first account may do both and the second neither, so each check below is made once with
    // the button shown and once with it hidden.
    QTest::newRow("alex.moreno") << "alex.moreno" << "Harbour-Demo-2024" << true << true;
    QTest::newRow("jamie.chen") << "jamie.chen" << "Lighthouse-Demo-7" << false << false;
}

void TestOrgAlertWindow::permissions()
{
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(bool, mayManage);
    QFETCH(bool, mayRelease);
    bool online = false;
    // Serves as the context of the connection. It is declared after the flag and so destroyed
    // before it, which cuts the connection before the captured reference ends.
    QObject watcher;
    connect(m_controller, &BLLController::SigUserAuthState, &watcher,
            [&](CallbackUserAuthStateStructOut tag) { online = online || tag.auth_state == 125; });
    // init has already signed in the usual account; this signs in the account of the row, and the
    // window is opened only after that login has been reported.
    m_controller->BllLogin(account, password, 3, true, false, 0, QString());
    QTRY_VERIFY_WITH_TIMEOUT(online, kSlowWaitMs);
    SetLoginnedAccount(account);
    openWindow();
    UI_Alert *ui = m_window->Ui();
    QVERIFY(ui->createGroupBtn->isHidden());
    // Emitting the group's signal switches the tab as a click would: 1 is the tab with the alert
    // groups, 0 the one with the types and the ongoing list.
    emit ui->tabGroup->idClicked(1);
    QCOMPARE(ui->createGroupBtn->isVisible(), mayManage);
    // Its round picture is drawn square, as on the notice groups' button.
    QCOMPARE(ui->createGroupBtn->width(), ui->createGroupBtn->height());
    QVERIFY(ui->alertGroupTree->topLevelItemCount() > 0);
    // The edit and delete buttons are checked after a group has been clicked, with the same
    // permission as the create button.
    m_window->onAlertGroupTreeItemClicked(ui->alertGroupTree->topLevelItem(0), 0);
    QCOMPARE(ui->editGroupBtn->isVisible(), mayManage);
    QCOMPARE(ui->deleteGroupBtn->isVisible(), mayManage);
    emit ui->tabGroup->idClicked(0);
    QVERIFY(ui->createGroupBtn->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->ItemsInOrder().isEmpty(), kSlowWaitMs);
    QCOMPARE(m_window->ItemsInOrder().first()->ReleaseButton()->isVisibleTo(m_window), mayRelease);
    // A type click: the send window, or the refusal.
    OrgSendAlert *send = openSendWindow("Hold");
    QCOMPARE(send != nullptr, mayRelease);
    QCOMPARE(TakeShownBoxes(), mayRelease ? QStringList()
                                          : QStringList{"Notification: Sorry, you don't have permission to send alert."});
    // A property update while the group tab shows applies at once.
    emit ui->tabGroup->idClicked(1);
    // The scripted property turns the permission round: an account that may manage gets 0 and must
    // lose the button, one that may not gets 1 and must gain it. The update itself is passed
    // empty, so the new value has to be fetched by the window.
    m_standIn.scriptReply("GetUserOrgProperty", JsonText(QJsonObject{{"alert_group", mayManage ? 0 : 1}}));
    m_window->onUserOrgPropertyUpdate(BllGetUserOrgPropertyStructOut());
    QCOMPARE(ui->createGroupBtn->isVisible(), !mayManage);
}

void TestOrgAlertWindow::releaseRoundTrip()
{
    openWindow();
    UI_OrgAlertItem *item = m_window->ItemsInOrder().first();
    item->ReleaseButton()->click();
    auto *comment = OpenWindow<OrgReleaseComment>();
    QVERIFY(comment);
    QCOMPARE(comment->windowTitle(), QString("Release Alert"));
    comment->Input()->setPlainText(QString(120, 'x'));
    // The input cuts a longer text instead of refusing it: of 120 characters the first 100 remain.
    QCOMPARE(comment->Input()->toPlainText(), QString(100, 'x'));
    comment->Input()->setPlainText("  All clear  ");
    comment->findChild<QPushButton *>("release_confirm_btn")->click();
    // The texts are compared literally, which shows two things at once: the spaces around the
    // comment are trimmed, and the alert id goes out with all its digits.
    QCOMPARE(RequestTexts(m_standIn, "OrgAlertReleaseReq"), QStringList{QStringLiteral(R"({"alert_id":%1,"info":"All clear"})").arg(kDemoAlert)});
    QVERIFY(m_window->Ui()->sendingShadow->isVisible());
    // The guard of a release runs for 130 seconds. It exists while an answer is awaited and is
    // gone once the result has come.
    QVERIFY(m_window->SendTimer() && m_window->SendTimer()->interval() == 130000);
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: Success."});
    QVERIFY(m_window->Ui()->sendingShadow->isHidden());
    QVERIFY(!m_window->SendTimer());
    QVERIFY(m_window->ItemsInOrder().isEmpty());
    // The alert has to leave the handler too, or the next rebuild of the list from it would bring
    // the released item back.
    QVERIFY(TLOrgAlertInfo::GetInstance()->GetAlertList().isEmpty());
}

// The release asks about the alert by its crisis, which can be of any
// length: the window keeps to the screen, its text scrolling within it, the
// crisis cut so that the question keeps its end, and its input and buttons
// stay in view.
void TestOrgAlertWindow::aLongCrisisKeepsTheReleaseWindowOnTheScreen_data()
{
    QTest::addColumn<QString>("crisis");
    QTest::newRow("one long word") << QStringLiteral("Lockdown").repeated(1250);
    QTest::newRow("words") << QStringLiteral("Lockdown now ").repeated(800);
}

void TestOrgAlertWindow::aLongCrisisKeepsTheReleaseWindowOnTheScreen()
{
    QFETCH(QString, crisis);
    openWindow();
    const qint64 id = qint64(m_standIn
                                 .control(QJsonObject{{"op", "peer"},
                                                      {"account", "jamie.chen"},
                                                      {"action", "org_alert"},
                                                      {"alert_type", crisis}})
                                 .value("alert_id")
                                 .toDouble());
    QVERIFY(id != 0);
    QTRY_VERIFY_WITH_TIMEOUT(ItemOf(m_window, id), kSlowWaitMs);
    ItemOf(m_window, id)->ReleaseButton()->click();
    auto *comment = OpenWindow<OrgReleaseComment>();
    QVERIFY(comment);
    QVERIFY(QTest::qWaitForWindowExposed(comment));
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    // Measured against the available area of the screen, which leaves out room taken by bars of
    // the desktop.
    QVERIFY2(comment->height() <= workArea.height(),
             qPrintable(QStringLiteral("%1 of %2").arg(comment->height()).arg(workArea.height())));
    // The start and the end of the question are checked apart: the crisis is cut inside its
    // brackets, so the closing "] ?" survives after the dots.
    QVERIFY(comment->TextView()->toPlainText().startsWith("Are you sure you want to release this Alert [Lockdown"));
    QVERIFY2(comment->TextView()->toPlainText().endsWith("...] ?"), qPrintable(comment->TextView()->toPlainText().right(40)));
    QCOMPARE(comment->TextView()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // Being visible is not enough for these two, as a widget can lie outside its window. Their
    // rectangles are mapped into the window's coordinates and must lie within it entirely.
    for (QWidget *shown : {static_cast<QWidget *>(comment->Input()),
                           static_cast<QWidget *>(comment->findChild<QPushButton *>("release_confirm_btn"))})
        QVERIFY(comment->rect().contains(QRect(shown->mapTo(comment, QPoint(0, 0)), shown->size())));
    comment->close();
}

void TestOrgAlertWindow::releaseFailureAndGuard()
{
    openWindow();
    // Has to be set before the release starts, so that its guard runs 50 ms instead of the usual
    // 130 seconds.
    m_window->SetReleaseTimeoutMs(50);
    UI_OrgAlertItem *item = m_window->ItemsInOrder().first();
    // The library takes the request but nothing answers: the guard ends the wait.
    ScriptReplyWithoutResult(m_standIn, "OrgAlertReleaseReq", QJsonObject{{"req_seq_id", 901}});
    // Calls the slot directly, past the comment window, with no comment at all; the request still
    // starts a wait.
    item->onReleaseComment(QString());
    QVERIFY(m_window->Ui()->sendingShadow->isVisible());
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: Sorry, failed to release this Alert due to network error."});
    QVERIFY(m_window->Ui()->sendingShadow->isHidden());
    // A success arriving late still removes the item.
    m_standIn.inject(222, {QStringLiteral(R"({"res_seq_id":901,"alert_id":%1,"result":1})").arg(kDemoAlert)});
    // The late answer carries 901, the number the scripted reply gave to the request. The user has
    // already been told of a failure, so the success is announced as well and the item goes.
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: Success."});
    QVERIFY(m_window->ItemsInOrder().isEmpty());
    // A failure keeps the item.
    TLOrgAlertInfo::GetInstance()->AddAlert(Alert(41, 1));
    // Alert 41 was put into the handler and the window by the test; the service never raised it.
    // The message is the same as the one the guard gives.
    m_window->onV50AppendAlertInfo(Alert(41, 1));
    m_window->ItemsInOrder().first()->onReleaseComment("x");
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: Sorry, failed to release this Alert due to network error."});
    QCOMPARE(m_window->ItemsInOrder().size(), 1);
    // Not taken by the library.
    m_standIn.scriptReply("OrgAlertReleaseReq", JsonText(QJsonObject()));
    m_window->ItemsInOrder().first()->onReleaseComment("x");
    // An empty reply holds no request number, so there is nothing to wait for: the box is there at
    // once and the shadow is hidden again.
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Network unavailable, please check your network settings."});
    QVERIFY(m_window->Ui()->sendingShadow->isHidden());
}

void TestOrgAlertWindow::sendRoundTrip_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QJsonObject>("request");
    const QJsonObject base{{"crisis", "Lockdown"}, {"account", "alex.moreno"}, {"action", "Hold"}, {"info", "Gate A"}};
    QJsonObject all = base;
    // The scope tells the service how to read the target: 2 stands for all units and goes with an
    // empty list, 3 for the units listed, and 4 for an alert group, which is named by group_id and
    // has no unit list.
    all.insert("scope", 2);
    all.insert("unit_arr", QJsonArray());
    QJsonObject one = base;
    one.insert("scope", 3);
    one.insert("unit_arr", QJsonArray{"d-300"});
    QJsonObject group = base;
    group.insert("scope", 4);
    // This group id lies above 2147483647, the largest signed 32-bit value, so a cut on the way
    // into the request would show in the comparison.
    group.insert("group_id", 3000000001.0);
    // A type without actions is sent with an empty action, and its window title has no colon.
    QJsonObject leaf{{"crisis", "Evacuation"}, {"account", "alex.moreno"}, {"action", ""}, {"info", "Gate A"},
                     {"scope", 3}, {"unit_arr", QJsonArray{"d-300"}}};
    QTest::newRow("all units") << "Hold" << "all" << "Lockdown:Hold" << "all units" << all;
    QTest::newRow("one unit") << "Hold" << "Support Staff" << "Lockdown:Hold" << "Support Staff" << one;
    QTest::newRow("alert group") << "Hold" << "group" << "Lockdown:Hold" << "Crisis Response Team" << group;
    QTest::newRow("type without actions") << "Evacuation" << "Support Staff" << "Evacuation" << "Support Staff" << leaf;
}

void TestOrgAlertWindow::sendRoundTrip()
{
    QFETCH(QString, action);
    QFETCH(QString, choice);
    QFETCH(QString, title);
    QFETCH(QString, target);
    QFETCH(QJsonObject, request);
    openWindow();
    OrgSendAlert *send = openSendWindow(action);
    QVERIFY(send);
    QCOMPARE(send->windowTitle(), title);
    UI_OrgSendAlert *ui = send->Ui();
    // Nothing is chosen yet, so there is nothing to send; the button comes alive with the first
    // choice below.
    QVERIFY(!ui->okBtn->isEnabled());
    if (choice == "all") {
        ui->selectAllCheckBox->click();
    } else if (choice == "group") {
        ui->alertGroupRadio->click();
        // In the group table column 2 holds the radio button and column 4 the name; in the unit
        // table further down the check box is in column 2 too, but the name in column 3.
        for (int row = 0; row < ui->groupTable->rowCount(); ++row)
            if (ui->groupTable->item(row, 4)->text() == target)
                ui->groupTable->cellWidget(row, 2)->findChild<QRadioButton *>()->click();
    } else {
        for (int row = 0; row < ui->unitTable->rowCount(); ++row)
            if (ui->unitTable->item(row, 3)->text() == choice)
                ui->unitTable->cellWidget(row, 2)->findChild<QCheckBox *>()->click();
    }
    QCOMPARE(ui->alertToLabel->text(), target);
    QVERIFY(ui->okBtn->isEnabled());
    ui->infoEdit->setPlainText("  Gate A ");
    ui->okBtn->click();
    confirm();
    const QStringList sent = RequestTexts(m_standIn, "OrgAlertSendReq");
    QCOMPARE(sent.size(), 1);
    // Compared as parsed objects, so the order of the keys does not matter. The information was
    // typed as "  Gate A " and has to arrive trimmed.
    QCOMPARE(Parsed(sent.first()), request);
    // The request is remembered by the Alert window, not by the send window, until its result
    // comes; that is how a result finds its send.
    QCOMPARE(m_window->PendingSends().size(), 1);
    QVERIFY(ui->sendingShadow->isVisible());
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: The alert has been sent."});
    // The send window removes itself by a posted deletion, which has to be handed out before its
    // absence can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!OrgSendAlert::HasInstance());
    QVERIFY(m_window->PendingSends().isEmpty());
    // The sent alert stands at the top, sent by the user.
    UI_OrgAlertItem *top = m_window->ItemsInOrder().first();
    QCOMPARE(top->AlertInfo().alert_type, request.value("crisis").toString());
    // The request carried the account name alex.moreno, while the new item shows the person's
    // display name and unit.
    QCOMPARE(top->AlertInfo().sender_account, QString("Alex Moreno"));
    QCOMPARE(top->AlertInfo().sender_unit.value(0).unit_name, QString("Administration"));
    QVERIFY(top->AlertInfo().alert_id > 0xFFFFFFFFLL);
    // The demo alert and the new one: the sent alert is entered in the handler as well as in the
    // window's list.
    QCOMPARE(TLOrgAlertInfo::GetInstance()->GetAlertList().size(), 2);
}

void TestOrgAlertWindow::sendWindowUnitOrder()
{
    openWindow();
    // The own unit first, then other buildings, managed buildings and the rest,
    // each in pinyin order; units of one name keep their own ids.
    m_standIn.scriptReply("GetInternalContactorDept",
                          JsonText(QJsonObject{{"contact_dept_arr",
                                       QJsonArray{QJsonObject{{"id", "g-2"}, {"name", "Gym"}},
                                                  QJsonObject{{"id", "r-2"}, {"name", "b-rest"}},
                                                  QJsonObject{{"id", "d-200"}, {"name", "Teaching Staff"}},
                                                  QJsonObject{{"id", "d-100"}, {"name", "Zeta Office"}},
                                                  QJsonObject{{"id", "g-1"}, {"name", "Gym"}},
                                                  QJsonObject{{"id", "d-300"}, {"name", "Support Staff"}},
                                                  QJsonObject{{"id", "r-1"}, {"name", "A-rest"}}}}}));
    // Two alert groups of one name, as another device may have left them.
    QJsonArray alertGroups;
    // The first pair names its type and the others follow it. The ids reach from 7102 to
    // 3000000001, and the last two names are out of order, so the table has to sort them.
    for (const auto &[id, name] : {std::pair<qint64, QString>{7102, "Bus Drivers"}, {7103, "Bus Drivers"},
                                  {7104, "District Office Staff"}, {3000000001, "Crisis Response Team"}})
        alertGroups.append(QJsonObject{{"group_id", QJsonValue(id)}, {"group_name", name}, {"creator", 5001}});
    m_standIn.scriptReply("GetAlertGroupList", JsonText(QJsonObject{{"alert_group_arr", alertGroups}}));
    OrgSendAlert *send = openSendWindow("Hold");
    QVERIFY(send);
    QTableWidget *table = send->Ui()->unitTable;
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        auto *box = table->cellWidget(row, 2)->findChild<QCheckBox *>();
        rows << table->item(row, 3)->text() + "=" + send->UnitIdOf(box);
    }
    // Zeta Office leads as the own unit although its name sorts last. Support Staff comes before
    // Teaching Staff although the reply had them the other way round. A-rest, b-rest and Gym show
    // that case is ignored, and the two Gyms keep the order of the reply, g-2 before g-1.
    QCOMPARE(rows, (QStringList{"Zeta Office=d-100", "Support Staff=d-300", "Teaching Staff=d-200", "A-rest=r-1",
                                "b-rest=r-2", "Gym=g-2", "Gym=g-1"}));
    QVERIFY(send->Ui()->selectAllCheckBox->isVisibleTo(send));
    // Checking every box by hand turns Select All on.
    for (int row = 0; row < table->rowCount(); ++row)
        table->cellWidget(row, 2)->findChild<QCheckBox *>()->click();
    QVERIFY(send->Ui()->selectAllCheckBox->isChecked());
    QCOMPARE(send->Ui()->alertToLabel->text(), QString("all units"));
    // One box less takes Select All off again and leaves the other six of the seven units chosen;
    // clearing Select All must not clear those.
    table->cellWidget(0, 2)->findChild<QCheckBox *>()->click();
    QVERIFY(!send->Ui()->selectAllCheckBox->isChecked());
    QCOMPARE(send->Ui()->alertToLabel->text(), QString("6 units"));
    // One row per alert group, also for two groups of one name.
    QTableWidget *groups = send->Ui()->groupTable;
    QStringList groupRows;
    for (int row = 0; row < groups->rowCount(); ++row)
        groupRows << groups->item(row, 4)->text() + "=" + groups->item(row, 0)->text();
    // Sorted by name, with groups of the same name in the order they came. The id in column 0 is
    // what tells the two Bus Drivers rows apart.
    QCOMPARE(groupRows, (QStringList{"Bus Drivers=7102", "Bus Drivers=7103", "Crisis Response Team=3000000001",
                                     "District Office Staff=7104"}));
}

// The stand-in's numbered departments stand by their numbers' value.
void TestOrgAlertWindow::sendWindowNumbersUnitsByValue()
{
    m_standIn.control(QJsonObject{{"op", "directory_generate"}, {"members", 20}});
    openWindow();
    OrgSendAlert *send = openSendWindow("Hold");
    QVERIFY(send);
    QTableWidget *table = send->Ui()->unitTable;
    QStringList units;
    for (int row = 0; row < table->rowCount(); ++row)
        units << table->item(row, 3)->text();
    QStringList numbered;
    // Sorted as text, "Department 10" would follow "Department 1" directly; by value it comes
    // after "Department 9".
    for (int number = 1; number <= 20; ++number)
        numbered << QStringLiteral("Department %1").arg(number);
    // The directory may hold other units besides the numbered ones; the filter drops them and
    // keeps the order of the rest.
    QCOMPARE(units.filter(QStringLiteral("Department ")), numbered);
}

void TestOrgAlertWindow::sendChecksAndLimits()
{
    openWindow();
    OrgSendAlert *send = openSendWindow("Secure");
    QVERIFY(send);
    UI_OrgSendAlert *ui = send->Ui();
    // Forty three-byte characters keep their first thirty-three.
    ui->infoEdit->setPlainText(QString(40, QChar(0x4E2D)));
    // The limit counts UTF-8 bytes: 33 of these characters take 99 bytes, and a 34th would make
    // 102. The 99 plain letters below take one byte each and stay whole.
    QCOMPARE(ui->infoEdit->toPlainText(), QString(33, QChar(0x4E2D)));
    ui->infoEdit->setPlainText(QString(99, 'a'));
    QCOMPARE(ui->infoEdit->toPlainText().size(), 99);
    // Called directly because the button is disabled while nothing is chosen, and a click on a
    // disabled button does nothing.
    send->onOkBtnClicked();
    QCOMPARE(TakeShownBoxes(), QStringList{"Alert Send: Please select unit."});
    ui->alertGroupRadio->click();
    send->onOkBtnClicked();
    QCOMPARE(TakeShownBoxes(), QStringList{"Alert Send: Please select alert group."});
    // Cancelling the confirmation sends nothing.
    ui->groupTable->cellWidget(0, 2)->findChild<QRadioButton *>()->click();
    ui->okBtn->click();
    OpenConfirmation()->CancelButton()->click();
    QVERIFY(RequestTexts(m_standIn, "OrgAlertSendReq").isEmpty());
    // A time-out of the send wait keeps the window open.
    send->ShowUIMessageSendingBox();
    QVERIFY(ui->sendingShadow->isVisible());
    // Setting the interval of a running timer starts it anew, so the wait that has just begun ends
    // after 10 ms.
    send->SendTimer()->setInterval(10);
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: Sorry, failed to send Alert due to network error."});
    QVERIFY(OrgSendAlert::HasInstance());
    QVERIFY(ui->sendingShadow->isHidden());
}

void TestOrgAlertWindow::sendResultsMatchPending()
{
    openWindow();
    OrgSendAlert *send = openSendWindow("Hold");
    QVERIFY(send);
    send->Ui()->selectAllCheckBox->click();
    // The request is accepted as number 5005 but never answered, which leaves it pending and lets
    // the test choose when and how the result comes.
    ScriptReplyWithoutResult(m_standIn, "OrgAlertSendReq", QJsonObject{{"req_seq_id", 5005}});
    send->Ui()->okBtn->click();
    confirm();
    QCOMPARE(m_window->PendingSends().keys(), QList<quint64>{5005});
    // A result for another request does nothing.
    m_standIn.inject(221, {R"({"res_seq_id":77,"alert_id":9,"result":1})"});
    // The absence of a box proves something only once the result has really been delivered, so the
    // injected call is handed over and the posted events are run before looking.
    QVERIFY(HandOver(m_standIn));
    QVERIFY(RunPostedEvents());
    QCOMPARE(TakeShownBoxes(), QStringList());
    QVERIFY(OrgSendAlert::HasInstance());
    // Its own failure ends the wait, keeps the window and forgets the request.
    m_standIn.inject(221, {R"({"res_seq_id":5005,"alert_id":0,"result":0})"});
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: Sorry, failed to send Alert due to network error."});
    QVERIFY(m_window->PendingSends().isEmpty());
    QVERIFY(OrgSendAlert::HasInstance());
    // The window can be used again at once, with the user's choice still in it.
    QVERIFY(send->Ui()->sendingShadow->isHidden());
    // Still just the demo alert: a failed send adds no item.
    QCOMPARE(m_window->ItemsInOrder().size(), 1);
}

void TestOrgAlertWindow::aSendAnsweredAfterItsTimeOut_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("boxes");
    // Told it failed, the user hears the alert went after all; a failure
    // was told already.
    QTest::newRow("sent after all") << 1 << QStringList{"Notification: The alert has been sent."};
    QTest::newRow("failed after all") << 0 << QStringList();
}

void TestOrgAlertWindow::aSendAnsweredAfterItsTimeOut()
{
    QFETCH(int, result);
    QFETCH(QStringList, boxes);
    openWindow();
    OrgSendAlert *send = openSendWindow("Hold");
    QVERIFY(send);
    send->Ui()->selectAllCheckBox->click();
    ScriptReplyWithoutResult(m_standIn, "OrgAlertSendReq", QJsonObject{{"req_seq_id", 5006}});
    send->Ui()->okBtn->click();
    confirm();
    // Ends the first wait early. The request itself is not taken back, so number 5006 can still be
    // answered afterwards.
    send->SendTimer()->setInterval(10);
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: Sorry, failed to send Alert due to network error."});
    QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
    // Sent again; the first send's answer is not the second's.
    ScriptReplyWithoutResult(m_standIn, "OrgAlertSendReq", QJsonObject{{"req_seq_id", 5007}});
    send->Ui()->okBtn->click();
    confirm();
    QVERIFY(send->Ui()->sendingShadow->isVisible());
    m_standIn.inject(221, {QStringLiteral(R"({"res_seq_id":5006,"alert_id":4242,"result":%1})").arg(result)});
    QVERIFY(HandOver(m_standIn));
    QVERIFY(RunPostedEvents());
    QCOMPARE(TakeShownBoxes(), boxes);
    // The late answer settles 5006 alone; the second send goes on waiting under 5007, whatever the
    // result was.
    QCOMPARE(m_window->PendingSends().keys(), QList<quint64>{5007});
    QCOMPARE(m_window->ItemsInOrder().size(), result == 1 ? 2 : 1);
    // A late success adds the alert and closes the send window, even though the second send is
    // still open. A late failure changes nothing the user can see: no box, no new item, and the
    // second wait keeps its shadow and its wait cursor.
    QCOMPARE(OrgSendAlert::HasInstance(), result != 1);
    if (result != 1) {
        QVERIFY(send->Ui()->sendingShadow->isVisible());
        QCOMPARE(m_window->cursor().shape(), Qt::WaitCursor);
    }
}

void TestOrgAlertWindow::offlineAndRefused()
{
    openWindow();
    // The check is replaced for the whole program rather than for this window, so it has to be put
    // back further down, before the part that needs the network and before the next test.
    SetOnlineCheck([] { return false; });
    QVERIFY(!openSendWindow("Hold"));
    m_window->ItemsInOrder().first()->ReleaseButton()->click();
    // One box for the refused send and one for the refused release: both look at the network
    // before they open their windows.
    QCOMPARE(TakeShownBoxes(), (QStringList{"Notification: Network unavailable, please check your network settings.",
                                            "Notification: Network unavailable, please check your network settings."}));
    QVERIFY(!OpenWindow<OrgReleaseComment>());
    SetOnlineCheck([] { return true; });
    // A type with actions only folds.
    QTreeWidgetItem *lockdown = Row(m_window->Ui()->alertTree, "Lockdown");
    m_window->onAlertTreeItemClicked(lockdown, 0);
    // The types start out expanded, so a single click has to fold this one, and no send window may
    // come of it.
    QVERIFY(!lockdown->isExpanded());
    QVERIFY(!OrgSendAlert::HasInstance());
    OrgSendAlert *send = openSendWindow("Hold");
    send->Ui()->selectAllCheckBox->click();
    m_standIn.scriptReply("OrgAlertSendReq", JsonText(QJsonObject()));
    send->Ui()->okBtn->click();
    confirm();
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Network unavailable, please check your network settings."});
    // A request the library did not take got no number, so nothing may stay pending or keep the
    // window waiting.
    QVERIFY(m_window->PendingSends().isEmpty());
    QVERIFY(send->Ui()->sendingShadow->isHidden());
}

// The library reports no failed directory download: one that never ends
// stops after a bounded wait, with the network message, and the bar rests.
void TestOrgAlertWindow::aDirectoryDownloadThatNeverEndsStopsAfterAWait()
{
    // The directory has to be marked as outdated before the send window opens, for its bar to
    // show.
    m_standIn.control(QJsonObject{{"op", "directory_outdated"}});
    openWindow();
    OrgSendAlert *send = openSendWindow("Hold");
    QVERIFY(send);
    UI_Sync *bar = send->Ui()->syncBar;
    QVERIFY(bar->isVisible());
    // The download is accepted, but the reply stands alone: no result follows it, so nothing
    // except the wait can end it.
    m_standIn.scriptReplyAlone("DownloadInternalContactor", R"({"bool_result":true})");
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(20, 15));
    QVERIFY(!bar->IsIdle());
    QTimer *wait = TLInternalContactMembers::GetInstance()->DownloadWaitTimer();
    QVERIFY(wait->isActive());
    // Restarts the running wait with 10 ms, so that the test does not have to sit through the full
    // time.
    wait->setInterval(10);
    QCOMPARE(AwaitShownBoxes(), QStringList{"Notification: Network unavailable, please check your network settings."});
    QTRY_VERIFY(bar->IsIdle());
    QVERIFY(bar->isVisible());
    // A download the library does not take leaves the bar at rest.
    m_standIn.scriptReplyAlone("DownloadInternalContactor", R"({"bool_result":false})");
    // The download already asked for above is in the record as well, so the second click is
    // measured by the increase: one more request goes out even though it is turned down.
    const int asked = RequestTexts(m_standIn, "DownloadInternalContactor").size();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(20, 15));
    QCOMPARE(RequestTexts(m_standIn, "DownloadInternalContactor").size(), asked + 1);
    QVERIFY(bar->IsIdle());
    QVERIFY(!wait->isActive());
    UIMapDownloadGuide::getUnInstance();
}

QTEST_MAIN(TestOrgAlertWindow)
#include "tst_org_alert_window.moc"
