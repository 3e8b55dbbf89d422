// What a row of a group's notice area asks besides sending, against the real
// bridge and the stand-in: forwarding through the "Forward to" picker,
// deleting a notice everywhere, joining an offered group and a private chat
// with a row's sender.
#include "channel/tl_channel_forward_group.h"
#include "channel/tl_channel_forward_group_item.h"
#include "message/tl_message_frame.h"
#include "message/tl_message_group_list_updata.h"
#include "message/tl_message_notice_forward.h"
#include "tl_notice_frame_test_support.h"
#include "tl_queue_handled.h"

#include "tl_basic_button.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_slow_wait.h"
#include "tl_type_key.h"

#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

constexpr qint64 kFrontOffice = 810001; // the demo user manages it
constexpr qint64 kSafetyTeam = 810002;

// Store ids of the notices earlier cases left in the service, which
// history pages serve again.
QSet<qint64> &EarlierNotices()
{
    // A function-local static is created on first use and lives for the whole process, so the ids
    // gathered before one case are still known in the next. Adding an id twice changes nothing,
    // since this is a set.
    static QSet<qint64> ids;
    return ids;
}

// The rows of a conversation this case added, oldest first: not the demo
// history a conversation may load meanwhile (its store ids start far above),
// nor what earlier cases left.
QList<TLMessageChatInfoItem *> RunRows(const TLMessageNoticeInfoFrame *frame, qint64 key)
{
    // The comparison below is strict, so an id of 90000001 already counts as demo history, while
    // 90000000 would still count as added by a case unless EarlierNotices() holds it.
    constexpr qint64 kDemoHistoryIds = 90000001;
    QList<TLMessageChatInfoItem *> rows;
    // The conversation has to be open: ChatFrame() gives null for a key without one, and the
    // result is used unchecked. The key is -1 for the group's own conversation and the member's id
    // for a private one.
    const TLMessageChatInfo *list = frame->ChatFrame(key)->ChatInfo();
    for (int index = 0; index < list->NoticeCount(); ++index) {
        const qint64 sql = list->RowAt(index)->SqlId();
        if (sql < kDemoHistoryIds && !EarlierNotices().contains(sql))
            rows << list->RowAt(index);
    }
    return rows;
}
constexpr qint64 kOfferedGroup = 830001;
// The slot through which joinsAnOfferedGroupOnce() delivers the answer to a ServiceSubscrib
// request by hand, as JSON with a result and the sequence number it answers.
constexpr int kSubscribResSlot = 110;

TLMessageNoticeForward *OpenPicker(const TLMessageNoticeInfoFrame *frame)
{
    // A picker stays a child of the frame until it is destroyed, so there can be more than one.
    // The last of the list is taken, and null tells that none is there, which lets callers poll
    // this function.
    const QList<TLMessageNoticeForward *> pickers = frame->findChildren<TLMessageNoticeForward *>();
    return pickers.isEmpty() ? nullptr : pickers.last();
}

// This only looks and leaves the box where it is, so it can be polled until a box appears, and
// TakeShownBoxes() can then still read its text.
bool BoxShown()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<UI_MessageBoxModal *>(window))
            return true;
    return false;
}

} // namespace

