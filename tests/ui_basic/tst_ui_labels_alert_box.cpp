/*
 * Drives the label and the alert message box through their public calls and reads the outcome back
 * from the live widgets. Where a method has a partner ending in _data, Qt Test runs the partner
 * first and then the method once per row, fetching values by column name. The alert cases find the
 * box's two text views as its children, the first being the message and the last the detail. No
 * state passes from one case to the next, since each builds its own widgets.
 */
#include "tl_basic_button.h"
#include "tl_text_highly_adaptive.h"
#include "ui_alert_message_box.h"
#include "ui_label.h"
#include "tl_opened_urls.h"
#include "tl_painted_lines.h"
#include "tl_thread_processor_time.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

class TstUiLabelsAlertBox : public QObject
{
    Q_OBJECT

private slots:
    void breaksLeaveTheAnchors_data()
    {
        QTest::addColumn<QString>("wrapped");
        QTest::addColumn<QString>("moved");
        // Both breaks, each a space and a newline, vanish from the tag and one <br> goes in front
        // of it, so x and y join again to xy, and st and yle to style.
        QTest::newRow("break inside a tag") << "go <a href=\"http://a.org/x \ny\"st \nyle=\"c\" >link</a> now"
                                            << "go <br><a href=\"http://a.org/xy\"style=\"c\" >link</a> now";
        QTest::newRow("break after the tag name") << "<a \nhref=\"h\" >t</a>" << "<br><a href=\"h\" >t</a>";
        // An entity differs from a tag: its break moves behind the semicolon and stays a space and
        // a newline, without becoming a <br>.
        QTest::newRow("break inside an entity") << "&l \nt;b&gt; x" << "&lt; \nb&gt; x";
        QTest::newRow("tag without break") << "<a href=\"h\" >t</a>" << "<a href=\"h\" >t</a>";
        QTest::newRow("no tag") << "plain \ntext" << "plain \ntext";
        // With no closing bracket there is no tag to clear, so the text has to come back
        // unchanged.
        QTest::newRow("unclosed tag") << "x <a href \ny" << "x <a href \ny";
    }

    void breaksLeaveTheAnchors()
    {
        QFETCH(QString, wrapped);
        QFETCH(QString, moved);
        QCOMPARE(MoveBreaksOutOfMarkup(wrapped), moved);
    }

    void wrappedTextIsNeverMarkup()
    {
        UILabel label(nullptr, true);
        QFont font;
        font.setPixelSize(14);
        label.SetWrappedText(QStringLiteral("<b>bold</b> words"), font, 300);
        // Plain format keeps Qt from guessing that the text is markup, so the reader sees the
        // brackets themselves.
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.text(), QStringLiteral("<b>bold</b> words"));

