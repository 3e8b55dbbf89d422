/*
 * Tests the search box and the busy spinner against a faked screen resolution, so that pixel sizes
 * do not depend on the machine. Typing changes the look of the search box at once, while the
 * search signal comes only after a pause of 250 ms; the tests therefore check the look directly
 * and wait for the signal. The spinner is checked through its film, its geometry and the pixels of
 * its background.
 */
#include "tl_basic_moive.h"
#include "tl_fake_dpi.h"
#include "tl_slow_wait.h"
#include "tl_subscribe_searching_ui.h"
#include "tl_posted_events.h"

#include <QElapsedTimer>

#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The button is found by its object name, so renaming it in the widget makes this null and the
// tests that use it crash.
QPushButton *ClearButton(TLSubscribeSearchingUI &search)
{
    return search.findChild<QPushButton *>(QStringLiteral("search_bar_clear_icon"));
}

} // namespace

class TstSpinnerSearch : public QObject
{
    Q_OBJECT

private slots:
    // The fake 96 dpi must be in place before a test builds its widgets, and stays until they are
    // gone.
    void init() { screen_ = std::make_unique<FakeDpi>(96); }
    void cleanup() { screen_.reset(); }

    void searchWaitsForATypingPause()
    {
        TLSubscribeSearchingUI search;
        search.show();
        auto *edit = search.findChild<QLineEdit *>();
        QSignalSpy searched(&search, &TLSubscribeSearchingUI::SigSearchingInfo);
        // Keys 50 ms apart, each break well within the 250 ms pause. A busy
        // machine may stretch a break to the pause, which shows nothing: the
        // keys are typed again until no break was.
        bool brisk = false;
        for (int round = 0; round < 20 && !brisk; ++round) {
            if (round > 0) {
                edit->clear();
                // Emptying the edit may start a search of its own. 400 ms is longer than the
                // pause, so that search has come before the spy is cleared and cannot be counted
                // in the next round.
                QVERIFY(WaitPastTimer(400));
                searched.clear();
            }
            QElapsedTimer sinceKey;
            brisk = true;
            for (const char *key : {"a", "b", "c"}) {
                // The timer is not valid before the first key, so nothing is waited for ahead of
                // "a". After that, a break of 200 ms or more spoils the round, which leaves 50 ms
                // to spare before the pause would end.
                if (sinceKey.isValid()) {
                    QTest::qWait(50);
                    brisk = brisk && sinceKey.elapsed() < 200;
                }
                QTest::keyClicks(edit, QLatin1String(key));
                sinceKey.start();
            }
        }
        QVERIFY(brisk);
        QCOMPARE(searched.count(), 0);
        QVERIFY(searched.wait(kSlowWaitMs));
        // Past the pause timer, were it started again.
        QVERIFY(WaitPastTimer(400));
        QCOMPARE(searched.count(), 1);
        QCOMPARE(searched.at(0).at(0).toString(), QStringLiteral("abc"));
        QVERIFY(!ClearButton(search)->isHidden());
        QVERIFY(edit->styleSheet().contains(QStringLiteral("background-color: white;")));
    }

    void blanksSearchForNothing()
    {
        TLSubscribeSearchingUI search;
        search.show();
        auto *edit = search.findChild<QLineEdit *>();
        QSignalSpy searched(&search, &TLSubscribeSearchingUI::SigSearchingInfo);
        // Blanks count as typing for the look, so the clear button shows and the background turns
        // white at once. After the pause the trimmed text is empty: the signal carries an empty
        // string and the button hides again.
        QTest::keyClicks(edit, QStringLiteral("   "));
        QVERIFY(!ClearButton(search)->isHidden());
        QVERIFY(edit->styleSheet().contains(QStringLiteral("background-color: white;")));
        QVERIFY(searched.wait(kSlowWaitMs));
        QCOMPARE(searched.last().at(0).toString(), QString());
        QVERIFY(ClearButton(search)->isHidden());
        QCOMPARE(search.GetSearchText(), QString());
    }

    void clearButtonEmptiesTheSearch()
    {
        TLSubscribeSearchingUI search;
        search.show();
        auto *edit = search.findChild<QLineEdit *>();
        QSignalSpy searched(&search, &TLSubscribeSearchingUI::SigSearchingInfo);
        QTest::keyClicks(edit, QStringLiteral(" Kim "));
        QVERIFY(searched.wait(kSlowWaitMs));
        QCOMPARE(search.GetSearchText(), QStringLiteral("Kim"));

        ClearButton(search)->click();
        QVERIFY(edit->text().isEmpty());
        QVERIFY(edit->styleSheet().contains(QStringLiteral("background-color: rgb(245, 245, 245);")));
        // wait() sees only signals given after it is called, so this also shows that the click
        // does not search on the spot but goes through the pause like typing.
        QVERIFY(searched.wait(kSlowWaitMs));
        QCOMPARE(searched.last().at(0).toString(), QString());
        QVERIFY(ClearButton(search)->isHidden());
    }

    void searchBoxScales()
    {
        // Laid over the 96 dpi of init() and gone before cleanup() removes that one. 144 / 96 =
        // 1.5, so the font of 21 px is 14 x 1.5 and the clear button of 27 px is 18 x 1.5.
        FakeDpi screen(144);
        TLSubscribeSearchingUI search;
        search.SetPlaceholderText(QStringLiteral("Search groups"));
        search.resize(300, 45);
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        auto *edit = search.findChild<QLineEdit *>();
        QCOMPARE(search.height(), 45);
        QCOMPARE(edit->placeholderText(), QStringLiteral("Search groups"));
        QCOMPARE(edit->textMargins().left(), 45);
        QVERIFY(edit->styleSheet().contains(QStringLiteral("border-radius: 22px;")));
        QCOMPARE(edit->font().pixelSize(), 21);
        auto *icon = search.findChild<QPushButton *>(QStringLiteral("search_bar_icon"));
        QCOMPARE(icon->x(), 15);
        QCOMPARE(icon->size(), QSize(29, 29));
        QCOMPARE(ClearButton(search)->size(), QSize(27, 27));
    }

    void spinnerShowsTheTurningCircle()
    {
        TLBasicMoive spinner;
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        QCOMPARE(spinner.size(), QSize(50, 50));
        auto *movie = spinner.findChild<QMovie *>();
        QVERIFY(movie->isValid());
        QVERIFY(movie->frameCount() > 1);
        // Showing the spinner does not start the film; only SetPlaying() does.
        QCOMPARE(movie->state(), QMovie::NotRunning);
        auto *label = spinner.findChild<QLabel *>();
        // A circle of 25 in the middle of a square of 50 leaves 12.5 on each side, which whole
        // pixels make 12.
        QCOMPARE(label->geometry(), QRect(12, 12, 25, 25));

        spinner.SetPlaying(true);
        QCOMPARE(movie->state(), QMovie::Running);
        spinner.SetPlaying(false);
        QCOMPARE(movie->state(), QMovie::NotRunning);
    }

    void spinnerSquareHasRoundCorners()
    {
        TLBasicMoive spinner;
        QImage image(50, 50, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Without the flag for children, only the spinner's own background is drawn, over a fully
        // transparent image. The corner pixel must stay transparent, and the one at the middle of
        // the top edge shows that the square was drawn at all.
        spinner.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QVERIFY(qAlpha(image.pixel(25, 2)) > 50);
    }

private:
    std::unique_ptr<FakeDpi> screen_;
};

QTEST_MAIN(TstSpinnerSearch)
#include "tst_spinner_search.moc"
