/*
 * Answers three requests about who can be reached in a group by e-mail or SMS. Each handler
 * returns an empty direct reply and one event that carries the result as JSON text. listOf()
 * fetches the people from the demo data, standingOf() sorts each one for a channel, and counts()
 * or members() turns that into totals or three lists. The feature stores nothing between calls, so
 * a result depends on the request and the service state alone.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kCountsSlot = 163;
constexpr int kAllGroupMembersSlot = 164;
constexpr int kExternalMembersSlot = 165;
// Any other type is treated as e-mail; counts() passes 2 for it.
constexpr int kSms = 1;

// Who receives a group's e-mail and SMS: its users and its external
// members, each with the address of the channel, or none, or unsubscribed
// from it. Every result names the request it answers.
class ReceiversFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        // The handlers capture this, so the feature has to outlive every call made through the
        // table.
        handlers["SmsOrEmailReceiversInfoReq"] = [this](const Call &call) { return counts(call); };
        handlers["GetGroupExtAllGroupMember"] = [this](const Call &call) {
            return members(call, kAllGroupMembersSlot, "group_users");
        };
        handlers["GetGroupExtSmsOrEmailMember"] = [this](const Call &call) {
            return members(call, kExternalMembersSlot, "external_members");
        };
    }

private:
    enum class Standing { Receives, NoAddress, Unsubscribed };

    static Standing standingOf(const QJsonObject &member, int type)
    {
        const bool sms = type == kSms;
        // The address is tested first, so a member with no phone who is also marked
        // "sms_unsubscribed" stands as NoAddress. A missing unsubscribed flag reads as false, and
        // the member receives.
        if (member.value(QLatin1String(sms ? "phone" : "email")).toString().isEmpty())
            return Standing::NoAddress;
        if (member.value(QLatin1String(sms ? "sms_unsubscribed" : "email_unsubscribed")).toBool())
            return Standing::Unsubscribed;
        return Standing::Receives;
    }

    // The demo's receivers of the group; a group without them has its
    // accounts as users and no external members.
    QJsonArray listOf(qint64 groupId, const char *which) const
    {
        const QJsonArray entries = state().organisation.section(QStringLiteral("receivers")).toArray();
        for (const QJsonValue &entry : entries) {
            // The first entry for the group settles the answer, even when it lacks the wanted
            // list: the result is then empty and the group's accounts are not used.
            if (idValue(entry.toObject().value(QLatin1String("group_id"))) == groupId)
                return entry.toObject().value(QLatin1String(which)).toArray();
        }
        QJsonArray users;
        if (QLatin1String(which) != QLatin1String("group_users"))
            return users;
        for (const QJsonValue &group : state().organisation.section(QStringLiteral("groups")).toArray()) {
            if (idValue(group.toObject().value(QLatin1String("group_id"))) != groupId)
                continue;
            for (const QJsonValue &name : group.toObject().value(QLatin1String("members")).toArray()) {
                // A name without "my_account" data still adds an empty entry, which counts in the
                // total and stands as NoAddress. No unsubscribed flags are set here, so an account
                // that has the address always receives.
                const QJsonObject account =
                    state().organisation.account(name.toString()).value(QLatin1String("my_account")).toObject();
                users.append(QJsonObject{{"name", account.value(QLatin1String("user_name"))},
                                         {"email", account.value(QLatin1String("user_email"))},
                                         {"phone", account.value(QLatin1String("user_phone"))}});
            }
        }
        return users;
    }

    static int receiving(const QJsonArray &members, int type)
    {
        int count = 0;
        for (const QJsonValue &member : members)
            count += standingOf(member.toObject(), type) == Standing::Receives ? 1 : 0;
        return count;
    }

    // Both channels are counted whatever the type, which is only echoed back. For three users who
    // all have an e-mail address, one of them without a phone and another with
    // "email_unsubscribed", the total is 3, the SMS count 2 and the e-mail count 2. The external
    // members have a single list, so its size serves as the total for both channels.
    Outcome counts(const Call &call) const
    {
        const qint64 groupId = idValue(call.request.value(QLatin1String("group_id")));
        const int type = call.request.value(QLatin1String("type")).toInt();
        const QJsonArray users = listOf(groupId, "group_users");
        const QJsonArray external = listOf(groupId, "external_members");
        QJsonObject result{{"res_seq_id", QJsonValue(call.reqSeqId)},
                           {"result", 1},
                           {"group_id", QJsonValue(groupId)},
                           {"type", type},
                           {"all_group_members_nums", users.size()},
                           {"avaliable_group_members_sms_nums", receiving(users, kSms)},
                           {"avaliable_group_members_email_nums", receiving(users, 2)},
                           {"all_sms_members_nums", external.size()},
                           {"avaliable_sms_members_nums", receiving(external, kSms)},
                           {"all_email_members_nums", external.size()},
                           {"avaliable_email_members_nums", receiving(external, 2)}};
        return Outcome{QJsonObject(), {Event{kCountsSlot, compactText(result)}}};
    }

    Outcome members(const Call &call, int slot, const char *which) const
    {
        const qint64 groupId = idValue(call.request.value(QLatin1String("group_id")));
        const int type = call.request.value(QLatin1String("type")).toInt();
        QJsonArray receives;
        QJsonArray noAddress;
        QJsonArray unsubscribed;
        for (const QJsonValue &value : listOf(groupId, which)) {
            const QJsonObject member = value.toObject();
            // Only the name and the two addresses are passed on; the unsubscribed flags show
            // solely in which list the entry lands.
            const QJsonObject entry{{"name", member.value(QLatin1String("name"))},
                                    {"email", member.value(QLatin1String("email"))},
                                    {"phone", member.value(QLatin1String("phone"))}};
            // There is no default case, so a new Standing needs a list of its own here, or its
            // members drop out of the result.
            switch (standingOf(member, type)) {
            case Standing::Receives:
                receives.append(entry);
                break;
            case Standing::NoAddress:
                noAddress.append(entry);
                break;
            case Standing::Unsubscribed:
                unsubscribed.append(entry);
                break;
            }
        }
        // "no_permission" holds those without an address for the channel. With type 1, a member
        // with a phone, one without and one with a phone and "sms_unsubscribed" put one entry in
        // each list.
        const QJsonObject result{{"group_id", QJsonValue(groupId)},
                                 {"res_seq_id", QJsonValue(call.reqSeqId)},
                                 {"download_status", true},
                                 {"has_permission", receives},
                                 {"no_permission", noAddress},
                                 {"unsubscrib", unsubscribed}};
        return Outcome{QJsonObject(), {Event{slot, compactText(result)}}};
    }
};

CORVANE_FEATURE(ReceiversFeature);

} // namespace

} // namespace corvane
