#include "app_tables/tl_app_event_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "safety_network/tl_safety_network.h"
#include "safety_network/tl_safety_network_frame.h"
#include "safety_network/tl_safety_network_item.h"
#include "safety_network/tl_safety_unread.h"
#include "safety_network/tl_subscription_request.h"
#include "safety_network/tl_subscription_request_item.h"
#include "tl_basic_button.h"
#include "tl_channel_test_support.h"
#include "tl_corvane_stand_in.h"
#include "tl_label.h"
#include "tl_slow_wait.h"
#include "tl_speech_bubble.h"

#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// These numbers tell inject which event to raise. The payload passed along must have the fields of
// that event, for instance channel_id for the channel events and group_id for the group ones.
constexpr int kSafetyChannelModifySlot = 14;
constexpr int kSafetyChannelJoinInfoSlot = 155;
constexpr int kSafetyChannelQuitInfoSlot = 156;
constexpr int kNoticeGroupRemoveSlot = 26;
constexpr int kAllGroupJoinApplyListSlot = 115;
constexpr int kNoticeGroupJoinApplyListSlot = 116;
constexpr int kNoticeGroupJoinApplySlot = 117;
constexpr int kJoinApplyResultSlot = 118;

// Refused, untaken and offline attempts all expect this same text, so the tests tell those cases
// apart by request counts and scripted replies, not by the message.
const QString kNetwork = QStringLiteral("Network unavailable, please check your network settings.");

// In the tests below, operation 1 adds a channel, 2 changes it and 3 removes it. A previewType of
// 2 yields a video bubble, and subscribe decides whether Follow is shown.
QString modifyEvent(int operation, qint64 channel, int previewType, int subscribe)
{
    return compactJson(QJsonObject{{"operate_type", operation},
                                   {"channel_id", channel},
                                   {"subject", QStringLiteral("Channel %1").arg(channel)},
                                   {"script", QStringLiteral("About <b>it</b>")},
                                   {"preview_type", previewType},
                                   {"preview_path", QString()},
                                   {"content_url", QStringLiteral("https://demo.tolvaren.example/c")},
                                   {"is_enable_subscribe", subscribe}});
}

// Scripts the reply that decides whether a group's requests are listed. It has to be in place
// before the event that makes the pane ask for it.
void scriptGroupState(CorvaneStandIn &standIn, qint64 group, int role, int subtype, int verify = 1)
{
    standIn.scriptReply(QStringLiteral("GetNoticeGroupStateInfo"),
                        compactJson(QJsonObject{{"group_id", group},
                                                {"role_type", role},
                                                {"group_subtype", subtype},
                                                {"verify_property", verify}}));
}

void scriptGroupNames(CorvaneStandIn &standIn, int times = 1)
{
    // Group 810006 appears twice on purpose: the row texts expected later use its first name, so a
    // lookup that let the later entry overwrite it would fail.
    const QJsonArray groups{QJsonObject{{"group_id", 810006}, {"group_name", "Grade 4 Teachers"}},
                            QJsonObject{{"group_id", 810004}, {"group_name", "Bus Duty Circle"}},
                            QJsonObject{{"group_id", 810006}, {"group_name", "A later name"}}};
    // Tests that raise several events pass a higher count, so that a names reply is scripted for
    // the later lookups too.
    for (int i = 0; i < times; ++i)
        standIn.scriptReply(QStringLiteral("GetAllGroupList"), compactJson(QJsonObject{{"group_arr", groups}}));
}

// Builds one entry for the member_arr of the all-groups list. The person is under member_id here,
// whereas the single-request event built by joinApply uses user_id.
QString request(qint64 group, qint64 member, const QString &name)
{
    return compactJson(QJsonObject{{"group_id", group}, {"member_id", member}, {"member_name", name}});
}

// Status 0 is an open request and adds a row. Status 1 or 2 means it was settled, and the row
// goes; these are the same values the pane sends for accept and decline.
QString joinApply(qint64 group, qint64 user, const QString &name, int status)
{
    return compactJson(QJsonObject{{"group_id", group}, {"user_id", user}, {"user_name", name}, {"status", status}});
}

// Keeps the row order, so comparing the result also checks the sorting. Plain text is read back,
// so a name holding tags matches only if it was shown literally and not taken as markup.
QStringList rowTexts(TLSubscriptionRequest &list)
{
    QStringList texts;
    for (TLSubscriptionRequestItem *row : list.Rows())
        texts << row->TextView()->toPlainText();
    return texts;
}

