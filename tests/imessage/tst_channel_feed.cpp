#include "bridge/tl_bllcontroller.h"
#include "channel/tl_channel_forward_group.h"
#include "channel/tl_channel_frame.h"
#include "channel/tl_channel_list_updata.h"
#include "channel/tl_news_item_frame.h"
#include "tl_channel_test_support.h"
#include "tl_corvane_stand_in.h"
#include "tl_label.h"
#include "tl_slow_wait.h"

#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Callback slot on which the event that a channel was left is injected.
constexpr int kSafetyChannelQuitInfoSlot = 156;
// Callback slot on which a scripted page of posts is answered.
constexpr int kSafetyNewsResSlot = 19;
constexpr qint64 kDay = 86400000;
constexpr qint64 kFirstDay = 1704067200000; // the demo posts' day 0

// Timestamp in milliseconds of demo day n: day(1) is 1704153600000. The product is 64 bits wide
// because kDay is; in a 32-bit int it would overflow from day 25 on.
qint64 day(int n)
{
    return kFirstDay + n * kDay;
}

// The timestamps in the order in which the page holds its posts, so comparing with days() checks
// order and duplicates as well as content.
QList<qint64> times(const TLChannelFrame &frame)
{
    QList<qint64> shown;
    for (TLNewsItemFrame *post : frame.Posts())
        shown << post->NewsInfo().push_timestamp.toLongLong();
    return shown;
}

// Both ends are included: days(7, 21) has fifteen entries.
QList<qint64> days(int first, int last)
{
    QList<qint64> list;
    for (int n = first; n <= last; ++n)
        list << day(n);
    return list;
}

// Finds a label by its exact text, hidden or not. It ends the test program when there is none, so
// callers use the result without a null check.
QLabel *label(const TLChannelFrame &frame, const char *text)
{
    for (QLabel *shown : frame.findChildren<QLabel *>())
        if (shown->text() == QLatin1String(text))
            return shown;
    qFatal("no label %s", text);
}

// The channel page once every post it asked for is shown: its feed has
// ended (the spinner stopped) and the scroll position it sets a moment
// after has been set.
bool settled(TLChannelFrame &frame, int posts)
{
    constexpr int kAfterFeedMs = 60; // longer than the page's own single shot
    // Only direct children are searched, so an animation inside a post is not taken for the page's
    // spinner. The number of posts is checked too, because a stopped spinner alone could also mean
    // that loading has not begun.
    const auto fed = [&] {
        const QList<QMovie *> spinner = frame.findChildren<QMovie *>(QString(), Qt::FindDirectChildrenOnly);
        return frame.Posts().size() == posts && !spinner.isEmpty() && spinner.first()->state() != QMovie::Running;
    };
    // The state is checked again after the pause, in case the page began to load once more
    // meanwhile.
    return QTest::qWaitFor(fed, kSlowWaitMs) && WaitPastTimer(kAfterFeedMs) && fed();
}

} // namespace

