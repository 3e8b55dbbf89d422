// The sends of a group's notice area against the real bridge and the
// stand-in: the request texts, the rows while sending and after the result,
// the twin rows of private and managers' notices, resends and refusals, and
// notices forwarded into the group.
#include "tl_bubble_base.h"
#include "tl_notice_frame_test_support.h"
#include "tl_slow_wait.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

namespace bubble = tolvaren::basic::bubble;

namespace {

constexpr qint64 kGroup = 819201;
constexpr qint64 kServerTime = 1767225600000; // pinned for every result
// The slot number under which aResultThatMatchesNoSendAddsTheGroupsRowOnce injects results of its
// own for text notices.
constexpr int kTextResultSlot = 83;

// Goes through toVariant().toLongLong() because QJsonValue::toInt() gives 0 for a number outside
// the int range. A value that is no array gives an empty list, so for a whole-group notice an
// absent recver_list and an empty one compare the same.
QList<qint64> Ids(const QJsonValue &list)
{
    QList<qint64> ids;
    for (const QJsonValue &id : list.toArray())
        ids << id.toVariant().toLongLong();
    return ids;
}

} // namespace

// One session and its store serve the whole run, while each case and each data row gets a fresh
// workspace. Notices stored by one case therefore show up in the next one's history, which is why
// counts are compared with earlier_ or with a count taken just before the step, not with fixed
// numbers.
class TstNoticeSends : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;
    // Shared by all cases and deleted with the fixture. A file name used twice means the same
    // path, as with plan.pdf, which several data rows write.
    QTemporaryDir files_;
    // Owns the widgets under test. Resetting or replacing it ends the life of frame_ and of the
    // rows reached through it.
    std::unique_ptr<TLMessageInfoFrame> workspace_;
    // Borrowed from workspace_, so it has to be set again whenever workspace_ changes.
    TLMessageNoticeInfoFrame *frame_ = nullptr;
    int earlier_ = 0; // the rows the group's conversation showed before the case

    // The key picks the conversation: -1 is the whole group, -2 the managers, and a positive
    // number the private chat with the member of that id. The second number is the notice's store
    // id, which the twin rows of one notice share. The cases read null as "no such row here".
    TLMessageChatInfoItem *Row(qint64 key, qint64 sql) { return RowOf(frame_, key, sql); }

    // Gives the store id of the first notice still waiting for its result, or 0 if none is. It has
    // to be read between the send and WaitForResults, because a settled notice leaves the pending
    // list. With two sends under way it would not tell them apart, so the cases let one settle
    // before reading the next.
    qint64 PendingSqlId() const
    {
        return frame_->PendingNotices().isEmpty() ? 0 : frame_->PendingNotices().begin()->sql_id;
    }

    // Waits until the frame has reported this many settled sends, and no more
    // once what the stand-in delivered has been handled.
    bool WaitForResults(QSignalSpy &settled, int count)
    {
        // The count is a running total since the spy was made, so a resend after one settled send
        // waits for 2. The size is compared a second time after SettleStandIn to catch a double
        // report: with count 1, a second signal makes the size 2 and the wait fails.
        return QTest::qWaitFor([&] { return settled.size() >= count; }, kSlowWaitMs) && SettleStandIn(session_.stand_in) &&
               settled.size() == count;
    }

    QString WriteFile(const QString &name, const QByteArray &content) { return WriteFileIn(files_, name, content); }

    // Makes a real image, and QImage::save() picks the format from the suffix, so the name needs
    // one, such as .png.
    QString WritePicture(const QString &name)
    {
        const QString path = files_.path() + QLatin1Char('/') + name;
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(path);
        return path;
    }

    // Looks through all the group's stored notices, since those of earlier cases are among them.
    bool Stored(qint64 sql)
    {
        for (const QJsonValue &notice : session_.StoredNotices(kGroup))
            if (notice.toObject().value(QLatin1String("sql_id")).toVariant().toLongLong() == sql)
                return true;
        return false;
    }

    // The group's area once its first history page, which holds what earlier
    // cases sent, is shown.
    bool SetUpGroup(quint8 role, const QString &managerAlias = QString())
    {
        // The member list is put in place before the workspace is built. Its one member, 100002,
        // is the receiver in every private send below.
        session_.stand_in.control(QJsonObject{
            {"op", "group_members.set"},
            {"group_id", double(kGroup)},
            {"member_file",
             QJsonObject{{"mode", "ready"},
                         {"members", QJsonArray{QJsonObject{{"id", 100002}, {"name", "Jamie Chen"}, {"type", 0}}}}}}});
        MessageGroupStateInfoStruct state = NoticeAreaSession::State(kGroup, role);
        state.msg_type_arr = {8, 10, 11};
        state.manager_alias = managerAlias;
        // The new workspace is built before the assignment destroys the old one. From then until
        // the next line frame_ still points into the old one, so a spy or row taken before a
        // second SetUpGroup call must not be used after it.
        workspace_ = session_.ShownWorkspace(state);
        frame_ = workspace_ ? workspace_->NoticeFrame() : nullptr;
        // Read once the first history page is shown; taken sooner, the older notices would later
        // be counted as new rows.
        earlier_ = frame_ ? frame_->ChatFrame(-1)->ChatInfo()->NoticeCount() : 0;
        // The pointer turns into the bool result: false if no workspace came up.
        return frame_;
    }

