#include "tl_corvane_feature.h"
#include "tl_corvane_group_settings.h"
#include "tl_corvane_held_events.h"
#include "tl_corvane_json.h"

#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kNoticeGroupModifyInfoSlot = 27;
constexpr int kNoticeGroupCreateResSlot = 28;
constexpr int kNoticeGroupModifyResSlot = 30;
constexpr int kNoticeGroupMemberEditResSlot = 32;
constexpr int kNoticeGroupSettingResSlot = 33;
constexpr int kVipVerifyResSlot = 34;
constexpr int kVipListGetResSlot = 44;
constexpr qint64 kFirstCreatedGroupId = 850001;

// Creating and editing groups, their members and the user's own settings in
// them, and the VIPs a group may be bound to with their demo passwords.
// Changes live in the shared table of changed groups, which the group store
// and the member files read.
class GroupAdminFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["NoticeGroupCreate"] = [this](const Call &call) { return create(call); };
        handlers["NoticeGroupModify"] = [this](const Call &call) { return m_held.keepIfHeld(call, modify(call)); };
        handlers["NoticeGroupMemberEdit"] = [this](const Call &call) { return m_held.keepIfHeld(call, editMembers(call)); };
        handlers["NoticeGroupSetting"] = [this](const Call &call) { return setting(call); };
        handlers["ClearNotice"] = [](const Call &) { return Outcome(); };
        handlers["VipListGetReq"] = [this](const Call &call) { return vipList(call); };
        handlers["VipVerify"] = [this](const Call &call) { return vipVerify(call); };
    }

    void reset() override
    {
        state().changedGroups.clear();
        m_nextGroupId = kFirstCreatedGroupId;
        m_forced.clear();
        m_held.clear();
    }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op == QLatin1String("group_admin.answer")) {
            // The next request of the export answers this code.
            m_forced.insert(request.value(QLatin1String("export")).toString(), request.value(QLatin1String("result")).toInt());
            QJsonObject reply;
            reply.insert(QStringLiteral("ok"), true);
            return Outcome{reply, {}};
        }
        if (op == QLatin1String("group_admin.hold")) {
            // The next request of the export keeps its events until released.
            m_held.hold(request.value(QLatin1String("export")).toString());
            QJsonObject reply;
            reply.insert(QStringLiteral("ok"), true);
            return Outcome{reply, {}};
        }
        if (op == QLatin1String("group_admin.release")) {
            QJsonObject reply;
            reply.insert(QStringLiteral("ok"), !m_held.empty());
            return Outcome{reply, m_held.release()};
        }
        if (op != QLatin1String("group_admin.settings"))
            return std::nullopt;
        const qint64 id = idValue(request.value(QLatin1String("group_id")));
        change(id, request.value(QLatin1String("settings")).toObject());
        QJsonObject reply;
        reply.insert(QStringLiteral("ok"), id != 0);
        return Outcome{reply, {}};
    }

