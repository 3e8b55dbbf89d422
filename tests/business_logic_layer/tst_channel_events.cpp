#include "decoders/tl_safety_channel_events.h"

#include <QTest>

// Safety channel results and events, and the news post with its sponsors.
class TstChannelEvents : public QObject
{
    Q_OBJECT

private slots:
    void joinQuitAndNewsPage()
    {
        CallbackSafetyChannelJoinResStructOut join;
        QVERIFY(decodeCallbackSafetyChannelJoinResStructOut(R"({"channel_id":1,"res_seq_id":2,"result":1,"channel_name":"News",
            "channel_logo_url":"u","channel_logo_path":"p","update_time":1700000000123,"unread_count":4})",
                                                            &join));
        QCOMPARE(join.channel_name, QStringLiteral("News"));
        QCOMPARE(join.channel_logo_path, QStringLiteral("p"));
        QCOMPARE(join.update_time, Q_INT64_C(1700000000123));
        QCOMPARE(join.unread_count, 4);

        CallbackSafetyChannelQuitResStructOut quit;
        QVERIFY(decodeCallbackSafetyChannelQuitResStructOut(R"({"channel_id":1,"res_seq_id":2,"result":1})", &quit));
        QCOMPARE(quit.result, 1);

        CallbackSafetyNewsResStructOut page;
        QVERIFY(decodeCallbackSafetyNewsResStructOut(R"({"channel_id":1,"res_seq_id":2,"result":1,"farthest_time":"1700000000123"})", &page));
        QCOMPARE(page.farthest_time, Q_INT64_C(1700000000123));
    }

    void channelChanges()
    {
        CallbackSafetyChannelModifyInfoStructOut channel;
        QVERIFY(decodeCallbackSafetyChannelModifyInfoStructOut(R"({"operate_type":2,"channel_id":3,"subject":"s","script":"d","video_url":"v",
            "preview_url":"pu","preview_type":1,"preview_path":"pp","content_url":"c","is_enable_subscribe":1})",
                                                               &channel));
        QCOMPARE(channel.operate_type, 2);
        QCOMPARE(channel.script, QStringLiteral("d"));
        QCOMPARE(channel.preview_path, QStringLiteral("pp"));
        QCOMPARE(channel.is_enable_subscribe, 1);

        CallbackSubscribedChannelModifyInfoStructOut subscribed;
        QVERIFY(decodeCallbackSubscribedChannelModifyInfoStructOut(R"({"operate_type":1,"channel_id":3,"channel_name":"n",
            "channel_logo_url":"u","channel_logo_path":"p","unread_count":5,"channel_type":2})",
                                                                   &subscribed));
        QCOMPARE(subscribed.unread_count, 5);
        QCOMPARE(subscribed.channel_type, 2);
    }

    void newsPost_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("pushTimestamp");
        QTest::addColumn<QString>("forwardInfo");
        QTest::addColumn<QStringList>("sponsors");

        const QByteArray head = R"({"channel_id":1,"news_id":2,"subject":"Drill today","news_type":3,"group_id":4,)";
        QTest::newRow("two sponsors")
            << QByteArray(head + R"("push_timestamp":"1700000000","forward_info":"{}","sponsors":[{"sponsor_name":"A","sponsor_logo_url":"l"},{"sponsor_name":"B"}]})")
            << true << "1700000000" << "{}" << QStringList{"A", "B"};
        QTest::newRow("number timestamp, object forward info")
            << QByteArray(head + R"("push_timestamp":1234,"forward_info":{"a":1},"sponsors":[]})") << true << "1234" << "" << QStringList{};
        QTest::newRow("no sponsors") << QByteArray(head + R"("push_timestamp":"5"})") << false << "5" << "" << QStringList{};
    }

    void newsPost()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, sponsors);
        CallbackSafetyNewsInfoStructOut news;
        QTEST(decodeCallbackSafetyNewsInfoStructOut(json.constData(), &news), "ok");
        QCOMPARE(news.sql_id, 0); // the event does not carry it
        QCOMPARE(news.subject, QStringLiteral("Drill today")); // fields before the sponsors are always read
        QCOMPARE(news.group_id, 4);
        QTEST(news.push_timestamp, "pushTimestamp");
        QTEST(news.forward_info, "forwardInfo");
        QStringList names;
        for (const NewsSponsorInfo &sponsor : news.sponsors)
            names.append(sponsor.sponsor_name);
        QCOMPARE(names, sponsors);
        if (!news.sponsors.isEmpty())
            QCOMPARE(news.sponsors[0].sponsor_logo_url, QStringLiteral("l"));
    }
};

QTEST_GUILESS_MAIN(TstChannelEvents)
#include "tst_channel_events.moc"
