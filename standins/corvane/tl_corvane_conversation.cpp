#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_media_folders.h"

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
                         groupMediaPath(state(), idValue(call.request.value(QLatin1String("group_id"))),
                                        call.request.value(QLatin1String("file_name")).toString()));
            reply.insert(QStringLiteral("thumb_path"), QString());
            return Outcome{reply, {}};
        };
    }
};

CORVANE_FEATURE(ConversationFeature);

} // namespace

} // namespace corvane
