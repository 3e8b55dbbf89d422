#include "alert/org_alert.h"
#include "alert/org_alert_message_box.h"
#include "alert/tl_org_alert_info.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_event_counter.h"
#include "tl_org_alert_test_support.h"
#include "tl_alert_sound.h"
#include "tl_online_state.h"
#include "tl_pulse_audio_fixture.h"
#include "tl_signed_in_identity.h"
#include "tl_siren_after_end.h"
#include "tl_slow_wait.h"
#include "ui_alert_message_box.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The organisation alert handler and its pop-ups through the real bridge:
// events injected at the stand-in, the tray, sounds and checklist recorded.
namespace {

constexpr int kAlertSlot = 226;
constexpr int kListSlot = 225;
constexpr int kUpdateSlot = 228;
constexpr int kReadElsewhereSlot = 292;
// The alert that the demo account already has at sign-in. It is 2^32 + 1001, so an id cut to 32
// bits anywhere on the way would arrive as 1001 and fail the comparisons.
constexpr qint64 kDemoAlert = 4294968297;

QString Text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Builds a complete new-alert event. Each entry of fields replaces the default of the same name or
// adds a name that the defaults lack, so a case spells out only what it changes.
QJsonObject Alert(qint64 id, const QJsonObject &fields = {})
{
    // The unit names are out of order and of mixed case on purpose of the checks below: the tray
    // must list "A wing, b office" and "amber, Zed", while a case-sensitive sort would put "Zed"
    // first.
    QJsonObject alert{{"exist_alert", false},
                      {"need_play", true},
                      {"sound_type", 3},
                      {"alert_id", QJsonValue(id)},
                      {"type", 1},
                      {"alert_type", "Lockdown"},
                      {"action", "Hold"},
                      {"alert_info", "Stay <inside>"},
                      {"alert_time", 1766822400},
                      {"sender_account", "dana.whitfield"},
                      {"sender_name", "Dana Whitfield"},
                      {"sender_unit", QJsonArray{QJsonObject{{"unit_name", "b office"}}, QJsonObject{{"unit_name", "A wing"}}}},
                      {"alert_scope", 3},
                      {"alert_units", QJsonArray{QJsonObject{{"unit_name", "Zed"}}, QJsonObject{{"unit_name", "amber"}}}}};
    for (auto field = fields.begin(); field != fields.end(); ++field)
        alert.insert(field.key(), field.value());
    return alert;
}

} // namespace

class TestOrgAlertHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void signInListsWithoutPopUps();
    void newAlert_data();
    void newAlert();
    void repeatedAndWideIds();
    void release_data();
    void release();
    void releaseEndsItsOwnSiren_data();
    void releaseEndsItsOwnSiren();
    void aSirenIsNeverHeldOffByTheReleaseSound_data();
    void aSirenIsNeverHeldOffByTheReleaseSound();
    void peersAlertAndItsRelease();
    void popUpsLeaveOutWhatTheAlertLacks_data();
    void popUpsLeaveOutWhatTheAlertLacks();
    void senderUpdate();
    void directoryFillsOwnUnit();
    void readElsewhere_data();
    void readElsewhere();
    void popUpAnswers_data();
    void popUpAnswers();
    void handlerActsOnAnswers();
    void listDrainsOnePerTick();
    void popUpBodyEscapes();

private:
    // Sends one event through the given slot and returns only after settle(), so the caller can
    // check the outcome on the next line. Work that the handler does on its list timer is not
    // covered by this.
    void inject(int slot, const QJsonObject &event);
    // Waits until every injected event has reached the handler.
    void settle();
    // The real sound service takes over the sounds (the tray stays a
    // recorder) and alert 7001 comes with a siren.
    void soundAnAlertsSiren();

    PulseAudioFixture m_pulse;
    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    // Both pointers refer to singletons fetched in initTestCase(), so no case may delete them.
    BLLController *m_controller = nullptr;
    TLOrgAlertInfo *m_handler = nullptr;
    // Outputs and signals in the order they came. Cases compare the whole list, so an extra call
    // fails a case just as a lacking one does.
    QStringList m_calls;
    // The one key for which the hasChecklist output answers yes. The handler asks while it handles
    // an alert, so a case must set this before it injects.
    QString m_checklistKey;
    // Copy of the recording outputs, with which cleanup() undoes the switch made by
    // soundAnAlertsSiren().
    TLOrgAlertOutputs m_recorders;
};

