#include "tl_combox_popup.h"
#include "tl_combox_popup_item.h"
#include "tl_dropdown_box.h"
#include "tl_settings_test_support.h"
#include "tl_shown_notices.h"
#include "tl_zr_stream_stand_in.h"
#include "ui_media.h"
#include "x264support.h"

#include <QSettings>
#include <QTextCodec>
#include <QtTest>

#include <memory>

namespace {

// A new QSettings object per read sees what the page has stored meanwhile. A key that is absent
// gives an invalid QVariant, by which tests tell a value not stored from one stored as 0 or empty.
QVariant stored(const char *key)
{
    return QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).value(QLatin1String(key));
}

// The page has no list at all without devices, so null counts as no rows.
QStringList rowTexts(TLBasicComboxPopup *list)
{
    QStringList texts;
    if (list) {
        for (TLBasicComboxPopupItem *row : list->findChildren<TLBasicComboxPopupItem *>())
            texts << row->GetText();
    }
    return texts;
}

} // namespace

// The Media page against the streaming library's stand-in, with synthetic
// capture devices in place of the machine's.
class TstMediaPage : public QObject
{
    Q_OBJECT

    SettingsTestClient m_client;
    ZrStreamStandIn m_stream;

    // By their order in the page, box 0 is the microphone's and box 1 the camera's.
    static TLCustomizeDropdownBox *box(UI_Media &page, int index)
    {
        return page.findChildren<TLCustomizeDropdownBox *>().at(index);
    }
    static void choose(TLBasicComboxPopup *list, int index)
    {
        QTest::mouseClick(list->findChildren<TLBasicComboxPopupItem *>().at(index), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stream.isLoaded());
        QVERIFY(X264Support::GetInstance()->ZR_InitEx(3, m_client.dataFolder()));
    }

    void init()
    {
        m_stream.reset();
        // QFile::remove() cannot remove a folder, so a test that puts one at this path has to
        // clear it away itself.
        QFile::remove(GetGlobalUserIniPath());
    }

    void devicesOfOneNameAreToldApart_data()
    {
        QTest::addColumn<QStringList>("microphones");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("chosen");
        QTest::newRow("two of one name") << QStringList{"Desk Mic", "Desk Mic", "Headset"}
                                         << QStringList{"Desk Mic", "Desk Mic#1", "Headset"} << 1;
        // The first device keeps its plain name and the number counts the earlier ones of that
        // name: the third USB Mic becomes USB Mic#2.
        QTest::newRow("three of one name") << QStringList{"USB Mic", "USB Mic", "USB Mic"}
                                           << QStringList{"USB Mic", "USB Mic#1", "USB Mic#2"} << 2;
    }

    void devicesOfOneNameAreToldApart()
    {
        QFETCH(QStringList, microphones);
        QFETCH(QStringList, shown);
        QFETCH(int, chosen);
        // Cameras come first, microphones second.
        m_stream.devices({}, microphones);
        UI_Media page;
        QCOMPARE(rowTexts(page.MicrophoneList()), shown);
        // Nothing stored: the first is shown and stored.
        QCOMPARE(box(page, 0)->GetText(), shown.first());
        QCOMPARE(stored("setting/audiodeviceindex"), QVariant(0));
        page.onFilterMicClicked();
        choose(page.MicrophoneList(), chosen);
        QCOMPARE(box(page, 0)->GetText(), shown.at(chosen));
        QCOMPARE(stored("setting/audiodeviceindex").toInt(), chosen);
        // The name is stored with its number, as in Desk Mic#1, since the bare name would fit two
        // devices.
        QCOMPARE(stored("setting/audiodevicename").toString(), shown.at(chosen));
        QVERIFY(!page.MicrophoneList()->isVisible());
    }

    void theStoredDeviceIsShownAndStoredAgain()
    {
        m_stream.devices({"Front Camera", "Room Camera", "Doc Camera"}, {"Mic A", "Mic B", "Mic C"});
        {
            // The block ends before the page is built so that the QSettings destructor has written
            // the values out.
            QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
            settings.setValue("setting/audiodevicename", "Mic C");
            // Index 7 lies outside the three devices and contradicts the name. The name decides:
            // Mic C is found at 2, and 2 replaces 7.
            settings.setValue("setting/audiodeviceindex", 7);
            settings.setValue("setting/videodevicename", "Gone Camera");
        }
        UI_Media page;
        QCOMPARE(box(page, 0)->GetText(), QStringLiteral("Mic C"));
        QCOMPARE(stored("setting/audiodeviceindex"), QVariant(2));
        // A stored camera that is gone: the first takes its place.
        QCOMPARE(box(page, 1)->GetText(), QStringLiteral("Front Camera"));
        QCOMPARE(stored("setting/videodeviceindex"), QVariant(0));
        QCOMPARE(stored("setting/videodevice").toString(), QStringLiteral("Front Camera"));
        QCOMPARE(stored("setting/videodevicename").toString(), QStringLiteral("Front Camera"));
        page.onFilterCameraClicked();
        choose(page.CameraList(), 1);
        QCOMPARE(stored("setting/videodeviceindex"), QVariant(1));
        QCOMPARE(stored("setting/videodevice").toString(), QStringLiteral("Room Camera"));
    }

    void aCameraWithoutANameIsListedNotStored()
    {
        m_stream.devices({"", "Room Camera"}, {});
        {
            QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
            settings.setValue("setting/videodevice", "Earlier Camera");
        }
        UI_Media page;
        QCOMPARE(rowTexts(page.CameraList()), QStringList({"", "Room Camera"}));
        // Earlier Camera is not among the devices, so the first row would take its place, but a
        // device without a name leaves the stored one alone.
        QCOMPARE(stored("setting/videodevice").toString(), QStringLiteral("Earlier Camera"));
        page.onFilterCameraClicked();
        choose(page.CameraList(), 0);
        QCOMPARE(stored("setting/videodevice").toString(), QStringLiteral("Earlier Camera"));
        page.onFilterCameraClicked();
        choose(page.CameraList(), 1);
        QCOMPARE(stored("setting/videodevice").toString(), QStringLiteral("Room Camera"));
    }

