#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QDir>

namespace corvane {

namespace {

// What a group's conversation asks of the library beside the group store:
// the group's media folder.
class ConversationFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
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
    // The group's media folder, made when asked for; a name inside it only
    // when it is a bare file name.
    QString mediaPath(qint64 groupId, const QString &fileName) const
    {
        QString folder = state().groupMediaFolder(groupId);
        if (folder.isEmpty())
            return QString();
        QDir().mkpath(folder);
        folder.chop(1); // without its separator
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
