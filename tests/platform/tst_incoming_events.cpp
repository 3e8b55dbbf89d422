#include "bridge/tl_bllcontroller.h"
#include "checklist/checklist.h"
#include "message/tl_message_frame.h"
#include "tl_alert_popup_message_box.h"
#include "tl_alert_sound.h"
#include "tl_app_test_environment.h"
#include "tl_basic_button.h"
#include "tl_corvane_group_event_slots.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_dpi_scale.h"
#include "tl_message_alert_info.h"
#include "tl_message_notice_info.h"
#include "tl_painted_lines.h"
#include "tl_pulse_audio_fixture.h"
#include "tl_shown_notices.h"
#include "tl_siren_after_end.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"
#include "tl_text_highly_adaptive.h"
#include "tl_tray_flags.h"
#include "tl_tray_icon.h"
#include "tl_visible_popups.h"
#include "ui_alert_message_box.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The signed-in user. Events carrying this id as sender or handler count as the user's own, and
// the tables expect them to show nothing.
constexpr qint64 kAlex = 100001;
constexpr qint64 kJamie = 100002;
// The default group of the builders below. Here the user counts as a manager, so a check-in shows
// the sender's name rather than the alias.
constexpr qint64 kSafetyTeam = 810002;
// A circle rather than a plain group: alert release and panic bodies label it "Circle: ", and
// check-in bodies show a sender's alias in it.
constexpr qint64 kBusDutyCircle = 810004;
constexpr qint64 kGrade4 = 810006; // muted by alex.moreno
// One fixed send time, in milliseconds since the epoch, so that expected bodies can be written out
// in advance.
constexpr qint64 kTime = 1700000000000LL;

// The changes win: insert() replaces the value of a key that exists and adds one that doesn't.
// Only the top level is merged, so a nested object such as fast_alert_obj is replaced as a whole.
// For example, Alert({{"drill", 1}}) keeps the other eight fields and turns drill from 0 to 1.
QJsonObject Merged(QJsonObject base, const QJsonObject &changes)
{
    // Iterators are used because a range-based for over a QJsonObject yields the values without
    // their keys.
    for (auto change = changes.begin(); change != changes.end(); ++change)
        base.insert(change.key(), change.value());
    return base;
}

// The defaults describe an alert from another user that asks for sound type 12, so an unchanged
// Alert() is expected to show a pop-up of kind 2 and to start a siren.
QJsonObject Alert(const QJsonObject &changes = {})
{
    // A type the demo organisation has no checklist for.
    return Merged({{"group_id", kSafetyTeam}, {"alert_id", 7001}, {"alert_type", "Medical"}, {"sender_id", kJamie},
                   {"sender_name", "Jamie Chen"}, {"send_time", kTime}, {"sound_type", 12}, {"need_play", true},
                   {"drill", 0}},
                  changes);
}

// Group and alert id equal those of Alert(), so an unchanged Release() ends an unchanged Alert().
// Cases about unrelated alerts break that match by changing just one of the two ids.
QJsonObject Release(const QJsonObject &changes = {})
{
    return Merged({{"group_id", kSafetyTeam}, {"alert_id", 7001}, {"alert_type", "Lockdown"}, {"sender_id", kJamie},
                   {"sender_name", "Jamie Chen"}, {"send_time", kTime}, {"release_sound_type", 2},
                   {"prompt_window", true}},
                  changes);
}

// Serves as start, quit and release alike. sender_id is whoever sent this event and
// panic_sender_id is whose panic it concerns; they differ when another member releases the panic.
QJsonObject Panic(const QJsonObject &changes = {})
{
    return Merged({{"group_id", kSafetyTeam}, {"notice_id", 7101}, {"sender_id", kJamie}, {"sender_name", "Jamie Chen"},
                   {"send_time", kTime}, {"panic_sender_id", kJamie}, {"panic_start_name", "Jamie Chen"}},
                  changes);
}

// The changes go into the inner check_in object while group_id stays outside it, which is why the
// group is a parameter of its own.
QJsonObject CheckIn(const QJsonObject &checkIn = {}, qint64 group = kSafetyTeam)
{
    return {{"group_id", group},
            {"check_in", Merged({{"check_in_id", 7201}, {"check_in_subject", "Are you safe?"}, {"sender_user_id", kJamie},
                                 {"sender_name", "Jamie Chen"}, {"send_time", kTime}, {"check_in_option_list", QJsonArray()}},
                                checkIn)}};
}

// Roster, task and assessment events share this shape and differ only in the names of their id and
// name keys, so the caller passes those two. For a task, Handled("taskm_id", "taskm_name") gives
// taskm_id 7301 and taskm_name "North wing".
QJsonObject Handled(const char *idKey, const char *nameKey, const QJsonObject &changes = {})
{
    return Merged({{"group_id", kSafetyTeam}, {QLatin1String(idKey), 7301}, {QLatin1String(nameKey), "North wing"},
                   {"handle_user_id", kJamie}, {"sender_id", kJamie}, {"sender_name", "Jamie Chen"}, {"need_play", true},
                   {"prompt_window", true}, {"information", "Roll call"}, {"handle_time", kTime}, {"timestamp", kTime}},
                  changes);
}

QString Text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Lists the texts in the fixed order cancel, check, checklist, whatever the layout. Pop-ups with a
// single button show their "OK" on cancel_button, so a click on "OK" in these cases goes to
// cancel_button.
QStringList VisibleButtons(AlertPopupMessageBox *popup)
{
    QStringList texts;
    UI_AlertMessageBox *box = popup->InnerBox();
    // isHidden() tells whether the button itself was hidden and, unlike isVisible(), doesn't
    // depend on the window being shown.
    for (BasicButton *button : {box->cancel_button.data(), box->check_button.data(), box->checklist_button.data()})
        if (button && button->parent() && !button->isHidden())
            texts << button->text();
    return texts;
}

// A body's label as the pop-ups show it.
QString Label(const QString &word, bool first = false, bool lineBreak = true, const QString &size = QStringLiteral("15"))
{
    // Each label but the first is set off from the text above by two breaks. With lineBreak false
    // the value follows on the label's own line, as for the time. The size is text so that a
    // fraction such as "16.5" goes in unchanged.
    return (first ? QString() : QStringLiteral("<br><br>")) +
           QStringLiteral("<span style=\"font-size:%1px;color:#000000\">").arg(size) + word + QStringLiteral("</span>") +
           (lineBreak ? QStringLiteral("<br>") : QString());
}

QString TimeText(qint64 msecs)
{
    // The conversion gives local time, so the expected text depends on the time zone of the
    // machine that runs the case.
    return QDateTime::fromMSecsSinceEpoch(msecs).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
}

// Fills a record from JSON without sending an event, so that a builder's HTML can be compared on
// its own. Where a call names Record explicitly, the decoder passed must fit a pointer to that
// type.
template <typename Record>
Record Decoded(bool (*decode)(const char *, Record *), const QJsonObject &json)
{
    Record record;
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // for the whole decode call and must not be kept beyond it.
    decode(Text(json).toUtf8().constData(), &record);
    return record;
}

QString SoundFile(const QString &soundType)
{
    // The number comes from the player's own mapping, so comparisons check that the right sound
    // type was chosen and how the file is named, not the mapping itself.
    return QStringLiteral("audio/alert_sound_%1.wav").arg(TLAlertSound::AlertSoundNumber(soundType));
}

} // namespace

// The presenter against the real bridge, the stand-in's callbacks and a
// sound server of the test's own: what each event shows and plays, what its
// buttons do and send, and what closes it.
class TstIncomingEvents : public QObject
{
    Q_OBJECT

    PulseAudioFixture m_pulse;
    AppTestEnvironment m_environment;
    CorvaneStandIn m_standIn;
    // Points to the singleton and is set in initTestCase(); the test doesn't delete it.
    TLMessageAlertInfo *m_presenter = nullptr;

    // True once the event has reached the presenter.
    bool deliver(int slot, const QJsonObject &event)
    {
        // The slot number picks the callback and the event travels as its single text argument. A
        // true result says nothing about the pop-up, which may come later from the presenter's
        // queue, so callers still wait for it.
        m_standIn.inject(slot, {Text(event)});
        return HandOver(m_standIn);
    }

    // True once the presenter has handed on every event it holds and what
    // that queued on the GUI thread, the pop-ups' own steps among them, has run.
    bool presented()
    {
        // Cases that expect nothing to happen rely on this wait: without it "no pop-up" would pass
        // merely because the event was still queued. Both queues must be empty at the same moment.
        // Posted events run twice because the first round can post more, and a timeout returns
        // false before either round.
        return QTest::qWaitFor([this] { return m_presenter->QueuedAlertCount() == 0 && m_presenter->QueuedPanicCount() == 0; },
                               kSlowWaitMs) &&
               RunPostedEvents() && RunPostedEvents();
    }

    // The list grows as requests are made, so callers note its size before an action and look only
    // at what follows with mid().
    QStringList requestsOf(const QString &exportName) { return m_standIn.requestTextsOf(exportName); }

    // Closes every pop-up without a read state and silences the siren.
    void clearScreen()
    {
        for (AlertPopupMessageBox *popup : VisiblePopups())
            popup->CloseAsRead();
        // What closing queued runs before the siren stops.
        QVERIFY(RunPostedEvents() && RunPostedEvents());
        TLAlertSound::GetInstance()->StopPlaying();
        // The open group is static and decides between kinds such as 7 and 8, so one left over
        // from this case would change what the next one shows.
        TLMessageNoticeInfo::ClearCurrentGroupId();
    }

    // Plain text, with the HTML tags gone, so it suits checks for contained words; the exact
    // markup is compared in bodiesAreHtmlOfEscapedValues().
    static QString BodyOf(AlertPopupMessageBox *popup) { return popup->InnerBox()->detail_view->toPlainText(); }

private slots:
    // The order matters: sound server, working directory and held clock come before the presenter,
    // and presenter and tray exist before sign-in, because sign-in already brings an ongoing drill
    // that the first case expects to find queued.
    void initTestCase()
    {
        // A skip in initTestCase() skips all the cases, so a machine where the sound server can't
        // start reports a skip rather than failures.
        if (!m_pulse.Start())
            QSKIP(qPrintable(m_pulse.Failure()));
        // The player names its files by relative paths such as audio/panic_start.wav, and relative
        // paths resolve against the current directory.
        QDir::setCurrent(QStringLiteral(TL_BIN_DIR));
        QVERIFY(m_standIn.isLoaded());
        // A siren's limit counts on a clock held still: however slow the machine,
        // no siren a check looks at ends by its own time.
        TLAlertSound::GetInstance()->SetClock([] { return qint64(1700000000000); });
        // Requests are recorded from a fresh start, before the bridge is initialised and signs in.
        m_standIn.reset();
        m_presenter = TLMessageAlertInfo::GetInstance();
        TLTrayIcon::GetInstance()->initTray();
        BllTLLogicInitStructIn init;
        // Keeps the bridge's data below the test environment's own home.
        init.file_path = m_environment.home() + QStringLiteral("/data/tolvaren");
        // Zero is the success result here; sign-in below needs an initialised bridge.
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        QVERIFY(SettleStandIn(m_standIn));
    }

