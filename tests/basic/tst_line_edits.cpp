/*
 * Checks the length limit and the character filter of the line edits, first through FitChangedText
 * with plain values, then through live widgets that get inserts, key presses, pastes and focus
 * changes. Functions ending in _data fill a table, and Qt Test runs the function of the same base
 * name once per row. Widgets are created inside the test that uses them, so no widget state passes
 * from one test to another; the paste test does write to the application's clipboard. The focus
 * tests need a window that the platform really activates, and one of them also moves the mouse
 * pointer.
 */
#include "tl_character_filter.h"
#include "tl_label.h"
#include "tl_line_edit.h"
#include "tl_line_edit_ex.h"
#include "tl_text_length_limit.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kHan = QString::fromUtf8("\xe4\xb8\xad"); // three bytes in UTF-8
// U+1F600 counts as two in QString::length() and as four bytes in UTF-8, so a limit in either unit
// can run out in the middle of it.
const QString kEmoji = QString::fromUtf8("\xf0\x9f\x98\x80"); // a surrogate pair
} // namespace

class TstLineEdits : public QObject
{
    Q_OBJECT

private slots:
    void fitChangedText_data()
    {
        // The text is given as it stands after the change, with the cursor's place before and
        // after. Where the cursor moved forward, the characters between the two places are the new
        // ones, and the cut is made among them.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("oldPos");
        QTest::addColumn<int>("newPos");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("bytes");
        QTest::addColumn<QString>("fitted");
        QTest::addColumn<int>("cursor");

        QTest::newRow("typed one character too many") << "abcdef" << 5 << 6 << 5 << false << "abcde" << 5;
        // The text outside the paste takes 2 of the 5 characters, so 3 of the 6 pasted ones stay
        // and the cursor ends at 2 + 3.
        QTest::newRow("paste cut once to the room left") << "ab123456" << 2 << 8 << 5 << false << "ab123" << 5;
        // The a and the b count first: 4 - 2 leaves room for "12". The cursor stops at 3, before
        // the b, not at the end of the text.
        QTest::newRow("paste in the middle keeps the tail") << "a12345b" << 1 << 6 << 4 << false << "a12b" << 3;
        // 62 + 3 bytes would make 65. A character goes in whole or not at all, so the text stays
        // at 62 bytes instead of being filled up to 64.
        QTest::newRow("three-byte character refused at 62 of 64")
            << QString(62, 'x') + kHan << 62 << 63 << 64 << true << QString(62, 'x') << 62;
        QTest::newRow("four Chinese characters in 10 bytes")
            << kHan.repeated(4) << 3 << 4 << 10 << true << kHan.repeated(3) << 3;
        QTest::newRow("text set by the program")
            << "abcdefghij" << 0 << 10 << 4 << false << "abcd" << 4;
        // One unit is free, 3 - 2, but the pair needs two. Half a pair would not be a valid
        // character.
        QTest::newRow("pair never split") << QString("ab") + kEmoji << 2 << 4 << 3 << false << "ab" << 2;
        // The cursor went from 8 back to 3, so there is no inserted stretch to cut. The first 5
        // characters stay and the cursor goes behind them.
        QTest::newRow("cursor moved back") << "abcdefgh" << 8 << 3 << 5 << false << "abcde" << 5;
        // A limit of 0 is a real limit here, not a sign for "no limit".
        QTest::newRow("zero admits nothing new") << "q" << 0 << 1 << 0 << false << "" << 0;
    }

    void fitChangedText()
    {
        QFETCH(QString, text);
        QFETCH(int, oldPos);
        QFETCH(int, newPos);
        QFETCH(int, limit);
        QFETCH(bool, bytes);
        QFETCH(QString, fitted);
        QFETCH(int, cursor);
        const FittedText result =
            FitChangedText(text, oldPos, newPos, limit, bytes ? LengthUnit::Utf8Bytes : LengthUnit::Characters);
        QCOMPARE(result.text, fitted);
        QCOMPARE(result.cursor, cursor);
    }

