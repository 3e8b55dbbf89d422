#include "tl_corvane_demo_assets.h"
#include "tl_corvane_feature.h"
#include "tl_corvane_folder_file.h"
#include "tl_corvane_json.h"
#include "tl_corvane_media_folders.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <vector>

namespace corvane {

namespace {

constexpr int kHistorySlot = 148;
constexpr int kUnreadPushSlot = 149;
constexpr int kUnreadPushSize = 20;
// Store ids of the demo history, far from those of notices sent in a run.
constexpr qint64 kFirstSqlId = 90000001;
constexpr qint64 kFirstNoticeId = 91000001;
constexpr qint64 kDrillGroupId = 810081;
constexpr int kDrillNotices = 1000;

QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// The library marks a send that failed with 0 or 2.
bool reachedService(const QJsonObject &notice)
{
    const int status = notice.value(QLatin1String("send_status")).toInt(1);
    return status != 0 && status != 2;
}

// Yesterday at the given "hh:mm", days further back: history never lies
// in the future.
qint64 historyTime(int daysBack, const QString &clock)
{
    const QTime time = QTime::fromString(clock, QStringLiteral("hh:mm"));
    const QDate day = QDate::currentDate().addDays(-1 - daysBack);
    return QDateTime(day, time.isValid() ? time : QTime(9, 0)).toMSecsSinceEpoch();
}

// A group's stored notices, oldest first, as the library's notice lists
// carry them, and who has not read how many of them.
struct GroupHistory
{
    std::vector<QJsonObject> notices;
    QHash<QString, int> demoUnread; // account -> unread at sign-in
};

// The history of the demo groups: pages of the whole group, its managers and
// private chats, the unread notices and the read state.
class HistoryFeature : public Feature
{
public:
    explicit HistoryFeature(ServiceState &state) : Feature(state)
    {
        state.historyPostSubject = [this](qint64 sqlId) { return postSubject(sqlId); };
    }

    ~HistoryFeature() override { state().historyPostSubject = nullptr; }

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetHistoryNotice"] = [this](const Call &call) { return page(call, 1); };
        handlers["GetHistoryNoticeByManager"] = [this](const Call &call) { return page(call, 2); };
        handlers["GetHistoryNoticeByUser"] = [this](const Call &call) { return page(call, 3); };
        handlers["GetFurthestUnReadNoticeId"] = [this](const Call &call) {
            const Unread unread = furthestUnread(idValue(call.request.value(QLatin1String("group_id"))));
            QJsonObject reply;
            reply.insert(QStringLiteral("unread_notice_count"), unread.count);
            reply.insert(QStringLiteral("furthest_unread_notice_id"), QJsonValue(unread.furthestNoticeId));
            return Outcome{reply, {}};
        };
        handlers["GetAllUnreadNotice"] = [this](const Call &call) { return unreadPushes(call.request); };
        handlers["SetNoticeReadState"] = [this](const Call &call) {
            const qint64 groupId = idValue(call.request.value(QLatin1String("group_id")));
            m_unread[state().account()].remove(groupId);
            state().notices.markRead(groupId, state().account());
            return Outcome();
        };
        // Set while the client shows the group: what arrives then is read.
        handlers["SetUnReadCounterForGroup"] = [this](const Call &call) {
            state().notices.setBeingRead(idValue(call.request.value(QLatin1String("group_id"))), state().account(),
                                         call.request.value(QLatin1String("is_set")).toBool());
            return Outcome();
        };
    }

    // The history is built when first asked for: the start of the library
    // does not wait for it.
    void initialised() override { m_loaded = false; }

    void signedIn(std::vector<Event> &) override
    {
        const QString account = state().account();
        QHash<qint64, Unread> &unread = m_unread[account];
        unread.clear();
        const QHash<qint64, GroupHistory> &groups = loaded();
        for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
            const int count = group->demoUnread.value(account);
            const std::vector<QJsonObject> visible = scoped(group.key(), 1, 0, false);
            if (count > 0 && !visible.empty()) {
                const QJsonObject &furthest = visible.at(std::min<size_t>(count, visible.size()) - 1);
                unread.insert(group.key(), Unread{count, idValue(furthest.value(QLatin1String("notice_id")))});
                // The group list's badge counts what the conversation opens on.
                state().notices.setSummaryUnreadCount(group.key(), count);
            }
        }
    }

