/*
 * Keeps organisation notice groups in memory and serves them through JSON requests. A handler
 * reads or changes the store and returns an Outcome: the immediate reply plus events, each with a
 * slot number, compact JSON and a step value. The store is filled from the state's organisation
 * data on first access through groups(), so code that uses m_groups or the id counters directly
 * must run after such a call. find() reaches any stored group, while visible() narrows the lookup
 * to groups the signed-in account may see. Posts by other members enter through a callback placed
 * in the shared state.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_folder_file.h"
#include "tl_corvane_json.h"
#include "tl_corvane_peers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QMap>

#include <algorithm>

namespace corvane {

namespace {

// Slot numbers go into the first field of an Event, beside the JSON text built for that slot. A
// payload's fields and its slot have to be changed together.
constexpr int kCreateResSlot = 236;
constexpr int kModifyResSlot = 237;
constexpr int kDeleteResSlot = 238;
constexpr int kGroupAddSlot = 239;
constexpr int kGroupMemberModifySlot = 240;
constexpr int kGroupRemoveSlot = 241;
constexpr int kTextSendResSlot = 242;
constexpr int kMediaSendPercentageSlot = 244;
constexpr int kMediaSendResSlot = 245;
constexpr int kDownloadPercentageSlot = 260;
constexpr int kDownloadStatusSlot = 261;
constexpr int kTextNoticeInfoSlot = 243;
constexpr int kMediaNoticeInfoSlot = 246;
constexpr int kUnreadStatusSlot = 291;
constexpr int kMessageReadInfoSlot = 293;
constexpr int kHistoryUpdateSlot = 294;
// Third value of the events that answer a request or report progress. Notifications that go with
// them, such as a group being added or an unread count, use 0.
constexpr int kStepMs = 100;
// An inclusive limit of 8388608 bytes. sendMedia still records a larger file, but as a failed
// send.
constexpr qint64 kMaxMediaBytes = 8 * 1024 * 1024;
// Ranges of what the store hands out, apart from the demo's own ids.
constexpr qint64 kFirstStoredSqlId = 700001;
// Sends and member notices count up from here, stored notices from 700001, which leaves room for
// 200000 stored ones before the ranges meet. Deleting looks for a notice by sql_id across the
// groups, so an id must not occur twice.
constexpr qint64 kFirstSentSqlId = 900001;
constexpr qint64 kFirstNoticeId = 960001;
// Created notice groups have a range of their own, apart from the circles'.
constexpr qint64 kFirstCreatedGroup = 860001;

// One notice in a group's history. sql_id is the key for resend, download and delete; notice_id
// serves the read state and stays 0 until one is assigned.
struct StoredNotice
{
    qint64 notice_id = 0;
    qint64 sql_id = 0;
    // 0 is a text notice. Other values are treated as media: noticeJson then adds the paths, and
    // download accepts the notice.
    int notice_type = 0;
    QString msg_info;
    QString sender_name;
    qint64 sender_short_num = 0;
    // Seconds since the epoch, so two notices can easily share a time; history() sorts with that
    // in mind.
    qint64 time = 0;
    // sendMedia stores 2 for a file it could not use. status() counts whatever differs from 1 as
    // failed.
    int send_result = 1; // the library's code: 1 sent
    QString file_name;
    QString file_path; // where the file lies, once the device has it
    QString asset;     // the demo file a download copies
};

// A group with two separate lists of people: accounts holds account names and decides visibility,
// members holds short numbers and decides who may post through memberNotice. Changing one leaves
// the other as it is.
struct StoredGroup
{
    qint64 group_id = 0;
    QString group_name;
    qint64 creator = 0;
    QStringList accounts; // who sees the group
    QJsonArray members;   // {short_num, first_name, last_name}
    // Loaded with the group, raised by memberNotice while counting is on, and set to 0 by
    // markRead. Clearing the history or deleting notices does not change it.
    qint64 unread = 0;
    bool counting = true; // SetUnReadCounterForOrgGroup's is_set
    QList<StoredNotice> history;
};

// A file name from the client is used only as a bare name.
bool IsBareName(const QString &name)
{
    // Both kinds of slash are refused, so the name cannot lead into another folder. The test for
    // two dots looks at the whole name: "plan.pdf" passes, but "plan..pdf" is refused, as are
    // ".plan" and an empty name.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String("..")) && !name.startsWith(QLatin1Char('.'))
           && !name.contains(QChar(0));
}

// The part shared by the result events. res_seq_id repeats the request's number so that the client
// can match the event to its request. The codes used here are 1 for success, 0 for a failed media
// send, 2 for a group that is not visible, 3 for a name already taken and 5 for an unknown member.
QJsonObject Result(qint64 resSeqId, int result)
{
    QJsonObject object;
    object.insert(QStringLiteral("res_seq_id"), QJsonValue(resSeqId));
    object.insert(QStringLiteral("result"), result);
    return object;
}

// The organisation's notice groups: the list of the signed-in account, each
// group's members, stored history and unread count, its media folders, the
// create, modify and delete requests, text and media sends, downloads and
// the read state.
class OrgNoticeGroupsFeature : public Feature
{
public:
    explicit OrgNoticeGroupsFeature(ServiceState &state) : Feature(state)
    {
        // The callback captures this, so it may stay in the shared state no longer than the
        // feature lives; the destructor takes it out again.
        state.orgNoticePost = [this](qint64 groupId, const QString &account, const QString &senderName,
                                     const ServiceState::OrgNoticePost &post) {
            return memberNotice(groupId, account, senderName, post);
        };
    }

    ~OrgNoticeGroupsFeature() override { state().orgNoticePost = nullptr; }

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetOrgGroupList"] = [this](const Call &) { return groupList(); };
        handlers["GetOrgGroupStatus"] = [this](const Call &call) { return Outcome{status(groupOf(call)), {}}; };
        // A group that is missing or not visible gives an empty member_arr, so the reply has the
        // same shape either way.
        handlers["GetOrgGroupMember"] = [this](const Call &call) {
            QJsonObject reply;
            const StoredGroup *group = visible(groupOf(call));
            reply.insert(QStringLiteral("member_arr"), group ? group->members : QJsonArray());
            return Outcome{reply, {}};
        };
        handlers["GetOrgHistoryNotice"] = [this](const Call &call) { return history(call.request); };
        handlers["GetBizGroupMediaFilePath"] = [this](const Call &call) { return Outcome{mediaPaths(call.request), {}}; };
        handlers["OrgGroupCreateReq"] = [this](const Call &call) { return create(call); };
        handlers["OrgGroupModifyReq"] = [this](const Call &call) { return modify(call); };
        handlers["OrgGroupDeleteReq"] = [this](const Call &call) { return remove(call); };
        handlers["OrgTextNoticeSend"] = [this](const Call &call) { return sendText(call); };
        handlers["OrgMMNoticeSend"] = [this](const Call &call) { return sendMedia(call); };
        handlers["StartDownloadOrgNotice"] = [this](const Call &call) { return download(call.request); };
        handlers["DeleteOrgNotice"] = [this](const Call &call) {
            // The request names notices without their group, so each id is looked for in every
            // group. An id that matches nothing is passed over.
            for (const QJsonValue &id : call.request.value(QLatin1String("db_seq_array")).toArray())
                for (StoredGroup &group : groups())
                    group.history.erase(std::remove_if(group.history.begin(), group.history.end(),
                                                       [&](const StoredNotice &n) { return n.sql_id == idValue(id); }),
                                        group.history.end());
            return Outcome();
        };
        handlers["ClearOrgNotice"] = [this](const Call &call) {
            if (StoredGroup *group = find(groupOf(call)))
                group->history.clear();
            return Outcome();
        };
        // Turning counting off stops later increases but keeps the number reached so far. A
        // request without is_set reads as false and turns it off.
        handlers["SetUnReadCounterForOrgGroup"] = [this](const Call &call) {
            if (StoredGroup *group = find(groupOf(call)))
                group->counting = call.request.value(QLatin1String("is_set")).toBool();
            return Outcome();
        };
        handlers["SetOrgMessageReadedState"] = [this](const Call &call) { return markRead(groupOf(call)); };
        handlers["GetUserOrgProperty"] = [this](const Call &) {
            const QJsonObject all = state().organisation.section(QStringLiteral("user_org_property")).toObject();
            return Outcome{all.value(state().account()).toObject(), {}};
        };
    }

    // Only drops the flag. The old groups stay in memory until the next groups() call, where
    // load() clears them and restarts the counters.
    void reset() override { m_loaded = false; }

    // An empty optional means the operation is not this feature's. For its own operation the reply
    // has ok even when the group is unknown; unread, counting and history are then left out. The
    // lookup uses find(), so a test can also inspect groups hidden from the signed-in account.
    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("org_notice_groups"))
            return std::nullopt;
        // What the store holds of a group, for tests.
        QJsonObject reply;
        reply.insert(QStringLiteral("ok"), true);
        if (const StoredGroup *group = find(idValue(request.value(QLatin1String("group_id"))))) {
            reply.insert(QStringLiteral("unread"), QJsonValue(group->unread));
            reply.insert(QStringLiteral("counting"), group->counting);
            QJsonArray notices;
            for (const StoredNotice &notice : group->history)
                notices.append(noticeJson(*group, notice));
            reply.insert(QStringLiteral("history"), notices);
        }
        return Outcome{reply, {}};
    }

private:
    // The way into the store that guarantees it is loaded. The reference is to the live map, so
    // changes made through it stay.
    QMap<qint64, StoredGroup> &groups()
    {
        if (!m_loaded)
            load();
        return m_groups;
    }

    // Rebuilds the store from two sections: the list of groups, and their details keyed by the
    // group id as decimal text. A group without details is kept, with no members and no history.
    void load()
    {
        m_loaded = true;
        m_groups.clear();
        m_nextSqlId = kFirstSentSqlId;
        m_nextNoticeId = kFirstNoticeId;
        m_nextGroupId = kFirstCreatedGroup;
        m_nextHttpId = 1;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const QJsonObject details = state().organisation.section(QStringLiteral("org_notice_group_details")).toObject();
        // Counts across all groups and starts anew with each load, so unchanged data gives every
        // stored notice the same sql_id after a reset.
        qint64 sqlId = kFirstStoredSqlId;
        for (const QJsonValue &value : state().organisation.section(QStringLiteral("org_notice_groups")).toArray()) {
            const QJsonObject entry = value.toObject();
            StoredGroup group;
            group.group_id = idValue(entry.value(QLatin1String("group_id")));
            group.group_name = entry.value(QLatin1String("group_name")).toString();
            group.creator = idValue(entry.value(QLatin1String("creator")));
            group.unread = entry.value(QLatin1String("unread_count")).toInt();
            // The key "members" occurs in both sections with different content: here it lists
            // account names for visibility, in the details below it lists people with their short
            // numbers.
            for (const QJsonValue &account : entry.value(QLatin1String("members")).toArray())
                group.accounts << account.toString();
            const QJsonObject detail = details.value(QString::number(group.group_id)).toObject();
            group.members = detail.value(QLatin1String("members")).toArray();
            for (const QJsonValue &stored : detail.value(QLatin1String("history")).toArray()) {
                const QJsonObject item = stored.toObject();
                StoredNotice notice;
                notice.notice_id = idValue(item.value(QLatin1String("notice_id")));
                notice.sql_id = sqlId++;
                notice.notice_type = item.value(QLatin1String("notice_type")).toInt();
                notice.msg_info = item.value(QLatin1String("msg_info")).toString();
                notice.sender_name = item.value(QLatin1String("sender_name")).toString();
                notice.sender_short_num = idValue(item.value(QLatin1String("sender_short_num")));
                // Stored ages are relative, so the demo history looks recent whenever it is
                // loaded: minutes_ago 90 becomes now - 5400 seconds.
                notice.time = now - 60 * item.value(QLatin1String("minutes_ago")).toInt();
                // A stored notice without send_result counts as sent.
                notice.send_result = item.value(QLatin1String("send_result")).toInt(1);
                notice.file_name = item.value(QLatin1String("file_name")).toString();
                notice.asset = item.value(QLatin1String("asset")).toString();
                group.history << notice;
            }
            // The map is keyed by group id, so a second entry with the same id replaces the first.
            m_groups.insert(group.group_id, group);
        }
    }

    static qint64 groupOf(const Call &call) { return idValue(call.request.value(QLatin1String("group_id"))); }
    // Null when there is no such group. The pointer leads into the map itself, so it must not be
    // used after the group is removed or the store is loaded again.
    StoredGroup *find(qint64 id)
    {
        auto entry = groups().find(id);
        return entry == m_groups.end() ? nullptr : &entry.value();
    }
    // Gives null both for a missing group and for one the account may not see, so callers answer
    // the two cases alike.
    StoredGroup *visible(qint64 id)
    {
        StoredGroup *group = find(id);
        return group && group->accounts.contains(state().account()) ? group : nullptr;
    }
    qint64 myShortNumber() const
    {
        return idValue(state().signedIn.value(QLatin1String("basic_info")).toObject().value(QLatin1String("short_num")));
    }

    Outcome groupList()
    {
        QJsonArray list;
        // The map iterates in ascending group id, which fixes the order of the list.
        for (const StoredGroup &group : groups()) {
            if (!group.accounts.contains(state().account()))
                continue;
            QJsonObject entry;
            entry.insert(QStringLiteral("group_id"), QJsonValue(group.group_id));
            entry.insert(QStringLiteral("group_name"), group.group_name);
            entry.insert(QStringLiteral("creator"), QJsonValue(group.creator));
            list.append(entry);
        }
        QJsonObject reply;
        reply.insert(QStringLiteral("group_arr"), list);
        return Outcome{reply, {}};
    }

    // The status follows the stored history: its newest time, and failed
    // while one of the user's own notices is failed.
    QJsonObject status(qint64 id)
    {
        QJsonObject reply;
        const StoredGroup *group = visible(id);
        // An empty object, without any of the three fields, stands for a group that is missing or
        // not visible. A visible group with no history reports last_notice_time 0 instead.
        if (!group)
            return reply;
        qint64 last = 0;
        bool failed = false;
        for (const StoredNotice &notice : group->history) {
            last = qMax(last, notice.time);
            failed = failed || (notice.sender_short_num == myShortNumber() && notice.send_result != 1);
        }
        reply.insert(QStringLiteral("last_notice_time"), QJsonValue(last));
        reply.insert(QStringLiteral("unread_count"), QJsonValue(group->unread));
        reply.insert(QStringLiteral("send_failed"), failed);
        return reply;
    }

    // Builds the path without creating the folder: kind "media" for group 860001 gives
    // CorvaneMedia/org/860001/media below the data folder. It is empty when there is no data
    // folder. mediaPaths builds the same layout for ordinary groups, so the two have to change
    // together.
    QString mediaFolder(qint64 groupId, const char *kind) const
    {
        if (state().dataFolder().isEmpty())
            return QString();
        return state().dataFolder() + QStringLiteral("/CorvaneMedia/org/%1/%2").arg(groupId).arg(QLatin1String(kind));
    }

    QJsonObject noticeJson(const StoredGroup &group, const StoredNotice &notice) const
    {
        QJsonObject item;
        item.insert(QStringLiteral("notice_id"), QJsonValue(notice.notice_id));
        item.insert(QStringLiteral("sql_id"), QJsonValue(notice.sql_id));
        item.insert(QStringLiteral("notice_type"), notice.notice_type);
        item.insert(QStringLiteral("msg_info"), notice.msg_info);
        item.insert(QStringLiteral("sender_name"), notice.sender_name);
        item.insert(QStringLiteral("sender_short_num"), QJsonValue(notice.sender_short_num));
        item.insert(QStringLiteral("time"), QJsonValue(notice.time));
        item.insert(QStringLiteral("send_result"), notice.send_result);
        item.insert(QStringLiteral("file_name"), notice.file_name);
        if (notice.notice_type != 0) {
            // Until the file is on the device, the path is the one deliverFile would copy it to,
            // so a path in the JSON does not mean the file exists. The thumbnail adds its ending
            // to the full name: "plan.pdf" gives "plan.pdf.jpg".
            const QString path = notice.file_path.isEmpty()
                                     ? mediaFolder(group.group_id, "media") + QLatin1Char('/') + notice.file_name
                                     : notice.file_path;
            item.insert(QStringLiteral("file_path"), path);
            item.insert(QStringLiteral("thumb_path"),
                        mediaFolder(group.group_id, "thumb") + QLatin1Char('/') + notice.file_name + QStringLiteral(".jpg"));
        }
        return item;
    }

    // Pages backwards from the newest notice: index is how many of the newest to skip, count the
    // size of the page. Within the page the notices run from oldest to newest. The same page goes
    // into the reply and into the event, and a group that is not visible gives an empty page in
    // both.
    Outcome history(const QJsonObject &request)
    {
        const qint64 id = idValue(request.value(QLatin1String("group_id")));
        const int index = qMax(0, request.value(QLatin1String("index")).toInt());
        const int count = qMax(0, request.value(QLatin1String("count")).toInt());
        QJsonArray page;
        bool more = false;
        if (const StoredGroup *group = visible(id)) {
            // A copy is sorted, so the store keeps its own order. The stable sort leaves notices
            // of the same second in the order they were stored, which keeps the pages consistent
            // between calls.
            QList<StoredNotice> sorted = group->history;
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const StoredNotice &a, const StoredNotice &b) { return a.time < b.time; });
            // With 10 notices, index 2 and count 3, end is 8 and begin is 5, so positions 5, 6 and
            // 7 are returned and more is true. With index 12, end is held at 0, the page is empty
            // and more is false.
            const int end = qMax(0, sorted.size() - index);
            const int begin = qMax(0, end - count);
            for (int at = begin; at < end; ++at)
                page.append(noticeJson(*group, sorted.at(at)));
            more = begin > 0;
        }
        QJsonObject reply;
        reply.insert(QStringLiteral("notice_array"), page);
        QJsonObject event;
        event.insert(QStringLiteral("group_id"), QJsonValue(id));
        event.insert(QStringLiteral("group_type"), 1);
        event.insert(QStringLiteral("need_show_more"), more);
        event.insert(QStringLiteral("notice_array"), page);
        return Outcome{reply, {Event{kHistoryUpdateSlot, compactText(event), 0}}};
    }

    // Tells the client where a group's files belong and creates both folders on the way. Without a
    // file name, file_path is the media folder itself; thumb_path is a folder in either case,
    // unlike in noticeJson, where it names a file.
    QJsonObject mediaPaths(const QJsonObject &request) const
    {
        const qint64 id = idValue(request.value(QLatin1String("group_id")));
        const char *kind = request.value(QLatin1String("is_special_group")).toBool() ? "spe" : "org";
        QJsonObject reply;
        if (state().dataFolder().isEmpty())
            return reply;
        const QString base = state().dataFolder() + QStringLiteral("/CorvaneMedia/%1/%2/").arg(QLatin1String(kind)).arg(id);
        const QString name = request.value(QLatin1String("file_name")).toString();
        // Checked before the folders are made, so a refused name leaves nothing on disk and gets
        // an empty reply. An empty name is allowed and asks for the folder.
        if (!name.isEmpty() && !IsBareName(name))
            return reply;
        QDir().mkpath(base + QStringLiteral("media"));
        QDir().mkpath(base + QStringLiteral("thumb"));
        reply.insert(QStringLiteral("file_path"),
                     base + QStringLiteral("media") + (name.isEmpty() ? QString() : QLatin1Char('/') + name));
        reply.insert(QStringLiteral("thumb_path"), base + QStringLiteral("thumb"));
        return reply;
    }

    // The directory's and the groups' known members, by short number.
    QJsonObject knownMember(qint64 number)
    {
        // The groups come first, so a person already in a group keeps the details stored there,
        // even if the directory has other names for the same number. An empty object means the
        // number is unknown.
        for (const StoredGroup &group : groups())
            for (const QJsonValue &member : group.members)
                if (idValue(member.toObject().value(QLatin1String("short_num"))) == number)
                    return member.toObject();
        const QJsonObject directory = state().organisation.section(QStringLiteral("internal_directory")).toObject();
        for (const QJsonValue &value : directory.value(QLatin1String("members")).toObject()) {
            const QJsonObject entry = value.toObject();
            // The directory keeps short numbers as text, so the comparison is made on text; the
            // returned object has the number form that group members use.
            if (entry.value(QLatin1String("short_num")).toString() == QString::number(number))
                return QJsonObject{{"short_num", QJsonValue(number)},
                                   {"first_name", entry.value(QLatin1String("first_name"))},
                                   {"last_name", entry.value(QLatin1String("last_name"))}};
        }
        return QJsonObject();
    }

    // Null when a member is unknown.
    std::optional<QJsonArray> membersOf(const QJsonArray &numbers)
    {
        QJsonArray members;
        for (const QJsonValue &number : numbers) {
            const QJsonObject member = knownMember(idValue(number));
            // One unknown number rejects the whole list, so a group is not created or changed with
            // part of the requested members. An empty list is valid and gives an empty array.
            if (member.isEmpty())
                return std::nullopt;
            members.append(member);
        }
        return members;
    }

    // Checks the request, then stores the group and reports it twice: the result for the request
    // and the added group for the client's list. A refused request changes nothing and returns its
    // code with group_id 0.
    Outcome create(const Call &call)
    {
        const QString name = call.request.value(QLatin1String("group_name")).toString();
        const std::optional<QJsonArray> members = membersOf(call.request.value(QLatin1String("member_arr")).toArray());
        int result = 1;
        // Names are compared with every group, including those the account cannot see. A taken
        // name is reported as 3 even if a member is unknown too, since 5 is set only while the
        // result is still 1. This groups() call also makes sure the store is loaded before
        // m_nextGroupId and m_groups are used directly below.
        for (const StoredGroup &group : groups())
            result = group.group_name == name ? 3 : result;
        if (result == 1 && !members)
            result = 5;
        QJsonObject reply = Result(call.reqSeqId, result);
        Outcome outcome;
        if (result != 1) {
            reply.insert(QStringLiteral("group_id"), 0);
            outcome.events.push_back(Event{kCreateResSlot, compactText(reply), kStepMs});
            return outcome;
        }
        StoredGroup group;
        group.group_id = m_nextGroupId++;
        group.group_name = name;
        group.creator = myShortNumber();
        // Of the accounts, just the creating one sees the new group; listing a person in
        // member_arr does not add an account here.
        group.accounts << state().account();
        group.members = *members;
        group.unread = 0;
        m_groups.insert(group.group_id, group);
        reply.insert(QStringLiteral("group_id"), QJsonValue(group.group_id));
        QJsonObject added{{"group_id", QJsonValue(group.group_id)}, {"group_name", name},
                          {"creator", QJsonValue(group.creator)}};
        // The result comes before the added group, so the client has the new id for its request
        // first.
        outcome.events.push_back(Event{kCreateResSlot, compactText(reply), kStepMs});
        outcome.events.push_back(Event{kGroupAddSlot, compactText(added), 0});
        return outcome;
    }

    // Replaces the member list as a whole; name, creator and accounts stay as they are. A missing
    // member_arr reads as an empty list and empties the group.
    Outcome modify(const Call &call)
    {
        // The pointer stays good through membersOf: visible() has already loaded the store, so the
        // groups() call in there does not load it again.
        StoredGroup *group = visible(groupOf(call));
        const std::optional<QJsonArray> members = membersOf(call.request.value(QLatin1String("member_arr")).toArray());
        Outcome outcome;
        if (!group || !members) {
            // A group that is not visible gives 2 even when a member is unknown as well.
            outcome.events.push_back(Event{kModifyResSlot, compactText(Result(call.reqSeqId, group ? 5 : 2)), kStepMs});
            return outcome;
        }
        group->members = *members;
        outcome.events.push_back(Event{kModifyResSlot, compactText(Result(call.reqSeqId, 1)), kStepMs});
        outcome.events.push_back(
            Event{kGroupMemberModifySlot, compactText(QJsonObject{{"group_id", QJsonValue(group->group_id)}}), 0});
        return outcome;
    }

    Outcome remove(const Call &call)
    {
        const qint64 id = groupOf(call);
        Outcome outcome;
        if (!visible(id)) {
            outcome.events.push_back(Event{kDeleteResSlot, compactText(Result(call.reqSeqId, 2)), kStepMs});
            return outcome;
        }
        // The history and the unread count go with the group. The id was copied beforehand, so it
        // can still be used in the event.
        m_groups.remove(id);
        outcome.events.push_back(Event{kDeleteResSlot, compactText(Result(call.reqSeqId, 1)), kStepMs});
        outcome.events.push_back(Event{kGroupRemoveSlot, compactText(QJsonObject{{"group_id", QJsonValue(id)}}), 0});
        return outcome;
    }

    // The record a send writes: a new one, or the earlier one on a resend.
    StoredNotice *record(StoredGroup &group, const QJsonObject &request)
    {
        // A resend must name a notice of the same group. If the sql_id is not found there, a new
        // record with a fresh id is written, so the caller has to report the id of the returned
        // record, not the requested one.
        if (request.contains(QLatin1String("sql_id"))) {
            const qint64 sqlId = idValue(request.value(QLatin1String("sql_id")));
            for (StoredNotice &notice : group.history)
                if (notice.sql_id == sqlId)
                    return &notice;
        }
        StoredNotice notice;
        notice.sql_id = m_nextSqlId++;
        group.history << notice;
        // Points into the list, so it has to be used before anything else is added to or removed
        // from this history.
        return &group.history.last();
    }

    // Enters the signed-in account as the sender. The time is the client's for now: sendText
    // replaces it at once, and sendMedia does so when the file is usable.
    void fillOwn(StoredNotice *notice, const QJsonObject &request) const
    {
        const QJsonObject info = state().signedIn.value(QLatin1String("my_account")).toObject();
        notice->sender_name = info.value(QLatin1String("user_name")).toString();
        notice->sender_short_num = myShortNumber();
        notice->time = idValue(request.value(QLatin1String("time")));
    }

    // The reply gives the client the sql_id of the record, which it needs for a resend or delete;
    // the result follows as an event. A group that is not visible gets neither.
    Outcome sendText(const Call &call)
    {
        Outcome outcome;
        StoredGroup *group = visible(groupOf(call));
        if (!group)
            return outcome;
        StoredNotice *notice = record(*group, call.request);
        fillOwn(notice, call.request);
        // Type and result are set even though a new record has these defaults, because on a resend
        // the record may still hold the values of a failed send.
        notice->notice_type = 0;
        notice->msg_info = call.request.value(QLatin1String("msg_info")).toString();
        notice->send_result = 1;
        // The history keeps the time the service took the notice, a resend's too.
        notice->time = QDateTime::currentSecsSinceEpoch();
        outcome.reply.insert(QStringLiteral("db_seq_id"), QJsonValue(notice->sql_id));
        QJsonObject result = Result(call.reqSeqId, 1);
        result.insert(QStringLiteral("time"), QJsonValue(notice->time));
        outcome.events.push_back(Event{kTextSendResSlot, compactText(result), kStepMs});
        return outcome;
    }

    // A demo member's notice in the group: kept and counted unread as the
    // demo's own notices are (a media notice's file is copied when it is
    // downloaded), then the notice and the group's unread count.
    std::optional<Outcome> memberNotice(qint64 groupId, const QString &account, const QString &senderName,
                                        const ServiceState::OrgNoticePost &post)
    {
        StoredGroup *group = find(groupId);
        // An unknown group gives an empty optional, while a sender who is not a member gets a
        // reply with the reason.
        if (!group)
            return std::nullopt;
        const qint64 number = idValue(
            state().organisation.account(account).value(QLatin1String("basic_info")).toObject().value(QLatin1String("short_num")));
        bool member = false;
        for (const QJsonValue &entry : group->members)
            member = member || idValue(entry.toObject().value(QLatin1String("short_num"))) == number;
        // A short number of 0 means the account has none. Without this test it could match a
        // member entry whose number also reads as 0.
        if (number == 0 || !member)
            return Outcome{peerReply(false, QStringLiteral("not a member of the notice group")), {}};
        StoredNotice notice;
        notice.sql_id = m_nextSqlId++;
        notice.notice_id = m_nextNoticeId++;
        notice.notice_type = post.kind;
        notice.msg_info = post.text;
        notice.sender_name = senderName;
        notice.sender_short_num = number;
        notice.time = QDateTime::currentSecsSinceEpoch();
        if (post.kind != 0) {
            // asset keeps its path below the asset folder, file_name just the last part:
            // "docs/plan.pdf" becomes "plan.pdf". file_path stays empty until deliverFile has made
            // the copy.
            notice.asset = post.asset;
            notice.file_name = QFileInfo(post.asset).fileName();
        }
        group->history << notice;
        // Raised before the events are built, so the unread event has the new count.
        if (group->counting)
            ++group->unread;
        Outcome outcome{peerReply(true), {}};
        outcome.reply.insert(QStringLiteral("sql_id"), QJsonValue(notice.sql_id));
        // The notice is stored and counted even if the signed-in account does not see the group,
        // but the client is told nothing about it.
        if (!group->accounts.contains(state().account()))
            return outcome;
        QJsonObject arrived{{"sql_id", QJsonValue(notice.sql_id)},       {"group_id", QJsonValue(groupId)},
                            {"notice_id", QJsonValue(notice.notice_id)}, {"sender_short_num", QJsonValue(number)},
                            {"time", QJsonValue(notice.time)},           {"sender_name", senderName}};
        // The same text travels under different keys: msg_info for a text notice, notice_title for
        // media.
        if (post.kind == 0) {
            arrived.insert(QStringLiteral("msg_info"), post.text);
        } else {
            arrived.insert(QStringLiteral("notice_type"), post.kind);
            arrived.insert(QStringLiteral("notice_title"), post.text);
            arrived.insert(QStringLiteral("file_name"), notice.file_name);
        }
        // The notice above announces itself; this one carries the count alone.
        const QJsonObject unread{{"group_id", QJsonValue(groupId)}, {"notice_group_type", 1},
                                 {"unread_count", QJsonValue(group->unread)}, {"msg_count", 0},
                                 {"sender_name", senderName}, {"group_name", group->group_name},
                                 {"notice_type", post.kind}, {"msg_info", post.text}};
        outcome.events.push_back(Event{post.kind == 0 ? kTextNoticeInfoSlot : kMediaNoticeInfoSlot, compactText(arrived), 0});
        outcome.events.push_back(Event{kUnreadStatusSlot, compactText(unread), 0});
        return outcome;
    }

    // Records the send whether or not the file can be used. A failed one stays in the history, so
    // status() reports it and the client can send it again by its sql_id.
    Outcome sendMedia(const Call &call)
    {
        Outcome outcome;
        StoredGroup *group = visible(groupOf(call));
        if (!group)
            return outcome;
        const QString path = call.request.value(QLatin1String("file_path")).toString();
        const QFileInfo file(path);
        // Usable means an existing regular file of 1 to 8388608 bytes.
        const bool usable = file.isFile() && file.size() > 0 && file.size() <= kMaxMediaBytes;
        StoredNotice *notice = record(*group, call.request);
        fillOwn(notice, call.request);
        notice->notice_type = call.request.value(QLatin1String("notice_type")).toInt();
        notice->msg_info = call.request.value(QLatin1String("notice_title")).toString();
        notice->file_name = call.request.value(QLatin1String("file_name")).toString();
        notice->file_path = path;
        // The stored code for a failure is 2, while the result event below reports it as 0.
        notice->send_result = usable ? 1 : 2;
        // A resend of a notice that already has an id keeps it; a failed first attempt leaves 0,
        // and the id is assigned once a file is usable.
        if (usable && notice->notice_id == 0)
            notice->notice_id = m_nextNoticeId++;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // A failed send keeps the client's time from fillOwn in the history, although its result
        // event has the current time.
        if (usable)
            notice->time = now;
        outcome.reply.insert(QStringLiteral("db_seq_id"), QJsonValue(notice->sql_id));
        for (double percentage : {30.0, 100.0}) {
            QJsonObject progress{{"req_seq_id", QJsonValue(call.reqSeqId)}, {"percentage", percentage}};
            // A failed send skips the progress and gets the result event alone.
            if (usable)
                outcome.events.push_back(Event{kMediaSendPercentageSlot, compactText(progress), kStepMs});
        }
        QJsonObject result = Result(call.reqSeqId, usable ? 1 : 0);
        result.insert(QStringLiteral("notice_id"), QJsonValue(usable ? notice->notice_id : 0));
        result.insert(QStringLiteral("time"), QJsonValue(now));
        outcome.events.push_back(Event{kMediaSendResSlot, compactText(result), kStepMs});
        return outcome;
    }

    // An http_id of 0 in the reply means that no download began: the group is not visible, the
    // notice is not in it, or it is a text notice.
    Outcome download(const QJsonObject &request)
    {
        Outcome outcome;
        outcome.reply.insert(QStringLiteral("http_id"), 0);
        StoredGroup *group = visible(idValue(request.value(QLatin1String("group_id"))));
        if (!group)
            return outcome;
        const qint64 sqlId = idValue(request.value(QLatin1String("sql_id")));
        for (StoredNotice &notice : group->history) {
            if (notice.sql_id != sqlId || notice.notice_type == 0)
                continue;
            const qint64 httpId = m_nextHttpId++;
            outcome.reply.insert(QStringLiteral("http_id"), QJsonValue(httpId));
            for (double percentage : {40.0, 100.0})
                outcome.events.push_back(Event{kDownloadPercentageSlot,
                                               compactText(QJsonObject{{"http_id", QJsonValue(httpId)},
                                                                       {"percentage", percentage}}),
                                               kStepMs});
            // The copy is made during this call, before any of the events is returned. The
            // progress steps do not depend on it; whether it worked is told by result and
            // file_path in the last event.
            const QString target = deliverFile(*group, notice);
            QJsonObject status{{"http_id", QJsonValue(httpId)}, {"result", target.isEmpty() ? 0 : 1},
                               {"file_path", target}};
            outcome.events.push_back(Event{kDownloadStatusSlot, compactText(status), kStepMs});
            return outcome;
        }
        return outcome;
    }

    // Copies the notice's file into the group's media folder under its bare
    // name; the copy's path, empty when there is nothing to copy.
    QString deliverFile(const StoredGroup &group, StoredNotice &notice)
    {
        const QString folder = mediaFolder(group.group_id, "media");
        // The folder and the name are tested first, so no directory is created for a notice that
        // cannot be delivered.
        if (folder.isEmpty() || !IsBareName(notice.file_name) || !QDir().mkpath(folder))
            return QString();
        const QString target = folder + QLatin1Char('/') + notice.file_name;
        // The demo's notices name an asset, which takes precedence. The user's own sends have none
        // and are copied from the path the client gave, or from the earlier copy once there is
        // one.
        const QString source = notice.asset.isEmpty() ? notice.file_path
                                                      : state().organisation.assetFolder() + QLatin1Char('/') + notice.asset;
        // After a first download of the user's own file, file_path is already the target.
        // Comparing absolute paths avoids copying the file onto itself, and the call still
        // succeeds.
        if (QFileInfo(source).absoluteFilePath() != QFileInfo(target).absoluteFilePath() && !CopyToFolderFile(source, target))
            return QString();
        // Remembered so that noticeJson reports the real place from now on.
        notice.file_path = target;
        return target;
    }

    // Sets the count to 0 and reports how far the group has been read. An unknown group or an id
    // of 0 or less gives no event.
    Outcome markRead(qint64 id)
    {
        Outcome outcome;
        StoredGroup *group = find(id);
        if (id <= 0 || !group)
            return outcome;
        group->unread = 0;
        // The highest id is searched for, because the last notice need not have one: with 960001,
        // 960002 and 0 the result is 960002. A history without ids gives 0.
        qint64 newest = 0;
        for (const StoredNotice &notice : group->history)
            newest = qMax(newest, notice.notice_id);
        QJsonObject entry{{"group_id", QJsonValue(id)}, {"notice_group_type", 1}, {"unread_notice_count", 0},
                          {"readed_notice_id", QJsonValue(newest)}, {"max_notice_id", QJsonValue(newest)}};
        outcome.events.push_back(
            Event{kMessageReadInfoSlot, compactText(QJsonObject{{"notices", QJsonArray{entry}}}), 0});
        return outcome;
    }

    // While this is false, the groups and counters below may be out of date; groups() loads them
    // before use.
    bool m_loaded = false;
    QMap<qint64, StoredGroup> m_groups;
    qint64 m_nextSqlId = kFirstSentSqlId;
    qint64 m_nextNoticeId = kFirstNoticeId;
    qint64 m_nextGroupId = kFirstCreatedGroup;
    // Starts at 1, which leaves 0 free to mean that no download was started.
    qint64 m_nextHttpId = 1;
};

CORVANE_FEATURE(OrgNoticeGroupsFeature);

} // namespace

} // namespace corvane
