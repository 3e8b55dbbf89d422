/*
 * Exercises the X264Support singleton when the streaming library cannot be loaded, or, with
 * TL_PARTIAL_LIBRARY defined, when it loads but has few exports. Qt Test runs the slots in
 * declaration order, so everyCallFails() meets the singleton in the state loading() left it. Both
 * work in one temporary folder.
 */
#include "tl_paths.h"
#include "x264support.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <QTest>

// The wrapper where the library, or most of its exports, are missing: every
// call gives its failure value and nothing is called through a null entry.
class TstX264SupportMissing : public QObject
{
    Q_OBJECT

    QTemporaryDir data_;

private slots:
    void initTestCase() { SetAppDataPath(data_.path()); }

    void loading()
    {
#ifdef TL_PARTIAL_LIBRARY
        QVERIFY(X264Support::GetInstance()->ZR_InitEx(2, data_.path()));
        QString names;
        QCOMPARE(X264Support::ZR_EnumCapDevice(2, &names), 1);
        // The export writes "Old Camera" followed by a line break; the setting read back must hold
        // the name alone.
        X264Support::GetInstance()->ZR_SetVideoCapDevice();
        QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("setting/videodevice")).toString(), QStringLiteral("Old Camera"));
#else
        QVERIFY(!X264Support::GetInstance()->ZR_InitEx(3, data_.path()));
        QVERIFY(!X264Support::GetInstance()->IsLoaded());
        QCOMPARE(X264Support::GetInstance()->ZR_GetCapDeviceCount(2), 0);
#endif
    }

    void everyCallFails()
    {
        X264Support *media = X264Support::GetInstance();
        const QString path = data_.filePath(QStringLiteral("a.mp4"));
        QCOMPARE(media->ZR_GetMp4FileDuration(path), 0);
        QVERIFY(!media->ZR_ExtractMp4FirstPic(path, path + QStringLiteral(".jpg")));
        QVERIFY(!media->ZR_ExtractMp4LastPic(path, path + QStringLiteral(".jpg")));
        QVERIFY(!media->StartPlaySMS(path, 0));
        QCOMPARE(media->GetMp4Duration(), 0u);
        QCOMPARE(media->GetMp4CurrentPosition(), 0u);
        QVERIFY(!media->SeekMp4(5000));
        QVERIFY(media->StartRecordVideoSMS(path, 0) < 0);
        QVERIFY(media->StartRecordAudioSMS(path) < 0);
        QVERIFY(media->StartRecordVideo() != 0);
        QVERIFY(media->GrabPic(path) != 0);
        // These calls give no result to compare; the test is that each returns without crashing.
        media->ZR_SetAudioCapDevice();
        media->ZR_SetVideoQuality(2);
        media->StopRecordSMS();
        media->DestoryRecordSMS();
        media->StopPlaySMS();
        media->PausePlaySMS();
        media->ResumePlaySMS();
        media->RotateSMS(1);
        media->RepaintPlayWnd(0);
        media->StopVideoPreview();
        // No call may leave a file behind, not even the recording calls that were given this path.
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TstX264SupportMissing)
#include "tst_x264support_missing.moc"