private slots:
    // Runs once, before the first case. With the clock pinned, the time of a successful result can
    // be compared exactly with kServerTime.
    void initTestCase()
    {
        QVERIFY(session_.Start());
        session_.PinClock(kServerTime);
    }

    // Runs before each case and each data row. Qt Test skips the case if this fails, so the cases
    // use frame_ without a null check.
    void init()
    {
        session_.stand_in.drain();
        // Role 1 may send emails and SMS; membersSendNoEmailOrSms sets the group up again with
        // role 0.
        QVERIFY(SetUpGroup(1));
    }

    // Also runs after a failed case. Boxes left open are taken away here, because the cases
    // compare the complete list of shown boxes and would otherwise find those of the case before.
    void cleanup()
    {
        TakeShownBoxes();
        workspace_.reset();
        frame_ = nullptr;
    }

    // The receiver is coded in three columns: type 0 is the whole group, type 1 with number 0 and
    // an empty list is the managers, and type 1 with number 1 and a one-id list is a single
    // member. The mark is the receiver's name as the whole-group copy shows it, and is empty where
    // the notice went to everyone.
    void sendsATextAndSettlesIt_data()
    {
        QTest::addColumn<qint64>("key");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<int>("recverType");
        QTest::addColumn<int>("recverNumber");
        QTest::addColumn<QList<qint64>>("recverList");
        QTest::addColumn<int>("incognito");
        QTest::addColumn<QString>("mark");
        QTest::newRow("whole group") << Q_INT64_C(-1) << 1 << "" << 0 << 0 << QList<qint64>{} << 0 << "";
        QTest::newRow("whole group, failed") << Q_INT64_C(-1) << 0 << "" << 0 << 0 << QList<qint64>{} << 0 << "";
        // The one row with an alias, and the one that expects incognito_flag 1.
        QTest::newRow("managers, under the managers' alias")
            << Q_INT64_C(-2) << 1 << "Office" << 1 << 0 << QList<qint64>{} << 1 << "@All Managers";
        QTest::newRow("private") << Q_INT64_C(100002) << 1 << "" << 1 << 1 << QList<qint64>{100002} << 0 << "@Jamie Chen";
        QTest::newRow("private, failed") << Q_INT64_C(100002) << 0 << "" << 1 << 1 << QList<qint64>{100002} << 0
                                         << "@Jamie Chen";
    }

    // Follows one text through three stages: the request, read right after the signal; the row
    // while the send is pending; and the rows once the result is in. The key decides which
    // conversation sends, and result 0 stands for a failure reported later, not for a refused
    // call.
    void sendsATextAndSettlesIt()
    {
        QFETCH(qint64, key);
        QFETCH(int, result);
        QFETCH(QString, alias);
        // Builds a new frame, so it has to come before the spy is attached and before the member's
        // chat is added.
        if (!alias.isEmpty())
            QVERIFY(SetUpGroup(1, alias));
        // A private chat has to be added first, while those with keys -1 and -2 are used without
        // this step.
        if (key > 0)
            frame_->onAddChatMemberItem(key, QStringLiteral("Jamie Chen"));
        if (result != 1)
            session_.ScriptResult(QStringLiteral("TextNoticeSend"), result);
        QSignalSpy settled(frame_, &TLMessageNoticeInfoFrame::SigSendInfoRes);
        // Emits the chat's own signal in place of typing and clicking. The request can be read on
        // the next line without waiting, so the send happens inside the emit. The markup in the
        // text must reach the request unchanged.
        emit frame_->ChatFrame(key)->SigSendMsgInfo(QStringLiteral("Fire drill at 10 <b>sharp</b>"));

        const QJsonObject request = session_.LastOf(QStringLiteral("TextNoticeSend"));
        QCOMPARE(request.value(QLatin1String("group_id")).toVariant().toLongLong(), kGroup);
        QCOMPARE(request.value(QLatin1String("msg")).toString(), QStringLiteral("Fire drill at 10 <b>sharp</b>"));
        QCOMPARE(request.value(QLatin1String("sender_type")).toInt(), 1);
        // QTEST compares with the named column of the current data row, so receiver fields and
        // flag follow the table above.
        QTEST(request.value(QLatin1String("recver_type")).toInt(), "recverType");
        QTEST(request.value(QLatin1String("recver_number")).toInt(), "recverNumber");
        QTEST(Ids(request.value(QLatin1String("recver_list"))), "recverList");
        QCOMPARE(request.value(QLatin1String("sender_name")).toString(), QStringLiteral("Alex Moreno"));
        QTEST(request.value(QLatin1String("incognito_flag")).toInt(), "incognito");
        // A first send carries no store id. A resend does, which is how the two kinds of request
        // differ.
        QVERIFY(!request.contains(QLatin1String("sql_id")));
        // Kept for the failure rows, whose notices go on showing the time of sending.
        const qint64 sentAt = request.value(QLatin1String("time")).toVariant().toLongLong();

        const qint64 sql = PendingSqlId();
        QVERIFY(sql != 0);
        QVERIFY(Row(key, sql)->PackageState().sending);
        // A private or managers' notice has no copy in the whole-group chat while it is pending;
        // the copy comes with the result.
        QVERIFY(!Row(-1, sql) || key == -1);
        QVERIFY(WaitForResults(settled, 1));
        QCOMPARE(settled.first().first().toULongLong(), qulonglong(kGroup));
        QVERIFY(frame_->PendingNotices().isEmpty());

        // A successful result replaces the row's time with the server's, while a failed one leaves
        // the sending time in place.
        const QString time = NoticeAreaSession::TimeText(result == 1 ? kServerTime : sentAt);
        // For key 100002 the list becomes {100002, -1}, so both twins are examined; for -1 it
        // stays {-1}, so the same row is not examined twice.
        QList<qint64> keys{key};
        if (key != -1)
            keys << -1;
        for (qint64 shownIn : keys) {
            TLMessageChatInfoItem *row = Row(shownIn, sql);
            QVERIFY2(row, qPrintable(QString::number(shownIn)));
            QVERIFY(!row->PackageState().sending);
            QCOMPARE(row->PackageState().status_icon, result != 1);
            QCOMPARE(row->TimeText(), time);
        }
        // The whole-group copy names whom it went to.
        QFETCH(QString, mark);
        QCOMPARE(Row(-1, sql)->NoticeInfo().receiver_name.isEmpty(), mark.isEmpty());
        // mid(1) drops the leading @, so "@Jamie Chen" is looked up in the row's text as "Jamie
        // Chen".
        if (!mark.isEmpty())
            QVERIFY(Row(-1, sql)->PackageState().text.contains(mark.mid(1)));
        // The reverse must not happen: a notice to the whole group gets no twin in the managers'
        // chat.
        if (key == -1)
            QVERIFY(!frame_->ChatFrame(-2)->ChatInfo()->Row(sql));
        // A failed notice keeps its rows on screen but does not reach the group's store.
        QCOMPARE(Stored(sql), result == 1);
    }

    void aFailedTextIsResentOnceWithItsStoreId()
    {
        frame_->onAddChatMemberItem(100002, QStringLiteral("Jamie Chen"));
        // The script covers one send. The resend further down succeeds without another script.
        session_.ScriptResult(QStringLiteral("TextNoticeSend"), 0);
        QSignalSpy settled(frame_, &TLMessageNoticeInfoFrame::SigSendInfoRes);
        emit frame_->ChatFrame(100002)->SigSendMsgInfo(QStringLiteral("Bus 7 is late"));
        // Read while the send is pending; the same id then finds the notice in both chats and in
        // the resend request.
        const qint64 sql = PendingSqlId();
        QVERIFY(WaitForResults(settled, 1));
        QVERIFY(Row(-1, sql)->PackageState().status_icon);

        // From the whole group's copy: again to that member only, both rows spinning.
        const int sends = session_.CountOf(QStringLiteral("TextNoticeSend"));
        // The first click sends. The other two, one of them on the twin row, find the notice
        // pending and do nothing, so the count rises by exactly one.
        Row(-1, sql)->onResendNotice();
        Row(-1, sql)->onResendNotice();
        Row(100002, sql)->onResendNotice();
        QCOMPARE(session_.CountOf(QStringLiteral("TextNoticeSend")), sends + 1);
        const QJsonObject request = session_.LastOf(QStringLiteral("TextNoticeSend"));
        // The resend reuses the store id, so the result settles the existing rows.
        QCOMPARE(request.value(QLatin1String("sql_id")).toVariant().toLongLong(), sql);
        QCOMPARE(request.value(QLatin1String("recver_type")).toInt(), 1);
        QCOMPARE(request.value(QLatin1String("recver_number")).toInt(), 1);
        // Although the click was on the whole-group copy, the receiver is still the one member;
        // the rest of the group must not get the private text.
        QCOMPARE(Ids(request.value(QLatin1String("recver_list"))), QList<qint64>{100002});
        for (qint64 key : {Q_INT64_C(-1), Q_INT64_C(100002)}) {
            QVERIFY(Row(key, sql)->PackageState().sending);
            QVERIFY(!Row(key, sql)->PackageState().status_icon);
        }
        // The total is 2: the failed first send and this resend.
        QVERIFY(WaitForResults(settled, 2));
        for (qint64 key : {Q_INT64_C(-1), Q_INT64_C(100002)}) {
            QVERIFY(!Row(key, sql)->PackageState().sending);
            QVERIFY(!Row(key, sql)->PackageState().status_icon);
            QCOMPARE(Row(key, sql)->TimeText(), NoticeAreaSession::TimeText(kServerTime));
        }
        QVERIFY(Stored(sql));
        QCOMPARE(session_.StoredNotices(kGroup).last().toObject().value(QLatin1String("msg")).toString(),
                 QStringLiteral("Bus 7 is late"));
    }

    void aRefusedSendFailsAtOnceAndARefusedResendSaysSo()
    {
        frame_->onAddChatMemberItem(100002, QStringLiteral("Jamie Chen"));
        // This reply holds a store id and nothing else, and the frame counts the send as failed on
        // the spot. The id 9001 from the reply becomes the id of both rows.
        session_.stand_in.scriptReplyAlone("TextNoticeSend", "{\"db_seq_id\":9001}");
        QSignalSpy settled(frame_, &TLMessageNoticeInfoFrame::SigSendInfoRes);
        emit frame_->ChatFrame(100002)->SigSendMsgInfo(QStringLiteral("Not taken"));
        // Compared without waiting, since the failure has to be reported within the emit itself.
        // The whole-group copy is there at once as well.
        QCOMPARE(settled.size(), 1);
        QVERIFY(frame_->PendingNotices().isEmpty());
        QVERIFY(Row(100002, 9001)->PackageState().status_icon);
        QVERIFY(!Row(100002, 9001)->PackageState().sending);
        QVERIFY(Row(-1, 9001)->PackageState().status_icon);

        // Now the resend is refused. The user gets a box, nothing stays pending, and the row is
        // back at its failed mark instead of spinning with no result to come.
        session_.ScriptRefusal(QStringLiteral("TextNoticeSend"));
        Row(100002, 9001)->onResendNotice();
        QCOMPARE(TakeShownBoxes(),
                 QStringList{QStringLiteral("Notification: Network unavailable, please check your network settings.")});
        QVERIFY(frame_->PendingNotices().isEmpty());
        QVERIFY(Row(100002, 9001)->PackageState().status_icon);
        QVERIFY(!Row(100002, 9001)->PackageState().sending);
    }

    void aResultThatMatchesNoSendAddsTheGroupsRowOnce()
    {
        // The parameters come as group, then store id, but the text has the store id at %1 and the
        // group at %2, so the arg() calls run in the order of the text: sql, group, time.
        const auto result = [](qint64 group, qint64 sql) {
            return QStringLiteral("{\"result\":1,\"sql_id\":%1,\"res_seq_id\":987654,\"group_id\":%2,\"notice_id\":5,"
                                  "\"server_time\":%3,\"msg\":\"From the tip chat\"}")
                .arg(sql)
                .arg(group)
                .arg(kServerTime);
        };
        // Of the four results one may add a row. The first is for another group, the second has
        // store id 0, the third adds notice 7002, and the fourth repeats it and must be dropped.
        session_.stand_in.inject(kTextResultSlot, {result(810001, 7001), result(kGroup, 0), result(kGroup, 7002),
                                                   result(kGroup, 7002)});
        session_.stand_in.drain();
        QTRY_VERIFY_WITH_TIMEOUT(Row(-1, 7002), kSlowWaitMs);
        QCOMPARE(frame_->ChatFrame(-1)->ChatInfo()->NoticeCount(), earlier_ + 1);
        QCOMPARE(Row(-1, 7002)->NoticeInfo().msg, QStringLiteral("From the tip chat"));
        // The injected result names no sender, so the row takes the user's own id. The next check
        // rules out that both sides match merely by being 0.
        QCOMPARE(Row(-1, 7002)->NoticeInfo().sender_id, frame_->MyUserId());
        QVERIFY(frame_->MyUserId() != 0);
    }

    // Pictures and files run both ways, audio with success and video with failure; audio and video
    // share the last branch of the checks on the rows.
    void mediaShowTheirProgressAndResult_data()
    {
        QTest::addColumn<QString>("exportName");
        QTest::addColumn<int>("result");
        QTest::newRow("picture") << "PictureNoticeSend" << 1;
        QTest::newRow("picture, failed") << "PictureNoticeSend" << 0;
        QTest::newRow("file") << "FileNoticeSend" << 1;
        QTest::newRow("file, failed") << "FileNoticeSend" << 0;
        QTest::newRow("audio") << "AudioNoticeSend" << 1;
        QTest::newRow("video, failed") << "VideoNoticeSend" << 0;
    }

    // Files show their state in PackageState, the other media in BubbleState, so the flag file
    // picks the side to read throughout. The whole-group copy has to end in the same state as the
    // private row.
    void mediaShowTheirProgressAndResult()
    {
        QFETCH(QString, exportName);
        QFETCH(int, result);
        frame_->onAddChatMemberItem(100002, QStringLiteral("Jamie Chen"));
        TLMessageChatInfoFrame *chat = frame_->ChatFrame(100002);
        const bool file = exportName == QLatin1String("FileNoticeSend");
        // Audio and video send plan.pdf too: the checks concern path, name, size and duration, not
        // whether the content can be played.
        const QString path = exportName == QLatin1String("PictureNoticeSend") ? WritePicture(QStringLiteral("board.png"))
                                                                              : WriteFile(QStringLiteral("plan.pdf"), "%PDF-1.4 plan");
        if (result != 1)
            session_.ScriptResult(exportName, result);
        QSignalSpy settled(frame_, &TLMessageNoticeInfoFrame::SigSendInfoRes);
        if (exportName == QLatin1String("PictureNoticeSend"))
            emit chat->SigSendPicture(path);
        else if (file)
            emit chat->SigSendFile(path);
        else if (exportName == QLatin1String("AudioNoticeSend"))
            emit chat->SigSendAudio(path, 7);
        else
            emit chat->SigSendVideo(path, 7);

        const QJsonObject request = session_.LastOf(exportName);
        QCOMPARE(request.value(QLatin1String("send_file_path")).toString(), path);
        QCOMPARE(request.value(QLatin1String("file_name")).toString(), QFileInfo(path).fileName());
        QCOMPARE(request.value(QLatin1String("file_size")).toVariant().toLongLong(), QFileInfo(path).size());
        // The duration of 7 passed with audio and video must arrive as it is; pictures and files
        // report 0.
        QCOMPARE(request.value(QLatin1String("file_duration")).toInt(), file || exportName.startsWith("Picture") ? 0 : 7);
        QCOMPARE(request.value(QLatin1String("recver_type")).toInt(), 1);
        QCOMPARE(Ids(request.value(QLatin1String("recver_list"))), QList<qint64>{100002});
        const qint64 sql = PendingSqlId();
        // This pointer is kept across the wait, as the progress is read from this very row on each
        // change.
        TLMessageChatInfoItem *row = Row(100002, sql);
        // The progress shown never falls below 5 while the upload runs.
        QList<double> progress;
        // Values count while the notice is pending. Settling sets a bubble's progress back to 0,
        // and recording that would break the lower limit of 5 checked below.
        connect(row, &TLMessageChatInfoItem::SigChanged, this, [&] {
            if (!frame_->PendingNotices().isEmpty())
                progress << (file ? row->PackageState().download_progress : row->BubbleState().progress);
        });
        if (file) {
            // State 2 is a file on its way, already at 5 before any progress report; it ends in
            // state 3.
            QCOMPARE(row->PackageState().download_state, 2);
            QCOMPARE(row->PackageState().download_progress, 5.0);
        } else {
            QVERIFY(row->BubbleState().state & bubble::Sending);
        }
        QVERIFY(!Row(-1, sql));
        QVERIFY(WaitForResults(settled, 1));
        // The two contains checks also prove that the list is not empty, which min_element needs
        // before its result may be dereferenced.
        QVERIFY(progress.contains(40.0));
        QVERIFY(progress.contains(100.0));
        QVERIFY(*std::min_element(progress.begin(), progress.end()) >= 5.0);
        QList<TLMessageChatInfoItem *> rows{row, Row(-1, sql)};
        for (TLMessageChatInfoItem *shown : rows) {
            QVERIFY(shown);
            QCOMPARE(shown->TimeText(), NoticeAreaSession::TimeText(result == 1 ? kServerTime
                                                                              : request.value(QLatin1String("time")).toVariant().toLongLong()));
            if (file) {
                // A failed file ends in state 3 as well, so status_icon alone tells failure from
                // success.
                QCOMPARE(shown->PackageState().download_state, 3);
                QCOMPARE(shown->PackageState().status_icon, result != 1);
            } else {
                QCOMPARE(shown->BubbleState().progress, 0.0);
                QVERIFY(!(shown->BubbleState().state & bubble::Sending));
                QCOMPARE(bool(shown->BubbleState().state & bubble::Failed), result != 1);
            }
        }
        if (result == 1) {
            const QJsonObject stored = session_.StoredNotices(kGroup).last().toObject();
            QCOMPARE(stored.value(QLatin1String("sql_id")).toVariant().toLongLong(), sql);
            QVERIFY(QFile::exists(stored.value(QLatin1String("stored_file")).toString()));
        }
    }

    // Three sends of one notice: the first fails, the resend succeeds, and another resend fails,
    // after which the file is deleted and a last attempt is stopped before any request.
    void aFailedMediaNoticeIsResentWhileItsFileExists()
    {
        frame_->onAddChatMemberItem(100002, QStringLiteral("Jamie Chen"));
        const QString path = WriteFile(QStringLiteral("clip.mp4"), "not really a video");
        session_.ScriptResult(QStringLiteral("VideoNoticeSend"), 0);
        QSignalSpy settled(frame_, &TLMessageNoticeInfoFrame::SigSendInfoRes);
        emit frame_->ChatFrame(100002)->SigSendVideo(path, 3);
        const qint64 sql = PendingSqlId();
        QVERIFY(WaitForResults(settled, 1));
        QVERIFY(Row(-1, sql)->BubbleState().state & bubble::Failed);

        const int sends = session_.CountOf(QStringLiteral("VideoNoticeSend"));
        Row(-1, sql)->onResendNotice();
        Row(-1, sql)->onResendNotice();
        // Both clicks are on the whole-group copy, and the second finds the resend pending.
        QCOMPARE(session_.CountOf(QStringLiteral("VideoNoticeSend")), sends + 1);
        const QJsonObject request = session_.LastOf(QStringLiteral("VideoNoticeSend"));
        QCOMPARE(request.value(QLatin1String("sql_id")).toVariant().toLongLong(), sql);
        QCOMPARE(Ids(request.value(QLatin1String("recver_list"))), QList<qint64>{100002});
        for (qint64 key : {Q_INT64_C(-1), Q_INT64_C(100002)}) {
            QVERIFY(Row(key, sql)->BubbleState().state & bubble::Sending);
            QVERIFY(!(Row(key, sql)->BubbleState().state & bubble::Failed));
        }
        QVERIFY(WaitForResults(settled, 2));
        QVERIFY(!(Row(-1, sql)->BubbleState().state & (bubble::Sending | bubble::Failed)));

        // Once the file is gone, a resend says so and sends nothing.
        session_.ScriptResult(QStringLiteral("VideoNoticeSend"), 0);
        // The notice has just succeeded, and onResendNotice still sends it. The scripted failure
        // brings back the failed mark that the last check expects to remain.
        Row(-1, sql)->onResendNotice();
        QVERIFY(WaitForResults(settled, 3));
        // Deleted after the result has come in, so the send under way is not disturbed.
        QVERIFY(QFile::remove(path));
        Row(-1, sql)->onResendNotice();
        QCOMPARE(TakeShownBoxes(), QStringList{QStringLiteral("Notification: Sorry, the file does not exist.")});
        // One resend after the first failure and one after the success make sends + 2; the attempt
        // without a file adds none.
        QCOMPARE(session_.CountOf(QStringLiteral("VideoNoticeSend")), sends + 2);
        QVERIFY(Row(-1, sql)->BubbleState().state & bubble::Failed);
    }

    // All these notices go to the whole group, so each has a single row, under key -1. The spy is
    // shared, and the expected totals run from 1 to 6 across the sends and resends.
    void locationsEmailsAndSmsSettleInTheGroupChat()
    {
        QSignalSpy settled(frame_, &TLMessageNoticeInfoFrame::SigSendInfoRes);
        NoticeToForwardStruct location;
        location.kind = 7;
        location.group_id = kGroup;
        location.location_name = QStringLiteral("Main entrance");
        location.longitude = -122.33;
        location.latitude = 47.61;
        // A notice whose group_id is this group's is sent here as a new notice instead of being
        // passed on.
        frame_->onSendInfo(location);
        const QJsonObject placed = session_.LastOf(QStringLiteral("LocationSend"));
        QCOMPARE(placed.value(QLatin1String("msg")).toString(), QStringLiteral("Main entrance"));
        QCOMPARE(placed.value(QLatin1String("recver_type")).toInt(), 0);
        // A location request lists its receivers under member_list, not recver_list.
        QCOMPARE(placed.value(QLatin1String("member_list")).toArray().size(), 0);
        // The key is spelled this way in the request, so the lookup has to match it letter for
        // letter.
        QCOMPARE(placed.value(QLatin1String("longtitude")).toDouble(), -122.33);
        const qint64 locationSql = PendingSqlId();
        QVERIFY(Row(-1, locationSql)->BubbleState().state & bubble::Sending);
        QVERIFY(WaitForResults(settled, 1));
        QVERIFY(!(Row(-1, locationSql)->BubbleState().state & (bubble::Sending | bubble::Failed)));

        emit frame_->ChatFrame(-1)->SigSendEmail(QStringLiteral("Drill"), QStringLiteral("At ten."), 2);
        const QJsonObject mail = session_.LastOf(QStringLiteral("EmailSend"));
        QCOMPARE(mail.value(QLatin1String("email_title")).toString(), QStringLiteral("Drill"));
        QCOMPARE(mail.value(QLatin1String("email_context")).toString(), QStringLiteral("At ten."));
        QCOMPARE(mail.value(QLatin1String("scope")).toInt(), 2);
        QCOMPARE(mail.value(QLatin1String("sender_type")).toInt(), 1);
        QCOMPARE(mail.value(QLatin1String("recver_type")).toInt(), 0);
        const qint64 mailSql = PendingSqlId();
        // Emails and SMS show their state in PackageState, while a location shows it in
        // BubbleState.
        QVERIFY(Row(-1, mailSql)->PackageState().sending);
        QVERIFY(WaitForResults(settled, 2));
        QVERIFY(!Row(-1, mailSql)->PackageState().sending);
        QCOMPARE(Row(-1, mailSql)->TimeText(), NoticeAreaSession::TimeText(kServerTime));

        session_.ScriptResult(QStringLiteral("SmsSend"), 0);
        emit frame_->ChatFrame(-1)->SigSendSMS(QStringLiteral("Lockdown lifted"), 1);
        const qint64 smsSql = PendingSqlId();
        QCOMPARE(session_.LastOf(QStringLiteral("SmsSend")).value(QLatin1String("scope")).toInt(), 1);
        QVERIFY(WaitForResults(settled, 3));
        QVERIFY(Row(-1, smsSql)->PackageState().status_icon);
        // Resent with the scope its row records; twice clicked, sent once.
        const int smsSends = session_.CountOf(QStringLiteral("SmsSend"));
        Row(-1, smsSql)->onResendNotice();
        Row(-1, smsSql)->onResendNotice();
        QCOMPARE(session_.CountOf(QStringLiteral("SmsSend")), smsSends + 1);
        const QJsonObject resent = session_.LastOf(QStringLiteral("SmsSend"));
        QCOMPARE(resent.value(QLatin1String("sql_id")).toVariant().toLongLong(), smsSql);
        // The scope given at the first send has to come back out of the row, since a click on
        // resend supplies none.
        QCOMPARE(resent.value(QLatin1String("scope")).toInt(), 1);
        QCOMPARE(resent.value(QLatin1String("msg")).toString(), QStringLiteral("Lockdown lifted"));
        QVERIFY(WaitForResults(settled, 4));
        QVERIFY(!Row(-1, smsSql)->PackageState().status_icon);
        // No private conversation holds these notices.
        QVERIFY(!frame_->ChatFrame(-2)->ChatInfo()->Row(mailSql));

        // A resent location goes to the whole group with its place.
        session_.ScriptResult(QStringLiteral("LocationSend"), 0);
        // The same struct sent again makes a new notice with its own store id, not a resend of the
        // first.
        frame_->onSendInfo(location);
        const qint64 failedPlace = PendingSqlId();
        QVERIFY(WaitForResults(settled, 5));
        QVERIFY(Row(-1, failedPlace)->BubbleState().state & bubble::Failed);
        Row(-1, failedPlace)->onResendNotice();
        const QJsonObject again = session_.LastOf(QStringLiteral("LocationSend"));
        QCOMPARE(again.value(QLatin1String("sql_id")).toVariant().toLongLong(), failedPlace);
        QCOMPARE(again.value(QLatin1String("msg")).toString(), QStringLiteral("Main entrance"));
        QCOMPARE(again.value(QLatin1String("recver_type")).toInt(), 0);
        // Lets the resend settle, so its result does not reach the next case.
        QVERIFY(WaitForResults(settled, 6));
    }

    void membersSendNoEmailOrSms()
    {
        // Done before the counts are taken; it also renews earlier_, which the last line uses.
        QVERIFY(SetUpGroup(0));
        // The counts cover the whole run and include other cases' sends, so they are compared
        // before and after.
        const int mails = session_.CountOf(QStringLiteral("EmailSend"));
        const int texts = session_.CountOf(QStringLiteral("SmsSend"));
        emit frame_->ChatFrame(-1)->SigSendEmail(QStringLiteral("Title"), QStringLiteral("Body"), 0);
        emit frame_->ChatFrame(-1)->SigSendSMS(QStringLiteral("Text"), 0);
        NoticeToForwardStruct mail;
        // The forward is a second way to send, past the chat's signals, and must be stopped for a
        // plain member as well.
        mail.kind = 20;
        mail.group_id = kGroup;
        frame_->onSendInfo(mail);
        QCOMPARE(session_.CountOf(QStringLiteral("EmailSend")), mails);
        QCOMPARE(session_.CountOf(QStringLiteral("SmsSend")), texts);
        QCOMPARE(frame_->ChatFrame(-1)->ChatInfo()->NoticeCount(), earlier_);
    }

    // Kind 213 is also the row's notice_type. The notice has two identities: the source, group
    // 810002 with store id 44, and the store id it gets here.
    void externalMessagesAreSentAndResentInTheGroupChat()
    {
        NoticeToForwardStruct external;
        external.kind = 213;
        external.group_id = kGroup;
        external.external_message.subject = QStringLiteral("Weather warning");
        external.external_message.link_url = QStringLiteral("https://weather.demo.tolvaren.example/warn");
        external.external_message.group_id = 810002;
        external.external_message.sql_id = 44;
        session_.ScriptResult(QStringLiteral("ExternalMessageSend"), 0);
        QSignalSpy settled(frame_, &TLMessageNoticeInfoFrame::SigSendInfoRes);
        frame_->onSendInfo(external);
        const QJsonObject request = session_.LastOf(QStringLiteral("ExternalMessageSend"));
        // The source ids come from the external message, not from the group it is sent to.
        QCOMPARE(request.value(QLatin1String("src_group_id")).toInt(), 810002);
        QCOMPARE(request.value(QLatin1String("src_sql_id")).toInt(), 44);
        QCOMPARE(request.value(QLatin1String("external_message")).toObject().value(QLatin1String("subject")).toString(),
                 QStringLiteral("Weather warning"));
        const qint64 sql = PendingSqlId();
        QCOMPARE(Row(-1, sql)->NoticeInfo().notice_type, 213);
        QVERIFY(Row(-1, sql)->PackageState().sending);
        QVERIFY(WaitForResults(settled, 1));
        QVERIFY(Row(-1, sql)->PackageState().status_icon);

        // Twice clicked, sent once; while it is sent again its failed mark is gone.
        const int sends = session_.CountOf(QStringLiteral("ExternalMessageSend"));
        Row(-1, sql)->onResendNotice();
        Row(-1, sql)->onResendNotice();
        QCOMPARE(session_.CountOf(QStringLiteral("ExternalMessageSend")), sends + 1);
        QVERIFY(Row(-1, sql)->PackageState().sending);
        QVERIFY(!Row(-1, sql)->PackageState().status_icon);
        const QJsonObject resent = session_.LastOf(QStringLiteral("ExternalMessageSend"));
        QCOMPARE(resent.value(QLatin1String("sql_id")).toVariant().toLongLong(), sql);
        // The resend names the notice by its new store id and no longer by its source.
        QVERIFY(!resent.contains(QLatin1String("src_sql_id")));
        QVERIFY(WaitForResults(settled, 2));
        // Failure, double click and success all happened on a single row.
        QCOMPARE(frame_->ChatFrame(-1)->ChatInfo()->NoticeCount(), earlier_ + 1);
        QVERIFY(!Row(-1, sql)->PackageState().status_icon);
    }

    // The group_id decides: for another group the struct leaves through SigSendInfo and no request
    // is made; for this group it becomes a send.
    void aForwardForAnotherGroupGoesOnUnchanged()
    {
        QSignalSpy onward(frame_, &TLMessageNoticeInfoFrame::SigSendInfo);
        NoticeToForwardStruct text;
        text.kind = 1;
        text.group_id = 810001;
        text.msg = QStringLiteral("Pass it on");
        const int sends = session_.CountOf(QStringLiteral("TextNoticeSend"));
        frame_->onSendInfo(text);
        QCOMPARE(onward.size(), 1);
        QCOMPARE(onward.first().first().value<NoticeToForwardStruct>().msg, QStringLiteral("Pass it on"));
        QCOMPARE(session_.CountOf(QStringLiteral("TextNoticeSend")), sends);
        // Into this group: a new notice of the whole group; an unknown kind does nothing.
        text.group_id = kGroup;
        frame_->onSendInfo(text);
        QCOMPARE(session_.LastOf(QStringLiteral("TextNoticeSend")).value(QLatin1String("recver_type")).toInt(), 0);
        text.kind = 42;
        frame_->onSendInfo(text);
        // One new row in all: the text for this group. The forward to 810001 and the unknown kind
        // 42 add none.
        QCOMPARE(frame_->ChatFrame(-1)->ChatInfo()->NoticeCount(), earlier_ + 1);
    }

    void aForwardedFileIsCopiedIntoTheGroupsMediaFolder()
    {
        BllNoticeGroupMediaFilePathStructOut folder;
        session_.controller->BllGetNoticeGroupMediaFilePath(kGroup, QString(), &folder);
        const QString media = folder.file_path;
        // Emptied and made anew, because a poster.png already lying there would change the names
        // expected below.
        QDir(media).removeRecursively();
        QDir().mkpath(media);
        const QString source = WritePicture(QStringLiteral("poster.png"));
        // Returns the path of the latest picture request. After a refusal that is still the path
        // of an earlier one, so the refused name is judged by the count instead.
        const auto forward = [&](const QString &name) {
            NoticeToForwardStruct picture;
            picture.kind = 4;
            picture.group_id = kGroup;
            picture.file_name = name;
            picture.file_path = source;
            frame_->onSendInfo(picture);
            return session_.LastOf(QStringLiteral("PictureNoticeSend")).value(QLatin1String("send_file_path")).toString();
        };
        const QString first = forward(QStringLiteral("poster.png"));
        QCOMPARE(first, media + QStringLiteral("/poster.png"));
        QVERIFY(QFile::exists(first));
        // The same file again is the same copy; only the bare name counts.
        QCOMPARE(forward(QStringLiteral("poster.png")), first);
        // The directories in the name are dropped: sub/dir/poster.png ends up as poster.png in the
        // media folder.
        QCOMPARE(forward(QStringLiteral("sub/dir/poster.png")), first);
        // Another file of that name gets a name of its own beside it.
        QFile::remove(first);
        // QFile::copy does not overwrite, so the first copy is removed beforehand. What now holds
        // the name is one byte long and differs from the picture.
        QVERIFY(QFile::copy(WriteFile(QStringLiteral("other.png"), "x"), first));
        QCOMPARE(forward(QStringLiteral("poster.png")), media + QStringLiteral("/poster (1).png"));
        // The size shows that the numbered copy holds the picture and not the single byte beside
        // it.
        QCOMPARE(QFileInfo(media + QStringLiteral("/poster (1).png")).size(), QFileInfo(source).size());
        // A name that is no file name is refused, and the user hears so.
        const int sends = session_.CountOf(QStringLiteral("PictureNoticeSend"));
        // Two dots would mean the parent directory, so no request may follow.
        forward(QStringLiteral(".."));
        QCOMPARE(session_.CountOf(QStringLiteral("PictureNoticeSend")), sends);
        QCOMPARE(TakeShownBoxes(), QStringList{QStringLiteral("Notification: Sorry, this file cannot be saved under its name.")});
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TstNoticeSends)
#include "tst_notice_sends.moc"
