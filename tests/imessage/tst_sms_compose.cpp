// "Send SMS" and the SMS view through the real bridge: the 256-byte cut,
// the receiver choice, the counts and member lists the library answers, the
// pending requests and the question before a text is thrown away.
#include "message/tl_message_email_sms_member_ui.h"
#include "message/tl_message_sms_info.h"
#include "tl_basic_button.h"
#include "tl_data_loading.h"
#include "tl_notice_frame_test_support.h"
#include "tl_pain_text_edit.h"
#include "tl_slow_wait.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTextEdit>

namespace {

constexpr qint64 kGroup = 810006;

} // namespace

// Each case builds its own window or view and works it through its widgets and slots; session_
// alone is shared, started once before the first case. A failed QVERIFY or QCOMPARE leaves the
// case at once, so later lines may rely on the earlier checks.
class TstSmsCompose : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;

    // The caller owns the window. Where the window deletes itself, the case must release() the
    // pointer, or the unique_ptr would delete it a second time.
    std::unique_ptr<TLMessageSmSInfo> Window()
    {
        auto window = std::make_unique<TLMessageSmSInfo>();
        window->SetGroupId(kGroup);
        window->show();
        return window;
    }

private slots:
    void initTestCase() { QVERIFY(session_.Start()); }

    // Objects given to deleteLater() are destroyed here, so that none of them is still around when
    // the next case looks at the top-level widgets.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void textIsCutOnceToItsLongestPrefix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");
        QTest::newRow("300 ASCII") << QString(300, QLatin1Char('a')) << 256;
        // U+20AC takes three bytes in UTF-8: 85 of them make 255 bytes and an 86th would make 258,
        // past the 256. The cut falls between characters and leaves one byte unused instead of
        // splitting one.
        QTest::newRow("100 three-byte characters") << QString(100, QChar(0x20AC)) << 85;
        QTest::newRow("within the limit") << QString(256, QLatin1Char('b')) << 256;
    }

    void textIsCutOnceToItsLongestPrefix()
    {
        QFETCH(QString, typed);
        QFETCH(int, kept);
        auto window = Window();
        QSignalSpy changes(window->TextEdit(), &QPlainTextEdit::textChanged);
        window->TextEdit()->setPlainText(typed);
        QCOMPARE(window->TextEdit()->toPlainText(), typed.left(kept));
        // The cut must not reach listeners as a change of its own: setting 300 letters and
        // shortening them to 256 gives one textChanged, not two.
        QCOMPARE(changes.count(), 1);
        QVERIFY(window->SendButton()->isEnabled());
    }

    void receiverChoiceAndSendRules()
    {
        auto window = Window();
        QSignalSpy sent(window.get(), &TLMessageSmSInfo::SigSendSMS);
        // Blanks enable Send while typing; a box toggled then asks for real text.
        window->TextEdit()->setPlainText(QStringLiteral("   "));
        QVERIFY(window->SendButton()->isEnabled());
        window->SmsMembersBox()->setChecked(true);
        QVERIFY(!window->SendButton()->isEnabled());
        window->TextEdit()->setPlainText(QStringLiteral(" Buses leave at 3 "));
        window->GroupUsersBox()->setChecked(false);
        QVERIFY(window->SendButton()->isEnabled());
        QVERIFY(window->GroupUsersCount()->isHidden());
        // With both boxes off there is no receiver, so Send goes off although the text is valid;
        // ticking one box is enough to bring it back.
        window->SmsMembersBox()->setChecked(false);
        QVERIFY(!window->SendButton()->isEnabled());
        window->SmsMembersBox()->setChecked(true);
        QVERIFY(window->SendButton()->isEnabled());
        window->SendButton()->click();
        QCOMPARE(sent.count(), 1);
        // The blanks around the text go out as typed. The second argument is the receiver choice:
        // 1 for SMS members alone, 2 for both groups.
        QCOMPARE(sent.first().at(0).toString(), QStringLiteral(" Buses leave at 3 "));
        QCOMPARE(sent.first().at(1).value<quint8>(), quint8(1));
        window.release(); // deletes itself once sent
    }

    void bothBoxesGiveChoiceTwo()
    {
        auto window = Window();
        QSignalSpy sent(window.get(), &TLMessageSmSInfo::SigSendSMS);
        window->TextEdit()->setPlainText(QStringLiteral("Early dismissal"));
        window->SmsMembersBox()->setChecked(true);
        window->onSendInfo();
        QCOMPARE(sent.first().at(1).value<quint8>(), quint8(2));
        window.release();
    }

    void countsComeFromTheLibrary()
    {
        auto window = Window();
        window->showGroupMemberNumber();
        QCOMPARE(window->PendingIds().size(), 1);
        const QStringList requests = session_.stand_in.requestTextsOf(QStringLiteral("SmsOrEmailReceiversInfoReq"));
        QVERIFY(!requests.isEmpty());
        QVERIFY2(requests.last().contains(QStringLiteral("\"type\":1")), qPrintable(requests.last()));
        QTRY_VERIFY_WITH_TIMEOUT(window->PendingIds().isEmpty(), kSlowWaitMs);
        QVERIFY(window->GroupUsersCount()->text().startsWith(QLatin1Char('(')));
        QVERIFY(window->SmsMembersCount()->text().contains(QLatin1Char('/')));

        // An answer to another window's request changes nothing.
        SmsOrEmailReceiversInfoResStructOut foreign;
        // The window has no request with this id pending, so the 99 members must not reach the
        // label even though result is 1.
        foreign.res_seq_id = 987654;
        foreign.result = 1;
        foreign.all_group_members_nums = 99;
        window->onCallbackSmsOrEmailReceiversInfoRes(foreign);
        QVERIFY(!window->GroupUsersCount()->text().contains(QStringLiteral("99")));
    }

    void memberListsWhicheverAnswersLastIsShown()
    {
        auto window = Window();
        window->onShowAllGroupUserMember();
        QVERIFY(!window->RightPanel()->isHidden());
        QCOMPARE(window->PanelTitle()->text(), QStringLiteral("All Group Users"));
        window->onReturn();
        QVERIFY(window->RightPanel()->isHidden());
        window->onShowSMSExtMemebr();
        QCOMPARE(window->PanelTitle()->text(), QStringLiteral("SMS Members"));
        // Returning from the first list does not drop its request, so two ids are pending. The
        // list stays hidden meanwhile, and since the order of the answers is open, the case does
        // not check which members are shown in the end.
        QCOMPARE(window->PendingIds().size(), 2);
        QVERIFY(window->MemberList()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(window->PendingIds().isEmpty(), kSlowWaitMs);
        QVERIFY(!window->MemberList()->isHidden());
        QVERIFY(window->Loading()->isHidden());
        QCOMPARE(session_.stand_in.requestTextsOf(QStringLiteral("GetGroupExtAllGroupMember")).size() > 0, true);
        QCOMPARE(session_.stand_in.requestTextsOf(QStringLiteral("GetGroupExtSmsOrEmailMember")).size() > 0, true);
    }

    void closingAsksOnlyWhenTextWouldBeLost()
    {
        const auto boxes = [] {
            int shown = 0;
            for (QWidget *widget : QApplication::topLevelWidgets())
                shown += widget->isVisible() && qobject_cast<UI_MessageBoxModal *>(widget) ? 1 : 0;
            return shown;
        };
        // The window deletes itself, so ownership is given up here; the QPointer turns null on
        // destruction, which is how the case sees that the window is gone.
        QPointer<TLMessageSmSInfo> window = Window().release();
        window->TextEdit()->setPlainText(QStringLiteral("  "));
        window->onCloseUI();
        QVERIFY(window->isHidden());
        QCOMPARE(boxes(), 0);
        // A closed window is released, not kept hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());

        window = Window().release();
        window->TextEdit()->setPlainText(QStringLiteral("Keep this"));
        window->onCloseUI();
        QCOMPARE(boxes(), 1);
        QVERIFY(window->isVisible());
        window->onChooseOk();
        QVERIFY(window->isHidden());
        QVERIFY(window->TextEdit()->toPlainText().isEmpty());
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<UI_MessageBoxModal *>(widget))
                widget->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }

    void smsViewShowsItsReceivers_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("first");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<bool>("second");
        QTest::newRow("group users") << 0 << true << "All Group Users" << false;
        QTest::newRow("SMS members") << 1 << true << "SMS Members" << false;
        QTest::newRow("both") << 2 << true << "All Group Users" << true;
        // A choice other than 0, 1 or 2 hides both labels; the first one still reads "All Group
        // Users" although nobody sees it.
        QTest::newRow("unknown") << 7 << false << "All Group Users" << false;
    }

    void smsViewShowsItsReceivers()
    {
        QFETCH(int, choice);
        QFETCH(bool, first);
        QFETCH(QString, firstText);
        QFETCH(bool, second);
        auto *view = new TLShowSMSInfo;
        view->SetSmsInfo(choice, QStringLiteral("<b>Buses</b> late"));
        // The view is never shown, so isVisible() would be false for its labels in every row;
        // isHidden() tells whether the label itself was hidden.
        QCOMPARE(!view->GroupUsersLabel()->isHidden(), first);
        QCOMPARE(view->GroupUsersLabel()->text(), firstText);
        QCOMPARE(!view->SmsMembersLabel()->isHidden(), second);
        // Were the text taken as HTML, the tags would vanish from the plain text and "Buses late"
        // would be left.
        QCOMPARE(view->TextView()->toPlainText(), QStringLiteral("<b>Buses</b> late"));
        QVERIFY(view->TextView()->isReadOnly());
        delete view;
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp: its
// meta-object code has to be compiled together with the class.
QTEST_MAIN(TstSmsCompose)
#include "tst_sms_compose.moc"
