/*
 * Tests the map picture viewer alone, without the Maps window or the bridge. Each test gets a new
 * 800 by 600 view from init(); Load() writes a plain PNG of the wanted size and passes it to
 * onImageShow(), while Wheel() and Drag() build the input events by hand. The checks read the zoom
 * factor, the size and place of the picture label and the state of the buttons. The expected
 * numbers rest on the size set in init(), so a change there also touches fit() and the start point
 * in Drag().
 */
#include "map/map_image_view.h"
#include "tl_posted_events.h"
#include "tl_message_box_modal.h"
#include "tl_scroll_area.h"

#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

#include <memory>

// The map picture viewer: how it fits a picture by its shape, the limits of
// its zoom buttons and wheel, the 8000-pixel limit, turning and dragging.
class TestMapImageView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }
    void init();
    void cleanup();
    void fit_data();
    void fit();
    void notAPictureAndMissing();
    void zoomLimits();
    void sideLimit();
    void turnOncePerPeriod();
    void dragOnlyWhenLarger();
    void wheelOverThePictureZooms();

private:
    QString Picture(int w, int h);
    void Load(int w, int h);
    void Wheel(QWidget *target, int delta);
    void Drag(const QPoint &by);

    QTemporaryDir m_folder;
    std::unique_ptr<MapImageView> m_view;
};

void TestMapImageView::init()
{
    m_view = std::make_unique<MapImageView>();
    m_view->resize(800, 600);
    m_view->show();
    // Sizes and scroll ranges are measured in the tests, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestMapImageView::cleanup()
{
    m_view.reset();
    // Message boxes are top-level windows and may outlive the view. The list is a copy, so
    // deleting a box does not disturb the loop.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<UI_MessageBoxModal *>(window))
            delete window;
    }
}

QString TestMapImageView::Picture(int w, int h)
{
    // The size is part of the name, so each size is written once and later tests reuse the file;
    // 1000 by 300 serves four of them.
    const QString path = m_folder.filePath(QStringLiteral("plan_%1x%2.png").arg(w).arg(h));
    if (!QFileInfo::exists(path)) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        // One red pixel in the top left corner marks which way up the picture is. PNG loses no
        // colour, so turnOncePerPeriod() can look for the exact value.
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.save(path);
    }
    return path;
}

void TestMapImageView::Load(int w, int h)
{
    // A failed QVERIFY leaves only this helper. The calling test runs on, already marked as
    // failed.
    QVERIFY(m_view->onImageShow(Picture(w, h)));
}

void TestMapImageView::Wheel(QWidget *target, int delta)
{
    const QPoint at(target->width() / 2, target->height() / 2);
    // The delta goes in as the angle, where 120 is one notch of a common wheel; a positive value
    // zooms in, a negative one out.
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // As a real wheel turn, so that it travels up from the widget under it
    // (sendEvent would mark it as sent by the program).
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
}

