/*
 * Answers the requests for checklists and rosters from the demo organisation's emergency_data
 * section and leaves that section unchanged. Whether an entry still shows is_updata is worked out
 * at each read, from the accounts that asked for the full download and from the end times of the
 * two single downloads. A single download stores a time 500 ms ahead and queues its finish event;
 * the status and list requests then compare the clock with that time. A full download counts from
 * the moment it is requested.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QJsonArray>
#include <QSet>

#include <chrono>
#include <optional>

namespace corvane {

namespace {

// Slots of the download results.
constexpr int kContactExternalDownloadFinishSlot = 283;
constexpr int kRosterDownloadFinishSlot = 285;
constexpr int kChecklistDownloadFinishSlot = 286;
constexpr int kContactInternalDownloadFinishSlot = 287;
constexpr int kMapImageDownloadFinishSlot = 288;
constexpr int kAllEmergencyDataDownloadFinishSlot = 289;
// Both the stored end time and the finish event are built from this value, so the status falls
// back to 0 at about the time the event is due.
constexpr int kDownloadMs = 500;

// The organisation's emergency data (checklists, contacts, rosters, maps) as
// the account's device holds it: what needs updating and the download of
// everything, after which nothing is marked any more. The maps are the maps
// area's, the update options the emergency-data options area's.
class EmergencyDataFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetChecklist"] = [this](const Call &) { return listReply("role_arr", "checklists"); };
        handlers["DownloadChecklist"] = [this](const Call &) {
            return download(m_checklistsEnd, kChecklistDownloadFinishSlot);
        };
        handlers["GetChecklistDownloadStatus"] = [this](const Call &) { return status(m_checklistsEnd); };
        handlers["GetRoster"] = [this](const Call &) { return listReply("roster_arr", "rosters"); };
        handlers["DownloadRoster"] = [this](const Call &) { return download(m_rostersEnd, kRosterDownloadFinishSlot); };
        handlers["GetRosterDownloadStatus"] = [this](const Call &) { return status(m_rostersEnd); };
        // The directory's own area answers for its state and its downloads.
        handlers["GetAllEmergencyDataUpdateStatus"] = [this](const Call &) {
            QJsonObject reply;
            reply.insert(QStringLiteral("is_updata"), anyMarked());
            return Outcome{reply, {}};
        };
        handlers["DownloadAllEmergencyData"] = [this](const Call &) {
            // Marked at request time, ahead of the finish events: GetAllEmergencyDataUpdateStatus
            // answers false for this account straight after this call. The two end times stay
            // untouched, so the download status requests do not show a full download as running.
            m_downloaded.insert(state().account());
            QJsonObject reply;
            reply.insert(QStringLiteral("bool_result"), true);
            Outcome outcome{reply, {}};
            for (int slot : {kChecklistDownloadFinishSlot, kContactInternalDownloadFinishSlot,
                             kContactExternalDownloadFinishSlot, kRosterDownloadFinishSlot, kMapImageDownloadFinishSlot})
                outcome.events.push_back(Event{slot, "{}", kDownloadMs});
            QJsonObject finished;
            finished.insert(QStringLiteral("is_updata"), false);
            outcome.events.push_back(Event{kAllEmergencyDataDownloadFinishSlot, compactText(finished), 0});
            return outcome;
        };
    }

    void reset() override
    {
        m_downloaded.clear();
        m_checklistsEnd.reset();
        m_rostersEnd.reset();
    }

private:
    // Read afresh on each call; a missing section gives an empty object, hence empty lists and no
    // marks.
    QJsonObject data() const { return state().organisation.section(QLatin1String("emergency_data")).toObject(); }
    bool downloaded() const { return m_downloaded.contains(state().account()); }

    // Works on a copy, so the demo data keeps its marks and shows them again after reset() or for
    // another account.
    QJsonObject cleared(QJsonObject entry) const
    {
        if (downloaded())
            entry.insert(QStringLiteral("is_updata"), false);
        return entry;
    }

    QJsonObject item(const char *name) const { return cleared(data().value(QLatin1String(name)).toObject()); }

    using Clock = std::chrono::steady_clock;

    using DownloadEnd = std::optional<Clock::time_point>;

    // Without an end time neither running() nor ended() holds, which stands for "not requested
    // yet". With one, the end itself counts as ended: requested at 1000 ms, the download runs up
    // to 1499 and has ended at 1500.
    static bool running(const DownloadEnd &end) { return end && Clock::now() < *end; }
    // The checklists' and the rosters' own downloads clear their marks once they have ended.
    static bool ended(const DownloadEnd &end) { return end && Clock::now() >= *end; }

    static Outcome download(DownloadEnd &end, int finishSlot)
    {
        Outcome outcome;
        outcome.reply.insert(QStringLiteral("bool_result"), true);
        // A repeated request during a download still reports success, but neither moves the end
        // nor queues a second finish event.
        if (running(end))
            return outcome;
        end = Clock::now() + std::chrono::milliseconds(kDownloadMs);
        outcome.events.push_back(Event{finishSlot, "{}", kDownloadMs});
        return outcome;
    }

    static Outcome status(const DownloadEnd &end)
    {
        QJsonObject reply;
        reply.insert(QStringLiteral("status"), running(end) ? 1 : 0);
        return Outcome{reply, {}};
    }

    const DownloadEnd &endOf(const QString &name) const
    {
        // Any name but "checklists" selects the rosters' end, so a third list with a download of
        // its own needs its own case here.
        return name == QLatin1String("checklists") ? m_checklistsEnd : m_rostersEnd;
    }

    Outcome listReply(const char *replyKey, const char *name) const
    {
        // Taken once before the loop, so that all entries of one reply agree even if the download
        // ends meanwhile.
        const bool current = ended(endOf(QLatin1String(name)));
        QJsonArray list;
        for (const QJsonValue &entry : data().value(QLatin1String(name)).toArray()) {
            QJsonObject shown = cleared(entry.toObject());
            if (current)
                shown.insert(QStringLiteral("is_updata"), false);
            list.append(shown);
        }
        QJsonObject reply;
        reply.insert(QLatin1String(replyKey), list);
        return Outcome{reply, {}};
    }

    bool anyMarked() const
    {
        // The full download covers all four kinds of data, so no single entry needs a look after
        // it.
        if (downloaded() || state().signedIn.isEmpty())
            return false;
        for (const char *name : {"checklists", "rosters"}) {
            // A list whose own download has ended still carries its marks in the demo data, so it
            // must be skipped here. With the checklists ended and one roster marked, the answer is
            // still true.
            if (ended(endOf(QLatin1String(name))))
                continue;
            for (const QJsonValue &entry : data().value(QLatin1String(name)).toArray())
                if (entry.toObject().value(QLatin1String("is_updata")).toBool())
                    return true;
        }
        // The contacts have no end time in this class; here only the full download clears their
        // marks.
        return item("internal_contacts").value(QLatin1String("is_updata")).toBool()
               || item("external_contacts").value(QLatin1String("is_updata")).toBool();
    }

    QSet<QString> m_downloaded; // accounts whose data is current again
    DownloadEnd m_checklistsEnd;
    DownloadEnd m_rostersEnd;
};

CORVANE_FEATURE(EmergencyDataFeature);

} // namespace

} // namespace corvane