void TestOrgAlertHandler::initTestCase()
{
    // A skip here, before any case has run, skips the whole test: without the audio fixture the
    // siren cases could not tell a silent handler from a silent machine.
    if (!m_pulse.Start())
        QSKIP(qPrintable(m_pulse.Failure()));
    // Sound files go by relative names such as audio/alert_sound_1.wav, and relative names resolve
    // against the working directory.
    QDir::setCurrent(QStringLiteral(TL_BIN_DIR));
    QVERIFY(PrepareDemoHome(m_home, m_standIn));
    // A siren's limit counts on a clock held still: however slow the machine,
    // no siren a check looks at ends by its own time.
    TLAlertSound::GetInstance()->SetClock([] { return qint64(1700000000000); });
    SetOnlineCheck([] { return true; });
    m_controller = BLLController::GetInstance();
    m_handler = TLOrgAlertInfo::GetInstance();
    TLOrgAlertOutputs outputs;
    // Kind, action and id come first, then the texts between bars. A default new alert 7001 gives
    // "tray 1 1 7001|Lockdown:Hold|Dana Whitfield|1766822400000|A wing, b office|amber, Zed"; a
    // release has 2 as its action.
    outputs.trayNotify = [this](const TrayEmergencyInfoStruct &info) {
        m_calls << QStringLiteral("tray %1 %2 %3|%4|%5|%6|%7|%8")
                       .arg(info.kind)
                       .arg(info.action)
                       .arg(info.id)
                       .arg(info.info, info.sender)
                       .arg(info.time)
                       .arg(info.sender_detail, info.receivers);
    };
    outputs.playOrgAlert = [this](quint8 type, const QString &event) {
        m_calls << QStringLiteral("play %1 for %2").arg(type).arg(event);
    };
    outputs.playRelease = [this] { m_calls << "release sound"; };
    outputs.playNotice = [this] { m_calls << "notice sound"; };
    outputs.stopShortSound = [this] { m_calls << "stop short sound"; };
    outputs.stopEvent = [this](const QString &event) { m_calls << "end " + event; };
    // A question rather than an action, so it answers without leaving a record; the expected call
    // lists therefore never mention it.
    outputs.hasChecklist = [this](const QString &key) { return key == m_checklistKey; };
    outputs.showChecklist = [this](const QString &key) { m_calls << "checklist " + key; };
    m_recorders = outputs;
    m_handler->SetOutputs(outputs);
    // The signals write to the same list as the outputs, which lets a case check that the tray and
    // the sound come before the append. These connections last for the whole run and keep
    // recording when the outputs are swapped.
    connect(m_handler, &TLOrgAlertInfo::SigAppendAlertInfo, this,
            [this](CallbackV50BizAlertInfoStructOut a) { m_calls << QStringLiteral("append %1").arg(a.alert_id); });
    connect(m_handler, &TLOrgAlertInfo::SigReleaseAlertInfo, this,
            [this](CallbackV50BizAlertInfoStructOut a) { m_calls << QStringLiteral("released %1").arg(a.alert_id); });
    connect(m_handler, &TLOrgAlertInfo::SigUpdateAlertInfo, this, [this](CallbackV50BizAlertInfoStructOut a) {
        // value(0) yields a default unit when the list is empty, so an update without units
        // records a blank name instead of reading past the end.
        m_calls << QStringLiteral("update %1 %2 %3").arg(a.alert_id).arg(a.sender_account, a.sender_unit.value(0).unit_name);
    });
    connect(m_handler, &TLOrgAlertInfo::SigClearAllAlert, this, [this] { m_calls << "clear"; });
    connect(m_handler, &TLOrgAlertInfo::orgAlertStatusInfo, this,
            [this](bool on) { m_calls << QStringLiteral("status %1").arg(on); });
}

// Runs before every data row, not just before every test function, so each row starts from a new
// sign-in with the demo alert as the only one listed.
void TestOrgAlertHandler::init()
{
    QVERIFY(StartDemoSession(m_standIn, m_controller));
    // directoryFillsOwnUnit() depends on both names: one of its alerts matches the signed-in user
    // by account, the other by full name.
    SetLoginnedAccount("alex.moreno");
    SetMyFullName("Alex Moreno");
    // The sign-in list reaches the table through a timer, so the append alone is not enough. Only
    // when draining has ended as well can no late call of the sign-in fall into the case's own
    // record.
    QTRY_VERIFY_WITH_TIMEOUT(m_calls.contains(QStringLiteral("append %1").arg(kDemoAlert)) && !m_handler->IsDraining(),
                             kSlowWaitMs);
    m_calls.clear();
    m_checklistKey.clear();
}

void TestOrgAlertHandler::cleanup()
{
    // The recorders go back first, so that nothing the following steps set off reaches the real
    // sound outputs.
    m_handler->SetOutputs(m_recorders);
    if (TLAlertSound::HasInstance())
        TLAlertSound::GetInstance()->StopPlaying();
    // An empty list leaves the table empty for the next case.
    m_handler->onV50BizAlertListInfo(CallbackV50BizAlertListInfoStructOut());
    // Waits for the list timer to finish, as a drain still under way would go on into the next
    // case.
    QTRY_VERIFY(!m_handler->IsDraining());
    // deleteLater() keeps the widgets alive while the loop runs over them; the deferred deletes
    // are carried out below.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<OrgAlertMessageBox *>(window))
            window->deleteLater();
    if (OrgAlert::HasInstance())
        OrgAlert::GetInstance()->close();
    TakeShownBoxes();
    // Deferred deletes otherwise wait for an event loop to get to them. A box left over could
    // still be found by its key, and the rows reuse keys such as 4_7001.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Comes last because the steps above may themselves have made the handler record something.
    m_calls.clear();
}

void TestOrgAlertHandler::cleanupTestCase()
{
    BLLController::GetUnInstance();
}

void TestOrgAlertHandler::inject(int slot, const QJsonObject &event)
{
    m_standIn.inject(slot, {Text(event)});
    settle();
}

