/*
 * Plays notices through one message frame and reads the outcome from the global MediaBusyState,
 * from the audio entry the frame reports and from whether the video and picture windows exist. A
 * case builds its input with media(), which puts a file into a temporary directory shared by the
 * whole run, and hands it to onSigMediaPlayinfo. The state is set to idle and two groups are added
 * before a case; afterwards open windows are closed and the state is cleared again, so one case's
 * player does not decide the next one's result.
 */
#include "message/tl_message_frame.h"
#include "message/tl_message_group_frame.h"
#include "tl_app_test_environment.h"
#include "tl_audio_play.h"
#include "tl_image_view.h"
#include "tl_log_capture.h"
#include "tl_media_busy_state.h"
#include "tl_video_play.h"
#include "x264support.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// The messaging window plays a notice's media by the program-wide media
// state: at most one voice message, a video only when no recording or
// camera holds the device, pictures in the viewer, and what is missing or
// runs something not at all.
class TstMessagingMedia : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;
    QTemporaryDir m_files;
    TLMessageFrame *m_frame = nullptr;

    // Voice messages and videos are a real clip; pictures a real picture.
    QString makeFile(const QString &name)
    {
        const QString path = m_files.filePath(name);
        // The ending alone picks the content: a name such as run.sh also starts out as a copy of
        // the clip.
        if (name.endsWith(QLatin1String(".png"))) {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            picture.save(path);
        } else {
            // QFile::copy does not overwrite, so a name used by two cases, such as voice.mp4,
            // keeps the file made first.
            QFile::copy(QStringLiteral(TL_FIXTURES_DIR "/media/clip.mp4"), path);
        }
        return path;
    }

    MediaPlayInfo media(qint64 group, qint64 notice, quint8 kind, const QString &name)
    {
        MediaPlayInfo info;
        info.group_id = group;
        info.sql_id = notice;
        info.media_type = kind;
        // An empty name leaves the path empty and creates nothing, so a case can set a path of its
        // own afterwards.
        info.file_path = name.isEmpty() ? QString() : makeFile(name);
        return info;
    }

    qint64 playingNotice() const
    {
        MediaPlayInfo playing;
        // 0 means that nothing plays, so the notices in these cases need ids other than 0.
        return m_frame->PlayingAudio(&playing) ? playing.sql_id : 0;
    }