    void listHeightsFollowTheNumberOfDevices_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        // The fifth row adds 30 px, 130 to 160, and a sixth adds none.
        QTest::newRow("four") << 4 << 130;
        QTest::newRow("five") << 5 << 160;
        QTest::newRow("six") << 6 << 160;
    }

    void listHeightsFollowTheNumberOfDevices()
    {
        QFETCH(int, count);
        QStringList cameras;
        for (int index = 0; index < count; ++index)
            cameras << QStringLiteral("Camera %1").arg(index + 1);
        m_stream.devices(cameras, {});
        UI_Media page;
        page.resize(400, 300);
        // isVisible() is true only when the parents are shown as well, hence show() before the
        // list is opened.
        page.show();
        page.onFilterCameraClicked();
        QVERIFY(page.CameraList()->isVisible());
        QTEST(page.CameraList()->height(), "height");
        QCOMPARE(page.CameraList()->width(), box(page, 1)->width());
        page.CameraCloseComboxPopup();
        QVERIFY(!page.CameraList()->isVisible());
    }

    void everyChoiceAppliesTheMicrophone()
    {
        m_stream.devices({}, {"Mic A", "Mic B"});
        UI_Media page;
        // Building the page already applies the first microphone. The calls pile up from there, so
        // the last comparison has three, the return to Mic A included.
        QCOMPARE(m_stream.calls("SetAudioCapDevName"), QStringList{"SetAudioCapDevName(Mic A)"});
        page.onFilterMicClicked();
        choose(page.MicrophoneList(), 1);
        page.onFilterMicClicked();
        choose(page.MicrophoneList(), 0);
        QCOMPARE(m_stream.calls("SetAudioCapDevName"),
                 QStringList({"SetAudioCapDevName(Mic A)", "SetAudioCapDevName(Mic B)", "SetAudioCapDevName(Mic A)"}));
    }

    // The microphone is named to the library in UTF-8, also while another
    // 8-bit encoding is in force in the process.
    void aMicrophoneNameGoesOutInUtf8()
    {
        m_stream.devices({}, {QStringLiteral("Micrófono USB"), QStringLiteral("Mic B")});
        QTextCodec *const before = QTextCodec::codecForLocale();
        // In ISO-8859-1 ó is the one byte F3, in UTF-8 the two bytes C3 B3, so a conversion by the
        // locale's codec would hand over a different name.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        {
            UI_Media page;
            page.onFilterMicClicked();
            choose(page.MicrophoneList(), 1);
            page.onFilterMicClicked();
            choose(page.MicrophoneList(), 0);
        }
        // The codec holds for the whole process and a failed QCOMPARE leaves the function, so it
        // is put back before the comparison.
        QTextCodec::setCodecForLocale(before);
        QCOMPARE(m_stream.calls("SetAudioCapDevName"),
                 QStringList({"SetAudioCapDevName(Micrófono USB)", "SetAudioCapDevName(Mic B)",
                              "SetAudioCapDevName(Micrófono USB)"}));
    }

    // A folder where the settings file should be: opening the page says
    // nothing, a choice is said not to be saved and still holds for the run.
    void aChoiceThatDoesNotReachTheDiskIsSaidAndHolds()
    {
        m_stream.devices({}, {"Mic A", "Mic B"});
        // mkpath() makes a folder with the file's own name, and QSettings cannot write its file
        // over it.
        QVERIFY(QDir().mkpath(GetGlobalUserIniPath()));
        {
            UI_Media page;
            QVERIFY(TakeShownNotices().isEmpty());
            page.onFilterMicClicked();
            choose(page.MicrophoneList(), 1);
            QCOMPARE(TakeShownNotices(), QStringList{"Notification: Sorry, your settings could not be saved."});
        }
        QCOMPARE(m_stream.calls("SetAudioCapDevName").last(), QStringLiteral("SetAudioCapDevName(Mic B)"));
        {
            // A second page in the same run has nothing on disk to read, so Mic B comes from what
            // the process remembers.
            UI_Media page;
            QCOMPARE(box(page, 0)->GetText(), QStringLiteral("Mic B"));
        }
        QCOMPARE(m_stream.calls("SetAudioCapDevName").last(), QStringLiteral("SetAudioCapDevName(Mic B)"));
        // Once a choice reaches the disk again, the file is what is in force.
        QVERIFY(QDir(GetGlobalUserIniPath()).removeRecursively());
        UI_Media page;
        page.onFilterMicClicked();
        choose(page.MicrophoneList(), 0);
        QVERIFY(TakeShownNotices().isEmpty());
        QCOMPARE(stored("setting/audiodevicename").toString(), QStringLiteral("Mic A"));
        QCOMPARE(m_stream.calls("SetAudioCapDevName").last(), QStringLiteral("SetAudioCapDevName(Mic A)"));
    }

    void withoutDevicesNothingIsStored()
    {
        m_stream.devices({}, {});
        UI_Media page;
        QVERIFY(!page.MicrophoneList());
        QVERIFY(!page.CameraList());
        QVERIFY(box(page, 0)->GetText().isEmpty());
        page.onFilterMicClicked(); // no list: nothing happens
        QVERIFY(!stored("setting/audiodevicename").isValid());
        QVERIFY(!stored("setting/videodevice").isValid());
    }
};

QTEST_MAIN(TstMediaPage)
#include "tst_media_page.moc"
