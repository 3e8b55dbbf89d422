/*
 * Drives the notices, confirmations and yes/no questions through their public functions and checks
 * text, layout, keyboard handling, answers and deletion. A box that waits blocks its caller, so
 * its answer is queued beforehand with WhenModal or sent by a polling timer, and OnlyOpenBox finds
 * the box from there. Boxes that do not wait are answered directly and watched with signal spies.
 * Boxes delete themselves through deferred deletion, so a test calls FlushDeletions before it
 * checks that a QPointer has become null. The tests share the application's list of top-level
 * widgets, which cleanup() clears of leftover boxes.
 */
#include "tl_basic_button.h"
#include "tl_basic_linear_gradient_label.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_message_confirm_box.h"
#include "tl_text_highly_adaptive.h"
#include "tl_type_key.h"
#include "tl_window_manager_close.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

namespace {

// Searches the application's top-level widgets for one visible box of the given type. The result
// is null both when there is none and when there are two or more, so a leftover box from an
// earlier step shows up as a failure instead of being picked by chance.
template <typename Box>
Box *OnlyOpenBox()
{
    Box *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A closed box can stay in this list until its deferred deletion has run, so hidden ones
        // are passed over.
        if (auto *box = qobject_cast<Box *>(widget); box && box->isVisible()) {
            if (found)
                return nullptr;
            found = box;
        }
    }
    return found;
}

