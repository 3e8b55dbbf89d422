#include "tl_basic_button.h"
#include "tl_line_edit.h"
#include "tl_log_capture.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_message_sending_box.h"
#include "tl_secret_store.h"
#include "tl_settings_test_support.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"
#include "tl_text_highly_adaptive.h"
#include "tl_posted_events.h"
#include "tl_registered_secrets.h"
#include "ui_account_manager.h"
#include "ui_change_password.h"
#include "ui_label.h"

#include <QKeyEvent>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// These two must be the passwords the test client signs its accounts in with, because the page
// compares the current-password field with the last login and refuses anything else before sending
// a request.
const QString kAlexPassword = QStringLiteral("Harbour-Demo-2024");
const QString kJamiePassword = QStringLiteral("Lighthouse-Demo-7");
// The texts are compared whole, so a change of wording on the pages has to be made here too. This
// one is expected in two places: as a notice when a password change is tried offline, and in the
// modal box when a deletion is not taken.
const QString kNetwork = QStringLiteral("Network unavailable, please check your network settings.");
const QString kModified = QStringLiteral("The password has been modified.");
const QString kNetworkFailure = QStringLiteral("Sorry, failed to change password due to network. Please try again later.");

// Replies and event texts travel as JSON text inside another JSON object, so the inner object has
// to become a string first: a req_seq_id of 9001 turns into {"req_seq_id":9001}, with no blanks or
// line breaks.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// The Change Password and Delete Account pages of the Security tab, through
// the real bridge against the stand-in library.
class TstSecurityPages : public QObject
{
    Q_OBJECT

    SettingsTestClient m_client;
    // Built anew by init() and released by cleanup(). It is declared after m_client and would
    // therefore be destroyed before it, while the client still exists.
    std::unique_ptr<UI_ChangePassword> m_page;

    // Fields are found by their place among the page's children: 0 is the current password, 1 the
    // new one and 2 its repetition. A line edit added ahead of them would shift the numbers, and
    // an index past the last one breaks the precondition of at().
    TLLineEdit *field(int index) const { return m_page->findChildren<TLLineEdit *>().at(index); }
    BasicButton *saveButton() const { return m_page->findChild<BasicButton *>(); }
    QLabel *label(const QString &startsWith) const
    {
        // Matches on the start of the text, so a label can be found while hidden. The first match
        // wins.
        for (QLabel *candidate : m_page->findChildren<QLabel *>()) {
            if (candidate->text().startsWith(startsWith))
                return candidate;
        }
        return nullptr;
    }
    // The page is not shown by these cases, so isVisible() would be no use; isVisibleTo() tells
    // whether the label would appear if the page did. The label must exist even while hidden, as
    // the result of label() is used without a null check.
    bool invalidOldShown() const { return label("Invalid old password.")->isVisibleTo(m_page.get()); }
    // The text under the verify field, empty while hidden.
    QString errorShown() const
    {
        const QList<QLabel *> labels = m_page->findChildren<QLabel *>();
        // Relies on the error label being the last QLabel below the page in child order. A label
        // added after it would be read in its place.
        QLabel *error = labels.last();
        return error->isVisibleTo(m_page.get()) ? error->text() : QString();
    }
    // Sets the texts directly instead of sending keys. Save still has to follow such changes,
    // because the cases click it straight afterwards.
    void type(const QString &current, const QString &password, const QString &verify)
    {
        field(0)->setText(current);
        field(1)->setText(password);
        field(2)->setText(verify);
    }
    // The texts of the notices shown since the last call, which closes them.
    static QStringList notices()
    {
        QStringList texts;
        // Takes only visible boxes and closes each one, so a second call reports just what
        // appeared in between. An empty list therefore proves that no notice came since the
        // previous call.
        for (UI_MessageBox *box : visibleWindows<UI_MessageBox>()) {
            texts << box->findChild<TLTextHighlyAdaptive *>()->toPlainText();
            box->close();
        }
        // Deletions queued by deleteLater() would otherwise wait for the event loop. The null
        // receiver makes this cover every object in the thread, not just the boxes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return texts;
    }
    int changeRequests()
    {
        // A change leaves by one of two exports, depending on the account that is signed in.
        // Adding both counts lets a case prove that nothing was sent, whichever way would have
        // been taken.
        return m_client.requests("UserInfoSetReq").size() + m_client.requests("AccountModify").size();
    }
    // The next request of the export is taken with this sequence id and
    // answered by these events only.
    void scriptTaken(const QString &exportName, int seqId, const QJsonArray &events)
    {
        // Must run before the click that sends the request. The id given here has to reappear as
        // res_seq_id in the events, or the page will not take the result for its own. An empty
        // events array leaves the request taken but without any result.
        m_client.standIn().control(QJsonObject{{"op", "script"},
                                               {"export", exportName},
                                               {"reply", compact({{"req_seq_id", seqId}})},
                                               {"events", events}});
    }
    // The slot number selects the callback that gets the event; the text is the payload as a JSON
    // string, not as a nested object.
    static QJsonObject event(int slot, const QJsonObject &text) { return QJsonObject{{"slot", slot}, {"text", compact(text)}}; }
    bool waitUntilIdle()
    {
        // Both signs are needed: once the submitting box has been closed by hand, the wait cursor
        // alone still tells that a change is pending. Returns false if the page is not idle within
        // kSlowWaitMs.
        return QTest::qWaitFor([&] {
            return m_page->cursor().shape() == Qt::ArrowCursor && !m_page->findChild<UIMessageSendingBox *>();
        }, kSlowWaitMs);
    }

private slots:
    // A failure here makes Qt Test skip all the test functions, so no case runs against a library
    // that did not load.
    void initTestCase() { QVERIFY(m_client.standIn().isLoaded()); }

