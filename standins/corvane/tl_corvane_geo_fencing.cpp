#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_service.h"
#include "tl_corvane_web_host.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>

namespace corvane {

namespace {

// The demo names when each receiver joined in minutes before now.
QJsonArray withJoinTimes(const QJsonArray &demo)
{
    QJsonArray receivers;
    for (const QJsonValue &entry : demo) {
        QJsonObject receiver = entry.toObject();
        const qint64 minutes = receiver.take(QLatin1String("joinedMinutesAgo")).toInt();
        receiver.insert(QStringLiteral("joinTime"), QJsonValue(QDateTime::currentMSecsSinceEpoch() - minutes * 60000));
        receivers.append(receiver);
    }
    return receivers;
}

// The receivers of a group's alerts, from the demo section
// "geo_fencing_receivers" by group id; a group it lists not has none.
class GeoFencingFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["geoFencingAlert/getGeoFencingAlertReceivers"] = [this](const Call &call) {
            const qint64 groupId = idValue(call.request.value(QLatin1String("groupId")));
            QJsonObject receivers = state()
                                        .organisation.section(QLatin1String("geo_fencing_receivers"))
                                        .toObject()
                                        .value(QString::number(groupId))
                                        .toObject();
            for (const char *list : {"fixedReceivers", "geoFencingReceivers"})
                receivers.insert(QLatin1String(list), withJoinTimes(receivers.value(QLatin1String(list)).toArray()));
            return Outcome{QJsonObject{{QStringLiteral("resultCode"), 1},
                                       {QStringLiteral("groupId"), QJsonValue(groupId)},
                                       {QStringLiteral("geoFencingAlertReceivers"), receivers}},
                           {}};
        };
    }
};

CORVANE_FEATURE(GeoFencingFeature);

// POST /v1.0/geoFencingAlert<method>: this area's methods follow its prefix
// with no separator.
WebReply serveGeoFencingApi(const WebRequest &request)
{
    static const QRegularExpression method(QStringLiteral("^/v1\\.0/geoFencingAlert([A-Za-z]+)$"));
    const QRegularExpressionMatch match = method.match(request.path);
    std::optional<std::string> text;
    if (request.method == "POST" && match.hasMatch())
        text = Service::instance().webReply("geoFencingAlert/" + match.captured(1).toStdString(), request.body);
    return JsonWebReply(text);
}

CORVANE_WEB_ROUTE("/v1.0/geoFencingAlert", serveGeoFencingApi);

} // namespace

} // namespace corvane