void TestMapImageView::Drag(const QPoint &by)
{
    // The middle of the 800 by 600 view. The events go straight to the view, whichever child lies
    // under the point.
    const QPoint from(400, 300);
    QMouseEvent press(QEvent::MouseButtonPress, from, m_view->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(m_view.get(), &press);
    // A move has no button of its own and only reports the left one as held. The release below is
    // the reverse: the left button is named and none is held any more.
    QMouseEvent move(QEvent::MouseMove, from + by, m_view->mapToGlobal(from + by), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_view.get(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, from + by, m_view->mapToGlobal(from + by), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_view.get(), &release);
}

void TestMapImageView::fit_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("byWidth");
    // The border case counts as wide: 400/300 is exactly 4:3 and fits by width, while 399/300 =
    // 1.33 falls just below and fits by height.
    QTest::newRow("exactly 4:3") << QSize(400, 300) << true;
    QTest::newRow("just under 4:3") << QSize(399, 300) << false;
    QTest::newRow("wide") << QSize(1000, 300) << true;
    QTest::newRow("tall") << QSize(300, 1000) << false;
}

void TestMapImageView::fit()
{
    QFETCH(QSize, picture);
    QFETCH(bool, byWidth);
    Load(picture.width(), picture.height());
    // The picture takes 80 percent of the side it is fitted to, and fitting by height first takes
    // 40 pixels off. 400x300 gives 800/400*0.8 = 1.6 and a label of 640x480; 300x1000 gives
    // 560/1000*0.8 = 0.448 and a label of 134x448.
    const double expected = byWidth ? 800.0 / picture.width() * 0.8 : (600.0 - 40) / picture.height() * 0.8;
    QCOMPARE(m_view->ZoomFactor(), expected);
    QCOMPARE(m_view->PictureLabel()->size(),
             QSize(qRound(picture.width() * expected), qRound(picture.height() * expected)));
    QVERIFY(m_view->ZoomInButton()->isEnabled());
    QVERIFY(m_view->ZoomOutButton()->isEnabled());
}

void TestMapImageView::notAPictureAndMissing()
{
    const QString text = m_folder.filePath("not_a_picture.png");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("This file holds no picture.\n");
    file.close();
    QVERIFY(!m_view->onImageShow(text));
    // A missing file returns true although no picture is shown; the user gets a notification and
    // the label stays empty. Only a file that exists but does not decode returned false above.
    QVERIFY(m_view->onImageShow(m_folder.filePath("gone.png")));
    QTRY_VERIFY(QApplication::activeModalWidget() || !QApplication::topLevelWidgets().isEmpty());
    bool told = false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        told = told || (qobject_cast<UI_MessageBoxModal *>(window) && window->windowTitle() == "Notification");
    QVERIFY(told);
    QVERIFY(m_view->PictureLabel()->pixmap(Qt::ReturnByValue).isNull());
}

void TestMapImageView::zoomLimits()
{
    // Small on purpose: even at factor 11.25 the longer side is 1125 pixels, so the 8000-pixel
    // limit plays no part here.
    Load(100, 75);
    // ScaleImage() multiplies the current factor, so dividing the target by that factor lands on
    // 9.0 whatever the fit gave.
    m_view->ScaleImage(9.0 / m_view->ZoomFactor());
    QVERIFY(qFuzzyCompare(m_view->ZoomFactor(), 9.0));
    QVERIFY(m_view->ZoomInButton()->isEnabled());
    // The wheel checks before it zooms; the button does not.
    Wheel(m_view.get(), 120);
    QVERIFY(qFuzzyCompare(m_view->ZoomFactor(), 9.0));
    // One step in is times 1.25, so 9.0 becomes 11.25. The button is switched off only after it
    // has gone past the limit.
    m_view->ZoomInButton()->click();
    QVERIFY(qFuzzyCompare(m_view->ZoomFactor(), 11.25));
    QVERIFY(!m_view->ZoomInButton()->isEnabled());

    m_view->ScaleImage(0.06 / m_view->ZoomFactor());
    QVERIFY(m_view->ZoomOutButton()->isEnabled());
    Wheel(m_view.get(), -120);
    QVERIFY(qFuzzyCompare(m_view->ZoomFactor(), 0.06));
    // One step out is times 0.8, the inverse of 1.25: 0.06 becomes 0.048, a size the wheel refused
    // to go to.
    m_view->ZoomOutButton()->click();
    QVERIFY(qFuzzyCompare(m_view->ZoomFactor(), 0.048));
    QVERIFY(!m_view->ZoomOutButton()->isEnabled());
    QVERIFY(m_view->ZoomInButton()->isEnabled());
}

// A step past 8000 pixels is refused but the factor stays raised, so the
// next zoom-out brings the factor back to the size already shown.
void TestMapImageView::sideLimit()
{
    Load(2000, 1000);
    m_view->ScaleImage(3.5 / m_view->ZoomFactor());
    QCOMPARE(m_view->PictureLabel()->size(), QSize(7000, 3500));
    // 7000 pixels times 1.25 would be 8750, so the label keeps its size while the factor goes from
    // 3.5 to 4.375. The zoom-out below multiplies by 0.8 and is back at 3.5.
    m_view->ZoomInButton()->click();
    QVERIFY(qFuzzyCompare(m_view->ZoomFactor(), 4.375));
    QCOMPARE(m_view->PictureLabel()->size(), QSize(7000, 3500));
    QVERIFY(!m_view->ZoomInButton()->isEnabled());
    m_view->ZoomOutButton()->click();
    QVERIFY(qFuzzyCompare(m_view->ZoomFactor(), 3.5));
    QCOMPARE(m_view->PictureLabel()->size(), QSize(7000, 3500));
    QVERIFY(m_view->ZoomInButton()->isEnabled());
}

void TestMapImageView::turnOncePerPeriod()
{
    Load(1000, 300);
    const QSize before = m_view->PictureLabel()->size();
    const double zoom = m_view->ZoomFactor();
    // A turn holds the buttons until the next tick of the view's 100 ms timer.
    QVERIFY(WaitPastTimer(100));
    m_view->TurnClockwiseButton()->click();
    // This click falls into the same period and must be ignored. If it counted, the picture would
    // have made a half turn and the label would have its old size again.
    m_view->TurnClockwiseButton()->click();
    QCOMPARE(m_view->PictureLabel()->size(), before.transposed());
    QCOMPARE(m_view->PictureLabel()->pixmap(Qt::ReturnByValue).size(), QSize(300, 1000));
    // The red corner went to the top right: one clockwise quarter turn.
    QCOMPARE(m_view->PictureLabel()->pixmap(Qt::ReturnByValue).toImage().pixel(299, 0), qRgb(255, 0, 0));
    // A turn does not fit the picture anew: the factor stays at 800/1000*0.8 = 0.64, where a
    // 300x1000 picture loaded fresh would get 0.448.
    QCOMPARE(m_view->ZoomFactor(), zoom);
    QVERIFY(WaitPastTimer(100));
    m_view->TurnAnticlockwiseButton()->click();
    QCOMPARE(m_view->PictureLabel()->size(), before);
    QCOMPARE(m_view->PictureLabel()->pixmap(Qt::ReturnByValue).toImage().pixel(0, 0), qRgb(255, 0, 0));
}

void TestMapImageView::dragOnlyWhenLarger()
{
    Load(1000, 300);
    const QPoint fitted = m_view->PictureLabel()->pos();
    // At 0.64 the label is 640x192 and lies wholly inside the view, so the drag must not move it.
    Drag(QPoint(30, 20));
    QCOMPARE(m_view->PictureLabel()->pos(), fitted);

    // 0.64 times 3 is 1.92, which makes the label 1920 pixels wide, more than the view. The scroll
    // range may follow a little later, so the next line waits for it.
    m_view->ScaleImage(3);
    QTRY_VERIFY(m_view->ScrollArea()->horizontalScrollBar()->maximum() > 0);
    const QPoint zoomed = m_view->PictureLabel()->pos();
    Drag(QPoint(-40, 10));
    QCOMPARE(m_view->PictureLabel()->pos(), zoomed + QPoint(-40, 10));
}

void TestMapImageView::wheelOverThePictureZooms()
{
    Load(1000, 300);
    const double zoom = m_view->ZoomFactor();
    // The event starts at the label, not at the view, and must travel up to zoom: 0.64 becomes
    // 0.8, and the opposite turn brings back 0.64.
    Wheel(m_view->PictureLabel(), 120);
    QCOMPARE(m_view->ZoomFactor(), zoom * 1.25);
    Wheel(m_view->PictureLabel(), -120);
    QCOMPARE(m_view->ZoomFactor(), zoom);
}

QTEST_MAIN(TestMapImageView)
#include "tst_map_image_view.moc"
