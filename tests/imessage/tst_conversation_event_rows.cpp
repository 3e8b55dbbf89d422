// The rows of alerts, releases, panics and the safety features' events: the
// texts they compose, their kinds and names, what their links emit, and the
// builders that add a row for each delivery. Beside the stand-in, signed in
// as the demo user, since some texts depend on who reads them.
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_chat_canvas.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_item.h"
#include "tl_conversation_samples.h"
#include "tl_corvane_stand_in.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_demo_session.h"
#include "tl_slow_wait.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace conversation_samples;

namespace {

using RowBuilder = std::function<void(TLMessageChatInfo &, const NoticeInfoStruct &)>;

// Wraps text the way the rows mark a highlighted part. The text goes in as it is, so a caller must
// pass it already escaped: the expected subject is written as "Roll &lt;b&gt;call&lt;/b&gt;", not
// with its raw tags.
QString Highlight(const QString &text)
{
    return QStringLiteral("<font style=\"color:rgb(5,153,233);\">%1</font>").arg(text);
}

// The bold counterpart of Highlight, with the same precondition: the text is not escaped here. The
// roster rows rely on that, because their expected text keeps a real <br> inside the bold part.
QString Bold(const QString &text)
{
    return QStringLiteral("<font style=\"font-weight:bold;\">%1</font>").arg(text);
}

// Formats in the local time zone, so expected texts that hold a time are computed with this helper
// instead of being written out, and the tests do not depend on the zone of the machine.
QString Time(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
}

// The id the tests use for the signed-in reader. A row whose record names this id is expected to
// speak of "you", or to drop the user count when the reader reported for themselves, so it has to
// agree with the session that initTestCase starts.
constexpr qint64 kMe = 100001;
constexpr qint64 kJamie = 100002;
// Built from a local date and time, and Time() reads it back as local, so it shows as 03/14/2024
// 10:05:00 in whichever zone the tests run.
const qint64 kReportTime = QDateTime(QDate(2024, 3, 14), QTime(10, 5)).toMSecsSinceEpoch();

EscalationGroupInfo Group(qint64 id, const QString &name)
{
    EscalationGroupInfo group;
    group.group_id = id;
    group.group_name = name;
    return group;
}

// Builds a check-in report (type 202) whose subject holds tags, so that a missing escape would
// show in the row's text. A byId of 0 with an empty byName stands for a report that does not say
// who reported. The sender's name is kept apart from the reporter's, because the texts fall back
// from one to the other.
NoticeInfoStruct CheckInReport(bool own, QList<QPair<qint64, QString>> users, qint64 byId, const QString &byName,
                               const QString &senderName = QStringLiteral("Jamie Chen"))
{
    NoticeInfoStruct n = Notice(1, 202, own);
    n.sender_name = senderName;
    n.check_in_report_json.check_in_id = 720001;
    n.check_in_report_json.check_in_subject = QStringLiteral("Roll <b>call</b>");
    n.check_in_report_json.report_time = kReportTime;
    n.check_in_report_json.report_by_user_id = byId;
    n.check_in_report_json.report_by_user_name = byName;
    // An empty list leaves report_users empty, which is a case of its own: the row then has
    // neither a count nor "for you".
    for (const auto &user : users) {
        CheckInReporterInfo reporter;
        reporter.id = user.first;
        reporter.name = user.second;
        n.check_in_report_json.report_users << reporter;
    }
    return n;
}

// Fills the fields that the report records have in common. The record types need no shared base,
// but each type used here must have these members under these names, or the instantiation does not
// compile. Title and handler name hold tags to test escaping; a caller can pass an empty title to
// test its absence.
template <typename Report>
Report ReportStep(int tplType, const QString &title = QStringLiteral("Broken <b>gate</b>"))
{
    Report report;
    report.report_id = 77;
    report.report_type = QStringLiteral("Safety");
    report.report_title = title;
    report.report_tpl_type = tplType;
    report.handle_user_name = QStringLiteral("Jamie <i>Chen</i>");
    report.handle_time = kReportTime;
    return report;
}

} // namespace

// Needed so that a RowBuilder can be a column of test data and be read back by QFETCH. The macro
// specializes a Qt template, so it has to stand at global scope, outside the unnamed namespace
// that declares the alias.
Q_DECLARE_METATYPE(RowBuilder)

class TstConversationEventRows : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    // Lives as long as the test object, so what PrepareDemoHome puts there stays available to all
    // the test functions, not just to initTestCase.
    QTemporaryDir data_;

    // Binds one of the list's builder methods and a row kind into a callable that a data table can
    // hold. The first argument is fixed at true; tests about live deliveries pass false instead
    // and therefore do not use this helper. The parentheses around list.*builder are required,
    // since a call binds tighter than the member pointer operator.
    static RowBuilder Build(void (TLMessageChatInfo::*builder)(bool, int, const NoticeInfoStruct &), int rowKind)
    {
        return [builder, rowKind](TLMessageChatInfo &list, const NoticeInfoStruct &n) { (list.*builder)(true, rowKind, n); };
    }