class TstNoticeRowActions : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;
    QTemporaryDir files_;
    std::unique_ptr<TLMessageInfoFrame> workspace_;
    // Borrowed from workspace_, never owned: it is valid only as long as that workspace. Whoever
    // replaces or resets workspace_ has to set this pointer again, as cleanup() and
    // opensAPrivateChatFromARow() do.
    TLMessageNoticeInfoFrame *frame_ = nullptr;

    // Chooses the group by its displayed name and presses the send button. The rows must have
    // arrived before the call: with no row of that name no radio button is clicked, yet the send
    // button still is. The picker may be destroyed soon after, so callers hold it in a QPointer.
    void Pick(TLMessageNoticeForward *picker, const QString &groupName)
    {
        for (TLChannelForwardGroupItem *row : picker->Rows())
            if (row->group_name == groupName)
                row->RadioButton()->click();
        picker->SendButton()->click();
    }

    qint64 PeerText(const QString &msg)
    {
        const QJsonObject reply = session_.stand_in.control(QJsonObject{
            {"op", "peer"}, {"action", "text"}, {"group_id", double(kFrontOffice)}, {"account", "jamie.chen"}, {"msg", msg}});
        session_.stand_in.drain();
        const qint64 sql = reply.value(QLatin1String("sql_id")).toVariant().toLongLong();
        // The QTRY macros contain a plain return on failure, which does not compile in a function
        // that returns a value, so the wait sits in a lambda of its own. On a time-out the failure
        // is recorded and the lambda ends, but PeerText() carries on and still returns the id.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(RowOf(frame_, -1, sql), kSlowWaitMs); }();
        return sql;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(session_.Start());
        QVERIFY(files_.isValid());
    }

    void init()
    {
        session_.stand_in.drain();
        // The stored ids are noted before the workspace is built, so nothing the coming case adds
        // is among them. Both groups are read because some cases count the rows of a Safety Team
        // workspace too.
        for (qint64 group : {kFrontOffice, kSafetyTeam})
            for (const QJsonValue &notice : session_.StoredNotices(group))
                EarlierNotices().insert(notice.toObject().value(QLatin1String("sql_id")).toVariant().toLongLong());
        // The first history page is asked for on a timer: a page that came
        // later would show again what a case had deleted.
        workspace_ = session_.ShownWorkspace(session_.DemoState(kFrontOffice));
        QVERIFY(workspace_);
        frame_ = workspace_->NoticeFrame();
    }

    void cleanup()
    {
        // Boxes are taken down first, so that one left by a case that stopped early is not counted
        // by the next case that compares the list of shown boxes.
        TakeShownBoxes();
        workspace_.reset();
        // The frame went with the workspace, so the pointer would dangle from here on.
        frame_ = nullptr;
    }

    void forwardsEachKindThroughThePicker_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("exportName");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Five kinds times two targets give ten rows. The key column names the request field in
        // which the forwarded value must arrive: the e-mail row, for example, expects "Drill"
        // under email_title of an EmailSend request.
        for (const char *target : {"Front Office", "Safety Team"}) {
            const QString suffix = QStringLiteral(" into ") + QLatin1String(target);
            QTest::newRow(qPrintable("text" + suffix)) << "text" << target << "TextNoticeSend" << "msg" << "Pass it on";
            QTest::newRow(qPrintable("picture" + suffix))
                << "picture" << target << "PictureNoticeSend" << "file_name" << "map.png";
            QTest::newRow(qPrintable("location" + suffix))
                << "location" << target << "LocationSend" << "msg" << "North field";
            QTest::newRow(qPrintable("SMS" + suffix)) << "sms" << target << "SmsSend" << "msg" << "Doors open";
            QTest::newRow(qPrintable("e-mail" + suffix))
                << "email" << target << "EmailSend" << "email_title" << "Drill";
        }
    }

    void forwardsEachKindThroughThePicker()
    {
        QFETCH(QString, kind);
        QFETCH(QString, target);
        QFETCH(QString, exportName);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The signals are emitted on the conversation's view just as a row's menu would cause
        // them, so the whole path behind the view runs without opening a menu.
        // escapeClosesThePickerOpenedFromARowsMenu() covers the menu itself.
        TLMessageChatInfoFrame *view = frame_->ChatFrame(-1);
        if (kind == QLatin1String("text")) {
            emit view->SigMsgInfoForward(value);
        } else if (kind == QLatin1String("picture")) {
            ForwardMediaNotice media;
            media.file_name = value;
            // The path names a file that exists in the temporary directory. Its content merely
            // begins like a PNG and cannot be decoded as a picture, which this case does not need.
            media.file_path = WriteFileIn(files_, value, QByteArrayLiteral("\x89PNG not really"));
            media.notice_type = 4;
            emit view->SigMideaInfoForward(media);
        } else if (kind == QLatin1String("location")) {
            emit view->SigLocationInfoForward(-122.33, 47.61, value);
        } else if (kind == QLatin1String("sms")) {
            emit view->SigSMSForward(value);
        } else {
            emit view->SigEmailForward(value, QStringLiteral("At ten"));
        }
        // No wait is needed here: the picker exists as soon as the emit returns. The QPointer
        // turns null when the picker is destroyed, and that is how the case notices below that it
        // has closed.
        QPointer<TLMessageNoticeForward> picker = OpenPicker(frame_);
        QVERIFY(picker);
        // The group rows arrive after the picker has opened, and picking from an empty list would
        // select nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!picker->Rows().isEmpty(), kSlowWaitMs);
        QSignalSpy toOtherGroups(frame_, &TLMessageNoticeInfoFrame::SigSendInfo);
        // The count is taken before the pick and compared as a difference, because the session
        // keeps the requests of earlier cases as well.
        const int sentBefore = session_.CountOf(exportName);

        Pick(picker, target);
        QTRY_VERIFY_WITH_TIMEOUT(picker.isNull(), kSlowWaitMs);
        // The two targets take different paths. For its own group the frame sends the request
        // itself and stays silent on SigSendInfo. For another group it sends nothing and hands the
        // filled record out through that signal, for whoever holds the other group's workspace.
        if (target == QLatin1String("Front Office")) {
            QCOMPARE(toOtherGroups.size(), 0);
            QTRY_COMPARE_WITH_TIMEOUT(session_.CountOf(exportName), sentBefore + 1, kSlowWaitMs);
            const QJsonObject request = session_.LastOf(exportName);
            QCOMPARE(request.value(QLatin1String("group_id")).toVariant().toLongLong(), kFrontOffice);
            QCOMPARE(request.value(key).toString(), value);
            // A forward into the own group also shows up as one new row in the conversation it was
            // made from.
            QCOMPARE(RunRows(frame_, -1).size(), 1);
        } else {
            QCOMPARE(toOtherGroups.size(), 1);
            const auto sent = toOtherGroups.first().first().value<NoticeToForwardStruct>();
            QCOMPARE(sent.group_id, kSafetyTeam);
            // The record has separate fields for the kinds, so the value is looked for in the one
            // that belongs to the kind forwarded. For the location row that is location_name,
            // which must read "North field".
            const QString carried = kind == QLatin1String("text")       ? sent.msg
                                    : kind == QLatin1String("picture")  ? sent.file_name
                                    : kind == QLatin1String("location") ? sent.location_name
                                    : kind == QLatin1String("sms")      ? sent.sms_msg
                                                                        : sent.email_title;
            QCOMPARE(carried, value);
            QCOMPARE(session_.CountOf(exportName), sentBefore);
        }
    }

    void theTargetGroupSendsWhatAnotherGroupForwarded()
    {
        std::unique_ptr<TLMessageInfoFrame> target = session_.Workspace(session_.DemoState(kSafetyTeam));
        // The frame only announces a forward into another group, so the case itself links the two
        // workspaces. With this connection the record reaches the target, which then makes the
        // request that forwardsEachKindThroughThePicker() finds absent without it.
        connect(workspace_.get(), &TLMessageInfoFrame::SigSendInfo, target.get(), &TLMessageInfoFrame::onNoticeForwardInfo);
        const int sentBefore = session_.CountOf(QStringLiteral("TextNoticeSend"));
        emit frame_->ChatFrame(-1)->SigMsgInfoForward(QStringLiteral("Across"));
        QPointer<TLMessageNoticeForward> picker = OpenPicker(frame_);
        QVERIFY(picker);
        QTRY_VERIFY_WITH_TIMEOUT(!picker->Rows().isEmpty(), kSlowWaitMs);
        Pick(picker, QStringLiteral("Safety Team"));
        QTRY_COMPARE_WITH_TIMEOUT(session_.CountOf(QStringLiteral("TextNoticeSend")), sentBefore + 1, kSlowWaitMs);
        QCOMPARE(session_.LastOf(QStringLiteral("TextNoticeSend")).value(QLatin1String("group_id")).toVariant().toLongLong(),
                 kSafetyTeam);
        // The new row belongs to the group that sent the notice. The conversation it was forwarded
        // from must stay as it was.
        QCOMPARE(RunRows(target->NoticeFrame(), -1).size(), 1);
        QCOMPARE(RunRows(frame_, -1).size(), 0);
    }

    void closingThePickerSendsNothing()
    {
        emit frame_->ChatFrame(-1)->SigMsgInfoForward(QStringLiteral("Never mind"));
        QPointer<TLMessageNoticeForward> picker = OpenPicker(frame_);
        QVERIFY(picker);
        QSignalSpy toOtherGroups(frame_, &TLMessageNoticeInfoFrame::SigSendInfo);
        const int sentBefore = session_.CountOf(QStringLiteral("TextNoticeSend"));
        picker->onCancel();
        // Waiting until the picker is destroyed before comparing means that a request or signal
        // caused by its closing would be seen as well.
        QTRY_VERIFY_WITH_TIMEOUT(picker.isNull(), kSlowWaitMs);
        QCOMPARE(session_.CountOf(QStringLiteral("TextNoticeSend")), sentBefore);
        QCOMPARE(toOtherGroups.size(), 0);
    }

    // Escape closes the picker opened from a row's menu, as its close box
    // does: nothing is sent.
    void escapeClosesThePickerOpenedFromARowsMenu()
    {
        const qint64 sql = PeerText(QStringLiteral("Forward me, maybe"));
        // The slot is called directly in place of a right click on the bubble, and it opens the
        // row's menu as a window of its own. That is why the menu is looked for among the
        // top-level widgets and not below the frame.
        RowOf(frame_, -1, sql)->onSigBubbleBodyRightClicked();
        BasicPopTextMenuItem *forward = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->inherits("BasicPopTextMenu"))
                for (BasicPopTextMenuItem *item : window->findChildren<BasicPopTextMenuItem *>())
                    if (item->text() == QLatin1String("Forward"))
                        forward = item;
        QVERIFY(forward);
        QTest::mouseClick(forward, Qt::LeftButton);
        // Unlike a direct emit on the view, the click on the menu item may open the picker later,
        // so its appearance is polled before the pointer is taken.
        QTRY_VERIFY_WITH_TIMEOUT(OpenPicker(frame_), kSlowWaitMs);
        QPointer<TLMessageNoticeForward> picker = OpenPicker(frame_);
        QTRY_VERIFY_WITH_TIMEOUT(!picker->Rows().isEmpty(), kSlowWaitMs);
        // TypeKey() is given no target widget, so the picker has to be the active window before
        // Escape is pressed, or the key would not reach it.
        picker->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(picker->isActiveWindow(), kSlowWaitMs);
        QSignalSpy toOtherGroups(frame_, &TLMessageNoticeInfoFrame::SigSendInfo);
        const int sentBefore = session_.CountOf(QStringLiteral("TextNoticeSend"));
        TypeKey(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(picker.isNull(), kSlowWaitMs);
        QCOMPARE(session_.CountOf(QStringLiteral("TextNoticeSend")), sentBefore);
        QCOMPARE(toOtherGroups.size(), 0);
    }

    // What a report conversation forwards into another group reaches the
    // messaging window through the library's bridge signals.
    void forwardsFromAReportReachTheirGroup_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("exportName");
        QTest::newRow("text") << "text" << "TextNoticeSend";
        QTest::newRow("calendar item") << "calendar" << "ForwardCalendar";
    }

    void forwardsFromAReportReachTheirGroup()
    {
        QFETCH(QString, kind);
        QFETCH(QString, exportName);
        // The window is fetched before anything is emitted, because a signal reaches only the
        // receivers connected at that moment. No workspace of the fixture is involved in the
        // forward itself.
        TLMessageFrame *window = TLMessageFrame::getInstance();
        const int sentBefore = session_.CountOf(exportName);
        if (kind == QLatin1String("text")) {
            NoticeToForwardStruct text;
            text.kind = 1;
            text.group_id = kSafetyTeam;
            text.msg = QStringLiteral("From the report");
            BLLController::EmitNoticeForwardInfoReq(text);
        } else {
            BLLForwardCalendarInfoStructOut calendar;
            calendar.group_id = kSafetyTeam;
            calendar.sql_id = 4402;
            calendar.event_id = 77;
            calendar.subject = QStringLiteral("Drill day");
            BLLController::EmitForwardCalendarInfoReq(calendar);
        }
        QTRY_COMPARE_WITH_TIMEOUT(session_.CountOf(exportName), sentBefore + 1, kSlowWaitMs);
        QCOMPARE(session_.LastOf(exportName).value(QLatin1String("group_id")).toVariant().toLongLong(), kSafetyTeam);
        // The forward must also leave a tab for the target group in the messaging window, not just
        // a request in the service.
        QVERIFY(window->Tab(kSafetyTeam, 1));
        window->onCloseUI();
        // Runs the deletions that closing has put off with deleteLater(), so that nothing of this
        // window is destroyed in the middle of the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void aForwardIntoAnUnknownGroupOpensNothing()
    {
        TLMessageFrame *window = TLMessageFrame::getInstance();
        // The order of the tabs is kept as a whole, so a tab added, removed or moved by the failed
        // forward would each show in the comparison.
        const QStringList tabsBefore = window->TabOrder();
        NoticeToForwardStruct text;
        text.kind = 1;
        text.group_id = 870099;
        text.msg = QStringLiteral("Nowhere");
        const int sentBefore = session_.CountOf(QStringLiteral("TextNoticeSend"));
        BLLController::EmitNoticeForwardInfoReq(text);
        QStringList shown;
        // Taking the boxes happens inside the polled condition, so the texts are stored in the
        // same step. Asking again after the wait could find the list already emptied.
        QVERIFY(QTest::qWaitFor([&] { return !(shown = TakeShownBoxes()).isEmpty(); }, kSlowWaitMs));
        QCOMPARE(shown, QStringList{"Notification: Network unavailable, please check your network settings."});
        QCOMPARE(window->TabOrder(), tabsBefore);
        // A group that cannot be found must not end up as a tab under id 0 either.
        QVERIFY(!window->Tab(0, 1));
        QCOMPARE(session_.CountOf(QStringLiteral("TextNoticeSend")), sentBefore);
        window->onCloseUI();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sharesAChannelPost_data()
    {
        QTest::addColumn<bool>("news");
        QTest::addColumn<qint64>("postSqlId");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("exportName");
        QTest::addColumn<QString>("absentKey");
        // absentKey is the id the request must not carry. A post with store id 4401 goes out under
        // sql_id and without news_id 9001, while a post with store id 0 goes out under news_id
        // 9001 and without sql_id.
        QTest::newRow("news shown as a notice") << true << Q_INT64_C(4401) << 1 << "ForwardNews" << "news_id";
        QTest::newRow("news from the channel") << true << Q_INT64_C(0) << 1 << "ForwardNews" << "sql_id";
        QTest::newRow("news, failed") << true << Q_INT64_C(4401) << 0 << "ForwardNews" << "news_id";
        QTest::newRow("calendar item") << false << Q_INT64_C(4402) << 1 << "ForwardCalendar" << "news_id";
    }

    void sharesAChannelPost()
    {
        QFETCH(bool, news);
        QFETCH(qint64, postSqlId);
        QFETCH(int, result);
        QFETCH(QString, exportName);
        // A second area of the same group sees the announcement; another group's does not.
        std::unique_ptr<TLMessageInfoFrame> other = session_.Workspace(session_.DemoState(kSafetyTeam));
        if (result != 1)
            session_.ScriptResult(exportName, result);
        QSignalSpy settled(frame_, &TLMessageNoticeInfoFrame::SigSendInfoRes);
        if (news) {
            BLLForwardNewsInfoStructOut post;
            post.sql_id = postSqlId;
            post.news_id = 9001;
            post.subject = QStringLiteral("Bus routes change Monday");
            post.group_id = kFrontOffice;
            post.forward_info = QStringLiteral("Please read");
            workspace_->ForwardNews(post);
        } else {
            BLLForwardCalendarInfoStructOut item;
            item.sql_id = postSqlId;
            item.event_id = 77;
            item.subject = QStringLiteral("Open house");
            item.forward_info = QStringLiteral("Please read");
            // The item carries no group id here. The request is still expected to name Front
            // Office, so the frame has to fill in its own group.
            frame_->onForwardCalendar(-1, item);
        }
        // Read without waiting, since the request has been made by the time the forwarding call
        // returns.
        const QJsonObject request = session_.LastOf(exportName);
        QCOMPARE(request.value(QLatin1String("group_id")).toVariant().toLongLong(), kFrontOffice);
        QCOMPARE(request.value(QLatin1String("forward_msg")).toString(), QStringLiteral("Please read"));
        QCOMPARE(request.value(QLatin1String("recver_type")).toInt(), 0);
        QCOMPARE(request.value(QLatin1String("sender_name")).toString(), session_.DemoState(kFrontOffice).nick_name);
        QVERIFY(request.value(QLatin1String("send_time")).toDouble() > 0);
        QFETCH(QString, absentKey);
        QVERIFY2(!request.contains(absentKey), qPrintable(absentKey));
        // Store id 0 means that the post is not a stored notice, so it has to be found by its news
        // id.
        if (postSqlId)
            QCOMPARE(request.value(QLatin1String("sql_id")).toVariant().toLongLong(), postSqlId);
        else
            QCOMPARE(request.value(QLatin1String("news_id")).toInt(), 9001);

        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, kSlowWaitMs);
        QCOMPARE(RunRows(frame_, -1).size(), 1);
        TLMessageChatInfoItem *row = RunRows(frame_, -1).value(0);
        // Checked for the failed share too: any answer, good or bad, has to end the loading movie
        // of the row.
        QVERIFY(!row->LoadingMovieRunning());
        QVERIFY(SettleStandIn(session_.stand_in)); // the announcement, queued
        // The area that sent the share also receives the announcement of it and must recognise its
        // own row, so the count stays at one and does not become two.
        QCOMPARE(RunRows(frame_, -1).size(), 1);
        QCOMPARE(RunRows(other->NoticeFrame(), -1).size(), 0);
        // The displayed time is compared with the notice's send time only after a successful
        // share.
        if (result == 1)
            QCOMPARE(row->TimeText(), NoticeAreaSession::TimeText(row->NoticeInfo().send_time));
    }

    // A shared channel post names the group's line: by the words sent with
    // it, else by its subject, also when a shared post is shared on.
    void aSharedPostNamesTheGroupLine_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("sharedOn");
        QTest::addColumn<QString>("line");
        const QString subject = QStringLiteral("Photo: volunteer safety patrol training");
        QTest::newRow("from the channel") << QString() << false << subject;
        QTest::newRow("with words") << QStringLiteral("Please read") << false << QStringLiteral("Please read");
        QTest::newRow("shared on from the conversation") << QString() << true << subject;
    }

    void aPostOfTheHistoryNamesTheGroupLine()
    {
        // The post the group's history shows, found on a page of it.
        const QString subject = QStringLiteral("Five steps for a calm evacuation");
        // The spy has to exist before the page is requested, or a page that came quickly would be
        // lost.
        QSignalSpy pages(session_.controller, &BLLController::SigCallbackHistoryNoticeUpdate);
        BllGetHistoryNoticeStructIn page;
        page.group_id = kFrontOffice;
        page.count = 500;
        session_.controller->BllGetHistoryNotice(page);
        qint64 shown = 0;
        // QTRY_VERIFY_WITH_TIMEOUT evaluates this again and again, and each run goes through all
        // pages received so far. It becomes true once a notice with the subject has set shown to
        // its store id.
        const auto find = [&] {
            for (const QList<QVariant> &arguments : qAsConst(pages))
                for (const HistoryNoticeInfo &notice : arguments.first().value<BllGetHistoryNoticeStructOut>().notice_array)
                    if (notice.news_info.subject == subject)
                        shown = notice.sql_id;
            return shown != 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(find(), kSlowWaitMs);
        BLLForwardNewsInfoStructOut post;
        // Only the store id and the group are filled in. The post brings no subject, so the
        // expected line has to come from the stored notice with that id.
        post.sql_id = shown;
        post.group_id = kFrontOffice;
        workspace_->ForwardNews(post);
        QTRY_COMPARE_WITH_TIMEOUT(TLMessageGroupListUpdata::GetInstance()->GroupStatus(kFrontOffice).last_message, subject, kSlowWaitMs);
    }

    void aSharedPostNamesTheGroupLine()
    {
        QFETCH(QString, words);
        QFETCH(bool, sharedOn);
        QFETCH(QString, line);
        TLMessageGroupListUpdata *lines = TLMessageGroupListUpdata::GetInstance();
        // The subject is left empty on purpose of the check: with no words either, the line can
        // show the expected subject only if it is looked up by the news id.
        BLLForwardNewsInfoStructOut post;
        post.channel_id = 830001;
        post.news_id = 700017;
        post.group_id = kFrontOffice;
        post.forward_info = words;
        workspace_->ForwardNews(post);
        QTRY_COMPARE_WITH_TIMEOUT(lines->GroupStatus(kFrontOffice).last_message, line, kSlowWaitMs);
        if (!sharedOn)
            return;
        // Row 0 is the post just shared, the first row this case has added. Its store id stands
        // for the post in the second share.
        const qint64 shared = RunRows(frame_, -1).value(0)->SqlId();
        // Another message changes the line first. Without it the last comparison would already be
        // true from the first share and would prove nothing about the second.
        emit frame_->ChatFrame(-1)->SigSendMsgInfo(QStringLiteral("In between"));
        QTRY_COMPARE_WITH_TIMEOUT(lines->GroupStatus(kFrontOffice).last_message, QStringLiteral("In between"), kSlowWaitMs);
        post.sql_id = shared;
        // With news_id back at 0 and sql_id set, the post is now known by its stored notice alone.
        post.news_id = 0;
        workspace_->ForwardNews(post);
        QTRY_COMPARE_WITH_TIMEOUT(lines->GroupStatus(kFrontOffice).last_message, line, kSlowWaitMs);
    }

    void aRowsShareOpensTheChannelPicker_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("into this group") << "Front Office";
        QTest::newRow("into another group") << "Safety Team";
    }

    void aRowsShareOpensTheChannelPicker()
    {
        QFETCH(QString, target);
        CallbackSafetyNewsInfoStructOut post;
        post.news_id = 9003;
        post.subject = QStringLiteral("Lunch menu");
        QSignalSpy toOtherGroups(frame_, &TLMessageNoticeInfoFrame::SigForwardNewInfo);
        const int sent = session_.CountOf(QStringLiteral("ForwardNews"));
        emit frame_->ChatFrame(-1)->SigNewShareInfo(post);
        // This is the channel's picker, a different class from the one OpenPicker() finds, so it
        // is looked up by its own type.
        QPointer<TLChannelForwardGroup> picker = frame_->findChild<TLChannelForwardGroup *>();
        QVERIFY(picker);
        QTRY_VERIFY_WITH_TIMEOUT(!picker->Rows().isEmpty(), kSlowWaitMs);
        for (TLChannelForwardGroupItem *row : picker->Rows())
            if (row->group_name == target)
                row->RadioButton()->click();
        // The slot is called directly where the other picker's cases click a send button.
        picker->onSendInfo();
        if (target == QLatin1String("Front Office")) {
            QCOMPARE(session_.CountOf(QStringLiteral("ForwardNews")), sent + 1);
            QCOMPARE(session_.LastOf(QStringLiteral("ForwardNews")).value(QLatin1String("news_id")).toInt(), 9003);
            QCOMPARE(toOtherGroups.size(), 0);
        } else {
            // For another group the frame makes no request and passes the record on through
            // SigForwardNewInfo, now with the chosen group in it: group_id becomes 810002 and
            // news_id stays 9003.
            QCOMPARE(session_.CountOf(QStringLiteral("ForwardNews")), sent);
            QCOMPARE(toOtherGroups.size(), 1);
            const auto record = toOtherGroups.first().first().value<BLLForwardNewsInfoStructOut>();
            QCOMPARE(record.group_id, kSafetyTeam);
            QCOMPARE(record.news_id, Q_INT64_C(9003));
        }
    }

    void resendsAFailedShare_data()
    {
        QTest::addColumn<bool>("news");
        QTest::addColumn<bool>("timed");
        QTest::newRow("news: no time of its own") << true << false;
        QTest::newRow("calendar: sent now") << false << true;
    }

    void resendsAFailedShare()
    {
        QFETCH(bool, news);
        const QString exportName = news ? QStringLiteral("ForwardNews") : QStringLiteral("ForwardCalendar");
        // The first share has to fail, because a resend starts from a row whose sending did not
        // succeed.
        session_.ScriptResult(exportName, 0);
        QSignalSpy settled(frame_, &TLMessageNoticeInfoFrame::SigSendInfoRes);
        if (news) {
            BLLForwardNewsInfoStructOut post;
            post.news_id = 9002;
            post.forward_info = QStringLiteral("Again");
            frame_->onForwardNews(-1, post);
        } else {
            BLLForwardCalendarInfoStructOut item;
            item.sql_id = 4403;
            item.forward_info = QStringLiteral("Again");
            frame_->onForwardCalendar(-1, item);
        }
        // The failed answer must have arrived before the resend. While the row still waits for
        // one, a resend is ignored, as the doubled signals below show.
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, kSlowWaitMs);
        const qint64 sql = RunRows(frame_, -1).value(0)->SqlId();
        const int sent = session_.CountOf(exportName);
        ResendNewAndCalendarStruct again;
        again.sql_id = sql;
        again.forward_msg = QStringLiteral("Again");
        if (news) {
            emit frame_->ChatFrame(-1)->SigResendNewsInfo(again);
            emit frame_->ChatFrame(-1)->SigResendNewsInfo(again); // still waiting: nothing more
        } else {
            emit frame_->ChatFrame(-1)->SigResendCalendarInfo(again);
            emit frame_->ChatFrame(-1)->SigResendCalendarInfo(again);
        }
        // Two signals, one request: the first resend puts the row back into waiting, and the
        // second finds it so.
        QCOMPARE(session_.CountOf(exportName), sent + 1);
        const QJsonObject request = session_.LastOf(exportName);
        // A resend goes out under the store id of the existing row and is marked with is_resend,
        // so it is told apart from a new share.
        QCOMPARE(request.value(QLatin1String("sql_id")).toVariant().toLongLong(), sql);
        QVERIFY(request.value(QLatin1String("is_resend")).toVariant().toBool());
        QFETCH(bool, timed);
        QCOMPARE(request.value(QLatin1String("send_time")).toDouble() > 0, timed);
        // The count covers both answers, the failure before and the one to the resend.
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 2, kSlowWaitMs);
        // The resend reuses the row of the failed share and adds no second one.
        QCOMPARE(RunRows(frame_, -1).size(), 1);
    }

    void deletesFromEveryConversationWithOneRequest()
    {
        // A private conversation with the notice's sender is opened first, so that the text sent
        // next shows in two conversations: the group's, under -1, and this one, under 100002.
        frame_->onAddChatMemberItem(100002, QStringLiteral("Jamie Chen"));
        // The first history page has to be in before the delete, or it could bring rows in
        // afterwards and blur the check that the row is gone.
        QVERIFY(NoticeAreaSession::FirstPageShown(frame_, 100002));
        const qint64 sql = PeerText(QStringLiteral("Remove me"));
        QVERIFY(RowOf(frame_, 100002, sql));
        QSignalSpy closed(frame_, &TLMessageNoticeInfoFrame::SigMediaCloseinfo);
        QSignalSpy settled(frame_, &TLMessageNoticeInfoFrame::SigSendInfoRes);
        const int deletesBefore = session_.CountOf(QStringLiteral("DeleteNotice"));
        // Queued behind the frame's own handling of the announcement.
        QObject marker;
        bool announced = false;
        connect(BLLController::GetInstance(), &BLLController::SigDeleteNoticeReq, &marker,
                [&announced](BllDeleteNoticeReqStruct) { announced = true; }, Qt::QueuedConnection);

        // The delete is asked for in the private conversation, yet the row has to disappear from
        // the group's conversation as well.
        emit frame_->ChatFrame(100002)->SigDeleteNotice(sql, 100002);
        // The announcement comes back queued and finds nothing more to delete.
        QTRY_VERIFY(announced);
        QVERIFY(SettleStandIn(session_.stand_in));

        QVERIFY(!RowOf(frame_, -1, sql));
        QVERIFY(!RowOf(frame_, 100002, sql));
        // Two conversations lose a row, and the returning announcement is handled too, but the
        // service is asked once.
        QCOMPARE(session_.CountOf(QStringLiteral("DeleteNotice")), deletesBefore + 1);
        const QJsonObject request = session_.LastOf(QStringLiteral("DeleteNotice"));
        QCOMPARE(request.value(QLatin1String("group_id")).toVariant().toLongLong(), kFrontOffice);
        QCOMPARE(request.value(QLatin1String("db_seq_array")).toArray(), (QJsonArray{double(sql)}));
        QCOMPARE(settled.size(), 1);
        // A text has nothing to play, so no close signal is expected.
        // deletingAMediaNoticeStopsItsPlayback() expects one for an audio notice.
        QCOMPARE(closed.size(), 0);
        QVERIFY(session_.StoredNotices(kFrontOffice).isEmpty() ||
                std::none_of(session_.StoredNotices(kFrontOffice).begin(), session_.StoredNotices(kFrontOffice).end(),
                             [&](const QJsonValue &n) { return n.toObject().value("sql_id").toVariant().toLongLong() == sql; }));
    }

    // The group's line names its newest notice: deleting an older one leaves
    // it, deleting the newest names the one before.
    void deletingTheNewestNoticeRenamesTheGroupLine()
    {
        TLMessageGroupListUpdata *lines = TLMessageGroupListUpdata::GetInstance();
        emit frame_->ChatFrame(-1)->SigSendMsgInfo(QStringLiteral("Stays on the line"));
        QTRY_COMPARE_WITH_TIMEOUT(lines->GroupStatus(kFrontOffice).last_message, QStringLiteral("Stays on the line"), kSlowWaitMs);
        // Read while the first message is still the newest, because the next ones overwrite the
        // line's time.
        const quint64 keptTime = lines->GroupStatus(kFrontOffice).last_timestamp;
        emit frame_->ChatFrame(-1)->SigSendMsgInfo(QStringLiteral("Deleted while older"));
        emit frame_->ChatFrame(-1)->SigSendMsgInfo(QStringLiteral("Taken back"));
        QTRY_COMPARE_WITH_TIMEOUT(lines->GroupStatus(kFrontOffice).last_message, QStringLiteral("Taken back"), kSlowWaitMs);
        // The rows come oldest first, so indexes 0, 1 and 2 are the messages in the order they
        // were sent. The size check keeps at() within the list.
        const QList<TLMessageChatInfoItem *> rows = RunRows(frame_, -1);
        QCOMPARE(rows.size(), 3);
        const qint64 kept = rows.at(0)->SqlId();
        const qint64 older = rows.at(1)->SqlId();
        const qint64 newest = rows.at(2)->SqlId();

        emit frame_->ChatFrame(-1)->SigDeleteNotice(older, -1);
        QTRY_VERIFY_WITH_TIMEOUT(!RowOf(frame_, -1, older), kSlowWaitMs);
        // Once the delete is handled and the line's batch has gone out.
        QVERIFY(session_.AreaSettled(frame_));
        // The line is updated in batches on a timer, so an unchanged text read earlier would prove
        // nothing. Once no timer is left, a wrong update from deleting the older message would be
        // visible.
        QTRY_VERIFY_WITH_TIMEOUT(!lines->BatchTimer(), kSlowWaitMs);
        QCOMPARE(lines->GroupStatus(kFrontOffice).last_message, QStringLiteral("Taken back"));

        emit frame_->ChatFrame(-1)->SigDeleteNotice(newest, -1);
        QTRY_VERIFY_WITH_TIMEOUT(!RowOf(frame_, -1, newest), kSlowWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(lines->GroupStatus(kFrontOffice).last_message, QStringLiteral("Stays on the line"), kSlowWaitMs);
        const GroupInfoStatusStruct line = lines->GroupStatus(kFrontOffice);
        QCOMPARE(line.last_message, QStringLiteral("Stays on the line"));
        // The time goes back together with the text: it is the one the remaining message had, not
        // the moment of the delete.
        QCOMPARE(line.last_timestamp, keptTime);
        QVERIFY(RowOf(frame_, -1, kept));
    }

    void deletingAMediaNoticeStopsItsPlayback()
    {
        const QJsonObject reply = session_.stand_in.control(QJsonObject{
            {"op", "peer"}, {"action", "audio"}, {"group_id", double(kFrontOffice)}, {"account", "jamie.chen"}});
        session_.stand_in.drain();
        const qint64 sql = reply.value(QLatin1String("sql_id")).toVariant().toLongLong();
        QTRY_VERIFY_WITH_TIMEOUT(RowOf(frame_, -1, sql), kSlowWaitMs);
        QSignalSpy closed(frame_, &TLMessageNoticeInfoFrame::SigMediaCloseinfo);
        emit frame_->ChatFrame(-1)->SigDeleteNotice(sql, -1);
        // Compared without waiting, since the close signal is emitted while the delete is being
        // asked for. It carries the store id and the group, so a player can tell whether it is
        // playing this notice.
        QCOMPARE(closed.size(), 1);
        const auto info = closed.first().first().value<MediaPlayInfo>();
        QCOMPARE(info.sql_id, sql);
        QCOMPARE(int(info.media_type), 2);
        QCOMPARE(info.group_id, kFrontOffice);
    }

    void deletesWhatAnotherViewAnnounced()
    {
        const qint64 sql = PeerText(QStringLiteral("Gone elsewhere"));
        const int deletesBefore = session_.CountOf(QStringLiteral("DeleteNotice"));
        BllDeleteNoticeReqStruct announced;
        // The announcement first names another group with the same store id. The frame has to go
        // by the group as well as the id, so the row must stay.
        announced.group_id = kSafetyTeam;
        announced.db_seq_array = {sql};
        BLLController::EmitDeleteNoticeReq(announced);
        // The announcement is handled from the event queue. Without emptying it here, the row
        // would still be there simply because nobody had looked yet.
        QVERIFY(PostedEventsHandled());
        QVERIFY(RowOf(frame_, -1, sql));
        announced.group_id = kFrontOffice;
        BLLController::EmitDeleteNoticeReq(announced);
        QTRY_VERIFY_WITH_TIMEOUT(!RowOf(frame_, -1, sql), kSlowWaitMs);
        // One request in total: the announcement for the other group caused none, and the one for
        // the own group made this frame ask for the delete itself.
        QCOMPARE(session_.CountOf(QStringLiteral("DeleteNotice")), deletesBefore + 1);
    }

    void deletingAnUnknownIdSendsNothing()
    {
        const int deletesBefore = session_.CountOf(QStringLiteral("DeleteNotice"));
        // No row has this id, so there is nothing to delete and the service is not asked. The
        // count is compared right after the emit.
        emit frame_->ChatFrame(-1)->SigDeleteNotice(987654, -1);
        QCOMPARE(session_.CountOf(QStringLiteral("DeleteNotice")), deletesBefore);
    }

    void joinsAnOfferedGroupOnce_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("box");
        QTest::newRow("joined") << 1 << "Notification: Success.";
        QTest::newRow("refused") << 3 << "Notification: Sorry, failed to subscribe to the group.";
    }

    void joinsAnOfferedGroupOnce()
    {
        QFETCH(int, result);
        // The answer is held back, so that a second click finds the first request waiting.
        session_.stand_in.scriptEvents(QStringLiteral("ServiceSubscrib"), QJsonArray());
        const int before = session_.CountOf(QStringLiteral("ServiceSubscrib"));
        emit frame_->ChatFrame(-1)->SigNewJoinGroup(kOfferedGroup);
        emit frame_->ChatFrame(-1)->SigNewJoinGroup(kOfferedGroup);
        // The second click adds no request, because the group is already in PendingSubscriptions()
        // under the sequence number of the first.
        QCOMPARE(session_.CountOf(QStringLiteral("ServiceSubscrib")), before + 1);
        const quint64 seq = frame_->PendingSubscriptions().value(kOfferedGroup);
        // value() gives 0 for a group that is not pending, so 0 here would mean that the join was
        // not recorded.
        QVERIFY(seq != 0);

        // The first answer carries a foreign sequence number: if the request had 12, this one says
        // 1012. It must neither show a box nor be taken for the answer that is awaited.
        session_.stand_in.inject(kSubscribResSlot, {QStringLiteral("{\"result\":%1,\"res_seq_id\":%2}").arg(result).arg(seq + 1000)});
        QVERIFY(SettleStandIn(session_.stand_in));
        QCOMPARE(TakeShownBoxes(), QStringList());
        session_.stand_in.inject(kSubscribResSlot, {QStringLiteral("{\"result\":%1,\"res_seq_id\":%2}").arg(result).arg(seq)});
        QTRY_VERIFY_WITH_TIMEOUT(frame_->PendingSubscriptions().isEmpty(), kSlowWaitMs);
        QFETCH(QString, box);
        // The box may appear later than the pending entry is cleared, so it has its own wait.
        // BoxShown() is polled first to leave the box for the comparison that follows.
        QTRY_VERIFY_WITH_TIMEOUT(BoxShown(), kSlowWaitMs);
        QCOMPARE(TakeShownBoxes(), QStringList{box});
    }

    void joinNotTakenShowsTheNetworkBox()
    {
        // Here the service does not take the request at all, unlike the "refused" row above, where
        // it is taken and answered with result 3. The box therefore appears at once, and no entry
        // stays pending that would block another try.
        session_.ScriptRefusal(QStringLiteral("ServiceSubscrib"));
        emit frame_->ChatFrame(-1)->SigNewJoinGroup(kOfferedGroup);
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Network unavailable, please check your network settings."});
        QVERIFY(frame_->PendingSubscriptions().isEmpty());
    }

    void opensAPrivateChatFromARow_data()
    {
        QTest::addColumn<int>("memberType");
        QTest::addColumn<QString>("memberAlias");
        QTest::addColumn<bool>("inPanic");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("opens");
        // The chat opens in two of the five rows: for a plain member, and for a manager who is in
        // the group's panic list. An alias set for the group's members, a manager without a panic,
        // or role 0 on the asking side each keep it closed.
        QTest::newRow("member") << 0 << "" << false << 1 << true;
        QTest::newRow("member under the group's member alias") << 0 << "Parent" << false << 1 << false;
        QTest::newRow("manager without a panic") << 1 << "" << false << 1 << false;
        QTest::newRow("manager in panic") << 1 << "" << true << 1 << true;
        QTest::newRow("asked by a member of the group") << 0 << "" << false << 0 << false;
    }

    void opensAPrivateChatFromARow()
    {
        QFETCH(int, memberType);
        QFETCH(QString, memberAlias);
        QFETCH(bool, inPanic);
        QFETCH(int, role);
        constexpr qint64 kGroup = 819401;
        constexpr qint64 kMember = 100006;
        // The member file is put in place before the workspace is built, so that the group's
        // members are there when the workspace loads them. The member's type comes from the data
        // row.
        session_.stand_in.control(QJsonObject{
            {"op", "group_members.set"},
            {"group_id", double(kGroup)},
            {"member_file",
             QJsonObject{{"mode", "ready"},
                         {"members", QJsonArray{QJsonObject{{"id", double(kMember)}, {"name", "Dana Wu"}, {"type", memberType}}}}}}});
        // An empty panic list is the default, and the row in panic replaces it with one entry
        // whose send_id is the member who is clicked.
        QString panics = QStringLiteral("{\"group_id\":%1,\"panic_info\":[]}").arg(kGroup);
        if (inPanic)
            panics = QStringLiteral("{\"group_id\":%1,\"panic_info\":[{\"panic_id\":7,\"send_id\":%2,\"send_name\":\"Dana Wu\","
                                    "\"send_time\":1}]}")
                         .arg(kGroup)
                         .arg(kMember);
        MessageGroupStateInfoStruct state = NoticeAreaSession::State(kGroup, quint8(role));
        state.member_alias = memberAlias;
        // The workspace from init() is destroyed by this assignment, and frame_ with it, so frame_
        // has to be set again before its next use. cleanup() later resets the new workspace in the
        // same way.
        workspace_ = session_.Workspace(state);
        frame_ = workspace_->NoticeFrame();
        // The members load after the workspace has opened. The decision depends on the member's
        // type, so the click has to wait until this member is known.
        QTRY_VERIFY_WITH_TIMEOUT(frame_->GroupMembers().contains(kMember), kSlowWaitMs);

        // The reply is scripted before the click, so the panic list is ready when the frame
        // decides whether to open the chat.
        session_.stand_in.scriptReply(QStringLiteral("GetNoticeGroupPanicInfo"), panics);
        emit frame_->ChatFrame(-1)->SigPrivateChatMember(kMember, QStringLiteral("Dana Wu"));
        QFETCH(bool, opens);
        // ChatFrame() gives null for a member without an open conversation, so one comparison
        // covers the rows that open a chat and those that do not.
        QCOMPARE(frame_->ChatFrame(kMember) != nullptr, opens);
        // An opened chat must also be the page in front, not just exist in the stack.
        if (opens)
            QCOMPARE(frame_->ChatStack()->currentWidget(), frame_->ChatFrame(kMember));
    }
};

// The macro builds a QApplication, which the widgets need, and runs the private slots as cases.
// The generated moc source is included after it because a class with Q_OBJECT declared in a source
// file needs its meta-object code in the same unit.
QTEST_MAIN(TstNoticeRowActions)
#include "tst_notice_row_actions.moc"
