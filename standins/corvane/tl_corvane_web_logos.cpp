/*
 * Answers the DownloadWebLogo request by copying a local file, with no network access. The reply
 * carries only a fresh http_id; the outcome follows in an event that repeats this id, so the two
 * can be matched. The copy is finished before either is built, and a failure shows only as status
 * false in the event, never in the reply.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_folder_file.h"
#include "tl_corvane_json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace corvane {

namespace {

constexpr int kDownloadWebLogoResSlot = 25;

// The logos of the groups' web links: an address whose last part names a
// picture of the demo's logos folder is "downloaded" by copying it into the
// cache folder; any other address fails.
class WebLogosFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["DownloadWebLogo"] = [this](const Call &call) { return download(call); };
    }

    // The next download after a reset gets http_id 1, as download() counts up before it uses the
    // number.
    void reset() override { m_nextId = 0; }

private:
    Outcome download(const Call &call)
    {
        const qint64 httpId = ++m_nextId;
        const qint64 groupId = idValue(call.request.value(QLatin1String("group_id")));
        const QString url = call.request.value(QLatin1String("url")).toString();
        // QUrl::path() leaves out the query: a path /a/b.png followed by ?v=2 gives "b.png". A
        // path ending in "/" gives an empty name, which fails below.
        const QString name = QFileInfo(QUrl(url).path()).fileName();
        const QString source = state().organisation.assetFolder() + QStringLiteral("/logos/") + name;
        QString logoPath;
        bool ok = false;
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('.')) && QFileInfo(source).isFile() &&
            !state().cacheFolder().isEmpty()) {
            const QString folder = state().cacheFolder() + QStringLiteral("web_logos/");
            QDir().mkpath(folder);
            logoPath = folder + name;
            ok = CopyToFolderFile(source, logoPath);
        }
        const QJsonObject result{{"http_id", QJsonValue(httpId)},
                                 {"status", ok},
                                 {"group_id", QJsonValue(groupId)},
                                 {"url", url},
                                 {"logo_path", ok ? logoPath : QString()}};
        return Outcome{QJsonObject{{"http_id", QJsonValue(httpId)}},
                       {Event{kDownloadWebLogoResSlot, compactText(result)}}};
    }

    qint64 m_nextId = 0;
};

CORVANE_FEATURE(WebLogosFeature);

} // namespace

} // namespace corvane
