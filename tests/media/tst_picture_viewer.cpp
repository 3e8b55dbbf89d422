/*
 * Exercises the image view and its dialog through real widgets, with pictures generated into a
 * temporary folder. Most view tests build a shown view of a known size, so the starting scale
 * follows from simple arithmetic, then drive it by slots, button clicks or synthetic events and
 * read back scale, label size or cursor. The dialog test follows one shared instance through
 * failed and successful loads. Deletions there are deferred, so they have to be flushed before the
 * instance is checked. URLs handed to the desktop gather in one recorder, which is emptied before
 * each test.
 */
#include "tl_file_opener.h"
#include "tl_image_view.h"
#include "tl_message_box.h"
#include "tl_opened_files.h"
#include "tl_paths.h"
#include "tl_scroll_area.h"
#include "tl_text_highly_adaptive.h"
#include "tl_posted_events.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>

#include <QTest>


// The picture viewer: fit, zoom, turn, drag, and its window's life.
class TstPictureViewer : public QObject
{
    Q_OBJECT

    QTemporaryDir data_;
    // Lives as long as the test object, so URLs recorded by one test would still be there in the
    // next without the clearing in init().
    OpenedFiles opened_;

    // The format argument decides the encoding, whatever extension the name carries;
    // jpegNamedPngLoads relies on this. Reusing a name overwrites the earlier picture.
    QString Picture(const char *name, const QSize &size, const char *format)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = data_.filePath(QLatin1String(name));
        picture.save(path, format);
        return path;
    }

    // A file of the bytes in the data folder; empty when it cannot be written.
    QString Written(const char *name, const QByteArray &bytes)
    {
        const QString path = data_.filePath(QLatin1String(name));
        QFile file(path);
        // A short write counts as failure too. The file is closed when it goes out of scope, so
        // the bytes are on disk before the caller uses the path.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
    }

    static void FlushDeletions()
    {
        // processEvents() does not deliver deferred deletions by itself, so objects released with
        // deleteLater() would outlive the check that follows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // A view of the given size showing a picture of the given size.
    std::unique_ptr<TLImageView> ViewWith(const QSize &view, const QSize &picture)
    {
        auto shown = std::make_unique<TLImageView>();
        // The size has to be set before the picture is loaded, because the fitted scale is
        // computed from it.
        shown->resize(view);
        shown->show();
        shown->onImageShow(Picture("fit.png", picture, "PNG"));
        return shown;
    }

    static void Wheel(QWidget *widget, int delta)
    {
        // The turn goes in the angle delta, where 120 is one notch of an ordinary wheel; positive
        // values zoom in and negative ones zoom out.
        QWheelEvent wheel(QPointF(10, 10), widget->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    }

private slots:
    void initTestCase()
    {
        // Runs once before the tests, so application data lands in the temporary folder and is
        // removed with it.
        SetAppDataPath(data_.path());
    }
    void init() { opened_.urls.clear(); }

    void fitsThePicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("label");
        // The fit takes 0.8 of the view: 800 / 4000 x 0.8 = 0.16, and 4000 x 0.16 = 640.
        QTest::newRow("wide: by width") << QSize(4000, 1000) << 0.16 << QSize(640, 160);
        // By height, 40 pixels are taken off the view first: (600 - 40) / 400 x 0.8 = 1.12, which
        // gives 336 x 448.
        QTest::newRow("tall: by height") << QSize(300, 400) << 1.12 << QSize(336, 448);
        // The boundary between the two rules: 800 / 400 x 0.8 = 1.6. Fitting by height would give
        // 560 / 300 x 0.8, about 1.49.
        QTest::newRow("exactly 4:3: by width") << QSize(400, 300) << 1.6 << QSize(640, 480);
    }

    void fitsThePicture()
    {
        QFETCH(QSize, picture);
        QFETCH(double, scale);
        QFETCH(QSize, label);
        auto view = ViewWith(QSize(800, 600), picture);
        // The scale is a product of doubles, so it is compared with a tolerance; the label size is
        // in whole pixels and must match exactly.
        QVERIFY(qAbs(view->Scale() - scale) < 1e-9);
        QCOMPARE(view->PictureLabel()->size(), label);
        QVERIFY(view->ZoomInButton()->isEnabled());
    }

    void zoomStopsAt8000Pixels()
    {
        auto view = ViewWith(QSize(800, 600), QSize(4000, 1000));
        // 4000 x 0.16 x 1.25^n: the eleventh zoom makes the picture 7451 pixels
        // wide, the twelfth would make it 9313.
        for (int i = 0; i < 11; ++i)
            view->onZoomIn();
        QCOMPARE(view->PictureLabel()->width(), 7451);
        QVERIFY(view->ZoomInButton()->isEnabled());
        view->onZoomIn();
        // The refused step disables the button and leaves the label as it was, yet the scale
        // itself has gone up.
        QVERIFY(!view->ZoomInButton()->isEnabled());
        QCOMPARE(view->PictureLabel()->width(), 7451);
        // The raised scale is kept: the first zoom-out lands on the same size.
        view->onZoomOut();
        QCOMPARE(view->PictureLabel()->width(), 7451);
        QVERIFY(view->ZoomInButton()->isEnabled());
        view->onZoomOut();
        // One step below the eleventh zoom: 640 x 1.25^10 = 5960.46, shown as 5960.
        QCOMPARE(view->PictureLabel()->width(), 5960);
    }

    void wheelZoomsWithinTheLimits_data()
    {
        // The fit sets the starting scale: view width / picture width x 0.8.
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("after");
        QTest::addColumn<bool>("zoomInEnabled");
        // 1125 / 100 x 0.8 = 9. A step up would give 11.25, so the wheel leaves both the scale and
        // the button alone.
        QTest::newRow("up at 9: nothing") << 1125 << QSize(100, 75) << 120 << 9.0 << true;
        QTest::newRow("up at 7.9") << 1975 << QSize(200, 150) << 120 << 9.875 << true;
        // Ten is still reached, but it disables the button. The picture is then just 1000 pixels
        // wide, so this bound is on the scale and not on the 8000 pixels.
        QTest::newRow("up at 8 reaches 10") << 1000 << QSize(100, 75) << 120 << 10.0 << false;
        // 600 / 8000 x 0.8 = 0.06; a step down would give 0.048 and is not taken.
        QTest::newRow("down at 0.06: nothing") << 600 << QSize(8000, 10) << -120 << 0.06 << true;
        QTest::newRow("down at 1") << 800 << QSize(640, 10) << -120 << 0.8 << true;
    }

    void wheelZoomsWithinTheLimits()
    {
        QFETCH(int, viewWidth);
        QFETCH(QSize, picture);
        QFETCH(int, delta);
        QFETCH(double, after);
        QFETCH(bool, zoomInEnabled);
        auto view = ViewWith(QSize(viewWidth, 600), picture);
        Wheel(view.get(), delta);
        // The message prints the scale actually reached, which a bare QVERIFY would not show.
        QVERIFY2(qAbs(view->Scale() - after) < 1e-9, QByteArray::number(view->Scale()));
        QCOMPARE(view->ZoomInButton()->isEnabled(), zoomInEnabled);
    }

    void wheelOverThePictureReachesTheView()
    {
        auto view = ViewWith(QSize(800, 600), QSize(400, 300));
        const double before = view->Scale();
        QWheelEvent wheel(QPointF(10, 10), QPointF(), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->ScrollArea()->viewport(), &wheel);
        // The viewport must leave the event unaccepted; if it took it for scrolling, a turn over
        // the picture would never zoom.
        QVERIFY(!wheel.isAccepted());
        // Left to the parent, as a wheel turn from the window system would be.
        QApplication::sendEvent(view.get(), &wheel);
        QVERIFY(qAbs(view->Scale() - before * 1.25) < 1e-9);
    }

    // From the same starting scale of 9 where the wheel does nothing, the zoom-in slot goes on to
    // 11.25 and disables the button afterwards.
    void zoomButtonHasNoPreCheck()
    {
        auto view = ViewWith(QSize(1125, 600), QSize(100, 75));
        view->onZoomIn();
        QVERIFY(qAbs(view->Scale() - 11.25) < 1e-9);
        QVERIFY(!view->ZoomInButton()->isEnabled());
    }

    void turnsByQuarterTurnsOncePerPeriod()
    {
        auto view = ViewWith(QSize(800, 600), QSize(300, 400));
        const QSize before = view->PictureLabel()->size();
        view->TurnRightButton()->click();
        // The turn keeps the scale at 1.12, so 336 x 448 becomes 448 x 336. A new fit of the
        // turned 400 x 300 picture would give 640 x 480.
        QCOMPARE(view->PictureLabel()->size(), before.transposed());
        QCOMPARE(view->Picture().size(), QSize(400, 300));
        // A second turn before the lock timer's tick is ignored.
        view->TurnLeftButton()->click();
        QCOMPARE(view->Picture().size(), QSize(400, 300));
        // Past the lock timer's next tick, due within its 100 ms.
        QVERIFY(WaitPastTimer(150));
        view->TurnLeftButton()->click();
        QCOMPARE(view->Picture().size(), QSize(300, 400));
        QCOMPARE(view->PictureLabel()->size(), before);
    }

    void dragMovesAZoomedPicture()
    {
        auto view = ViewWith(QSize(800, 600), QSize(400, 300));
        // Three steps take the scale from 1.6 to 3.125, so the picture is 1250 pixels wide and
        // over 900 high. It exceeds the view both ways and has room to move on both axes.
        for (int i = 0; i < 3; ++i)
            view->onZoomIn();
        // Lets pending layout and scroll updates finish, so that the start position read next is
        // settled.
        QApplication::processEvents();
        QLabel *label = view->PictureLabel();
        const QPoint start = label->pos();
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
        QCOMPARE(label->cursor().shape(), Qt::ClosedHandCursor);
        // Built by hand so that the event reports the left button as held during the move. It goes
        // 20 right and 10 down from the press, the same offset the label must show.
        QMouseEvent move(QEvent::MouseMove, QPointF(420, 310), view->mapToGlobal(QPoint(420, 310)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &move);
        QCOMPARE(label->pos(), start + QPoint(20, 10));
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(420, 310));
        QCOMPARE(label->cursor().shape(), Qt::OpenHandCursor);
    }

    void formatHints_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("hint");
        QTest::newRow("PNG") << QByteArray("\x89PNG\r\n", 6) << "PNG";
        QTest::newRow("JPEG") << QByteArray("\xFF\xD8\xFF\xE0", 4) << "JPG";
        QTest::newRow("GIF") << QByteArray("GIF89a") << "GIF";
        // The explicit length keeps the trailing zero byte, which would otherwise end the string
        // after three bytes.
        QTest::newRow("TIFF") << QByteArray("II*\0", 4) << "TIF";
        QTest::newRow("BMP") << QByteArray("BMxx") << "BMP";
        QTest::newRow("other") << QByteArray("abcd") << QString();
        // Shorter than the two-byte BMP mark, so a lone first letter must not be taken for a
        // match.
        QTest::newRow("short") << QByteArray("B") << QString();
    }

    void formatHints()
    {
        QFETCH(QByteArray, head);
        QFETCH(QString, hint);
        const QString path = data_.filePath(QStringLiteral("head.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(head);
        // Closing flushes the bytes to disk before the hint is read back through the path.
        file.close();
        QCOMPARE(QString::fromLatin1(TLImageView::FormatHint(path)), hint);
    }

    void jpegNamedPngLoads()
    {
        TLImageView view;
        view.resize(800, 600);
        QVERIFY(view.onImageShow(Picture("photo.png", QSize(64, 48), "JPG")));
        QCOMPARE(view.Picture().size(), QSize(64, 48));
    }

    void windowLife()
    {
        // A missing file opens no window.
        TLImageDialog::GetInstance()->ShowImage(data_.filePath(QStringLiteral("missing.png")));
        // The window is released by a deferred deletion, so IsCreated() can be checked just after
        // this.
        FlushDeletions();
        QVERIFY(!TLImageDialog::IsCreated());

        // A broken picture goes to the desktop's application, if it may.
        const QString broken = Written("broken.png", "not a picture");
        QVERIFY(!broken.isEmpty());
        TLImageDialog::GetInstance()->ShowImage(broken);
        FlushDeletions();
        QVERIFY(!TLImageDialog::IsCreated());
        // The expected URL uses the canonical path, which differs from the plain one when the
        // temporary folder is reached through a symbolic link.
        QCOMPARE(opened_.urls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(broken).canonicalFilePath())});

        // One the desktop may not have is refused with a message.
        const QString script = Written("script.png", "#!/bin/sh\n");
        QVERIFY(!script.isEmpty());
        TLImageDialog::GetInstance()->ShowImage(script);
        FlushDeletions();
        QVERIFY(!TLImageDialog::IsCreated());
        // Still the one entry from the broken picture: the script was not handed on.
        QCOMPARE(opened_.urls.size(), 1);
        QStringList boxes;
        // Message boxes are top-level windows, so they are found here without a pointer to them.
        // The list is a copy, which allows closing them inside the loop.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && qobject_cast<UI_MessageBox *>(window)) {
                const auto *text = window->findChild<TLTextHighlyAdaptive *>();
                boxes << window->windowTitle() + QStringLiteral(": ") + (text ? text->toPlainText() : QString());
                window->close();
            }
        }
        QCOMPARE(boxes, QStringList{QStringLiteral("Notification: Sorry, this file cannot be opened by Tolvaren.")});

        // Bytes that are no picture open nothing.
        TLImageDialog::GetInstance()->ShowImageBytes("no picture");
        FlushDeletions();
        QVERIFY(!TLImageDialog::IsCreated());
        QCOMPARE(opened_.urls.size(), 1);

        // The guarded pointer turns null when the dialog is destroyed, which the end of the test
        // uses to prove the deletion.
        QPointer<TLImageDialog> dialog = TLImageDialog::GetInstance();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage(300, 400, QImage::Format_RGB32).save(&buffer, "PNG");
        dialog->ShowImageBytes(bytes);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Show Image"));
        // Fitted again once shown, to the view's final size.
        TLImageView *view = dialog->View();
        // A 300 x 400 picture fits by height. The height is read from the view, as the dialog
        // chooses its own size; 600 would give 1.12.
        const double expected = double(view->height() - 40) / 400 * 0.8;
        QVERIFY(qAbs(view->Scale() - expected) < 1e-9);
        // A second picture replaces the first in the same window.
        dialog->ShowImage(Picture("second.png", QSize(4000, 1000), "PNG"));
        // The wide picture switches the fit to width, and the view pointer taken earlier still
        // serves because the window was kept.
        QVERIFY(qAbs(view->Scale() - double(view->width()) / 4000 * 0.8) < 1e-9);
        QCOMPARE(TLImageDialog::GetInstance(), dialog.data());
        // Emitting the signal starts the closing; the dialog is gone once the flush has run.
        emit dialog->CloseWnd();
        FlushDeletions();
        QVERIFY(dialog.isNull());
        QVERIFY(!TLImageDialog::IsCreated());
    }
};

// Supplies a main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TstPictureViewer)
#include "tst_picture_viewer.moc"
