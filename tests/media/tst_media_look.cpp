#include "tl_audio_record.h"
#include "tl_image_view.h"
#include "tl_media_busy_state.h"
#include "tl_paths.h"
#include "tl_photograph.h"
#include "tl_pulse_audio_fixture.h"
#include "tl_slow_wait.h"
#include "tl_video_play.h"
#include "tl_video_record.h"
#include "tl_zr_stream_stand_in.h"
#include "x264support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <QTest>

// The media windows on a real X server: the streaming library draws the
// camera and the video into the windows' native areas. Each screen is also
// kept as a picture in the build folder.
class TstMediaLook : public QObject
{
    Q_OBJECT

    PulseAudioFixture pulse_;
    QTemporaryDir data_;
    ZrStreamStandIn stream_;

    // Reads the pixels from the screen (window 0) at the widget's global position. QWidget::grab
    // would render just what Qt paints and miss what the library draws into the native area.
    // Something lying over the widget is therefore grabbed too.
    static QImage Grab(QWidget *widget)
    {
        QCoreApplication::processEvents();
        const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height())
            .toImage();
    }

    // The picture goes below the current directory, with a margin of 10 pixels round the window.
    // An earlier picture of the same name is replaced.
    static void Keep(QWidget *window, const char *name)
    {
        QDir().mkpath(QStringLiteral("screenshots"));
        const QPoint origin = window->frameGeometry().topLeft();
        QGuiApplication::primaryScreen()
            ->grabWindow(0, origin.x() - 10, origin.y() - 10, window->width() + 20, window->height() + 20)
            .save(QStringLiteral("screenshots/%1.png").arg(QLatin1String(name)));
    }

    // How many distinct colours the area shows: a black area has one.
    static int Colours(const QImage &image)
    {
        // Every seventh pixel in both directions is enough: a 640 by 480 area gives 92 by 69
        // samples.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        return colours.size();
    }

private slots:
    void initTestCase()
    {
        // Without PulseAudio the whole class is skipped, not failed.
        if (!pulse_.Start())
            QSKIP(qPrintable(pulse_.Failure()));
        QVERIFY(stream_.isLoaded());
        SetAppDataPath(data_.path());
        QVERIFY(X264Support::GetInstance()->ZR_InitEx(3, data_.path()));
        QFile skin(QStringLiteral(":/skin.qss"));
        QVERIFY(skin.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
    }

    void init()
    {
        stream_.reset();
        stream_.syntheticDevices(true, true);
    }

    void cameraIsShownAndPhotographed()
    {
        TLPhotograph *window = TLPhotograph::GetInstance();
        window->onStartPhotograph(data_.filePath(QStringLiteral("photo.jpg")));
        window->showNormal();
        // The camera's picture arrives some time after the window, so the area is grabbed again
        // until it shows more than 4 colours. A plain area with a few shades in it does not pass.
        QTRY_VERIFY_WITH_TIMEOUT(Colours(Grab(window->PreviewArea())) > 4, kSlowWaitMs);
        Keep(window, "take_photo_preview");
        window->ShutterButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(Colours(Grab(window->PhotoLabel())) > 4, kSlowWaitMs);
        Keep(window, "take_photo_taken");
        window->close();
        // Leaves the event loop time to finish the closing before the next test starts.
        QTest::qWait(100);
    }

    void videoIsShown()
    {
        TLVideoplay *window = TLVideoplay::GetInstance();
        window->PlayVideo(QStringLiteral(TL_FIXTURES_DIR "/media/clip.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(Colours(Grab(window->VideoArea())) > 4, kSlowWaitMs);
        Keep(window, "play_video");
        window->TurnRightButton()->click();
        QTest::qWait(400);
        Keep(window, "play_video_turned");
        window->close();
        QTest::qWait(100);
    }

    void recorderShowsTheCamera()
    {
        TLVedioRecord *window = TLVedioRecord::GetInstance();
        window->onRecordInitialize(data_.filePath(QStringLiteral("video.mp4")));
        window->showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(Colours(Grab(window->PreviewArea())) > 4, kSlowWaitMs);
        Keep(window, "record_video");
        window->close();
        QTest::qWait(100);
    }

    void pictureAndVoiceBar()
    {
        QImage picture(800, 500, QImage::Format_RGB32);
        picture.fill(QColor(70, 130, 180));
        // White dots 50 pixels apart, staggered by column: x = 0 starts at y = 0, x = 50 starts at
        // y = 50.
        for (int x = 0; x < 800; x += 50)
            for (int y = (x / 50 % 2) * 50; y < 500; y += 100)
                picture.setPixel(x, y, qRgb(255, 255, 255));
        const QString path = data_.filePath(QStringLiteral("picture.png"));
        picture.save(path);
        TLImageDialog *dialog = TLImageDialog::GetInstance();
        dialog->ShowImage(path);
        QTest::qWait(500);
        Keep(dialog, "show_image");
        dialog->close();

        TLAudioRecord bar;
        bar.resize(420, 30);
        bar.show();
        bar.StartRecord(data_.filePath(QStringLiteral("voice.mp4")));
        // Past its short start: the capture runs.
        QTRY_COMPARE_WITH_TIMEOUT(stream_.calls("StartRecordAudioSMS").size(), 1, kSlowWaitMs);
        // Ticks the bar by hand, so that the picture shows a partly filled bar without waiting 20
        // s.
        for (int i = 0; i < 20; ++i)
            bar.onTimeOut();
        QTest::qWait(200);
        Keep(&bar, "voice_bar");
        bar.CancelButton()->click();
        QCOMPARE(MediaBusyState, 0);
    }

    void cleanupTestCase()
    {
        stream_.reset();
        pulse_.Stop();
    }
};

QTEST_MAIN(TstMediaLook)
#include "tst_media_look.moc"