private slots:
    // Runs once, before the other test functions. The home is prepared before the session starts
    // on it. If either check fails, Qt Test runs none of the other functions, so they may take a
    // signed-in user for granted.
    void initTestCase()
    {
        QVERIFY(PrepareDemoHome(data_, stand_in_));
        QVERIFY(StartDemoSession(stand_in_, BLLController::GetInstance()));
    }

    // Each << stores a copy of the notice as it is at that moment. That is why one variable can be
    // changed and used again for the next row without altering the rows already added.
    void alertTexts_data()
    {
        QTest::addColumn<NoticeInfoStruct>("notice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("locationButton");

        // Covers the order of the lines: type, action, then information. The drill flag turns
        // "Action: Alert" into "Action: Drill Alert", and without any location there is no
        // location button.
        NoticeInfoStruct n = Notice(1, 15, false);
        n.status_code = 3;
        n.alert_type = QStringLiteral("Lockdown");
        n.drill = true;
        n.alert_information = QStringLiteral("Stay in the rooms");
        QTest::newRow("drill with information")
            << n << "Lockdown<br>Action: Drill Alert<br>Information: Stay in the rooms" << false;

        n = Notice(1, 15, false);
        n.alert_type = QStringLiteral("Shelter");
        // The groups are given with Zeta first and expected with alpha first. Comparing plain
        // character codes would keep Zeta in front, as an upper-case Z (90) sorts before a
        // lower-case a (97), so this row fails if the sort becomes case-sensitive.
        n.escalation_groups = {Group(2, QStringLiteral("Zeta School")), Group(3, QStringLiteral("alpha school"))};
        QTest::newRow("escalation in pinyin order")
            << n << "Shelter<br>Action: Alert<br>Escalation from: alpha school, Zeta School" << false;

        n = Notice(1, 15, false);
        n.alert_type = QStringLiteral("Shelter");
        // An entry with no name still counts as a location: the button appears, but no "Location
        // Details" line is written. Text and button are thus decided separately.
        n.alert_locations.locations << AlertLocationInfoStruct();
        QTest::newRow("location without a name") << n << "Shelter<br>Action: Alert" << true;

        // Continues from the notice of the row above, whose list already has one entry; first()
        // needs a list that is not empty. The name holds both tags and an ampersand, and both must
        // come out escaped.
        n.alert_locations.locations.first().location_name = QStringLiteral("<b>Gym</b> & hall");
        QTest::newRow("location name as text")
            << n << "Shelter<br>Action: Alert<br>Location Details: &lt;b&gt;Gym&lt;/b&gt; &amp; hall" << true;

        // A <br> inside the type is turned into a newline before escaping, while other tags become
        // visible text. So "Hold<br><i>now</i>" gives "Hold", a newline and
        // "&lt;i&gt;now&lt;/i&gt;". The <br> tags left in the result are the ones the row itself
        // puts between its lines.
        n = Notice(1, 15, false);
        n.alert_type = QStringLiteral("Hold<br><i>now</i>");
        n.alert_information = QStringLiteral("a <script>x</script>");
        QTest::newRow("type and information as text")
            << n << "Hold\n&lt;i&gt;now&lt;/i&gt;<br>Action: Alert<br>Information: a &lt;script&gt;x&lt;/script&gt;"
            << false;

        n = Notice(1, 15, false);
        n.alert_type = QStringLiteral("Evacuation");
        // The names are deliberately out of order, so the expected text proves the sort as well as
        // the count in the heading.
        for (const char *name : {"Safety Team", "Bus Duty Circle", "District Leadership"}) {
            AlertScopeGroupInfo group;
            group.group_name = QLatin1String(name);
            n.alert_groups << group;
        }
        QTest::newRow("three more groups")
            << n << "Evacuation<br>Action: Alert<br>Alert to More Groups: (3)<br>Bus Duty Circle, District Leadership, Safety Team"
            << false;
    }

    // The width matters: group names wrap to what the bubble leaves, and at 800 the three names of
    // the last data row must fit on one line. Side 1, a received alert, is expected to give row
    // kind 9; side 2 gives kind 8, as the next test checks.
    void alertTexts()
    {
        QFETCH(NoticeInfoStruct, notice);
        QFETCH(QString, text);
        QFETCH(bool, locationButton);
        TLMessageChatInfo list;
        list.resize(800, 600);
        list.onAddAlertInfo(true, 1, notice);
        TLMessageChatInfoItem *row = list.Row(notice.sql_id);
        // QVERIFY leaves the function when it fails, so the lines below never use a null row.
        QVERIFY(row);
        QCOMPARE(row->PackageState().row_kind, 9);
        QCOMPARE(row->PackageState().text, text);
        QCOMPARE(row->PackageState().text_flag, 1);
        QCOMPARE(row->PackageState().location_button, locationButton);
        QCOMPARE(row->NameText(), notice.sender_name);
    }

    // Own alerts (side 2, kind 8) must turn an address in the information into an anchor whose
    // colour is white.
    void alertInformationLinksAreWhite()
    {
        TLMessageChatInfo list;
        NoticeInfoStruct n = Notice(1, 15, true);
        n.alert_type = QStringLiteral("Lockdown");
        n.alert_information = QStringLiteral("see https://demo.tolvaren.example/plan");
        list.onAddAlertInfo(true, 2, n);
        const QString text = list.Row(1)->PackageState().text;
        QCOMPARE(list.Row(1)->PackageState().row_kind, 8);
        QVERIFY2(text.contains(QStringLiteral("<a href=\"https://demo.tolvaren.example/plan\"")), qPrintable(text));
        // Accepts the colour as a name or as a hex value in either case, so the check does not
        // depend on how the style is written out. The composed text is printed on failure.
        QVERIFY2(text.contains(QStringLiteral("white"), Qt::CaseInsensitive) || text.contains(QStringLiteral("#ffffff"), Qt::CaseInsensitive),
                 qPrintable(text));
    }

    void manyGroupsWrapToTheBubblesWidthAndEndWithDots()
    {
        TLMessageChatInfo list;
        list.resize(500, 600);
        NoticeInfoStruct n = Notice(1, 15, false);
        n.alert_type = QStringLiteral("Evacuation");
        for (int g = 0; g < 40; ++g) {
            AlertScopeGroupInfo group;
            // The number is padded to two digits, so that sorting by text gives the same order as
            // counting. Without it, "School 10" could come before "School 2" and the expected
            // start "School 00, School 01" would rest on the sort's treatment of digits.
            group.group_name = QStringLiteral("School %1").arg(g, 2, 10, QLatin1Char('0'));
            n.alert_groups << group;
        }
        list.onAddAlertInfo(true, 1, n);
        const QString text = list.Row(1)->PackageState().text;
        QVERIFY(text.contains(QStringLiteral("Alert to More Groups: (40)<br>School 00, School 01")));
        // The row separates its parts with <br> but wraps the group names with plain newlines.
        // Taking the last <br> part and splitting it at newlines therefore yields just the wrapped
        // name lines: three at most, with dots in place of the names that did not fit.
        const QStringList lines = text.split(QStringLiteral("<br>")).last().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.last().endsWith(QStringLiteral("...")), qPrintable(lines.last()));
        // The lines fit the width the bubble leaves: (4 x W / 5 - b - 18) / s.
        QFont font = list.font();
        // Widths depend on the font, so the lines are measured in the list's own font at 14
        // pixels, not in the application's default.
        font.setPixelSize(14);
        // For the width of 500 set above, 4 * 500 / 5 is 400; the bubble's own width and 18 are
        // then taken off. Changing the resize above means changing the 500 here too.
        const int width = 4 * 500 / 5 - list.Row(1)->GetBubbleWidth() - 18;
        // Measures the two lines that were broken for width. The third is left out, since it is
        // the one cut off with dots.
        for (const QString &line : lines.mid(0, 2))
            QVERIFY2(QFontMetrics(font).horizontalAdvance(line) <= width, qPrintable(line));
    }

    // The kind depends on drill and side together: a released alert is 11 received and 10 own, a
    // released drill 17 received and 16 own. The report flag is expected just for the own drill.
    // When there are escalation groups, their line comes between action and information.
    void releases_data()
    {
        QTest::addColumn<bool>("drill");
        QTest::addColumn<bool>("escalated");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("reportFlag");
        QTest::addColumn<QString>("text");
        QTest::newRow("alert, received") << false << false << 1 << 11 << false << "Lockdown<br>Action: Release<br>Information: All &lt;clear&gt;";
        QTest::newRow("alert, own, escalated") << false << true << 2 << 10 << false
                                              << "Lockdown<br>Action: Release<br>Escalation from: Safety Team<br>Information: All &lt;clear&gt;";
        QTest::newRow("drill, received") << true << false << 1 << 17 << false
                                        << "Lockdown<br>Action: Release Drill Alert<br>Information: All &lt;clear&gt;";
        QTest::newRow("drill, own, escalated") << true << true << 2 << 16 << true
                                              << "Lockdown<br>Action: Release Drill Alert<br>Escalation from: Safety Team<br>Information: All &lt;clear&gt;";
    }

    // The same side value sets both the notice's own flag and the builder's argument, so the two
    // agree in each data row.
    void releases()
    {
        QFETCH(bool, drill);
        QFETCH(bool, escalated);
        QFETCH(int, side);
        QFETCH(int, kind);
        QFETCH(bool, reportFlag);
        QFETCH(QString, text);
        TLMessageChatInfo list;
        NoticeInfoStruct n = Notice(1, 15, side == 2);
        n.status_code = 4;
        n.alert_type = QStringLiteral("Lockdown");
        n.alert_information = QStringLiteral("All <clear>");
        n.drill = drill;
        // Added so that the last check means something: the notice has a location, and a release
        // row must still show no location button. The same entry on an alert does give one.
        n.alert_locations.locations << AlertLocationInfoStruct();
        if (escalated)
            n.escalation_groups << Group(810002, QStringLiteral("Safety Team"));
        list.onAddReleaseAlertInfo(true, side, n);
        const TLPackageState &state = list.Row(1)->PackageState();
        QCOMPARE(state.row_kind, kind);
        QCOMPARE(state.report_flag, reportFlag);
        QCOMPARE(state.text, text);
        QVERIFY(!state.location_button);
    }

    // The style numbers pair event and side: 1 and 2 for a panic received and own, 3 and 4 for a
    // quit received and own. A failed send adds a rule and a warning, and makes the text rich, but
    // just on own rows; the second data row sets the failed state on a received panic and expects
    // the plain text.
    void panicRows_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<int>("style");
        QTest::newRow("panic received") << false << 1 << false << "Panic" << false << 1;
        QTest::newRow("panic received, failed state ignored") << false << 1 << true << "Panic" << false << 1;
        QTest::newRow("own failed panic")
            << false << 2 << true
            << "<font color=white>Panic</font><hr><font color=#FF2A2A>Failed to send Panic due to network error. Please call for help if still needed.</font>"
            << true << 2;
        QTest::newRow("quit received") << true << 1 << false << "Quit Panic" << false << 3;
        QTest::newRow("own failed quit")
            << true << 2 << true
            << "Quit Panic<hr><font color=#FF2A2A>This Panic might not be quit successfully due to network error. Please try again later.</font>"
            << true << 4;
    }

    void panicRows()
    {
        QFETCH(bool, quit);
        QFETCH(int, side);
        QFETCH(bool, failed);
        QFETCH(QString, text);
        QFETCH(bool, rich);
        QFETCH(int, style);
        TLMessageChatInfo list;
        NoticeInfoStruct n = Notice(1, 17, side == 2);
        n.status_code = quit ? 2 : 1;
        // This is the state the builders take as a failed send. When the data row does not ask for
        // it, the state from the sample notice stays.
        if (failed)
            n.send_state = 3;
        if (quit)
            list.onAddPanicQuitInfo(true, side, n);
        else
            list.onAddPanicInfo(true, side, n);
        const TLRowBubbleState &bubble = list.Row(1)->BubbleState();
        QCOMPARE(bubble.text, text);
        QCOMPARE(bubble.markup, rich);
        // The painter decides for itself whether the text is rich. Asking it as well as the flag
        // makes sure that both agree; if they did not, a failure text could be drawn with its tags
        // showing. The callback is empty because nothing is repainted here.
        QCOMPARE(TLRowBubblePainter(bubble, [] {}).TextIsRich(), rich);
        QCOMPARE(bubble.content_type, style);
        QCOMPARE(list.Row(1)->HasNameLabel(), side == 1);
    }

    // A panic release shows panic_msg unchanged: text_flag is 0, so the tags are shown as
    // characters and must not be escaped. If the text were escaped too, the reader would see the
    // entities themselves.
    void panicReleaseIsPlainText()
    {
        TLMessageChatInfo list;
        NoticeInfoStruct n = Notice(1, 17, true);
        n.status_code = 5;
        n.panic_msg = QStringLiteral("Released <b>now</b>");
        n.send_state = 3;
        list.onAddReleasePanicInfo(true, 2, n);
        QCOMPARE(list.Row(1)->PackageState().row_kind, 7);
        QCOMPARE(list.Row(1)->PackageState().text, n.panic_msg);
        QCOMPARE(list.Row(1)->PackageState().text_flag, 0);
        QVERIFY(list.Row(1)->PackageState().status_icon);
    }

    // One table for many builders: each row carries its own builder, so a single test body can
    // serve them all. An empty name means that the row is expected to show none, and plain marks
    // text that is not HTML.
    void featureTexts_data()
    {
        QTest::addColumn<RowBuilder>("build");
        QTest::addColumn<NoticeInfoStruct>("notice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");

        const QString subject = Highlight(QStringLiteral("Roll &lt;b&gt;call&lt;/b&gt;"));
        const QString t = Time(kReportTime);
        // One builder serves the types 202, 203 and 999 and chooses the text by the notice's type.
        // The pointer is kept in a variable because many rows below use it.
        const auto report = &TLMessageChatInfo::onCheckInReport;
        // Nobody is named as the reporter, so an own report takes the name of the signed-in user,
        // even though the notice's sender_name is "Jamie Chen". Two users give the count "for 2
        // users".
        QTest::newRow("own report for two users")
            << Build(report, 3) << CheckInReport(true, {{1, "A"}, {2, "B"}}, 0, QString())
            << QStringLiteral("Alex Moreno has reported the Check In (%1) for 2 users, %2").arg(subject, t) << QString() << false;
        // A single user is counted when the reporter is known and is someone else: 100001 reported
        // for user 5, so the text says "for 1 user". The next row has the same id on both sides
        // and drops the count.
        QTest::newRow("own report for one other user")
            << Build(report, 3) << CheckInReport(true, {{5, "Morgan"}}, kMe, QStringLiteral("Alex Moreno"))
            << QStringLiteral("Alex Moreno has reported the Check In (%1) for 1 user, %2").arg(subject, t) << QString() << false;
        QTest::newRow("own report for oneself")
            << Build(report, 3) << CheckInReport(true, {{kMe, "Alex"}}, kMe, QStringLiteral("Alex Moreno"))
            << QStringLiteral("Alex Moreno has reported the Check In (%1), %2").arg(subject, t) << QString() << false;
        // The same single user 5 as two rows above, but with reporter id 0. An unknown reporter is
        // not treated as a different person, so no count is written.
        QTest::newRow("own report for one user, reporter unnamed")
            << Build(report, 3) << CheckInReport(true, {{5, "Morgan"}}, 0, QString())
            << QStringLiteral("Alex Moreno has reported the Check In (%1), %2").arg(subject, t) << QString() << false;
        QTest::newRow("own report without users")
            << Build(report, 3) << CheckInReport(true, {}, 0, QString())
            << QStringLiteral("Alex Moreno has reported the Check In (%1), %2").arg(subject, t) << QString() << false;
        // A received report speaks to the reader with "for you". Its name comes from the
        // reporter's field and is escaped; the row after this one leaves that field empty and
        // expects the notice's sender_name.
        QTest::newRow("report of another member")
            << Build(report, 3) << CheckInReport(false, {{kMe, "Alex"}}, kJamie, QStringLiteral("Jamie <b>C</b>"))
            << QStringLiteral("Jamie &lt;b&gt;C&lt;/b&gt; has reported the Check In (%1) for you, %2").arg(subject, t)
            << QString() << false;
        QTest::newRow("report of another member, by the sender")
            << Build(report, 3) << CheckInReport(false, {{kMe, "Alex"}}, 0, QString(), QStringLiteral("Jamie Chen"))
            << QStringLiteral("Jamie Chen has reported the Check In (%1) for you, %2").arg(subject, t) << QString() << false;

        // A restart reads its name, subject and time from check_in_start_json, not from the report
        // record that the rows above fill.
        NoticeInfoStruct n = Notice(1, 999, false);
        n.check_in_start_json.check_in_subject = QStringLiteral("Roll <b>call</b>");
        n.check_in_start_json.sender_name = QStringLiteral("Jamie Chen");
        n.check_in_start_json.send_time = kReportTime;
        QTest::newRow("restarted check-in") << Build(report, 3) << n
                                           << QStringLiteral("Jamie Chen has restarted the Check In (%1), %2").arg(subject, t)
                                           << QString() << false;

        // The one plain row of this table: lines are parted by a newline and the subject keeps its
        // raw tags. Escaping it here would show the reader entities.
        n = Notice(1, 203, false);
        n.check_in_close_json.check_in_subject = QStringLiteral("Roll <b>call</b>");
        n.check_in_close_json.close_time = kReportTime;
        QTest::newRow("ended check-in") << Build(report, 5) << n << "Roll <b>call</b>\nAction: End" << "Jamie Chen" << true;

        n = Notice(1, 1, false);
        n.status_code = 20;
        // The outer spaces must be trimmed and the <br> must stay a line break, while other tags
        // are escaped. An alert's type differs here, as its <br> becomes a newline.
        n.roster_event_json.information = QStringLiteral(" Trip<br>to the <i>zoo</i> ");
        QTest::newRow("roster event started")
            << Build(&TLMessageChatInfo::onAddRosterEventStartInfo, 13) << n
            << QStringLiteral("Roster Event [%1]").arg(Bold("Trip<br>to the &lt;i&gt;zoo&lt;/i&gt;")) << "Jamie Chen" << false;
        n.status_code = 21;
        QTest::newRow("roster event ended, own")
            << Build(&TLMessageChatInfo::onAddRosterEventCloseInfo, 14) << n
            << QStringLiteral("The roster event [%1] has ended.").arg(Bold("Trip<br>to the &lt;i&gt;zoo&lt;/i&gt;")) << QString()
            << false;

        // Task starts and closes show the name and then optional lines. The close adds "Action:
        // Complete", and its information line appears just when there is information, as the two
        // close rows show.
        n = Notice(1, 204, false);
        n.taskm_start_json.taskm_name = QStringLiteral("Site <prep>");
        n.taskm_start_json.handle_information = QStringLiteral("Use the library");
        QTest::newRow("task started") << Build(&TLMessageChatInfo::onAddTaskmStartInfo, 19) << n
                                      << "Site &lt;prep&gt;<br>Information: Use the library" << "Jamie Chen" << false;
        n = Notice(1, 206, false);
        n.taskm_close_json.taskm_name = QStringLiteral("Site prep");
        QTest::newRow("task closed without information")
            << Build(&TLMessageChatInfo::onAddTaskmCloseInfo, 21) << n << "Site prep<br>Action: Complete" << "Jamie Chen" << false;
        n.taskm_close_json.handle_information = QStringLiteral("done");
        QTest::newRow("task closed with information")
            << Build(&TLMessageChatInfo::onAddTaskmCloseInfo, 21) << n << "Site prep<br>Action: Complete<br>Information: done"
            << "Jamie Chen" << false;

        const QString task = QStringLiteral("Site &lt;prep&gt;: Sign &amp; out");
        // Taken from a separate sample notice and compared with the rows of type 205 and also 208.
        // The sample notices must therefore have the same send time, to the second, whatever their
        // type.
        const QString sent = Time(Notice(1, 205, false).send_time);
        const QStringList statuses{"Open", "In Progress", "Completed"};
        // Goes one past the known statuses on purpose. Actions 0 to 2 pick a name, so 1 gives "In
        // Progress"; for 3 the row is expected to fall back to the bare task, escaped but not
        // highlighted and without name or time.
        for (int action = 0; action < 4; ++action) {
            n = Notice(1, 205, false);
            n.taskm_task_status_submit_json.taskm_name = QStringLiteral("Site <prep>");
            n.taskm_task_status_submit_json.task_name = QStringLiteral("Sign & out");
            n.taskm_task_status_submit_json.submit_action = action;
            const QString text = action < 3 ? QStringLiteral("Jamie Chen has set the status to %1 for the sub-task (%2), %3")
                                                  .arg(Bold(statuses.value(action)), Highlight(task), sent)
                                            : task;
            QTest::newRow(qPrintable(QStringLiteral("sub-task status %1").arg(action)))
                << Build(&TLMessageChatInfo::onAddTaskmInfo, 22) << n << text << QString() << false;
        }
        n = Notice(1, 208, false);
        n.taskm_previous_task_completed_json.taskm_name = QStringLiteral("Site <prep>");
        n.taskm_previous_task_completed_json.task_name = QStringLiteral("Sign & out");
        QTest::newRow("previous tasks completed")
            << Build(&TLMessageChatInfo::onAddTaskmInfo, 22) << n
            << QStringLiteral("All previous task(s) of the sub-task (%1) have been completed, %2").arg(Highlight(task), sent)
            << QString() << false;

        n = Notice(1, 1, false);
        n.status_code = 22;
        n.map_share_json.map_name = QStringLiteral("Routes <east>");
        n.map_share_json.information = QStringLiteral("Use exit 2");
        QTest::newRow("map shared") << Build(&TLMessageChatInfo::onAddMapShareStartInfo, 24) << n
                                    << "Routes &lt;east&gt;<br>Information: Use exit 2" << "Jamie Chen" << false;
        // Keeps the map name of the row above and clears the information, so the unshare text ends
        // with its action and has no information line.
        n.status_code = 23;
        n.map_share_json.information.clear();
        QTest::newRow("map unshared") << Build(&TLMessageChatInfo::onAddMapShareCloseInfo, 26) << n
                                      << "Routes &lt;east&gt;<br>Action: Unshare" << "Jamie Chen" << false;

        n = Notice(1, 209, false);
        n.assessment_start_json.assessment_name = QStringLiteral("Hallway note");
        n.assessment_start_json.handle_information = QStringLiteral("Found at 9");
        QTest::newRow("threat assessment started") << Build(&TLMessageChatInfo::onAddAssessmentStartInfo, 28) << n
                                                   << "Hallway note<br>Information: Found at 9" << "Jamie Chen" << false;
        // Same notice and same builder as the row above, but kind 40 in place of 28, and the name
        // disappears. So the kind passed in decides whether the sender is named, not the notice.
        QTest::newRow("site assessment started, no name") << Build(&TLMessageChatInfo::onAddAssessmentStartInfo, 40) << n
                                                          << "Hallway note<br>Information: Found at 9" << QString() << false;
        n = Notice(1, 210, false);
        n.assessment_close_json.assessment_name = QStringLiteral("Hallway note");
        QTest::newRow("threat assessment completed") << Build(&TLMessageChatInfo::onAddAssessmentCloseInfo, 30) << n
                                                     << "Hallway note<br>Action: Complete" << "Jamie Chen" << false;

        n = Notice(1, 211, false);
        // These names are expected in the order given, unlike group names, which are sorted. They
        // are joined first and highlighted as one piece.
        for (const char *name : {"Morgan Lee", "Riley <b>Park</b>", "Dana Cruz"}) {
            GroupMembersChangeUserInfo user;
            user.name = QLatin1String(name);
            n.group_members_change_Json.users << user;
        }
        const QString joinedAt = Time(n.send_time);
        QTest::newRow("members joined")
            << Build(&TLMessageChatInfo::onAddMemberChangeInfo, 33) << n
            << QStringLiteral("%1 has joined this group, %2").arg(Highlight("Morgan Lee, Riley &lt;b&gt;Park&lt;/b&gt;, Dana Cruz"), joinedAt)
            << QString() << false;
        // Changing the type alone turns the text from joining to leaving; users and time stay as
        // they were.
        n.notice_type = 212;
        QTest::newRow("members left")
            << Build(&TLMessageChatInfo::onAddMemberChangeInfo, 33) << n
            << QStringLiteral("%1 has Left this group, %2").arg(Highlight("Morgan Lee, Riley &lt;b&gt;Park&lt;/b&gt;, Dana Cruz"), joinedAt)
            << QString() << false;

        n = Notice(1, 18, false);
        // For type 18, report_kind tells which record the builders read: 1 new, 2 closed, 3
        // opened, 4 commented, 5 forwarded from, 6 forwarded to, 7 escalated from. The notice is
        // reused down the table, so records from earlier rows stay filled in and a builder that
        // read the wrong one would give a different text.
        n.report_kind = 1;
        n.report_new = ReportStep<TipOrBullyReportNewInfoStruct>(0);
        QTest::newRow("tip received") << Build(&TLMessageChatInfo::onAddTipReportInInfo, 35) << n
                                      << "Tip: Safety<br>Broken &lt;b&gt;gate&lt;/b&gt;" << "Jamie Chen" << false;
        // Template type 1 gives the label "Bully" where 0 gives "Tip". With an empty title there
        // must be no second line and no trailing <br>.
        n.report_new = ReportStep<TipOrBullyReportNewInfoStruct>(1, QString());
        QTest::newRow("bully without title") << Build(&TLMessageChatInfo::onAddTipReportInInfo, 34) << n << "Bully: Safety"
                                             << QString() << false;
        // A template type other than 0 and 1 has no label, and the report type "Safety" is dropped
        // with it. The first line is then empty, so the text starts with <br> and goes on with the
        // title.
        n.report_new = ReportStep<TipOrBullyReportNewInfoStruct>(2);
        QTest::newRow("other template kind") << Build(&TLMessageChatInfo::onAddTipReportInInfo, 34) << n
                                             << "<br>Broken &lt;b&gt;gate&lt;/b&gt;" << QString() << false;
        n.report_kind = 5;
        n.report_forward_from = ReportStep<TipOrBullyReportForwardFromInfoStruct>(0);
        n.report_forward_from.forward_from = {Group(2, QStringLiteral("Zeta School")), Group(3, QStringLiteral("alpha school"))};
        QTest::newRow("forwarded from") << Build(&TLMessageChatInfo::onAddTipReportInInfo, 34) << n
                                        << "Tip: Safety<br>Broken &lt;b&gt;gate&lt;/b&gt;<br>Forwarded from: alpha school, Zeta School"
                                        << QString() << false;
        n.report_kind = 7;
        n.report_escalation_from = ReportStep<TipOrBullyReportEscalationFromInfoStruct>(1);
        n.report_escalation_from.escalation_from = {Group(2, QStringLiteral("Safety <Team>"))};
        QTest::newRow("escalated from") << Build(&TLMessageChatInfo::onAddTipReportInInfo, 34) << n
                                        << "Bully: Safety<br>Broken &lt;b&gt;gate&lt;/b&gt;<br>Escalation from: Safety &lt;Team&gt;"
                                        << QString() << false;
        n.report_kind = 2;
        n.report_close = ReportStep<TipOrBullyReportCloseInfoStruct>(0);
        QTest::newRow("report closed") << Build(&TLMessageChatInfo::onAddTipReportCloseInfo, 37) << n
                                       << "Tip: Safety<br>Broken &lt;b&gt;gate&lt;/b&gt;<br>Action: Close" << "Jamie Chen" << false;

        // The process rows are sentences. They quote type and title as one highlighted piece,
        // escape the handler's name, and end with the record's handle_time, which is why t serves
        // here as well.
        const QString what = Highlight(QStringLiteral("Safety: Broken &lt;b&gt;gate&lt;/b&gt;"));
        const QString who = QStringLiteral("Jamie &lt;i&gt;Chen&lt;/i&gt;");
        n.report_kind = 3;
        n.report_open = ReportStep<TipOrBullyReportOpenInfoStruct>(0);
        QTest::newRow("report opened") << Build(&TLMessageChatInfo::onAddTipReportProcessInfo, 38) << n
                                       << QStringLiteral("%1 has opened the report (%2), %3").arg(who, what, t) << QString()
                                       << false;
        n.report_kind = 4;
        n.report_comment = ReportStep<TipOrBullyReportCommentInfoStruct>(0);
        QTest::newRow("report commented") << Build(&TLMessageChatInfo::onAddTipReportProcessInfo, 38) << n
                                          << QStringLiteral("%1 has added comments to the report (%2), %3").arg(who, what, t)
                                          << QString() << false;
        n.report_kind = 6;
        n.report_forward_to = ReportStep<TipOrBullyReportForwardToInfoStruct>(0);
        n.report_forward_to.forward_to = {Group(2, QStringLiteral("Zeta School")), Group(3, QStringLiteral("alpha school"))};
        QTest::newRow("report forwarded to")
            << Build(&TLMessageChatInfo::onAddTipReportProcessInfo, 38) << n
            << QStringLiteral("%1 has forwarded the report (%2) to the group (alpha school, Zeta School), %3").arg(who, what, t)
            << QString() << false;
    }

    // The builder comes from the data row, so this body knows nothing of the event. Where the
    // table gives QString() for the name, an empty label matches it, since null and empty strings
    // compare equal in Qt.
    void featureTexts()
    {
        QFETCH(RowBuilder, build);
        QFETCH(NoticeInfoStruct, notice);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, plain);
        TLMessageChatInfo list;
        build(list, notice);
        TLMessageChatInfoItem *row = list.Row(notice.sql_id);
        QVERIFY(row);
        QCOMPARE(row->PackageState().text, text);
        QCOMPARE(row->PackageState().text_flag, plain ? 0 : 1);
        QCOMPARE(row->NameText(), name);
    }

    void theEndedCheckInShowsItsCloseTime()
    {
        TLMessageChatInfo list;
        NoticeInfoStruct n = Notice(1, 203, true);
        n.check_in_close_json.check_in_subject = QStringLiteral("Roll call");
        // The row's time label must come from this field. The test tells the two apart just as
        // long as the sample notice's own send time is a different one.
        n.check_in_close_json.close_time = kReportTime;
        list.onCheckInReport(true, 4, n);
        QCOMPARE(list.Row(1)->TimeText(), Time(kReportTime));
        QCOMPARE(list.Row(1)->PackageState().row_kind, 4);
    }

    // Edit type 1 assigns and 2 removes. When the edits name someone else (100009), the row is
    // expected to read as a removal, even though that entry's type is 1.
    void assigneeChanges_data()
    {
        QTest::addColumn<qint64>("assignee");
        QTest::addColumn<int>("editType");
        QTest::addColumn<bool>("assigned");
        QTest::newRow("assigned to the user") << kMe << 1 << true;
        QTest::newRow("the user removed") << kMe << 2 << false;
        QTest::newRow("no entry for the user") << Q_INT64_C(100009) << 1 << false;
    }

    void assigneeChanges()
    {
        QFETCH(qint64, assignee);
        QFETCH(int, editType);
        QFETCH(bool, assigned);
        TLMessageChatInfo list;
        QSignalSpy opened(&list, &TLMessageChatInfo::SigCrewlyAssigneeEditView);
        NoticeInfoStruct n = Notice(1, 207, false);
        n.taskm_task_assignee_edit_json.taskm_name = QStringLiteral("Site prep");
        n.taskm_task_assignee_edit_json.task_name = QStringLiteral("Print lists");
        TaskmAssigneeEditInfo edit;
        edit.assignee_user_id = assignee;
        edit.edit_type = editType;
        n.taskm_task_assignee_edit_json.edit_info << edit;
        list.onAddTaskmInfo(true, 22, n);
        TLMessageChatInfoItem *row = list.Row(1);
        const QString task = QStringLiteral("Site prep: Print lists");
        const QString sent = Time(n.send_time);
        // The two texts differ in more than their wording: the task is highlighted when it was
        // assigned, but stays plain when the user was removed, in line with a link that leads
        // nowhere.
        QCOMPARE(row->PackageState().text,
                 assigned ? QStringLiteral("Jamie Chen has assigned the sub-task (%1) to you, %2").arg(Highlight(task), sent)
                          : QStringLiteral("Jamie Chen has removed you from the sub-task (%1), %2").arg(task, sent));
        QCOMPARE(row->PackageState().view_enabled, assigned);
        // Called directly and not through a click on the widget, so a count of 0 shows that the
        // call itself emits nothing while the view is disabled.
        row->onClickedView();
        QCOMPARE(opened.count(), assigned ? 1 : 0);
    }

    // Every feature row's link hands the list the event's record.
    void linksEmitTheirRecords()
    {
        // The spies are created before any row is added, because a spy records just what is
        // emitted after it was connected.
        TLMessageChatInfo list;
        QSignalSpy roster(&list, &TLMessageChatInfo::SigReportRosterEvent);
        QSignalSpy taskStart(&list, &TLMessageChatInfo::SigCrewlyStartView);
        QSignalSpy taskClose(&list, &TLMessageChatInfo::SigCrewlyCloseView);
        QSignalSpy submit(&list, &TLMessageChatInfo::SigCrewlySubmitView);
        QSignalSpy previous(&list, &TLMessageChatInfo::SigCrewlyTaskCompletedView);
        QSignalSpy map(&list, &TLMessageChatInfo::SigMapShareView);
        QSignalSpy assessmentStart(&list, &TLMessageChatInfo::SigAssessmentStartInfo);
        QSignalSpy assessmentClose(&list, &TLMessageChatInfo::SigAssessmentCloseInfo);
        QSignalSpy reportNew(&list, &TLMessageChatInfo::SigReportNewInfo);
        QSignalSpy reportClose(&list, &TLMessageChatInfo::SigReportCloseInfo);
        QSignalSpy reportOpen(&list, &TLMessageChatInfo::SigReportOpenInfo);
        QSignalSpy reportForwardTo(&list, &TLMessageChatInfo::SigReportForwardToInfo);
        QSignalSpy comment(&list, &TLMessageChatInfo::SigCommentCheckIn);
        QSignalSpy checkIn(&list, &TLMessageChatInfo::SigReportCheckIn);
        QSignalSpy details(&list, &TLMessageChatInfo::SigViewAlertDetails);
        QSignalSpy drill(&list, &TLMessageChatInfo::SigReportDrillAlert);
        QSignalSpy location(&list, &TLMessageChatInfo::SigMapShareView);

        qint64 id = 1;
        // Adds one row and follows its link at once. The notice is taken by value and gets the
        // next id, so the caller's copy can be reused and each row can be found by its own id;
        // with a shared id some builders would not add a second row. It passes false as the first
        // argument, as for a live delivery.
        const auto add = [&](auto builder, int kind, NoticeInfoStruct n) {
            n.sql_id = id++;
            (list.*builder)(false, kind, n);
            list.Row(n.sql_id)->onClickedView();
        };
        NoticeInfoStruct n = Notice(0, 1, false);
        n.status_code = 20;
        n.roster_event_json.roster_event_uuid = QStringLiteral("uuid-1");
        n.roster_event_json.information = QStringLiteral("Trip");
        add(&TLMessageChatInfo::onAddRosterEventStartInfo, 13, n);
        // takeFirst also removes the emission from the spy. The check at the end depends on that,
        // because it expects these counts to be back at 0. This link passes the uuid and the
        // information as separate values, where the task and report links pass the whole record.
        QCOMPARE(roster.takeFirst(), (QVariantList{QStringLiteral("uuid-1"), QStringLiteral("Trip")}));
        n = Notice(0, 204, false);
        n.taskm_start_json.taskm_id = 7401;
        add(&TLMessageChatInfo::onAddTaskmStartInfo, 19, n);
        QCOMPARE(taskStart.takeFirst().at(0).value<TaskmStartInfoJsonStruct>().taskm_id, 7401);
        n = Notice(0, 206, false);
        n.taskm_close_json.taskm_id = 7402;
        add(&TLMessageChatInfo::onAddTaskmCloseInfo, 21, n);
        QCOMPARE(taskClose.takeFirst().at(0).value<TaskmCloseInfoJsonStruct>().taskm_id, 7402);
        // Types 205 and 208 go through the same builder with the same kind 22, yet must reach
        // different signals: the notice's type picks the record and the signal.
        n = Notice(0, 205, false);
        n.taskm_task_status_submit_json.task_id = 7403;
        add(&TLMessageChatInfo::onAddTaskmInfo, 22, n);
        QCOMPARE(submit.takeFirst().at(0).value<TaskmTaskStatusSubmitInfoJsonStruct>().task_id, 7403);
        n = Notice(0, 208, false);
        n.taskm_previous_task_completed_json.task_id = 7404;
        add(&TLMessageChatInfo::onAddTaskmInfo, 22, n);
        QCOMPARE(previous.takeFirst().at(0).value<TaskmPreviousTaskCompletedInfoJsonStruct>().task_id, 7404);
        n = Notice(0, 1, false);
        n.status_code = 22;
        n.map_share_json.map_share_id = 7501;
        add(&TLMessageChatInfo::onAddMapShareStartInfo, 24, n);
        QCOMPARE(map.takeFirst().at(0).value<MapShareInfoStruct>().map_share_id, 7501);
        n = Notice(0, 209, false);
        n.assessment_start_json.assessment_id = 7601;
        add(&TLMessageChatInfo::onAddAssessmentStartInfo, 28, n);
        QCOMPARE(assessmentStart.takeFirst().at(0).value<AssessmentStartInfoJsonStruct>().assessment_id, 7601);
        n = Notice(0, 210, false);
        n.assessment_close_json.assessment_id = 7602;
        add(&TLMessageChatInfo::onAddAssessmentCloseInfo, 42, n);
        QCOMPARE(assessmentClose.takeFirst().at(0).value<AssessmentCloseInfoJsonStruct>().assessment_id, 7602);
        n = Notice(0, 18, false);
        n.report_kind = 1;
        n.report_new.report_id = 7701;
        add(&TLMessageChatInfo::onAddTipReportInInfo, 35, n);
        QCOMPARE(reportNew.takeFirst().at(0).value<TipOrBullyReportNewInfoStruct>().report_id, 7701);
        // The notice is kept from here on and just report_kind moves forward, so the ids 7701 to
        // 7704 show that each link hands over the record of its own kind, not one left from
        // before.
        n.report_kind = 2;
        n.report_close.report_id = 7702;
        add(&TLMessageChatInfo::onAddTipReportCloseInfo, 37, n);
        QCOMPARE(reportClose.takeFirst().at(0).value<TipOrBullyReportCloseInfoStruct>().report_id, 7702);
        n.report_kind = 3;
        n.report_open.report_id = 7703;
        add(&TLMessageChatInfo::onAddTipReportProcessInfo, 38, n);
        QCOMPARE(reportOpen.takeFirst().at(0).value<TipOrBullyReportOpenInfoStruct>().report_id, 7703);
        n.report_kind = 6;
        n.report_forward_to.report_id = 7704;
        add(&TLMessageChatInfo::onAddTipReportProcessInfo, 38, n);
        QCOMPARE(reportForwardTo.takeFirst().at(0).value<TipOrBullyReportForwardToInfoStruct>().report_id, 7704);
        n = CheckInReport(false, {}, 0, QString());
        add(&TLMessageChatInfo::onCheckInReport, 3, n);
        // The ids are group, check-in and sender. The report's own reporter id is 0 here, so the
        // third value does not come from it. The casts give the list entries the 64-bit type of
        // ids in place of int.
        QCOMPARE(comment.takeFirst(), (QVariantList{qlonglong(810001), qlonglong(720001), qlonglong(kJamie)}));
        n = Notice(0, 999, false);
        n.check_in_start_json.check_in_id = 720002;
        add(&TLMessageChatInfo::onCheckInReport, 3, n);
        QCOMPARE(checkIn.takeFirst(), (QVariantList{qlonglong(810001), qlonglong(720002)}));
        n = Notice(0, 15, false);
        n.status_code = 4;
        n.drill = true;
        n.alert_id = 610002;
        add(&TLMessageChatInfo::onAddReleaseAlertInfo, 1, n);
        QCOMPARE(drill.takeFirst(), QVariantList{qlonglong(610002)});
        // add has already moved id on, so id - 1 is the row just added. Its details link is
        // separate from the view link: it carries the alert's id and the status code 4, while the
        // view link carried the id alone.
        list.Row(id - 1)->onAlertDetails();
        QCOMPARE(details.takeFirst(), (QVariantList{qlonglong(610002), 4}));
        // The ended check-in, the ended roster event and an unshared map lead nowhere.
        n = Notice(0, 203, false);
        add(&TLMessageChatInfo::onCheckInReport, 5, n);
        n = Notice(0, 1, false);
        n.status_code = 21;
        add(&TLMessageChatInfo::onAddRosterEventCloseInfo, 15, n);
        n.status_code = 23;
        add(&TLMessageChatInfo::onAddMapShareCloseInfo, 26, n);
        // Earlier emissions were taken out above, so whatever is counted here can come just from
        // the three rows added last.
        QCOMPARE(roster.count() + comment.count() + checkIn.count() + map.count(), 0);
    }

    // The builders fall in two groups when the same notice arrives again: assessments, member
    // changes and reports add a second row, while tasks, map shares, check-in reports and alerts
    // keep the one they have.
    void duplicates_data()
    {
        QTest::addColumn<RowBuilder>("build");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("rows");
        QTest::newRow("assessment twice: two rows") << Build(&TLMessageChatInfo::onAddAssessmentStartInfo, 27) << 209 << 2;
        QTest::newRow("member change twice: two rows") << Build(&TLMessageChatInfo::onAddMemberChangeInfo, 33) << 211 << 2;
        QTest::newRow("report twice: two rows") << Build(&TLMessageChatInfo::onAddTipReportProcessInfo, 38) << 18 << 2;
        QTest::newRow("task twice: one row") << Build(&TLMessageChatInfo::onAddTaskmStartInfo, 18) << 204 << 1;
        QTest::newRow("map share twice: one row") << Build(&TLMessageChatInfo::onAddMapShareStartInfo, 23) << 1 << 1;
        QTest::newRow("check-in report twice: one row") << Build(&TLMessageChatInfo::onCheckInReport, 3) << 202 << 1;
        QTest::newRow("alert twice: one row") << Build(&TLMessageChatInfo::onAddAlertInfo, 1) << 15 << 1;
    }

    void duplicates()
    {
        QFETCH(RowBuilder, build);
        QFETCH(int, type);
        QFETCH(int, rows);
        TLMessageChatInfo list;
        const NoticeInfoStruct n = Notice(1, type, true);
        build(list, n);
        // Remembered before the second delivery, to tell a row that was kept from one that was
        // replaced: the count alone would be 1 in both cases.
        TLMessageChatInfoItem *first = list.Row(1);
        build(list, n);
        // NoticeCount counts rows, not different notices, so one notice delivered twice can give
        // 2.
        QCOMPARE(list.NoticeCount(), rows);
        // The hash keeps the newer row.
        QCOMPARE(list.Row(1) == first, rows == 1);
        // Deleting the notice takes every row of it.
        const NoticeInfoStruct other = Notice(2, type, true);
        // A second notice shows that removal stops at the right one. Where duplicates are allowed
        // there are now 3 rows, otherwise 2; after removing notice 1 a single row must be left in
        // both cases, so removal cannot stop at the row the hash knows.
        build(list, other);
        list.RemoveRow(1);
        QCOMPARE(list.NoticeCount(), 1);
        QVERIFY(!list.Row(1));
        QVERIFY(list.Row(2));
    }

    // Own rows and a received alert pull the list down to the newest row, even when the user has
    // scrolled up. The other received events here, and member changes, must leave the reading
    // position alone.
    void liveOwnFeatureRowsFollowTheListDown_data()
    {
        QTest::addColumn<RowBuilder>("build");
        QTest::addColumn<bool>("follows");
        // Like Build, but passes false for a live delivery. The result is wrapped in RowBuilder
        // explicitly, because the column takes exactly its declared type and not a lambda's own.
        const auto live = [](void (TLMessageChatInfo::*builder)(bool, int, const NoticeInfoStruct &), int kind) {
            return RowBuilder([builder, kind](TLMessageChatInfo &list, const NoticeInfoStruct &n) { (list.*builder)(false, kind, n); });
        };
        QTest::newRow("own map share") << live(&TLMessageChatInfo::onAddMapShareStartInfo, 23) << true;
        QTest::newRow("own site assessment") << live(&TLMessageChatInfo::onAddAssessmentStartInfo, 39) << true;
        QTest::newRow("received map share") << live(&TLMessageChatInfo::onAddMapShareStartInfo, 24) << false;
        QTest::newRow("member change") << live(&TLMessageChatInfo::onAddMemberChangeInfo, 33) << false;
        QTest::newRow("received alert") << live(&TLMessageChatInfo::onAddAlertInfo, 1) << true;
        QTest::newRow("received panic quit") << live(&TLMessageChatInfo::onAddPanicQuitInfo, 1) << false;
    }

    void liveOwnFeatureRowsFollowTheListDown()
    {
        QFETCH(RowBuilder, build);
        QFETCH(bool, follows);
        TLMessageChatInfo list;
        list.resize(600, 300);
        list.show();
        // Enough rows to overflow a list 300 high. Their ids run from 1 to 30, clear of the 100
        // used for the event, so the event cannot be taken for a duplicate.
        for (qint64 id = 1; id <= 30; ++id) {
            NoticeInfoStruct n = Notice(id, 1, false);
            n.msg = QStringLiteral("line %1").arg(id);
            list.onAddMsgInfo(false, 1, n);
        }
        list.Canvas()->FinishLayout();
        QScrollBar *bar = list.ScrollArea()->verticalScrollBar();
        // The list must really be scrollable first. With a maximum of 0 the bar would be at its
        // top and its end at once, and the last comparison would be true whatever the builder did.
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, kSlowWaitMs);
        // The user reads older rows.
        while (bar->value() > 0)
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        // Lets anything queued by the scrolling run before the event arrives, so that the list
        // already knows the reader has left the bottom.
        QCoreApplication::processEvents();
        // The notice is marked as own in all data rows, even the received ones. What makes a row
        // own or received here is the kind or side bound into the builder.
        NoticeInfoStruct event = Notice(100, 1, true);
        build(list, event);
        // The new row changes the scroll range, so the layout is completed and queued events are
        // handled before the bar is read. The bar is then compared with its new maximum, not with
        // the one from before the event.
        list.Canvas()->FinishLayout();
        QCoreApplication::processEvents();
        QCOMPARE(bar->value() == bar->maximum(), follows);
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstConversationEventRows)
#include "tst_conversation_event_rows.moc"
