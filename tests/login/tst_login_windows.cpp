/*
 * Drives the small windows around sign-in with synthetic clicks, keys and focus events, and checks
 * what they emit, show and leave behind. The menu and the server address dialog delete themselves
 * through Qt's deferred deletion, so these tests post the closing action, flush the DeferredDelete
 * events by hand and then look at what is left. The address dialog is obtained through
 * getInstance, which makes it state shared between tests: each test that opens it has to end it
 * with OK before the next one starts. The agreement dialog blocks in exec, so its clicks are
 * queued beforehand.
 */
#include "tl_basic_button.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_login_server.h"
#include "ui_line_edit.h"
#include "ui_login_menu.h"
#include "ui_privacy_agree.h"
#include "ui_set_server_address.h"

#include <QFocusEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Returns the first descendant button whose text matches exactly, or nullptr. The callers hand the
// result straight to mouseClick, so a renamed button shows up there.
BasicButton *buttonWithText(QWidget *window, const QString &text)
{
    for (BasicButton *button : window->findChildren<BasicButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

class TestLoginWindows : public QObject
{
    Q_OBJECT

private slots:
    void menuEntries_data();
    void menuEntries();
    void menuCloses_data();
    void menuCloses();
    void serverAddressIsTrimmed_data();
    void serverAddressIsTrimmed();
    void serverAddressLengthAndPlaceholder();
    void serverAddressCancelKeepsTheText();
    void privacyAgreement_data();
    void privacyAgreement();
};

void TestLoginWindows::menuEntries_data()
{
    QTest::addColumn<bool>("withServerAddress");
    QTest::addColumn<QStringList>("entries");
    // Height before scaling: the test multiplies it by the menu's own DPI factor and rounds, so at
    // a factor of 1.5 the 130 row expects 195.
    QTest::addColumn<int>("height");
    QTest::newRow("developer mode") << true << QStringList{"Server Address", "Proxy Settings", "Feedback", "About"}
                                    << 130;
    QTest::newRow("normal") << false << QStringList{"Proxy Settings", "Feedback", "About"} << 95;
}

void TestLoginWindows::menuEntries()
{
    QFETCH(bool, withServerAddress);
    QFETCH(QStringList, entries);
    QFETCH(int, height);
    UI_LoginMenu menu(nullptr);
    menu.Init(withServerAddress);
    QStringList shown;
    // findChildren lists direct children in the order they were added, so comparing the lists
    // checks the order of the entries as well as their texts.
    for (BasicPopTextMenuItem *item : menu.findChildren<BasicPopTextMenuItem *>())
        shown << item->text();
    QCOMPARE(shown, entries);
    QCOMPARE(menu.height(), qRound(height * menu.GetDpiScale()));
}

void TestLoginWindows::menuCloses_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("focus lost, nothing chosen") << "";
    QTest::newRow("server address") << "Server Address";
    QTest::newRow("proxy settings") << "Proxy Settings";
    QTest::newRow("feedback") << "Feedback";
    QTest::newRow("about") << "About";
}

// A picked entry hides the menu at once, so that it no longer covers the
// title bar's buttons; it is deleted once the click has been handled.
void TestLoginWindows::menuCloses()
{
    QFETCH(QString, chosen);
    // Created on the heap because closing ends in a deferred delete, which a stack object would
    // not survive. The QPointer turns null when that happens.
    QPointer<UI_LoginMenu> menu = new UI_LoginMenu(nullptr);
    menu->Init(true);
    menu->show();
    QSignalSpy server(menu.data(), &UI_LoginMenu::showServerAddress);
    QSignalSpy proxy(menu.data(), &UI_LoginMenu::showProxyServe);
    if (chosen.isEmpty()) {
        // The event is sent directly, so the test does not depend on a window manager moving the
        // focus.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(menu, &focusOut);
    } else {
        for (BasicPopTextMenuItem *item : menu->findChildren<BasicPopTextMenuItem *>()) {
            if (item->text() == chosen)
                QTest::mouseClick(item, Qt::LeftButton);
        }
    }
    // Each signal is expected once for its own entry and not at all otherwise. The Feedback and
    // About rows therefore expect zero from both spies.
    QCOMPARE(server.size(), chosen == "Server Address" ? 1 : 0);
    QCOMPARE(proxy.size(), chosen == "Proxy Settings" ? 1 : 0);
    // Still alive at this point: the delete is only posted, so the click handler of a child item
    // can return before its menu goes.
    QVERIFY(menu);
    QVERIFY(menu->isHidden());
    // The focus the opened window takes closes it once more, harmlessly.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(menu, &focusOut);
    // Deferred deletes normally wait for the event loop; this delivers them now, so that the next
    // check can see the result.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(menu.isNull());
}

void TestLoginWindows::serverAddressIsTrimmed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("passed");
    QTest::newRow("blanks around") << "  signin.example  " << "signin.example";
    QTest::newRow("only blanks") << "   " << "";
}

