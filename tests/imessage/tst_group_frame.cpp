// The per-group frame against the real bridge and the stand-in: which side
// tabs a group has, the ongoing alerts and their release, the panics and
// the members tracked for the maps, on a clock the test moves.
#include "map_position/tl_group_min_map.h"
#include "message/tl_message_alert_list_info.h"
#include "message/tl_message_alert_list_info_item.h"
#include "message/tl_message_group_frame.h"
#include "message/tl_message_panic_list_info.h"
#include "message/tl_message_private_chat_info.h"
#include "alert_send/tl_message_alert_send_box.h"
#include "tl_basic_button.h"
#include "tl_map_mode.h"
#include "tl_notice_frame_test_support.h"
#include "tl_painted_lines.h"
#include "tl_pain_text_edit.h"
#include "tl_slow_wait.h"
#include "ui_main_tab_item.h"

#include <QScreen>
#include <QStackedWidget>

namespace {

constexpr qint64 kFrontOffice = 810001; // managed; ongoing alerts and jamie.chen's panic
constexpr qint64 kSafetyTeam = 810002;  // managed, gps on, nothing ongoing
constexpr qint64 kCircle = 810004;
constexpr qint64 kLeadership = 810005; // member alias set
constexpr qint64 kGradeFour = 810006;  // managed, nothing ongoing
constexpr qint64 kTemplateChat = 810007;
constexpr qint64 kSubtype9 = 810008;
constexpr qint64 kJamie = 100002;

enum Page { NoPage, AlertPage, PanicPage, PrivatePage };

} // namespace

// The session is started once and serves all the tests, so what one test raises in the service can
// still be there in the next. The clock value is shared too and is not set back after a test moves
// it, so tests should compare times with now_ and not with its starting value.
class TestGroupFrame : public QObject
{
    Q_OBJECT

    NoticeAreaSession session;
    qint64 now_ = 1704067200000;

    // Loads the group before showing the frame. The group's state is read during the load, so a
    // test that wants another state must call ScriptState first. The frame is destroyed with the
    // returned pointer at the end of the test.
    std::unique_ptr<TLMessageGroupFrame> Frame(qint64 groupId)
    {
        auto frame = std::make_unique<TLMessageGroupFrame>(nullptr);
        frame->resize(1100, 700);
        frame->onGroupFrameInitial(groupId);
        frame->show();
        return frame;
    }

    // The next state read of the group answers the demo state's main keys, with the given ones changed.
    void ScriptState(qint64 groupId, const QJsonObject &keys)
    {
        const MessageGroupStateInfoStruct demo = session.DemoState(quint64(groupId));
        // JSON numbers are doubles; ids of this size are held exactly.
        QJsonObject state{{"group_id", double(groupId)},
                          {"group_name", demo.group_name},
                          {"nick_name", demo.nick_name},
                          {"role_type", demo.role_type},
                          {"group_subtype", demo.group_subtype},
                          {"gps", demo.gps},
                          {"vip_id", demo.vip_id},
                          {"member_alias", demo.member_alias}};
        // insert() replaces a key that is there and adds one that is not: role_type 0 overrides
        // the demo role, while geofencing_alert_group joins the keys above.
        for (auto key = keys.begin(); key != keys.end(); ++key)
            state.insert(key.key(), key.value());
        session.stand_in.control(QJsonObject{{"op", "script"},
                                             {"export", "GetNoticeGroupStateInfo"},
                                             {"reply", QString::fromUtf8(QJsonDocument(state).toJson())}});
    }

    static Page CurrentPage(const TLMessageGroupFrame &frame)
    {
        QWidget *current = frame.PageStack()->currentWidget();
        // A group without a given page has a null list. Without this check, an empty stack's null
        // widget would equal a null AlertList() and be reported as AlertPage.
        if (!current)
            return NoPage;
        if (current == frame.AlertList())
            return AlertPage;
        if (current == frame.PanicList())
            return PanicPage;
        return current == frame.PrivateChat() ? PrivatePage : NoPage;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(session.Start());
        // The maps are web pages of their own tests; here they stay closed.
        MapMode = 2;
        // The clock is set for the class and not for one frame, so it has to be in place before
        // the first frame is made. The lambda reads now_ at each call, so a frame sees a change to
        // it at once.
        TLMessageGroupFrame::SetClock([this] { return now_; });
    }

