#include "tl_corvane_feature.h"
#include "tl_corvane_folder_file.h"
#include "tl_corvane_group_settings.h"
#include "tl_corvane_json.h"

#include <QHash>
#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kMemberFileStatusSlot = 31; // callbackDownloadNoticeGroupMemberStatus
constexpr int kDownloadDelayMs = 150;

// The group member file: an XML document in the cache folder listing the
// group's members ("u" elements with "id", "n" and "t" inside "us"). A group's
// "member_file" entry of the demo data gives its members and how the file
// comes: "ready" (at once), "download" (a moment later, reported by event),
// "broken" (a malformed file first, then by download) or "unparsable"
// (always malformed, by download after the first). A group without one lists its demo accounts, ready.
// A control operation sets a group's entry for a test and reports the
// requests counted per group.
class GroupMembersFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetNoticeGroupMembersFilePath"] = [this](const Call &call) {
            return memberFile(idValue(call.request.value(QLatin1String("group_id"))));
        };
    }

    void reset() override
    {
        m_requests.clear();
        m_overrides.clear();
    }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        QJsonObject reply;
        if (op == QLatin1String("group_members.set")) {
            m_overrides.insert(idValue(request.value(QLatin1String("group_id"))),
                               request.value(QLatin1String("member_file")).toObject());
            reply.insert(QStringLiteral("ok"), true);
            return Outcome{reply, {}};
        }
        if (op == QLatin1String("group_members.requests")) {
            QJsonObject counts;
            for (auto count = m_requests.cbegin(); count != m_requests.cend(); ++count)
                counts.insert(QString::number(count.key()), count.value());
            reply.insert(QStringLiteral("ok"), true);
            reply.insert(QStringLiteral("requests"), counts);
            return Outcome{reply, {}};
        }
        return std::nullopt;
    }

private:
    QJsonObject demoGroup(qint64 id) const
    {
        const QJsonArray groups = state().organisation.section(QLatin1String("groups")).toArray();
        for (const QJsonValue &group : groups)
            if (idValue(group.toObject().value(QLatin1String("group_id"))) == id)
                return group.toObject();
        return QJsonObject();
    }

    QJsonObject entryOf(qint64 id) const
    {
        if (m_overrides.contains(id))
            return m_overrides.value(id);
        QJsonObject group = demoGroup(id);
        if (group.isEmpty())
            group.insert(QStringLiteral("group_id"), QJsonValue(id));
        // With this run's changes to the group's members.
        group = groupSettings(state(), group);
        if (group.contains(QLatin1String("member_file")))
            return group.value(QLatin1String("member_file")).toObject();
        QJsonArray members;
        for (const QJsonValue &name : group.value(QLatin1String("members")).toArray()) {
            const QJsonObject account = state().organisation.account(name.toString());
            QJsonObject member;
            member.insert(QStringLiteral("id"), account.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")));
            member.insert(QStringLiteral("name"), account.value(QLatin1String("my_account")).toObject().value(QLatin1String("user_name")));
            members.append(member);
        }
        QJsonObject entry;
        entry.insert(QStringLiteral("members"), members);
        return entry;
    }

    static QByteArray document(const QJsonArray &members)
    {
        QByteArray xml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<members>\n<us>\n");
        for (const QJsonValue &value : members) {
            const QJsonObject member = value.toObject();
            xml += QStringLiteral("<u id=\"%1\" n=\"%2\" t=\"%3\"/>\n")
                       .arg(idValue(member.value(QLatin1String("id"))))
                       .arg(member.value(QLatin1String("name")).toString().toHtmlEscaped())
                       .arg(member.value(QLatin1String("type")).toInt())
                       .toUtf8();
        }
        return xml + "</us>\n</members>\n";
    }

    Outcome memberFile(qint64 id)
    {
        const int count = ++m_requests[id];
        const QJsonObject entry = entryOf(id);
        const QString mode = entry.value(QLatin1String("mode")).toString();
        const bool unparsable = mode == QLatin1String("unparsable");
        const bool broken = mode == QLatin1String("broken");
        const bool malformed = unparsable || (broken && count == 1);
        const bool byDownload = mode == QLatin1String("download") || ((broken || unparsable) && count > 1);
        const QString folder = state().cacheFolder();
        QJsonObject reply;
        reply.insert(QStringLiteral("group_id"), QJsonValue(id));
        if (folder.isEmpty()) {
            reply.insert(QStringLiteral("file_status"), 2);
            return Outcome{reply, {}};
        }
        const QString path = QStringLiteral("%1members_%2.xml").arg(folder).arg(id);
        WriteFolderFile(path, malformed ? QByteArray("<members><us><u id=\"1\"") : document(entry.value(QLatin1String("members")).toArray()));
        reply.insert(QStringLiteral("file_path"), byDownload ? QString() : path);
        reply.insert(QStringLiteral("file_status"), byDownload ? 1 : 0);
        if (!byDownload)
            return Outcome{reply, {}};
        QJsonObject ready;
        ready.insert(QStringLiteral("group_id"), QJsonValue(id));
        ready.insert(QStringLiteral("file_path"), path);
        ready.insert(QStringLiteral("file_status"), 0);
        return Outcome{reply, {Event{kMemberFileStatusSlot, compactText(ready), kDownloadDelayMs}}};
    }

    QHash<qint64, int> m_requests;            // group -> member file requests
    QHash<qint64, QJsonObject> m_overrides;   // group -> member_file set by a test
};

CORVANE_FEATURE(GroupMembersFeature);

} // namespace

} // namespace corvane
