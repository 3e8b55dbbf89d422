#include "choose_country_code.h"
#include "tl_basic_button.h"
#include "tl_profile_test_support.h"
#include "tl_slow_wait.h"
#include "ui_email_phone_verify_item.h"
#include "ui_line_edit.h"
#include "ui_line_edit_item.h"
#include "ui_profile.h"
#include "ui_profile_item.h"
#include "ui_profile_verify_cellphone.h"
#include "ui_profile_verify_email.h"
#include "tl_message_box.h"
#include "tl_text_highly_adaptive.h"
#include "ui_unbind_cellphone.h"
#include "ui_unbind_email.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kCodeVerifyResSlot = 5;
constexpr int kMyAccountInfoSlot = 38;
constexpr int kProfileUpdateInfoSlot = 218;

// Builds a GetProfile reply from a fixed base record with the given changes laid over it, so a
// case names only the fields it cares about. An empty object yields the base record itself, whose
// names "Alex" and "Moreno" saveRefusals() relies on.
QString profileReply(const QJsonObject &changes)
{
    QJsonObject profile{{"first_name", "Alex"}, {"last_name", "Moreno"}, {"email", "alex.moreno@harbourvalley.example"},
                        {"phone_country_code", "+1"}, {"cell_phone", "5550100"}, {"work_phone", "555-0142"}};
    // Inserting under an existing key replaces its value, so {"cell_phone", ""} blanks the base
    // number; a new key such as "gmail" is added.
    for (auto entry = changes.begin(); entry != changes.end(); ++entry)
        profile.insert(entry.key(), entry.value());
    return compactJson(profile);
}

// The pointer is good only while the window lives. After a successful save the instance goes away,
// so cases then ask UIProfile::HasInstance() and leave the pointer alone.
UIProfile *openProfile()
{
    UIProfile *profile = UIProfile::GetInstance();
    profile->showNormal();
    return profile;
}

// Types into a row as the user does: each key is an edit.
void typeInto(UILineEditItem *row, const QString &text)
{
    row->LineEdit()->setFocus();
    // Puts the cursor behind the stored text and drops any selection, so typing appends: "9" typed
    // into "555-0142" gives "555-01429" and does not replace it.
    row->LineEdit()->end(false);
    for (const QChar c : text) {
        // The line edit takes the character from the event's text, so the key code does not
        // matter. sendEvent() handles the event before it returns and does not take ownership,
        // which is why it can live on the stack and why callers may check the row right after
        // typing.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(row->LineEdit(), &press);
    }
}

// Profile > Cell Phone's pencil > "Change Cellphone": the verification
// dialog over the "Cellphone" dialog, as the user reaches it.
UIProfileVerifyCellphone *changeCellphone(UIProfile *profile)
{
    profile->VerifyRow(UIProfile::CellPhone)->EditButton()->click();
    // A null result means that a step did not open its dialog; callers verify the pointer before
    // they use it.
    if (!UIUnbindCellphone::HasInstance())
        return nullptr;
    UIUnbindCellphone::GetInstance()->ChangeButton()->click();
    return UIProfileVerifyCellphone::HasInstance() ? UIProfileVerifyCellphone::GetInstance() : nullptr;
}

// Searches the real top-level windows by exact title and does not ask the singleton. A dialog
// still on screen that UIUnbindCellphone no longer counts as its instance is found this way too.
bool cellphoneWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
        return window->isVisible() && window->windowTitle() == QLatin1String("Cellphone");
    });
}

} // namespace