    // Every case but the first finds the main window loaded, as a user
    // signed in does, whichever runs first: what the presenter held back
    // for it is handed on and cleared away.
    void init()
    {
        // This case checks the queue as sign-in left it, so nothing may be handed on before it.
        // The name is compared as text: renaming the case without changing it here would empty the
        // queue first and make its count of one fail.
        if (QTest::currentTestFunction() == QLatin1String("heldBackEventsWaitForTheMainWindow"))
            return;
        // Hands on first, then waits, then clears. Clearing before the queue is empty would miss
        // pop-ups that the presenter's timers bring up afterwards.
        m_presenter->GetOfflineAlertAndPanic();
        QVERIFY(presented());
        clearScreen();
    }

    // Runs after a failed case too. A failing QVERIFY returns from the case at once, so pop-ups
    // and siren can't be left to the end of each case.
    void cleanup() { clearScreen(); }

    void cleanupTestCase()
    {
        // The window is fetched only if it exists, since a run in which no case opened it has
        // nothing to close.
        if (TLMessageFrame::HasInstance())
            TLMessageFrame::getInstance()->onCloseUI();
        // Gives the event loop a moment to run what closing the window queued.
        QTest::qWait(50);
    }

    // After sign-in the demo's ongoing drill waits until the message tab has
    // loaded its groups, with what other status updates bring meanwhile;
    // then panics come first and alerts one per tick. Cancel of the drill
    // sends its read state.
    void heldBackEventsWaitForTheMainWindow()
    {
        QVERIFY(VisiblePopups().isEmpty());
        // The one queued alert is the demo's ongoing drill, which came with sign-in.
        QCOMPARE(m_presenter->QueuedAlertCount(), 1);
        // Entries of a status update use send_id and send_name where single events use sender_id
        // and sender_name, so Alert() can't be reused for them.
        const QJsonObject alertItem{{"alert_id", 7401}, {"send_id", kJamie}, {"send_name", "Jamie Chen"},
                                    {"alert_type", "Shelter"}, {"send_time", kTime}, {"sound_type", 1},
                                    {"need_play", false}};
        QVERIFY(deliver(AlertStatusSlot, {{"group_id", kSafetyTeam}, {"alert_info", QJsonArray{alertItem}}}));
        QVERIFY(deliver(PanicStatusSlot, {{"group_id", kSafetyTeam},
                                  {"panic_info", QJsonArray{QJsonObject{{"panic_id", 7501}, {"send_id", kJamie},
                                                                        {"send_name", "Jamie Chen"}, {"send_time", kTime}}}}}));
        // The drill from sign-in and the Shelter alert make two; the panic is kept in a queue of
        // its own.
        QCOMPARE(m_presenter->QueuedAlertCount(), 2);
        QCOMPARE(m_presenter->QueuedPanicCount(), 1);
        // Runs whatever is posted, so that the empty screen below means the events are held back
        // and not just late.
        QVERIFY(RunPostedEvents());
        QVERIFY(VisiblePopups().isEmpty());

        // What the presenter's timers hand on, in order.
        QList<QString> delivered;
        // Entry i is the time at which delivered[i] arrived.
        QList<qint64> times;
        QElapsedTimer clock;
        clock.start();
        // The context object of both connections. It is declared after the lists and the clock
        // that the lambdas capture by reference, so it is destroyed before them and ends the
        // connections even if a check returns early.
        QObject probe;
        connect(m_presenter, &TLMessageAlertInfo::SigCallbackPanicStartInfo, &probe, [&] {
            delivered << QStringLiteral("panic");
            times << clock.elapsed();
        });
        // The alert's type tells the two alerts apart: the drill is "Lockdown" and the one from
        // the status update is "Shelter".
        connect(m_presenter, &TLMessageAlertInfo::SigCallbackAlertInfo, &probe,
                [&](CallbackAlertOrReleaseInfoStructOut alert) {
                    delivered << alert.alert_type;
                    times << clock.elapsed();
                });
        // Stands in for the message tab having loaded its groups; from here on the presenter may
        // hand on what it held.
        m_presenter->GetOfflineAlertAndPanic();
        // Two alerts and one panic make three pop-ups.
        QTRY_COMPARE(VisiblePopups().size(), 3);
        // The panic comes first although it was delivered last; the alerts keep their order of
        // arrival.
        QCOMPARE(delivered, (QList<QString>{"panic", "Lockdown", "Shelter"}));
        // Entries 1 and 2 are the two alerts. A gap of at least 10 ms shows that they came on
        // separate ticks and not in one burst.
        QVERIFY2(times.at(2) - times.at(1) >= 10, qPrintable(QString::number(times.at(2) - times.at(1))));
        QCOMPARE(m_presenter->QueuedAlertCount(), 0);

        AlertPopupMessageBox *drill = nullptr;
        // The order of the visible pop-ups isn't relied on, so the drill is found by its kind.
        for (AlertPopupMessageBox *popup : VisiblePopups())
            if (popup->GetKind() == 19) // a drill with a checklist
                drill = popup;
        QVERIFY(drill);
        QCOMPARE(drill->InnerBox()->title_label->text(), QStringLiteral("Drill Alert"));
        QCOMPARE(VisibleButtons(drill), (QStringList{"Cancel", "Check", "Checklist"}));
        QVERIFY(BodyOf(drill).contains(QStringLiteral("Jamie Chen")));
        // Sign-in and earlier steps may have made requests of this name already; only those beyond
        // this count belong to the click.
        const int before = requestsOf(QStringLiteral("NoticeGroupAlertMessageSetReadedState")).size();
        // The pop-up goes once it is hidden.
        const QPointer<AlertPopupMessageBox> shown = drill;
        QTest::mouseClick(drill->InnerBox()->cancel_button, Qt::LeftButton);
        // The guarded pointer turns null when the pop-up is deleted, so the wait ends whether the
        // window is only hidden or already gone. The plain drill pointer must not be used after
        // the click.
        QTRY_VERIFY(!shown || !shown->isVisible());
        const QStringList sent = requestsOf(QStringLiteral("NoticeGroupAlertMessageSetReadedState")).mid(before);
        QCOMPARE(sent.size(), 1);
        // State 1 is the alert's own read state; a read release is reported with state 2.
        QVERIFY(sent.first().contains(QStringLiteral("\"alert_state\":1")));
        QVERIFY(sent.first().contains(QStringLiteral("\"group_id\":810002")));
    }

    // A group's status repeats its ongoing alerts and panics with every
    // change: what was presented already, even closed since, stays away.
    void aRepeatedStatusShowsOnlyNewEvents()
    {
        // This alert has the type "Medical", while the status below repeats id 7701 as "Lockdown".
        // It must still stay away, so an event is recognised by its id and not by its content.
        QVERIFY(deliver(AlertSlot, Alert({{"alert_id", 7701}})));
        QVERIFY(deliver(PanicStartSlot, {{"group_id", kSafetyTeam}, {"notice_id", 7801}, {"sender_id", kJamie},
                                 {"sender_name", "Jamie Chen"}, {"send_time", kTime}}));
        QTRY_COMPARE(VisiblePopups().size(), 2);
        // Closed without a read state, so what keeps these events away later is the presenter's
        // own record and not an answer from the service.
        for (AlertPopupMessageBox *popup : VisiblePopups())
            popup->CloseAsRead();
        QTRY_VERIFY(VisiblePopups().isEmpty());
        const auto item = [](qint64 id, const char *type) {
            return QJsonObject{{"alert_id", id}, {"send_id", kJamie}, {"send_name", "Jamie Chen"}, {"alert_type", type},
                               {"send_time", kTime}, {"sound_type", 1}, {"need_play", true}};
        };
        const auto panic = [](qint64 id) {
            return QJsonObject{{"panic_id", id}, {"send_id", kJamie}, {"send_name", "Jamie Chen"}, {"send_time", kTime}};
        };
        // Each list holds one event already presented and one new one, so exactly one pop-up per
        // list is due.
        QVERIFY(deliver(AlertStatusSlot, {{"group_id", kSafetyTeam}, {"alert_info", QJsonArray{item(7701, "Lockdown"), item(7702, "Shelter")}}}));
        QVERIFY(deliver(PanicStatusSlot, {{"group_id", kSafetyTeam}, {"panic_info", QJsonArray{panic(7801), panic(7802)}}}));
        QTRY_COMPARE(VisiblePopups().size(), 2);
        // The count of two could be reached while a wrongly repeated event was still queued; the
        // keys are read only after the queues have run empty.
        QVERIFY(presented());
        QStringList keys;
        for (AlertPopupMessageBox *popup : VisiblePopups())
            keys << popup->Key();
        // The order in which the windows are listed isn't part of the check. A key is the kind and
        // the id: "2_7702" is the alert, "7_7802" the panic.
        keys.sort();
        QCOMPARE(keys, (QStringList{"2_7702", "7_7802"}));
    }