// Uses isHidden, which reflects a widget's own hidden flag, so the answer also holds for a view
// that was never shown, where isVisible would be false for its children.
bool showsEmptyState(TLSafetyListView &view)
{
    return !view.EmptyState()->isHidden() && view.ScrollArea()->isHidden();
}

// The shown view's empty text is whole, not cut after its first line.
bool showsWholeEmptyText(TLSafetyListView &view, const QString &expected)
{
    // heightForWidth gives the height the wrapped text needs at the label's present width. If that
    // is 40 pixels and the label is 20 high, the text is cut and the check fails. The width test
    // rejects a label that has not been laid out, and callers retry because showing and layout
    // finish in the event loop.
    const auto *text = view.EmptyState()->findChild<TLLabel *>();
    return showsEmptyState(view) && text && text->isVisible() && text->text() == expected && text->width() > 0 &&
           text->height() >= text->heightForWidth(text->width());
}

} // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, if there is one.
class TstSafetyNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_standIn.isLoaded() && m_data.isValid() && BLLController::GetInstance()); }

    // Runs before every test and every data row, so rows cannot see each other's state.
    void init()
    {
        // The map is global and LoadRequests fills the pane from it, so entries left by an earlier
        // test would appear as extra rows.
        PendingJoinRequests.clear();
        QVERIFY(restartWithDataFolder(m_standIn, m_data.path()));
    }

    // Runs after a failed test too, so a message left open is not counted by shownMessages in the
    // next one.
    void cleanup() { closeMessages(); }

    void listsTheDirectory()
    {
        TLSafetyNetworkFrame page;
        page.ReloadLists();
        TLSafetyNetwork *channels = page.Channels();
        // Compared without waiting: the rows must be there when ReloadLists returns.
        QCOMPARE(channels->RowCount(), 3);
        QVERIFY(!showsEmptyState(*channels));
        TLSafetyNetworkItem *coastal = channels->Row(830004);
        QVERIFY(coastal->PictureBubble());
        QCOMPARE(coastal->PictureBubble()->size(), QSize(80, 80));
        QVERIFY(!coastal->FollowLink()->isHidden());
        TLSafetyNetworkItem *transport = channels->Row(830005);
        QVERIFY(transport->VideoBubble());
        // A channel that is a video from the start has no picture bubble. One changed from picture
        // to video keeps both, as changeEventsKeepTheEmptyStateTrue expects.
        QCOMPARE(transport->PictureBubble(), nullptr);
        TLSafetyNetworkItem *health = channels->Row(830006);
        QVERIFY(health->FollowLink()->isHidden());
        // No requests yet: the right pane says so, at the page's size.
        page.resize(870, 610);
        page.show();
        QTRY_VERIFY(showsWholeEmptyText(*page.Requests(), QStringLiteral("No group subscription request.")));
    }

    void following_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("scripted"); // result, "no id" or nothing
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("followVisible");
        QTest::newRow("followed") << true << QString() << 1 << "Success." << false;
        QTest::newRow("refused") << true << "0" << 1 << kNetwork << true;
        // Here the request does go out but its reply carries no id, while the offline row must
        // send no request at all.
        QTest::newRow("not taken") << true << "no id" << 1 << kNetwork << true;
        QTest::newRow("offline") << false << QString() << 0 << kNetwork << true;
    }

    void following()
    {
        QFETCH(bool, online);
        QFETCH(QString, scripted);
        QFETCH(int, requests);
        QFETCH(QString, message);
        QFETCH(bool, followVisible);
        // Set before the widget exists, so loading and following both run in the chosen state.
        const OnlineAs onlineAs(online);
        // An empty object as the reply stands for a request that was not taken. Otherwise the
        // request is taken and the scripted number becomes its result, so "0" is a refusal.
        if (scripted == QLatin1String("no id")) {
            m_standIn.scriptReplyAlone("SafetyChannelJoinReq", "{}");
        } else if (!scripted.isEmpty()) {
            m_standIn.control(QJsonObject{{"op", "safety_channel_result"}, {"result", scripted.toInt()}});
        }
        TLSafetyNetwork channels;
        channels.LoadChannels();
        TLSafetyNetworkItem *row = channels.Row(830004);
        row->onJoinChannel();
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("SafetyChannelJoinReq")).size(), requests);
        // Guarded because first() must not be called on an empty list, which is what the offline
        // row produces.
        if (requests)
            QCOMPARE(requestTexts(m_standIn, QStringLiteral("SafetyChannelJoinReq")).first(), QStringLiteral("{\"channel_id\":830004}"));
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{message}, kSlowWaitMs);
        // Follow is visible from the start, so in the failing rows the next check could pass too
        // early. Settling first lets late events reach the row.
        QVERIFY(SettleStandIn(m_standIn));
        QCOMPARE(!row->FollowLink()->isHidden(), followVisible);
        QCOMPARE(channels.cursor().shape(), online ? Qt::ArrowCursor : channels.cursor().shape());
    }

    // No events are processed between the two calls, so the first request is still pending when
    // the second is made. The second must be dropped, leaving one request.
    void followingTwiceSendsOnce()
    {
        const OnlineAs online(true);
        TLSafetyNetwork channels;
        channels.LoadChannels();
        channels.onSafetyChannelJoin(830005);
        channels.onSafetyChannelJoin(830005);
        QCOMPARE(channels.cursor().shape(), Qt::WaitCursor);
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("SafetyChannelJoinReq")).size(), 1);
        // The wait cursor must last until the answer arrives and then be cleared, or the pane
        // would look busy for good.
        QTRY_COMPARE_WITH_TIMEOUT(channels.cursor().shape(), Qt::ArrowCursor, kSlowWaitMs);
    }

    // This test sends no follow request itself, so the link has to react to the events alone:
    // joining hides it and quitting brings it back.
    void libraryEventsShowAndHideFollow()
    {
        TLSafetyNetwork channels;
        channels.LoadChannels();
        TLLabel *follow = channels.Row(830004)->FollowLink();
        m_standIn.inject(kSafetyChannelJoinInfoSlot, {"{\"channel_id\":830004}"});
        QTRY_VERIFY_WITH_TIMEOUT(follow->isHidden(), kSlowWaitMs);
        m_standIn.inject(kSafetyChannelQuitInfoSlot, {"{\"channel_id\":830004}"});
        QTRY_VERIFY_WITH_TIMEOUT(!follow->isHidden(), kSlowWaitMs);
    }

    void changeEventsKeepTheEmptyStateTrue()
    {
        m_standIn.scriptReply(QStringLiteral("GetSafetyChannelList"), QStringLiteral("{\"channels\":[]}"));
        TLSafetyNetwork channels;
        // The width decides how the empty text wraps, and so whether it fits. The size is set
        // before showing.
        channels.resize(540, 610); // the directory pane's size on the page
        channels.show();
        channels.LoadChannels();
        QTRY_VERIFY(showsWholeEmptyText(channels, QStringLiteral("No safety content channels.")));
        // A channel added to the empty directory shows.
        m_standIn.inject(kSafetyChannelModifySlot, {modifyEvent(1, 830007, 1, 0)});
        QTRY_COMPARE_WITH_TIMEOUT(channels.RowCount(), 1, kSlowWaitMs);
        QVERIFY(!showsEmptyState(channels));
        // This pointer is used again after the change event, so a change has to update the
        // existing row and not replace it.
        TLSafetyNetworkItem *row = channels.Row(830007);
        QVERIFY(row->FollowLink()->isHidden());
        // A change to a video that may be followed: both previews, Follow shown.
        m_standIn.inject(kSafetyChannelModifySlot, {modifyEvent(2, 830007, 2, 1)});
        QTRY_VERIFY_WITH_TIMEOUT(row->VideoBubble(), kSlowWaitMs);
        QVERIFY(row->PictureBubble());
        QVERIFY(!row->FollowLink()->isHidden());
        // Changes and removals of unknown channels change nothing.
        m_standIn.inject(kSafetyChannelModifySlot, {modifyEvent(2, 830099, 1, 1), modifyEvent(3, 830099, 1, 1)});
        // Removing the last row must bring back the empty text, still whole at this size.
        m_standIn.inject(kSafetyChannelModifySlot, {modifyEvent(3, 830007, 1, 1)});
        QTRY_COMPARE_WITH_TIMEOUT(channels.RowCount(), 0, kSlowWaitMs);
        QTRY_VERIFY(showsWholeEmptyText(channels, QStringLiteral("No safety content channels.")));
    }

    void contentOpensOutside()
    {
        // Has to exist before the content is opened, because it records the addresses. Comparing
        // the whole list also proves that exactly one was opened.
        OpenedAddresses opened;
        TLSafetyNetwork channels;
        channels.LoadChannels();
        channels.Row(830006)->onShowContent();
        QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("https://demo.tolvaren.example/channels/health"))});
        // Opening content is also reported, in a single request that carries the channel's id and
        // a group id of zero.
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("StatisticReq")),
                 QStringList{"{\"group_id\":0,\"id\":830006,\"msg_type\":3}"});
    }

    void managerTest_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("subtype");
        QTest::addColumn<bool>("listed");
        QTest::newRow("manager") << 1 << 0 << true;
        QTest::newRow("owner") << 2 << 0 << true;
        QTest::newRow("member") << 3 << 0 << false;
        QTest::newRow("no role") << 0 << 0 << false;
        // Subtype 8 narrows the rule: a manager (role 1) is listed for an ordinary group but not
        // for a circle, where only the owner (role 2) is.
        QTest::newRow("manager of a circle") << 1 << 8 << false;
        QTest::newRow("owner of a circle") << 2 << 8 << true;
    }

    // Checks the rule twice, first by calling HandlesJoinRequests directly and then through an
    // injected request, so the pane and the function cannot disagree.
    void managerTest()
    {
        QFETCH(int, role);
        QFETCH(int, subtype);
        QFETCH(bool, listed);
        MessageGroupStateInfoStruct state;
        state.role_type = quint8(role);
        state.group_subtype = quint8(subtype);
        QCOMPARE(HandlesJoinRequests(state), listed);

        scriptGroupNames(m_standIn);
        scriptGroupState(m_standIn, 810006, role, subtype);
        TLSubscriptionRequest list;
        m_standIn.inject(kNoticeGroupJoinApplySlot, {joinApply(810006, 100007, "Sam Ortiz", 0)});
        // The list starts empty, so a count of 0 alone would pass before the event was handled.
        // Waiting for the state request proves the pane got that far, and settling lets the reply
        // take effect.
        QTRY_COMPARE_WITH_TIMEOUT(requestTexts(m_standIn, QStringLiteral("GetNoticeGroupStateInfo")).size(), 1, kSlowWaitMs);
        QVERIFY(SettleStandIn(m_standIn));
        QCOMPARE(list.Rows().size(), listed ? 1 : 0);
        QCOMPARE(showsEmptyState(list), !listed);
    }

    // The steps build on one another and must stay in order. The row count goes 2, 3, 2, 1, then 2
    // again after the replacement and 0 at the end.
    void followsTheRequestEvents()
    {
        TLSubscriptionRequest list;
        // The whole list: the circle's requests need the owner's role.
        scriptGroupNames(m_standIn, 6);
        scriptGroupState(m_standIn, 810006, 1, 0);
        // Role 1 with subtype 8 is a manager of a circle, so the request for 810004 must not be
        // listed.
        scriptGroupState(m_standIn, 810004, 1, 8);
        m_standIn.inject(kAllGroupJoinApplyListSlot,
                         {compactJson(QJsonObject{{"member_arr", QJsonArray{QJsonDocument::fromJson(request(810006, 100007, "Sam Ortiz").toUtf8()).object(),
                                                                            QJsonDocument::fromJson(request(810004, 100008, "Ana Ruiz").toUtf8()).object(),
                                                                            QJsonDocument::fromJson(request(810006, 100009, "<i>Lee</i> & Co").toUtf8()).object(),
                                                                            QJsonDocument::fromJson(request(810006, 100007, "Sam Ortiz").toUtf8()).object()}}})});
        // Four entries leave two rows: the one for 810004 is left out by its role, and the last
        // has the same group and member as the first. The name beginning with "<" sorts ahead of
        // the one beginning with "S".
        QTRY_COMPARE_WITH_TIMEOUT(list.Rows().size(), 2, kSlowWaitMs);
        // Ordered by name; names show as they are; the first group name wins.
        QCOMPARE(rowTexts(list), (QStringList{"<i>Lee</i> & Co\napplied to join Grade 4 Teachers",
                                              "Sam Ortiz\napplied to join Grade 4 Teachers"}));
        // One new request, then one settled elsewhere.
        scriptGroupState(m_standIn, 810006, 2, 0);
        // The group now answers with role 2 instead of 1; both may handle requests, so the new row
        // appears.
        m_standIn.inject(kNoticeGroupJoinApplySlot, {joinApply(810006, 100010, "Ben Hale", 0)});
        QTRY_COMPARE_WITH_TIMEOUT(list.Rows().size(), 3, kSlowWaitMs);
        scriptGroupState(m_standIn, 810006, 2, 0);
        m_standIn.inject(kNoticeGroupJoinApplySlot, {joinApply(810006, 100007, "Sam Ortiz", 1)});
        QTRY_COMPARE_WITH_TIMEOUT(list.Rows().size(), 2, kSlowWaitMs);
        scriptGroupState(m_standIn, 810006, 2, 0);
        // Status 2 must remove a row just as status 1 did above, which leaves only member 100009.
        m_standIn.inject(kNoticeGroupJoinApplySlot, {joinApply(810006, 100010, "Ben Hale", 2)});
        QTRY_COMPARE_WITH_TIMEOUT(list.Rows().size(), 1, kSlowWaitMs);
        // One group's list replaces that group's rows.
        scriptGroupState(m_standIn, 810006, 1, 0);
        // The entries carry no group id of their own; it comes from the outer object. The
        // remaining row for 100009 is not in this list, so it must go.
        m_standIn.inject(kNoticeGroupJoinApplyListSlot,
                         {compactJson(QJsonObject{{"group_id", 810006},
                                                  {"member_arr", QJsonArray{QJsonObject{{"member_id", 100011}, {"member_name", "Cara Diaz"}},
                                                                            QJsonObject{{"member_id", 100012}, {"member_name", "Dev Patel"}}}}})});
        QTRY_COMPARE_WITH_TIMEOUT(rowTexts(list), (QStringList{"Cara Diaz\napplied to join Grade 4 Teachers",
                                                  "Dev Patel\napplied to join Grade 4 Teachers"}), kSlowWaitMs);
        // A group removed takes its requests.
        m_standIn.inject(kNoticeGroupRemoveSlot, {"{\"group_id\":810006}"});
        QTRY_VERIFY_WITH_TIMEOUT(list.Rows().isEmpty(), kSlowWaitMs);
    }

    // Success shows no message here, unlike following a channel. In both failing rows the request
    // stays and the message appears.
    void answering_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("scriptedResult"); // "no id": not taken
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("accepted") << "accept" << "1" << true << QStringList();
        QTest::newRow("declined") << "decline" << "1" << true << QStringList();
        QTest::newRow("refused") << "accept" << "0" << false << QStringList{kNetwork};
        QTest::newRow("not taken") << "accept" << "no id" << false << QStringList{kNetwork};
    }

    void answering()
    {
        QFETCH(QString, answer);
        QFETCH(QString, scriptedResult);
        QFETCH(bool, removed);
        QFETCH(QStringList, messages);
        AllGroupJoinMemeberInfo pending;
        pending.group_id = 810006;
        pending.member_id = 100007;
        pending.member_name = QStringLiteral("Sam Ortiz");
        PendingJoinRequests.insert(JoinRequestKey(810006, 100007), pending);
        // A second request shows that answering removes only the answered one. Its name sorts
        // before the other, which is why last() below is member 100007.
        PendingJoinRequests.insert(JoinRequestKey(810006, 100009), AllGroupJoinMemeberInfo{810006, 100009, "Lee"});
        scriptGroupNames(m_standIn);
        TLSubscriptionRequest list;
        list.LoadRequests();
        QCOMPARE(list.Rows().size(), 2);
        // Created after LoadRequests, so it counts only signals raised by the answer.
        QSignalSpy unread(TLSafetyUnread::GetInstance(), &TLSafetyUnread::SigUnreadSubscription);
        if (scriptedResult == QLatin1String("no id")) {
            m_standIn.scriptReplyAlone("NoticeGroupJoinApplyResultInfo", "{}");
        } else {
            // The result says whether the answer was taken, not which answer was given, so the
            // declined row also scripts 1.
            m_standIn.control(QJsonObject{{"op", "join_apply_result"}, {"result", scriptedResult.toInt()}});
        }
        TLSubscriptionRequestItem *row = list.Rows().last();
        QCOMPARE(row->Request().member_id, qint64(100007));
        if (answer == QLatin1String("accept"))
            row->AcceptButton()->click();
        else
            row->DeclineButton()->click();
        // The sent status carries the choice: 1 for accept, 2 for decline.
        const QString status = answer == QLatin1String("accept") ? QStringLiteral("1") : QStringLiteral("2");
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("NoticeGroupJoinApplyResultInfo")),
                 QStringList{QStringLiteral("{\"group_id\":810006,\"result_arr\":[{\"status\":%1,\"user_id\":100007}]}").arg(status)});
        QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), messages, kSlowWaitMs);
        // For a successful answer the expected message list is empty and matches at once, so the
        // result must still be waited for before the rows are counted.
        QVERIFY(SettleStandIn(m_standIn));
        // A refused answer raises the signal as well, but a request that was not taken has no
        // result to wait for.
        if (scriptedResult != QLatin1String("no id"))
            QTRY_COMPARE_WITH_TIMEOUT(unread.count(), 1, kSlowWaitMs);
        QCOMPARE(list.Rows().size(), removed ? 1 : 2);
        QCOMPARE(PendingJoinRequests.size(), removed ? 1 : 2);
        // The signal carries the number of requests still pending: 1 after an accepted answer, 2
        // after a refused one.
        if (!unread.isEmpty())
            QCOMPARE(unread.last().at(0).toInt(), PendingJoinRequests.size());
        // After a failure the row must be ready for another try, with its button back and the
        // processing mark gone.
        if (!removed) {
            QVERIFY(!row->AcceptButton()->isHidden());
            QVERIFY(row->ProcessingWidget()->isHidden());
        }
    }

    void secondAnswerWhilePendingSendsNothing()
    {
        PendingJoinRequests.insert(JoinRequestKey(810006, 100007), AllGroupJoinMemeberInfo{810006, 100007, "Sam"});
        scriptGroupNames(m_standIn);
        // An empty event list means no result follows, which keeps the first answer pending for
        // the rest of the test.
        m_standIn.control(QJsonObject{{"op", "script"}, {"export", "NoticeGroupJoinApplyResultInfo"}, {"events", QJsonArray()}});
        TLSubscriptionRequest list;
        list.LoadRequests();
        TLSubscriptionRequestItem *row = list.Rows().first();
        row->AcceptButton()->click();
        QVERIFY(!row->ProcessingWidget()->isHidden());
        // The slot is called directly, so the check for a pending answer is exercised whatever
        // state the buttons are in.
        row->onDeclineJoin();
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("NoticeGroupJoinApplyResultInfo")).size(), 1);
        QVERIFY(row->ProcessingWidget()->isHidden());
    }

    // However the last request goes, the pane says there is none, and the
    // next request brings the list back.
    void emptyStateAfterRemovals_data()
    {
        // Each row removes the only request in a different way. A slot of 0 raises no event and
        // goes through the accept button instead.
        QTest::addColumn<int>("slot"); // 0: the user accepts the request
        QTest::addColumn<QString>("event");
        QTest::newRow("accepted") << 0 << QString();
        QTest::newRow("settled elsewhere") << kNoticeGroupJoinApplySlot << joinApply(810006, 100007, "Sam", 1);
        QTest::newRow("group removed") << kNoticeGroupRemoveSlot << "{\"group_id\":810006}";
        QTest::newRow("replaced list empty") << kAllGroupJoinApplyListSlot << "{\"member_arr\":[]}";
    }

    void emptyStateAfterRemovals()
    {
        QFETCH(int, slot);
        QFETCH(QString, event);
        PendingJoinRequests.insert(JoinRequestKey(810006, 100007), AllGroupJoinMemeberInfo{810006, 100007, "Sam"});
        scriptGroupNames(m_standIn, 3);
        // Scripted twice because the "settled elsewhere" row raises two join events for this
        // group: the settling one and the new request at the end.
        scriptGroupState(m_standIn, 810006, 1, 0);
        scriptGroupState(m_standIn, 810006, 1, 0);
        TLSubscriptionRequest list;
        list.resize(320, 500); // the pane's size on the page
        list.show();
        list.LoadRequests();
        QVERIFY(!showsEmptyState(list));
        if (slot == 0) {
            m_standIn.control(QJsonObject{{"op", "join_apply_result"}, {"result", 1}});
            list.Rows().first()->AcceptButton()->click();
        } else {
            m_standIn.inject(slot, {event});
        }
        QTRY_VERIFY_WITH_TIMEOUT(list.Rows().isEmpty(), kSlowWaitMs);
        QTRY_VERIFY(showsWholeEmptyText(list, QStringLiteral("No group subscription request.")));
        // The pane must recover from the empty state, so a new request has to hide the text and
        // show the list again.
        m_standIn.inject(kNoticeGroupJoinApplySlot, {joinApply(810006, 100010, "Ben Hale", 0)});
        QTRY_COMPARE_WITH_TIMEOUT(list.Rows().size(), 1, kSlowWaitMs);
        QVERIFY(!showsEmptyState(list));
    }

private:
    CorvaneStandIn m_standIn;
    QTemporaryDir m_data;
};

// Supplies main with the application object that widgets need. The moc file is included below it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TstSafetyNetwork)
#include "tst_safety_network.moc"