void TestLoginWindows::serverAddressIsTrimmed()
{
    QFETCH(QString, typed);
    QFETCH(QString, passed);
    // The dialog is shared through getInstance, and text left in it would reach the next test.
    // Hence the check at the end that OK really destroyed it.
    QPointer<UI_SetServerAddress> dialog = UI_SetServerAddress::getInstance(nullptr);
    QSignalSpy changed(dialog.data(), &UI_SetServerAddress::serverAddressChanged);
    dialog->SetServerAddress(typed);
    QTest::mouseClick(buttonWithText(dialog, "OK"), Qt::LeftButton);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), passed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isNull());
}

void TestLoginWindows::serverAddressLengthAndPlaceholder()
{
    UI_SetServerAddress *dialog = UI_SetServerAddress::getInstance(nullptr);
    QCOMPARE(dialog->AddressEdit()->placeholderText(), DefaultLoginServerHost());
    // One character more than the limit is typed: of 101 letters the field must keep the first 100
    // and drop the last.
    QTest::keyClicks(dialog->AddressEdit(), QString(101, 'h'));
    QCOMPARE(dialog->AddressEdit()->text(), QString(100, 'h'));
    // Ends the shared dialog, so that the next test starts with an empty one.
    dialog->onOkBtnClicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLoginWindows::serverAddressCancelKeepsTheText()
{
    UI_SetServerAddress *dialog = UI_SetServerAddress::getInstance(nullptr);
    dialog->show();
    QTest::keyClicks(dialog->AddressEdit(), "typed.example");
    QTest::mouseClick(buttonWithText(dialog, "Cancel"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    // Cancel only hides the dialog. The same instance comes back with the typed text, whereas OK
    // further down destroys it and the following getInstance builds an empty one.
    QCOMPARE(UI_SetServerAddress::getInstance(nullptr), dialog);
    QCOMPARE(dialog->AddressEdit()->text(), QString("typed.example"));
    dialog->onOkBtnClicked();
    // Must run before the next getInstance call, so that the old dialog is gone when the fresh one
    // is asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UI_SetServerAddress *fresh = UI_SetServerAddress::getInstance(nullptr);
    QVERIFY(fresh->AddressEdit()->text().isEmpty());
    fresh->onOkBtnClicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLoginWindows::privacyAgreement_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("I Agree") << "I Agree" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "Cancel" << int(QDialog::Rejected);
    QTest::newRow("close button") << "close" << int(QDialog::Rejected);
}

void TestLoginWindows::privacyAgreement()
{
    QFETCH(QString, action);
    QFETCH(int, result);
    UI_PrivacyAgree agreement("Notification", "By signing in, you agree to the <a href=\"terms\">Terms</a>.", nullptr);
    QSignalSpy links(&agreement, &UI_PrivacyAgree::linkActivated);
    // exec does not return until the dialog is closed, so the actions are queued first and run
    // inside its event loop. With the agreement as context object, the timer cannot fire after it
    // is destroyed.
    QTimer::singleShot(0, &agreement, [&] {
        // The label's signal is emitted directly instead of clicking at the link's position, which
        // would depend on font and layout. The later count of one also checks that the link is
        // forwarded just once.
        for (QLabel *label : agreement.findChildren<QLabel *>()) {
            if (label->text().contains("Terms"))
                emit label->linkActivated("terms");
        }
        if (action == "close")
            emit agreement.CloseWnd();
        else
            QTest::mouseClick(buttonWithText(&agreement, action), Qt::LeftButton);
    });
    QCOMPARE(agreement.exec(), result);
    QCOMPARE(links.size(), 1);
    QCOMPARE(links.first().first().toString(), QString("terms"));
}

QTEST_MAIN(TestLoginWindows)
#include "tst_login_windows.moc"