    // Runs before every test function and again before every data row. The page comes last, since
    // the sign-in provides the password it checks against.
    void init()
    {
        SetOnlineCheck([] { return true; });
        // Cases that wait for the guard shorten this to 300 ms. Setting it back here keeps a short
        // guard from ending the change of a later case.
        UI_ChangePassword::SetSubmitTimeoutMs(130000);
        QVERIFY(m_client.restart());
        QVERIFY(m_client.signIn("alex.moreno"));
        m_page = std::make_unique<UI_ChangePassword>();
    }

    void cleanup()
    {
        // The page goes first, taking its own children with it; what is left are top-level boxes,
        // which are closed so that the next case does not count them as its own.
        m_page.reset();
        notices();
        for (UI_MessageBoxModal *box : visibleWindows<UI_MessageBoxModal>())
            box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The limit lies between 7 and 8 characters for the new password and its repetition, while a
    // single character is enough for the current one. The last row shows that Save looks at length
    // only: the missing digit is not noticed until the click.
    void saveFollowsTheFieldLengths_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("verify");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("all given") << "x" << "abcd1234" << "abcd1234" << true;
        QTest::newRow("no current") << "" << "abcd1234" << "abcd1234" << false;
        QTest::newRow("new of 7") << "x" << "abcd123" << "abcd1234" << false;
        QTest::newRow("verify of 7") << "x" << "abcd1234" << "abcd123" << false;
        QTest::newRow("eight letters, no digit") << "x" << "abcdefgh" << "abcdefgh" << true;
    }

    void saveFollowsTheFieldLengths()
    {
        QFETCH(QString, current);
        QFETCH(QString, password);
        QFETCH(QString, verify);
        type(current, password, verify);
        QTEST(saveButton()->isEnabled(), "enabled");
    }