void TestOrgAlertHandler::soundAnAlertsSiren()
{
    // Starts from the handler's own default outputs and replaces only the tray by one that does
    // nothing, so no output writes to m_calls from here on; the connected signals still do.
    TLOrgAlertOutputs real = TLOrgAlertInfo::DefaultOutputs();
    real.trayNotify = [](const TrayEmergencyInfoStruct &) {};
    m_handler->SetOutputs(real);
    // Sound type 1 plays audio/alert_sound_1.wav, the file that the siren cases expect to be
    // sounding at first.
    inject(kAlertSlot, Alert(7001, {{"sound_type", 1}}));
}

void TestOrgAlertHandler::settle()
{
    m_standIn.drain();
    // The bridge queues each signal to the GUI thread, and the handler queues once more.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}


// init() has already waited for the sign-in list, so the case has only to look: the alert is in
// the table, but no box with the key of a new alert exists.
void TestOrgAlertHandler::signInListsWithoutPopUps()
{
    const QList<CallbackV50BizAlertInfoStructOut> alerts = m_handler->GetAlertList();
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts.first().alert_id, kDemoAlert);
    QCOMPARE(alerts.first().sender_name, QString("Jamie Chen"));
    QVERIFY(!OrgAlertMessageBox::OpenBox(QStringLiteral("4_%1").arg(kDemoAlert)));
}

// boxKind is the kind of box expected: 0 for none, 4 for a plain new alert, 6 for one that offers
// a checklist. calls is the exact record, in order.
void TestOrgAlertHandler::newAlert_data()
{
    QTest::addColumn<QJsonObject>("fields");
    QTest::addColumn<QString>("checklist");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("boxKind");

    // The first marker takes the title, the second the receivers. The event's time is in seconds
    // and the tray's in milliseconds, hence 1766822400 becomes 1766822400000.
    const QString tray = "tray 1 1 7001|%1|Dana Whitfield|1766822400000|A wing, b office|%2";
    const QStringList shown{"append 7001", "status 1"};
    QTest::newRow("new, with sound") << QJsonObject() << QString()
                                     << QStringList{tray.arg("Lockdown:Hold", "amber, Zed"), "play 3 for org_alert_7001"} + shown << 4;
    // exist_alert marks an alert as known already: it is listed and the status goes on, but tray,
    // sound and box stay out although need_play is true.
    QTest::newRow("known before") << QJsonObject{{"exist_alert", true}} << QString() << shown << 0;
    QTest::newRow("silent") << QJsonObject{{"need_play", false}} << QString()
                            << QStringList{tray.arg("Lockdown:Hold", "amber, Zed")} + shown << 4;
    // An action of spaces alone counts as none, and the colon goes with it. An action with text in
    // it keeps its padding, as the next row shows with "Lockdown: Hold ".
    QTest::newRow("blank action") << QJsonObject{{"action", "   "}, {"need_play", false}} << QString()
                                  << QStringList{tray.arg("Lockdown", "amber, Zed")} + shown << 4;
    QTest::newRow("padded action") << QJsonObject{{"action", " Hold "}, {"need_play", false}} << QString()
                                   << QStringList{tray.arg("Lockdown: Hold ", "amber, Zed")} + shown << 4;
    // With scope 2 the receivers are the district's name instead of the units; a name of spaces
    // alone falls back to "All units".
    QTest::newRow("whole district, blank name")
        << QJsonObject{{"alert_scope", 2}, {"district_name", "  "}, {"need_play", false}} << QString()
        << QStringList{tray.arg("Lockdown:Hold", "All units")} + shown << 4;
    QTest::newRow("whole district, named")
        << QJsonObject{{"alert_scope", 2}, {"district_name", "Harbour Valley"}, {"need_play", false}} << QString()
        << QStringList{tray.arg("Lockdown:Hold", "Harbour Valley")} + shown << 4;
    QTest::newRow("alert group") << QJsonObject{{"alert_scope", 4}, {"alert_group_name", "Bus Drivers"}, {"need_play", false}}
                                 << QString() << QStringList{tray.arg("Lockdown:Hold", "Bus Drivers")} + shown << 4;
    // A scope that the handler does not know leaves the receivers blank, but the alert is still
    // notified, listed and shown.
    QTest::newRow("unknown scope") << QJsonObject{{"alert_scope", 9}, {"need_play", false}} << QString()
                                   << QStringList{tray.arg("Lockdown:Hold", "")} + shown << 4;
    // The checklist is looked up by the full title, type and action joined by a colon. The box
    // becomes kind 6 but keeps its key with the 4.
    QTest::newRow("with checklist") << QJsonObject{{"need_play", false}} << QString("Lockdown:Hold")
                                    << QStringList{tray.arg("Lockdown:Hold", "amber, Zed")} + shown << 6;
}

void TestOrgAlertHandler::newAlert()
{
    QFETCH(QJsonObject, fields);
    QFETCH(QString, checklist);
    QFETCH(QStringList, calls);
    QFETCH(int, boxKind);
    // Set before the event goes in, because the handler decides on the kind of box while it
    // handles the alert.
    m_checklistKey = checklist;
    inject(kAlertSlot, Alert(7001, fields));
    QCOMPARE(m_calls, calls);
    OrgAlertMessageBox *box = OrgAlertMessageBox::OpenBox("4_7001");
    // Checks both ways: a box where one is due, and none where boxKind is 0.
    QCOMPARE(box != nullptr, boxKind != 0);
    if (box) {
        QVERIFY(box->isVisible());
        QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The button object exists in every box; only a box that offers a checklist has placed it
        // in its layout, so its parent tells the two apart.
        QCOMPARE(box->Content()->checklist_button->parent() != nullptr, boxKind == 6);
        QCOMPARE(box->GetChecklistKey(), boxKind == 6 ? checklist : QString());
    }
}