class TstChannelFeed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_standIn.isLoaded() && m_data.isValid() && BLLController::GetInstance()); }

    void init()
    {
        QVERIFY(restartWithDataFolder(m_standIn, m_data.path()));
    }

    void cleanup() { closeMessages(); }

    // Opening a channel first reads stored posts and then asks the server for its newest page.
    // Here that gives days 7 to 16 from storage and days 17 to 21 from the server, fifteen in all.
    void showsStoredPostsThenTheServerPage()
    {
        // The spies are in place before the page exists, so signals sent while it loads are
        // counted.
        QSignalSpy newest(TLChannelListUpdata::GetInstance(), &TLChannelListUpdata::SigUpdataTimestamp);
        QSignalSpy cleared(TLChannelListUpdata::GetInstance(), &TLChannelListUpdata::SigChannelClearUnread);
        TLChannelFrame frame;
        frame.SetChannelInfo(830001, QStringLiteral("Harbour Valley Safety News"));
        QVERIFY(settled(frame, 15));
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("GetHistorySafetyNews")),
                 QStringList{"{\"channel_id\":830001,\"count\":10,\"index\":0}"});
        // A time of "0" asks for the newest page.
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("SafetyNewsReq")),
                 QStringList{"{\"channel_id\":\"830001\",\"last_news_time\":\"0\"}"});
        // The ten newest stored posts, oldest first, then the server's five.
        QCOMPARE(times(frame), days(7, 21));
        QTRY_COMPARE_WITH_TIMEOUT(cleared.count(), 1, kSlowWaitMs);
        QCOMPARE(cleared.at(0).at(0).toULongLong(), qulonglong(830001));
        // Each value is for this channel, none goes back, the last is the newest post.
        QVERIFY(!newest.isEmpty());
        qulonglong previous = 0;
        for (const QList<QVariant> &signal : qAsConst(newest)) {
            QCOMPARE(signal.at(0).toULongLong(), qulonglong(830001));
            QVERIFY(signal.at(1).toULongLong() >= previous);
            previous = signal.at(1).toULongLong();
        }
        QCOMPARE(previous, qulonglong(day(21)));
        // Stored posts are drawn into the cache folder at their demo sizes.
        const QList<TLNewsItemFrame *> posts = frame.Posts();
        // The list starts at day 7, so index 1 is day 8. The preview is scaled to a width of 470:
        // 250 * 470 / 1000 is 117.5, cut to 117.
        TLNewsItemFrame *story = posts.at(1); // day 8, a 1000 x 250 preview
        QCOMPARE(story->NewsInfo().news_type, 1);
        QCOMPARE(story->PictureBubble()->size(), QSize(470, 117));
        TLNewsItemFrame *broken = posts.at(2); // day 9, a picture that does not load
        QCOMPARE(broken->NewsInfo().news_type, 2);
        // A picture that cannot be loaded still takes up a bubble.
        QCOMPARE(broken->PictureBubble()->size(), QSize(470, 188));
        TLNewsItemFrame *noPreview = posts.at(7); // day 14, a story without preview
        QCOMPARE(noPreview->PictureBubble(), nullptr);
        QVERIFY(!noPreview->ReadMoreLabel()->isHidden());
    }

    void showMoreLoadsOlderPagesOnce()
    {
        TLChannelFrame frame;
        frame.SetChannelInfo(830001, QStringLiteral("Harbour Valley Safety News"));
        QVERIFY(settled(frame, 15));
        // The post widgets are kept to check at the end that refreshing did not replace them.
        const QList<TLNewsItemFrame *> before = frame.Posts();
        // The second call comes before the first is answered and must not send a request of its
        // own.
        frame.onShowNormore();
        frame.onShowNormore();
        QVERIFY(settled(frame, 20));
        // mid(1) skips the request made on opening. The cursor is day 17, the oldest post of the
        // server's page, and not day 7, the oldest post shown.
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("SafetyNewsReq")).mid(1),
                 QStringList{QStringLiteral("{\"channel_id\":\"830001\",\"last_news_time\":\"%1\"}").arg(day(17))});
        // The older page brings days 0 to 4. Days 5 and 6 are in neither source, so the gap is
        // expected.
        QCOMPARE(times(frame), days(0, 4) + days(7, 21));

        // Nothing older: the page ends with time 0, which becomes the cursor,
        // so "Show More" asks with "0" again and the newest page refreshes
        // the posts already shown in place.
        const QString again = QStringLiteral("{\"channel_id\":\"830001\",\"last_news_time\":\"0\"}");
        QLabel *showMore = label(frame, "Show More");
        QTest::mouseClick(showMore, Qt::LeftButton);
        // The request is waited for first: the page already shows 20 posts with its spinner
        // stopped, so settled() alone could return before the press had any effect.
        QTRY_COMPARE_WITH_TIMEOUT(requestTexts(m_standIn, QStringLiteral("SafetyNewsReq")).size(), 3, kSlowWaitMs);
        QVERIFY(settled(frame, 20));
        QVERIFY(!showMore->isHidden());
        QTest::mouseClick(showMore, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(requestTexts(m_standIn, QStringLiteral("SafetyNewsReq")).size(), 4, kSlowWaitMs);
        QVERIFY(settled(frame, 20));
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("SafetyNewsReq")).last(), again);
        QCOMPARE(times(frame), days(0, 4) + days(7, 21));
        // Skips the five older posts; the other fifteen must be the very same widgets as before.
        QCOMPARE(frame.Posts().mid(5), before);
        QVERIFY(label(frame, "No posts found.")->isHidden());
    }

    // "Show More" stays beside the text and asks the server again.
    void channelWithoutPostsSaysSo()
    {
        TLChannelFrame frame;
        frame.SetChannelInfo(830002, QStringLiteral("County Weather Service"));
        QTRY_VERIFY_WITH_TIMEOUT(!label(frame, "No posts found.")->isHidden(), kSlowWaitMs);
        QVERIFY(!label(frame, "Show More")->isHidden());
        QVERIFY(frame.Posts().isEmpty());
        QTest::mouseClick(label(frame, "Show More"), Qt::LeftButton);
        const QString first = QStringLiteral("{\"channel_id\":\"830002\",\"last_news_time\":\"0\"}");
        QTRY_COMPARE_WITH_TIMEOUT(requestTexts(m_standIn, QStringLiteral("SafetyNewsReq")), (QStringList{first, first}),
                                  kSlowWaitMs);
        // Lets the second answer arrive before the text is checked again.
        QVERIFY(SettleStandIn(m_standIn));
        QTRY_VERIFY(!label(frame, "No posts found.")->isHidden());
    }

    // A page the server could not give keeps "Show More"; its time 0 is the
    // cursor like any page's, so the next press starts from the newest page.
    void aFailedPageKeepsShowMore()
    {
        TLChannelFrame frame;
        frame.SetChannelInfo(830001, QStringLiteral("Harbour Valley Safety News"));
        QVERIFY(settled(frame, 15));
        // The sequence number 9001 equals the one in the scripted reply, which ties this answer to
        // the page's request. Result 0 marks it as failed.
        const QJsonObject failedPage{{"res_seq_id", 9001}, {"result", 0}, {"channel_id", 830001}, {"farthest_time", 0}};
        m_standIn.control(QJsonObject{{"op", "script"},
                                      {"export", "SafetyNewsReq"},
                                      {"reply", "{\"req_seq_id\":9001}"},
                                      {"events", QJsonArray{QJsonObject{{"slot", kSafetyNewsResSlot},
                                                                        {"text", compactJson(failedPage)}}}}});
        // The spinner is recognised as a label that plays a movie.
        QLabel *spinner = nullptr;
        for (QLabel *shown : frame.findChildren<QLabel *>())
            if (shown->movie())
                spinner = shown;
        QVERIFY(spinner);
        QTest::mouseClick(label(frame, "Show More"), Qt::LeftButton);
        // Checked without waiting: the spinner has to show as soon as "Show More" is pressed.
        QVERIFY(!spinner->isHidden());
        QTRY_VERIFY(spinner->isHidden());
        QVERIFY(!label(frame, "Show More")->isHidden());
        QVERIFY(label(frame, "No posts found.")->isHidden());

        // Presses "Show More", then waits for the total number of requests so far before it waits
        // for the posts, because the page may look settled from the press before.
        const auto pressAndWait = [&](int requests, int posts) {
            QTest::mouseClick(label(frame, "Show More"), Qt::LeftButton);
            return QTest::qWaitFor(
                       [&] { return requestTexts(m_standIn, QStringLiteral("SafetyNewsReq")).size() == requests; }, kSlowWaitMs)
                   && settled(frame, posts);
        };
        // The third request has cursor 0 and returns the newest page, whose posts are already
        // shown, so the count stays at 15. That page sets the cursor back to day 17, and the
        // fourth request brings the five older posts.
        QVERIFY(pressAndWait(3, 15));
        QVERIFY(pressAndWait(4, 20));
        const QString request = QStringLiteral("{\"channel_id\":\"830001\",\"last_news_time\":\"%1\"}");
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("SafetyNewsReq")).mid(1),
                 (QStringList{request.arg(day(17)), request.arg(0), request.arg(day(17))}));
        QCOMPARE(times(frame), days(0, 4) + days(7, 21));
    }

    void deletingTheNewestShowsTheNextNewest()
    {
        TLChannelFrame frame;
        frame.SetChannelInfo(830001, QStringLiteral("Harbour Valley Safety News"));
        QVERIFY(settled(frame, 15));
        // Created after loading, so it counts only what the deletions send.
        QSignalSpy newest(TLChannelListUpdata::GetInstance(), &TLChannelListUpdata::SigUpdataTimestamp);
        const qint64 newestId = frame.Posts().last()->NewsInfo().news_id;
        frame.onNewItemDelete(newestId);
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("DeleteChannelNews")),
                 QStringList{QStringLiteral("{\"channel_id\":830001,\"news_id\":%1}").arg(newestId)});
        // Day 21 is gone, so the channel's newest time falls back to day 20.
        QCOMPARE(frame.Posts().size(), 14);
        QCOMPARE(newest.count(), 1);
        QCOMPARE(newest.at(0).at(1).toULongLong(), qulonglong(day(20)));
        // A post the service does not delete stays.
        frame.onNewItemDelete(newestId);
        QCOMPARE(frame.Posts().size(), 14);
        QCOMPARE(newest.count(), 1);

        TLChannelFrame empty;
        empty.SetChannelInfo(830002, QStringLiteral("County Weather Service"));
        CallbackSafetyNewsInfoStructOut post;
        post.channel_id = 830002;
        post.news_id = 700001;
        post.news_type = 1;
        post.push_timestamp = QString::number(day(5));
        // The post is put on the page directly, which leaves this channel with exactly one post to
        // delete.
        empty.ShowPost(post, true);
        // Drops what showing the post may have signalled; only the deletion is counted. With no
        // post left, the newest time sent is 0.
        newest.clear();
        empty.onNewItemDelete(700001);
        QCOMPARE(newest.count(), 1);
        QCOMPARE(newest.at(0).at(0).toULongLong(), qulonglong(830002));
        QCOMPARE(newest.at(0).at(1).toULongLong(), qulonglong(0));
    }

    // A second press while the first is unanswered sends nothing. Once the answer has been shown
    // and its message closed, the group can be asked for again.
    void joiningAPostsGroupSendsOneRequest()
    {
        TLChannelFrame frame;
        frame.onSigJoinGroup(820001);
        frame.onSigJoinGroup(820001);
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("ServiceSubscrib")), QStringList{"{\"group_id\":820001}"});
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{"Success."}, kSlowWaitMs);
        closeMessages();
        frame.onSigJoinGroup(820001);
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("ServiceSubscrib")).size(), 2);
    }

    void sharingForwardsThePostWithItsComment()
    {
        TLChannelFrame frame;
        QSignalSpy shared(&frame, &TLChannelFrame::SigShareInfo);
        CallbackSafetyNewsInfoStructOut post;
        post.channel_id = 830001;
        post.news_id = 700013;
        post.subject = QStringLiteral("Severe weather watch");
        frame.onSigShareInfo(post);
        auto *picker = frame.findChild<TLChannelForwardGroup *>();
        QVERIFY(picker);
        QVERIFY(picker->isVisible());
        // Emitted in place of choosing a group and typing in the picker. The forwarded data must
        // combine this group and comment with the post given earlier.
        emit picker->SigSendInfo(810002, QStringLiteral("Please read"));
        QCOMPARE(shared.count(), 1);
        const auto forward = shared.at(0).at(0).value<BLLForwardNewsInfoStructOut>();
        QCOMPARE(forward.group_id, qint64(810002));
        QCOMPARE(forward.forward_info, QStringLiteral("Please read"));
        QCOMPARE(forward.news_id, qint64(700013));
        QCOMPARE(forward.subject, post.subject);
        picker->onCancel();
    }

    // The offline row keeps result 1 on purpose: the request must not be sent at all, so the
    // result plays no part.
    void unfollowing_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("message");
        QTest::newRow("followed no more") << true << 1 << true << "Success.";
        QTest::newRow("refused") << true << 0 << false << "Sorry, operation failed, please try again.";
        QTest::newRow("offline") << false << 1 << false << "Network unavailable, please check your network settings.";
    }

    void unfollowing()
    {
        QFETCH(bool, online);
        QFETCH(int, result);
        QFETCH(bool, cancelled);
        QFETCH(QString, message);
        const OnlineAs onlineAs(online);
        m_standIn.control(QJsonObject{{"op", "safety_channel_result"}, {"result", result}});
        TLChannelFrame frame;
        frame.SetChannelInfo(830001, QStringLiteral("Harbour Valley Safety News"));
        QSignalSpy cancel(&frame, &TLChannelFrame::SigCancelChannelFrame);
        frame.onUnfollow();
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("SafetyChannelQuitReq")).size(), online ? 1 : 0);
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{message}, kSlowWaitMs);
        // Waits for the library's own event too, which follows the result and makes up the second
        // signal counted below.
        QVERIFY(SettleStandIn(m_standIn));
        // The left channel's page goes, from the result and from the library's event.
        QCOMPARE(cancel.count(), cancelled ? 2 : 0);
        // Whatever the outcome, the page must not be left with a busy cursor.
        QCOMPARE(frame.cursor().shape(), Qt::ArrowCursor);
    }

    // The page passes on the channel id from the event and not its own, so a listener can remove
    // the right channel.
    void quitEventOfAnotherChannelIsRelayed()
    {
        TLChannelFrame frame;
        frame.SetChannelInfo(830001, QStringLiteral("Harbour Valley Safety News"));
        QSignalSpy cancel(&frame, &TLChannelFrame::SigCancelChannelFrame);
        m_standIn.inject(kSafetyChannelQuitInfoSlot, {QStringLiteral("{\"channel_id\":830002}")});
        QTRY_COMPARE_WITH_TIMEOUT(cancel.count(), 1, kSlowWaitMs);
        QCOMPARE(cancel.at(0).at(0).toLongLong(), qlonglong(830002));
    }

    void channelOfTypeThreeHasNoMenu()
    {
        // Scripted before the page is given its channel, so the type is already 3 when the page
        // looks it up.
        m_standIn.scriptReply(QStringLiteral("GetSubScribedChannelList"),
                              QStringLiteral("{\"channels\":[{\"channel_id\":830003,\"channel_name\":\"District Alerts\","
                                             "\"channel_type\":3}]}"));
        TLChannelFrame frame;
        // The page has to be shown: isVisible() is false for any button in a hidden window, and
        // the last check would then prove nothing.
        frame.show();
        frame.SetChannelInfo(830003, QStringLiteral("District Alerts"));
        QList<QPushButton *> menuButtons;
        QTRY_VERIFY_WITH_TIMEOUT(!requestTexts(m_standIn, QStringLiteral("SafetyNewsReq")).isEmpty(), kSlowWaitMs);
        for (QPushButton *button : frame.findChildren<QPushButton *>()) {
            // Buttons that sit in a post are left out, which leaves the page's one menu button.
            if (!qobject_cast<TLNewsItemFrame *>(button->parentWidget()))
                menuButtons << button;
        }
        QCOMPARE(menuButtons.size(), 1);
        QVERIFY(!menuButtons.first()->isVisible());
    }

private:
    CorvaneStandIn m_standIn;
    QTemporaryDir m_data;
};

QTEST_MAIN(TstChannelFeed)
#include "tst_channel_feed.moc"