private slots:
    void initTestCase()
    {
        // As at start-up: the streaming library plays voice messages and videos.
        QVERIFY(X264Support::GetInstance()->ZR_InitEx(3, m_files.path()));
    }

    void init()
    {
        MediaBusyState = 0;
        m_frame = TLMessageFrame::getInstance();
        m_frame->onAddGroup(810001, QStringLiteral("Front Office"), 1);
        m_frame->onAddGroup(810002, QStringLiteral("Safety Team"), 1);
    }

    void cleanup()
    {
        if (TLMessageFrame::HasInstance())
            TLMessageFrame::getInstance()->onCloseUI();
        if (bool(TLVideoplay::IsCreated()))
            TLVideoplay::GetInstance()->close();
        if (TLImageDialog::IsCreated())
            TLImageDialog::GetInstance()->close();
        // Windows handed to deleteLater are destroyed here instead of lingering into the next
        // case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MediaBusyState = 0;
    }

    void voiceMessagesPlayOneAtATime()
    {
        LogCapture log;
        const MediaPlayInfo first = media(810001, 11, 2, QStringLiteral("first.mp4"));
        const MediaPlayInfo second = media(810002, 12, 2, QStringLiteral("second.mp4"));
        m_frame->onSigMediaPlayinfo(first);
        QCOMPARE(MediaBusyState, 3);
        QCOMPARE(playingNotice(), 11);
        m_frame->onSigMediaPlayinfo(second);
        QCOMPARE(playingNotice(), 12);
        QCOMPARE(TLAudioPlay::GetInstance()->Path(), second.file_path);
        // Exactly one line for notice 11 shows that the first message was ended once when the
        // second took over.
        QCOMPARE(log.matching({"MarkAudioStopped", "11"}).size(), 1);
        // A second click on the playing message stops it.
        m_frame->onSigMediaPlayinfo(second);
        QCOMPARE(MediaBusyState, 0);
        QCOMPARE(playingNotice(), 0);
    }

    void closingItsGroupStopsTheVoiceMessage()
    {
        m_frame->onSigMediaPlayinfo(media(810002, 21, 2, QStringLiteral("voice.mp4")));
        // The voice message belongs to the other group, so this call must leave it running.
        m_frame->onGroupDeleteAudioClaose(810001);
        QCOMPARE(playingNotice(), 21);
        // 20 and 22 enclose the playing 21, so a test for a range instead of for membership would
        // stop it wrongly.
        m_frame->onClearWidgetNotice(ClearWidgetNotice{810002, {20, 22}});
        QCOMPARE(playingNotice(), 21);
        m_frame->onClearWidgetNotice(ClearWidgetNotice{810002, {21}});
        QCOMPARE(playingNotice(), 0);
        m_frame->onSigMediaPlayinfo(media(810002, 23, 2, QStringLiteral("voice2.mp4")));
        m_frame->onDeleteGroup(m_frame->Tab(810002, 1)->Info());
        QCOMPARE(MediaBusyState, 0);
    }

    void videoByTheMediaState_data()
    {
        QTest::addColumn<int>("busy");
        QTest::addColumn<bool>("plays");
        QTest::newRow("idle") << 0 << true;
        QTest::newRow("another video") << 1 << true;
        QTest::newRow("voice message") << 3 << true;
        QTest::newRow("video recording") << 2 << false;
        QTest::newRow("voice recording") << 4 << false;
        QTest::newRow("camera") << 5 << false;
    }
    void videoByTheMediaState()
    {
        QFETCH(int, busy);
        QFETCH(bool, plays);
        // State 3 needs a real voice message: with the number alone, the later check that no
        // notice plays would hold without anything having been stopped.
        if (busy == 3)
            m_frame->onSigMediaPlayinfo(media(810001, 31, 2, QStringLiteral("voice.mp4")));
        else
            MediaBusyState = busy;
        m_frame->onSigMediaPlayinfo(media(810001, 32, 3, QStringLiteral("clip.mp4")));
        // The refused rows expect no player at all, which relies on cleanup having closed the one
        // from an earlier row.
        QCOMPARE(bool(TLVideoplay::IsCreated()), plays);
        if (plays) {
            // Whether the row began at 0, 1 or 3, the video ends up owning the state.
            QCOMPARE(MediaBusyState, 1);
            QCOMPARE(playingNotice(), 0);
        }
    }

    void picturesAndMissingFiles()
    {
        m_frame->onSigMediaPlayinfo(media(810001, 41, 4, QStringLiteral("photo.png")));
        QVERIFY(TLImageDialog::IsCreated());
        MediaPlayInfo missing = media(810001, 42, 2, QString());
        missing.file_path = m_files.filePath(QStringLiteral("gone.mp4"));
        m_frame->onSigMediaPlayinfo(missing);
        QCOMPARE(MediaBusyState, 0);
    }

    void runnableFilesDoNotOpen()
    {
        LogCapture log;
        const MediaPlayInfo script = media(810001, 51, 5, QStringLiteral("run.sh"));
        // Opening for writing truncates the copied clip, so only the script text is left under
        // this name.
        QFile file(script.file_path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\necho hi\n");
        file.close();
        m_frame->onSigMediaPlayinfo(script);
        QCOMPARE(log.matching({"refused to open the received file", "run.sh"}).size(), 1);
        QVERIFY(log.matching({"open file", "run.sh"}).isEmpty());
    }
};

QTEST_MAIN(TstMessagingMedia)
#include "tst_messaging_media.moc"
