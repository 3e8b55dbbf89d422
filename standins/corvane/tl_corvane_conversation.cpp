#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

namespace corvane {

namespace {

// What a group's conversation asks of the library: the signed-in account's
// state in a group (its role, its name there, the organisation's VIP) and
// the group's media folder.
class ConversationFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetNoticeGroupStateInfo"] = [this](const Call &call) {
            return Outcome{groupState(idValue(call.request.value(QLatin1String("group_id")))), {}};
        };
        handlers["GetNoticeGroupMediaFilePath"] = [this](const Call &call) {
            QJsonObject reply;
            reply.insert(QStringLiteral("file_path"),
                         mediaPath(idValue(call.request.value(QLatin1String("group_id"))),
                                   call.request.value(QLatin1String("file_name")).toString()));
            reply.insert(QStringLiteral("thumb_path"), QString());
            return Outcome{reply, {}};
        };
    }

private:
    QJsonObject section(const char *name, qint64 groupId) const
    {
        const QJsonArray entries = state().organisation.section(QLatin1String(name)).toArray();
        for (const QJsonValue &entry : entries) {
            if (idValue(entry.toObject().value(QLatin1String("group_id"))) == groupId)
                return entry.toObject();
        }
        return QJsonObject();
    }

    bool isMember(const QJsonObject &group) const
    {
        return group.value(QLatin1String("members")).toArray().contains(QJsonValue(state().account()));
    }

    QJsonObject groupState(qint64 groupId) const
    {
        QJsonObject reply;
        reply.insert(QStringLiteral("group_id"), QString::number(groupId));
        const QJsonObject group = section("groups", groupId);
        if (state().signedIn.isEmpty() || group.isEmpty() || !isMember(group))
            return reply; // an unknown group: its defaults
        const QJsonObject roles = section("group_roles", groupId);
        const QJsonObject basic = state().signedIn.value(QLatin1String("basic_info")).toObject();
        reply.insert(QStringLiteral("group_name"), group.value(QLatin1String("group_name")));
        reply.insert(QStringLiteral("role_type"),
                     roles.value(QLatin1String("roles")).toObject().value(state().account()).toInt());
        reply.insert(QStringLiteral("nick_name"),
                     state().signedIn.value(QLatin1String("my_account")).toObject().value(QLatin1String("user_name")));
        reply.insert(QStringLiteral("vip_id"),
                     roles.value(QLatin1String("vip")).toBool()
                         ? QStringLiteral("%1%2").arg(idValue(basic.value(QLatin1String("biz_group_id"))))
                               .arg(idValue(basic.value(QLatin1String("biz_domain_id"))))
                         : QString());
        reply.insert(QStringLiteral("geofencing_alert_group"), roles.value(QLatin1String("geofencing_alert_group")).toInt());
        reply.insert(QStringLiteral("broadcast_alert_switch"), roles.value(QLatin1String("broadcast_alert_switch")).toInt());
        return reply;
    }

    // A folder per account and group below the client's data folder, made
    // when asked for; a name inside it only when it is a bare file name.
    QString mediaPath(qint64 groupId, const QString &fileName) const
    {
        const QString dataFolder = state().dataFolder();
        if (dataFolder.isEmpty() || state().signedIn.isEmpty())
            return QString();
        QString account = state().account();
        account.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9@._-]")), QStringLiteral("_"));
        if (account.startsWith(QLatin1Char('.')))
            account.replace(0, 1, QLatin1Char('_'));
        const QString folder = QStringLiteral("%1/CorvaneMedia/%2/%3").arg(dataFolder, account).arg(groupId);
        QDir().mkpath(folder);
        if (fileName.isEmpty())
            return folder;
        const bool bare = !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\')) &&
                          !fileName.startsWith(QLatin1Char('.')) && fileName != QLatin1String("..");
        return bare ? folder + QLatin1Char('/') + fileName : QString();
    }
};

CORVANE_FEATURE(ConversationFeature);

} // namespace

} // namespace corvane