void TestOrgAlertHandler::repeatedAndWideIds()
{
    // 4294967297 is 2^32 + 1, and 8589934593 further down is 2^33 + 1. Both have 1 in their low 32
    // bits, so a table or box key that dropped the high half would take them for one alert.
    inject(kAlertSlot, Alert(4294967297, {{"need_play", false}}));
    m_calls.clear();
    // The same id again: the tray decides about its notice; nothing else happens.
    inject(kAlertSlot, Alert(4294967297, {{"need_play", true}}));
    // The repeat asks for a sound, yet the tray call is the only one: no sound, no append and no
    // status.
    QCOMPARE(m_calls.size(), 1);
    QVERIFY(m_calls.first().startsWith("tray 1 1 4294967297|"));
    // Ids equal in their low 32 bits are two alerts.
    m_calls.clear();
    inject(kAlertSlot, Alert(8589934593, {{"need_play", false}}));
    QVERIFY(m_calls.contains("append 8589934593"));
    QVERIFY(OrgAlertMessageBox::OpenBox("4_8589934593"));
    QVERIFY(OrgAlertMessageBox::OpenBox("4_4294967297"));
    // Sorted before the comparison, so the case does not depend on the order in which the handler
    // returns its table. The demo alert from the sign-in is the third id.
    QList<qint64> ids;
    for (const CallbackV50BizAlertInfoStructOut &alert : m_handler->GetAlertList())
        ids << alert.alert_id;
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QList<qint64>{4294967297, kDemoAlert, 8589934593}));
}

void TestOrgAlertHandler::release_data()
{
    QTest::addColumn<int>("soundType");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QStringList>("calls");

    // A release is sent to the tray with action 2 and leaves the sender's units and the receivers
    // blank, although the event carries both.
    const QString tray = QStringLiteral("tray 1 2 %1|Lockdown:Hold|Dana Whitfield|1766822400000||");
    // Every release first ends its own alert's siren, if that one sounds.
    const QString ends = QStringLiteral("end org_alert_%1");
    const QStringList demoEnds{tray.arg(kDemoAlert), ends.arg(kDemoAlert)};
    // Type 2 gives the release sound, 3 the notice sound and 0 none. "status 0" comes after the
    // release because the demo alert was the last one listed.
    QTest::newRow("release sound, last alert")
        << 2 << true << false << demoEnds + QStringList{"release sound", QStringLiteral("released %1").arg(kDemoAlert), "status 0"};
    QTest::newRow("message sound") << 3 << true << false
                                   << demoEnds + QStringList{"notice sound", QStringLiteral("released %1").arg(kDemoAlert), "status 0"};
    QTest::newRow("silent") << 0 << true << false
                            << demoEnds + QStringList{QStringLiteral("released %1").arg(kDemoAlert), "status 0"};
    // Alert 9 was never listed. Its release is still notified, sounded and signalled, but there is
    // no "status 0", since the demo alert stays in the table.
    QTest::newRow("not listed") << 2 << false << false
                                << QStringList{tray.arg(9), ends.arg(9), "release sound", "released 9"};
    // A release known already gives neither a sound nor a box, but the tray call, the end of the
    // siren and the signal still come.
    QTest::newRow("read before") << 2 << true << true
                                 << demoEnds + QStringList{QStringLiteral("released %1").arg(kDemoAlert), "status 0"};
}

void TestOrgAlertHandler::release()
{
    QFETCH(int, soundType);
    QFETCH(bool, listed);
    QFETCH(bool, known);
    QFETCH(QStringList, calls);
    const qint64 id = listed ? kDemoAlert : 9;
    inject(kAlertSlot, Alert(id, {{"type", 2}, {"sound_type", soundType}, {"exist_alert", known}}));
    QCOMPARE(m_calls, calls);
    QCOMPARE(OrgAlertMessageBox::OpenBox(QStringLiteral("5_%1").arg(id)) != nullptr, !known);
    if (!known) {
        OrgAlertMessageBox *box = OrgAlertMessageBox::OpenBox(QStringLiteral("5_%1").arg(id));
        QCOMPARE(box->Content()->cancel_button->text(), QString("OK"));
        // A release has nothing to look up, so the check button was not placed and cancel,
        // labelled OK, is the way to answer.
        QVERIFY(!box->Content()->check_button->parent());
    }
    // Only the release of the listed alert empties the table; the one for alert 9 leaves the demo
    // alert in it.
    QCOMPARE(m_handler->GetAlertList().isEmpty(), listed);
}

// Through the real sound service: a release ends its own alert's siren and
// is heard; another alert's release leaves the siren sounding.
void TestOrgAlertHandler::releaseEndsItsOwnSiren_data()
{
    QTest::addColumn<qint64>("released");
    QTest::addColumn<bool>("stops");
    QTest::newRow("the sounding alert") << qint64(7001) << true;
    QTest::newRow("another alert") << kDemoAlert << false;
    // 7001 + 2^32 is 4294974297, which has the same low half as the sounding alert. Its release
    // must not end that siren.
    QTest::newRow("same low 32 bits") << qint64(7001) + (qint64(1) << 32) << false;
}