        // The address ends in 12 times 7 = 84 letters without a space, far wider than 120 pixels,
        // so the wrapping has to break inside a link.
        label.SetWrappedText(QStringLiteral("<i>see</i> https://example.org/") + QString("segment").repeated(12), font, 120);
        QCOMPARE(label.textFormat(), Qt::RichText);
        // In rich text the caller's own tags must arrive as entities, or they would format the
        // label beside the anchor it adds itself.
        QVERIFY(label.text().contains(QStringLiteral("&lt;i&gt;see&lt;/")));
        QVERIFY(label.text().contains(QStringLiteral("style=\"color:#0599E9;\"")));
        // The target keeps the whole address even though the visible text is broken; a break in
        // here would open a different page.
        QVERIFY(label.text().contains(QStringLiteral("href=\"https://example.org/") + QString("segment").repeated(12)));
        QVERIFY(label.text().contains(QStringLiteral("<a href=")));
        // No line break is left inside an anchor tag.
        const int tag = label.text().indexOf(QStringLiteral("<a href="));
        // Takes the text from the start of the anchor up to its first closing bracket, so breaks
        // in the visible link text are not counted.
        const QString anchor = label.text().mid(tag, label.text().indexOf(QLatin1Char('>'), tag) - tag);
        QVERIFY(!anchor.contains(QStringLiteral("<br>")) && !anchor.contains(QLatin1Char('\n')));
    }

    void labelReportsEveryButton()
    {
        UILabel label(nullptr, false);
        QSignalSpy clicks(&label, &UILabel::clicked);
        // A press without a release is enough for the signal, and the right button counts like the
        // left: two presses, two signals.
        QTest::mousePress(&label, Qt::RightButton);
        QTest::mousePress(&label, Qt::LeftButton);
        QCOMPARE(clicks.count(), 2);
    }

    void labelLinkOpensInTheBrowser()
    {
        OpenedUrls opened;
        UILabel label(nullptr, true);
        label.setText(QStringLiteral("<a href=\"https://example.org/a b\">example link</a>"));
        label.resize(200, 30);
        label.show();
        // The click below is aimed at a position in the text, so the label has to be laid out and
        // on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QSignalSpy clicks(&label, &UILabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, label.height() / 2));
        QCOMPARE(clicks.count(), 1);
        // The space in the link's target is dropped before the address is opened: "a b" arrives as
        // "ab".
        QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/ab"))});
    }

    void emptyMessageHidesItsView()
    {
        UI_AlertMessageBox box(QString(), QStringLiteral("Go to the gym."), 1, nullptr, false);
        const QList<TLTextHighlyAdaptive *> views = box.findChildren<TLTextHighlyAdaptive *>();
        QCOMPARE(views.size(), 2);
        int shown = 0;
        for (TLTextHighlyAdaptive *view : views)
            shown += view->isVisibleTo(&box) ? 1 : 0;
        // The box itself is not shown, so isVisible() would be false for both views; isVisibleTo()
        // tells which one would appear together with the box.
        QCOMPARE(shown, 1);
        QCOMPARE(box.width(), 320);
        QVERIFY(box.cancel_button && box.check_button && box.checklist_button);
        QCOMPARE(box.check_button->text(), QStringLiteral("Check"));
    }

    void longMessageIsCutWhenAsked()
    {
        // 24 characters repeated 30 times give 720, too many for the few lines a cut message may
        // take.
        const QString message = QString("Lockdown in building B. ").repeated(30);
        UI_AlertMessageBox cut(message, QString(), 1, nullptr, true);
        TLTextHighlyAdaptive *view = cut.findChildren<TLTextHighlyAdaptive *>().first();
        QVERIFY(view->toPlainText().endsWith(QStringLiteral("...")));
        QVERIFY(view->height() <= 75 + 3);

        UI_AlertMessageBox whole(message, QString(), 1, nullptr, false);
        TLTextHighlyAdaptive *full = whole.findChildren<TLTextHighlyAdaptive *>().first();
        QCOMPARE(full->toPlainText(), message);
        // The uncut view must pass the same 78 pixels that the cut one stays within, which also
        // proves that the text is long enough for the cut to matter.
        QVERIFY(full->height() > 78);
    }

    void longTextsStayWithinTheScreen_data()
    {
        QTest::addColumn<bool>("elide");
        QTest::newRow("message cut") << true;
        QTest::newRow("message whole") << false;
    }

    // The buttons stay on the screen; the texts scroll or are cut.
    void longTextsStayWithinTheScreen()
    {
        QFETCH(bool, elide);
        // Each view gets 9 times 1200 = 10800 characters, so both texts compete for the height at
        // once.
        const QString text = QStringLiteral("Evacuate ").repeated(1200);
        UI_AlertMessageBox box(text, text, 1, nullptr, elide);
        // Gives the box its final size without showing it, so the height below is the one its
        // layout settles on.
        box.adjustSize();
        const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
        QVERIFY2(box.height() <= screenHeight, qPrintable(QString::number(box.height())));
        TLTextHighlyAdaptive *detail = box.findChildren<TLTextHighlyAdaptive *>().last();
        QCOMPARE(detail->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    // An alert's texts come from outside and can be of any length: they are
    // cut before their layout could hold the window.
    void outsideTextsAreBounded_data()
    {
        QTest::addColumn<bool>("inMessage");
        // The format travels as an int and is cast back to DetailFormat when the box is built.
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("bound");
        // The headline keeps a few lines; the body holds a whole information
        // text and scrolls.
        QTest::newRow("message") << true << int(UI_AlertMessageBox::DetailFormat::PlainText) << 10000;
        QTest::newRow("plain detail") << false << int(UI_AlertMessageBox::DetailFormat::PlainText) << 100000;
        QTest::newRow("client's markup detail") << false << int(UI_AlertMessageBox::DetailFormat::ClientHtml) << 100000;
    }
    void outsideTextsAreBounded()
    {
        QFETCH(bool, inMessage);
        QFETCH(int, format);
        QFETCH(int, bound);
        // One word of 150000 letters exceeds both bounds and has no space, so a cut that looked
        // for a word's end would find none.
        const QString word(150000, QLatin1Char('w'));
        const QString detail = format == int(UI_AlertMessageBox::DetailFormat::ClientHtml)
            ? QStringLiteral("<b>Steps:</b> ") + word
            : word;
        UI_AlertMessageBox box(inMessage ? word : QStringLiteral("Lockdown"), inMessage ? QStringLiteral("Stay in.") : detail,
                               1, nullptr, false, UI_AlertMessageBox::DetailFormat(format));
        const QList<TLTextHighlyAdaptive *> views = box.findChildren<TLTextHighlyAdaptive *>();
        const QString shown = (inMessage ? views.first() : views.last())->toPlainText();
        // The three extra characters are the dots: a message may show 10000 + 3. The count is
        // taken from the plain text, so tags do not add to it.
        QVERIFY2(shown.size() <= bound + 3, qPrintable(QString::number(shown.size())));
        QVERIFY(shown.endsWith(QStringLiteral("www...")));
        // The bold tags are gone from the plain text, which shows that markup is still read as
        // markup after the cut.
        if (!inMessage && format == int(UI_AlertMessageBox::DetailFormat::ClientHtml))
            QVERIFY(shown.startsWith(QStringLiteral("Steps: www")));
    }

    // A detail of any length is painted in the time of the lines the box
    // shows, also where a letter carries stacked marks, shown or not.
    void aLongDetailPaintsInTheTimeOfItsShownLines_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("no marks") << "";
        QTest::newRow("marks on the first line") << "first";
        QTest::newRow("marks on the last line") << "last";
        QTest::newRow("marks on every line") << "every";
    }
    void aLongDetailPaintsInTheTimeOfItsShownLines()
    {
        QFETCH(QString, where);
        const QString marked = WithStackedMarks(QStringLiteral("Hold"));
        const auto detail = [&](int lines) {
            QStringList text;
            for (int line = 0; line < lines; ++line)
                text << QStringLiteral("Stay inside and lock every door, then count the class %1").arg(line);
            // The marks go on one end or on each line, so a paint that examines text outside the
            // shown part is caught wherever the marks sit.
            if (where == QLatin1String("first"))
                text.first().prepend(marked + QLatin1Char(' '));
            else if (where == QLatin1String("last"))
                text.last().append(QLatin1Char(' ') + marked);
            else if (where == QLatin1String("every"))
                for (QString &line : text)
                    line.append(QLatin1Char(' ') + marked);
            return text.join(QLatin1Char('\n'));
        };
        const auto cost = [&](int lines) {
            UI_AlertMessageBox box(QStringLiteral("Lockdown"), detail(lines), 1, nullptr, false);
            box.adjustSize();
            QWidget *shown = box.detail_view->viewport();
            // The first paint is left out of the measurement, because it also pays for work done
            // once, such as layout and loading fonts.
            shown->grab();
            qint64 least = std::numeric_limits<qint64>::max();
            for (int run = 0; run < 3; ++run) {
                const qint64 start = ThreadProcessorNs();
                for (int paint = 0; paint < 5; ++paint)
                    shown->grab();
                // Keeps the cheapest of three runs of five paints, since a disturbance can make a
                // run dearer but not cheaper.
                least = qMin(least, ThreadProcessorNs() - start);
            }
            return least;
        };
        const qint64 shortCost = cost(50);
        const qint64 longCost = cost(1600);
        // Thirty-two times the lines: about the same work when only the shown
        // ones are looked at, many times it when the whole text is.
        QVERIFY2(longCost < 5 * qMax<qint64>(shortCost, 1) / 2,
                 qPrintable(QStringLiteral("%1 ns against %2 ns").arg(longCost).arg(shortCost)));
    }

    void detailAddressesBecomeLinks()
    {
        UI_AlertMessageBox box(QStringLiteral("Drill"), QStringLiteral("Plan: https://example.org/plan <b>now</b>"), 0,
                               nullptr, false);
        TLTextHighlyAdaptive *detail = box.findChildren<TLTextHighlyAdaptive *>().last();
        // The address becomes an anchor while the caller's <b> stays visible text, so adding links
        // must not turn the whole detail into markup.
        QVERIFY(detail->toHtml().contains(QStringLiteral("href=\"https://example.org/plan\"")));
        QVERIFY(detail->toPlainText().contains(QStringLiteral("<b>now</b>")));
    }

    void buttonsLaidOutBelongToTheirRow()
    {
        auto *box = new UI_AlertMessageBox(QStringLiteral("Alert"), QString(), 0, nullptr, false);
        auto *row = new QHBoxLayout(box->button_row);
        // Adding the button to the row's layout makes button_row its parent, so it is destroyed
        // along with the row.
        row->addWidget(box->cancel_button);
        // The guarded pointer turns null when the button is destroyed, so the check after the
        // delete does not touch freed memory.
        QPointer<BasicButton> laidOut = box->cancel_button.data();
        delete box; // the other two were never laid out; nothing leaks
        QVERIFY(laidOut.isNull());
    }
};

QTEST_MAIN(TstUiLabelsAlertBox)
#include "tst_ui_labels_alert_box.moc"