// Qt Test runs the private slots as cases, and a slot ending in _data fills the table for the case
// of the same name. init() and cleanup() run around each table row, not just around each case.
class TstContactProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_standIn.isLoaded()); }
    // When this fails, Qt Test skips the body of the case that was about to run.
    void init() { QVERIFY(beginAccountCase(m_standIn, m_online)); }
    void cleanup() { endAccountCase(m_online); }

    void showsTheStoredProfileWhole()
    {
        UIProfile *profile = openProfile();
        // Stored values stay whole, also those over a row's limit.
        QCOMPARE(profile->LineRow(UIProfile::FirstName)->GetText(), QStringLiteral("Alexandrína-Josefina"));
        QCOMPARE(profile->LineRow(UIProfile::Assistant)->GetText(),
                 QStringLiteral("Jordan Whitfield, office of the district safety coordinator"));
        QCOMPARE(profile->LineRow(UIProfile::CrisisGroup)->GetText(), QStringLiteral("Lockdown Team,Evacuation Team"));
        // This row joins code and number without a gap: "+1" and "555 0100" become "+1555 0100".
        // The card puts a space between them, as cardOpensTheProfile() checks.
        QCOMPARE(profile->VerifyRow(UIProfile::CellPhone)->LineEdit()->text(), QStringLiteral("+1555 0100"));
        // Only certain rows are locked: StaffId refuses input while WorkPhone accepts it in the
        // same window.
        QVERIFY(!profile->LineRow(UIProfile::StaffId)->LineEdit()->isEnabled());
        QVERIFY(profile->LineRow(UIProfile::WorkPhone)->LineEdit()->isEnabled());
        QVERIFY(!profile->SaveButton()->isEnabled());
        QCOMPARE(profile->LineRow(UIProfile::FirstName)->Caption()->text(), QStringLiteral("First Name "));
    }

    void cellPhoneWithItsCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with plus") << "+44" << "7700900123" << "+447700900123";
        QTest::newRow("without plus") << "44" << "7700900123" << "+447700900123";
        // A code of nothing but spaces counts as no code, so neither the spaces nor a lone plus
        // appear before the number. In the opposite case, a missing number leaves the code
        // standing alone.
        QTest::newRow("blank code") << "  " << "5550100" << "5550100";
        QTest::newRow("no code") << "" << "5550100" << "5550100";
        QTest::newRow("no number") << "+1" << "" << "+1";
    }

    void cellPhoneWithItsCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, number);
        QFETCH(QString, shown);
        // Must come before openProfile(), because the rows are already filled when it returns and
        // are compared without waiting.
        m_standIn.scriptReply(QStringLiteral("GetProfile"), profileReply({{"phone_country_code", code}, {"cell_phone", number}}));
        UIProfile *profile = openProfile();
        QCOMPARE(profile->VerifyRow(UIProfile::CellPhone)->LineEdit()->text(), shown);
    }

    void byteLimits_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // 19 letters and a two-byte one make 21 bytes: the last goes back.
        QTest::newRow("first name, a 21st byte") << int(UIProfile::FirstName) << QString(19, QLatin1Char('a')) << "é"
                                                 << QString(19, QLatin1Char('a'));
        // The limit counts bytes: 19 letters and "b" make 20, which fits, and "c" would be the
        // 21st and is refused.
        QTest::newRow("first name, twenty characters") << int(UIProfile::FirstName) << QString(19, QLatin1Char('a'))
                                                       << "bc" << QString(19, QLatin1Char('a')) + "b";
        // The stored 21 bytes are already over the limit. Typing is refused, but the stored text
        // must not be cut down to fit.
        QTest::newRow("stored over the limit, typed to") << int(UIProfile::FirstName) << "Alexandrína-Josefina"
                                                         << "x" << "Alexandrína-Josefina";
        // The 8 stored characters leave room for 7 more up to 15, so "1234567" goes in and "8"
        // does not.
        QTest::newRow("work phone") << int(UIProfile::WorkPhone) << "555-0142" << "12345678" << "555-01421234567";
        // The space is refused by itself and the keys after it still count, so "55 01" ends as
        // "5501".
        QTest::newRow("work phone rule") << int(UIProfile::WorkPhone) << "" << "55 01" << "5501";
        QTest::newRow("assistant over the limit") << int(UIProfile::Assistant) << QString(55, QLatin1Char('z')) << "y"
                                                  << QString(55, QLatin1Char('z'));
    }

    void byteLimits()
    {
        QFETCH(int, row);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        // Indexed by UIProfile::Row, so the order must follow that enum. A row added or moved
        // there needs its key at the same position here, or the stored text lands in another
        // field. The Assistant row is kept under "gmail", as savesTheWholeStoredRecord() also
        // shows.
        const char *keys[] = {"first_name", "last_name", "contact_category", "email", "cell_phone", "work_phone",
                              "work_extension", "home_phone", "building_group", "role_group", "crisis_group_arr",
                              "staff", "gmail"};
        m_standIn.scriptReply(QStringLiteral("GetProfile"), profileReply({{QLatin1String(keys[row]), stored}}));
        UIProfile *profile = openProfile();
        UILineEditItem *line = profile->LineRow(UIProfile::Row(row));
        QCOMPARE(line->GetText(), stored);
        // Filling the rows is not an edit, even when the stored value is longer than the row would
        // let a user type.
        QVERIFY(!profile->SaveButton()->isEnabled());
        typeInto(line, typed);
        QCOMPARE(line->GetText(), result);
    }

    void changingBackDisablesSave_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");
        // Either event has to make an open window read the profile again, whatever fields its text
        // carries: the first has none, the second only the e-mail.
        QTest::newRow("account changed") << kMyAccountInfoSlot << "{}";
        QTest::newRow("profile pushed") << kProfileUpdateInfoSlot << R"({"email":"alex.moreno@harbourvalley.example"})";
    }

    void changingBackDisablesSave()
    {
        QFETCH(int, slot);
        QFETCH(QString, text);
        UIProfile *profile = openProfile();
        UILineEditItem *work = profile->LineRow(UIProfile::WorkPhone);
        typeInto(work, QStringLiteral("9"));
        QVERIFY(profile->SaveButton()->isEnabled());
        // Removing the typed "9" restores "555-0142". Save goes off again because the text equals
        // the stored value; remembering that a key was pressed would not be enough.
        QTest::keyClick(work->LineEdit(), Qt::Key_Backspace);
        QVERIFY(!profile->SaveButton()->isEnabled());
        // A reload replaces the edit and leaves Save off.
        typeInto(work, QStringLiteral("9"));
        QVERIFY(profile->SaveButton()->isEnabled());
        m_standIn.inject(slot, {text});
        // The event arrives through the event loop, so the return from "555-01429" to the stored
        // number is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(work->GetText(), QStringLiteral("555-0142"), kSlowWaitMs);
        QVERIFY(!profile->SaveButton()->isEnabled());
    }

    void savesTheWholeStoredRecord()
    {
        UIProfile *profile = openProfile();
        typeInto(profile->LineRow(UIProfile::HomePhone), QStringLiteral("9"));
        profile->SaveButton()->click();
        // The click has already sent the request, so it is read without waiting; the closing
        // window and the message come later and are polled.
        const QJsonObject sent = lastRequestOf(m_standIn, QStringLiteral("ProfileUpdateReq"));
        QCOMPARE(sent.value("home_phone").toString(), QStringLiteral("555-01779"));
        // Everything else as stored, never as shown.
        QCOMPARE(sent.value("first_name").toString(), QStringLiteral("Alexandrína-Josefina"));
        QCOMPARE(sent.value("gmail").toString(), QStringLiteral("Jordan Whitfield, office of the district safety coordinator"));
        // The row shows "+1555 0100" as one text, yet code and number must go out apart and with
        // the number's own space.
        QCOMPARE(sent.value("phone_country_code").toString(), QStringLiteral("+1"));
        QCOMPARE(sent.value("cell_phone").toString(), QStringLiteral("555 0100"));
        // Shown as "Lockdown Team,Evacuation Team", but sent as an array of two entries.
        QCOMPARE(sent.value("crisis_group_arr").toArray(), (QJsonArray{"Lockdown Team", "Evacuation Team"}));
        QCOMPARE(sent.value("roster_permission").toInt(), 1);
        QVERIFY(!sent.contains("workspace"));
        QTRY_VERIFY_WITH_TIMEOUT(!UIProfile::HasInstance(), kSlowWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{"Success."}, kSlowWaitMs);
        // The change is kept for the run.
        ProfileInfoStruct stored;
        // Reads the profile back through the business layer, since the window that held the edit
        // is gone by now.
        BLLController::GetInstance()->BllGetProfile(&stored);
        QCOMPARE(stored.home_phone, QStringLiteral("555-01779"));
    }

    void saveRefusals_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("message");
        // Three spaces count as an empty name, so the check looks past blanks.
        QTest::newRow("no first name") << "   " << "Moreno" << "Sorry, the First Name cannot be empty.";
        QTest::newRow("no last name") << "Alex" << "" << "Sorry, the Last Name cannot be empty.";
        QTest::newRow("nothing changed") << "Alex" << "Moreno" << "Nothing Changed.";
    }

    void saveRefusals()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(QString, message);
        m_standIn.scriptReply(QStringLiteral("GetProfile"), profileReply({}));
        UIProfile *profile = openProfile();
        profile->LineRow(UIProfile::FirstName)->SetText(firstName, false);
        profile->LineRow(UIProfile::LastName)->SetText(lastName, false);
        // Scripts the same base record again, so a profile read during the save also finds "Alex"
        // and "Moreno" to compare with.
        m_standIn.scriptReply(QStringLiteral("GetProfile"), profileReply({}));
        // Calls the slot directly: in the "nothing changed" row the button is off, and click() on
        // a disabled button does nothing.
        profile->OnSaveBtnClicked();
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{message}, kSlowWaitMs);
        // A refusal happens before anything is sent, and the window stays open for the user to
        // correct the entry.
        QVERIFY(requestTexts(m_standIn, QStringLiteral("ProfileUpdateReq")).isEmpty());
        QVERIFY(UIProfile::HasInstance());
    }

    void failedSaveKeepsTheEdits()
    {
        // Makes the update request answer with result 0, which the window reports as a failed
        // save. It has to be in place before Save is clicked.
        m_standIn.control(QJsonObject{{"op", "script"}, {"export", "ProfileUpdateReq"}, {"events", QJsonArray{QJsonObject{{"slot", 219}, {"text", "{\"res_seq_id\":1,\"result\":0}"}}}}});
        UIProfile *profile = openProfile();
        typeInto(profile->LineRow(UIProfile::WorkExtension), QStringLiteral("5"));
        profile->SaveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{"Sorry, failed to save the profile."}, kSlowWaitMs);
        QVERIFY(UIProfile::HasInstance());
        // The user can try again at once: the window is still there, Save is on, and the typed "5"
        // still stands behind the stored "214".
        QVERIFY(profile->SaveButton()->isEnabled());
        QCOMPARE(profile->LineRow(UIProfile::WorkExtension)->GetText(), QStringLiteral("2145"));
    }

    void verifyRowsSpeakForTheirOwnRequests_data()
    {
        QTest::addColumn<QString>("pending"); // which row sent what
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("messages");
        // The message depends on what the row has pending as well as on the result. With nothing
        // pending, 12002 stays silent; 12003 is an invalid code for the e-mail row but a general
        // failure for the phone's unbind.
        QTest::newRow("nothing pending") << "" << 12002 << QStringList();
        QTest::newRow("e-mail code, then a result") << "email code" << 12003 << QStringList{"The verification code is invalid."};
        QTest::newRow("phone unbind refused") << "phone unbind" << 12003 << QStringList{"Sorry, operation failed, please try again."};
        QTest::newRow("phone bind, 12006") << "phone bind" << 12006 << QStringList{"Sorry, the phone number you entered is invalid."};
        QTest::newRow("phone bind, success") << "phone bind" << 1 << QStringList();
    }

    void verifyRowsSpeakForTheirOwnRequests()
    {
        QFETCH(QString, pending);
        QFETCH(int, result);
        QFETCH(QStringList, messages);
        UIProfile *profile = openProfile();
        UIEmailPhoneVerifyItem *email = profile->VerifyRow(UIProfile::Email);
        UIEmailPhoneVerifyItem *phone = profile->VerifyRow(UIProfile::CellPhone);
        m_standIn.control(QJsonObject{{"op", "script"}, {"export", "EmailVerificationCodeReq"}, {"events", QJsonArray()}});
        m_standIn.control(QJsonObject{{"op", "script"}, {"export", "CodeVerifyReq"}, {"events", QJsonArray()}});
        if (pending == QLatin1String("email code"))
            email->onSendEmailAddressToVerify(QStringLiteral("alex@harbourvalley.example"));
        else if (pending == QLatin1String("phone unbind"))
            phone->onUnbindCellphone();
        else if (pending == QLatin1String("phone bind"))
            phone->onVerifyCellphoneSubmitSignal(QStringLiteral("+44"), QStringLiteral("246810"), QStringLiteral("7700900123"));
        deliveredAndHandled(m_standIn);
        if (pending == QLatin1String("phone bind")) {
            const QJsonObject sent = lastRequestOf(m_standIn, QStringLiteral("CodeVerifyReq"));
            // The row was given "+44" but sends the country code without its plus.
            QCOMPARE(sent.value("org_country_code").toString(), QStringLiteral("44"));
            QCOMPARE(sent.value("org_phone").toString(), QStringLiteral("7700900123"));
        }
        // Opens the verification dialog so that the last check has something to see closed or left
        // open.
        UIProfileVerifyCellphone::GetInstance()->show();
        m_standIn.inject(kCodeVerifyResSlot, {QStringLiteral("{\"result\":%1,\"error\":\"\"}").arg(result)});
        // The result is delivered once the stand-in has drained, then
        // reaches the rows through the event loop.
        deliveredAndHandled(m_standIn);
        // Any result, good or bad, must end the pending operation; otherwise a later result would
        // be taken for this row's.
        QTRY_COMPARE_WITH_TIMEOUT(email->PendingOperation(), 0, kSlowWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(phone->PendingOperation(), 0, kSlowWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), messages, kSlowWaitMs);
        // Only a success closes the dialogs.
        QTRY_COMPARE_WITH_TIMEOUT(UIProfileVerifyCellphone::HasInstance(),
                                  !(pending == QLatin1String("phone bind") && result == 1),
                                  kSlowWaitMs);
    }

    // Profile > Email's pencil > "Change Email" > Verify: the box that tells
    // where the code went is a dialog of the one it answers, which the window
    // manager keeps it above when that one is clicked, and its lines break
    // the address between its parts, never inside a word.
    void theCodeSentBoxStaysAboveVerifyEmail()
    {
        UIProfile *profile = openProfile();
        profile->VerifyRow(UIProfile::Email)->EditButton()->click();
        QVERIFY(UIUnbindEmail::HasInstance());
        UIUnbindEmail::GetInstance()->ChangeButton()->click();
        QVERIFY(UIProfileVerifyEmail::HasInstance());
        UIProfileVerifyEmail *dialog = UIProfileVerifyEmail::GetInstance();
        QTRY_VERIFY(dialog->isVisible());
        const QString address = QStringLiteral("alexandrina.josefina.moreno@harbourvalley.example");
        dialog->EmailEdit()->setText(address);
        dialog->VerifyButton()->click();
        // Looks the box up afresh on each call, as it appears some time after the click; null
        // means not yet. The cast gives both returns one type, which the lambda's deduced return
        // type needs.
        const auto box = [] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->isVisible() && qobject_cast<UI_MessageBox *>(window))
                    return window;
            return static_cast<QWidget *>(nullptr);
        };
        QTRY_VERIFY_WITH_TIMEOUT(box(), kSlowWaitMs);
        QCOMPARE(box()->parentWidget(), dialog);
        QVERIFY(box()->windowHandle());
        // The parent widget alone does not prove the stacking. The window manager goes by the
        // transient parent of the native window, so that is compared as well.
        QCOMPARE(box()->windowHandle()->transientParent(), dialog->windowHandle());

        QTextDocument *document = box()->findChild<TLTextHighlyAdaptive *>()->document();
        const QTextBlock block = document->firstBlock();
        const QString text = block.text();
        const QChar zeroWidthSpace(0x200B);
        // The text carries zero-width spaces as places to break. They are invisible, so the
        // sentence is compared without them.
        QCOMPARE(QString(text).remove(zeroWidthSpace),
                 "An Email with verification code has been sent to " + address + " by Tolvaren.");
        const QTextLayout *layout = block.layout();
        // With a single line the loop below would have no break to check and would pass without
        // proving anything.
        QVERIFY(layout->lineCount() > 1);
        for (int n = 0; n + 1 < layout->lineCount(); ++n) {
            // For each break, "before" is the last character of line n and "after" the first of
            // the next line. Both then step over zero-width spaces to the visible characters, with
            // bounds that keep at() inside the text.
            int before = layout->lineAt(n + 1).textStart() - 1;
            int after = before + 1;
            while (before > 0 && text.at(before) == zeroWidthSpace)
                --before;
            while (after + 1 < text.size() && text.at(after) == zeroWidthSpace)
                ++after;
            // A break is wrong only with a letter or digit on both sides: "moreno@" followed by
            // "harbourvalley" passes, "harbour" followed by "valley" fails. The failure message
            // prints the text up to the break.
            QVERIFY2(!(text.at(before).isLetterOrNumber() && text.at(after).isLetterOrNumber()),
                     qPrintable(text.left(after)));
        }
        box()->close();
    }

    // "Change" on the unbind dialog, which stays open behind the verification,
    // may be clicked again: the one verification dialog then still asks for
    // each code and submits each number once.
    void aSecondChangeSendsEachRequestOnce()
    {
        UIProfile *profile = openProfile();
        UIEmailPhoneVerifyItem *phone = profile->VerifyRow(UIProfile::CellPhone);
        phone->EditButton()->click();
        QVERIFY(UIUnbindCellphone::HasInstance());
        UIUnbindCellphone *unbind = UIUnbindCellphone::GetInstance();
        unbind->ChangeButton()->click();
        unbind->ChangeButton()->click();
        QVERIFY(UIUnbindCellphone::HasInstance());
        UIProfileVerifyCellphone *dialog = UIProfileVerifyCellphone::GetInstance();
        QVERIFY(dialog->isVisible());
        // Hands the dialog its country directly, without going through the chooser.
        dialog->onCodeInfo(QStringLiteral("United Kingdom +44"), 44);
        QTest::keyClicks(dialog->PhoneEdit(), QStringLiteral("7700900123"));
        dialog->VerifyButton()->click();
        QTest::keyClicks(dialog->CodeEdit(), QStringLiteral("246810"));
        dialog->SubmitButton()->click();
        // Waits until everything sent has been handled, so that a duplicate request would be
        // counted too.
        deliveredAndHandled(m_standIn);
        // Handlers connected once more by the second "Change" would turn these counts into 2.
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("MobileVerificationCodeReq")).size(), 1);
        // The code request carries the whole number with its country code, "+447700900123", while
        // the submission below keeps the number apart as "7700900123".
        QCOMPARE(lastRequestOf(m_standIn, QStringLiteral("MobileVerificationCodeReq")).value("phone").toString(),
                 QStringLiteral("+447700900123"));
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("CodeVerifyReq")).size(), 1);
        QCOMPARE(lastRequestOf(m_standIn, QStringLiteral("CodeVerifyReq")).value("org_phone").toString(),
                 QStringLiteral("7700900123"));
    }

    // The Country/Region field is a drop-down as a whole: its body opens the
    // chooser, the keyboard reaches it and opens it, and Escape closes the
    // chooser again.
    void regionFieldOpensTheChooser_data()
    {
        QTest::addColumn<int>("key"); // 0: a click on the field's body
        QTest::addColumn<int>("modifiers");
        QTest::newRow("click") << 0 << int(Qt::NoModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // Enter is the keypad's key, hence the keypad modifier; Return is the one on the main
        // block.
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    }

    void regionFieldOpensTheChooser()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        UIProfileVerifyCellphone *dialog = changeCellphone(openProfile());
        QVERIFY(dialog);
        QLineEdit *region = dialog->RegionEdit();
        if (key == 0) {
            // Ten pixels from the left edge at half height, which is inside the field's body.
            QTest::mouseClick(region, Qt::LeftButton, Qt::NoModifier, QPoint(10, region->height() / 2));
        } else {
            QApplication::setActiveWindow(dialog);
            dialog->PhoneEdit()->setFocus();
            // One step back from the phone field must land on the region field; this proves that
            // the keyboard can reach it before the key is tried there.
            QTest::keyClick(dialog->PhoneEdit(), Qt::Key_Backtab);
            QCOMPARE(dialog->focusWidget(), static_cast<QWidget *>(region));
            QTest::keyClick(region, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QVERIFY(ChooseCountryCode::HasInstance());
        ChooseCountryCode *chooser = ChooseCountryCode::GetInstance(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(chooser->isVisible(), kSlowWaitMs);
        QTest::keyClick(chooser, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!ChooseCountryCode::HasInstance(), kSlowWaitMs);
        // Escape must close the chooser alone and not pass on to the dialog beneath it.
        QVERIFY(UIProfileVerifyCellphone::HasInstance());
        // Closed, not only hidden: the field opens a fresh one.
        QTest::mouseClick(region, Qt::LeftButton, Qt::NoModifier, QPoint(10, region->height() / 2));
        QVERIFY(ChooseCountryCode::HasInstance());
        QTRY_VERIFY_WITH_TIMEOUT(ChooseCountryCode::GetInstance(nullptr)->isVisible(), kSlowWaitMs);
    }

    // The "Cellphone" dialog stays with the Profile it was opened from: above
    // it once Verify Cellphone closes, and gone once the Profile is saved.
    void cellphoneDialogGoesWithTheProfile()
    {
        UIProfile *profile = openProfile();
        UIProfileVerifyCellphone *dialog = changeCellphone(profile);
        QVERIFY(dialog);
        dialog->CancelButton()->click();
        // Objects released with deleteLater() live until the event loop runs. This carries out the
        // pending deletions now, so the checks that follow see the final state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!UIProfileVerifyCellphone::HasInstance());
        QVERIFY(UIUnbindCellphone::HasInstance());
        UIUnbindCellphone *unbind = UIUnbindCellphone::GetInstance();
        QVERIFY(unbind->isVisible());
        QVERIFY(unbind->windowHandle());
        // With the verification dialog gone, the "Cellphone" dialog must be tied to the Profile's
        // own window to stay above it.
        QCOMPARE(unbind->windowHandle()->transientParent(), profile->windowHandle());
        // Save is off without a change, so an edit is needed before the click can do anything.
        typeInto(profile->LineRow(UIProfile::HomePhone), QStringLiteral("9"));
        profile->SaveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!UIProfile::HasInstance(), kSlowWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{"Success."}, kSlowWaitMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!UIUnbindCellphone::HasInstance());
        // HasInstance() speaks only for the singleton; this also rules out a window left on
        // screen.
        QVERIFY(!cellphoneWindowShown());
    }

    void cardOpensTheProfile()
    {
        UIProfileItem *card = UIProfileItem::GetInstance();
        card->onMyAccountInfo();
        // The card separates code and number with a space, unlike the row in the profile window.
        QTRY_COMPARE_WITH_TIMEOUT(card->PhoneValue()->text(), QStringLiteral("+1 555 0100"), kSlowWaitMs);
        QCOMPARE(card->AccountValue()->text(), QStringLiteral("alex.moreno"));
        QVERIFY(card->EmailValue()->toolTip().contains(QStringLiteral("alex.moreno@harbourvalley.example")));
        card->onChangeProfileBtnClicked();
        QVERIFY(UIProfile::HasInstance());
        // Closing the card only hides it.
        card->onWindowsClose();
        // Were the card deleted on closing, this would carry out the deletion. The same pointer
        // and the account name still in place afterwards show that it was merely hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(UIProfileItem::GetInstance(), card);
        QCOMPARE(card->AccountValue()->text(), QStringLiteral("alex.moreno"));
    }

private:
    CorvaneStandIn m_standIn;
    // Handed to beginAccountCase() before each case and to endAccountCase() after it.
    std::unique_ptr<OnlineAs> m_online;
};

// Creates the QApplication that the widgets need and runs the cases. The .moc file is included
// below because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// unit.
QTEST_MAIN(TstContactProfile)
#include "tst_contact_profile.moc"