void TestOrgAlertHandler::releaseEndsItsOwnSiren()
{
    QFETCH(qint64, released);
    QFETCH(bool, stops);
    TLAlertSound *sound = TLAlertSound::GetInstance();
    soundAnAlertsSiren();
    QTRY_VERIFY_WITH_TIMEOUT(sound->IsPlaying(), kSlowWaitMs);
    const QString siren = sound->CurrentFile();
    // Makes sure that the sound noted is the siren itself; otherwise the comparison after the
    // release would prove nothing.
    QVERIFY(!siren.endsWith(QLatin1String("alert_or_panic_release.wav")));
    const qint64 sirenStart = sound->StartTime();

    inject(kAlertSlot, Alert(released, {{"type", 2}, {"sound_type", 2}}));
    // The box shows that the release has reached the handler. Without this check, a row that
    // expects the siren to go on would also pass if the event had got lost.
    QVERIFY(OrgAlertMessageBox::OpenBox(QStringLiteral("5_%1").arg(released)));
    // Gets the siren's file and start time as they were before the release, and answers with an
    // empty text if the outcome fits stops, otherwise with what is wrong.
    const QString wrong = SirenAfterEnd(*sound, siren, sirenStart, stops);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// Through the real sound service: a new organisation alert's siren stops the
// release sound of another and plays; one that comes while a siren plays
// leaves that sounding.
void TestOrgAlertHandler::aSirenIsNeverHeldOffByTheReleaseSound_data()
{
    QTest::addColumn<bool>("released");
    QTest::addColumn<int>("soundType");
    // Three sound types, each after a release and during a siren, make six rows.
    for (int soundType : {3, 4, 5}) {
        QTest::addRow("sound type %d after a release", soundType) << true << soundType;
        QTest::addRow("sound type %d while a siren sounds", soundType) << false << soundType;
    }
}

void TestOrgAlertHandler::aSirenIsNeverHeldOffByTheReleaseSound()
{
    QFETCH(bool, released);
    QFETCH(int, soundType);
    TLAlertSound *sound = TLAlertSound::GetInstance();
    soundAnAlertsSiren();
    QTRY_VERIFY_WITH_TIMEOUT(sound->IsPlaying(), kSlowWaitMs);
    if (released) {
        inject(kAlertSlot, Alert(7001, {{"type", 2}, {"sound_type", 2}}));
        QVERIFY(OrgAlertMessageBox::OpenBox(QStringLiteral("5_7001")));
    }
    const QString playing = sound->CurrentFile();
    // After the release its own sound has taken the siren's place; without one, the first siren is
    // still the current file.
    QCOMPARE(playing, released ? QStringLiteral("audio/alert_or_panic_release.wav") : QStringLiteral("audio/alert_sound_1.wav"));
    const qint64 playingSince = sound->StartTime();

    inject(kAlertSlot, Alert(7002, {{"sound_type", soundType}}));
    QVERIFY(OrgAlertMessageBox::OpenBox(QStringLiteral("4_7002")));
    QVERIFY(sound->IsPlaying());
    // With sound type 4, for example, audio/alert_sound_4.wav must be current after a release,
    // while audio/alert_sound_1.wav stays current when a siren was sounding.
    QCOMPARE(sound->CurrentFile(), released ? QStringLiteral("audio/alert_sound_%1.wav").arg(soundType) : playing);
    // The start time tells a sound that went on from one that was started again: it may move
    // forward only if the new siren took over.
    QCOMPARE(sound->StartTime() > playingSince, released);
}

// A demo member raises an organisation alert and releases it through the
// stand-in, as a tester does in the running client.
void TestOrgAlertHandler::peersAlertAndItsRelease()
{
    const QJsonObject raised = m_standIn.control(QJsonObject{{"op", "peer"},
                                                             {"account", "jamie.chen"},
                                                             {"action", "org_alert"},
                                                             {"alert_type", "Lockdown"},
                                                             {"alert_action", "Hold"},
                                                             {"sound_type", 1}});
    QVERIFY(raised.value("ok").toBool());
    // The id comes back as a JSON number, which is held as a double. Whole numbers are exact up to
    // 2^53, so ids beyond 32 bits survive the conversion.
    const qint64 id = qint64(raised.value("alert_id").toDouble());
    settle();
    const QString event = QStringLiteral("org_alert_%1").arg(id);
    QTRY_VERIFY_WITH_TIMEOUT(m_calls.contains(QStringLiteral("play 1 for %1").arg(event)), kSlowWaitMs);
    QVERIFY(OrgAlertMessageBox::OpenBox(QStringLiteral("4_%1").arg(id)));
    // The demo alert of the sign-in and the one just raised.
    QCOMPARE(m_handler->GetAlertList().size(), 2);
    // Forgets the calls of the raise, so the order checked below is that of the release alone.
    m_calls.clear();

    QVERIFY(m_standIn
                .control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "org_release"}, {"alert_id", QJsonValue(id)}})
                .value("ok")
                .toBool());
    settle();
    QTRY_VERIFY_WITH_TIMEOUT(m_calls.contains(QStringLiteral("released %1").arg(id)), kSlowWaitMs);
    QVERIFY(m_calls.indexOf("end " + event) < m_calls.indexOf("release sound"));
    QVERIFY(OrgAlertMessageBox::OpenBox(QStringLiteral("5_%1").arg(id)));
    QCOMPARE(m_handler->GetAlertList().size(), 1);
    // Released once: a second release is refused.
    QVERIFY(!m_standIn
                 .control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "org_release"}, {"alert_id", QJsonValue(id)}})
                 .value("ok")
                 .toBool());
}