    void cleanup()
    {
        // A failed check leaves its test early, which could keep the offline answer of
        // panicReleaseAsksOnline in place. Setting it back here, and taking any boxes still
        // recorded, keeps the next test from seeing either.
        SetOnlineCheck([] { return true; });
        TakeShownBoxes();
    }

    void panelsFollowTheGroup_data()
    {
        QTest::addColumn<qint64>("groupId");
        QTest::addColumn<QJsonObject>("scripted");
        QTest::addColumn<QString>("tabs"); // panic, alert, private chat: 1 shown
        QTest::addColumn<bool>("panel");
        QTest::addColumn<int>("page");
        QTest::newRow("template chat") << kTemplateChat << QJsonObject() << "000" << false << int(NoPage);
        QTest::newRow("circle") << kCircle << QJsonObject() << "100" << true << int(PanicPage);
        // The tabs are the same as for the manager without alerts below; the ongoing alerts decide
        // that the alert page opens instead of the panic page.
        QTest::newRow("manager with ongoing alerts") << kFrontOffice << QJsonObject() << "111" << true
                                                     << int(AlertPage);
        QTest::newRow("manager without alerts") << kGradeFour << QJsonObject() << "111" << true << int(PanicPage);
        QTest::newRow("subtype 9") << kSubtype9 << QJsonObject() << "011" << true << int(AlertPage);
        QTest::newRow("member alias") << kLeadership << QJsonObject() << "110" << true << int(PanicPage);
        // Same group as the manager without alerts, with just the role changed to 0: the panic and
        // private chat tabs go, turning "111" into "010".
        QTest::newRow("member") << kGradeFour << QJsonObject{{"role_type", 0}} << "010" << true << int(AlertPage);
        // The role stays that of the demo state, a manager's, so it is the value 2 alone that
        // takes away the panic and private chat tabs.
        QTest::newRow("geo-fencing group") << kGradeFour << QJsonObject{{"geofencing_alert_group", 2}} << "010"
                                           << true << int(AlertPage);
    }

    void panelsFollowTheGroup()
    {
        QFETCH(qint64, groupId);
        QFETCH(QJsonObject, scripted);
        QFETCH(QString, tabs);
        QFETCH(bool, panel);
        QFETCH(int, page);
        if (!scripted.isEmpty())
            ScriptState(groupId, scripted);
        auto frame = Frame(groupId);
        // Reads each tab's own hidden flag, so a tab counts as shown even if the panel around it
        // is not. A group with panic and alert tabs but no private chat gives "110".
        const QString shown = QString::number(!frame->PanicTab()->isHidden())
                              + QString::number(!frame->AlertTab()->isHidden())
                              + QString::number(!frame->PrivateChatTab()->isHidden());
        QCOMPARE(shown, tabs);
        QCOMPARE(frame->RightPanel()->isVisible(), panel);
        QCOMPARE(int(CurrentPage(*frame)), page);
        // The template chat and circle groups show no alert tab, so the list may be null. Where it
        // exists, its release button is hidden exactly for role 0.
        if (frame->AlertList())
            QCOMPARE(frame->AlertList()->ReleaseButton()->isHidden(), frame->GroupState().role_type == 0);
        // The indicator of a geo-fencing group is lit although this group has no ongoing alert.
        if (scripted.value("geofencing_alert_group").toInt() == 2)
            QVERIFY(frame->AlertTab()->IndicatorLabel()->isVisibleTo(frame.get()));
    }

    void ongoingAlertsAndPanicsAreListed()
    {
        auto frame = Frame(kFrontOffice);
        // Rows are added some time after the alerts arrive, so right after loading they may be
        // listed or still pending; either is accepted.
        QVERIFY(frame->AlertList()->HasAlerts() || frame->AlertList()->PendingCount() > 0);
        QVERIFY(frame->AlertTab()->IndicatorLabel()->isVisibleTo(frame.get()));
        QVERIFY(frame->PanicList());
        // The key is the group id followed directly by the user id: 810001 and 100002 give
        // "810001100002".
        QVERIFY(frame->TrackedMembers().contains(QStringLiteral("%1%2").arg(kFrontOffice).arg(kJamie)));
        // The panic list fills later than the tracked members, so the row is waited for before the
        // indicator is checked.
        QTRY_VERIFY_WITH_TIMEOUT(frame->PanicList()->HasPanic(), kSlowWaitMs);
        QVERIFY(frame->PanicTab()->IndicatorLabel()->isVisibleTo(frame.get()));
    }

