#include "tl_basic_button.h"
#include "tl_basic_title_bar.h"
#include "tl_log_capture.h"
#include "tl_posted_events.h"
#include "tl_message_box_modal.h"
#include "tl_settings_test_support.h"
#include "tl_shown_notices.h"
#include "tl_slow_wait.h"
#include "tl_sound_settings.h"
#include "tl_window_manager_close.h"
#include "ui_account_manager.h"
#include "ui_auto_start.h"
#include "ui_change_password.h"
#include "ui_map_download_guide.h"
#include "ui_media.h"
#include "ui_message_sound.h"
#include "ui_refresh_data.h"
#include "ui_settings.h"
#include "ui_settings_item_label.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QtTest>

namespace {

// The order counts: "Emergency Data" must stay last, because the rows without an organisation are
// built by taking the first four entries.
const QStringList kBasicItems = {"Auto-Start", "Media", "Message Sound", "Clear Storage", "Emergency Data"};
const QStringList kSecurityItems = {"Change Password", "Delete Account"};

} // namespace

// The settings window with its Basic pages and the download guide, through
// the real bridge against the stand-in library.
class TstSettingsWindow : public QObject
{
    Q_OBJECT

    SettingsTestClient m_client;

    // Finds a label by its exact text, hidden ones included; the two tabs, "Basic" and "Security",
    // are found this way too. Callers use the result without a null check, so the text has to be
    // one the window really has.
    static UI_SettingsItemLabel *item(UI_Settings *window, const QString &text)
    {
        for (UI_SettingsItemLabel *label : window->findChildren<UI_SettingsItemLabel *>()) {
            if (label->text() == text)
                return label;
        }
        return nullptr;
    }
    // The item texts the column shows, top to bottom.
    static QStringList shownItems(UI_Settings *window)
    {
        // The order of the result comes from the two lists, not from where the labels sit on the
        // screen.
        QStringList shown;
        for (const QString &text : kBasicItems + kSecurityItems) {
            // isVisibleTo asks whether the label would show once the window does, so the answer
            // does not depend on the window being on the screen.
            if (item(window, text)->isVisibleTo(window))
                shown << text;
        }
        return shown;
    }
    // The tests cast the result to the page type they expect; a different page makes the cast null
    // and the check fail.
    static QWidget *currentPage(UI_Settings *window)
    {
        return window->findChild<QStackedLayout *>()->currentWidget();
    }
    // The highlight can be read only from the style sheet, so this depends on the exact text and
    // on the background coming first in it.
    static bool isHighlighted(UI_SettingsItemLabel *label)
    {
        return label->styleSheet().startsWith(QLatin1String("background-color:white;"));
    }
    static void closeSettings()
    {
        UI_Settings::getUnInstance();
        // deleteLater only posts an event, and a test function does not return to an event loop
        // between its steps. Sending the deferred deletions by hand makes them happen here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Reads the flags back through the controller, so a test sees what was stored and not what a
    // page shows. The short names used here are the ones the "flag" column of the switch rows
    // refers to.
    QJsonObject storedOption()
    {
        BllSetEmergencyDataUpdateOptionStructIn option;
        m_client.controller()->BllGetEmergencyDataUpdateOption(&option);
        return QJsonObject{{"checklists", option.auto_update_checklists},
                           {"roster", option.auto_update_roster},
                           {"contacts", option.auto_update_contact},
                           {"maps", option.auto_update_map},
                           {"never_remind", option.never_remind}};
    }

private slots:
    // Runs once before the tests; if it fails, QtTest runs none of them.
    void initTestCase() { QVERIFY(m_client.standIn().isLoaded()); }

    // Runs before every data row, not just once for each test function.
    void init()
    {
        QVERIFY(m_client.restart());
        QFile::remove(GetGlobalUserIniPath());
    }

    // QtTest calls this also when a check has failed and left the test early, which is why the
    // windows are taken down here and not at the end of the tests. It also runs after tests that
    // opened neither window, so both calls have to cope with having no instance.
    void cleanup()
    {
        closeSettings();
        UIMapDownloadGuide::getUnInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Two independent rules are crossed here. The account signed in decides whether "Emergency
    // Data" is listed; the text of the account name decides whether "Delete Account" is. An @
    // after the first character removes it, as in "alex@harbour" with the @ at index 4, while
    // "@alex" with the @ at index 0 keeps it.
    void itemsFollowTheOrganisationAndTheAccount_data()
    {
        QTest::addColumn<QString>("signedIn");
        QTest::addColumn<QString>("accountName");
        QTest::addColumn<QStringList>("basic");
        QTest::addColumn<QStringList>("security");
        // Takes indexes 0 to 3, which leaves out "Emergency Data" at index 4.
        const QStringList basicWithout = kBasicItems.mid(0, 4);
        QTest::newRow("organisation, plain account") << "alex.moreno" << "alex.moreno" << kBasicItems << kSecurityItems;
        QTest::newRow("organisation, @ inside") << "alex.moreno" << "alex@harbour" << kBasicItems
                                                << QStringList{"Change Password"};
        QTest::newRow("organisation, @ first") << "alex.moreno" << "@alex" << kBasicItems << kSecurityItems;
        QTest::newRow("no organisation, plain account") << "jamie.chen" << "jamie.chen" << basicWithout << kSecurityItems;
        QTest::newRow("no organisation, @ inside") << "jamie.chen" << "jamie.chen@harbour" << basicWithout
                                                   << QStringList{"Change Password"};
        QTest::newRow("no organisation, @ first") << "jamie.chen" << "@jamie" << basicWithout << kSecurityItems;
    }

    void itemsFollowTheOrganisationAndTheAccount()
    {
        QFETCH(QString, signedIn);
        QFETCH(QString, accountName);
        QVERIFY(m_client.signIn(signedIn));
        // Comes after the sign-in and before the window is made, so that this name is the one in
        // force when the items are chosen.
        SetLoginnedAccount(accountName);
        UI_Settings *window = UI_Settings::getInstance();
        window->showNormal();
        QCOMPARE(window->windowTitle(), QStringLiteral("Settings"));
        QTEST(shownItems(window), "basic");
        QVERIFY(qobject_cast<UI_AutoStart *>(currentPage(window)));
        QVERIFY(isHighlighted(item(window, "Auto-Start")));
        // Emitting the signal stands in for a mouse click and needs neither a position nor a
        // visible label.
        emit item(window, "Security")->clicked();
        QTEST(shownItems(window), "security");
        QVERIFY(qobject_cast<UI_ChangePassword *>(currentPage(window)));
    }

    // Leaves the Basic tab while it is on Media and returns to it later. The tab has to open on
    // Auto-Start again, not on the page last seen there.
    void tabsLandOnTheirFirstPage()
    {
        QVERIFY(m_client.signIn("alex.moreno"));
        UI_Settings *window = UI_Settings::getInstance();
        window->showNormal();
        emit item(window, "Media")->clicked();
        QVERIFY(qobject_cast<UI_Media *>(currentPage(window)));
        QVERIFY(isHighlighted(item(window, "Media")));
        QVERIFY(!isHighlighted(item(window, "Auto-Start")));
        emit item(window, "Security")->clicked();
        QVERIFY(qobject_cast<UI_ChangePassword *>(currentPage(window)));
        // The tab in use and the other one differ only in text colour, so the whole style sheet is
        // compared.
        QCOMPARE(item(window, "Security")->styleSheet(), QStringLiteral("color:rgb(5, 153, 233);"));
        QCOMPARE(item(window, "Basic")->styleSheet(), QStringLiteral("color:rgb(123, 123, 123);"));
        emit item(window, "Delete Account")->clicked();
        QVERIFY(qobject_cast<UI_AccountManager *>(currentPage(window)));
        emit item(window, "Basic")->clicked();
        QVERIFY(qobject_cast<UI_AutoStart *>(currentPage(window)));
        QVERIFY(isHighlighted(item(window, "Auto-Start")));
        QVERIFY(!isHighlighted(item(window, "Media")));
    }

    void emergencyDataPageOpensOnlyWhereItIsShown_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("opens");
        QTest::newRow("shown") << "alex.moreno" << true;
        QTest::newRow("hidden") << "jamie.chen" << false;
    }

    void emergencyDataPageOpensOnlyWhereItIsShown()
    {
        QFETCH(QString, account);
        QFETCH(bool, opens);
        QVERIFY(m_client.signIn(account));
        UI_Settings *window = UI_Settings::getInstance();
        // Moves off the starting page first. Where the item is hidden, the call has to leave the
        // window on Media, which a jump back to Auto-Start would not pass.
        emit item(window, "Media")->clicked();
        window->OpenEmergencyDataPage();
        if (opens) {
            QVERIFY(qobject_cast<UI_RefreshData *>(currentPage(window)));
            QVERIFY(isHighlighted(item(window, "Emergency Data")));
        } else {
            QVERIFY(qobject_cast<UI_Media *>(currentPage(window)));
        }
    }

    // The account has no organisation at sign-in, so the item starts hidden. An authentication
    // state has to make the open window ask again and follow the new answer, in both directions.
    void anAuthenticationStateShowsTheEmergencyDataItem()
    {
        QVERIFY(m_client.signIn("jamie.chen"));
        UI_Settings *window = UI_Settings::getInstance();
        window->showNormal();
        emit item(window, "Security")->clicked();
        QVERIFY(!item(window, "Emergency Data")->isVisibleTo(window));
        // The reply has to be in place before the state is injected, since the state is what
        // should lead to the request.
        m_client.scriptReply("GetBasicInfo", QJsonObject{{"org_property", 1}});
        m_client.injectAuthState(125);
        // The answer arrives through the event loop, so the check is repeated while events are
        // processed, up to the time limit.
        QVERIFY(QTest::qWaitFor([&] { return item(window, "Emergency Data")->isVisibleTo(window); }, kSlowWaitMs));
        // Not a member of the Basic list: the tabs leave it alone.
        emit item(window, "Basic")->clicked();
        emit item(window, "Security")->clicked();
        // An item listed from the start goes away under Security, as the rows for alex.moreno
        // expect. One brought in by an authentication state stays whichever tab is chosen.
        QVERIFY(item(window, "Emergency Data")->isVisibleTo(window));
        QVERIFY(!isHighlighted(item(window, "Emergency Data")));
        // Without the organisation it goes again.
        m_client.injectAuthState(125);
        QVERIFY(QTest::qWaitFor([&] { return !item(window, "Emergency Data")->isVisibleTo(window); }, kSlowWaitMs));
    }

    // The title bar's close button, and the window manager's close alike,
    // destroy the window.
    void oneWindowAtATimeAndANewOneAfterClosing_data() { AddCloseRoads(); }
    void oneWindowAtATimeAndANewOneAfterClosing()
    {
        QFETCH(bool, windowManager);
        QVERIFY(m_client.signIn("alex.moreno"));
        // Made before the first getInstance call so that the lines of both calls are caught.
        LogCapture log;
        // A QPointer becomes null when its object is destroyed, which is how the test can tell a
        // closed window from a merely hidden one.
        QPointer<UI_Settings> first = UI_Settings::getInstance();
        QCOMPARE(UI_Settings::getInstance(), first.data());
        // Two calls are expected to leave three matching lines, so this is not a count of calls.
        QCOMPARE(log.matching({"UI_Settings::getInstance"}).size(), 3);
        first->showNormal();
        // Chosen so that the second window opening on Auto-Start shows it is a new one and has not
        // kept the page.
        emit item(first, "Media")->clicked();
        QVERIFY(CloseByRoad(first.data(), windowManager));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        // The test has not called getUnInstance itself, so the one line shows that closing the
        // window goes through it, exactly once.
        QCOMPARE(log.matching({"UI_Settings::getUnInstance"}).size(), 1);
        UI_Settings *second = UI_Settings::getInstance();
        QVERIFY(qobject_cast<UI_AutoStart *>(currentPage(second)));
        // Every page read its data again: the storage reply among them.
        QCOMPARE(m_client.requests("GetStorage").size(), 2);
    }

    void guideEveryWayOutStoresNeverRemind_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Not Now") << "Not Now";
        QTest::newRow("close button") << "close";
        QTest::newRow("window manager's close") << "window manager";
        QTest::newRow("Settings") << "Settings";
    }