private:
    static QJsonObject memberFile(const QString &mode, const QJsonArray &members)
    {
        QJsonObject file;
        file.insert(QStringLiteral("mode"), mode);
        file.insert(QStringLiteral("members"), members);
        return file;
    }

    QJsonObject result(const Call &call, int code)
    {
        const QString name = QString::fromStdString(call.exportName);
        if (m_forced.contains(name))
            code = m_forced.take(name);
        QJsonObject text;
        text.insert(QStringLiteral("result"), code);
        text.insert(QStringLiteral("res_seq_id"), QJsonValue(call.reqSeqId));
        return text;
    }

    qint64 ownId() const
    {
        return idValue(state().signedIn.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")));
    }

    QJsonObject groupOf(qint64 id) const
    {
        const QJsonArray groups = state().organisation.section(QLatin1String("groups")).toArray();
        for (const QJsonValue &group : groups)
            if (idValue(group.toObject().value(QLatin1String("group_id"))) == id)
                return groupSettings(state(), group.toObject());
        QJsonObject bare;
        bare.insert(QStringLiteral("group_id"), QJsonValue(id));
        const QJsonObject settings = groupSettings(state(), bare);
        return settings.size() > 1 ? settings : QJsonObject();
    }

    void change(qint64 id, const QJsonObject &keys)
    {
        QJsonObject &changed = state().changedGroups[id];
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
            changed.insert(it.key(), it.value());
    }

    Event modifyInfo(qint64 id) const
    {
        const QJsonObject group = groupOf(id);
        QJsonObject info;
        info.insert(QStringLiteral("group_id"), QJsonValue(id));
        info.insert(QStringLiteral("group_subtype"), group.value(QLatin1String("group_subtype")).toInt());
        info.insert(QStringLiteral("group_name"), group.value(QLatin1String("group_name")).toString());
        info.insert(QStringLiteral("vip_id"), group.value(QLatin1String("vip_id")).toString());
        return Event{kNoticeGroupModifyInfoSlot, compactText(info), 0};
    }

    // The request's settings as the group keeps them; msg_type_arr applied to the stored list.
    static QJsonObject settingsOf(const QJsonObject &request, const QJsonArray &storedTypes)
    {
        QJsonObject keys;
        static const char *const plain[] = {"group_name", "group_subtype", "verify_property", "gps", "vip_code",
                                            "checkin_switch", "invitation_switch"};
        for (const char *key : plain)
            if (request.contains(QLatin1String(key)))
                keys.insert(QLatin1String(key), request.value(QLatin1String(key)));
        if (request.contains(QLatin1String("manage_aliases")))
            keys.insert(QStringLiteral("manager_alias"), request.value(QLatin1String("manage_aliases")));
        if (request.contains(QLatin1String("member_aliases")))
            keys.insert(QStringLiteral("member_alias"), request.value(QLatin1String("member_aliases")));
        if (keys.value(QLatin1String("vip_code")).toString() == QLatin1String("NULL"))
            keys.insert(QStringLiteral("vip_code"), QString());
        QList<int> types;
        for (const QJsonValue &type : storedTypes)
            types.append(type.toInt());
        for (const QJsonValue &entry : request.value(QLatin1String("msg_type_arr")).toArray()) {
            const int type = entry.toObject().value(QLatin1String("info_type")).toInt();
            if (entry.toObject().value(QLatin1String("operate_type")).toInt() == 1 && !types.contains(type))
                types.append(type);
            else if (entry.toObject().value(QLatin1String("operate_type")).toInt() == 2)
                types.removeAll(type);
        }
        QJsonArray typeArray;
        for (int type : types)
            typeArray.append(type);
        keys.insert(QStringLiteral("msg_type_arr"), typeArray);
        return keys;
    }

    static QJsonArray definesAfter(const QJsonArray &stored, const QJsonArray &changes, const char *nameKey,
                                   const char *opKey)
    {
        QJsonArray kept;
        QStringList touched;
        for (const QJsonValue &entry : changes) {
            const QJsonObject define = entry.toObject();
            touched << define.value(QLatin1String(nameKey)).toString().toLower();
            if (define.value(QLatin1String(opKey)).toInt() != 2) {
                QJsonObject copy = define;
                copy.remove(QLatin1String(opKey));
                kept.append(copy);
            }
        }
        for (const QJsonValue &entry : stored)
            if (!touched.contains(entry.toObject().value(QLatin1String(nameKey)).toString().toLower()))
                kept.append(entry);
        return kept;
    }

    static bool tooManyAlertTypes(const QJsonObject &settings)
    {
        return settings.value(QLatin1String("vip_code")).toString().isEmpty()
               && settings.value(QLatin1String("alert_define")).toArray().size() > 2;
    }

    // A forced failure answers before anything changes.
    bool failureForced(const Call &call) const
    {
        const QString name = QString::fromStdString(call.exportName);
        return m_forced.contains(name) && m_forced.value(name) != 1;
    }

    Outcome create(const Call &call)
    {
        if (failureForced(call))
            return Outcome{QJsonObject(), {Event{kNoticeGroupCreateResSlot, compactText(result(call, 0)), 0}}};
        QJsonObject settings = settingsOf(call.request, QJsonArray());
        settings.insert(QStringLiteral("alert_define"), definesAfter({}, call.request.value(QLatin1String("alert_define")).toArray(), "name", "operat_type"));
        settings.insert(QStringLiteral("tip_define"), definesAfter({}, call.request.value(QLatin1String("tip_define")).toArray(), "type", "operation_type"));
        if (tooManyAlertTypes(settings))
            return Outcome{QJsonObject(), {Event{kNoticeGroupCreateResSlot, compactText(result(call, 8)), 0}}};
        const qint64 id = m_nextGroupId++;
        const QJsonObject account = state().signedIn.value(QLatin1String("my_account")).toObject();
        settings.insert(QStringLiteral("group_id"), QJsonValue(id));
        settings.insert(QStringLiteral("created_by"), state().account());
        settings.insert(QStringLiteral("members"), QJsonArray{state().account()});
        QJsonObject creator;
        creator.insert(QStringLiteral("id"), QJsonValue(ownId()));
        creator.insert(QStringLiteral("name"), account.value(QLatin1String("user_name")));
        creator.insert(QStringLiteral("type"), 2);
        settings.insert(QStringLiteral("member_file"), memberFile(QStringLiteral("ready"), QJsonArray{creator}));
        change(id, settings);
        QJsonObject answer = result(call, 1);
        answer.insert(QStringLiteral("group_id"), QJsonValue(id));
        return Outcome{QJsonObject(), {Event{kNoticeGroupCreateResSlot, compactText(answer), 0}, modifyInfo(id)}};
    }

    // The signed-in user's type in the group; a group without a people list
    // lets everyone edit it.
    int ownType(const QJsonObject &group) const
    {
        if (groupPeople(group).isEmpty())
            return 1;
        for (const QJsonValue &person : groupPeople(group))
            if (idValue(person.toObject().value(QLatin1String("id"))) == ownId())
                return person.toObject().value(QLatin1String("type")).toInt();
        return 0;
    }

    Outcome modify(const Call &call)
    {
        const qint64 id = idValue(call.request.value(QLatin1String("group_id")));
        const QJsonObject group = groupOf(id);
        auto answer = [&](int code) {
            QJsonObject text = result(call, code);
            text.insert(QStringLiteral("group_id"), QJsonValue(id));
            return Event{kNoticeGroupModifyResSlot, compactText(text), 0};
        };
        const int type = ownType(group);
        if (failureForced(call) || group.isEmpty() || type == 0 || type == 3)
            return Outcome{QJsonObject(), {answer(0)}};
        QJsonObject settings = settingsOf(call.request, group.value(QLatin1String("msg_type_arr")).toArray());
        settings.insert(QStringLiteral("alert_define"),
                        definesAfter(group.value(QLatin1String("alert_define")).toArray(),
                                     call.request.value(QLatin1String("alert_define")).toArray(), "name", "operat_type"));
        settings.insert(QStringLiteral("tip_define"),
                        definesAfter(group.value(QLatin1String("tip_define")).toArray(),
                                     call.request.value(QLatin1String("tip_define")).toArray(), "type", "operation_type"));
        QJsonObject after = group;
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
            after.insert(it.key(), it.value());
        if (tooManyAlertTypes(after))
            return Outcome{QJsonObject(), {answer(8)}};
        change(id, settings);
        return Outcome{QJsonObject(), {answer(1), modifyInfo(id)}};
    }

    Outcome editMembers(const Call &call)
    {
        const qint64 id = idValue(call.request.value(QLatin1String("group_id")));
        if (failureForced(call))
            return Outcome{QJsonObject(), {Event{kNoticeGroupMemberEditResSlot, compactText(result(call, 0)), 0}}};
        const QJsonObject group = groupOf(id);
        QJsonArray people = groupPeople(group);
        for (const QJsonValue &value : call.request.value(QLatin1String("member_arr")).toArray()) {
            const QJsonObject op = value.toObject();
            const qint64 member = idValue(op.value(QLatin1String("member_uid")));
            const int operation = op.value(QLatin1String("operation_type")).toInt();
            int index = 0;
            while (index < people.size() && idValue(people.at(index).toObject().value(QLatin1String("id"))) != member)
                ++index;
            if (operation == 2 && index < people.size()) {
                people.removeAt(index);
            } else if (operation == 1 && index == people.size()) {
                QJsonObject person;
                person.insert(QStringLiteral("id"), QJsonValue(member));
                person.insert(QStringLiteral("name"), QStringLiteral("Member %1").arg(member));
                person.insert(QStringLiteral("type"), op.value(QLatin1String("member_role")).toInt());
                people.append(person);
            } else if (operation == 3 && index < people.size()) {
                QJsonObject person = people.at(index).toObject();
                person.insert(QStringLiteral("type"), op.value(QLatin1String("member_role")).toInt());
                people.replace(index, person);
            }
        }
        QJsonObject keys;
        keys.insert(QStringLiteral("member_file"), memberFile(QStringLiteral("ready"), people));
        keys.insert(QStringLiteral("member_list_timestamp"),
                    QJsonValue(qint64(group.value(QLatin1String("member_list_timestamp")).toDouble()) + 1));
        change(id, keys);
        return Outcome{QJsonObject(), {Event{kNoticeGroupMemberEditResSlot, compactText(result(call, 1)), 0}, modifyInfo(id)}};
    }

    Outcome setting(const Call &call)
    {
        const qint64 id = idValue(call.request.value(QLatin1String("group_id")));
        const QString account = state().account();
        QJsonArray muted = groupOf(id).value(QLatin1String("muted_by")).toArray();
        for (int index = muted.size() - 1; index >= 0; --index)
            if (muted.at(index).toString() == account)
                muted.removeAt(index);
        if (call.request.value(QLatin1String("mute_flag")).toBool())
            muted.append(account);
        QJsonObject keys;
        keys.insert(QStringLiteral("muted_by"), muted);
        // The alias the account gave itself in the group.
        if (call.request.contains(QLatin1String("nick_name"))) {
            QJsonObject aliases = groupOf(id).value(QLatin1String("nick_names")).toObject();
            aliases.insert(account, call.request.value(QLatin1String("nick_name")).toString());
            keys.insert(QStringLiteral("nick_names"), aliases);
        }
        const QJsonObject answer = result(call, 1);
        if (answer.value(QLatin1String("result")).toInt() != 1)
            return Outcome{QJsonObject(), {Event{kNoticeGroupSettingResSlot, compactText(answer), 0}}};
        change(id, keys);
        // The group's lines follow the change, as they do after an edit.
        return Outcome{QJsonObject(), {Event{kNoticeGroupSettingResSlot, compactText(answer), 0}, modifyInfo(id)}};
    }

    Outcome vipList(const Call &call)
    {
        QJsonObject answer = result(call, 1);
        answer.insert(QStringLiteral("vip_list"), state().organisation.section(QLatin1String("vip_list")));
        return Outcome{QJsonObject(), {Event{kVipListGetResSlot, compactText(answer), 0}}};
    }

    QString vipName(const QString &vipId) const
    {
        for (const QJsonValue &entry : state().organisation.section(QLatin1String("vip_list")).toArray())
            if (entry.toObject().value(QLatin1String("vip_id")).toString() == vipId)
                return entry.toObject().value(QLatin1String("name")).toString();
        return QString();
    }

    Outcome vipVerify(const Call &call) const
    {
        const int type = call.request.value(QLatin1String("verify_type")).toInt();
        QString code = call.request.value(QLatin1String("vip_code")).toString();
        int answerCode = 1;
        if (type == 1) {
            const QJsonObject passwords = state().organisation.section(QLatin1String("vip_passwords")).toObject();
            if (!passwords.contains(code))
                answerCode = 5006;
            else if (passwords.value(code).toString() != call.request.value(QLatin1String("password")).toString())
                answerCode = 5007;
        } else {
            code = groupOf(idValue(call.request.value(QLatin1String("group_id")))).value(QLatin1String("vip_code")).toString();
            answerCode = code.isEmpty() ? 0 : 1;
        }
        QJsonObject answer;
        answer.insert(QStringLiteral("verify_type"), type);
        answer.insert(QStringLiteral("req_seq_id"), QJsonValue(call.reqSeqId));
        answer.insert(QStringLiteral("result"), answerCode);
        if (answerCode == 1) {
            answer.insert(QStringLiteral("purview"),
                          state().organisation.section(QLatin1String("vip_purviews")).toObject().value(code));
            answer.insert(QStringLiteral("vip_code"), code);
            answer.insert(QStringLiteral("vip_id"), code);
            answer.insert(QStringLiteral("vip_code_name"), vipName(code));
            QJsonObject tipTemplate;
            tipTemplate.insert(QStringLiteral("timestamp"), 0);
            tipTemplate.insert(QStringLiteral("url"), QString());
            answer.insert(QStringLiteral("tip_template"), tipTemplate);
        }
        return Outcome{QJsonObject(), {Event{kVipVerifyResSlot, compactText(answer), 0}}};
    }

    qint64 m_nextGroupId = kFirstCreatedGroupId;
    QHash<QString, int> m_forced; // export -> the code its next result carries
    HeldEvents m_held;
};

CORVANE_FEATURE(GroupAdminFeature);

} // namespace

} // namespace corvane