// A member's alert names no units and no information: the pop-ups show
// neither an empty pair of parentheses nor headings without a value.
void TestOrgAlertHandler::popUpsLeaveOutWhatTheAlertLacks_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<QStringList>("newShows");
    QTest::addColumn<QStringList>("newLacks");
    QTest::addColumn<QStringList>("releaseShows");
    QTest::addColumn<QStringList>("releaseLacks");
    // The line break right after the name matters: it fails if anything, such as empty
    // parentheses, follows the sender.
    QTest::newRow("no information") << QString() << QStringList{"Sent from:\nJamie Chen\n", "Alert to:", "Time:"}
                                    << QStringList{"()", "Information:"}
                                    << QStringList{"Released by:\nJamie Chen\n", "Time:"}
                                    << QStringList{"Released from:", "Information:"};
    QTest::newRow("with information") << "Stay inside" << QStringList{"Sent from:\nJamie Chen\n", "Information:\nStay inside"}
                                      << QStringList{"()"} << QStringList{"Information:\nStay inside"}
                                      << QStringList{"Released from:"};
}

void TestOrgAlertHandler::popUpsLeaveOutWhatTheAlertLacks()
{
    QFETCH(QString, info);
    QFETCH(QStringList, newShows);
    QFETCH(QStringList, newLacks);
    QFETCH(QStringList, releaseShows);
    QFETCH(QStringList, releaseLacks);
    // Waits for the box of the key and answers what of its body is amiss.
    const auto amiss = [](const QString &key, const QStringList &shows, const QStringList &lacks) {
        OrgAlertMessageBox *box = nullptr;
        // The condition stores the box it finds, so box is set once the wait succeeds. The wait
        // also runs the event loop, which is why this case does not call settle().
        if (!QTest::qWaitFor([&] { return (box = OrgAlertMessageBox::OpenBox(key)) != nullptr; }, kSlowWaitMs))
            return QStringLiteral("no box ") + key;
        // Takes away the spaces around each line break, because headings end in a space before
        // their break. "Sent from: " followed by a break and the name then matches the plain text
        // in the rows.
        const QString body = box->Content()->detail_view->toPlainText().replace(QRegularExpression(" *\n *"), "\n");
        for (const QString &part : shows)
            if (!body.contains(part))
                return QStringLiteral("no \"%1\" in: %2").arg(part, body);
        for (const QString &part : lacks)
            if (body.contains(part))
                return QStringLiteral("\"%1\" in: %2").arg(part, body);
        return QString();
    };
    QJsonObject raise{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "org_alert"}, {"alert_type", "Lockdown"},
                      {"alert_action", "Hold"}};
    // Leaves the field out altogether for the row without information, instead of sending a blank
    // one.
    if (!info.isEmpty())
        raise.insert("alert_info", info);
    const qint64 id = qint64(m_standIn.control(raise).value("alert_id").toDouble());
    // A reply without an alert_id converts to 0, so this catches a raise that was refused before
    // the wait for a box that would never come.
    QVERIFY(id != 0);
    QString wrong = amiss(QStringLiteral("4_%1").arg(id), newShows, newLacks);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QVERIFY(m_standIn
                .control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "org_release"}, {"alert_id", QJsonValue(id)}})
                .value("ok")
                .toBool());
    wrong = amiss(QStringLiteral("5_%1").arg(id), releaseShows, releaseLacks);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestOrgAlertHandler::senderUpdate()
{
    inject(kUpdateSlot, QJsonObject{{"alert_id", QJsonValue(kDemoAlert)}, {"account", "jamie.chen2"}, {"unit_name", "Gym"}});
    // No alert with this id is listed, so the update must pass without a signal; the comparison
    // below allows only the first one.
    inject(kUpdateSlot, QJsonObject{{"alert_id", 12345}, {"account", "x"}, {"unit_name", "y"}});
    QCOMPARE(m_calls, QStringList{QStringLiteral("update %1 jamie.chen2 Gym").arg(kDemoAlert)});
    // The table itself has to change too, not just the signal: the sender is left with a single
    // unit.
    QCOMPARE(m_handler->GetAlertList().first().sender_unit.size(), 1);
}

void TestOrgAlertHandler::directoryFillsOwnUnit()
{
    // Known alerts are listed without tray, sound or box, which is all this case needs. The second
    // one carries the user's full name in the account field and must be matched by it.
    inject(kAlertSlot, Alert(7001, {{"exist_alert", true}, {"sender_account", "alex.moreno"}}));
    inject(kAlertSlot, Alert(7002, {{"exist_alert", true}, {"sender_account", "Alex Moreno"}}));
    m_calls.clear();
    // Called directly on the handler, which then goes through its table and signals each alert
    // whose sender unit it fills in.
    m_handler->onContactInternalDownloadUpdateInfo();
    // Both alerts of the user get the profile's unit; jamie.chen's stays.
    QStringList updates = m_calls;
    // Sorted because the order in which the two alerts are updated does not matter here.
    updates.sort();
    QCOMPARE(updates, (QStringList{"update 7001 alex.moreno Administration", "update 7002 Alex Moreno Administration"}));
}