    void incomingAlertOfOtherGroupsIgnored()
    {
        auto frame = Frame(kGradeFour);
        CallbackAlertOrReleaseInfoStructOut alert;
        alert.group_id = kSafetyTeam;
        alert.alert_id = 5;
        frame->onSigCallbackAlertInfo(alert);
        QVERIFY(!frame->AlertList()->Row(5));
        // The alert keeps its id 5 and now names the frame's own group.
        alert.group_id = kGradeFour;
        alert.alert_type = QStringLiteral("Lockdown");
        frame->onSigCallbackAlertInfo(alert);
        QTRY_VERIFY_WITH_TIMEOUT(frame->AlertList()->Row(5), kSlowWaitMs);
        CallbackAlertReleaseResStructOut failed;
        failed.group_id = kGradeFour;
        failed.alert_release_id = 5;
        // A result of 0 means the release failed, so the row must stay. It goes when the release
        // notice for the same alert id arrives below.
        failed.result = 0;
        frame->onSigCallbackAlertReleaseRes(failed);
        QVERIFY(frame->AlertList()->Row(5));
        CallbackAlertReleaseInfoStructOut released;
        released.group_id = kGradeFour;
        released.alert_id = 5;
        frame->onSigCallbackAlertReleaseInfo(released);
        // The row may be hidden first and removed later; both count as released.
        QTRY_VERIFY_WITH_TIMEOUT(!frame->AlertList()->Row(5) || frame->AlertList()->Row(5)->isHidden(), kSlowWaitMs);
    }

    // An alert's texts from the service can be of any length: a member's
    // alert with a type, information, sender or location of thousands of
    // characters gets a row as short as one without them but for that
    // text's line, which is cut with "...".
    void aLongAlertTextKeepsItsRowShort_data()
    {
        QTest::addColumn<QString>("field"); // the key the member's alert carries it under
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label"); // the heading of its line
        QTest::addColumn<QString>("start"); // what the line shows of it first
        QTest::newRow("type of one long word") << "alert_type" << QStringLiteral("Evacuate").repeated(1250)
                                               << "Alert Type:" << "EvacuateEvacuate";
        QTest::newRow("type with written line breaks") << "alert_type" << QStringLiteral("Step<br>").repeated(1250)
                                                       << "Alert Type:" << "Step";
        QTest::newRow("information in words") << "alert_information"
                                              << QStringLiteral("Lock every door and wait. ").repeated(400)
                                              << "Information:" << "Lock every door and wait. Lock";
        QTest::newRow("information of one long word") << "alert_information" << QStringLiteral("Wait").repeated(2500)
                                                      << "Information:" << "WaitWait";
        QTest::newRow("sender") << "sender_name" << QStringLiteral("Jamie").repeated(2000) << "Sender:"
                                << "JamieJamie";
        QTest::newRow("location") << "location" << QStringLiteral("North Wing, ").repeated(850)
                                  << "Location Details:" << "North Wing, North Wing";
    }

