/*
 * Calls the slots of the phone, e-mail and unbind dialogs and of the country chooser directly, and
 * checks what they emit, enable and show. The dialogs are singletons: a case fetches one, attaches
 * signal spies, acts, and then reads the spies or the texts of the shown messages. A region
 * travels from the chooser's CodeInfo signal into the phone dialog, whose submit signal later
 * carries the calling code. Sign-in and online state are renewed before a case and the windows
 * closed after it, so typed text and running countdowns do not carry over.
 */
#include "choose_country_code.h"
#include "tl_basic_button.h"
#include "tl_profile_test_support.h"
#include "tl_slow_wait.h"
#include "ui_profile_verify_cellphone.h"
#include "ui_profile_verify_email.h"
#include "ui_unbind_cellphone.h"
#include "ui_unbind_email.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {

// Passed to inject() so that a made-up answer reaches the phone dialog as the result of its code
// request.
constexpr int kMobileVerificationCodeResSlot = 3;

// Countries are children of the letter items, so the search has to be recursive; without that flag
// only the top level is compared. The text must match exactly, calling code included, and no match
// gives null.
QTreeWidgetItem *countryItem(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

class TstAccountDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_standIn.isLoaded()); }
    void init() { QVERIFY(beginAccountCase(m_standIn, m_online)); }
    void cleanup() { endAccountCase(m_online); }

    // The click shows 60, ticks 1 to 60 show 59 down to 0, and only the 61st tick brings "Verify"
    // back. The button therefore stays disabled even at "Resend 0s".
    void countdownFromResendToVerify()
    {
        UIProfileVerifyCellphone *dialog = UIProfileVerifyCellphone::GetInstance();
        QSignalSpy asked(dialog, &UIProfileVerifyCellphone::SendCellphoneToVerifySignal);
        // The region has to come first: a number without one leaves the Verify button disabled.
        dialog->onCodeInfo(QStringLiteral("United States +1"), 1);
        QTest::keyClicks(dialog->PhoneEdit(), QStringLiteral("5550100"));
        QVERIFY(dialog->VerifyButton()->isEnabled());
        dialog->ResendTimer()->stop(); // the test ticks by hand
        dialog->onProfileVerficationCodeBtnClicked();
        // Stopped again because the click begins a new countdown; a real tick between two manual
        // ones would put the expected text off by a second.
        dialog->ResendTimer()->stop();
        QCOMPARE(asked.count(), 1);
        // Calling code 1 and the typed 5550100 are joined behind a single plus sign.
        QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("+15550100"));
        QCOMPARE(dialog->VerifyButton()->text(), QStringLiteral("Resend 60s"));
        QVERIFY(!dialog->VerifyButton()->isEnabled());
        for (int tick = 1; tick <= 60; ++tick) {
            dialog->onProfileVerficationCodeTimeout();
            QCOMPARE(dialog->VerifyButton()->text(), QStringLiteral("Resend %1s").arg(60 - tick));
            QVERIFY(!dialog->VerifyButton()->isEnabled());
        }
        dialog->onProfileVerficationCodeTimeout();
        QCOMPARE(dialog->VerifyButton()->text(), QStringLiteral("Verify"));
        QVERIFY(dialog->VerifyButton()->isEnabled());
        QVERIFY(!dialog->ResendTimer()->isActive());
    }

    void invalidNumberEndsTheCountdown()
    {
        UIProfileVerifyCellphone *dialog = UIProfileVerifyCellphone::GetInstance();
        dialog->onCodeInfo(QStringLiteral("United States +1"), 1);
        QTest::keyClicks(dialog->PhoneEdit(), QStringLiteral("5550199"));
        dialog->onProfileVerficationCodeBtnClicked();
        QVERIFY(dialog->IsCounting());
        // The refusal arrives from outside while the countdown runs, so its end is waited for. The
        // button returns to "Verify" without the 61 ticks a full countdown takes.
        m_standIn.inject(kMobileVerificationCodeResSlot, {"{\"result\":12006,\"error\":\"invalid\"}"});
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->IsCounting(), kSlowWaitMs);
        QCOMPARE(dialog->VerifyButton()->text(), QStringLiteral("Verify"));
    }

    void submitNeedsARegion()
    {
        UIProfileVerifyCellphone *dialog = UIProfileVerifyCellphone::GetInstance();
        QSignalSpy submitted(dialog, &UIProfileVerifyCellphone::VerifyCellphoneSubmitSignal);
        QTest::keyClicks(dialog->PhoneEdit(), QStringLiteral("55501x00"));
        QTest::keyClicks(dialog->CodeEdit(), QStringLiteral("2468a10"));
        // Only digits go in; without a region neither Verify nor Submit.
        QCOMPARE(dialog->PhoneEdit()->text(), QStringLiteral("5550100"));
        QCOMPARE(dialog->CodeEdit()->text(), QStringLiteral("246810"));
        QVERIFY(!dialog->VerifyButton()->isEnabled());
        QVERIFY(!dialog->SubmitButton()->isEnabled());
        // The slot is called directly, so the disabled button cannot hold it back; the slot itself
        // has to refuse.
        dialog->onProfileSubmitBtnClicked();
        QCOMPARE(submitted.count(), 0);
        dialog->onCodeInfo(QStringLiteral("Antigua and Barbuda +1268"), 1268);
        QVERIFY(dialog->SubmitButton()->isEnabled());
        // The field takes digits only, so this blank is dropped and the number below is submitted
        // without it.
        QTest::keyClicks(dialog->PhoneEdit(), QStringLiteral(" "));
        dialog->onProfileSubmitBtnClicked();
        QCOMPARE(submitted.count(), 1);
        // The order is calling code, verification code, number. All three are strings, so a swap
        // would go unnoticed by the compiler.
        QCOMPARE(submitted.at(0), (QList<QVariant>{"+1268", "246810", "5550100"}));
    }

    void offlineSendsNothing()
    {
        // init has already signed in and gone online; this switches only the online state, so the
        // missing network is what stops the request.
        const OnlineAs offline(false);
        UIProfileVerifyEmail *dialog = UIProfileVerifyEmail::GetInstance();
        QSignalSpy asked(dialog, &UIProfileVerifyEmail::SendEmailToVerifySignal);
        QTest::keyClicks(dialog->EmailEdit(), QStringLiteral("alex@harbourvalley.example"));
        dialog->onProfileVerficationCodeBtnClicked();
        QCOMPARE(asked.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(),
                                  QStringList{"Network unavailable. Please check your network settings."},
                                  kSlowWaitMs);
    }

    // The rows mark both ends of the allowed length for the part after the last dot: 1 letter
    // fails, 2 and 63 pass, 64 fails. The pattern does not trim, so a leading blank makes an
    // otherwise good address invalid.
    void emailPattern_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "alex.moreno@harbourvalley.example" << true;
        QTest::newRow("no dot after the at") << "alex@harbourvalley" << false;
        QTest::newRow("one-letter domain") << "alex@harbourvalley.e" << false;
        QTest::newRow("two letters") << "alex@harbourvalley.ex" << true;
        QTest::newRow("seven letters") << "alex@harbourvalley.academy" << true;
        QTest::newRow("sixty-three letters") << "alex@h." + QString(63, QLatin1Char('a')) << true;
        QTest::newRow("sixty-four letters") << "alex@h." + QString(64, QLatin1Char('a')) << false;
        QTest::newRow("no at") << "alex.harbourvalley.example" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank around") << " alex@harbourvalley.example" << false;
    }

    void emailPattern()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(UIProfileVerifyEmail::IsValidEmail(address), valid);
    }

    void emailCodeAndSubmit()
    {
        UIProfileVerifyEmail *dialog = UIProfileVerifyEmail::GetInstance();
        QSignalSpy asked(dialog, &UIProfileVerifyEmail::SendEmailToVerifySignal);
        QSignalSpy submitted(dialog, &UIProfileVerifyEmail::VerifyEmailSubmitSignal);
        QTest::keyClicks(dialog->EmailEdit(), QStringLiteral("alex@harbourvalley"));
        dialog->onProfileVerficationCodeBtnClicked();
        QVERIFY(!dialog->ErrorLabel()->isHidden());
        QCOMPARE(asked.count(), 0);
        QTest::keyClicks(dialog->EmailEdit(), QStringLiteral(".example"));
        QVERIFY(dialog->ErrorLabel()->isHidden());
        dialog->ResendTimer()->stop();
        dialog->onProfileVerficationCodeBtnClicked();
        dialog->ResendTimer()->stop();
        QCOMPARE(asked.count(), 1);
        // The address is locked while the countdown runs, so it cannot be changed after the code
        // was asked for.
        QVERIFY(!dialog->EmailEdit()->isEnabled());
        QTest::keyClicks(dialog->CodeEdit(), QStringLiteral("246810"));
        dialog->onProfileSubmitBtnClicked();
        // Here the code comes first and the address second, and there is no calling code as in the
        // phone dialog's signal.
        QCOMPARE(submitted.at(0), (QList<QVariant>{"246810", "alex@harbourvalley.example"}));
        // 60 ticks bring the countdown to 0 and the 61st ends it, which unlocks the address.
        for (int tick = 0; tick < 61; ++tick)
            dialog->onProfileVerficationCodeTimeout();
        QVERIFY(dialog->EmailEdit()->isEnabled());
    }

    void cancellingAsksOnlyWhileTheFormMatters()
    {
        UIProfileVerifyEmail *dialog = UIProfileVerifyEmail::GetInstance();
        QTest::keyClicks(dialog->EmailEdit(), QStringLiteral("alex@harbourvalley.example"));
        QTest::keyClicks(dialog->CodeEdit(), QStringLiteral("1"));
        dialog->onProfileCancelBtnClicked();
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{"Are you sure you want to quit editing?"}, kSlowWaitMs);
        // The question alone must not close anything; the dialog stays until it is answered.
        QVERIFY(UIProfileVerifyEmail::HasInstance());
        closeMessages();
        // With the code empty it closes at once.
        dialog->CodeEdit()->clear();
        // The instance is given up at once but the object is destroyed later by the event loop.
        // The QPointer turns null when that happens, where a plain pointer would be left dangling.
        // The address is still filled in here, so the code field alone decides whether to ask.
        QPointer<UIProfileVerifyEmail> closing = dialog;
        dialog->onProfileCancelBtnClicked();
        QVERIFY(!UIProfileVerifyEmail::HasInstance());
        QTRY_VERIFY_WITH_TIMEOUT(closing.isNull(), kSlowWaitMs);
        QVERIFY(UIProfileVerifyEmail::GetInstance() != nullptr);
    }

    void unbindDialogsShowTheVerifiedValue_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("shown");
        // 29 letters and the 11 characters of "@harbour.ex" make exactly 40, the longest address
        // shown unchanged. One more character puts a blank after the 40th, which gives the label a
        // place to wrap.
        const QString forty = QString(29, QLatin1Char('a')) + QStringLiteral("@harbour.ex");
        QTest::newRow("forty characters") << forty << forty;
        QTest::newRow("forty-one characters") << forty + QStringLiteral("x") << forty + QStringLiteral(" x");
    }

    void unbindDialogsShowTheVerifiedValue()
    {
        QFETCH(QString, email);
        QFETCH(QString, shown);
        QCOMPARE(UIUnbindEmail::ShownAddress(email), shown);
        UIUnbindCellphone *phone = UIUnbindCellphone::GetInstance();
        // The demo number, one "+" in front.
        QCOMPARE(phone->ValueLabel()->text(), QStringLiteral("+1 555 0100"));
        // A second request returns the open dialog instead of building another.
        QCOMPARE(UIUnbindCellphone::GetInstance(), phone);
    }

    void unbindConfirmation_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("unbinds");
        QTest::newRow("online") << true << 1;
        QTest::newRow("offline") << false << 0;
    }

    // The unbind button only asks; the signal leaves once the question is confirmed through
    // onChooseOk. Being offline is noticed at that second step, so the same question appears in
    // both rows.
    void unbindConfirmation()
    {
        QFETCH(bool, online);
        QFETCH(int, unbinds);
        const OnlineAs onlineAs(online);
        UIUnbindEmail *dialog = UIUnbindEmail::GetInstance();
        QSignalSpy unbind(dialog, &UIUnbindEmail::SigUnbindEmail);
        QSignalSpy change(dialog, &UIUnbindEmail::SigVerifyEmail);
        dialog->onProfileUnbindBtnClicked();
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(),
                                  QStringList{"You will no longer receive Email from Tolvaren after you unbind the "
                                              "Email address. Are you sure you want to continue?"}, kSlowWaitMs);
        // Cleared so that the offline row finds the network message alone in the list.
        closeMessages();
        dialog->onChooseOk();
        QCOMPARE(unbind.count(), unbinds);
        if (!online)
            QTRY_COMPARE_WITH_TIMEOUT(shownMessages(),
                                      QStringList{"Network unavailable. Please check your network settings."},
                                      kSlowWaitMs);
        // Changing the address is passed on in both rows, so this path does not depend on the
        // network.
        dialog->onProfileVerifyBtnClicked();
        QCOMPARE(change.count(), 1);
    }

    void chooserListsEveryRegionInItsOrder()
    {
        ChooseCountryCode *chooser = ChooseCountryCode::GetInstance(nullptr);
        chooser->fillCountryTree();
        QTreeWidget *tree = chooser->Tree();
        QCOMPARE(tree->topLevelItemCount(), 25);
        int countries = 0;
        for (int index = 0; index < tree->topLevelItemCount(); ++index) {
            // Letters start closed, which the two clicks further down rely on: the first opens,
            // the second closes.
            QVERIFY(!tree->topLevelItem(index)->isExpanded());
            countries += tree->topLevelItem(index)->childCount();
        }
        QCOMPARE(countries, 227);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("A"));
        // In a full alphabet Y would be at index 24; at 23, one earlier letter has no heading
        // because no country is listed under it.
        QCOMPARE(tree->topLevelItem(23)->text(0), QStringLiteral("Y"));
        // The service's order, not the alphabet's.
        QTreeWidgetItem *c = tree->topLevelItem(2);
        QCOMPARE(c->child(16)->text(0), QStringLiteral("Cote d'Ivoire +225"));
        QCOMPARE(c->child(17)->text(0), QStringLiteral("Christmas Island +61"));
        // The accented names are looked up exactly, so text damaged by a wrong encoding would not
        // be found.
        QVERIFY(countryItem(tree, QStringLiteral("Saint Barthélemy +590")));
        QVERIFY(countryItem(tree, QStringLiteral("São Tomé and Príncipe +239")));
        // A letter opens and closes, and says nothing.
        QSignalSpy chosen(chooser, &ChooseCountryCode::CodeInfo);
        chooser->OnItemClicked(c);
        QVERIFY(c->isExpanded());
        chooser->OnItemClicked(c);
        QVERIFY(!c->isExpanded());
        QCOMPARE(chosen.count(), 0);
    }

    // Two countries share the code 1, so the number alone cannot tell which one was picked and the
    // text has to travel with it. 1268 and 1869 also begin with 1 and must arrive whole.
    void chooserHandsOverTheCode_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("code");
        QTest::newRow("United States") << "United States +1" << 1;
        QTest::newRow("Canada") << "Canada +1" << 1;
        QTest::newRow("Antigua") << "Antigua and Barbuda +1268" << 1268;
        QTest::newRow("Czech Republic") << "Czech Republic +420" << 420;
        QTest::newRow("Saint Kitts") << "Saint Kitts and Nevis +1869" << 1869;
    }

    void chooserHandsOverTheCode()
    {
        QFETCH(QString, country);
        QFETCH(int, code);
        UIProfileVerifyCellphone *dialog = UIProfileVerifyCellphone::GetInstance();
        dialog->onChooseCountryCodeBtnClicked();
        QVERIFY(ChooseCountryCode::HasInstance());
        // This fetches the chooser that the dialog has just opened; the null argument does not
        // replace it.
        ChooseCountryCode *chooser = ChooseCountryCode::GetInstance(nullptr);
        // A second opening uses the one that is open.
        dialog->onChooseCountryCodeBtnClicked();
        QCOMPARE(ChooseCountryCode::GetInstance(nullptr), chooser);
        // The spy is attached before the click because the click also closes the chooser. Its
        // recorded arguments stay readable afterwards.
        QSignalSpy chosen(chooser, &ChooseCountryCode::CodeInfo);
        chooser->OnItemClicked(countryItem(chooser->Tree(), country));
        QCOMPARE(chosen.at(0), (QList<QVariant>{country, code}));
        QVERIFY(!ChooseCountryCode::HasInstance());
        // The dialog keeps the text for display and the number for the calling code, and both come
        // from the one signal.
        QCOMPARE(dialog->RegionEdit()->text(), country);
        QCOMPARE(dialog->CallingCode(), code);
    }

private:
    // Declared before the online state, so it is destroyed after it.
    CorvaneStandIn m_standIn;
    std::unique_ptr<OnlineAs> m_online;
};

QTEST_MAIN(TstAccountDialogs)
#include "tst_account_dialogs.moc"