    void presentsEachEvent_data()
    {
        // Qt Test wants each value to have exactly its column's type, hence int(...) around the
        // slots and qint64(0) for "no group open"; a bare 0 would not match a qint64 column.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QJsonObject>("event");
        QTest::addColumn<qint64>("openGroup");
        // The kind fixes title and buttons together. Where an event of an open group has its own
        // kind, it is the next number: panic 7 and 8, check-in 11 and 12, task 20 and 21.
        QTest::addColumn<int>("kind"); // 0: nothing is shown
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("sound"); // the sound file, empty for none
        QTest::addColumn<bool>("announced"); // newMessageInfo

        const QStringList cancelCheck{"Cancel", "Check"};
        const QStringList ok{"OK"};
        const QString release = QStringLiteral("audio/alert_or_panic_release.wav");
        const QString checkIn = QStringLiteral("audio/check_in_sound.wav");
        QTest::newRow("alert") << int(AlertSlot) << Alert() << qint64(0) << 2 << "Alert" << cancelCheck << "Medical"
                               << SoundFile("12") << true;
        // A drill changes the kind from 2 to 18 and the title, but sounds the same siren as a real
        // alert.
        QTest::newRow("drill") << int(AlertSlot) << Alert({{"drill", 1}}) << qint64(0) << 18 << "Drill Alert"
                               << cancelCheck << "Medical" << SoundFile("12") << true;
        // Unlike a panic, check-in or task, an alert looks the same when its group is open: still
        // kind 2 with Cancel and Check.
        QTest::newRow("alert in the open group") << int(AlertSlot) << Alert() << kSafetyTeam << 2 << "Alert"
                                                 << cancelCheck << "Medical" << SoundFile("12") << true;
        QTest::newRow("own alert") << int(AlertSlot) << Alert({{"sender_id", kAlex}}) << qint64(0) << 0 << QString()
                                   << QStringList() << QString() << QString() << false;
        // prompt_window sits in the nested object here. False there suppresses the pop-up, the
        // sound and the announcement, although need_play of the alert itself is true.
        QTest::newRow("broadcast without pop-up")
            << int(AlertSlot)
            << Alert({{"is_broadcast_alert", true},
                      {"broadcast_alert_obj", QJsonObject{{"prompt_window", false}, {"alert_scope", QJsonArray()}}}})
            << qint64(0) << 0 << QString() << QStringList() << QString() << QString() << false;
        QTest::newRow("fast alert without pop-up")
            << int(AlertSlot)
            << Alert({{"is_fast_alert", true},
                      {"fast_alert_obj", QJsonObject{{"prompt_window", false}, {"fast_alert_group_list", QJsonArray()}}}})
            << qint64(0) << 0 << QString() << QStringList() << QString() << QString() << false;
        // need_play false keeps the pop-up but drops both the sound and the announcement. In the
        // next row sound type 0 drops the sound alone.
        QTest::newRow("silent alert") << int(AlertSlot) << Alert({{"need_play", false}}) << qint64(0) << 2 << "Alert"
                                      << cancelCheck << "Medical" << QString() << false;
        QTest::newRow("alert without a sound") << int(AlertSlot) << Alert({{"sound_type", 0}}) << qint64(0) << 2
                                               << "Alert" << cancelCheck << "Medical" << QString() << true;
        QTest::newRow("release") << int(AlertReleaseSlot) << Release() << qint64(0) << 1 << "Alert Released" << ok
                                 << "Lockdown" << release << true;
        // release_sound_type 1 plays nothing, whereas the 2 that Release() sets by default plays
        // the release sound.
        QTest::newRow("drill release") << int(AlertReleaseSlot) << Release({{"drill", 1}, {"release_sound_type", 1}})
                                       << qint64(0) << 17 << "Drill Alert Released" << ok << "Lockdown" << QString()
                                       << true;
        // For a release prompt_window is a top-level field, and false silences it as well as
        // hiding it.
        QTest::newRow("release without pop-up") << int(AlertReleaseSlot) << Release({{"prompt_window", false}})
                                                << qint64(0) << 0 << QString() << QStringList() << QString()
                                                << QString() << false;
        // Panics carry no headline, so the empty text here means that the headline's view must be
        // hidden.
        QTest::newRow("panic") << int(PanicStartSlot) << Panic() << qint64(0) << 7 << "Panic" << cancelCheck << QString()
                               << "audio/panic_start.wav" << true;
        // With the group already open there is nothing left to check, so a single OK replaces
        // Cancel and Check.
        QTest::newRow("panic in the open group") << int(PanicStartSlot) << Panic() << kSafetyTeam << 8 << "Panic" << ok
                                                 << QString() << "audio/panic_start.wav" << true;
        QTest::newRow("own panic") << int(PanicStartSlot) << Panic({{"sender_id", kAlex}}) << qint64(0) << 0 << QString()
                                   << QStringList() << QString() << QString() << false;
        // A quit and a release of a panic use the same sound as an alert's release but have kinds
        // of their own, 10 and 9.
        QTest::newRow("panic quit") << int(PanicQuitSlot) << Panic() << qint64(0) << 10 << "Panic Quit" << ok
                                    << QString() << release << true;
        QTest::newRow("panic release") << int(PanicReleaseSlot) << Panic() << qint64(0) << 9 << "Panic Released" << ok
                                       << QString() << release << true;
        QTest::newRow("check-in") << int(CheckInSlot) << CheckIn() << qint64(0) << 11 << "Check In" << cancelCheck
                                  << "Are you safe?" << checkIn << true;
        QTest::newRow("check-in in the open group") << int(CheckInSlot) << CheckIn() << kSafetyTeam << 12 << "Check In"
                                                    << ok << "Are you safe?" << checkIn << true;
        // Muting takes away only the sound; the pop-up and the announcement stay.
        QTest::newRow("check-in of a muted group") << int(CheckInSlot) << CheckIn({}, kGrade4) << qint64(0) << 11
                                                   << "Check In" << cancelCheck << "Are you safe?" << QString() << true;
        // A check-in that was already read, or that was only restarted as in the next row, shows,
        // plays and announces nothing.
        QTest::newRow("check-in read") << int(CheckInSlot) << CheckIn({{"read_state", 1}}) << qint64(0) << 0
                                       << QString() << QStringList() << QString() << QString() << false;
        QTest::newRow("check-in restarted") << int(CheckInSlot) << CheckIn({{"is_restart_check_in", 1}}) << qint64(0)
                                            << 0 << QString() << QStringList() << QString() << QString() << false;
        // The end of a check-in is flat and names its sender with close_sender_ keys, so CheckIn()
        // doesn't fit and the object is written out.
        QTest::newRow("check-in end")
            << int(CheckInClosedSlot)
            << QJsonObject{{"group_id", kSafetyTeam}, {"check_in_id", 7201}, {"check_in_subject", "Are you safe?"},
                           {"close_sender_user_id", kJamie}, {"close_sender_name", "Jamie Chen"}}
            << qint64(0) << 13 << "Check In Ended" << ok << "Are you safe?" << QString() << true;
        // A roster event takes its headline from the information, "Roll call", while tasks and
        // assessments take theirs from the name, "North wing".
        QTest::newRow("roster event") << int(RosterStartSlot) << Handled("roster_event_id", "group_name") << qint64(0)
                                      << 14 << "Roster Event" << cancelCheck << "Roll call" << checkIn << true;
        QTest::newRow("roster event without pop-up")
            << int(RosterStartSlot) << Handled("roster_event_id", "group_name", {{"prompt_window", false}}) << qint64(0)
            << 0 << QString() << QStringList() << QString() << QString() << false;
        QTest::newRow("roster event end") << int(RosterCloseSlot) << Handled("roster_event_id", "group_name")
                                          << qint64(0) << 16 << "Roster Event Ended" << ok << "Roll call" << QString()
                                          << true;
        QTest::newRow("task") << int(TaskStartSlot) << Handled("taskm_id", "taskm_name") << qint64(0) << 20 << "Task"
                              << cancelCheck << "North wing" << checkIn << true;
        QTest::newRow("task in the open group") << int(TaskStartSlot) << Handled("taskm_id", "taskm_name")
                                                << kSafetyTeam << 21 << "Task" << ok << "North wing" << checkIn << true;
        QTest::newRow("task end") << int(TaskCloseSlot) << Handled("taskm_id", "taskm_name") << qint64(0) << 22
                                  << "Task Completed" << ok << "North wing" << QString() << true;
        QTest::newRow("assessment") << int(AssessmentStartSlot) << Handled("assessment_id", "assessment_name")
                                    << qint64(0) << 23 << "Threat Assessment" << cancelCheck << "North wing" << checkIn
                                    << true;
        // Here need_play false only silences: the event is still announced, unlike the silent
        // alert above.
        QTest::newRow("quiet assessment") << int(AssessmentStartSlot)
                                          << Handled("assessment_id", "assessment_name", {{"need_play", false}})
                                          << qint64(0) << 23 << "Threat Assessment" << cancelCheck << "North wing"
                                          << QString() << true;
        // Only handle_user_id is the user's own; sender_id still names the other user. That alone
        // is enough to keep the assessment off the screen.
        QTest::newRow("own assessment") << int(AssessmentStartSlot)
                                        << Handled("assessment_id", "assessment_name", {{"handle_user_id", kAlex}})
                                        << qint64(0) << 0 << QString() << QStringList() << QString() << QString()
                                        << false;
        // Ends of check-ins, roster events, tasks and assessments make no sound; ends of alerts
        // and panics can play the release sound.
        QTest::newRow("assessment end") << int(AssessmentCloseSlot) << Handled("assessment_id", "assessment_name")
                                        << qint64(0) << 25 << "Threat Assessment Completed" << ok << "North wing"
                                        << QString() << true;
    }

    void presentsEachEvent()
    {
        QFETCH(int, slot);
        QFETCH(QJsonObject, event);
        QFETCH(qint64, openGroup);
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QString, headline);
        QFETCH(QString, sound);
        QFETCH(bool, announced);