void TestOrgAlertHandler::readElsewhere_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QStringList>("sound");
    // State 1 means that the alert was read and state 2 that its release was. The box closes only
    // if the state fits its type, and reading an alert ends that alert's siren while reading a
    // release stops the short sound.
    QTest::newRow("alert read") << 1 << 1 << true << QStringList{"end org_alert_7001"};
    QTest::newRow("release read") << 2 << 2 << true << QStringList{"stop short sound"};
    QTest::newRow("alert, release state") << 1 << 2 << false << QStringList();
    QTest::newRow("other state") << 1 << 3 << false << QStringList();
}

void TestOrgAlertHandler::readElsewhere()
{
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(bool, closes);
    QFETCH(QStringList, sound);
    inject(kAlertSlot, Alert(7001, {{"type", type}, {"need_play", false}}));
    const QString key = QStringLiteral("%1_7001").arg(type == 2 ? 5 : 4);
    // A QPointer turns null when its object is deleted, so the check below can ask whether the box
    // is gone without touching freed memory.
    QPointer<OrgAlertMessageBox> box = OrgAlertMessageBox::OpenBox(key);
    QVERIFY(box);
    m_calls.clear();
    inject(kReadElsewhereSlot, QJsonObject{{"alerts", QJsonArray{QJsonObject{{"alert_id", 7001}, {"alert_state", state}}}}});
    // The box is deleted later, not at once; without this line it would still exist when it is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(box.isNull(), closes);
    QCOMPARE(m_calls, sound);
    // The state came from the library, so the handler must not report it back as if the user had
    // answered here.
    QCOMPARE(RequestTexts(m_standIn, "OrgAlertSetReadedState"), QStringList());
}

void TestOrgAlertHandler::popUpAnswers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("request");
    // The id is 2^32 + 5, which shows that the request carries it in full. Each way of answering a
    // new alert reports state 1, whatever its code; only the release box reports state 2.
    QTest::newRow("cancel") << 4 << "cancel" << 1 << R"({"alert_id":4294967301,"alert_state":1})";
    QTest::newRow("check") << 4 << "check" << 2 << R"({"alert_id":4294967301,"alert_state":1})";
    QTest::newRow("checklist") << 6 << "checklist" << 3 << R"({"alert_id":4294967301,"alert_state":1})";
    QTest::newRow("title bar close") << 4 << "title" << 1 << R"({"alert_id":4294967301,"alert_state":1})";
    QTest::newRow("window close") << 4 << "close" << 1 << R"({"alert_id":4294967301,"alert_state":1})";
    QTest::newRow("release ok") << 5 << "cancel" << 1 << R"({"alert_id":4294967301,"alert_state":2})";
}

void TestOrgAlertHandler::popUpAnswers()
{
    QFETCH(int, kind);
    QFETCH(QString, answer);
    QFETCH(int, code);
    QFETCH(QString, request);
    auto *box = new OrgAlertMessageBox("Lockdown:Hold", "body", kind);
    // Kind 6 is a new alert with a checklist, so it takes the prefix 4 like kind 4 does.
    box->SetAlertKey(4294967301, kind == 5 ? 5 : 4);
    box->show();
    // Set up before the answer, as a spy sees only the signals sent after it was made.
    QSignalSpy codes(box, &OrgAlertMessageBox::SigButtonClicked);
    UI_AlertMessageBox *content = box->Content();
    if (answer == "cancel")
        content->cancel_button->click();
    else if (answer == "check")
        content->check_button->click();
    else if (answer == "checklist")
        content->checklist_button->click();
    else if (answer == "title")
        emit box->CloseWnd();
    else
        box->close();
    // Answered once: a later close reports 1 again but tells the library nothing.
    box->close();
    // One code for the answer and one for the close after it. A checklist answer, for example,
    // gives 3 and then 1.
    QCOMPARE(codes.size(), 2);
    QCOMPARE(codes.at(0).at(0).toInt(), code);
    QCOMPARE(codes.at(1).at(0).toInt(), 1);
    m_standIn.drain();
    // Comparing with a list of one request checks its content and also that the second close sent
    // nothing.
    QCOMPARE(RequestTexts(m_standIn, "OrgAlertSetReadedState"), QStringList{request});
    delete box;
}

void TestOrgAlertHandler::handlerActsOnAnswers()
{
    // Both alerts have this title, so both boxes offer the checklist; the case answers one through
    // it and the other through the check button.
    m_checklistKey = "Lockdown:Hold";
    inject(kAlertSlot, Alert(7001, {{"need_play", false}}));
    inject(kAlertSlot, Alert(7002, {{"need_play", false}}));
    m_calls.clear();
    QPointer<OrgAlertMessageBox> first = OrgAlertMessageBox::OpenBox("4_7001");
    QPointer<OrgAlertMessageBox> second = OrgAlertMessageBox::OpenBox("4_7002");
    first->Content()->checklist_button->click();
    settle();
    // Compared before the second box is answered, so these calls belong to the first alone: its
    // siren ends before the checklist opens.
    QCOMPARE(m_calls, (QStringList{"end org_alert_7001", "checklist Lockdown:Hold"}));
    second->Content()->check_button->click();
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull() && second.isNull());
    // The check button leads to the alert window, which must exist and be visible after the click.
    QVERIFY(OrgAlert::HasInstance());
    QVERIFY(OrgAlert::GetInstance()->isVisible());
}