    void reset() override
    {
        m_unread.clear();
        m_loaded = false;
    }

private:
    struct Unread
    {
        int count = 0;
        qint64 furthestNoticeId = 0;
    };

    qint64 userIdOf(const QString &account) const
    {
        return idValue(state().organisation.account(account).value(QLatin1String("basic_info")).toObject().value(
            QLatin1String("user_id")));
    }

    QString userNameOf(const QString &account) const
    {
        return text(state().organisation.account(account).value(QLatin1String("my_account")).toObject(), "user_name");
    }

    qint64 myId() const
    {
        return idValue(state().signedIn.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")));
    }

    QString postSubject(qint64 sqlId)
    {
        for (const GroupHistory &history : loaded()) {
            for (const QJsonObject &notice : history.notices) {
                if (idValue(notice.value(QLatin1String("sql_id"))) == sqlId)
                    return notice.value(QLatin1String("json_obj")).toObject().value(QLatin1String("subject")).toString();
            }
        }
        return QString();
    }

    const QHash<qint64, GroupHistory> &loaded()
    {
        if (!m_loaded) {
            load();
            m_loaded = true;
        }
        return m_groups;
    }

    void load()
    {
        m_groups.clear();
        m_mediaFiles.clear();
        qint64 sqlId = kFirstSqlId;
        qint64 noticeId = kFirstNoticeId;
        const QJsonArray groups = state().organisation.section(QStringLiteral("history")).toArray();
        for (const QJsonValue &value : groups) {
            const QJsonObject entry = value.toObject();
            const qint64 groupId = idValue(entry.value(QLatin1String("group_id")));
            GroupHistory &history = m_groups[groupId];
            const QJsonObject unread = entry.value(QLatin1String("unread")).toObject();
            for (auto it = unread.begin(); it != unread.end(); ++it)
                history.demoUnread.insert(it.key(), it.value().toInt());
            for (const QJsonValue &notice : entry.value(QLatin1String("notices")).toArray())
                history.notices.push_back(stored(groupId, notice.toObject(), sqlId++, noticeId++));
        }
        generateDrills(sqlId, noticeId);
        for (GroupHistory &history : m_groups) {
            std::stable_sort(history.notices.begin(), history.notices.end(), [](const QJsonObject &a, const QJsonObject &b) {
                return idValue(a.value(QLatin1String("send_time"))) < idValue(b.value(QLatin1String("send_time")));
            });
        }
    }

    // A demo entry as the library stores it: senders and receivers named by
    // account, times relative to the run, parts of check-ins as JSON text,
    // files of the demo copied into the media folder when first served.
    QJsonObject stored(qint64 groupId, QJsonObject notice, qint64 sqlId, qint64 noticeId)
    {
        notice.insert(QStringLiteral("sql_id"), QJsonValue(sqlId));
        notice.insert(QStringLiteral("notice_id"), QJsonValue(noticeId));
        notice.insert(QStringLiteral("send_time"),
                      QJsonValue(historyTime(notice.take(QLatin1String("days_back")).toInt(), text(notice, "time"))));
        notice.remove(QLatin1String("time"));
        const QString sender = notice.take(QLatin1String("sender")).toString();
        if (!sender.isEmpty()) {
            notice.insert(QStringLiteral("sender_id"), QJsonValue(userIdOf(sender)));
            notice.insert(QStringLiteral("sender_name"), userNameOf(sender));
        }
        const QString to = notice.take(QLatin1String("to")).toString();
        if (!to.isEmpty())
            notice.insert(QStringLiteral("recver_list"), QJsonArray{QJsonValue(userIdOf(to))});
        if (!notice.contains(QLatin1String("send_status")))
            notice.insert(QStringLiteral("send_status"), 1);
        notice = withSendTime(notice, notice.value(QLatin1String("send_time"))).toObject();
        const QJsonValue part = notice.value(QLatin1String("json_obj"));
        const int type = notice.value(QLatin1String("notice_type")).toInt();
        if (type >= 201 && type <= 203 && part.isObject())
            notice.insert(QStringLiteral("json_obj"), QString::fromUtf8(QJsonDocument(part.toObject()).toJson(QJsonDocument::Compact)));
        const QString file = notice.take(QLatin1String("demo_file")).toString();
        if (!file.isEmpty())
            m_mediaFiles.insert(sqlId, MediaFile{groupId, file, text(notice, "file_name")});
        const QString icon = notice.take(QLatin1String("demo_icon")).toString();
        if (!icon.isEmpty()) {
            QJsonObject external = notice.value(QLatin1String("external_message")).toObject();
            external.insert(QStringLiteral("icon_path"), copyAssetToCache(state(), icon));
            notice.insert(QStringLiteral("external_message"), external);
        }
        return notice;
    }

    // The times inside a notice's parts ("@send_time") are the notice's own.
    static QJsonValue withSendTime(const QJsonValue &value, const QJsonValue &sendTime)
    {
        if (value.isString() && value.toString() == QLatin1String("@send_time"))
            return sendTime;
        if (value.isObject()) {
            QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it)
                it.value() = withSendTime(it.value(), sendTime);
            return object;
        }
        if (value.isArray()) {
            QJsonArray array = value.toArray();
            for (int n = 0; n < array.size(); ++n)
                array[n] = withSendTime(array.at(n), sendTime);
            return array;
        }
        return value;
    }