    // Whichever way the guide is left, the same single write has to go out. The row's text selects
    // the way: "close" and "window manager" have branches of their own, and other texts name the
    // button to click.
    void guideEveryWayOutStoresNeverRemind()
    {
        QFETCH(QString, way);
        QVERIFY(m_client.signIn("alex.moreno"));
        QCOMPARE(storedOption().value("never_remind").toBool(), false);
        QPointer<UIMapDownloadGuide> guide = UIMapDownloadGuide::getInstance();
        QVERIFY(guide->isVisible());
        QCOMPARE(guide->windowTitle(), QStringLiteral("Notification"));
        if (way == QLatin1String("close")) {
            emit guide->findChild<BasicTitleBar *>()->CloseWnd();
        } else if (way == QLatin1String("window manager")) {
            // The close request is handled in a pass of the event loop, so that pass has to run
            // before the deferred deletions are sent.
            WindowManagerClose(guide);
            QVERIFY(RunPostedEvents());
        } else {
            for (QPushButton *button : guide->findChildren<QPushButton *>()) {
                // The loop goes on to the remaining buttons after the click, so the click must not
                // destroy the guide at once; its deletion waits for the deferred events sent
                // below.
                if (button->text() == way)
                    button->click();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guide.isNull());
        const QList<QJsonObject> writes = m_client.requests("SetEmergencyDataUpdateOption");
        // One write, not one for the button and another for the closing that follows it.
        QCOMPARE(writes.size(), 1);
        // The request carries this key alone, so the update flags are not sent along and cannot be
        // overwritten.
        QCOMPARE(writes.first(), QJsonObject({{"never_remind", true}}));
        QCOMPARE(storedOption().value("never_remind").toBool(), true);
        // The other flags stay as the demo data has them.
        QCOMPARE(storedOption().value("checklists").toBool(), false);
        if (way == QLatin1String("Settings")) {
            UI_Settings *window = UI_Settings::getInstance();
            QVERIFY(window->isVisible());
            QVERIFY(qobject_cast<UI_RefreshData *>(currentPage(window)));
        } else {
            // getInstance would make a window where there is none, so the visible windows are
            // searched instead.
            QVERIFY(visibleWindows<UI_Settings>().isEmpty());
        }
    }

    // The guide has to reuse the open window: the pointer stays the same while the page changes
    // from Clear Storage to the emergency data.
    void guideSettingsRaisesTheOpenWindowOnItsPage()
    {
        QVERIFY(m_client.signIn("alex.moreno"));
        UI_Settings *window = UI_Settings::getInstance();
        window->showNormal();
        emit item(window, "Clear Storage")->clicked();
        UIMapDownloadGuide *guide = UIMapDownloadGuide::getInstance();
        for (QPushButton *button : guide->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Settings"))
                button->click();
        }
        QCOMPARE(UI_Settings::getInstance(), window);
        QVERIFY(qobject_cast<UI_RefreshData *>(currentPage(window)));
    }

    void twoCallsLeaveOneGuide()
    {
        QVERIFY(m_client.signIn("alex.moreno"));
        UIMapDownloadGuide *first = UIMapDownloadGuide::getInstance();
        QCOMPARE(UIMapDownloadGuide::getInstance(), first);
        QCOMPARE(visibleWindows<UIMapDownloadGuide>().size(), 1);
        // Showing the guide stores nothing; the write belongs to leaving it.
        QVERIFY(m_client.requests("SetEmergencyDataUpdateOption").isEmpty());
    }

    // The position is the index among the page's themed check boxes, in the order findChildren
    // gives them. The key is the name in the request, the flag its name in storedOption, so a new
    // switch needs all three.
    void emergencySwitchesWriteOneKeyEach_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("flag");
        QTest::newRow("checklists") << 0 << "auto_update_checklists" << "checklists";
        QTest::newRow("roster") << 1 << "auto_update_roster" << "roster";
        QTest::newRow("contacts") << 2 << "auto_update_contact" << "contacts";
        QTest::newRow("maps") << 3 << "auto_update_map" << "maps";
    }