        // Must be set before the event is delivered, because the choice between kinds such as 7
        // and 8 depends on it. clearScreen() resets it after the row.
        TLMessageNoticeInfo::SetCurrentGroupId(quint64(openGroup));
        // Created before the delivery, since a spy records only what is emitted after it was
        // connected.
        QSignalSpy announcements(m_presenter, &TLMessageAlertInfo::newMessageInfo);
        QVERIFY(deliver(slot, event));
        if (kind == 0) {
            // "Nothing shown" counts only once the presenter has worked through its queues.
            QVERIFY(presented());
            QVERIFY(VisiblePopups().isEmpty());
        } else {
            QTRY_COMPARE(VisiblePopups().size(), 1);
            AlertPopupMessageBox *popup = VisiblePopups().first();
            QCOMPARE(popup->GetKind(), kind);
            QCOMPARE(popup->InnerBox()->title_label->text(), title);
            // In Qt 5 pixmap() returns a pointer that is null when the label has none, so it is
            // tested before it is followed.
            QVERIFY(popup->InnerBox()->icon_label->pixmap() && !popup->InnerBox()->icon_label->pixmap()->isNull());
            QCOMPARE(VisibleButtons(popup), buttons);
            // The headline's view is hidden exactly when there is no headline, so that no empty
            // area is left in the pop-up.
            QCOMPARE(popup->InnerBox()->message_view->isHidden(), headline.isEmpty());
            if (!headline.isEmpty())
                QCOMPARE(popup->InnerBox()->message_view->toPlainText(), headline);
            // The rows that show a pop-up all name the same sender, so one check of the body
            // serves them all.
            QVERIFY(BodyOf(popup).contains(QStringLiteral("Jamie Chen")));
            QVERIFY(popup->windowFlags() & Qt::WindowStaysOnTopHint);
            // The pop-up can appear before the presenter's remaining steps have run; sound and
            // announcement are compared only after them.
            QVERIFY(presented());
        }
        // An empty name means that no sound is current. Since init() silenced the player, a sound
        // found here belongs to this row.
        QCOMPARE(TLAlertSound::GetInstance()->CurrentFile(), sound);
        QCOMPARE(announcements.size(), announced ? 1 : 0);
    }

    // An alert's text can be of any length: its pop-up's texts keep to half
    // the work area, scrolling within it, so that the notices placed clear
    // of the pop-up find room; the information scrolls whole to its end.
    void aLongAlertKeepsItsTextsToHalfTheScreen_data()
    {
        QTest::addColumn<int>("characters");
        QTest::newRow("10,000") << 10000;
        QTest::newRow("13,500") << 13500;
        QTest::newRow("60,000") << 60000;
    }

    void aLongAlertKeepsItsTextsToHalfTheScreen()
    {
        QFETCH(int, characters);
        const QString step = QStringLiteral("Lock every door and wait for the all-clear. ");
        // The integer division makes the text about the wanted length: the sentence has 44
        // characters, so 10000 gives 227 repeats, or 9988 characters, and the closing sentence
        // brings it to 10009. That sentence occurs once, so finding the whole text proves that its
        // end wasn't cut off.
        const QString steps = step.repeated(characters / step.size()) + QStringLiteral("Then count the class.");
        QVERIFY(deliver(AlertSlot, Alert({{"alert_information", steps}})));
        QTRY_COMPARE(VisiblePopups().size(), 1);
        AlertPopupMessageBox *popup = VisiblePopups().first();
        // Settles the layout before heights are read, as they would otherwise depend on how far
        // the window had come with its own resizing.
        popup->adjustSize();
        const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
        const int texts = popup->InnerBox()->message_view->height() + popup->InnerBox()->detail_view->height();
        // Headline and information share the limit: the sum of their heights may not exceed half
        // the work area.
        QVERIFY2(texts <= workArea.height() / 2, qPrintable(QStringLiteral("%1 of %2").arg(texts).arg(workArea.height())));
        QVERIFY(popup->height() <= workArea.height());
        TLTextHighlyAdaptive *detail = popup->InnerBox()->detail_view;
        // The information isn't shortened to fit, so it needs a scroll bar to be readable to its
        // end.
        QCOMPARE(detail->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        const QString shown = detail->toPlainText();
        QVERIFY2(shown.contains(steps), qPrintable(shown.right(60)));
        // Maps each button into the pop-up's coordinates and requires it to lie fully inside, so
        // that a long text can't push Cancel or Check out of reach. Buttons without a text are
        // left out.
        for (QPushButton *button : popup->findChildren<QPushButton *>())
            if (button->isVisibleTo(popup) && !button->text().isEmpty())
                QVERIFY(popup->rect().contains(QRect(button->mapTo(popup, QPoint(0, 0)), button->size())));
    }

    // An alert type from the service can be of any length: the pop-up's
    // headline breaks it within its width and cuts it with "..." to its
    // height, whether it is made of words or of one word.
    void aLongAlertTypeEndsItsHeadlineWithDots_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("start"); // what the headline shows of it first
        // 1250 times eight letters is a single word of 10000 characters. It has no space to break
        // at, so the headline must break inside the word.
        QTest::newRow("one long word") << QStringLiteral("Evacuate").repeated(1250) << "EvacuateEvacuate";
        QTest::newRow("many words") << QStringLiteral("Evacuate now ").repeated(800) << "Evacuate now Evacuate";
    }

    void aLongAlertTypeEndsItsHeadlineWithDots()
    {
        QFETCH(QString, type);
        QFETCH(QString, start);
        QVERIFY(deliver(AlertSlot, Alert({{"alert_type", type}})));
        QTRY_COMPARE(VisiblePopups().size(), 1);
        TLTextHighlyAdaptive *headline = VisiblePopups().first()->InnerBox()->message_view;
        const QString shown = headline->toPlainText();
        // Both ends are checked: the start shows that the text is cut at its end and not replaced,
        // the dots that the cut is visible to the reader.
        QVERIFY2(shown.startsWith(start) && shown.endsWith(QStringLiteral("...")), qPrintable(shown.right(40)));
        // The limit grows with the screen's scale factor, with three pixels of slack.
        QVERIFY2(headline->height() <= ScaleTruncated(75, GetDpiScaleFactor()) + 3,
                 qPrintable(QString::number(headline->height())));
        // No line runs past the headline's width.
        QTextDocument *document = headline->document();
        // A word that could not be broken would make the document wider than the width it is laid
        // out in.
        QVERIFY2(document->size().width() <= document->textWidth(),
                 qPrintable(QStringLiteral("%1 in %2").arg(document->size().width()).arg(document->textWidth())));
    }

    // The end of the event a siren sounds for stops it and the release
    // sound plays; the end of another event leaves the siren alone.
    void anEventsEndStopsItsSiren_data()
    {
        QTest::addColumn<int>("startSlot");
        QTest::addColumn<QJsonObject>("start");
        QTest::addColumn<int>("endSlot");
        QTest::addColumn<QJsonObject>("end");
        QTest::addColumn<bool>("stops");

        // Both ids change, so the event concerns a different person's panic. Changing sender_id
        // alone would mean another member acting on the same panic.
        const QJsonObject anotherPanicker{{"sender_id", 100003}, {"panic_sender_id", 100003}};
        QTest::newRow("alert released") << int(AlertSlot) << Alert() << int(AlertReleaseSlot) << Release() << true;
        // Same group but a different alert id. The next row keeps the id and changes the group, so
        // a siren must be matched by group and alert id together.
        QTest::newRow("another alert released")
            << int(AlertSlot) << Alert() << int(AlertReleaseSlot) << Release({{"alert_id", 7002}}) << false;
        QTest::newRow("same alert id, another group")
            << int(AlertSlot) << Alert() << int(AlertReleaseSlot) << Release({{"group_id", kBusDutyCircle}}) << false;
        QTest::newRow("panic quit") << int(PanicStartSlot) << Panic() << int(PanicQuitSlot) << Panic() << true;
        // The releaser differs, but panic_sender_id still names the one who started the panic, and
        // that is what decides; the siren stops.
        QTest::newRow("panic released by another member")
            << int(PanicStartSlot) << Panic() << int(PanicReleaseSlot) << Panic({{"sender_id", 100003}}) << true;
        QTest::newRow("another member's panic quit")
            << int(PanicStartSlot) << Panic() << int(PanicQuitSlot) << Panic(anotherPanicker) << false;
        QTest::newRow("another member's panic released")
            << int(PanicStartSlot) << Panic() << int(PanicReleaseSlot) << Panic(anotherPanicker) << false;
    }

    void anEventsEndStopsItsSiren()
    {
        QFETCH(int, startSlot);
        QFETCH(QJsonObject, start);
        QFETCH(int, endSlot);
        QFETCH(QJsonObject, end);
        QFETCH(bool, stops);

        TLAlertSound *sound = TLAlertSound::GetInstance();
        QVERIFY(deliver(startSlot, start));
        QTRY_VERIFY(sound->IsPlaying());
        const QString siren = sound->CurrentFile();
        // Makes sure that the start event really brought a siren; otherwise the comparison after
        // the end would prove nothing.
        QVERIFY(siren != QLatin1String("audio/alert_or_panic_release.wav"));
        // File and start time together identify this one playback. The file alone couldn't tell it
        // from the same siren started anew.
        const qint64 sirenStart = sound->StartTime();

        QVERIFY(deliver(endSlot, end));
        // The end opens its own pop-up and leaves the start's on the screen, so two are due
        // whether or not the siren stops.
        QTRY_COMPARE(VisiblePopups().size(), 2);
        QVERIFY(presented());
        // Returns an empty text when the player is in the expected state and otherwise a
        // description, which becomes the failure message.
        const QString wrong = SirenAfterEnd(*sound, siren, sirenStart, stops);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A siren that comes while a release, panic-quit or check-in sound plays
    // stops it and is heard; one that comes while another siren plays
    // leaves that to its limit.
    void aSirenIsNeverHeldOffByAShorterSound_data()
    {
        QTest::addColumn<QJsonArray>("before"); // {slot, event} in order
        QTest::addColumn<QString>("playing");   // what sounds when the siren comes
        QTest::addColumn<int>("sirenSlot");
        QTest::addColumn<QJsonObject>("siren");
        QTest::addColumn<bool>("heard");

        // Packs slot and event into one JSON object, so that a row can hold a sequence of any
        // length in a single QJsonArray column.
        const auto step = [](int slot, const QJsonObject &event) { return QJsonObject{{"slot", slot}, {"event", event}}; };
        const QString release = QStringLiteral("audio/alert_or_panic_release.wav");
        // Differs from Alert() in group, id and sound type. Type 2 gives a file other than that of
        // type 12, so it can be seen which of the two alerts sounds.
        const QJsonObject otherGroupsAlert = Alert({{"group_id", kBusDutyCircle}, {"alert_id", 7002}, {"sound_type", 2}});
        const QJsonObject otherGroupsPanic =
            Panic({{"group_id", kBusDutyCircle}, {"notice_id", 7102}, {"sender_id", 100003}, {"panic_sender_id", 100003}});
        // The release ends the first alert's siren and leaves the release sound playing, which is
        // the state the first two rows need.
        const QJsonArray alertReleased{step(AlertSlot, Alert()), step(AlertReleaseSlot, Release())};
        QTest::newRow("alert after an alert's release")
            << alertReleased << release << int(AlertSlot) << otherGroupsAlert << true;
        QTest::newRow("panic after an alert's release")
            << alertReleased << release << int(PanicStartSlot) << otherGroupsPanic << true;
        QTest::newRow("alert after a panic's quit") << QJsonArray{step(PanicStartSlot, Panic()), step(PanicQuitSlot, Panic())}
                                                    << release << int(AlertSlot) << otherGroupsAlert << true;
        QTest::newRow("alert after a panic's release")
            << QJsonArray{step(PanicStartSlot, Panic()), step(PanicReleaseSlot, Panic({{"sender_id", 100003}}))} << release
            << int(AlertSlot) << otherGroupsAlert << true;
        QTest::newRow("alert after a check-in") << QJsonArray{step(CheckInSlot, CheckIn())}
                                                << QStringLiteral("audio/check_in_sound.wav") << int(AlertSlot)
                                                << otherGroupsAlert << true;
        // With a siren already playing, the later one must neither replace nor restart it. It may
        // take over once the first ends, as theSecondAlertIsHeardOnceTheFirstEnds() checks.
        QTest::newRow("alert while an alert sounds") << QJsonArray{step(AlertSlot, Alert())} << SoundFile("12")
                                                     << int(AlertSlot) << otherGroupsAlert << false;
        QTest::newRow("panic while an alert sounds") << QJsonArray{step(AlertSlot, Alert())} << SoundFile("12")
                                                     << int(PanicStartSlot) << otherGroupsPanic << false;
    }

    void aSirenIsNeverHeldOffByAShorterSound()
    {
        QFETCH(QJsonArray, before);
        QFETCH(QString, playing);
        QFETCH(int, sirenSlot);
        QFETCH(QJsonObject, siren);
        QFETCH(bool, heard);

        TLAlertSound *sound = TLAlertSound::GetInstance();
        for (const QJsonValue &step : before) {
            // Each step is fully presented before the next is sent, so the sounds follow each
            // other in the order of the table.
            QVERIFY(deliver(step[QLatin1String("slot")].toInt(), step[QLatin1String("event")].toObject()));
            QVERIFY(presented());
        }
        QTRY_COMPARE(sound->CurrentFile(), playing);
        const qint64 playingSince = sound->StartTime();

        QVERIFY(deliver(sirenSlot, siren));
        // Each step leaves one pop-up and the siren's event adds one: alert, release and new alert
        // make three.
        QTRY_COMPARE(VisiblePopups().size(), before.size() + 1);
        QVERIFY(presented());
        QVERIFY(sound->IsPlaying());
        if (heard) {
            // A new file and a later start time show that the short sound was stopped and the
            // siren started in its place.
            QVERIFY2(sound->CurrentFile() != playing, qPrintable(sound->CurrentFile()));
            QCOMPARE(sound->CurrentFile(), sirenSlot == AlertSlot ? SoundFile("2") : QStringLiteral("audio/panic_start.wav"));
            QVERIFY(sound->StartTime() > playingSince);
        } else {
            // An unchanged file and start time together also rule out that the first siren was
            // stopped and started again.
            QCOMPARE(sound->CurrentFile(), playing);
            QCOMPARE(sound->StartTime(), playingSince);
        }
    }

    void buttonsReportTheirCodesAndReadStates_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QJsonObject>("event");
        QTest::addColumn<QString>("button"); // cancel, check, checklist, close
        QTest::addColumn<QString>("readExport");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<bool>("opensGroup");
        QTest::addColumn<bool>("stopsSound");

        const QString alertReads = QStringLiteral("NoticeGroupAlertMessageSetReadedState");
        // The alert goes out under a separate id in each group, so one click must send two read
        // states: 7001 for group 810002, from the event itself, and 7002 for 810001, from the
        // list.
        QTest::newRow("Cancel of a fast alert reads every group")
            << int(AlertSlot)
            << Alert({{"is_fast_alert", true},
                      {"fast_alert_obj",
                       QJsonObject{{"prompt_window", true},
                                   {"fast_alert_group_list",
                                    QJsonArray{QJsonObject{{"group_id", 810001}, {"alert_id", 7002}, {"group_name", "Front Office"}}}}}}})
            << "cancel" << alertReads
            << QStringList{"{\"alert_id\":7001,\"alert_state\":1,\"group_id\":810002}",
                           "{\"alert_id\":7002,\"alert_state\":1,\"group_id\":810001}"}
            << false << true;
        QTest::newRow("Check opens the group") << int(AlertSlot) << Alert() << "check" << alertReads
                                               << QStringList{"{\"alert_id\":7001,\"alert_state\":1,\"group_id\":810002}"}
                                               << true << true;
        // A release is read with alert_state 2, and closing by the title bar sends it just as a
        // button would.
        QTest::newRow("the title bar's close") << int(AlertReleaseSlot) << Release() << "close" << alertReads
                                               << QStringList{"{\"alert_id\":7001,\"alert_state\":2,\"group_id\":810002}"}
                                               << false << true;
        // The words "open group" in this name are a switch: the case looks for them to set the
        // open group. With the group open the button is "OK" and opens it, whereas "Cancel" on the
        // same button only dismisses.
        QTest::newRow("OK of the open group's panic opens it")
            << int(PanicStartSlot) << Panic() << "cancel" << QStringLiteral("NoticeGroupPanicMessageSetReadedState")
            << QStringList{"{\"group_id\":810002,\"panic_id\":7101,\"panic_state\":1}"} << true << true;
        // A task's end brings no sound of its own, so dismissing it must not stop the release
        // sound that was playing before.
        QTest::newRow("an end leaves the sound alone")
            << int(TaskCloseSlot) << Handled("taskm_id", "taskm_name") << "cancel"
            << QStringLiteral("NoticeGroupTaskMSetReadedState")
            << QStringList{"{\"group_id\":810002,\"taskm_id\":7301,\"taskm_state\":2}"} << false << false;
        QTest::newRow("assessment read states are numbers")
            << int(AssessmentStartSlot) << Handled("assessment_id", "assessment_name") << "cancel"
            << QStringLiteral("NoticeGroupAssessmentSetReadedState")
            << QStringList{"{\"assessment_id\":7301,\"assessment_state\":1,\"group_id\":810002}"} << false << true;
    }

    // An alert, then one in another group: once the first ends (released,
    // or its pop-up dismissed), the second's siren is heard rather than
    // the release sound or silence.
    void theSecondAlertIsHeardOnceTheFirstEnds_data()
    {
        QTest::addColumn<bool>("released");
        QTest::newRow("the first released") << true;
        QTest::newRow("the first's pop-up dismissed") << false;
    }

    void theSecondAlertIsHeardOnceTheFirstEnds()
    {
        QFETCH(bool, released);
        TLAlertSound *sound = TLAlertSound::GetInstance();
        QVERIFY(deliver(AlertSlot, Alert()));
        QVERIFY(presented());
        QTRY_COMPARE(sound->CurrentFile(), SoundFile("12"));
        // Another group, id and sound type, so the two sirens can be told apart by file.
        QVERIFY(deliver(AlertSlot, Alert({{"group_id", kBusDutyCircle}, {"alert_id", 7002}, {"sound_type", 2}})));
        QTRY_COMPARE(VisiblePopups().size(), 2);
        QVERIFY(presented());
        // The second alert is on the screen but waits its turn; the first siren isn't displaced.
        QCOMPARE(sound->CurrentFile(), SoundFile("12"));
        if (released) {
            QVERIFY(deliver(AlertReleaseSlot, Release()));
            // The two alerts stay on the screen and the release adds its own pop-up, hence three.
            QTRY_COMPARE(VisiblePopups().size(), 3);
        } else {
            AlertPopupMessageBox *first = nullptr;
            for (AlertPopupMessageBox *popup : VisiblePopups()) {
                // The key is kind and id, so this is the first alert's own pop-up.
                if (popup->Key() == QLatin1String("2_7001"))
                    first = popup;
            }
            QVERIFY(first);
            // Emitting the signal acts as the title bar's close, without having to find and click
            // that button.
            emit first->CloseWnd();
            QTRY_COMPARE(VisiblePopups().size(), 1);
        }
        QVERIFY(presented());
        // The player's file name is waited for because the take-over may come after the first
        // siren has ended.
        QTRY_COMPARE(sound->CurrentFile(), SoundFile("2"));
        QVERIFY(sound->IsPlaying());
        // Asks the sound server itself which outputs the siren plays on, so the check doesn't rest
        // only on what the player reports.
        QTRY_VERIFY_WITH_TIMEOUT(!m_pulse.OwnSinks().isEmpty(), kSlowWaitMs);
    }

    // The first alert released while a second one goes on: dismissing
    // either pop-up of the first leaves the second's siren playing.
    void theSecondSirenPlaysOnWhenTheFirstsPopUpsGo_data()
    {
        QTest::addColumn<QString>("dismissed");
        // Keys of the two pop-ups that belong to the first alert: kind 1 is its release, kind 2
        // the alert itself.
        QTest::newRow("release pop-up of the first") << QStringLiteral("1_7001");
        QTest::newRow("alert pop-up of the first") << QStringLiteral("2_7001");
    }

    void theSecondSirenPlaysOnWhenTheFirstsPopUpsGo()
    {
        QFETCH(QString, dismissed);
        TLAlertSound *sound = TLAlertSound::GetInstance();
        QVERIFY(deliver(AlertSlot, Alert()));
        QVERIFY(presented());
        QTRY_COMPARE(sound->CurrentFile(), SoundFile("12"));
        QVERIFY(deliver(AlertSlot, Alert({{"group_id", kBusDutyCircle}, {"alert_id", 7002}, {"sound_type", 2}})));
        QTRY_COMPARE(VisiblePopups().size(), 2);
        QVERIFY(presented());
        QVERIFY(deliver(AlertReleaseSlot, Release()));
        QTRY_COMPARE(VisiblePopups().size(), 3);
        QVERIFY(presented());
        // The starting point of this case: the first alert has ended and its successor's siren is
        // already playing, while both of the first alert's pop-ups are still open.
        QTRY_COMPARE(sound->CurrentFile(), SoundFile("2"));
        AlertPopupMessageBox *target = nullptr;
        for (AlertPopupMessageBox *popup : VisiblePopups()) {
            if (popup->Key() == dismissed)
                target = popup;
        }
        // Without this check a wrong key in the table would lead to emitting on a null pointer.
        QVERIFY(target);
        emit target->CloseWnd();
        // The pop-up hides as its dismissal reaches the siren.
        QTRY_COMPARE(VisiblePopups().size(), 2);
        QVERIFY(presented());
        // Closing a pop-up stops the siren of its own event only. Here that siren is already over,
        // so the current one must be left alone.
        QVERIFY2(sound->IsPlaying(), "the ongoing second alert's siren was stopped");
        QCOMPARE(sound->CurrentFile(), SoundFile("2"));
    }

    void buttonsReportTheirCodesAndReadStates()
    {
        QFETCH(int, slot);
        QFETCH(QJsonObject, event);
        QFETCH(QString, button);
        QFETCH(QString, readExport);
        QFETCH(QStringList, reads);
        QFETCH(bool, opensGroup);
        QFETCH(bool, stopsSound);

        // Must come before the delivery, as the pop-up's buttons depend on it. The row's name
        // serves as the switch, so renaming such a row changes what it tests.
        if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("open group")))
            TLMessageNoticeInfo::SetCurrentGroupId(quint64(kSafetyTeam));
        // A release sound already plays: the pop-up's own siren stops it,
        // another release sound is dropped.
        TLAlertSound::GetInstance()->PlayRelease();
        // Something must be playing for the stopsSound column to mean anything: a row whose event
        // is silent could not otherwise show that its button leaves the sound alone.
        QVERIFY(TLAlertSound::GetInstance()->IsPlaying());
        QVERIFY(deliver(slot, event));
        QTRY_COMPARE(VisiblePopups().size(), 1);
        AlertPopupMessageBox *popup = VisiblePopups().first();
        // Counted after the pop-up is up and before the click, so that only the button's own
        // requests are compared.
        const int before = requestsOf(readExport).size();
        UI_AlertMessageBox *box = popup->InnerBox();
        if (button == QLatin1String("cancel"))
            QTest::mouseClick(box->cancel_button, Qt::LeftButton);
        else if (button == QLatin1String("check"))
            QTest::mouseClick(box->check_button, Qt::LeftButton);
        else
            emit popup->CloseWnd();
        QTRY_VERIFY(VisiblePopups().isEmpty());
        QVERIFY(presented());
        // The whole list is compared, so a missing, repeated or reordered read state fails as well
        // as a wrong one.
        QCOMPARE(requestsOf(readExport).mid(before), reads);
        // Checks both directions: rows that only dismiss must not leave the group open in the main
        // window.
        QCOMPARE(TLMessageFrame::IsGroupChatting(quint64(kSafetyTeam)), opensGroup);
        QCOMPARE(TLAlertSound::GetInstance()->IsPlaying(), !stopsSound);
        // A main window left open would make the next row's check for an open group start from the
        // wrong state.
        if (TLMessageFrame::HasInstance())
            TLMessageFrame::getInstance()->onCloseUI();
        // Objects given to deleteLater() are deleted now, so the closed windows don't live on into
        // the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A checklist is offered when the crisis type has one in the user's own
    // organisation; its button opens it.
    void theChecklistButtonOpensTheCrisisTypesChecklist_data()
    {
        QTest::addColumn<qint64>("group");
        QTest::addColumn<int>("drill");
        QTest::addColumn<int>("kind");
        // A checklist moves the kind up by one: 2 becomes 3 for an alert, 18 becomes 19 for a
        // drill.
        QTest::newRow("alert") << kSafetyTeam << 0 << 3;
        QTest::newRow("drill") << kSafetyTeam << 1 << 19;
        // The type is still "Lockdown", but this group belongs to no organisation, so the drill
        // stays at kind 18 and offers no checklist.
        QTest::newRow("group of no organisation") << kGrade4 << 1 << 18;
    }

    void theChecklistButtonOpensTheCrisisTypesChecklist()
    {
        QFETCH(qint64, group);
        QFETCH(int, drill);
        QFETCH(int, kind);
        // The demo organisation has Lockdown checklists for the user's buildings.
        QVERIFY(deliver(AlertSlot, Alert({{"group_id", group}, {"drill", drill}, {"alert_type", "Lockdown"}})));
        QTRY_COMPARE(VisiblePopups().size(), 1);
        AlertPopupMessageBox *popup = VisiblePopups().first();
        QCOMPARE(popup->GetKind(), kind);
        // Kind 18 has no checklist button to click; for that row the kind itself is the whole
        // check.
        if (kind != 18) {
            QCOMPARE(VisibleButtons(popup), (QStringList{"Cancel", "Check", "Checklist"}));
            QTest::mouseClick(popup->InnerBox()->checklist_button, Qt::LeftButton);
            QTRY_VERIFY(Checklist::HasInstance() && Checklist::GetInstance()->isVisible());
            Checklist::GetUnInstance();
        }
    }

    // A read on another device closes the pop-up of its key once; another
    // state names no pop-up.
    void readStatesCloseTheirPopups_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QJsonObject>("event");
        QTest::addColumn<int>("readSlot");
        QTest::addColumn<QJsonObject>("read");
        QTest::addColumn<bool>("closed");

        // The same entry is listed twice on purpose: the second finds its pop-up already closed
        // and must do no harm.
        const auto alertRead = [](int state) {
            const QJsonObject entry{{"group_id", kSafetyTeam}, {"alert_id", 7001}, {"alert_state", state}};
            return QJsonObject{{"alerts", QJsonArray{entry, entry}}};
        };
        QTest::newRow("alert read") << int(AlertSlot) << Alert() << int(AlertReadSlot) << alertRead(1) << true;
        QTest::newRow("release read") << int(AlertReleaseSlot) << Release() << int(AlertReadSlot) << alertRead(2) << true;
        // State 2 stands for the release's pop-up, so an alert's pop-up of the same id stays open.
        QTest::newRow("alert, release read") << int(AlertSlot) << Alert() << int(AlertReadSlot) << alertRead(2) << false;
        QTest::newRow("unknown state") << int(AlertSlot) << Alert() << int(AlertReadSlot) << alertRead(3) << false;
        // A panic's end is read with state 2, which must also find the pop-up of a quit and not
        // just that of a release.
        QTest::newRow("panic quit by its end state")
            << int(PanicQuitSlot) << Panic() << int(PanicReadSlot)
            << QJsonObject{{"panics", QJsonArray{QJsonObject{{"group_id", kSafetyTeam}, {"panic_id", 7101}, {"panic_state", 2}}}}}
            << true;
    }

    void readStatesCloseTheirPopups()
    {
        QFETCH(int, slot);
        QFETCH(QJsonObject, event);
        QFETCH(int, readSlot);
        QFETCH(QJsonObject, read);
        QFETCH(bool, closed);
        QVERIFY(deliver(slot, event));
        QTRY_COMPARE(VisiblePopups().size(), 1);
        // Everything requested from here on is looked at, whatever its export, so that a read
        // state sent for the wrong kind of event would be noticed too.
        const int before = m_standIn.requests().size();
        QVERIFY(deliver(readSlot, read));
        QVERIFY(presented());
        // In rows where the pop-up must stay, presented() before this line gives a wrong close the
        // time to happen.
        QTRY_COMPARE(VisiblePopups().isEmpty(), closed);
        // Closing as read sends no read state back.
        QVERIFY(SettleStandIn(m_standIn));
        QStringList sent;
        const QJsonArray requests = m_standIn.requests();
        for (int index = before; index < requests.size(); ++index)
            sent << requests.at(index)[QLatin1String("export")].toString();
        // Looks for the common ending of the read-state exports instead of listing them one by
        // one.
        QVERIFY2(!sent.join(' ').contains(QLatin1String("SetReadedState")), qPrintable(sent.join(' ')));
    }


    // The bodies: escaped values under black labels, names in pinyin order,
    // the time on its label's line.
    void bodiesAreHtmlOfEscapedValues_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");

        // Each body ends with this part. The label keeps the time on its own line, so no break
        // follows it.
        const QString time = Label("Time: ", false, false) + TimeText(kTime);
        // Given as beta, Alpha, gamma and expected as Alpha, beta, gamma: the names are sorted
        // without regard to case, where a plain comparison would leave the order of capitals and
        // small letters to chance of spelling.
        const QJsonArray escalations{QJsonObject{{"group_id", 1}, {"group_name", "beta"}},
                                     QJsonObject{{"group_id", 2}, {"group_name", "Alpha"}},
                                     QJsonObject{{"group_id", 3}, {"group_name", "gamma"}}};
        TLMessageAlertInfo *p = TLMessageAlertInfo::GetInstance();
        // The builders run while the table is filled, which works because initTestCase() has
        // signed in by then. "Safety Team" isn't in the event and is looked up by its group id.
        // Markup in names, places and information is escaped, and only the address in the
        // information becomes a link.
        QTest::newRow("alert")
            << p->buildAlertHtml(Decoded(decodeCallbackAlertOrReleaseInfoStructOut,
                                         Alert({{"sender_name", "Jamie <b>&</b>"}, {"escalation_groups", escalations},
                                                {"alert_location_json", QJsonArray{QJsonObject{{"location_name", "Room <1>"}}}},
                                                {"alert_information", "Plan at https://example.org/a <now>"}})))
            << Label("Sender: ", true) + "Jamie &lt;b&gt;&amp;&lt;/b&gt;" + Label("From Group: ") + "Safety Team" +
                   Label("Escalation from: ") + "Alpha, beta, gamma" + Label("Location Details: ") + "Room &lt;1&gt;" +
                   Label("Information: ") +
                   "Plan at <a href=\"https://example.org/a\"style=\"color:#0599E9;\" >https://example.org/a</a> &lt;now&gt;" +
                   time;
        // The group's name comes from the broadcast object and not from group_id. An empty scope
        // is still shown, as "(0)" with nothing after it.
        QTest::newRow("broadcast with no scope")
            << p->buildAlertHtml(Decoded(decodeCallbackAlertOrReleaseInfoStructOut,
                                         Alert({{"is_broadcast_alert", true},
                                                {"broadcast_alert_obj", QJsonObject{{"prompt_window", true},
                                                                                    {"alert_group_name", "Grade 5 Teachers"},
                                                                                    {"alert_scope", QJsonArray()}}}})))
            << Label("Sender: ", true) + "Jamie Chen" + Label("From Group: ") + "Grade 5 Teachers" +
                   Label("Alert to More Groups: ", false, false) + "(0)<br>" + time;
        // The number in brackets counts the further groups in the list, two here; the alert's own
        // group stands above and isn't counted.
        QTest::newRow("fast alert")
            << p->buildAlertHtml(Decoded(
                   decodeCallbackAlertOrReleaseInfoStructOut,
                   Alert({{"is_fast_alert", true},
                          {"fast_alert_obj",
                           QJsonObject{{"prompt_window", true},
                                       {"fast_alert_group_list",
                                        QJsonArray{QJsonObject{{"group_id", 810005}, {"alert_id", 1}, {"group_name", "District Leadership"}},
                                                   QJsonObject{{"group_id", 810001}, {"alert_id", 2}, {"group_name", "Front Office"}}}}}}})))
            << Label("Sender: ", true) + "Jamie Chen" + Label("From Group: ") + "Safety Team" +
                   Label("Alert to More Groups: ", false, false) + "(2)<br>District Leadership, Front Office" + time;
        // In contrast to a broadcast's empty scope, an empty list drops the whole "Alert to More
        // Groups" part.
        QTest::newRow("fast alert to no further group")
            << p->buildAlertHtml(Decoded(decodeCallbackAlertOrReleaseInfoStructOut,
                                         Alert({{"is_fast_alert", true},
                                                {"fast_alert_obj", QJsonObject{{"prompt_window", true},
                                                                               {"fast_alert_group_list", QJsonArray()}}}})))
            << Label("Sender: ", true) + "Jamie Chen" + Label("From Group: ") + "Safety Team" + time;
        // Same builder as for a group, but the label changes to "Circle: " because of the kind of
        // group the id stands for.
        QTest::newRow("release in a circle")
            << p->buildAlertReleaseHtml(Decoded(decodeCallbackAlertReleaseInfoStructOut,
                                                Release({{"group_id", kBusDutyCircle}, {"alert_information", "All clear"}})))
            << Label("Released by: ", true) + "Jamie Chen" + Label("Circle: ") + "Bus Duty Circle" +
                   Label("Information: ") + "All clear" + time;
        // A name carried by the event takes precedence over the name that belongs to its group_id.
        QTest::newRow("release of another group's alert")
            << p->buildAlertReleaseHtml(Decoded(decodeCallbackAlertReleaseInfoStructOut,
                                                Release({{"alert_group_name", "Grade 5 Teachers"}})))
            << Label("Released by: ", true) + "Jamie Chen" + Label("From Group: ") + "Grade 5 Teachers" + time;
        QTest::newRow("panic")
            << p->buildPanicStartedHtml(Decoded<CallbackPanicStartOrQuitInfoStructOut>(decodeCallbackPanicStartOrQuitInfoStructOut, Panic()))
            << Label("Sender: ", true) + "Jamie Chen" + Label("Group: ") + "Safety Team" + time;
        QTest::newRow("panic quit in a circle")
            << p->buildPanicQuitHtml(Decoded<CallbackPanicStartOrQuitInfoStructOut>(decodeCallbackPanicStartOrQuitInfoStructOut, Panic({{"group_id", kBusDutyCircle}})))
            << Label("Quit by: ", true) + "Jamie Chen" + Label("Circle: ") + "Bus Duty Circle" + time;
        // sender_name is whoever released the panic and panic_start_name whoever started it;
        // mixing them up would swap the two lines.
        QTest::newRow("panic release")
            << p->buildPanicReleasedHtml(Decoded(decodeCallbackPanicReleaseInfoStructOut,
                                                 Panic({{"sender_name", "Alex Moreno"}, {"panic_start_name", "Jamie Chen"}})))
            << Label("Released by: ", true) + "Alex Moreno" + Label("Panic sender: ") + "Jamie Chen" + Label("Group: ") +
                   "Safety Team" + time;
        // The check-in and task start builders also report whether the group is muted. The value
        // isn't looked at here; startBuildersTellTheMuteFlag() does that.
        bool muted = false;
        QTest::newRow("check-in alias for a member")
            << p->buildCheckInStartedHtml(Decoded(decodeCallbackCheckInInfoStructOut,
                                                  CheckIn({{"sender_alias", "Coach J"}}, kBusDutyCircle)),
                                          &muted)
            << Label("Sender: ", true) + "Coach J" + Label("Group: ") + "Bus Duty Circle" + time;
        // Same alias as in the row before, but in a group where the user is a manager, so the real
        // name is shown.
        QTest::newRow("check-in name for a manager")
            << p->buildCheckInStartedHtml(Decoded(decodeCallbackCheckInInfoStructOut, CheckIn({{"sender_alias", "Coach J"}})),
                                          &muted)
            << Label("Sender: ", true) + "Jamie Chen" + Label("Group: ") + "Safety Team" + time;
        // An alias made only of blanks counts as none; otherwise the sender's line would look
        // empty.
        QTest::newRow("check-in blank alias")
            << p->buildCheckInStartedHtml(Decoded(decodeCallbackCheckInInfoStructOut,
                                                  CheckIn({{"sender_alias", "   "}}, kBusDutyCircle)),
                                          &muted)
            << Label("Sender: ", true) + "Jamie Chen" + Label("Group: ") + "Bus Duty Circle" + time;
        // The address stays plain text here, unlike in an alert's information, while the angle
        // brackets are escaped just the same.
        QTest::newRow("task information is only escaped")
            << p->buildTaskStartedHtml(Decoded<BllTaskMStartInfoStructOut>(decodeBllTaskMCloseInfoStructOut,
                                               Handled("taskm_id", "taskm_name",
                                                       {{"handle_information", "See https://example.org <x>"}})),
                                       &muted)
            << Label("Started by: ", true) + "Jamie Chen" + Label("Group: ") + "Safety Team" + Label("Information: ") +
                   "See https://example.org &lt;x&gt;" + time;
        QTest::newRow("assessment team")
            << p->buildAssessmentCompletedHtml(
                   Decoded<BllCallbackAssessmentCloseInfoStructOut>(decodeBllCallbackAssessmentCloseInfoStructOut, Handled("assessment_id", "assessment_name")))
            << Label("Completed by: ", true) + "Jamie Chen" + Label("Team: ") + "Safety Team" + time;
    }

    void bodiesAreHtmlOfEscapedValues()
    {
        QFETCH(QString, body);
        QFETCH(QString, expected);
        QCOMPARE(body, expected);
    }

    // Marks stacked on the letters of an alert's information reach far above
    // and below its line: the pop-up paints them within the information's
    // own line, so the lines around it look as they do beside a plain text.
    void stackedMarksStayInTheirLine_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QJsonObject>("event");
        // The location adds lines of its own around the information, so there are neighbours on
        // which a mark could spill.
        QTest::newRow("alert") << int(AlertSlot)
                               << Alert({{"alert_location_json", QJsonArray{QJsonObject{{"location_name", "Gym"}}}}});
        QTest::newRow("release") << int(AlertReleaseSlot) << Release();
    }

    void stackedMarksStayInTheirLine()
    {
        QFETCH(int, slot);
        QFETCH(QJsonObject, event);
        // Shows the event with the given information and returns its painted lines, or an empty
        // list if no pop-up came. The screen is cleared before it returns, so that the next call
        // again finds exactly one pop-up.
        const auto painted = [&](qint64 id, const QString &information) {
            event.insert(QStringLiteral("alert_id"), double(id));
            event.insert(QStringLiteral("alert_information"), information);
            QList<QPair<QString, QImage>> lines;
            if (deliver(slot, event) && QTest::qWaitFor([] { return VisiblePopups().size() == 1; }, kSlowWaitMs))
                lines = PaintedLines(VisiblePopups().first()->InnerBox()->detail_view);
            clearScreen();
            return lines;
        };
        const QString marked = WithStackedMarks(QStringLiteral("Hold"));
        // The two runs use different alert ids, as they are separate events that must each show a
        // pop-up. Apart from the id, only the marks differ.
        const QList<QPair<QString, QImage>> beside = painted(7051, marked);
        const QList<QPair<QString, QImage>> plain = painted(7052, QStringLiteral("Hold"));
        // Guards against comparing two empty or nearly empty lists, which would agree without
        // showing anything.
        QVERIFY(plain.size() > 4);
        QCOMPARE(beside.size(), plain.size());
        const LineComparison lines = CompareLines(beside, plain);
        // Only the information's own line may look different: with eight lines, seven must be
        // alike.
        QCOMPARE(lines.alike, plain.size() - 1);
        QVERIFY2(lines.paintedOtherwise.isEmpty(), qPrintable(lines.paintedOtherwise.join(" | ")));
    }

    // The labels' size follows the screen's scale factor.
    void labelSizesFollowTheScale_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<QString>("size");
        QTest::newRow("1.0") << qreal(96) << QStringLiteral("15");
        // 106 / 96 is about 1.104, which is taken as a scale of 1.1, and 15 * 1.1 gives 16.5. The
        // fraction has to survive into the style text.
        QTest::newRow("1.1") << qreal(106) << QStringLiteral("16.5");
    }

    void labelSizesFollowTheScale()
    {
        QFETCH(qreal, dpi);
        QFETCH(QString, size);
        SetLogicalDpiSource([dpi] { return dpi; });
        const QString body = m_presenter->buildPanicStartedHtml(Decoded<CallbackPanicStartOrQuitInfoStructOut>(decodeCallbackPanicStartOrQuitInfoStructOut, Panic()));
        // The source is reset before the check, because a failing QVERIFY returns at once and
        // would leave the changed scale to later cases.
        SetLogicalDpiSource({});
        // Only the first label is compared; it already carries the size.
        QVERIFY(body.startsWith(Label("Sender: ", true, true, size)));
    }

    // The mute flag of the four start builders.
    void startBuildersTellTheMuteFlag()
    {
        bool muted = false;
        // The group is the one the user has muted, so the builder must set the flag. The HTML it
        // returns isn't needed here.
        m_presenter->buildRosterEventStartedHtml(
            Decoded(decodeBllRosterEventInfoStructOut, Handled("roster_event_id", "group_name", {{"group_id", kGrade4}})),
            &muted);
        QVERIFY(muted);
        // The flag is still true from the call before, so this also shows that a builder writes
        // false and doesn't merely leave the value alone.
        m_presenter->buildAssessmentStartedHtml(
            Decoded<BllCallbackAssessmentStartInfoStructOut>(decodeBllCallbackAssessmentCloseInfoStructOut, Handled("assessment_id", "assessment_name")), &muted);
        QVERIFY(!muted);
    }

    // The window itself: its kinds, its exits and its registry entry.
    void popupKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        // The code that the "OK" button reports: 2 for the pop-ups of an open group's events, 1
        // for those that announce an end.
        QTest::addColumn<int>("okCode");
        QTest::newRow("1") << 1 << "Alert Released" << QStringList{"OK"} << 1;
        QTest::newRow("3") << 3 << "Alert" << QStringList{"Cancel", "Check", "Checklist"} << 1;
        QTest::newRow("8") << 8 << "Panic" << QStringList{"OK"} << 2;
        QTest::newRow("9") << 9 << "Panic Released" << QStringList{"OK"} << 1;
        QTest::newRow("12") << 12 << "Check In" << QStringList{"OK"} << 2;
        QTest::newRow("15") << 15 << "Roster Event" << QStringList{"OK"} << 2;
        QTest::newRow("24") << 24 << "Threat Assessment" << QStringList{"OK"} << 2;
        QTest::newRow("25") << 25 << "Threat Assessment Completed" << QStringList{"OK"} << 1;
        // A kind without a title or buttons of its own still makes a window, which can only be
        // closed as a window and then reports 1.
        QTest::newRow("unknown") << 5 << QString() << QStringList() << 1;
    }

    void popupKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(int, okCode);
        // Built directly and without SetEventInfo(), so the window stands for no event and the
        // case sees only what the kind decides.
        auto *popup = new AlertPopupMessageBox(QString(), QStringLiteral("<b>body</b>"), kind, nullptr);
        popup->show();
        QCOMPARE(popup->InnerBox()->title_label->text(), title);
        QCOMPARE(VisibleButtons(popup), buttons);
        QVERIFY(popup->InnerBox()->message_view->isHidden());
        QCOMPARE(popup->InnerBox()->detail_view->toPlainText(), QStringLiteral("body"));
        // The longest title, "Threat Assessment Completed", belongs to kind 25, the one kind here
        // with the wider window.
        QCOMPARE(popup->InnerBox()->width(), kind == 25 ? 350 : 320);
        QSignalSpy codes(popup, &AlertPopupMessageBox::SigButtonClicked);
        QTest::keyClick(popup, Qt::Key_Escape);
        // Escape must not dismiss an alert; a stray key press would otherwise take it away unread.
        QVERIFY(popup->isVisible());
        if (!buttons.isEmpty())
            QTest::mouseClick(popup->InnerBox()->cancel_button, Qt::LeftButton);
        else
            popup->close();
        // One exit reports exactly one code, whether it came from a button or from closing the
        // window.
        QCOMPARE(codes.size(), 1);
        QCOMPARE(codes.first().first().toInt(), buttons.isEmpty() ? 1 : okCode);
        // The window was created here with new and has no parent, so the case itself must dispose
        // of it.
        popup->Dispose();
    }

    // Whichever window of an event exits first sends its read state; a
    // second exit sends none; only the registered window can be closed as read.
    void oneReadStatePerEvent()
    {
        // Two windows of one event, both of kind 2 with id 7601, so both have the key "2_7601".
        auto *first = new AlertPopupMessageBox(QString(), QString(), 2, nullptr);
        auto *second = new AlertPopupMessageBox(QString(), QString(), 2, nullptr);
        first->SetEventInfo(kSafetyTeam, 2, 7601);
        second->SetEventInfo(kSafetyTeam, 2, 7601);
        // The first window to claim a key keeps it; the second doesn't replace it.
        QCOMPARE(AlertPopupMessageBox::Registered(QStringLiteral("2_7601")), first);
        QSignalSpy firstCodes(first, &AlertPopupMessageBox::SigButtonClicked);
        QSignalSpy secondCodes(second, &AlertPopupMessageBox::SigButtonClicked);
        const QString reads = QStringLiteral("NoticeGroupAlertMessageSetReadedState");
        const int before = requestsOf(reads).size();
        // The window that isn't registered exits first and still sends the event's one read state.
        second->onCloseWnd();
        first->onOkBtnClicked();
        first->onCloseWnd();
        QCOMPARE(secondCodes.size(), 1);
        // The other window's two exits each report a code to their listener, but neither sends a
        // read state again.
        QCOMPARE(firstCodes.size(), 2);
        QCOMPARE(requestsOf(reads).size(), before + 1);
        // The event has been dealt with, so its entry is gone although the first window still
        // exists.
        QVERIFY(!AlertPopupMessageBox::Registered(QStringLiteral("2_7601")));
        // Once unregistered, closing as read does nothing.
        first->CloseAsRead();
        QCOMPARE(firstCodes.size(), 2);
        second->Dispose();
        first->Dispose();
        // A disposed window's key may be reused by a new window of the event.
        auto *third = new AlertPopupMessageBox(QString(), QString(), 2, nullptr);
        third->SetEventInfo(kSafetyTeam, 2, 7601);
        // The earlier read must not block the key for good, or a new window of the event could not
        // be closed as read.
        QCOMPARE(AlertPopupMessageBox::Registered(QStringLiteral("2_7601")), third);
        // Disposing of a window without a button press also removes its entry, so the registry
        // never keeps a pointer to a window that is gone.
        third->Dispose();
        QVERIFY(!AlertPopupMessageBox::Registered(QStringLiteral("2_7601")));
    }

    // Group and channel changes are kept until the main window is ready;
    // the channel changes are handed over once.
    void changesWaitForTheMainWindow()
    {
        // With nothing kept back, asking for the channel changes must not emit anything.
        QSignalSpy channels(m_presenter, &TLMessageAlertInfo::SigCallbackSubscribedChannelModifyInfo);
        m_presenter->GetOfflineChannelInfo();
        QCOMPARE(channels.size(), 0);
        QList<NoticeGroupListItemInfo> groups;
        // A null list is accepted and ignored, which the second call with a real list contrasts.
        m_presenter->GetOfflineMessageGroupInfo(nullptr);
        m_presenter->GetOfflineMessageGroupInfo(&groups);
        QVERIFY(groups.isEmpty());
    }

    // While the workstation is locked an alert also leaves its notice with
    // the tray; its release takes it away even when it shows no pop-up.
    void theTrayKeepsTheLockedNotices()
    {
        // A global flag that clearScreen() doesn't reset, so the case turns it off again itself.
        g_isLockScreen = true;
        QVERIFY(deliver(AlertSlot, Alert()));
        QVERIFY(deliver(PanicStartSlot, Panic()));
        QTRY_COMPARE(TLTrayIcon::GetInstance()->EmergencyKeys().size(), 2);
        QStringList keys = TLTrayIcon::GetInstance()->EmergencyKeys();
        keys.sort();
        // Alerts are kept as alert id and kind, "7001_2", and panics as group and panic sender,
        // "810002_100002". The panic's notice id 7101 plays no part.
        QCOMPARE(keys, (QStringList{"7001_2", "810002_100002"}));
        QVERIFY(deliver(AlertReleaseSlot, Release({{"prompt_window", false}})));
        // Released by a third member. The notice is still found because its key uses
        // panic_sender_id, which is unchanged, and not the releaser's id.
        QVERIFY(deliver(PanicReleaseSlot, Panic({{"sender_id", 100003}})));
        QTRY_VERIFY(TLTrayIcon::GetInstance()->EmergencyKeys().isEmpty());
        g_isLockScreen = false;
    }

    // While locked, a drill's notice is a drill's, an alert's an alert's.
    void aLockedDrillIsNoticedAsADrill()
    {
        g_isLockScreen = true;
        QVERIFY(deliver(AlertSlot, Alert({{"alert_id", 7011}, {"drill", 1}})));
        // Sent one second later, so that the order of newestFirst() is settled: 7012 comes before
        // 7011.
        QVERIFY(deliver(AlertSlot, Alert({{"alert_id", 7012}, {"send_time", kTime + 1000}})));
        QTRY_COMPARE(TLTrayIcon::GetInstance()->EmergencyKeys().size(), 2);
        const QList<TrayEmergencyInfoStruct> notices = TLTrayIcon::GetInstance()->newestFirst();
        QCOMPARE(notices.at(0).id, 7012);
        QVERIFY(!notices.at(0).drill);
        QCOMPARE(notices.at(1).id, 7011);
        QVERIFY(notices.at(1).drill);
        // Releases both without a pop-up, so the tray is empty again for the cases that follow.
        for (qint64 id : {7011, 7012})
            QVERIFY(deliver(AlertReleaseSlot, Release({{"alert_id", id}, {"prompt_window", false}})));
        QTRY_VERIFY(TLTrayIcon::GetInstance()->EmergencyKeys().isEmpty());
        g_isLockScreen = false;
    }

    // While no sound output exists every alert's pop-up says its siren
    // cannot play, after the one box that said it first has been dismissed;
    // once an output is back a pop-up says nothing of it.
    void eachSilentAlertSaysSo()
    {
        // Gives the line's text, or an empty one while it is hidden, so that both states can be
        // checked with one comparison.
        const auto noticeOf = [](AlertPopupMessageBox *popup) {
            const QLabel *label = popup->InnerBox()->sound_notice_label;
            return label->isVisibleTo(popup) ? label->text() : QString();
        };
        m_pulse.Stop();
        // Two alerts in turn, with the screen cleared after each, show that the line is repeated
        // per pop-up and not just for the first.
        for (qint64 id : {7621, 7622}) {
            QVERIFY(deliver(AlertSlot, Alert({{"alert_id", id}})));
            QTRY_COMPARE(VisiblePopups().size(), 1);
            QVERIFY(presented());
            AlertPopupMessageBox *popup = VisiblePopups().first();
            QTRY_COMPARE(noticeOf(popup), TLAlertSound::NoOutputText());
            // The extra line must not crowd out the button that dismisses the alert.
            QVERIFY(popup->InnerBox()->cancel_button->isVisible());
            clearScreen();
        }
        // Two silent alerts but a single box: the box speaks once for the whole outage, the
        // pop-ups each for themselves.
        QCOMPARE(TakeShownNotices().size(), 1);

        QVERIFY(m_pulse.Start());
        QVERIFY(deliver(AlertSlot, Alert({{"alert_id", 7623}})));
        QTRY_VERIFY(TLAlertSound::GetInstance()->IsPlaying());
        QVERIFY(presented());
        QCOMPARE(noticeOf(VisiblePopups().first()), QString());
    }

    // A pop-up that says its siren cannot play stops saying so once the
    // sound server is back with its outputs and the siren plays on them.
    void theSilentLineGoesOnceTheSirenPlays()
    {
        TLAlertSound *sound = TLAlertSound::GetInstance();
        m_pulse.Stop();
        QVERIFY(deliver(AlertSlot, Alert({{"alert_id", 7631}})));
        QTRY_COMPARE(VisiblePopups().size(), 1);
        QVERIFY(presented());
        // Guarded, since the case waits for the server's return and has to notice if the pop-up is
        // deleted meanwhile.
        QPointer<AlertPopupMessageBox> popup = VisiblePopups().first();
        const QLabel *line = popup->InnerBox()->sound_notice_label;
        QTRY_VERIFY(line->isVisibleTo(popup));
        // Takes the outage's box away, so that it isn't counted by a later case.
        TakeShownNotices();

        QVERIFY(m_pulse.Start());
        // No new event is delivered: the siren of the alert still on the screen has to start by
        // itself. The longer wait allows for the server's start.
        QTRY_VERIFY_WITH_TIMEOUT(sound->IsPlaying(), kSlowWaitMs);
        // The label belongs to the pop-up, so the pop-up must still exist before the label is
        // looked at below.
        QVERIFY(popup);
        QTRY_VERIFY(!line->isVisibleTo(popup));
    }

    // The sound server goes away while a siren plays and comes back while
    // the client runs: the siren ends with it, the alert in between says
    // once that its siren cannot play, and the next alert's siren reaches
    // every output of the new server.
    void aSirenPlaysOnceTheSoundServerIsBack()
    {
        TLAlertSound *sound = TLAlertSound::GetInstance();
        QVERIFY(deliver(AlertSlot, Alert({{"alert_id", 7601}})));
        QTRY_VERIFY(sound->IsPlaying());
        m_pulse.Stop();
        // The player must notice that the server has gone, not go on reporting a siren that no one
        // hears.
        QTRY_VERIFY(!sound->IsPlaying());
        clearScreen();

        QVERIFY(deliver(AlertSlot, Alert({{"alert_id", 7602}})));
        QTRY_COMPARE(VisiblePopups().size(), 1);
        QVERIFY(presented());
        QVERIFY(!sound->IsPlaying());
        QStringList told;
        // The condition is evaluated again and again until it holds, and each evaluation takes the
        // notices shown since the last. Adding them to the list keeps them all.
        QTRY_VERIFY(!(told += TakeShownNotices()).isEmpty());
        clearScreen();

        QVERIFY(m_pulse.Start());
        QVERIFY(deliver(AlertSlot, Alert({{"alert_id", 7603}})));
        QTRY_VERIFY(sound->IsPlaying());
        // The two outputs that the test's own server offers; the siren must play on both and not
        // just on a default one.
        const QSet<QString> everyOutput{QStringLiteral("speakers"), QStringLiteral("headset")};
        QTRY_COMPARE_WITH_TIMEOUT(m_pulse.OwnSinks(), everyOutput, kSlowWaitMs);
        QVERIFY(presented());
        // Collects what came after the server's return as well, so the comparison below also fails
        // on a second box.
        told += TakeShownNotices();
        QCOMPARE(told, QStringList{QStringLiteral("Notification: Sorry, sirens cannot play: no sound output is "
                                                  "available on this computer.")});
    }
};

// Qt Test runs the private slots in the order of their declaration, which is what puts
// heldBackEventsWaitForTheMainWindow() first. The class is defined in a source file, so the moc
// output has to be included below it.
QTEST_MAIN(TstIncomingEvents)
#include "tst_incoming_events.moc"