    // "District Drills": a long mixed history for the benchmark.
    void generateDrills(qint64 &sqlId, qint64 &noticeId)
    {
        GroupHistory &history = m_groups[kDrillGroupId];
        const qint64 newest = historyTime(0, QStringLiteral("18:00"));
        const QString senders[] = {QStringLiteral("alex.moreno"), QStringLiteral("jamie.chen")};
        for (int n = 0; n < kDrillNotices; ++n) {
            const QString sender = senders[n % 3 == 0 ? 0 : 1];
            QJsonObject notice;
            notice.insert(QStringLiteral("sql_id"), QJsonValue(sqlId++));
            notice.insert(QStringLiteral("notice_id"), QJsonValue(noticeId++));
            notice.insert(QStringLiteral("send_time"), QJsonValue(newest - qint64(kDrillNotices - n) * 7 * 60000));
            notice.insert(QStringLiteral("sender_id"), QJsonValue(userIdOf(sender)));
            notice.insert(QStringLiteral("sender_name"), userNameOf(sender));
            notice.insert(QStringLiteral("send_status"), 1);
            fillDrillNotice(n, notice);
            history.notices.push_back(notice);
        }
    }

    static void fillDrillNotice(int n, QJsonObject &notice)
    {
        const auto set = [&notice](const char *key, const QJsonValue &value) { notice.insert(QLatin1String(key), value); };
        switch (n % 10) {
        case 0:
            set("notice_type", 15);
            set("status_code", 3);
            set("alert_type", QStringLiteral("Lockdown"));
            set("alert_id", 600000 + n);
            set("drill", 1);
            set("alert_information", QStringLiteral("Drill %1: hold in classrooms.").arg(n / 10 + 1));
            set("alert_scope", QJsonArray{QJsonObject{{"group_id", 810002}, {"group_name", "Safety Team"}},
                                         QJsonObject{{"group_id", 810005}, {"group_name", "District Leadership"}}});
            break;
        case 1:
            set("notice_type", 15);
            set("status_code", 4);
            set("alert_type", QStringLiteral("Lockdown"));
            set("alert_id", 600000 + n - 1);
            set("drill", 1);
            break;
        case 2:
            set("notice_type", 17);
            set("status_code", n % 20 == 2 ? 1 : 2);
            break;
        case 3:
            set("notice_type", 204);
            set("taskm_start_json", QJsonObject{{"taskm_id", 700000 + n},
                                                {"taskm_name", QStringLiteral("Drill checklist %1").arg(n / 10 + 1)},
                                                {"handle_information", "Walk every hallway."}});
            break;
        case 4:
            set("notice_type", 211);
            set("group_members_change_Json",
                QJsonObject{{"type", 1}, {"users", QJsonArray{QJsonObject{{"id", 120000 + n}, {"name", "Sam Ortiz"}}}}});
            break;
        case 5:
            set("notice_type", 1);
            set("status_code", 22);
            set("map_share_json", QJsonObject{{"map_name", "Evacuation routes"}, {"map_share_id", 800000 + n},
                                              {"information", "Use the east exits."}});
            break;
        default:
            set("notice_type", 1);
            set("msg", n % 4 == 0 ? QStringLiteral("Drill %1 done: everyone was out of the building in four minutes and "
                                                   "the roll call matched the rosters of every class.")
                                        .arg(n)
                                  : QStringLiteral("Drill note %1").arg(n));
            break;
        }
    }

