// The byte-limited editors and the self-sizing text view.
#include "mtextedit.h"
#include "tl_pain_text_edit.h"
#include "tl_plain_text_edit.h"
#include "tl_text_edit.h"
#include "tl_text_highly_adaptive.h"
#include "ui_line_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {

// Pastes as a user would: the text arrives in one change.
template <typename Editor>
void Paste(Editor &editor, const QString &text)
{
    // Replaces whatever the clipboard held. The editor type only has to offer paste(), so one
    // template serves the different editor classes.
    QGuiApplication::clipboard()->setText(text);
    editor.paste();
}

const QString kThreeBytes = QStringLiteral("\u4e2d");     // one character, three bytes
// Limits count UTF-8 bytes while QString counts 16-bit units: this string is four bytes to a limit
// but has a size() of 2.
const QString kEmoji = QStringLiteral("\U0001F600");      // a surrogate pair, four bytes

} // namespace

// A slot whose name ends in _data fills the table for the test of the same name, which then runs
// once for each row.
class TstTextWidgets : public QObject
{
    Q_OBJECT

private slots:
    void byteLimitsKeepTheLongestPrefix_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("ascii past 200") << 200 << QString(250, QLatin1Char('a')) << QString(200, QLatin1Char('a'));
        // With a limit of 10, "ab" takes 2 bytes and two characters take 6, which makes 8; a third
        // would make 11. The cut falls at 8 and does not split a character to fill the rest.
        QTest::newRow("three-byte characters") << 10 << QStringLiteral("ab") + kThreeBytes.repeated(6)
                                               << QStringLiteral("ab") + kThreeBytes.repeated(2);
        QTest::newRow("emoji exactly at the limit") << 8 << QStringLiteral("abcd") + kEmoji
                                                    << QStringLiteral("abcd") + kEmoji;
        // The text needs 4 + 4 = 8 bytes. At a limit of 7 the whole pair goes, because half of it
        // would not be a valid character.
        QTest::newRow("emoji one byte over") << 7 << QStringLiteral("abcd") + kEmoji << QStringLiteral("abcd");
        // Zero is a real limit here, not a way to say "unlimited".
        QTest::newRow("limit 0 admits nothing") << 0 << QStringLiteral("a") << QString();
    }

    void byteLimitsKeepTheLongestPrefix()
    {
        QFETCH(int, limit);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        TLPainTextEdit pain;
        TLPlainTextEdit plain;
        TLTextEdit rich;
        pain.SetMaxLength(limit);
        plain.SetMaxLength(limit);
        rich.SetMaxLength(limit);
        // Each editor gets a paste of its own, so the three are held to the same result.
        Paste(pain, pasted);
        Paste(plain, pasted);
        Paste(rich, pasted);
        QCOMPARE(pain.toPlainText(), kept);
        QCOMPARE(plain.toPlainText(), kept);
        QCOMPARE(rich.toPlainText(), kept);
        // The cut must leave the cursor at the end of what was kept. Positions count 16-bit units,
        // as size() does: "abcd" and the emoji end at 6, not at 8.
        QCOMPARE(pain.textCursor().position(), kept.size());
        QCOMPARE(rich.textCursor().position(), kept.size());
    }

    void aHugePasteIsCutOnce()
    {
        TLPainTextEdit editor;
        editor.SetMaxLength(200);
        // Counts from here on, so setting the limit is not included.
        QSignalSpy changes(&editor, &QPlainTextEdit::textChanged);
        Paste(editor, QString(100000, QLatin1Char('x')));
        QCOMPARE(editor.toPlainText().size(), 200);
        // The user's change and nothing more: the cut itself is quiet.
        QCOMPARE(changes.count(), 1);
    }

    void filterModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // One input holds something for each mode to act on: a tab, an emoji, a line break, a thin
        // space and a symbol, set between the letters a to e.
        const QString input = QStringLiteral("a\tb") + kEmoji + QStringLiteral("c\nd\u2009e\u2603");
        QTest::newRow("mode 0: symbols, emoji and tabs go, lines stay") << 0 << input << "abc\nde";
        QTest::newRow("mode 1: only line breaks go") << 1 << input
                                                    << QStringLiteral("a\tb") + kEmoji + QStringLiteral("cd\u2009e\u2603");
        QTest::newRow("mode 2: one line without symbols") << 2 << input << "abcde";
        // 7 stands for the modes without a rule of their own: the filter is on, yet the text
        // passes unchanged.
        QTest::newRow("other modes: nothing") << 7 << input << input;
    }

    void filterModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TLPainTextEdit editor;
        // The input takes 17 bytes, far below this limit, so whatever is missing afterwards was
        // removed by the filter.
        editor.SetMaxLength(512);
        editor.SetFilterEnabled(true);
        editor.SetFilterMode(mode);
        Paste(editor, typed);
        QCOMPARE(editor.toPlainText(), kept);
        QCOMPARE(editor.textCursor().position(), kept.size());
    }

    void theRichEditorKeepsOneLineAndNoMarkup()
    {
        TLTextEdit editor;
        editor.SetMaxLength(100);
        editor.SetFilterEnabled(true);
        Paste(editor, QStringLiteral("first line\nsecond <b>line</b>"));
        // The line break is dropped without a space in its place, which joins "line" and "second".
        // The tags stay as typed characters.
        QCOMPARE(editor.toPlainText(), QStringLiteral("first linesecond <b>line</b>"));
        // Had the tags been read as markup, the bold word would carry this weight in the HTML.
        QVERIFY(!editor.toHtml().contains(QStringLiteral("font-weight:600")));
    }

    void thePlainEditorTellsWhetherItHoldsText()
    {
        TLPlainTextEdit editor;
        editor.SetMaxLength(200);
        QSignalSpy exists(&editor, &TLPlainTextEdit::SigIsExist);
        // The first key takes the editor from empty to holding text, and the second takes it back;
        // each reports the new state once.
        QTest::keyClick(&editor, Qt::Key_A);
        QTest::keyClick(&editor, Qt::Key_Backspace);
        QCOMPARE(exists.count(), 2);
        QCOMPARE(exists.at(0).at(0).toBool(), true);
        QCOMPARE(exists.at(1).at(0).toBool(), false);
    }

    void theViewFollowsTheHeightOfItsText()
    {
        TLTextHighlyAdaptive view;
        view.SetFontPixelSizeScaled(14);
        view.SetFixedWidthScaled(300, false);
        view.SetShowText(QStringLiteral("one line"));
        const int oneLine = view.height();
        view.SetShowText(QStringLiteral("one line\nand a second"));
        const int twoLines = view.height();
        // The view's height is the document's height, cut to whole pixels, plus 3.
        QCOMPARE(twoLines, static_cast<int>(view.document()->size().height()) + 3);
        QVERIFY(twoLines > oneLine);
        // Allows one pixel for rounding, since the view's height is a whole number and the
        // document's may not be.
        QVERIFY(twoLines - oneLine >= QFontMetrics(view.font()).lineSpacing() - 1);
        view.SetShowText(QStringLiteral("one line"));
        // The view must shrink again too, not only grow.
        QCOMPARE(view.height(), oneLine);
    }

    void theViewElidesToItsHeight()
    {
        TLTextHighlyAdaptive view;
        view.SetFontPixelSizeScaled(15);
        view.SetFixedWidthScaled(276, false);
        view.SetElideHeight(true, 50);
        // Connected after the set-up, so the count covers only the text set below.
        QSignalSpy changed(&view, &QTextEdit::textChanged);
        // 55 characters six times over make 330, too many for a height of 50.
        const QString longText = QStringLiteral("Please report where you are and whether you need help; ").repeated(6);
        view.setPlainText(longText);
        const QString shown = view.toPlainText();
        QVERIFY(shown.endsWith(QStringLiteral("...")));
        QVERIFY(view.document()->size().height() <= 50);
        QCOMPARE(view.height(), static_cast<int>(view.document()->size().height()) + 3);
        // The same as cutting two characters at a time: one pair more fits no more.
        const QString kept = shown.chopped(3);
        // The text loses characters in pairs, so the number removed is even.
        QCOMPARE((longText.size() - kept.size()) % 2, 0);
        // Measures the next longer candidate in a separate document with the same font and width:
        // two more characters and the dots must exceed 50, or the view has cut too much.
        QTextDocument longer;
        longer.setDefaultFont(view.document()->defaultFont());
        longer.setTextWidth(view.document()->textWidth());
        longer.setPlainText(longText.left(kept.size() + 2) + QStringLiteral("..."));
        QVERIFY(longer.size().height() > 50);
        QCOMPARE(changed.count(), 1); // the shortening itself is quiet
        // A text that fits is left whole.
        view.setPlainText(QStringLiteral("Short"));
        QCOMPARE(view.toPlainText(), QStringLiteral("Short"));
    }

    void shownTextsAreNeverMarkup()
    {
        TLTextHighlyAdaptive view;
        view.SetShowText(QStringLiteral("<b>bold</b> www.tolvaren.example"));
        QCOMPARE(view.toPlainText(), QStringLiteral("<b>bold</b> www.tolvaren.example"));
        QVERIFY(view.toHtml().contains(QStringLiteral("href=\"http://www.tolvaren.example\"")));
    }

    void anEditorGoneDuringItsMenuLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::newRow("message input") << "rich";
        QTest::newRow("line") << "line";
        QTest::newRow("plain") << "plain";
    }

    // The window of an editor may go while the editor's menu is open (a
    // group closed by the service, a finished sign-in): the menu goes with
    // it, and the editor's handler returns without touching either.
    void anEditorGoneDuringItsMenuLeavesNothingBehind()
    {
        QFETCH(QString, editor);
        // Created on the heap because deleteLater() destroys it during the test; the QPointer
        // turns null when that happens.
        QPointer<QWidget> window = new QWidget;
        QWidget *input = nullptr;
        if (editor == QLatin1String("rich"))
            input = new MTextEdit(window);
        else if (editor == QLatin1String("line"))
            input = new UILineEdit(window);
        else
            input = new TLPlainTextEdit(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QPointer<QWidget> alive = input;
        QPointer<QWidget> menu;
        QTimer closer;
        // Fires every 10 ms until a menu is open, then asks once for the window to be deleted.
        // Once menu is set, later ticks do nothing; after the menu has gone, the test on window
        // keeps a null pointer from being used.
        connect(&closer, &QTimer::timeout, [&] {
            if (!menu && (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) && window)
                window->deleteLater();
        });
        closer.start(10);
        // The position is worked out before the event is sent, while the editor surely exists.
        QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(5, 5), input->mapToGlobal(QPoint(5, 5)));
        // Returns only when the editor's handler does. The timer can act in between only if the
        // handler runs an event loop while its menu is open, and the window is deleted within that
        // loop.
        QApplication::sendEvent(input, &open);
        // Both pointers clear themselves when their widgets are destroyed. If no menu had opened,
        // the window would never have been deleted and this check would fail.
        QVERIFY(!alive);
        QVERIFY(!menu);
    }
};

// Creates the QApplication that the widgets and the clipboard rely on.
QTEST_MAIN(TstTextWidgets)
#include "tst_text_widgets.moc"