    void emergencySwitchesWriteOneKeyEach()
    {
        QFETCH(int, position);
        QFETCH(QString, key);
        QFETCH(QString, flag);
        QVERIFY(m_client.signIn("alex.moreno"));
        const QJsonObject before = storedOption();
        UI_RefreshData page;
        const QList<QCheckBox *> switches = page.findChildren<QCheckBox *>("themed_check_box");
        // Guards the index below as well as the number of switches.
        QCOMPARE(switches.size(), 4);
        QCheckBox *box = switches.at(position);
        QCOMPARE(box->isChecked(), before.value(flag).toBool());
        // Set up before the click, so a signal that comes during the click is counted too.
        QSignalSpy changed(m_client.controller(), &BLLController::SigSetEmergencyDataUpdateOption);
        box->click();
        const QList<QJsonObject> writes = m_client.requests("SetEmergencyDataUpdateOption");
        QCOMPARE(writes.size(), 1);
        // The key carries the opposite of the stored flag: with checklists off, the request is
        // auto_update_checklists set to true and nothing else.
        QCOMPARE(writes.first(), QJsonObject({{key, !before.value(flag).toBool()}}));
        // wait() only notices signals that come after it is called. If the signal is already
        // there, waiting would run into the time limit, so the count is looked at first.
        QVERIFY(changed.count() == 1 || changed.wait(kSlowWaitMs));
        QJsonObject after = before;
        after.insert(flag, !before.value(flag).toBool());
        // Compares the whole object, so a switch that changed another flag as well would fail
        // here.
        QCOMPARE(storedOption(), after);
    }