void TestOrgAlertHandler::listDrainsOnePerTick()
{
    QJsonArray first;
    for (int index = 0; index < 4; ++index)
        first.append(Alert(8000 + index));
    // Ids from 9001 on keep the second list apart from the first, whose ids run from 8000 to 8003.
    QJsonArray second{Alert(9001, {{"exist_alert", true}}), Alert(9002, {{"exist_alert", true}})};
    // The ticks of the handler's list timer so far, at each record of the
    // first list: a load that makes a tick late cannot make two records
    // share one.
    QList<int> arrivals;
    int ticks = 0;
    const QList<QTimer *> timers = m_handler->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    // The tick count relies on the handler having exactly one timer as its direct child. A second
    // one would make it unclear which of them drains the list.
    QCOMPARE(timers.size(), 1);
    // Counted as the timer receives each tick, before the handler hears it.
    EventCounter tickCounter(timers.first(), QEvent::Timer, &ticks);
    // Lives as long as this case: the connection ends with it.
    QObject watcher;
    connect(m_handler, &TLOrgAlertInfo::SigAppendAlertInfo, &watcher, [&](CallbackV50BizAlertInfoStructOut alert) {
        // Only records of the first list count as arrivals; those of the second would add entries
        // and could set off the injection again.
        if (alert.alert_id >= 9000)
            return;
        arrivals << ticks;
        // A new list while the first drains starts over with it alone. Handed
        // over here, it is queued on the GUI thread ahead of the next tick.
        if (arrivals.size() == 2) {
            m_standIn.inject(kListSlot, {Text(QJsonObject{{"need_play", false}, {"sound_type", 0}, {"alert_array", second}})});
            m_standIn.drain();
        }
    });
    // Each record asks for a sound by itself, while the list says need_play false. Draining goes
    // by the timer, so the case waits for the outcome below instead of settling.
    m_standIn.inject(kListSlot, {Text(QJsonObject{{"need_play", false}, {"sound_type", 0}, {"alert_array", first}})});
    // The second "clear" can come only after the second arrival has sent the new list, so arrivals
    // has at least two entries when they are compared at the end.
    QTRY_VERIFY_WITH_TIMEOUT(m_calls.count("clear") == 2 && m_calls.contains("append 9002") && !m_handler->IsDraining(),
                             kSlowWaitMs);
    QList<qint64> ids;
    for (const CallbackV50BizAlertInfoStructOut &alert : m_handler->GetAlertList())
        ids << alert.alert_id;
    std::sort(ids.begin(), ids.end());
    // Neither the demo alert nor a record of the first list may remain: a new list replaces the
    // table and is not merged into it.
    QCOMPARE(ids, (QList<qint64>{9001, 9002}));
    QVERIFY(m_calls.indexOf("clear") < m_calls.indexOf("append 8000"));
    // The last record of the first list was still waiting when the second list came, so it must
    // have been dropped.
    QVERIFY(!m_calls.contains("append 8003"));
    // The list's own need_play reached every record: no sound for either list.
    QVERIFY(m_calls.filter(QRegularExpression("^play ")).isEmpty());
    QVERIFY2(arrivals.at(1) > arrivals.at(0), "one record per tick");
}

// The bodies are built by static methods from a plain struct, so this case needs neither the
// bridge nor a box.
void TestOrgAlertHandler::popUpBodyEscapes()
{
    CallbackV50BizAlertInfoStructOut alert;
    alert.sender_name = "<b>Dana</b>";
    alert.alert_info = "line <1>\nline 2";
    alert.alert_scope = 4;
    alert.alert_group_name = "R&D <team>";
    alert.alert_time = 1766822400;
    const QString body = TLOrgAlertInfo::NewAlertBody(alert, 1.5);
    // The scale multiplies a base size of 15, so 1.5 gives 22.5; the release body below uses 1.0
    // and stays at 15.
    QVERIFY(body.contains("font-size:22.5px"));
    QVERIFY(body.contains("<br>&lt;b&gt;Dana&lt;/b&gt;<br>"));
    // The sender has no unit here, so no parentheses may follow the name.
    QVERIFY(!body.contains("()"));
    // Markup in the text is escaped while its line breaks become real ones. Escaping has to come
    // first, or the inserted breaks would be escaped as well.
    QVERIFY(body.contains("line &lt;1&gt;<br>line 2"));
    QVERIFY(body.contains("R&amp;D &lt;team&gt;"));
    QVERIFY(!body.contains("<b>"));
    const QString release = TLOrgAlertInfo::ReleaseBody(alert, 1.0);
    QVERIFY(release.startsWith("<span style=\"font-size:15px;color:#000000\">Released by: </span><br>&lt;b&gt;"));
}

// The pop-ups are widgets and need the application object that this main creates. The moc output
// is included below because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestOrgAlertHandler)
#include "tst_org_alert_handler.moc"
