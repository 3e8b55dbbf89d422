#include "tl_line_edit_ex.h"
#include "tl_profile_test_support.h"
#include "tl_slow_wait.h"
#include "ui_profile_edit.h"
#include "ui_profile_verify_cellphone.h"
#include "ui_profile_verify_email.h"
#include "ui_unbind_cellphone.h"
#include "ui_unbind_email.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

// Passed to inject() to deliver an account change result that no request of the editor caused.
constexpr int kAccountModifyResSlot = 40;

const QString kFailed = QStringLiteral("Sorry, operation failed, please try again.");
// The editor's wording has a comma where the dialogs' network message has a full stop and a
// capital letter, and the comparisons are exact, so the two texts are not interchangeable.
const QString kNetwork = QStringLiteral("Network unavailable, please check your network settings.");

// The editor as the main window opens it, its values shown.
UIProfileEdit *openEditor()
{
    // Values enter the editor through its own signals, so the account is read first and each field
    // is then announced separately.
    UIProfileEdit *editor = UIProfileEdit::GetInstance();
    BllGetMyAccountStructOut account;
    BLLController::GetInstance()->BllGetMyAccount(&account);
    emit editor->SetProfileChangingAccount(account.user_account);
    emit editor->SetProfileChangingAccountAlias(account.user_alias);
    emit editor->SetProfileChangingName(account.user_name);
    emit editor->SetProfileChangingZipCode(account.user_zipcode);
    emit editor->SetProfileChangingEmail(account.user_email);
    emit editor->SetProfileChangingPhone(account.user_phone);
    editor->showNormal();
    // Lets whatever the signals and the showing have queued arrive before a case reads or edits a
    // field.
    QCoreApplication::processEvents();
    return editor;
}

// Typed over the whole field, then Return.
void commit(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    // insert() replaces the selection and keeps to the field's limits as typing does, so 65
    // characters put into the alias leave 64. An empty text simply deletes what was selected.
    edit->insert(text);
    // Emitted directly, so neither keyboard focus nor a validator decides whether the commit takes
    // place.
    emit edit->returnPressed();
}

} // namespace

class TstAccountEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_standIn.isLoaded()); }
    void init() { QVERIFY(beginAccountCase(m_standIn, m_online)); }
    void cleanup() { endAccountCase(m_online); }

    void showsTheAccount()
    {
        UIProfileEdit *editor = openEditor();
        QCOMPARE(editor->AccountLabel()->text(), QStringLiteral("alex.moreno"));
        QCOMPARE(editor->AliasEdit()->text(), QStringLiteral("Alex"));
        QCOMPARE(editor->NameEdit()->text(), QStringLiteral("Alex Moreno"));
        QCOMPARE(editor->ZipCodeEdit()->text(), QStringLiteral("98101"));
        // Both verified: no hints.
        QVERIFY(editor->EmailHint()->isHidden());
        QVERIFY(editor->PhoneHint()->isHidden());
        // Opening the editor asks for the web API exactly once; verificationResults relies on that
        // request being made here.
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("RegisterApiReq")).size(), 1);
    }

    // Lengths 1 and 2 are refused and 3 is the shortest real alias, yet an empty one is sent, as
    // that removes the alias. The row with 65 characters is sent too, because the field has
    // already cut it to 64.
    void aliasRules_data()
    {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<bool>("sent");
        QTest::newRow("one character") << "a" << false;
        QTest::newRow("two characters") << "ab" << false;
        QTest::newRow("three characters") << "abc" << true;
        QTest::newRow("sixty-four characters") << QString(64, QLatin1Char('x')) << true;
        QTest::newRow("sixty-five") << QString(65, QLatin1Char('y')) << true;
        QTest::newRow("empty") << "" << true;
    }

    void aliasRules()
    {
        QFETCH(QString, alias);
        QFETCH(bool, sent);
        UIProfileEdit *editor = openEditor();
        editor->onProfileChangingAccountAliasBtnClicked();
        // The pencil disappears while its field is being edited and comes back when the answer is
        // in.
        QVERIFY(editor->AliasPencil()->isHidden());
        commit(editor->AliasEdit(), alias);
        const QStringList requests = requestTexts(m_standIn, QStringLiteral("AccountAliasSet"));
        QCOMPARE(requests.size(), sent ? 1 : 0);
        // The error shows exactly when nothing was sent.
        QCOMPARE(editor->AliasError()->isHidden(), sent);
        if (sent) {
            // Never more than 64 bytes leave: the field takes no more.
            const QString sentAlias = QJsonDocument::fromJson(requests.first().toUtf8()).object().value("alias").toString();
            // 65 characters become 64 here and shorter texts stay as they are. The rows use ASCII
            // only, so characters and bytes count the same.
            QCOMPARE(sentAlias, alias.left(64));
            QCOMPARE(QJsonDocument::fromJson(requests.first().toUtf8()).object().value("type").toInt(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(!editor->IsAliasWaiting(), kSlowWaitMs);
            QVERIFY(!editor->AliasPencil()->isHidden());
        } else {
            // A refused alias leaves the field open, so the user can correct it without pressing
            // the pencil again.
            QVERIFY(!editor->AliasEdit()->isReadOnly());
        }
    }

    // A stored value over its field's limit is shown whole, a character typed
    // into it is taken out, and it is never sent cut.
    void aStoredValueOverTheLimitIsShownAndNeverSentCut_data()
    {
        QTest::addColumn<bool>("alias");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("request");
        // Both values are over what their fields accept from typing: 70 against 64, and 40 against
        // 32.
        QTest::newRow("alias over 64 bytes") << true << QString(70, QLatin1Char('z')) << "AccountAliasSet";
        QTest::newRow("name over 32 characters") << false << QString(40, QLatin1Char('n')) << "AccountModify";
    }

    void aStoredValueOverTheLimitIsShownAndNeverSentCut()
    {
        QFETCH(bool, alias);
        QFETCH(QString, stored);
        QFETCH(QString, request);
        UIProfileEdit *editor = openEditor();
        // The cast gives both branches of the conditional one common type.
        QLineEdit *edit = alias ? static_cast<QLineEdit *>(editor->AliasEdit()) : editor->NameEdit();
        const QString before = edit->text();
        if (alias)
            emit editor->SetProfileChangingAccountAlias(stored);
        else
            emit editor->SetProfileChangingName(stored);
        // Waits for any change and not for the expected text, so a value that arrives cut is
        // reported by the comparison below instead of as a timeout.
        QTRY_VERIFY(edit->text() != before);
        if (alias)
            editor->onProfileChangingAccountAliasBtnClicked();
        else
            editor->onProfileChangingNameBtnClicked();
        QCOMPARE(edit->text(), stored);
        // With the cursor at the end, the next key would lengthen the text if it were accepted.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(edit->text(), stored);
        // Too long to send: the field stays editable.
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(requestTexts(m_standIn, request).isEmpty());
        QVERIFY(!edit->isReadOnly());
        // Only the alias explains its refusal with an error label; for the name, that label has to
        // stay hidden.
        QCOMPARE(editor->AliasError()->isHidden(), !alias);
    }

    void typedNameIsHeldTo32Characters()
    {
        UIProfileEdit *editor = openEditor();
        editor->onProfileChangingNameBtnClicked();
        // Typing stops at 32 of the 40 characters, unlike a longer stored name, which is shown in
        // full.
        QTest::keyClicks(editor->NameEdit(), QString(40, QLatin1Char('m')));
        QCOMPARE(editor->NameEdit()->text(), QString(32, QLatin1Char('m')));
    }

    void aStoredZipCodeOverTheLimitIsKeptWhole()
    {
        UIProfileEdit *editor = openEditor();
        // Ten characters with a hyphen, while typing gets only five digits into this field.
        const QString stored = QStringLiteral("98101-1234");
        emit editor->SetProfileChangingZipCode(stored);
        QTRY_COMPARE(editor->ZipCodeEdit()->text(), stored);
        editor->onProfileChangingZipCodeBtnClicked();
        // Leaving the field commits it, as stored.
        emit editor->ZipCodeEdit()->returnPressed();
        // Unlike an alias or a name over its limit, an unchanged long zip code is sent, and sent
        // whole.
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("AccountModify")),
                 QStringList{"{\"user_zipcode\":\"98101-1234\"}"});
    }

    void aliasOfAnotherAccount()
    {
        UIProfileEdit *editor = openEditor();
        editor->onProfileChangingAccountAliasBtnClicked();
        // The demo service already knows this alias, so the request goes out and is refused by the
        // answer. The field then returns to the last confirmed value.
        commit(editor->AliasEdit(), QStringLiteral("Jamie"));
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{"Sorry, the alias already exists."}, kSlowWaitMs);
        QCOMPARE(editor->AliasEdit()->text(), QStringLiteral("Alex"));
        QVERIFY(!editor->IsAliasWaiting());
    }

    void aliasNotTaken()
    {
        // The reply is scripted before the commit because the editor judges it during the call. An
        // empty object accepts nothing, so the old alias and the pencil are back at once, and only
        // the message has to be waited for.
        m_standIn.scriptReplyAlone("AccountAliasSet", "{}");
        UIProfileEdit *editor = openEditor();
        editor->onProfileChangingAccountAliasBtnClicked();
        commit(editor->AliasEdit(), QStringLiteral("Safety_Lead"));
        QCOMPARE(editor->AliasEdit()->text(), QStringLiteral("Alex"));
        QVERIFY(!editor->IsAliasWaiting());
        QVERIFY(!editor->AliasPencil()->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{kNetwork}, kSlowWaitMs);
    }

    // Two changes are under way together, and the result of the first must not put its name over
    // the second. Afterwards, a result with an unknown number and an empty name must each leave
    // the confirmed name alone.
    void nameChangesKeepTheirOwnResults()
    {
        UIProfileEdit *editor = openEditor();
        editor->onProfileChangingNameBtnClicked();
        commit(editor->NameEdit(), QStringLiteral("Al"));
        // Too short: still editing, nothing sent, no message.
        QVERIFY(!editor->NameEdit()->isReadOnly());
        QVERIFY(requestTexts(m_standIn, QStringLiteral("AccountModify")).isEmpty());
        // The blanks on both sides are trimmed before sending, so "Alex M" leaves.
        commit(editor->NameEdit(), QStringLiteral("  Alex M  "));
        // The second edit begins before the first result has been waited for, which makes the two
        // requests overlap.
        editor->onProfileChangingNameBtnClicked();
        commit(editor->NameEdit(), QStringLiteral("Alex Moreno-Diaz"));
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("AccountModify")),
                 (QStringList{"{\"user_name\":\"Alex M\"}", "{\"user_name\":\"Alex Moreno-Diaz\"}"}));
        QTRY_VERIFY_WITH_TIMEOUT(editor->NamePencil()->isVisible(), kSlowWaitMs);
        // The field has to settle on the later name, whichever result is handled last.
        QTRY_COMPARE_WITH_TIMEOUT(editor->NameEdit()->text(), QStringLiteral("Alex Moreno-Diaz"), kSlowWaitMs);
        // The account record follows, and a result for no request of ours only stops the spinners.
        BllGetMyAccountStructOut account;
        BLLController::GetInstance()->BllGetMyAccount(&account);
        QCOMPARE(account.user_name, QStringLiteral("Alex Moreno-Diaz"));
        m_standIn.inject(kAccountModifyResSlot, {"{\"result\":0,\"res_seq_id\":999,\"error_info\":\"\"}"});
        // Without this, the check for no message could pass simply because the injected result had
        // not been handled yet.
        deliveredAndHandled(m_standIn);
        QVERIFY(shownMessages().isEmpty());
        // An empty name restores the last confirmed one and sends nothing.
        editor->onProfileChangingNameBtnClicked();
        // Three blanks trim to nothing, which counts as empty and not as too short.
        commit(editor->NameEdit(), QStringLiteral("   "));
        QCOMPARE(editor->NameEdit()->text(), QStringLiteral("Alex Moreno-Diaz"));
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("AccountModify")).size(), 2);
    }

    void zipCode()
    {
        UIProfileEdit *editor = openEditor();
        editor->onProfileChangingZipCodeBtnClicked();
        // The letter is dropped and the fifth digit fills the field, so 98a1234 becomes 98123 and
        // the final 4 is lost.
        QTest::keyClicks(editor->ZipCodeEdit(), QStringLiteral("98a1234"));
        QCOMPARE(editor->ZipCodeEdit()->text(), QStringLiteral("98123"));
        emit editor->ZipCodeEdit()->returnPressed();
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("AccountModify")), QStringList{"{\"user_zipcode\":\"98123\"}"});
        QTRY_VERIFY_WITH_TIMEOUT(editor->ZipCodePencil()->isVisible(), kSlowWaitMs);
    }

    // Blanks around the number go and any number of leading pluses becomes one, while blanks
    // inside stay. An empty number stays empty and does not turn into a lone plus.
    void phonesShowOnePlus_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("without plus") << "1 555 0100" << "+1 555 0100";
        QTest::newRow("two pluses") << "++1 555 0100" << "+1 555 0100";
        QTest::newRow("blanks around") << "  +1 555 0100 " << "+1 555 0100";
        QTest::newRow("empty") << "" << "";
    }

    void phonesShowOnePlus()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        UIProfileEdit *editor = openEditor();
        // Scripted first because onMyAccountInfo reads the account again and shows what that reply
        // holds.
        m_standIn.scriptReply(QStringLiteral("GetMyAccount"),
                              compactJson(QJsonObject{{"user_account", "alex.moreno"}, {"user_phone", stored}, {"user_phone_status", 0}}));
        editor->onMyAccountInfo();
        QCOMPARE(editor->PhoneEdit()->text(), shown);
    }

    void pencilsOpenTheRightDialog()
    {
        UIProfileEdit *editor = openEditor();
        // Verified e-mail: its unbind dialog, raised again on a second press.
        editor->onProfileChangingEmailBtnClicked();
        QVERIFY(UIUnbindEmail::HasInstance());
        UIUnbindEmail *unbind = UIUnbindEmail::GetInstance();
        editor->onProfileChangingEmailBtnClicked();
        QCOMPARE(UIUnbindEmail::GetInstance(), unbind);
        // "Change Email" goes to the verification dialog.
        emit unbind->SigVerifyEmail();
        QVERIFY(!UIUnbindEmail::HasInstance());
        QVERIFY(UIProfileVerifyEmail::HasInstance());
        // While it is open neither pencil does anything.
        editor->onProfileChangingPhoneBtnClicked();
        // Both phone dialogs are checked, since which one the pencil would open depends on whether
        // the number is verified.
        QVERIFY(!UIUnbindCellphone::HasInstance());
        QVERIFY(!UIProfileVerifyCellphone::HasInstance());
        // A new editor closes the dialogs.
        editor->onProfileChangingWindowsClose();
        // The closed editor is destroyed here, so the next openEditor() builds a new one instead
        // of finding the old.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        openEditor();
        QVERIFY(!UIProfileVerifyEmail::HasInstance());
    }

    void emailVerificationEndToEnd()
    {
        UIProfileEdit *editor = openEditor();
        // Status 0 marks the address as not verified, so the pencil leads straight to the
        // verification dialog and not to the unbind one.
        m_standIn.scriptReply(QStringLiteral("GetMyAccount"),
                              compactJson(QJsonObject{{"user_account", "alex.moreno"}, {"user_email_status", 0}}));
        editor->onProfileChangingEmailBtnClicked();
        QPointer<UIProfileVerifyEmail> dialog = UIProfileVerifyEmail::GetInstance();
        emit dialog->SendEmailToVerifySignal(QStringLiteral(" alex@harbourvalley.example "));
        // The message has zero-width spaces around the domain name, which let a long address wrap.
        // They are invisible but part of the comparison, so the text cannot be retyped from the
        // screen.
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(),
                                  QStringList{QString::fromUtf8("An Email with verification code has been sent to alex@\u200Bharbourvalley\u200B.example by Tolvaren.")},
                                  kSlowWaitMs);
        // The request has the bare address: the blanks around it are trimmed and the message's
        // zero-width spaces do not get in.
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("EmailVerificationCodeReq")),
                 QStringList{"{\"email\":\"alex@harbourvalley.example\",\"lang\":\"en-us\"}"});
        QCOMPARE(editor->OperationMode(), 1);
        // shownMessages() lists what is open, so each message is closed before the next one is
        // expected alone.
        closeMessages();
        // A wrong code: the message, the dialog stays.
        emit dialog->VerifyEmailSubmitSignal(QStringLiteral("111111"), QStringLiteral("alex@harbourvalley.example"));
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{"The verification code is invalid."}, kSlowWaitMs);
        QVERIFY(UIProfileVerifyEmail::HasInstance());
        // The bind request names the account as well as the address, so both are checked, along
        // with the kind of verification.
        const QJsonObject bind = lastRequestOf(m_standIn, QStringLiteral("CodeVerifyReq"));
        QCOMPARE(bind.value("auth_type").toString(), QStringLiteral("email"));
        QCOMPARE(bind.value("account").toString(), QStringLiteral("alex.moreno"));
        QCOMPARE(bind.value("email").toString(), QStringLiteral("alex@harbourvalley.example"));
        closeMessages();
        // The right one: values refreshed, dialogs closed, no message.
        emit dialog->VerifyEmailSubmitSignal(QStringLiteral("246810"), QStringLiteral("alex.moreno@district.example"));
        QTRY_VERIFY_WITH_TIMEOUT(!UIProfileVerifyEmail::HasInstance(), kSlowWaitMs);
        // The address submitted with the code is the one that gets bound and shown, even though
        // the code was sent to another.
        QTRY_COMPARE_WITH_TIMEOUT(editor->EmailEdit()->text(), QStringLiteral("alex.moreno@district.example"), kSlowWaitMs);
        QCOMPARE(editor->OperationMode(), 5);
        QVERIFY(shownMessages().isEmpty());
    }

    void phoneCodeAndBind()
    {
        UIProfileEdit *editor = openEditor();
        // The demo service refuses this number, so the request fails and no code is announced.
        editor->onSendCellphoneToVerify(QStringLiteral(" +15550199 "));
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{"Sorry, the phone number you entered is invalid."},
                                  kSlowWaitMs);
        closeMessages();
        editor->onSendCellphoneToVerify(QStringLiteral("+15550111"));
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(),
                                  QStringList{"A SMS with verification code has been sent to +15550111 by Tolvaren."},
                                  kSlowWaitMs);
        QCOMPARE(editor->OperationMode(), 0);
        closeMessages();
        // The calling code and the number arrive apart and are joined for the request, so "+1" and
        // "5550111" become "+15550111".
        editor->onVerifyCellphoneSubmitSignal(QStringLiteral("+1"), QStringLiteral("246810"), QStringLiteral("5550111"));
        QTRY_COMPARE_WITH_TIMEOUT(editor->PhoneEdit()->text(), QStringLiteral("+15550111"), kSlowWaitMs);
        const QJsonObject bind = lastRequestOf(m_standIn, QStringLiteral("CodeVerifyReq"));
        QCOMPARE(bind.value("phone").toString(), QStringLiteral("+15550111"));
        QCOMPARE(bind.value("auth_type").toString(), QStringLiteral("phone"));
        QCOMPARE(editor->OperationMode(), 3);
    }

    // The requests column counts the verification requests that leave. Result 3 is tried once more
    // only while the web API is not ready, giving 2; with the API ready, or with 12002, it stays
    // at 1. The message depends on the request as well as on the code: 12002 means a plain failure
    // after an unbind but an invalid code when nothing was sent.
    void verificationResults_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("apiReady");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("message");
        QTest::newRow("e-mail unbind, 3 before the web API") << "unbind email" << 3 << false << 2 << kFailed;
        QTest::newRow("phone unbind, 3 before the web API") << "unbind phone" << 3 << false << 2 << kFailed;
        QTest::newRow("e-mail unbind, 3 after the web API") << "unbind email" << 3 << true << 1 << kFailed;
        QTest::newRow("e-mail unbind, 12002") << "unbind email" << 12002 << false << 1 << kFailed;
        QTest::newRow("e-mail bind, 12003") << "bind email" << 12003 << true << 1 << "The verification code is invalid.";
        QTest::newRow("phone bind, 12006") << "bind phone" << 12006 << true << 1 << "Sorry, the phone number you entered is invalid.";
        QTest::newRow("phone bind, 12004") << "bind phone" << 12004 << true << 1 << kFailed;
        QTest::newRow("nothing sent, 12002") << "" << 12002 << true << 0 << "The verification code is invalid.";
    }

    void verificationResults()
    {
        QFETCH(QString, request);
        QFETCH(int, result);
        QFETCH(bool, apiReady);
        QFETCH(int, requests);
        QFETCH(QString, message);
        // Registration is left without an answer, so the web API stays unready. It has to be
        // scripted before the editor opens, because opening sends the request.
        if (!apiReady)
            m_standIn.control(QJsonObject{{"op", "script"}, {"export", "RegisterApiReq"}, {"events", QJsonArray()}});
        UIProfileEdit *editor = openEditor();
        // In the other rows this handles the registration's answer, so the API is ready before the
        // verification starts.
        deliveredAndHandled(m_standIn);
        scriptVerifyResult(m_standIn, result);
        // One scripted result serves one request, so a second is needed for the rows that try
        // again.
        scriptVerifyResult(m_standIn, result);
        if (request == QLatin1String("unbind email"))
            editor->onUnbindEmail();
        else if (request == QLatin1String("unbind phone"))
            editor->onUnbindCellphone();
        else if (request == QLatin1String("bind email"))
            editor->onVerifyEmailSubmitSignal(QStringLiteral("246810"), QStringLiteral("a@b.example"));
        else if (request == QLatin1String("bind phone"))
            editor->onVerifyCellphoneSubmitSignal(QStringLiteral("+1"), QStringLiteral("246810"), QStringLiteral("5550111"));
        else
            m_standIn.inject(5, {QStringLiteral("{\"result\":%1,\"error\":\"\"}").arg(result)});
        // Even after two requests the user sees a single message; the first failure stays silent.
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{message}, kSlowWaitMs);
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("CodeVerifyReq")).size(), requests);
        if (request.startsWith(QLatin1String("unbind"))) {
            const QJsonObject sent = lastRequestOf(m_standIn, QStringLiteral("CodeVerifyReq"));
            // Unbinding goes through the same request as binding and is told apart by this field
            // alone.
            QCOMPARE(sent.value("auth_type").toString(), request == QLatin1String("unbind email") ? "unbind_email" : "unbind_phone");
            QCOMPARE(sent.value("auth_code").toString(), QString());
            // An unbind carries a password field in place of a code; only its presence is checked.
            QVERIFY(sent.contains("pwd"));
        }
    }

private:
    CorvaneStandIn m_standIn;
    std::unique_ptr<OnlineAs> m_online;
};

QTEST_MAIN(TstAccountEditor)
#include "tst_account_editor.moc"