    void byteLimitedEditCutsOnce()
    {
        QLineEditEx edit(nullptr, nullptr);
        edit.SetMaximumLength(8, LengthUnit::Utf8Bytes);
        QSignalSpy texts(&edit, &QLineEdit::textChanged);
        edit.insert(QStringLiteral("ab"));
        // This brings 18 bytes and finds room for 8 - 2 = 6, which is two characters. The cursor
        // ends at 4 because it counts characters, not bytes.
        edit.insert(kHan.repeated(6));
        QCOMPARE(edit.text(), QString("ab") + kHan.repeated(2));
        QCOMPARE(edit.cursorPosition(), 4);
        QCOMPARE(texts.count(), 2); // no chain of changes while cutting
    }

    // Text set by the program passes both the limit and the filter, unlike text from insert() or
    // the keyboard, so showing a stored value does not alter it.
    void aStoredTextOverTheLimitIsShownAndKeptWhole()
    {
        QLineEditEx edit(nullptr, nullptr);
        edit.SetMaximumLength(8, LengthUnit::Utf8Bytes);
        edit.SetEmojiFilterEnabled(true);
        // Four bytes for "Sam " and four for the emoji make exactly 8. The limit has nothing to
        // cut, so only the filter could change this text.
        const QString smiling = QStringLiteral("Sam ") + QString::fromUtf8("\xf0\x9f\x98\x80");
        edit.SetTextFromStart(smiling);
        QCOMPARE(edit.text(), smiling);
        const QString stored = QStringLiteral("0123456789");
        edit.setText(stored);
        QCOMPARE(edit.text(), stored);
        // What the user types over the limit is taken out; the stored text keeps its characters.
        edit.setCursorPosition(3);
        QTest::keyClick(&edit, Qt::Key_A);
        QCOMPARE(edit.text(), stored);
        QCOMPARE(edit.cursorPosition(), 3);
        // Right moves the cursor from 3 to 4 without changing the text. That step must not be
        // mistaken for one typed character and cut out.
        QTest::keyClick(&edit, Qt::Key_Right);
        QCOMPARE(edit.text(), stored);
        // A deletion stays, and a move after it takes nothing more away.
        QTest::keyClick(&edit, Qt::Key_Delete);
        // The cursor stood at 4, so the digit 4 is gone. Nine bytes are still over the limit of 8,
        // yet nothing more is cut.
        QCOMPARE(edit.text(), QStringLiteral("012356789"));
        QTest::keyClick(&edit, Qt::Key_Left);
        QTest::keyClick(&edit, Qt::Key_End);
        QCOMPARE(edit.text(), QStringLiteral("012356789"));
        // Undo gives back what the user took out, redo takes it again.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("01235678"));
        // The two undos bring back the 9 and then the 4. The text grows past the limit again, and
        // that growth must not be treated as typing.
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("012356789"));
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.text(), stored);
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(edit.text(), QStringLiteral("01235678"));
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("012356789"));
    }

    // Delete leaves the cursor where it was; what is typed next is still
    // taken out of a stored text over the limit.
    void aCharacterTypedAfterDeleteStaysOut()
    {
        QLineEditEx edit(nullptr, nullptr);
        edit.SetMaximumLength(8, LengthUnit::Utf8Bytes);
        edit.setText(QStringLiteral("0123456789"));
        edit.setCursorPosition(3);
        QTest::keyClick(&edit, Qt::Key_Delete);
        QCOMPARE(edit.text(), QStringLiteral("012456789"));
        // Nine bytes are left against a limit of 8, so the letter finds no room and the cursor
        // returns to 3.
        QTest::keyClick(&edit, Qt::Key_A);
        QCOMPARE(edit.text(), QStringLiteral("012456789"));
        QCOMPARE(edit.cursorPosition(), 3);
    }

    // A paste over a selection as long as what it brings leaves the cursor
    // where it was: what it brings is still limited and filtered.
    void aPasteOverASelectionIsLimitedAndFiltered_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("cursor");
        // Each of the two characters takes 2 bytes in UTF-8. The a and the d use 2 of the 4, so
        // one fits and the cursor ends behind it, at 2.
        QTest::newRow("over the byte limit") << QString(QChar(0xE9)) + QChar(0xE9) << 4
                                             << QString("a") + QChar(0xE9) + "d" << 2;
        // When the filter takes something out the cursor goes to 0, unlike after a cut for length.
        QTest::newRow("emoji") << kEmoji << 64 << "ad" << 0;
        QTest::newRow("control character") << "\t\n" << 64 << "ad" << 0;
    }
    void aPasteOverASelectionIsLimitedAndFiltered()
    {
        QFETCH(QString, pasted);
        QFETCH(int, limit);
        QLineEditEx edit(nullptr, nullptr);
        edit.SetMaximumLength(limit, LengthUnit::Utf8Bytes);
        edit.SetEmojiFilterEnabled(true);
        edit.setText(QStringLiteral("abcd"));
        edit.setSelection(1, 2);
        // The selection ends at 3 and the pasted value is two UTF-16 units long, so the cursor is
        // at 3 both before and after the paste. A new row has to keep that length, or it no longer
        // tests this case.
        QCOMPARE(edit.cursorPosition(), 1 + pasted.length());
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QTEST(edit.text(), "kept");
        QTEST(edit.cursorPosition(), "cursor");
        // What is typed next is limited from the text as it now stands.
        QTest::keyClick(&edit, Qt::Key_Z);
        QVERIFY(TextLength(edit.text(), LengthUnit::Utf8Bytes) <= limit);
    }

    void emojiAndControlsAreRemoved_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("emoji") << QString("hi") + kEmoji << "hi";
        QTest::newRow("tab") << "a\tb" << "ab";
        QTest::newRow("line feed") << "a\nb" << "ab";
        QTest::newRow("private use") << QString("a") + QChar(0xE000) << "a";
        QTest::newRow("compatibility form") << QString("a") + QChar(0xFE30) << "a";
        QTest::newRow("plain letters") << "Group 1" << "Group 1";
        QTest::newRow("Chinese stays") << kHan << kHan;
    }

    void emojiAndControlsAreRemoved()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QLineEditEx edit(nullptr, nullptr);
        // The filter works only while a limit is set, so one is needed here; 64 bytes is more than
        // any row uses.
        edit.SetMaximumLength(64, LengthUnit::Utf8Bytes);
        edit.SetEmojiFilterEnabled(true);
        edit.insert(typed);
        QCOMPARE(edit.text(), kept);
        if (kept != typed)
            QCOMPARE(edit.cursorPosition(), 0);
    }

    void noLimitMeansNoFilter()
    {
        QLineEditEx edit(nullptr, nullptr);
        edit.SetEmojiFilterEnabled(true);
        edit.insert(kEmoji);
        QCOMPARE(edit.text(), kEmoji);
    }

    void readOnlyFocusLossDropsTheSelection()
    {
        QWidget window;
        auto *edit = new QLineEditEx(nullptr, &window);
        auto *other = new QLineEdit(&window);
        other->move(0, 40);
        window.show();
        // Keyboard focus is given to widgets of the active window, so the steps below depend on
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->SetTextFromStart(QStringLiteral("Fire drill group"));
        QCOMPARE(edit->cursorPosition(), 0);
        QSignalSpy commits(edit, &QLineEdit::returnPressed);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        // With the read-only look, losing the focus clears the selection and emits no
        // returnPressed. Once the look is off, the same loss of focus emits it once, as if Return
        // had been pressed.
        edit->SetReadOnlyLook(true);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QVERIFY(!edit->hasSelectedText());
        QCOMPARE(commits.count(), 0);

        edit->SetReadOnlyLook(false);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        other->setFocus();
        QTRY_COMPARE(commits.count(), 1);
    }

    void focusLeavingForTheCompanionDoesNotCommit()
    {
        QWidget window;
        auto *companion = new QPushButton(QStringLiteral("Edit"), &window);
        companion->setGeometry(0, 80, 80, 30);
        auto *edit = new QLineEditEx(companion, &window);
        edit->SetReadOnlyLook(false);
        auto *other = new QLineEdit(&window);
        other->move(0, 40);
        window.resize(200, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy commits(edit, &QLineEdit::returnPressed);

        // Pointer and focus both go to the companion here, and nothing is committed; further down
        // both go to the other field, and one commit follows. The pointer is moved before the
        // focus, and the wait makes sure the platform has carried out the move.
        QCursor::setPos(companion->mapToGlobal(companion->rect().center()));
        QTRY_COMPARE(QApplication::widgetAt(QCursor::pos()), companion);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        companion->setFocus();
        QTRY_VERIFY(companion->hasFocus());
        QCOMPARE(commits.count(), 0);

        QCursor::setPos(other->mapToGlobal(other->rect().center()));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        other->setFocus();
        QTRY_COMPARE(commits.count(), 1);
    }

    void lineEditTellsWhetherItHoldsText()
    {
        TLLineEdit edit;
        QSignalSpy exists(&edit, &TLLineEdit::SigTextIsExist);
        edit.insert(QStringLiteral("a"));
        QCOMPARE(edit.text(), QString()); // the limit was never set
        // The signal comes even though the field stayed empty. last() relies on that, since it
        // needs at least one recorded signal.
        QCOMPARE(exists.last().first().toBool(), false);

        edit.SetMaxLength(5, true);
        // Three blanks fit the limit of 5 but are reported as no text.
        edit.insert(QStringLiteral("   "));
        QCOMPARE(exists.last().first().toBool(), false);
        edit.clear();
        edit.insert(QStringLiteral("ab"));
        QCOMPARE(exists.last().first().toBool(), true);
        edit.insert(QStringLiteral("123456"));
        QCOMPARE(edit.text(), QStringLiteral("ab123"));
    }

    void clickableLineEditReportsPresses()
    {
        TLLineEdit edit;
        edit.SetClickable(true);
        QSignalSpy clicks(&edit, &TLLineEdit::SigClicked);
        QTest::mouseClick(&edit, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    void toolTipWords()
    {
        TLLineEdit edit;
        const QString word = QString("w").repeated(65);
        // A long word is broken after 30 letters, so 65 give 30 + 30 + 5.
        QCOMPARE(edit.GetToolTip(word), QString("w").repeated(30) + " " + QString("w").repeated(30) + " " + "wwwww");
        QCOMPARE(edit.GetToolTip(QStringLiteral("short words stay")), QStringLiteral("short words stay"));
    }

    void labelReportsLeftClicksAndKeepsAMissingPicture()
    {
        TLLabel label;
        QSignalSpy clicks(&label, &TLLabel::clicked);
        QTest::mousePress(&label, Qt::LeftButton);
        QTest::mousePress(&label, Qt::RightButton);
        QCOMPARE(clicks.count(), 1);

        QPixmap shown(4, 4);
        shown.fill(Qt::red);
        label.SetScaledPixmap(shown);
        // A file that cannot be loaded leaves the picture and its scaling as they were; the size
        // of 4 by 4 shows that it is still the old one.
        label.SetImageFile(QStringLiteral("/nonexistent/picture.png"));
        QVERIFY(label.pixmap() && label.pixmap()->size() == QSize(4, 4));
        QVERIFY(label.hasScaledContents());
    }

    void filteredSymbols()
    {
        // The check sees one UTF-16 unit at a time: 0xD83D is the first half of kEmoji and is
        // enough to match. A line feed does not match although the edit removes it, so this
        // function alone does not cover control characters.
        QVERIFY(IsFilteredSymbol(QChar(0x2600)));
        QVERIFY(IsFilteredSymbol(QChar(0xD83D)));
        QVERIFY(!IsFilteredSymbol(QChar('\n')));
        QVERIFY(!IsFilteredSymbol(QChar(0xFF01)));
    }
};

QTEST_MAIN(TstLineEdits)
#include "tst_line_edits.moc"
