#include "tl_corvane_feature.h"
#include "tl_corvane_hosted_address.h"
#include "tl_corvane_json.h"
#include "tl_corvane_service.h"
#include "tl_corvane_web_host.h"

#include <QRegularExpression>
#include <QUrl>

namespace corvane {

namespace {

// The feedback archive's upload: the service keeps it and names where.
class FeedbackUploadFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["feedback/attach"] = [](const Call &call) {
            const QString name = call.request.value(QLatin1String("filename")).toString();
            if (name.isEmpty())
                return Outcome{QJsonObject{{QStringLiteral("Result"), 0}, {QStringLiteral("Msg"), QStringLiteral("No file")}}, {}};
            return Outcome{QJsonObject{{QStringLiteral("Result"), 1},
                                       {QStringLiteral("Msg"), QStringLiteral("Stored")},
                                       {QStringLiteral("DownloadUrl"),
                                        hostedAddress(QStringLiteral("/feedback/archives/") +
                                                      QString::fromLatin1(QUrl::toPercentEncoding(name)))}},
                           {}};
        };
    }
};

CORVANE_FEATURE(FeedbackUploadFeature);

// POST /feedback/attach, multipart/form-data: the stand-in keeps only the
// part's file name and size (what it records for tests), not the archive.
WebReply serveFeedbackUpload(const WebRequest &request)
{
    static const QRegularExpression filename(QStringLiteral("filename=\"([^\"\\r\\n]*)\""));
    if (request.method != "POST")
        return JsonWebReply(std::nullopt);
    const int headEnd = request.body.indexOf("\r\n\r\n");
    const QString head = QString::fromUtf8(request.body.left(headEnd < 0 ? 0 : headEnd));
    const QJsonObject upload{{QStringLiteral("filename"), filename.match(head).captured(1)},
                             {QStringLiteral("bytes"), request.body.size()}};
    return JsonWebReply(Service::instance().webReply("feedback/attach", QByteArray::fromStdString(compactText(upload))));
}

CORVANE_WEB_ROUTE("/feedback/attach", serveFeedbackUpload);

} // namespace

} // namespace corvane
