/*
 * Writes a preset file beside the test binary, builds three settings pages and reads from their
 * widgets what is disabled and whether the lock text appears. The pages take the presets while
 * they are constructed, so the file has to be in place before them; init() removes it again before
 * each row. The last two tests work without presets and follow the auto-start switch between the
 * library's stored value, the request that saves it and the system's start entry.
 */
#include "tl_autostart.h"
#include "tl_autostart_entry.h"
#include "tl_log_capture.h"
#include "tl_settings_test_support.h"
#include "ui_auto_start.h"
#include "ui_message_sound.h"
#include "ui_refresh_data.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

namespace {

// Compared in full with the labels, so the wording here must stay the same as on the pages.
const QString kLockText = QStringLiteral(
    "This is locked to the preset setting of your organization, please contact your IT administrator for help.");
// The values are mixed on purpose, with one empty and one "later": a key locks its setting by
// being present, whatever it says. The key that puts presets in force is left out, so that each
// row can place its own line in front.
const QByteArray kEveryPreset = "auto-start=no\nmessage-sound=none\ndo-not-disturb=yes\nauto-update-checklists=yes\n"
                                "auto-update-roster=no\nauto-update-contacts=\nauto-update-maps=later\n";

// A function and not a constant, because applicationDirPath() needs the application object, which
// does not exist yet when namespace constants are initialised.
QString presetFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/global-settings.ini");
}

void writePresets(const QByteArray &text)
{
    // The file object closes at the end of the function, which flushes the text before any page
    // reads it.
    QFile file(presetFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

bool lockTextShown(QWidget *page)
{
    // Visibility is asked relative to the page, since the pages themselves are not shown. A label
    // that exists but is hidden does not count.
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->text() == kLockText && label->isVisibleTo(page))
            return true;
    }
    return false;
}

QList<bool> enabled(const QList<QCheckBox *> &boxes)
{
    // Keeps the order of the search, so a position stands for a certain switch: on the data page
    // the second is the roster and the fourth the maps.
    QList<bool> states;
    for (QCheckBox *box : boxes)
        states << box->isEnabled();
    return states;
}

} // namespace

// The organisation's preset file beside the program locks what it fixes on
// the Auto-Start, Message Sound and Emergency Data pages; the Auto-Start
// page itself.
class TstSettingsPresets : public QObject
{
    Q_OBJECT

    SettingsTestClient m_client;