    void typingLimits()
    {
        // One key more than the limit is typed, so the 33rd must be dropped.
        QTest::keyClicks(field(1), QString(33, QLatin1Char('a')));
        QCOMPARE(field(1)->text().size(), 32);
        // 32 bytes of UTF-8: sixteen two-byte letters.
        for (int typed = 0; typed < 17; ++typed) {
            // The event is built by hand with the letter as its text and no key code. Each letter
            // takes two bytes in UTF-8, so the 16th brings the field to 32 bytes and the 17th,
            // which would make 34, must be refused, although by characters the field is only half
            // full.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0xe9)));
            QApplication::sendEvent(field(2), &key);
        }
        QCOMPARE(field(2)->text(), QString(16, QChar(0xe9)));
        // A typed blank is swallowed and the letters around it are kept.
        QTest::keyClicks(field(0), QStringLiteral("ab cd"));
        QCOMPARE(field(0)->text(), QStringLiteral("abcd"));
    }

    // Early rows break several rules at once, and the one message expected shows which check comes
    // first. The offline row also has a wrong current password and differing new ones, yet only
    // the network notice may appear; with a wrong current password, the mismatch of "abc" and
    // "xyz" goes unmentioned. The account and address rows differ from the scripted values in case
    // only, so that comparison must ignore case.
    void theChecksInTheirOrder_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("verify");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("invalidOld");
        QTest::addColumn<QString>("error");
        const QString good = QStringLiteral("Harbour-Demo-2025");
        QTest::newRow("offline") << false << "wrong" << "abc" << "xyz" << kNetwork << false << "";
        QTest::newRow("current blank") << true << "   " << "abc" << "xyz" << "" << true << "";
        QTest::newRow("current wrong") << true << "Harbour-Demo-2023" << "abc" << "xyz" << "" << true << "";
        QTest::newRow("verify differs") << true << kAlexPassword << good << good + "x" << "" << false
                                        << "Sorry, the verify password does not match.";
        QTest::newRow("no digit") << true << kAlexPassword << "abcdefgh" << "abcdefgh" << "" << false
                                  << "The password should contain at least one letter and one number.";
        QTest::newRow("no letter") << true << kAlexPassword << "12345678" << "12345678" << "" << false
                                   << "The password should contain at least one letter and one number.";
        QTest::newRow("the account in capitals") << true << kAlexPassword << "ROOM42" << "ROOM42" << "" << false
                                                 << "The password cannot be the same as your account.";
        QTest::newRow("the e-mail address") << true << kAlexPassword << "Room42@School.example" << "Room42@School.example"
                                            << "" << false << "The password cannot be the same as your email address.";
        QTest::newRow("no change") << true << kAlexPassword << kAlexPassword << kAlexPassword << "" << false
                                   << "There was no change to your current password.";
    }

    void theChecksInTheirOrder()
    {
        QFETCH(bool, online);
        QFETCH(QString, current);
        QFETCH(QString, password);
        QFETCH(QString, verify);
        QFETCH(QString, notice);
        QFETCH(bool, invalidOld);
        // Captured by value because the check stays installed after this function has returned,
        // until init() replaces it.
        SetOnlineCheck([online] { return online; });
        // An account and an address that a password could copy.
        m_client.scriptReply("GetMyAccount", QJsonObject{{"user_account", "room42"}, {"user_email", "room42@school.example"}});
        type(current, password, verify);
        // The slot is called directly because the button would be disabled in several rows: "abc"
        // and "ROOM42" are shorter than 8 characters. The checks have to hold without the button's
        // help.
        m_page->onSaveBtnClicked();
        QCOMPARE(notices(), notice.isEmpty() ? QStringList() : QStringList{notice});
        QCOMPARE(invalidOldShown(), invalidOld);
        QTEST(errorShown(), "error");
        // Every row ends in a refusal, so none may reach the library.
        QCOMPARE(changeRequests(), 0);
        // Moving the cursor in the field hides the note again.
        if (invalidOld) {
            // The added letter matters. setText() puts the cursor at the end, so the blank row
            // moves it from 3 to 4; the same text again would leave it where it was.
            field(0)->setText(current + "x");
            QVERIFY(!invalidOldShown());
        }
    }

    void aChangeThroughTheUserInfoRequestSignsInNextTime()
    {
        // Created before anything is typed, so that it covers the whole change, including the
        // sign-ins further down.
        LogCapture log;
        const QString changed = QStringLiteral("Harbour-Demo-2025");
        type(kAlexPassword, changed, changed);
        saveButton()->click();
        // Compares the complete list, which proves at once that exactly one request went out and
        // that it carries both the old and the new password.
        QCOMPARE(m_client.requests("UserInfoSetReq"),
                 QList<QJsonObject>{QJsonObject({{"info_type", 2}, {"new_pwd", changed}, {"old_pwd", kAlexPassword}})});
        QVERIFY(waitUntilIdle());
        QCOMPARE(notices(), QStringList{kModified});
        QVERIFY(!m_page->findChild<UIMessageSendingBox *>());
        for (TLLineEdit *edit : m_page->findChildren<TLLineEdit *>())
            QVERIFY(edit->text().isEmpty());
        QVERIFY(!saveButton()->isEnabled());
        // The library holds the new password for the rest of the run.
        QVERIFY(UI_ChangePassword::IsLastLoginPassword(changed));
        m_client.controller()->BllLogout();
        // The pair of results proves that the library itself swapped the password: the old one now
        // gets 116, the new one 125, the same value an accepted sign-in gives in the other cases.
        QCOMPARE(signInAs(m_client.controller(), "alex.moreno", kAlexPassword, false), 116);
        QCOMPARE(signInAs(m_client.controller(), "alex.moreno", changed, false), 125);
        // A password of this run cannot come back.
        type(changed, kAlexPassword, kAlexPassword);
        saveButton()->click();
        QVERIFY(waitUntilIdle());
        QCOMPARE(errorShown(), QStringLiteral("The password cannot be the previously used password."));
        QCOMPARE(notices(), QStringList());
        for (const QString &secret : {kAlexPassword, changed})
            QVERIFY2(log.matching({secret}).isEmpty(), qPrintable(log.matching({secret}).join('\n')));
    }

    // The passwords typed into the page are known to the log by value from
    // the click on, also those the page refuses.
    void typedPasswordsAreHiddenFromTheLog()
    {
        const QString current = QStringLiteral("Typed-Current-31");
        const QString changed = QStringLiteral("Typed-Changed-32");
        // The current password is deliberately not the one signed in with, so the page refuses at
        // an early check. Both texts must be masked even so, which means they are registered
        // before that check.
        type(current, changed, changed);
        saveButton()->click();
        QVERIFY(invalidOldShown());
        QCOMPARE(RegisteredSecretsHidden("old " + current + " new " + changed), QStringLiteral("old *** new ***"));
    }

    void aRememberedPasswordFollowsTheChange_data()
    {
        QTest::addColumn<bool>("remembered");
        QTest::newRow("remembered") << true;
        QTest::newRow("not remembered") << false;
    }

    void aRememberedPasswordFollowsTheChange()
    {
        QFETCH(bool, remembered);
        const QString secretKey = QStringLiteral("Corvane/remembered_password");
        // Clears what an earlier row or run may have stored, so that the row without remembering
        // does not find an old value.
        WriteSecret(secretKey, QString());
        // The first argument switches remembering on or off. It takes a new sign-in to act on it,
        // hence the logout and the second sign-in before the stored secret is checked.
        m_client.controller()->BllSetUserConfig(remembered, QString(), false, false);
        m_client.controller()->BllLogout();
        QCOMPARE(signInAs(m_client.controller(), "alex.moreno", kAlexPassword, false), 125);
        m_client.standIn().drain();
        QCOMPARE(ReadSecret(secretKey), remembered ? kAlexPassword : QString());
        const QString changed = QStringLiteral("Harbour-Demo-2025");
        type(kAlexPassword, changed, changed);
        saveButton()->click();
        QVERIFY(waitUntilIdle());
        QCOMPARE(notices(), QStringList{kModified});
        // Both directions count: a remembered password is replaced by the new one, and without
        // remembering the change must not store anything.
        QCOMPARE(ReadSecret(secretKey), remembered ? changed : QString());
    }

    // Three codes have a message of their own. Any other one tried here, 0 as well as 300, ends in
    // the note about the old password.
    void userInfoResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("invalidOld");
        QTest::newRow("success") << 1 << kModified << "" << false;
        QTest::newRow("network failure") << -2 << kNetworkFailure << "" << false;
        QTest::newRow("used before") << 3 << "" << "The password cannot be the previously used password." << false;
        QTest::newRow("refused") << 0 << "" << "" << true;
        QTest::newRow("unknown code") << 300 << "" << "" << true;
    }

    void userInfoResults()
    {
        QFETCH(int, result);
        QFETCH(QString, notice);
        QFETCH(bool, invalidOld);
        // The same id stands in the reply and in the event, so the page recognises the result as
        // belonging to its request.
        scriptTaken("UserInfoSetReq", 9001, {event(kUserInfoSetResSlot, {{"res_seq_id", 9001}, {"result", result}})});
        type(kAlexPassword, "Harbour-Demo-2025", "Harbour-Demo-2025");
        saveButton()->click();
        QVERIFY(waitUntilIdle());
        QCOMPARE(notices(), notice.isEmpty() ? QStringList() : QStringList{notice});
        QTEST(errorShown(), "error");
        QCOMPARE(invalidOldShown(), invalidOld);
        // Only a success empties the fields. After a failure the texts stay, so their lengths
        // still satisfy Save and the user can try again at once.
        QCOMPARE(field(0)->text().isEmpty(), result == 1);
        // Save comes back, unless the emptied fields leave nothing to save.
        QCOMPARE(saveButton()->isEnabled(), result != 1);
    }

    void accountModifyResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("notice");
        QTest::newRow("success") << 1 << kModified;
        QTest::newRow("failure") << 2 << "Sorry, the old password you entered is incorrect.";
    }

    void accountModifyResults()
    {
        QFETCH(int, result);
        QFETCH(QString, notice);
        // init() has already built the page under the first account. Signing in the second one now
        // shows that the page follows the account in use at the time of saving.
        QVERIFY(m_client.restart());
        QVERIFY(m_client.signIn("jamie.chen"));
        if (result != 1)
            scriptTaken("AccountModify", 9002,
                        {event(kAccountModifyResSlot, {{"res_seq_id", 9002}, {"result", result}, {"error_info", "refused"}})});
        type(kJamiePassword, "Lighthouse-Demo-8", "Lighthouse-Demo-8");
        saveButton()->click();
        // This request carries the new password alone, and the other export must stay unused. A
        // refusal is told in a notice here, not by the note at the old-password field.
        QCOMPARE(m_client.requests("AccountModify"),
                 QList<QJsonObject>{QJsonObject({{"user_password", "Lighthouse-Demo-8"}})});
        QVERIFY(m_client.requests("UserInfoSetReq").isEmpty());
        QVERIFY(waitUntilIdle());
        QCOMPARE(notices(), QStringList{notice});
        QVERIFY(!invalidOldShown());
        QCOMPARE(errorShown(), QString());
        if (result == 1) {
            m_client.controller()->BllLogout();
            QCOMPARE(signInAs(m_client.controller(), "jamie.chen", "Lighthouse-Demo-8"), 125);
        }
    }

    void theGuardEndsAChangeWithoutAResult()
    {
        // Set after the page was built and still effective, so the page must not fix the value in
        // its constructor.
        UI_ChangePassword::SetSubmitTimeoutMs(300);
        // Without any event the guard is the only thing that can end the wait.
        scriptTaken("UserInfoSetReq", 9003, QJsonArray());
        type(kAlexPassword, "Harbour-Demo-2025", "Harbour-Demo-2025");
        saveButton()->click();
        QVERIFY(waitUntilIdle());
        QCOMPARE(notices(), QStringList{kNetworkFailure});
        QVERIFY(!m_page->findChild<UIMessageSendingBox *>());
        // A result after the guard is still told.
        m_client.standIn().inject(kUserInfoSetResSlot, {compact({{"res_seq_id", 9003}, {"result", 1}})});
        QVERIFY(QTest::qWaitFor([] { return !visibleWindows<UI_MessageBox>().isEmpty(); }, kSlowWaitMs));
        QCOMPARE(notices(), QStringList{kModified});
    }

    void aClosedSubmittingBoxKeepsTheWait()
    {
        UI_ChangePassword::SetSubmitTimeoutMs(300);
        scriptTaken("UserInfoSetReq", 9004, QJsonArray());
        type(kAlexPassword, "Harbour-Demo-2025", "Harbour-Demo-2025");
        saveButton()->click();
        QVERIFY(!saveButton()->isEnabled());
        QCOMPARE(m_page->cursor().shape(), Qt::WaitCursor);
        UIMessageSendingBox *box = m_page->findChild<UIMessageSendingBox *>();
        QVERIFY(box);
        // Stands for the user closing the box. The deferred deletion is carried out at once, so
        // the following checks see the page without it.
        emit box->CloseWnd();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_page->findChild<UIMessageSendingBox *>());
        // Past the moment the 300 ms guard would have fired.
        QVERIFY(WaitPastTimer(600));
        QCOMPARE(notices(), QStringList()); // the guard went with the box
        // Closing the box cancels neither the request nor the wait. Save stays disabled, which
        // prevents a second change while the first is undecided.
        QCOMPARE(m_page->cursor().shape(), Qt::WaitCursor);
        QVERIFY(!saveButton()->isEnabled());
        m_client.standIn().inject(kUserInfoSetResSlot, {compact({{"res_seq_id", 9004}, {"result", 1}})});
        QVERIFY(waitUntilIdle());
        QCOMPARE(notices(), QStringList{kModified});
    }

    // Another request's result is not this change's: the wait and its
    // guard stay until its own result.
    void aForeignResultLeavesTheWait()
    {
        scriptTaken("UserInfoSetReq", 9005, QJsonArray());
        type(kAlexPassword, "Harbour-Demo-2025", "Harbour-Demo-2025");
        saveButton()->click();
        QVERIFY(m_page->findChild<UIMessageSendingBox *>());
        m_client.standIn().inject(kUserInfoSetResSlot, {compact({{"res_seq_id", 4242}, {"result", 1}})});
        // Nothing on the page is meant to change, so there is no state to wait for; the injected
        // event is handed over first and the unchanged page is checked afterwards.
        QVERIFY(HandOver(m_client.standIn()));
        QVERIFY(m_page->findChild<UIMessageSendingBox *>());
        QCOMPARE(m_page->cursor().shape(), Qt::WaitCursor);
        QVERIFY(!saveButton()->isEnabled());
        QCOMPARE(notices(), QStringList());
        m_client.standIn().inject(kUserInfoSetResSlot, {compact({{"res_seq_id", 9005}, {"result", 1}})});
        QVERIFY(waitUntilIdle());
        QCOMPARE(notices(), QStringList{kModified});
    }

    // Told it failed, the user saves again; the first change, made after
    // all, is still told when its result comes during the second.
    void aLateChangeCountsDuringTheNextOne()
    {
        UI_ChangePassword::SetSubmitTimeoutMs(300);
        scriptTaken("UserInfoSetReq", 9006, QJsonArray());
        type(kAlexPassword, "Harbour-Demo-2025", "Harbour-Demo-2025");
        saveButton()->click();
        QVERIFY(waitUntilIdle());
        QCOMPARE(notices(), QStringList{kNetworkFailure});
        // The long guard keeps the second change pending while the result of the first is
        // injected; at 300 ms its own time-out could get in between.
        UI_ChangePassword::SetSubmitTimeoutMs(130000);
        scriptTaken("UserInfoSetReq", 9007, QJsonArray());
        QVERIFY(saveButton()->isEnabled());
        saveButton()->click();
        QVERIFY(m_page->findChild<UIMessageSendingBox *>());
        // Id 9006 belongs to the first change, while 9007 is still waiting. Unlike the foreign id
        // 4242, it must be accepted because this page sent it.
        m_client.standIn().inject(kUserInfoSetResSlot, {compact({{"res_seq_id", 9006}, {"result", 1}})});
        QVERIFY(QTest::qWaitFor([] { return !visibleWindows<UI_MessageBox>().isEmpty(); }, kSlowWaitMs));
        QCOMPARE(notices(), QStringList{kModified});
        QCOMPARE(field(1)->text(), QString());
        // A failure after the time-out was told already.
        UI_ChangePassword::SetSubmitTimeoutMs(300);
        // A new page drops the change 9007 that is still pending, so the last part starts with one
        // request of its own.
        m_page = std::make_unique<UI_ChangePassword>();
        scriptTaken("UserInfoSetReq", 9008, QJsonArray());
        type(kAlexPassword, "Harbour-Demo-2025", "Harbour-Demo-2025");
        saveButton()->click();
        QVERIFY(waitUntilIdle());
        QCOMPARE(notices(), QStringList{kNetworkFailure});
        m_client.standIn().inject(kUserInfoSetResSlot, {compact({{"res_seq_id", 9008}, {"result", -2}})});
        QVERIFY(HandOver(m_client.standIn()));
        // Success and failure differ after a time-out: a late 1 is news, whereas a late -2 would
        // only repeat the network notice already shown.
        QCOMPARE(notices(), QStringList());
    }

    void deleteAccountAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }

    void deleteAccountAsksFirst()
    {
        QFETCH(bool, yes);
        UI_AccountManager page;
        // A press anywhere on the text asks.
        QTest::mouseClick(page.findChild<UILabel *>(), Qt::LeftButton, {}, QPoint(3, 3));
        UI_MessageBoxModal *box = page.findChild<UI_MessageBoxModal *>();
        QVERIFY(box);
        box->CancelButton()->click();
        // The box goes away through the event loop, hence the retrying check. If it were still
        // there, the next search could return this one instead of the box opened by the button.
        QTRY_VERIFY(!page.findChild<UI_MessageBoxModal *>());
        // So does the button the text names.
        QPushButton *button = page.findChild<QPushButton *>();
        QVERIFY(button);
        // Also confirms that the search by type found the page's own button.
        QCOMPARE(button->text(), QStringLiteral("Delete Account"));
        // Its words are read whole, not cut by a button narrower than they are.
        QVERIFY(button->width() >= button->fontMetrics().horizontalAdvance(button->text()));
        button->click();
        box = page.findChild<UI_MessageBoxModal *>();
        QVERIFY(box);
        QCOMPARE(box->findChild<TLTextHighlyAdaptive *>()->toPlainText(),
                 QStringLiteral("Are you sure you want to delete your account?"));
        (yes ? box->OkButton() : box->CancelButton())->click();
        // The request goes out on Yes only, and the wait cursor follows the same choice.
        QCOMPARE(m_client.requests("AccountDelete").size(), yes ? 1 : 0);
        QCOMPARE(page.cursor().shape(), yes ? Qt::WaitCursor : Qt::ArrowCursor);
        if (yes) {
            // The page stays usable: a second confirmation sends again.
            page.onChooseOk();
            QCOMPARE(m_client.requests("AccountDelete").size(), 2);
            // The account is gone for the rest of the run.
            m_client.controller()->BllLogout();
            // 117 instead of the 125 of an accepted sign-in, although the password is unchanged.
            QCOMPARE(signInAs(m_client.controller(), "alex.moreno", kAlexPassword, false), 117);
        }
    }

    void deleteAccountNotTakenShowsTheNetworkBox()
    {
        UI_AccountManager page;
        // A null value as the reply makes the library not take the request. The page must then
        // report the network at once and must not switch to the wait cursor.
        m_client.standIn().scriptReply("AccountDelete", QJsonValue());
        page.onChooseOk();
        UI_MessageBoxModal *box = page.findChild<UI_MessageBoxModal *>();
        QVERIFY(box);
        QCOMPARE(box->findChild<TLTextHighlyAdaptive *>()->toPlainText(), kNetwork);
        QCOMPARE(page.cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TstSecurityPages)
#include "tst_security_pages.moc"