    void aLongAlertTextKeepsItsRowShort()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(QString, start);
        auto frame = Frame(kFrontOffice);
        const auto raise = [this](const QJsonObject &texts) {
            QJsonObject request{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "alert"}, {"group_id", kFrontOffice}};
            for (auto text = texts.begin(); text != texts.end(); ++text)
                request.insert(text.key(), text.value());
            return session.stand_in.control(request).value(QLatin1String("ok")).toBool();
        };
        // Looks the row up by the type in its record, not by the shown text, which may be cut.
        // Gives null until the row has arrived, so it can be polled.
        const auto rowOf = [&frame](const QString &alertType) -> TLMessageAlertListInfoItem * {
            for (TLMessageAlertListInfoItem *row : frame->AlertList()->Rows())
                if (row->Record().alert_type == alertType)
                    return row;
            return nullptr;
        };
        // The type line is the fallback, reached when the field is alert_type.
        const auto lineOf = [&field](const TLMessageAlertListInfoItem *row) {
            if (field == QLatin1String("alert_information"))
                return row->InformationLine();
            if (field == QLatin1String("sender_name"))
                return row->SenderLine();
            return field == QLatin1String("location") ? row->LocationLine() : row->TypeLine();
        };
        // Each alert with a type of its own, of one line as the short one's.
        static int alerts = 0;
        // The counter is static because the alerts of earlier data rows can still be listed: a
        // repeated "Hold 1" would find an old row. A short type also keeps the type line at one
        // line, so the tested field alone can make the row taller.
        const QString longType = field == QLatin1String("alert_type") ? text : QStringLiteral("Hold %1").arg(++alerts);
        const QString shortType = QStringLiteral("Shelter:Hold");
        // When the field is alert_type, both pairs carry the same key and the same text, so the
        // second insert changes nothing.
        QVERIFY(raise({{"alert_type", longType}, {field, text}}));
        QVERIFY(raise({{"alert_type", shortType}}));
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(longType) && rowOf(shortType), kSlowWaitMs);
        TLMessageAlertListInfoItem *cut = rowOf(longType);
        TLMessageAlertListInfoItem *whole = rowOf(shortType);
        TLTextHighlyAdaptive *line = lineOf(cut);
        const QString shown = line->toPlainText();
        // The absence of "<" shows that a written "<br>" is not displayed as text, and the ending
        // shows that the line itself was cut and not just clipped by the row.
        QVERIFY2(line->isVisibleTo(cut) && shown.contains(label) && shown.contains(start) &&
                     !shown.contains(QLatin1Char('<')) && shown.endsWith(QStringLiteral("...")),
                 qPrintable(shown.left(200)));
        QVERIFY(whole->TypeLine()->toPlainText().endsWith(shortType));
        // Used twice: as the most the cut line may measure, and as the most the whole row may
        // exceed the short alert's row.
        const int lineRoom = ScaleTruncated(75, cut->GetDpiScale()) + 3;
        QVERIFY2(line->height() <= lineRoom, qPrintable(QString::number(line->height())));
        // Nothing of the line runs past the row's text column.
        QVERIFY2(line->document()->size().width() <= line->document()->textWidth(),
                 qPrintable(QString::number(line->document()->size().width())));
        // Polled, because the size hints may settle only after both rows are laid out.
        QTRY_VERIFY2(cut->sizeHint().height() <= whole->sizeHint().height() + lineRoom,
                     qPrintable(QStringLiteral("%1 beside %2").arg(cut->sizeHint().height()).arg(whole->sizeHint().height())));
    }

    // Marks stacked on the letters of a word of a member's alert information
    // reach far above and below its line: the row's information paints them
    // within that line, so its other lines look as they do beside a plain word.
    void stackedMarksStayInTheirLine()
    {
        auto frame = Frame(kFrontOffice);
        const auto raise = [this](const QString &type, const QString &word) {
            // The sentence is long enough to wrap, with the word in its later part, so there are
            // plain lines that the marks could paint over.
            const QString information =
                QStringLiteral("Stay inside and lock every door until the all-clear, then %1 and count the class").arg(word);
            return session.stand_in
                .control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "alert"},
                                     {"group_id", kFrontOffice}, {"alert_type", type}, {"alert_information", information}})
                .value(QLatin1String("ok"))
                .toBool();
        };
        const auto rowOf = [&frame](const QString &alertType) -> TLMessageAlertListInfoItem * {
            for (TLMessageAlertListInfoItem *row : frame->AlertList()->Rows())
                if (row->Record().alert_type == alertType)
                    return row;
            return nullptr;
        };
        const QString marked = WithStackedMarks(QStringLiteral("Hold"));
        QVERIFY(raise(QStringLiteral("Marked"), marked));
        QVERIFY(raise(QStringLiteral("Plain"), QStringLiteral("Hold")));
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(QStringLiteral("Marked")) && rowOf(QStringLiteral("Plain")), kSlowWaitMs);
        const QList<QPair<QString, QImage>> beside = PaintedLines(rowOf(QStringLiteral("Marked"))->InformationLine());
        const QList<QPair<QString, QImage>> plain = PaintedLines(rowOf(QStringLiteral("Plain"))->InformationLine());
        // With fewer than three lines there would be too few neighbours for the comparison to show
        // anything.
        QVERIFY2(plain.size() >= 3, qPrintable(QString::number(plain.size())));
        QCOMPARE(beside.size(), plain.size());
        const LineComparison lines = CompareLines(beside, plain);
        // All lines but the one with the word must look the same: with three lines, two are alike.
        // The marked line has a different text, so it counts neither as alike nor as painted
        // otherwise.
        QCOMPARE(lines.alike, plain.size() - 1);
        QVERIFY2(lines.paintedOtherwise.isEmpty(), qPrintable(lines.paintedOtherwise.join(" | ")));
    }

    void releaseConfirmationEscapesTheType()
    {
        auto frame = Frame(kGradeFour);
        AlertListReleaseInfoStruct release;
        release.alert_id = 77;
        release.alert_type = QStringLiteral("Lock<b>down</b><br>Hold");
        release.drill = true;
        frame->onReleaseAlert(release);
        // onReleaseAlert returns while the box is still open, and the box is a child of the frame,
        // so it can be found here and has to be closed at the end.
        auto *box = frame->findChild<TLMessageAlertSendBox *>();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Release Drill Alert"));
        // "<b>" is shown as written while "<br>" becomes a line break. That break may come back as
        // a line separator character, so it is turned into a newline before comparing.
        QCOMPARE(QString(box->MessageView()->toPlainText()).replace(QChar::LineSeparator, QLatin1Char('\n')),
                 QStringLiteral("Are you sure you want to release this Alert [Lock<b>down</b>\nHold] ?"));
        box->close();
    }

    // The release asks about the alert by its type, which can be of any
    // length: the box keeps to the screen, its question broken within its
    // width and scrolling, the type cut so that the question keeps its end,
    // and its input and buttons stay in view.
    void aLongTypeKeepsTheReleaseBoxOnTheScreen_data()
    {
        QTest::addColumn<QString>("type");
        // 10000 characters without a space, so the text can be broken only inside the word; the
        // next row has spaces to break at.
        QTest::newRow("one long word") << QStringLiteral("Evacuate").repeated(1250);
        QTest::newRow("words") << QStringLiteral("Evacuate now ").repeated(800);
    }

    void aLongTypeKeepsTheReleaseBoxOnTheScreen()
    {
        QFETCH(QString, type);
        auto frame = Frame(kGradeFour);
        AlertListReleaseInfoStruct release;
        release.alert_id = 78;
        release.alert_type = type;
        frame->onReleaseAlert(release);
        auto *box = frame->findChild<TLMessageAlertSendBox *>();
        QVERIFY(box);
        // Sizes and positions are final only once the window is on the screen, so they are not
        // measured before that.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // The available geometry leaves out the space taken by task bars and the like.
        const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(box->height() <= workArea.height(),
                 qPrintable(QStringLiteral("%1 of %2").arg(box->height()).arg(workArea.height())));
        TLTextHighlyAdaptive *question = box->MessageView();
        QVERIFY(question->toPlainText().startsWith(QStringLiteral("Are you sure you want to release this Alert [Evacuate")));
        // The closing bracket and question mark after the dots show that the type was cut on its
        // own. Cutting the finished question would have lost its end.
        QVERIFY2(question->toPlainText().endsWith(QStringLiteral("...] ?")), qPrintable(question->toPlainText().right(40)));
        QVERIFY2(question->document()->size().width() <= question->document()->textWidth(),
                 qPrintable(QString::number(question->document()->size().width())));
        // The input and the button may sit in nested containers, so their corners are mapped to
        // the box before checking that they lie wholly inside it.
        for (QWidget *shown : {static_cast<QWidget *>(box->TextEdit()), static_cast<QWidget *>(box->OkButton())})
            QVERIFY(box->rect().contains(QRect(shown->mapTo(box, QPoint(0, 0)), shown->size())));
        box->close();
    }

    // A member's state follows its reports and ages on the frame's clock.
    void trackedMembersFollowTheirPositions()
    {
        auto frame = Frame(kSafetyTeam);
        const QString key = QStringLiteral("%1%2").arg(kSafetyTeam).arg(kJamie);
        CallbackPanicStartOrQuitInfoStructOut start;
        start.group_id = kSafetyTeam;
        start.sender_id = kJamie;
        start.sender_name = QStringLiteral("Jamie Chen");
        start.send_time = now_;
        frame->onSigCallbackPanicStartInfo(start);
        QVERIFY(frame->PanicList());
        // A started panic makes the member tracked at once, with state 0 until a usable position
        // comes in.
        QCOMPARE(frame->TrackedMembers().value(key).location_state, 0);

        // Sends one position at the clock's current time and returns the member as tracked right
        // afterwards, so each check sees the effect of that one report.
        auto report = [&](double latitude, double longitude) {
            CallbackPanicCoordinateInfoStructOut position;
            position.group_id = kSafetyTeam;
            position.sender_id = kJamie;
            position.latitude = latitude;
            position.longtitude = longitude;
            position.send_time = now_;
            frame->onSigCallbackPanicCoordinateInfo(position);
            return frame->TrackedMembers().value(key);
        };
        // Both 0,0 and 255,255 stand for "no position". A member who was never located stays at 0
        // through them.
        QCOMPARE(report(0, 0).location_state, 0);
        QCOMPARE(report(255, 255).location_state, 0);
        QCOMPARE(report(40.71, -74.0).location_state, 3);
        // After a real position the same report gives state 2 instead, and the last known
        // coordinates are kept, so the member can still be placed.
        TrackedMemberInfo lost = report(255, 255);
        QCOMPARE(lost.location_state, 2);
        QCOMPARE(lost.latitude, 40.71);
        // State 2 lasts for less than 60000 on the clock: after 59999 it is unchanged, and one
        // more step turns it into 1. onUpdataMap is what applies the age, so it is called after
        // each step.
        now_ += 59999;
        frame->onUpdataMap();
        QCOMPARE(frame->TrackedMembers().value(key).location_state, 2);
        now_ += 1;
        frame->onUpdataMap();
        QCOMPARE(frame->TrackedMembers().value(key).location_state, 1);
        // A new real position brings the member back to 3 from any age, and the update that
        // follows leaves it there.
        QCOMPARE(report(40.72, -74.0).location_state, 3);
        frame->onUpdataMap();
        QCOMPARE(frame->TrackedMembers().value(key).location_state, 3);

        // Positions of members nobody tracks are dropped.
        CallbackPanicCoordinateInfoStructOut stranger;
        stranger.group_id = kSafetyTeam;
        stranger.sender_id = 4242;
        // The coordinates are valid ones, so the unknown sender is the sole reason for dropping
        // the report.
        stranger.latitude = 1;
        stranger.longtitude = 1;
        frame->onSigCallbackPanicCoordinateInfo(stranger);
        QCOMPARE(frame->TrackedMembers().size(), 1);

        CallbackPanicStartOrQuitInfoStructOut quit = start;
        frame->onSigCallbackPanicQuitInfo(quit);
        QVERIFY(frame->TrackedMembers().isEmpty());
    }

    void geoFencedMembersAndMembersWhoLeft()
    {
        auto frame = Frame(kSafetyTeam);
        // These positions need no panic before them: the first usable one starts the tracking.
        auto located = [&](qint64 user, double latitude, double longitude) {
            BllCallbackGeoFencingMemberLocationSendInfoStructOut position;
            position.group_id = kSafetyTeam;
            position.user_id = user;
            position.user_name = QStringLiteral("Member %1").arg(user);
            position.latitude = latitude;
            position.longitude = longitude;
            frame->onBllCallbackGeoFencingMemberLocationSendInfo(position);
        };
        // A report of 0,0 does not add the member.
        located(7001, 0, 0);
        QVERIFY(frame->TrackedMembers().isEmpty());
        located(7001, 40.7, -74.0);
        located(7002, 40.8, -74.1);
        QCOMPARE(frame->TrackedMembers().size(), 2);
        QCOMPARE(frame->TrackedMembers().value(QStringLiteral("%1%2").arg(kSafetyTeam).arg(7001)).location_state, 3);

        BllCallbackNoticeGroupMembersChangedInfoStructOut change;
        change.members_change.group_id = kSafetyTeam;
        // Type 1 leaves the tracking alone even though it names a tracked member; type 2 below is
        // the change that removes.
        change.members_change.type = 1;
        change.members_change.users = {GroupMembersChangeUserInfo{QStringLiteral("Member 7001"), 7001}};
        frame->onCallbackNoticeGroupMembersChangedInfo(change);
        QCOMPARE(frame->TrackedMembers().size(), 2);
        change.members_change.type = 2;
        // The list now also names a user who is not tracked, which must neither fail nor disturb
        // the others: 7001 goes and 7002 stays.
        change.members_change.users << GroupMembersChangeUserInfo{QStringLiteral("Not tracked"), 9999};
        frame->onCallbackNoticeGroupMembersChangedInfo(change);
        QCOMPARE(frame->TrackedMembers().keys(), QStringList{QStringLiteral("%1%2").arg(kSafetyTeam).arg(7002)});
    }

    void ownPanicRowsForManagersOnly_data()
    {
        QTest::addColumn<QJsonObject>("scripted");
        QTest::addColumn<bool>("row");
        QTest::newRow("manager") << QJsonObject() << true;
        QTest::newRow("member") << QJsonObject{{"role_type", 0}} << false;
    }

    void ownPanicRowsForManagersOnly()
    {
        QFETCH(QJsonObject, scripted);
        QFETCH(bool, row);
        if (!scripted.isEmpty())
            ScriptState(kSafetyTeam, scripted);
        auto frame = Frame(kSafetyTeam);
        // The answer to the user's own panic start, which carries no sender. The user is tracked
        // and given a row as a manager, but not with role 0.
        CallbackNoticeSendResStructOut started;
        started.group_id = kSafetyTeam;
        started.result = 1;
        started.server_time = now_;
        frame->onCallbackPanicStartRes(started);
        QCOMPARE(frame->TrackedMembers().size(), row ? 1 : 0);
        if (!row)
            return;
        QCOMPARE(frame->PanicList()->Rows().size(), 1);
        // The same values serve as the answer to quitting. Tracking ends at once, while the row is
        // removed later and has to be waited for.
        frame->onCallbackPanicQuitRes(started);
        QVERIFY(frame->TrackedMembers().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(frame->PanicList()->Rows().size(), 0, kSlowWaitMs);
    }

    void mapModeTwoShowsNoMap()
    {
        auto frame = Frame(kFrontOffice);
        // initTestCase set the map mode to 2, so neither the check for a needed map nor a direct
        // request below may create one.
        frame->ShowMapIfNeeded();
        QVERIFY(!frame->SmallMap());
        QVERIFY(!frame->CreateSmallMap());
        QVERIFY(frame->MapContainer()->isHidden());
    }

    void panicReleaseAsksOnline()
    {
        auto frame = Frame(kFrontOffice);
        SetOnlineCheck([] { return false; });
        frame->onReleasePanic(QStringLiteral("Jamie Chen"), kJamie);
        // Offline, the notice takes the place of the question. Taking the boxes also empties the
        // record, so the next comparison sees the question alone.
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Network unavailable. Please check your network settings."});
        SetOnlineCheck([] { return true; });
        frame->onReleasePanic(QStringLiteral("Jamie Chen"), kJamie);
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Are you sure you want to release this Panic?"});
    }

    void initiativePanicRunsOnce()
    {
        auto frame = Frame(kFrontOffice);
        // Without the pending flag the trigger leaves the flag unset. Once set, the flag is used
        // up by a single trigger, so a second call would find nothing pending.
        frame->TriggerInitiativePanic();
        QVERIFY(!frame->IsInitiativePanicPending());
        frame->SetInitiativePanicPending(true);
        frame->TriggerInitiativePanic();
        QVERIFY(!frame->IsInitiativePanicPending());
    }
};

QTEST_MAIN(TestGroupFrame)
#include "tst_group_frame.moc"
