/*
 * Answers the map calls from the organisation data and a little state of the run: settings stored
 * per group and two time points of a simulated download. The download transfers nothing; the clock
 * alone decides its status and when the update marks disappear. Initialisation only marks the file
 * copy as due, and the next sign-in, unit or image request carries it out before building its
 * reply.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_folder_file.h"
#include "tl_corvane_json.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>

#include <chrono>

namespace corvane {

namespace {

// Callback slot of the finished map download.
constexpr int kMapImageDownloadFinishSlot = 288;
// How long a map download runs.
constexpr int kDownloadMs = 500;

// The organisation's emergency maps and the map settings of the groups. The
// map files ship beside the demo data and are copied into the library's
// cache folder, so that the paths it names lie inside that folder: after it
// learns the client's data folder, at the first sign-in or maps request.
class MapsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetPanicMapSettings"] = [this](const Call &call) { return panicMapSettings(call.request); };
        handlers["SetPanicMapSettings"] = [this](const Call &call) {
            const qint64 group = idValue(call.request.value(QLatin1String("group_id")));
            QJsonObject stored;
            stored.insert(QStringLiteral("group_id"), QJsonValue(group));
            // Inserting an undefined value into a QJsonObject removes the key, so a setting
            // missing from the request is also missing from the stored object. Storing replaces
            // the group's earlier settings as a whole, without merging.
            for (const char *key : {"compass", "map_switch", "zoom"})
                stored.insert(QLatin1String(key), call.request.value(QLatin1String(key)));
            m_panicMapSettings.insert(group, stored);
            return Outcome();
        };
        handlers["GetMapUnit"] = [this](const Call &) {
            copyPendingMapFiles();
            return mapUnits();
        };
        handlers["GetMapsImage"] = [this](const Call &call) {
            copyPendingMapFiles();
            return mapImages(call.request.value(QLatin1String("unit_id")).toString());
        };
        handlers["DownloadMap"] = [this](const Call &) { return download(); };
        handlers["GetMapDownloadStatus"] = [this](const Call &) {
            QJsonObject reply;
            reply.insert(QStringLiteral("status"), downloading() ? 1 : 0);
            return Outcome{reply, {}};
        };
    }

    void initialised() override { m_copyPending = true; }

    void signedIn(std::vector<Event> &) override { copyPendingMapFiles(); }

    // The pending copy flag is left as it is, because the copied files do not depend on the state
    // cleared here.
    void reset() override
    {
        m_panicMapSettings.clear();
        m_downloadEnds.reset();
        m_marksClear.reset();
    }

private:
    using Clock = std::chrono::steady_clock;

    QString mapsFolder() const
    {
        // The cache folder has to end with a separator, since the subfolder name is appended
        // directly. The result ends with one too, so callers can append a file name.
        const QString cache = state().cacheFolder();
        return cache.isEmpty() ? QString() : cache + QStringLiteral("maps/");
    }

    QJsonArray units() const { return state().organisation.section(QStringLiteral("map_units")).toArray(); }

    bool downloading() const { return m_downloadEnds && Clock::now() < *m_downloadEnds; }
    // Once a download has ended, nothing waits for an update any more.
    bool downloaded() const { return m_marksClear && Clock::now() >= *m_marksClear; }

    void copyPendingMapFiles()
    {
        if (!m_copyPending)
            return;
        // Cleared before the attempt, so each initialisation gets one try, even when the cache
        // folder is still unknown or cannot be made.
        m_copyPending = false;
        const QString target = mapsFolder();
        if (target.isEmpty() || !QDir().mkpath(target))
            return;
        // Written as every file of the library's folders is: the owner's alone.
        const QDir source(state().organisation.assetFolder() + QStringLiteral("/maps"));
        const QStringList names = source.entryList(QDir::Files);
        for (const QString &name : names)
            CopyToFolderFile(source.filePath(name), target + name);
    }

    Outcome panicMapSettings(const QJsonObject &request) const
    {
        const qint64 group = idValue(request.value(QLatin1String("group_id")));
        // Stored settings are returned exactly as kept; the defaults below serve only groups that
        // have none.
        if (m_panicMapSettings.contains(group))
            return Outcome{m_panicMapSettings.value(group), {}};
        QJsonObject reply;
        reply.insert(QStringLiteral("group_id"), QJsonValue(group));
        reply.insert(QStringLiteral("compass"), false);
        reply.insert(QStringLiteral("map_switch"), QString());
        reply.insert(QStringLiteral("zoom"), true);
        return Outcome{reply, {}};
    }

    Outcome mapUnits() const
    {
        QJsonArray list;
        // Without a sign-in the reply keeps its shape, with an empty map_arr.
        if (!state().signedIn.isEmpty()) {
            for (const QJsonValue &entry : units()) {
                const QJsonObject unit = entry.toObject();
                QJsonObject item;
                item.insert(QStringLiteral("id"), unit.value(QLatin1String("id")));
                item.insert(QStringLiteral("name"), unit.value(QLatin1String("name")));
                // The mark needs both the flag in the data and no finished download since the last
                // reset.
                item.insert(QStringLiteral("is_updata"), unit.value(QLatin1String("is_updata")).toBool() && !downloaded());
                list.append(item);
            }
        }
        QJsonObject reply;
        reply.insert(QStringLiteral("workspace"), mapsFolder());
        reply.insert(QStringLiteral("map_arr"), list);
        return Outcome{reply, {}};
    }

    Outcome mapImages(const QString &unitId) const
    {
        QJsonArray list;
        for (const QJsonValue &entry : units()) {
            const QJsonObject unit = entry.toObject();
            // The loop does not stop at a match, so units sharing an id all add their images; an
            // unknown id gives an empty image_arr.
            if (state().signedIn.isEmpty() || unit.value(QLatin1String("id")).toString() != unitId)
                continue;
            for (const QJsonValue &file : unit.value(QLatin1String("images")).toArray()) {
                const QJsonObject image = file.toObject();
                const QString fileName = image.value(QLatin1String("file_name")).toString();
                QJsonObject item;
                item.insert(QStringLiteral("name"), image.value(QLatin1String("name")));
                item.insert(QStringLiteral("file_name"), fileName);
                // The path is composed without checking that the copied file exists.
                item.insert(QStringLiteral("file_path"), mapsFolder() + fileName);
                item.insert(QStringLiteral("file_type"), image.value(QLatin1String("file_type")).toInt());
                item.insert(QStringLiteral("is_updata"), image.value(QLatin1String("is_updata")).toBool() && !downloaded());
                list.append(item);
            }
        }
        QJsonObject reply;
        reply.insert(QStringLiteral("workspace"), mapsFolder());
        reply.insert(QStringLiteral("unit_id"), unitId);
        reply.insert(QStringLiteral("image_arr"), list);
        return Outcome{reply, {}};
    }

    Outcome download()
    {
        Outcome outcome;
        outcome.reply.insert(QStringLiteral("bool_result"), true);
        // A call during a running download also reports success but starts nothing, so one run
        // yields one finish event. With calls at 0 and 200 ms, the end stays at 500 ms.
        if (downloading())
            return outcome;
        m_downloadEnds = Clock::now() + std::chrono::milliseconds(kDownloadMs);
        // Only the first download sets this time. If it starts at 0 ms, the marks clear at 500 ms;
        // a second one at 2000 ms moves the download's end to 2500 ms but leaves this at 500, so
        // the marks do not return while it runs.
        if (!m_marksClear)
            m_marksClear = m_downloadEnds;
        // The event's delay uses the same constant as the end time, which keeps the finish event
        // and the polled status in step.
        outcome.events.push_back(Event{kMapImageDownloadFinishSlot, "{}", kDownloadMs});
        return outcome;
    }

    bool m_copyPending = false;
    QHash<qint64, QJsonObject> m_panicMapSettings;
    // End of the latest download; empty until the first one, which counts as not downloading.
    std::optional<Clock::time_point> m_downloadEnds;
    std::optional<Clock::time_point> m_marksClear;
};

CORVANE_FEATURE(MapsFeature);

} // namespace

} // namespace corvane