    QString autoStartDescription(UI_AutoStart &page)
    {
        for (QLabel *label : page.findChildren<QLabel *>()) {
            // Empty means the label is there but hidden. A label that cannot be found gives
            // "missing" instead, so a check for a hidden description does not pass just because
            // the label is absent.
            if (label->text().startsWith(QLatin1String("Switch on")))
                return label->isVisibleTo(&page) ? label->text() : QString();
        }
        return QStringLiteral("missing");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_client.standIn().isLoaded());
        SetLoginnedAccount("alex.moreno");
    }

    void init()
    {
        QVERIFY(m_client.restart());
        QVERIFY(m_client.signIn("alex.moreno"));
        // Makes the row without a file true and keeps the presets of one row from reaching the
        // next.
        QFile::remove(presetFile());
    }

    void cleanupTestCase() { QFile::remove(presetFile()); }

    // Three forms put the presets in force: exactly "yes", an empty value and one made of blanks
    // only. "YES" and " yes" do not, so neither case nor a leading blank is forgiven. A key under
    // [General] counts like one ahead of any section, as QSettings reads INI files.
    void thePresetsLockWhatTheyFix_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("inForce");
        QTest::addColumn<QString>("logged");
        QTest::newRow("no file") << QByteArray() << false << "global-settings.ini file does not exist";
        QTest::newRow("key absent") << kEveryPreset << false << "enable-global-settings does not exist";
        QTest::newRow("yes") << "enable-global-settings=yes\n" + kEveryPreset << true << "";
        QTest::newRow("empty") << "enable-global-settings=\n" + kEveryPreset << true << "";
        QTest::newRow("blanks") << "enable-global-settings=\"   \"\n" + kEveryPreset << true << "";
        QTest::newRow("capitals") << "enable-global-settings=YES\n" + kEveryPreset << false
                                  << "enable-global-settings value:  \"YES\"";
        QTest::newRow("no") << "enable-global-settings=no\n" + kEveryPreset << false
                            << "enable-global-settings value:  \"no\"";
        QTest::newRow("yes with a blank") << "enable-global-settings=\" yes\"\n" + kEveryPreset << false
                                          << "enable-global-settings value:  \" yes\"";
        QTest::newRow("under [General]") << "[General]\nenable-global-settings=yes\n" + kEveryPreset << true << "";
    }

    void thePresetsLockWhatTheyFix()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, inForce);
        QFETCH(QString, logged);
        if (!file.isEmpty())
            writePresets(file);
        // Must exist before the pages, which write their log lines during construction.
        LogCapture log;
        UI_AutoStart autoStart;
        UI_MessageSound messageSound;
        UI_RefreshData refreshData;
        // Three because each of the three pages evaluates the file for itself and logs the reason
        // once. Rows with presets in force expect no such line and skip the count.
        if (!logged.isEmpty())
            QCOMPARE(log.matching({logged}).size(), 3);

        QCOMPARE(autoStart.findChild<QCheckBox *>("themed_check_box")->isEnabled(), !inForce);
        QCOMPARE(lockTextShown(&autoStart), inForce);
        for (QRadioButton *button : messageSound.findChildren<QRadioButton *>())
            QCOMPARE(button->isEnabled(), !inForce);
        QCOMPARE(messageSound.findChild<QCheckBox *>("themed_check_box")->isEnabled(), !inForce);
        // This page locks its controls without ever explaining it, unlike the other two.
        QVERIFY(!lockTextShown(&messageSound));
        QCOMPARE(enabled(refreshData.findChildren<QCheckBox *>("themed_check_box")),
                 QList<bool>({!inForce, !inForce, !inForce, !inForce}));
        QCOMPARE(lockTextShown(&refreshData), inForce);
    }

    // With presets in force, each key acts on its own control alone. "maybe" still locks
    // do-not-disturb, and fixing the sound leaves the do-not-disturb box free. One locked switch
    // out of four is enough for the data page to show its lock text.
    void onlyThePresentKeysLock_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<bool>("autoStartLocked");
        QTest::addColumn<bool>("soundLocked");
        QTest::addColumn<bool>("disturbLocked");
        QTest::addColumn<QList<bool>>("switchesEnabled");
        QTest::addColumn<bool>("dataLockText");
        QTest::newRow("nothing fixed") << QByteArray() << false << false << false << QList<bool>{true, true, true, true}
                                       << false;
        QTest::newRow("maps only") << QByteArray("auto-update-maps=yes\n") << false << false << false
                                   << QList<bool>{true, true, true, false} << true;
        QTest::newRow("do not disturb only") << QByteArray("do-not-disturb=maybe\n") << false << false << true
                                             << QList<bool>{true, true, true, true} << false;
        QTest::newRow("auto-start only") << QByteArray("auto-start=yes\n") << true << false << false
                                         << QList<bool>{true, true, true, true} << false;
        QTest::newRow("sound and roster") << QByteArray("message-sound=system\nauto-update-roster=no\n") << false
                                          << true << false << QList<bool>{true, false, true, true} << true;
    }

    void onlyThePresentKeysLock()
    {
        QFETCH(QByteArray, keys);
        QFETCH(bool, autoStartLocked);
        QFETCH(bool, soundLocked);
        QFETCH(bool, disturbLocked);
        QFETCH(bool, dataLockText);
        // The keys start on a fresh line after the enabling one; with none given, the file is in
        // force but fixes nothing.
        writePresets("enable-global-settings=yes\n" + keys);
        UI_AutoStart autoStart;
        UI_MessageSound messageSound;
        UI_RefreshData refreshData;
        QCOMPARE(!autoStart.findChild<QCheckBox *>("themed_check_box")->isEnabled(), autoStartLocked);
        QCOMPARE(lockTextShown(&autoStart), autoStartLocked);
        // The first radio button speaks for the group, which is locked as a whole.
        QCOMPARE(!messageSound.findChildren<QRadioButton *>().first()->isEnabled(), soundLocked);
        QCOMPARE(!messageSound.findChild<QCheckBox *>("themed_check_box")->isEnabled(), disturbLocked);
        QTEST(enabled(refreshData.findChildren<QCheckBox *>("themed_check_box")), "switchesEnabled");
        QCOMPARE(lockTextShown(&refreshData), dataLockText);
    }

    // An empty value counts as on, so auto-start is the default. Otherwise only the exact "YES"
    // does: "yes" in lower case shows as off.
    void autoStartShowsTheLibraryValue_data()
    {
        QTest::addColumn<QString>("autoRun");
        QTest::addColumn<bool>("on");
        QTest::newRow("nothing stored") << "" << true;
        QTest::newRow("YES") << "YES" << true;
        QTest::newRow("lower-case yes") << "yes" << false;
        QTest::newRow("NO") << "NO" << false;
    }

    void autoStartShowsTheLibraryValue()
    {
        QFETCH(QString, autoRun);
        QFETCH(bool, on);
        // Scripted before the page is built, because the page shows the value from its
        // construction on.
        m_client.scriptReply("GetLastLoginUserInfo", QJsonObject{{"auto_run", autoRun}});
        UI_AutoStart page;
        QCOMPARE(page.findChild<QCheckBox *>("themed_check_box")->isChecked(), on);
        // The description invites the user to switch on, so it is hidden exactly while the switch
        // is on.
        QCOMPARE(autoStartDescription(page).isEmpty(), on);
    }

    void switchingWritesTheEntryAndKeepsTheOtherValues()
    {
        // Sets all four values to something other than their defaults. Saving the switch sends the
        // whole set, so a value the page failed to carry along would show up as changed.
        m_client.controller()->BllSetUserConfig(true, QStringLiteral("signin.example"), true, true);
        UI_AutoStart page;
        QCheckBox *autoStartSwitch = page.findChild<QCheckBox *>("themed_check_box");
        QVERIFY(autoStartSwitch->isChecked());
        autoStartSwitch->click();
        // An empty string means there is no start entry any more.
        QCOMPARE(ReadAutoStartEntry("Tolvaren"), QString());
        QCOMPARE(autoStartDescription(page), QStringLiteral("Switch on to automatically run Tolvaren on startup."));
        const QJsonObject off{{"is_remember_pwd", "YES"}, {"domain", "signin.example"}, {"auto_run", "NO"}, {"not_disturb", "YES"}};
        // last() because the list already holds the request made by the setup above.
        QCOMPARE(m_client.requests("SetUserConfig").last(), off);
        autoStartSwitch->click();
        // Switching on again must register the command for the running program, and only auto_run
        // may differ from the previous request.
        QCOMPARE(ReadAutoStartEntry("Tolvaren"), AutoStartCommand(QCoreApplication::applicationFilePath()));
        QVERIFY(autoStartDescription(page).isEmpty());
        QJsonObject on = off;
        on.insert("auto_run", "YES");
        QCOMPARE(m_client.requests("SetUserConfig").last(), on);
    }
};

QTEST_MAIN(TstSettingsPresets)
#include "tst_settings_presets.moc"