    struct MediaFile
    {
        qint64 groupId;
        QString asset;
        QString fileName;
    };

    // A notice as a page or push carries it: a demo file goes into the
    // signed-in account's media folder the first time, and the notice names
    // the copy (none when it cannot be made).
    QJsonObject served(QJsonObject notice) const
    {
        const auto file = m_mediaFiles.constFind(idValue(notice.value(QLatin1String("sql_id"))));
        if (file == m_mediaFiles.constEnd())
            return notice;
        const QString source = state().organisation.assetFolder() + QLatin1Char('/') + file->asset;
        const QString target = groupMediaPath(state(), file->groupId, file->fileName);
        if (!target.isEmpty() && !QFileInfo::exists(target))
            CopyToFolderFile(source, target);
        notice.insert(QStringLiteral("file_path"), !target.isEmpty() && QFileInfo::exists(target) ? target : QString());
        return notice;
    }

    static bool lists(const QJsonObject &notice, qint64 userId)
    {
        for (const QJsonValue &id : notice.value(QLatin1String("recver_list")).toArray())
            if (idValue(id) == userId)
                return true;
        return false;
    }

    // The group's notices, oldest first: the demo history, then (when asked)
    // what was sent or delivered in this run, as the notice store keeps it,
    // so that a page asked again still holds what a conversation was shown.
    std::vector<QJsonObject> groupNotices(qint64 groupId, bool withStore)
    {
        std::vector<QJsonObject> all = loaded().value(groupId).notices;
        if (!withStore)
            return all;
        const size_t demo = all.size();
        for (const NoticeStore::Entry &entry : state().notices.notices(groupId)) {
            QJsonObject notice = entry.notice;
            if (!notice.contains(QLatin1String("send_status")))
                notice.insert(QStringLiteral("send_status"), 1);
            all.push_back(notice);
        }
        std::stable_sort(all.begin() + long(demo), all.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return idValue(a.value(QLatin1String("send_time"))) < idValue(b.value(QLatin1String("send_time")));
        });
        return all;
    }

    // The notices of a scope, newest first: 1 what the user sees of the whole
    // group, 2 the managers' messages, 3 the private chat with one member.
    // The unread mark at sign-in counts in the demo history alone.
    std::vector<QJsonObject> scoped(qint64 groupId, int scope, qint64 userId, bool withStore = true)
    {
        std::vector<QJsonObject> found;
        const std::vector<QJsonObject> notices = groupNotices(groupId, withStore);
        const qint64 me = myId();
        for (auto it = notices.rbegin(); it != notices.rend(); ++it) {
            const QJsonObject &notice = *it;
            const qint64 sender = idValue(notice.value(QLatin1String("sender_id")));
            const bool toSomeone = !notice.value(QLatin1String("recver_list")).toArray().isEmpty();
            // A send that never reached the service lies on its sender's device alone.
            if (!reachedService(notice) && sender != me)
                continue;
            bool shown = false;
            if (scope == 1)
                shown = !toSomeone || sender == me || lists(notice, me);
            else if (scope == 2)
                shown = notice.value(QLatin1String("recever_type")).toInt() == 1;
            else if (scope == 3)
                shown = (sender == me && lists(notice, userId)) || (sender == userId && lists(notice, me));
            if (shown)
                found.push_back(notice);
        }
        return found;
    }

    Outcome page(const Call &call, int scope)
    {
        const qint64 groupId = idValue(call.request.value(QLatin1String("group_id")));
        const qint64 index = std::max<qint64>(0, idValue(call.request.value(QLatin1String("index"))));
        const qint64 count = std::max<qint64>(0, idValue(call.request.value(QLatin1String("count"))));
        const qint64 userId = idValue(call.request.value(QLatin1String("user_id")));
        const std::vector<QJsonObject> notices = scoped(groupId, scope, userId);
        QJsonArray array;
        for (qint64 n = index; n < index + count && n < qint64(notices.size()); ++n)
            array.append(served(notices.at(size_t(n))));
        QJsonObject result;
        result.insert(QStringLiteral("scope_type"), scope);
        result.insert(QStringLiteral("private_user_id"), QJsonValue(scope == 3 ? userId : 0));
        result.insert(QStringLiteral("group_id"), QJsonValue(groupId));
        result.insert(QStringLiteral("need_show_more"), index + count < qint64(notices.size()));
        result.insert(QStringLiteral("notice_array"), array);
        return Outcome{QJsonObject(), {Event{kHistorySlot, compactText(result)}}};
    }

    Unread unreadOf(qint64 groupId) const
    {
        return m_unread.value(state().account()).value(groupId);
    }

    // The unread mark at sign-in, and what members sent since that the
    // account has not read: the furthest is the oldest of them all.
    Unread furthestUnread(qint64 groupId)
    {
        Unread unread = unreadOf(groupId);
        const bool marked = unread.count > 0;
        const QString account = state().account();
        for (const QJsonObject &notice : scoped(groupId, 1, 0)) {
            const NoticeStore::Entry *kept = state().notices.find(groupId, idValue(notice.value(QLatin1String("sql_id"))));
            if (!kept || kept->readBy.contains(account))
                continue;
            ++unread.count;
            if (!marked)
                unread.furthestNoticeId = idValue(notice.value(QLatin1String("notice_id")));
        }
        return unread;
    }

    // Every notice from the index back to the furthest unread one, in
    // pushes of at most 20.
    Outcome unreadPushes(const QJsonObject &request)
    {
        const qint64 groupId = idValue(request.value(QLatin1String("group_id")));
        const qint64 index = std::max<qint64>(0, idValue(request.value(QLatin1String("index"))));
        const qint64 furthest = idValue(request.value(QLatin1String("furthest_unread_notice_id")));
        const std::vector<QJsonObject> notices = scoped(groupId, 1, 0);
        std::vector<QJsonObject> unread;
        bool reached = false;
        for (qint64 n = index; n < qint64(notices.size()) && !reached; ++n) {
            unread.push_back(notices.at(size_t(n)));
            reached = idValue(notices.at(size_t(n)).value(QLatin1String("notice_id"))) == furthest;
        }
        Outcome outcome;
        size_t start = 0;
        do {
            const size_t end = std::min(unread.size(), start + kUnreadPushSize);
            QJsonArray array;
            for (size_t n = start; n < end; ++n)
                array.append(served(unread.at(n)));
            const bool last = end == unread.size();
            QJsonObject push;
            push.insert(QStringLiteral("group_id"), QJsonValue(groupId));
            push.insert(QStringLiteral("min_id_get"), reached && last);
            push.insert(QStringLiteral("push_finish"), last);
            push.insert(QStringLiteral("notice_array"), array);
            outcome.events.push_back(Event{kUnreadPushSlot, compactText(push)});
            start = end;
        } while (start < unread.size());
        return outcome;
    }

    bool m_loaded = false;
    QHash<qint64, GroupHistory> m_groups; // see loaded()
    QHash<qint64, MediaFile> m_mediaFiles; // by sql_id, filled with the groups
    QHash<QString, QHash<qint64, Unread>> m_unread; // account -> group -> unread
};

CORVANE_FEATURE(HistoryFeature);

} // namespace

} // namespace corvane