void FlushDeletions()
{
    // processEvents() alone does not reliably carry out deleteLater() calls made outside a running
    // event loop, so deferred deletions are sent by name first. The second call then handles
    // whatever else is pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Runs the action once the modal loop has started.
void WhenModal(std::function<void()> action)
{
    // A zero timer fires when an event loop next runs. It therefore has to be set before the
    // blocking call, whose own loop then runs the action while the box is open.
    QTimer::singleShot(0, qApp, std::move(action));
}

// Where a confirmation stands at the moment it is shown.
class ShownPlace : public QObject
{
public:
    // The start value stands for "never shown": if no Show event arrives, the comparison with the
    // expected place fails.
    QPoint pos{-1, -1};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Installed on the application, the filter sees the events of all its objects, hence the
        // type check. It notes the place before the box handles the event, and passes the event
        // on.
        if (event->type() == QEvent::Show && qobject_cast<UI_MessageBoxModal *>(watched))
            pos = static_cast<QWidget *>(watched)->pos();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TstMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Qt Test calls this after every test function and every row, also after a failed one. A
        // box left open would otherwise make OnlyOpenBox return null in the next test.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<UI_MessageBox *>(widget) || qobject_cast<UI_MessageBoxModal *>(widget))
                widget->close();
        FlushDeletions();
    }

    void noticeIsNonModalAndGoneAfterOk()
    {
        QCOMPARE(ShowMessageBox(QStringLiteral("Notification"), QStringLiteral("Success.")), 0);
        // A QPointer turns null when the box is deleted, which is what the last check of this test
        // looks at. A plain pointer would dangle.
        QPointer<UI_MessageBox> box = OnlyOpenBox<UI_MessageBox>();
        QVERIFY(box);
        QVERIFY(!box->isModal());
        // Kept above the window it belongs to, not above every window.
        QCOMPARE(box->windowType(), Qt::Dialog);
        QVERIFY(!(box->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(box->windowTitle(), QStringLiteral("Notification"));
        QVERIFY(box->OkButton());
        // A notice without further arguments has no Cancel button object at all, not just a hidden
        // one.
        QVERIFY(!box->CancelButton());
        QCOMPARE(box->OkButton()->text(), QStringLiteral("OK"));
        QCOMPARE(box->OkButton()->size(), QSize(70, 25));
        box->OkButton()->click();
        FlushDeletions();
        QVERIFY(box.isNull());
    }

    // A text taller than the screen scrolls; the box and its buttons fit.
    void longTextScrollsWithinTheScreen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        // 120,000 characters with blanks to wrap at, and below 21,000 without one, which can only
        // be wrapped inside the word.
        const QString words = QStringLiteral("account ").repeated(15000);
        const QString oneWord = QStringLiteral("account").repeated(3000);
        for (const char *kind : {"notice", "confirmation", "question"}) {
            QTest::addRow("%s, words", kind) << QString::fromLatin1(kind) << words;
            QTest::addRow("%s, one long word", kind) << QString::fromLatin1(kind) << oneWord;
        }
    }

    void longTextScrollsWithinTheScreen()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QWidget *box = nullptr;
        if (kind == QLatin1String("confirmation")) {
            box = ShowModalMessageBox(QStringLiteral("Notification"), text, QMessageBox::Ok | QMessageBox::Cancel,
                                      nullptr);
        } else if (kind == QLatin1String("question")) {
            box = new UI_MessageConfirmBox(QStringLiteral("Notification"), text, QStringLiteral("No"),
                                           QStringLiteral("Yes"));
            box->show();
        } else {
            ShowMessageBox(QStringLiteral("Notification"), text);
            box = OnlyOpenBox<UI_MessageBox>();
        }
        QVERIFY(box);
        // Sizes and line positions are read below, so the box has to be laid out and on the screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(box->height() <= screen.height(), qPrintable(QString::number(box->height())));
        auto *view = box->findChild<TLTextHighlyAdaptive *>();
        QVERIFY(view);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        // No line in sight runs out of the view.
        const QTextLayout *lines = view->document()->firstBlock().layout();
        for (int i = 0; i < lines->lineCount() && lines->lineAt(i).y() < view->height(); ++i)
            QVERIFY2(lines->lineAt(i).naturalTextWidth() <= view->document()->textWidth(),
                     qPrintable(QString::number(lines->lineAt(i).naturalTextWidth())));
        int answers = 0;
        // Every visible button has to lie inside the box, also one without a caption. Only
        // captioned buttons count as answers: one for a notice, two for the other kinds.
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(box))
                continue;
            answers += button->text().isEmpty() ? 0 : 1;
            QVERIFY2(box->rect().contains(QRect(button->mapTo(box, QPoint(0, 0)), button->size())),
                     qPrintable(button->text()));
        }
        QCOMPARE(answers, 2 - int(kind == QLatin1String("notice")));
        box->close();
    }

    // Text from outside can be of any length: every box cuts it before its
    // layout could hold the window, plain or marked up.
    void outsideTextIsBounded_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"notice", "confirmation", "question", "marked-up confirmation"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void outsideTextIsBounded()
    {
        QFETCH(QString, kind);
        const QString account(100000, QLatin1Char('a'));
        const QString text = QStringLiteral("Sign in as ") + account + QLatin1Char('?');
        QWidget *box = nullptr;
        if (kind == QLatin1String("marked-up confirmation")) {
            box = ShowModalRichMessageBox(QStringLiteral("Notification"),
                                          QStringLiteral("Sign in as <b>%1</b>?").arg(account),
                                          QMessageBox::Ok | QMessageBox::Cancel, nullptr, 0);
        } else if (kind == QLatin1String("confirmation")) {
            box = ShowModalMessageBox(QStringLiteral("Notification"), text, QMessageBox::Ok | QMessageBox::Cancel,
                                      nullptr);
        } else if (kind == QLatin1String("question")) {
            box = new UI_MessageConfirmBox(QStringLiteral("Notification"), text, QStringLiteral("No"),
                                           QStringLiteral("Yes"));
            box->show();
        } else {
            ShowMessageBox(QStringLiteral("Notification"), text);
            box = OnlyOpenBox<UI_MessageBox>();
        }
        QVERIFY(box);
        const auto *view = box->findChild<TLTextHighlyAdaptive *>();
        const QString shown = view->toPlainText();
        // "Sign in as " has 11 characters, so 989 letters of the account make up 1000, followed by
        // three dots; the question mark is lost. The marked-up text gives the same result, so its
        // tags do not count towards the 1000.
        QCOMPARE(shown, QStringLiteral("Sign in as ") + account.left(1000 - 11) + QStringLiteral("..."));
        if (kind == QLatin1String("marked-up confirmation")) {
            // The shown text has 1003 characters, so this is position 999. charFormat() describes
            // the character before the position, which is a letter of the account: the bold has to
            // survive the cut.
            QTextCursor inWord(view->document());
            inWord.setPosition(shown.size() - 4);
            QVERIFY(inWord.charFormat().fontWeight() >= QFont::Bold);
        }
        box->close();
    }

    void noticeTextIsNeverMarkup()
    {
        // The box is left open at the end; cleanup() closes it.
        ShowMessageBox(QStringLiteral("Notification"), QStringLiteral("<b>bold</b> & <i>more</i>"));
        UI_MessageBox *box = OnlyOpenBox<UI_MessageBox>();
        QVERIFY(box);
        auto *view = box->findChild<TLTextHighlyAdaptive *>();
        QVERIFY(view);
        QCOMPARE(view->toPlainText(), QStringLiteral("<b>bold</b> & <i>more</i>"));
    }

    void execReturnsTheChoice()
    {
        // OK makes the call return 1, and closing the box makes it return 0. The action is queued
        // before each call, because the call does not come back until the box is answered.
        WhenModal([] { OnlyOpenBox<UI_MessageBox>()->OkButton()->click(); });
        QCOMPARE(ExecMessageBox(QStringLiteral("Notification"), QStringLiteral("Saved."), QMessageBox::Ok, 0), 1);
        WhenModal([] { OnlyOpenBox<UI_MessageBox>()->close(); });
        QCOMPARE(ExecMessageBox(QStringLiteral("Notification"), QStringLiteral("Saved."), QMessageBox::Ok, 0), 0);
        FlushDeletions();
        QVERIFY(!OnlyOpenBox<UI_MessageBox>());
    }

    void autoCloseHasNoButtons()
    {
        WhenModal([] {
            UI_MessageBox *box = OnlyOpenBox<UI_MessageBox>();
            // With a time set, the OK button exists but stays hidden. A failed check here leaves
            // only the lambda; the box still closes by its timer.
            QVERIFY(box && !box->OkButton()->isVisible());
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(ExecMessageBox(QStringLiteral("Notification"), QStringLiteral("Signing in failed."), QMessageBox::Ok,
                                300),
                 0);
        // 50 ms less than asked for, since a timer may fire a little early.
        QVERIFY(clock.elapsed() >= 250);
    }

    void okAndCancelDoNotWait()
    {
        // With both OK and Cancel the call returns 0 at once and leaves a non-modal box open. That
        // 0 is not an answer, so a caller cannot learn the choice from it.
        QCOMPARE(ExecMessageBox(QStringLiteral("Notification"), QStringLiteral("Go on?"),
                                QMessageBox::Ok | QMessageBox::Cancel, 0),
                 0);
        UI_MessageBox *box = OnlyOpenBox<UI_MessageBox>();
        QVERIFY(box);
        QVERIFY(!box->isModal());
        QCOMPARE(box->CancelButton()->text(), QStringLiteral("Cancel"));
        QVERIFY(box->CancelButton()->x() < box->OkButton()->x());
    }

    void buttonSets_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        // Tells which side holds the OK role, whatever its caption. In set 3 the left button reads
        // "Leave" and is OK, while "Cancel" stands on the right.
        QTest::addColumn<bool>("leftIsOk");
        QTest::addColumn<QSize>("size");
        // The default: the blue button, else Cancel.
        QTest::addColumn<bool>("okIsDefault");
        QTest::newRow("0") << 0 << "Cancel" << "OK" << false << QSize(70, 25) << true;
        QTest::newRow("1") << 1 << "No" << "Yes" << false << QSize(70, 25) << false;
        QTest::newRow("3 leave first") << 3 << "Leave" << "Cancel" << true << QSize(70, 25) << false;
        QTest::newRow("5 wide") << 5 << "Cancel" << "End" << false << QSize(80, 25) << true;
        QTest::newRow("10") << 10 << "Cancel" << "Save" << false << QSize(80, 25) << true;
        QTest::newRow("12") << 12 << "Yes" << "No" << true << QSize(70, 25) << true;
        QTest::newRow("14") << 14 << "Cancel" << "Delete" << false << QSize(70, 25) << false;
    }

    void buttonSets()
    {
        QFETCH(int, set);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, leftIsOk);
        QFETCH(QSize, size);
        QPointer<UI_MessageBoxModal> box = ShowModalMessageBoxEx(
            QStringLiteral("Notification"), QStringLiteral("Sure?"), QMessageBox::Ok | QMessageBox::Cancel, nullptr, set);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        // The lookup goes from side to role, so that captions are compared by where they stand.
        // The x positions below confirm that the sides are right.
        BasicButton *leftButton = leftIsOk ? box->OkButton() : box->CancelButton();
        BasicButton *rightButton = leftIsOk ? box->CancelButton() : box->OkButton();
        QCOMPARE(leftButton->text(), left);
        QCOMPARE(rightButton->text(), right);
        QVERIFY(leftButton->x() < rightButton->x());
        QCOMPARE(leftButton->size(), size);

        QSignalSpy ok(box.data(), &UI_MessageBoxModal::SigChooseOk);
        QSignalSpy cancel(box.data(), &UI_MessageBoxModal::SigChooseCancel);
        // One click gives exactly one answer and no signal for the other choice, and the box then
        // deletes itself.
        box->OkButton()->click();
        QCOMPARE(ok.count(), 1);
        QCOMPARE(cancel.count(), 0);
        FlushDeletions();
        QVERIFY(box.isNull());
    }

    // Return presses the default, Tab moves to the other button, Escape is
    // Cancel: the keys go to whatever has the focus, as a user's do.
    void keysAnswerEachSet_data() { buttonSets_data(); }
    void keysAnswerEachSet()
    {
        QFETCH(int, set);
        QFETCH(bool, okIsDefault);
        // Each entry is a series of keys and whether it ends in OK. In set 1 the default is "No",
        // so Return cancels and Tab with Return accepts; Tab twice comes back to the default,
        // since two buttons share the cycle.
        const struct
        {
            QList<Qt::Key> keys;
            bool ok;
        } answers[] = {
            {{Qt::Key_Return}, okIsDefault},
            {{Qt::Key_Tab, Qt::Key_Return}, !okIsDefault},
            {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, okIsDefault},
            {{Qt::Key_Escape}, false},
        };
        for (const auto &answer : answers) {
            // An answered box is deleted, so each series of keys gets a new one.
            QPointer<UI_MessageBoxModal> box = ShowModalMessageBoxEx(QStringLiteral("Notification"), QStringLiteral("Sure?"),
                                                                     QMessageBox::Ok | QMessageBox::Cancel, nullptr, set);
            box->activateWindow();
            // Keys go to the active window, and activation may arrive late, so typing has to wait
            // for it.
            QTRY_VERIFY(box->isActiveWindow());
            QSignalSpy ok(box.data(), &UI_MessageBoxModal::SigChooseOk);
            QSignalSpy cancel(box.data(), &UI_MessageBoxModal::SigChooseCancel);
            for (const Qt::Key key : answer.keys)
                TypeKey(key);
            QCOMPARE(ok.count(), answer.ok ? 1 : 0);
            QCOMPARE(cancel.count(), answer.ok ? 0 : 1);
            FlushDeletions();
            QVERIFY(box.isNull());
        }
    }

    // A notice, modal or not, takes Return for OK and Escape for its close.
    void noticesAnswerTheKeys_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<int>("result");
        QTest::newRow("Return, waiting") << Qt::Key_Return << true << 1;
        QTest::newRow("Enter, waiting") << Qt::Key_Enter << true << 1;
        QTest::newRow("Escape, waiting") << Qt::Key_Escape << true << 0;
        QTest::newRow("Return, not waiting") << Qt::Key_Return << false << 1;
        QTest::newRow("Escape, not waiting") << Qt::Key_Escape << false << 0;
    }

    void noticesAnswerTheKeys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, modal);
        QFETCH(int, result);
        QPointer<UI_MessageBox> box;
        bool pressed = false;
        // Neither 0 nor 1, so a box that never finished cannot pass for either result.
        int answered = -1;
        // Once the box has the keyboard; from the modal loop itself, as a
        // user's key comes.
        QTimer user;
        // The timer keeps firing inside the modal loop. Each tick looks for the box and asks for
        // activation until it is active; then one key is sent and later ticks do nothing.
        connect(&user, &QTimer::timeout, this, [&] {
            UI_MessageBox *open = OnlyOpenBox<UI_MessageBox>();
            if (!open || pressed)
                return;
            open->activateWindow();
            if (!open->isActiveWindow())
                return;
            box = open;
            // Set before the key is sent, so that a further tick cannot send a second one.
            pressed = true;
            connect(open, &QDialog::finished, this, [&](int value) { answered = value; });
            TypeKey(key);
        });
        user.start(10);
        if (modal) {
            // The waiting call returns the same value that finished() reports. A notice that does
            // not wait has only the signal, so the other branch waits for the key to be sent.
            QCOMPARE(ExecMessageBox(QStringLiteral("Notification"), QStringLiteral("Saved."), QMessageBox::Ok, 0), result);
        } else {
            ShowMessageBox(QStringLiteral("Notification"), QStringLiteral("Success."));
            QTRY_VERIFY(pressed);
        }
        QCOMPARE(answered, result);
        FlushDeletions();
        QVERIFY(box.isNull());
    }

    // A notice that comes up while the user types into a field of another
    // window and takes the keyboard is not dismissed by the keys typed on:
    // they reach the field, however long the typing goes on, and also when
    // the window manager activates the notice only after a while of typing.
    void aNoticeTakesNoKeysTypedForAField_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("typingMs");
        QTest::addColumn<bool>("activatedLate");
        // Return and Escape add no character to the field, and Space adds one blank. The last
        // column says whether the notice becomes active before the typing or after it.
        QTest::newRow("Return") << Qt::Key_Return << "" << 0 << false;
        QTest::newRow("Space") << Qt::Key_Space << " " << 0 << false;
        QTest::newRow("Escape") << Qt::Key_Escape << "" << 0 << false;
        QTest::newRow("Space after a second of typing") << Qt::Key_Space << " " << 1000 << false;
        QTest::newRow("Return after a second of typing") << Qt::Key_Return << "" << 1000 << false;
        QTest::newRow("Space, activated after a second of typing") << Qt::Key_Space << " " << 1000 << true;
    }
    void aNoticeTakesNoKeysTypedForAField()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, typed);
        QFETCH(int, typingMs);
        QFETCH(bool, activatedLate);
        QWidget window;
        auto *field = new QLineEdit(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        ShowMessageBox(QStringLiteral("Notification"), QStringLiteral("Success."));
        QPointer<UI_MessageBox> box = OnlyOpenBox<UI_MessageBox>();
        QVERIFY(box);
        // The keys are typed while this window is active: the field's own window if the notice is
        // activated late, otherwise the notice itself.
        QWidget *activeWhileTyping = activatedLate ? &window : static_cast<QWidget *>(box.data());
        activeWhileTyping->activateWindow();
        QTRY_VERIFY(activeWhileTyping->isActiveWindow());
        // A letter every 100 ms, a user's pace, to whatever has the keyboard.
        QString typedOn;
        QElapsedTimer typing;
        typing.start();
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            // With 0 ms the first tick stops the timer before any letter is typed. With 1000 ms
            // the number of letters depends on timing, so the test records what it typed instead
            // of expecting a fixed count.
            if (typing.elapsed() >= typingMs) {
                user.stop();
                return;
            }
            TypeKey(Qt::Key_A);
            typedOn += QLatin1Char('a');
        });
        user.start(100);
        QTRY_VERIFY(!user.isActive());
        if (activatedLate) {
            box->activateWindow();
            QTRY_VERIFY(box->isActiveWindow());
        }
        // Confirms that the notice really has the keyboard. Without this the field could get the
        // last key simply because it still had the focus.
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == box);
        TypeKey(key);
        FlushDeletions();
        // The key has to do two things: leave the notice open and end up in the field, behind the
        // letters typed before.
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(field->text(), typedOn + typed);
    }

    void setOutsideTheTableHasNoButtons()
    {
        UI_MessageBoxModal *box =
            ShowModalMessageBoxEx(QStringLiteral("Notification"), QStringLiteral("?"), QMessageBox::Ok, nullptr, 15);
        // The number of the set decides before the flags do: OK was asked for, yet neither button
        // exists. Code that uses the buttons has to expect null.
        QVERIFY(!box->OkButton());
        QVERIFY(!box->CancelButton());
        // The box has no button to press, so the slot is called directly to end it.
        box->onSigCancel();
    }

    // The title bar's close and the window manager's close both answer
    // Cancel, so whoever waits for the answer hears one.
    void closingIsCancel_data() { AddCloseRoads(); }
    void closingIsCancel()
    {
        QFETCH(bool, windowManager);
        QPointer<UI_MessageBoxModal> box =
            ShowModalMessageBox(QStringLiteral("Notification"), QStringLiteral("Quit?"), QMessageBox::Ok, nullptr);
        QVERIFY(!box->CancelButton()); // only the flags asked for exist
        // The box offers only OK, yet closing it still emits the Cancel signal, once.
        QSignalSpy cancel(box.data(), &UI_MessageBoxModal::SigChooseCancel);
        QVERIFY(CloseByRoad(box.data(), windowManager));
        QCOMPARE(cancel.count(), 1);
        FlushDeletions();
        QVERIFY(box.isNull());
    }

    // Title bars and the window's own title show plain text: a marked-up
    // title shows its words.
    void titlesArePlainText_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("red warning") << "<font style=\"color:rgb(255, 0, 0);\">Warning</font>" << "Warning";
        QTest::newRow("plain") << "Notification" << "Notification";
        // A lone bracket is not markup, so the title has to come through unchanged.
        QTest::newRow("plain with a bracket") << "1 < 2" << "1 < 2";
    }

    void titlesArePlainText()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        // Gives a readable text when there is no title bar, so the failed comparison says what is
        // missing and no null pointer is used.
        auto titleBarText = [](QWidget *box) {
            auto *label = box->findChild<BasicLinearGradientLabel *>();
            return label ? label->text() : QStringLiteral("<no title bar>");
        };
        UI_MessageBoxModal *modal =
            ShowModalMessageBoxEx(title, QStringLiteral("Sure?"), QMessageBox::Ok | QMessageBox::Cancel, nullptr, 13);
        QCOMPARE(modal->windowTitle(), shown);
        QCOMPARE(titleBarText(modal), shown);
        modal->onSigCancel();
        ShowMessageBox(title, QStringLiteral("Done."));
        UI_MessageBox *notice = OnlyOpenBox<UI_MessageBox>();
        QVERIFY(notice);
        QCOMPARE(notice->windowTitle(), shown);
        QCOMPARE(titleBarText(notice), shown);
        notice->close();
        auto *confirm = new UI_MessageConfirmBox(title, QStringLiteral("Sure?"), QStringLiteral("No"),
                                                 QStringLiteral("Yes"));
        QCOMPARE(confirm->windowTitle(), shown);
        QCOMPARE(titleBarText(confirm), shown);
        // This box is never shown, so it is deleted directly instead of being closed.
        confirm->deleteLater();
        FlushDeletions();
    }

    void confirmationsAreCentredInTheWorkArea()
    {
        // (1920 - 320) / 2 = 800 and (1040 - 180) / 2 = 430. The last argument lifts the box: 430
        // - 63 = 367.
        QCOMPARE(ConfirmationBoxPosition(QSize(1920, 1040), QSize(320, 180), 0), QPoint(800, 430));
        QCOMPARE(ConfirmationBoxPosition(QSize(1920, 1040), QSize(320, 180), 63), QPoint(800, 367));
        UI_MessageBoxModal *box = ShowModalMessageBoxRaised(QStringLiteral("Notification"), QStringLiteral("Sure?"),
                                                            QMessageBox::Ok, nullptr, 0);
        const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
        // The raised variant uses the lift of 63, whereas the plain ones are checked with 0 in the
        // next test.
        QCOMPARE(box->pos(), ConfirmationBoxPosition(area, box->size(), 63));
        box->onSigOK();
    }

    // A window manager maps a box where it stands when shown and may answer a
    // later move only after the box has settled there: every confirmation,
    // markup or plain, opened from inside a popup or not, is in place already.
    void confirmationsAreInPlaceWhenShown_data()
    {
        QTest::addColumn<bool>("rich");
        QTest::addColumn<bool>("fromPopup");
        QTest::newRow("sub-task question from a popup") << true << true;
        QTest::newRow("markup, no owner") << true << false;
        QTest::newRow("plain text from a popup") << false << true;
    }

    void confirmationsAreInPlaceWhenShown()
    {
        QFETCH(bool, rich);
        QFETCH(bool, fromPopup);
        QWidget popup(nullptr, Qt::Popup);
        auto *owner = new QWidget(&popup);
        popup.resize(300, 200);
        if (fromPopup)
            popup.show();
        ShownPlace shown;
        // Installed before the box is made, because the call below both creates and shows it.
        // Added later, the filter would miss the Show event.
        qApp->installEventFilter(&shown);
        // Long enough to wrap, so the height of the box depends on its text. The right place can
        // then be worked out only once the text is laid out.
        const QString text = QStringLiteral("Are you sure you want to set the status to <b>In Progress</b> for "
                                            "this sub-task (<b>%1</b>)?")
                                 .arg(QString("Check every exit of the east wing ").repeated(4));
        QWidget *parent = fromPopup ? owner : nullptr;
        const QMessageBox::StandardButtons buttons = QMessageBox::Ok | QMessageBox::Cancel;
        UI_MessageBoxModal *box = rich ? ShowModalRichMessageBox(QStringLiteral("Sub-task"), text, buttons, parent, 0)
                                       : ShowModalMessageBox(QStringLiteral("Sub-task"), text, buttons, parent);
        qApp->removeEventFilter(&shown);
        popup.hide();
        // Lets any late move happen before the second comparison.
        QCoreApplication::processEvents();
        const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
        const QPoint place = ConfirmationBoxPosition(area, box->size(), 0);
        // The first check compares the place at the Show event, the second the place after pending
        // events. A box centred only after it was shown would pass the second and fail the first.
        QCOMPARE(shown.pos, place);
        QCOMPARE(box->pos(), place);
        box->onSigOK();
        FlushDeletions();
    }

    void confirmBoxAnswers()
    {
        // The right button, "Yes", gives 1 and the left one, "No", gives 0.
        WhenModal([] { OnlyOpenBox<UI_MessageConfirmBox>()->RightButton()->click(); });
        QCOMPARE(ExecConfirmBox(QStringLiteral("Notification"), QStringLiteral("Are you sure you want to sign out?"),
                                QStringLiteral("No"), QStringLiteral("Yes")),
                 1);
        WhenModal([] { OnlyOpenBox<UI_MessageConfirmBox>()->LeftButton()->click(); });
        QCOMPARE(ExecConfirmBox(QStringLiteral("Notification"), QStringLiteral("Are you sure you want to sign out?"),
                                QStringLiteral("No"), QStringLiteral("Yes")),
                 0);
        FlushDeletions();
        QVERIFY(!OnlyOpenBox<UI_MessageConfirmBox>());
    }

    // Return declines the question wherever the focus stands, also after a
    // click into its text: only Tab to "Yes" and Return accept.
    void returnDeclinesTheQuestion_data()
    {
        QTest::addColumn<bool>("clickText");
        QTest::addColumn<bool>("tabFirst");
        QTest::addColumn<int>("result");
        // Return alone gives 0, and Tab before it moves to "Yes" and gives 1. In the last row the
        // click comes after Tab and takes that choice back, so the result is 0 again.
        QTest::newRow("Return") << false << false << 0;
        QTest::newRow("click on the text, Return") << true << false << 0;
        QTest::newRow("Tab, Return") << false << true << 1;
        QTest::newRow("Tab, click on the text, Return") << true << true << 0;
    }

    void returnDeclinesTheQuestion()
    {
        QFETCH(bool, clickText);
        QFETCH(bool, tabFirst);
        QFETCH(int, result);
        bool pressed = false;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            UI_MessageConfirmBox *open = OnlyOpenBox<UI_MessageConfirmBox>();
            if (!open || pressed)
                return;
            // Activation is asked for on every tick until it succeeds, since keys sent earlier
            // could miss the box.
            open->activateWindow();
            if (!open->isActiveWindow())
                return;
            pressed = true;
            // The order matters: Tab, then the click, then Return. With the click first, Tab would
            // start from another place and the last row would test something else.
            if (tabFirst)
                TypeKey(Qt::Key_Tab);
            if (clickText) {
                auto *view = open->findChild<TLTextHighlyAdaptive *>();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->viewport()->rect().center());
            }
            TypeKey(Qt::Key_Return);
        });
        user.start(10);
        QCOMPARE(ExecConfirmBox(QStringLiteral("Notification"), QStringLiteral("Sign in to Tolvaren as a@b.org?"),
                                QStringLiteral("No"), QStringLiteral("Yes")),
                 result);
        FlushDeletions();
        QVERIFY(!OnlyOpenBox<UI_MessageConfirmBox>());
    }

    void confirmLabelHeight()
    {
        QFont font;
        font.setPixelSize(14);
        const QFontMetrics metrics(font);
        const QString text = QString("x").repeated(200);
        // Whole lines of 240 pixels plus two spare ones. A text 1400 pixels wide would give 5 + 2
        // = 7 lines, each counted at one and a half times the font height.
        const int lines = metrics.horizontalAdvance(text) / 240 + 2;
        QCOMPARE(ConfirmLabelHeight(metrics, text, 1.0), int(metrics.height() * 1.5 * lines));
        // An empty text still gets the two spare lines. The height is cut to a whole number before
        // the scale is applied: with a font height of 17, 51 * 1.5 = 76.5 becomes 76.
        QCOMPARE(ConfirmLabelHeight(metrics, QString(), 1.5), int(int(metrics.height() * 1.5 * 2) * 1.5));

        // A short question keeps that room, its text centred in it.
        const QString question = QStringLiteral("Are you sure you want to sign out?");
        auto *box = new UI_MessageConfirmBox(QStringLiteral("Notification"), question, QStringLiteral("No"),
                                             QStringLiteral("Yes"));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        auto *view = box->findChild<TLTextHighlyAdaptive *>();
        QVERIFY(view);
        const QWidget *room = view->parentWidget();
        QCOMPARE(room->height(), ConfirmLabelHeight(view->fontMetrics(), question, 1.0));
        // One pixel of difference is allowed, because the centre of a rectangle is rounded to
        // whole pixels.
        QVERIFY(qAbs(view->geometry().center().y() - room->rect().center().y()) <= 1);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        box->close();
    }

    // A long question stands in a box its text fills: the room keeps at most
    // four lines beside the text, as for a question of two lines.
    void aLongQuestionFillsItsBox_data()
    {
        QTest::addColumn<QString>("account");
        QTest::newRow("long account") << QString(300, QLatin1Char('a'));
        QTest::newRow("words") << QStringLiteral("alex moreno ").repeated(30);
        // This account is cut before it is laid out, so the box has to fit the shortened text, not
        // the original length.
        QTest::newRow("huge account, cut") << QString(100000, QLatin1Char('a'));
    }

    void aLongQuestionFillsItsBox()
    {
        QFETCH(QString, account);
        auto *box = new UI_MessageConfirmBox(QStringLiteral("Notification"),
                                             QStringLiteral("Sign in to Tolvaren as %1?").arg(account),
                                             QStringLiteral("No"), QStringLiteral("Yes"));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        auto *view = box->findChild<TLTextHighlyAdaptive *>();
        QVERIFY(view);
        // The blank room is what the parent has beyond the view. At a font height of 17 it may be
        // 68 pixels at most, however long the question is.
        const int blank = view->parentWidget()->height() - view->height();
        QVERIFY2(blank <= 4 * view->fontMetrics().height(), qPrintable(QString::number(blank)));
        // Filling the box must not make it taller than the work area.
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().height() >= box->height());
        box->close();
    }
};

QTEST_MAIN(TstMessageBoxes)
#include "tst_message_boxes.moc"