    void rosterRowFollowsTheProfile()
    {
        QVERIFY(m_client.signIn("jamie.chen"));
        // A profile without roster access (the demo's jamie.chen has By Teacher).
        m_client.scriptReply("GetProfile", QJsonObject{{"roster_permission", 0}});
        UI_RefreshData page;
        // Index 1 is the roster switch, as in the rows above. It is found even while hidden, so
        // the same pointer serves for both checks.
        QWidget *rosterSwitch = page.findChildren<QCheckBox *>("themed_check_box").at(1);
        QVERIFY(!rosterSwitch->isVisibleTo(&page));
        m_client.scriptReply("GetProfile", QJsonObject{{"roster_permission", 1}});
        m_client.injectAuthState(125);
        QVERIFY(QTest::qWaitFor([&] { return rosterSwitch->isVisibleTo(&page); }, kSlowWaitMs));

        // Starts afresh for the second account, whose own profile, with no reply scripted, has to
        // show the row.
        QVERIFY(m_client.restart());
        QVERIFY(m_client.signIn("alex.moreno"));
        UI_RefreshData granted;
        QVERIFY(granted.findChildren<QCheckBox *>("themed_check_box").at(1)->isVisibleTo(&granted));
    }

    void refreshOnlyAfterOk_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    // Cancel has to leave no trace: no request and no signal. OK has to give exactly one of each.
    void refreshOnlyAfterOk()
    {
        QFETCH(bool, ok);
        QVERIFY(m_client.signIn("alex.moreno"));
        UI_RefreshData page;
        QSignalSpy refreshed(m_client.controller(), &BLLController::SigRefreshEmgData);
        for (QPushButton *button : page.findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Refresh"))
                button->click();
        }
        // Reached only because click() returns while the box is still open; a box that blocked in
        // an event loop of its own would hold the test up before this line.
        UI_MessageBoxModal *box = page.findChild<UI_MessageBoxModal *>();
        QVERIFY(box);
        QCOMPARE(box->OkButton()->text(), QStringLiteral("OK"));
        QCOMPARE(box->CancelButton()->text(), QStringLiteral("Cancel"));
        (ok ? box->OkButton() : box->CancelButton())->click();
        QCOMPARE(m_client.requests("RefreshEmgData").size(), ok ? 1 : 0);
        // Checked without waiting, so the signal has to have come by the time the button's click
        // returns.
        QCOMPARE(refreshed.count(), ok ? 1 : 0);
        // After either answer the page must be back to the plain arrow, with no busy cursor left
        // on it.
        QCOMPARE(page.cursor().shape(), Qt::ArrowCursor);
    }

