/*
 * Answers three requests about report templates out of the organisation's "tip_templates" section.
 * Both listing requests share one filter on "vip_id", the ordinary one passing an empty id, and
 * reply with trimmed records. The preview request finds one template by VIP and file name, copies
 * its asset to the cache and gives the path either in the reply or in a later event. Nothing is
 * kept between calls.
 */
#include "tl_corvane_demo_assets.h"
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kDownloadTipTempFileStatusSlot = 73;
constexpr int kDownloadDelayMs = 300;

// The report templates a report type may use: the ordinary ones (no VIP)
// and those of a VIP, each with its template file. A template marked
// "download" comes a moment later, reported by event; the others are ready.
class ReportTemplatesFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetOrdinaryTipTemplateFileName"] = [this](const Call &) { return list(QString()); };
        handlers["GetVipTipTemplateFileName"] = [this](const Call &call) {
            return list(call.request.value(QLatin1String("vip_id")).toString());
        };
        handlers["GetTipTemplatePreviewFilePath"] = [this](const Call &call) { return previewFile(call.request); };
    }

private:
    QJsonArray templates() const { return state().organisation.section(QLatin1String("tip_templates")).toArray(); }

    static QJsonObject record(const QJsonObject &entry)
    {
        QJsonObject file;
        // A key the entry lacks stays out of the record, since inserting an undefined value into a
        // QJsonObject adds nothing. Fields not named here, such as "file" and "download", never
        // reach the client.
        for (const char *key : {"vip_id", "report_file_name", "timestamp", "tip_tpl_type", "url"})
            file.insert(QLatin1String(key), entry.value(QLatin1String(key)));
        return file;
    }

    Outcome list(const QString &vipId) const
    {
        QJsonArray files;
        // An entry without "vip_id" reads as an empty text, which equals the null QString of the
        // ordinary request, so leaving the key out is what makes a template ordinary.
        for (const QJsonValue &entry : templates())
            if (entry.toObject().value(QLatin1String("vip_id")).toString() == vipId)
                files.append(record(entry.toObject()));
        QJsonObject reply;
        reply.insert(QStringLiteral("file_arr"), files);
        return Outcome{reply, {}};
    }

    Outcome previewFile(const QJsonObject &request) const
    {
        const QString vipId = request.value(QLatin1String("vip_id")).toString();
        const QString name = request.value(QLatin1String("report_file_name")).toString();
        QJsonObject reply;
        for (const QJsonValue &value : templates()) {
            const QJsonObject entry = value.toObject();
            if (entry.value(QLatin1String("vip_id")).toString() != vipId
                || entry.value(QLatin1String("report_file_name")).toString() != name)
                continue;
            // The copy is made before "download" is looked at, because both branches need the
            // path: one replies with it, the other puts it in the event.
            const QString path = copyAssetToCache(state(), entry.value(QLatin1String("file")).toString());
            if (!entry.value(QLatin1String("download")).toBool()) {
                reply.insert(QStringLiteral("file_path"), path);
                reply.insert(QStringLiteral("file_status"), 0);
                return Outcome{reply, {}};
            }
            // The reply has status 1 and no path yet; the event that follows after 300 ms repeats
            // the VIP and file name, so the two can be matched, and carries the path.
            reply.insert(QStringLiteral("file_path"), QString());
            reply.insert(QStringLiteral("file_status"), 1);
            QJsonObject done;
            done.insert(QStringLiteral("vip_id"), vipId);
            done.insert(QStringLiteral("report_file_name"), name);
            done.insert(QStringLiteral("file_path"), path);
            done.insert(QStringLiteral("status"), 0);
            return Outcome{reply, {Event{kDownloadTipTempFileStatusSlot, compactText(done), kDownloadDelayMs}}};
        }
        // No template matched both the VIP and the file name: status 2, an empty path and no
        // event.
        reply.insert(QStringLiteral("file_path"), QString());
        reply.insert(QStringLiteral("file_status"), 2);
        return Outcome{reply, {}};
    }
};

CORVANE_FEATURE(ReportTemplatesFeature);

} // namespace

} // namespace corvane
