/*
 * Serves the safety channels' news from the organisation's "safety_news" section, where each
 * channel has a "stored" and a "server" list. Both lists go through one step that drops deleted
 * posts, fills in picture paths and sorts newest first; the stored list is then cut by index and
 * count, the server list by time. Stored news come back in the reply, server news as one event per
 * post followed by a closing event. Deletions are only remembered as ids, so the demo data stays
 * unchanged. Two functions at the end read that data directly for other code.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_pictures.h"
#include "tl_corvane_safety_news.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <optional>

namespace corvane {

namespace {

constexpr int kSafetyNewsInfoSlot = 18;
constexpr int kSafetyNewsResSlot = 19;
constexpr int kDownloadCalendarImageSlot = 102;
constexpr int kDownloadNewsImageSlot = 103;
constexpr int kPageSize = 5;

// The time is kept as text and becomes a number here. A missing or unreadable time gives 0, which
// puts the post last in a list sorted newest first.
qint64 postTime(const QJsonValue &post)
{
    return post.toObject().value(QLatin1String("push_timestamp")).toString().toLongLong();
}

// The post of the demo's news with the id, stored or on the server.
std::optional<QJsonObject> demoPost(const ServiceState &state, qint64 newsId)
{
    // The id is searched through all channels, as the callers do not know which one a post belongs
    // to. The first match is returned.
    for (const QJsonValue &channelPosts : state.organisation.section(QStringLiteral("safety_news")).toObject()) {
        for (const char *list : {"stored", "server"}) {
            for (const QJsonValue &post : channelPosts.toObject().value(QLatin1String(list)).toArray()) {
                if (idValue(post.toObject().value(QLatin1String("news_id"))) == newsId)
                    return post.toObject();
            }
        }
    }
    return std::nullopt;
}

// The news of the safety channels: the posts a channel's local store keeps,
// the server's pages, deleting posts, counting views and the pictures of
// posts.
class SafetyNewsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetHistorySafetyNews"] = [this](const Call &call) { return storedNews(call.request); };
        handlers["SafetyNewsReq"] = [this](const Call &call) { return newsPage(call); };
        handlers["DeleteChannelNews"] = [this](const Call &call) {
            const qint64 newsId = idValue(call.request.value(QLatin1String("news_id")));
            // A post can be deleted once: a second request for the same id finds it in m_deleted
            // and answers 0, as for an id that no list contains.
            const bool known = demoPost(state(), newsId) && !m_deleted.contains(newsId);
            if (known)
                m_deleted.insert(newsId);
            return Outcome{QJsonObject{{"result", known ? 1 : 0}}, {}};
        };
        handlers["StatisticReq"] = [](const Call &) { return Outcome{QJsonObject{{"req_result", 1}}, {}}; };
        handlers["StartDownloadNewsImage"] = [this](const Call &call) { return newsPictures(call.request); };
        handlers["StartDownloadCalendarImage"] = [this](const Call &call) { return calendarPictures(call.request); };
    }

    // Forgetting the ids is enough to bring the posts back, since the demo data was never altered.
    void reset() override { m_deleted.clear(); }

private:
    QJsonObject channel(const QJsonValue &channelId) const
    {
        const QJsonObject news = state().organisation.section(QStringLiteral("safety_news")).toObject();
        // Channels are keyed by their id in decimal text. An unknown channel gives an empty
        // object, and from that the lists below come out empty.
        return news.value(QString::number(idValue(channelId))).toObject();
    }

    // The channel's posts of one list that are not deleted, newest first.
    QJsonArray posts(const QJsonObject &channelPosts, const char *list) const
    {
        QJsonArray kept;
        for (const QJsonValue &post : channelPosts.value(QLatin1String(list)).toArray()) {
            // Deleted posts are dropped before sorting and paging, so they take up no place in a
            // page and do not shift the index of the posts that remain.
            if (!m_deleted.contains(idValue(post.toObject().value(QLatin1String("news_id")))))
                kept.append(withPictures(post.toObject()));
        }
        QVector<QJsonValue> sorted(kept.begin(), kept.end());
        std::sort(sorted.begin(), sorted.end(), [](const QJsonValue &a, const QJsonValue &b) { return postTime(a) > postTime(b); });
        QJsonArray ordered;
        for (const QJsonValue &post : sorted)
            ordered.append(post);
        return ordered;
    }

    Outcome storedNews(const QJsonObject &request) const
    {
        const QJsonArray stored = posts(channel(request.value(QLatin1String("channel_id"))), "stored");
        const int index = request.value(QLatin1String("index")).toInt();
        const int count = request.value(QLatin1String("count")).toInt();
        QJsonArray page;
        // The bounds cut the page to what exists: index 2 with count 5 on four stored posts gives
        // posts 2 and 3. A negative index, one past the end or a count of 0 gives an empty page.
        for (int i = index; i >= 0 && i < stored.size() && i < index + count; ++i)
            page.append(stored.at(i));
        return Outcome{QJsonObject{{"news", page}}, {}};
    }

    // "0" asks for the newest page, a time for the page before it.
    Outcome newsPage(const Call &call) const
    {
        const QJsonValue channelId = call.request.value(QLatin1String("channel_id"));
        // A missing or unreadable time also becomes 0 and so asks for the newest page.
        const qint64 before = call.request.value(QLatin1String("last_news_time")).toString().toLongLong();
        Outcome outcome;
        qint64 farthest = 0;
        int sent = 0;
        for (const QJsonValue &post : posts(channel(channelId), "server")) {
            if (sent == kPageSize)
                break;
            // Posts at or after the given time belong to pages already sent. With posts at times
            // 12 down to 1, the first page holds 12 to 8 and reports 8; asking with 8 then gives 7
            // to 3.
            if (before != 0 && postTime(post) >= before)
                continue;
            outcome.events.push_back(Event{kSafetyNewsInfoSlot, compactText(post.toObject()), 0});
            // The posts come newest first, so the last value set here is the oldest time sent, the
            // one to pass as "last_news_time" for the next page. It stays 0 when no post was sent.
            farthest = postTime(post);
            ++sent;
        }
        const QJsonObject end{{"res_seq_id", call.reqSeqId},
                              {"result", 1},
                              {"channel_id", idValue(channelId)},
                              {"farthest_time", farthest}};
        // The closing event is queued after the posts, and also when there are none, so a request
        // is always answered. It carries the call's sequence id, which the post events do not.
        outcome.events.push_back(Event{kSafetyNewsResSlot, compactText(end), 0});
        return outcome;
    }

    QString picture(const QString &name) const { return demoPicture(state(), name); }

    // Works on its own copy of the post and replaces picture names with what demoPicture returns
    // for them. The three picture keys and "sponsors" are set even when the post lacked them.
    QJsonObject withPictures(QJsonObject post) const
    {
        for (const char *key : {"cp_creator_image_path", "preview_image_path", "media_image_path"})
            post.insert(QLatin1String(key), picture(post.value(QLatin1String(key)).toString()));
        QJsonArray sponsors;
        for (const QJsonValue &value : post.value(QLatin1String("sponsors")).toArray()) {
            QJsonObject sponsor = value.toObject();
            sponsor.insert(QStringLiteral("sponsor_logo_path"), picture(sponsor.value(QLatin1String("sponsor_logo_path")).toString()));
            sponsors.append(sponsor);
        }
        post.insert(QStringLiteral("sponsors"), sponsors);
        return post;
    }

    // A shared post's pictures: the demo pictures, named for the notice.
    Outcome newsPictures(const QJsonObject &request) const
    {
        // Every request gets the same pictures; only "sql_id" comes from the request, so that the
        // event can be matched to it. The reply itself just says the download was accepted.
        QJsonObject result{{"sql_id", idValue(request.value(QLatin1String("sql_id")))}};
        result.insert(QStringLiteral("cp_creator_image_path"), picture(QStringLiteral("logos/harbour_valley_safety_news.png")));
        result.insert(QStringLiteral("preview_image_path"), picture(QStringLiteral("storm_wide.png")));
        result.insert(QStringLiteral("media_image_path"), picture(QStringLiteral("drill_photo.png")));
        result.insert(QStringLiteral("sponsor_logo_path"), picture(QStringLiteral("sponsor_hcu.png")));
        return Outcome{QJsonObject{{"result", 1}}, {Event{kDownloadNewsImageSlot, compactText(result), 0}}};
    }

    Outcome calendarPictures(const QJsonObject &request) const
    {
        // Works as newsPictures does, but the event also repeats "group_id" and goes to the
        // calendar slot.
        QJsonObject result{{"sql_id", idValue(request.value(QLatin1String("sql_id")))},
                           {"group_id", idValue(request.value(QLatin1String("group_id")))}};
        result.insert(QStringLiteral("top_image_path"), picture(QStringLiteral("calendar_top.png")));
        result.insert(QStringLiteral("media_image_path"), picture(QStringLiteral("calendar_photo.png")));
        result.insert(QStringLiteral("sponsor_logo_path"), picture(QStringLiteral("sponsor_hcu.png")));
        return Outcome{QJsonObject{{"result", 1}}, {Event{kDownloadCalendarImageSlot, compactText(result), 0}}};
    }

    QSet<qint64> m_deleted; // for this run
};

CORVANE_FEATURE(SafetyNewsFeature);

} // namespace

// Looks at both lists of the channel in the demo data itself, without the feature's deletions. A
// channel that is unknown or has no posts gives 0.
qint64 newestPostTime(const ServiceState &state, qint64 channelId)
{
    const QJsonObject news = state.organisation.section(QStringLiteral("safety_news")).toObject();
    const QJsonObject channelPosts = news.value(QString::number(channelId)).toObject();
    qint64 newest = 0;
    for (const char *list : {"stored", "server"}) {
        for (const QJsonValue &post : channelPosts.value(QLatin1String(list)).toArray())
            newest = std::max(newest, postTime(post));
    }
    return newest;
}

QString postSubject(const ServiceState &state, qint64 newsId)
{
    // An unknown id falls back to an empty object and so gives an empty subject.
    return demoPost(state, newsId).value_or(QJsonObject()).value(QLatin1String("subject")).toString();
}

} // namespace corvane