    // An invalid QVariant stands for a key that is not in the file. Stored 0 selects the high
    // volume, 1 the system's and 2 none; a missing value or one outside these, such as 7, falls
    // back to "Follow system".
    void messageSoundShowsTheStoredValues_data()
    {
        QTest::addColumn<QVariant>("sound");
        QTest::addColumn<QVariant>("disturb");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("disturbOn");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << "Follow system" << false;
        QTest::newRow("high") << QVariant(0) << QVariant(0) << "Always high volume" << false;
        QTest::newRow("none") << QVariant(2) << QVariant() << "None" << false;
        QTest::newRow("unknown value") << QVariant(7) << QVariant() << "Follow system" << false;
        QTest::newRow("any non-zero disturbs") << QVariant(1) << QVariant(2) << "Follow system" << true;
    }

    void messageSoundShowsTheStoredValues()
    {
        QFETCH(QVariant, sound);
        QFETCH(QVariant, disturb);
        QFETCH(bool, disturbOn);
        SetLoginnedAccount("alex.moreno");
        // The path belongs to the account, so the account name has to be set before this.
        QFile::remove(GetUserIniPath());
        {
            // QSettings may hold its changes back until it is destroyed. The block ends its life
            // before the page reads the file.
            QSettings settings(GetUserIniPath(), QSettings::IniFormat);
            if (sound.isValid())
                settings.setValue("setting/message_sound", sound);
            if (disturb.isValid())
                settings.setValue("setting/disturb_sound", disturb);
        }
        UI_MessageSound page;
        QRadioButton *checked = nullptr;
        for (QRadioButton *button : page.findChildren<QRadioButton *>()) {
            if (button->isChecked())
                checked = button;
        }
        // Without this, a page with no button selected would lead to a null pointer in the next
        // line.
        QVERIFY(checked);
        QTEST(checked->text(), "selected");
        QCOMPARE(page.findChild<QCheckBox *>("themed_check_box")->isChecked(), disturbOn);
        QLabel *warning = nullptr;
        for (QLabel *label : page.findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("All the notification sounds")))
                warning = label;
        }
        // The warning goes with the switch: visible when notifications are silenced, hidden
        // otherwise.
        QCOMPARE(warning->isVisibleTo(&page), disturbOn);
        // Showing writes nothing.
        QCOMPARE(QSettings(GetUserIniPath(), QSettings::IniFormat).value("setting/message_sound"), sound);
    }

    void messageSoundStoresEveryChoice()
    {
        SetLoginnedAccount("alex.moreno");
        QFile::remove(GetUserIniPath());
        UI_MessageSound page;
        // Opens the settings anew for each read, so it picks up what the page has written since
        // the last one.
        const auto stored = [](const char *key) { return QSettings(GetUserIniPath(), QSettings::IniFormat).value(key); };
        QMap<QString, QRadioButton *> buttons;
        for (QRadioButton *button : page.findChildren<QRadioButton *>())
            buttons.insert(button->text(), button);
        buttons.value("None")->click();
        QCOMPARE(stored("setting/message_sound"), QVariant(2));
        buttons.value("Always high volume")->click();
        QCOMPARE(stored("setting/message_sound"), QVariant(0));
        // With the file gone, only a new write can bring the value back. Clicking a radio button
        // that is already selected emits clicked() but not toggled(), so the page has to store on
        // the click.
        QFile::remove(GetUserIniPath());
        // The selected choice stores its value again.
        buttons.value("Always high volume")->click();
        QCOMPARE(stored("setting/message_sound"), QVariant(0));
        buttons.value("Follow system")->click();
        QCOMPARE(stored("setting/message_sound"), QVariant(1));
        QCheckBox *disturb = page.findChild<QCheckBox *>("themed_check_box");
        // The file was removed at the start, so the switch begins off: the first click stores 1,
        // the second 0.
        disturb->click();
        QCOMPARE(stored("setting/disturb_sound"), QVariant(1));
        disturb->click();
        QCOMPARE(stored("setting/disturb_sound"), QVariant(0));
    }

    // A folder where the account's settings file should be: each choice is
    // said not to be saved, and holds for the run (sounds, the page shown again).
    void aSoundChoiceThatDoesNotReachTheDiskIsSaidAndHolds()
    {
        SetLoginnedAccount("alex.moreno");
        QFile::remove(GetUserIniPath());
        // A folder at this path makes writing the file fail even for root, whom file permissions
        // would not stop.
        QVERIFY(QDir().mkpath(GetUserIniPath()));
        const QStringList notSaved{"Notification: Sorry, your settings could not be saved."};
        {
            UI_MessageSound page;
            for (QRadioButton *button : page.findChildren<QRadioButton *>()) {
                if (button->text() == QLatin1String("None"))
                    button->click();
            }
            // Taking the notices also clears them: the second check below expects one notice
            // again, not two.
            QCOMPARE(TakeShownNotices(), notSaved);
            page.findChild<QCheckBox *>("themed_check_box")->click();
            QCOMPARE(TakeShownNotices(), notSaved);
        }
        // Nothing could be written, so the 2 for "None" can only come from what the program holds
        // in memory.
        QCOMPARE(MessageSoundSetting(), 2);
        QVERIFY(IsDoNotDisturb());
        {
            // A new page, made after the first is gone, so its state has to come from the values
            // in force and not from the old widgets.
            UI_MessageSound page;
            for (QRadioButton *button : page.findChildren<QRadioButton *>())
                QCOMPARE(button->isChecked(), button->text() == QLatin1String("None"));
            QVERIFY(page.findChild<QCheckBox *>("themed_check_box")->isChecked());
        }
        // Once a choice reaches the disk again, the file is what is in force.
        QVERIFY(QDir(GetUserIniPath()).removeRecursively());
        UI_MessageSound page;
        // The page starts with the switch on, from the value held in memory, so this click turns
        // it off and 0 is what reaches the file.
        page.findChild<QCheckBox *>("themed_check_box")->click();
        QVERIFY(TakeShownNotices().isEmpty());
        QVERIFY(!IsDoNotDisturb());
        QCOMPARE(QSettings(GetUserIniPath(), QSettings::IniFormat).value("setting/disturb_sound"), QVariant(0));
        QCOMPARE(MessageSoundSetting(), 2); // still only in force: not written since
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TstSettingsWindow)
#include "tst_settings_window.moc"
