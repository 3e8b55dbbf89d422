/*
 * Lists the safety channels of the organisation's directory and lets an account follow or leave
 * one. Joining and quitting share one routine that queues a result event and, on success, records
 * the choice in the shared service state and queues a second event. A test can set the result of
 * the next change through control; it is used once and then falls back to success.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_pictures.h"

#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kSafetyChannelJoinResSlot = 16;
constexpr int kSafetyChannelQuitResSlot = 17;
constexpr int kSafetyChannelJoinInfoSlot = 155;
constexpr int kSafetyChannelQuitInfoSlot = 156;

// The directory of safety content channels and following or leaving one:
// each answers its result, then the library's event that the channel was
// followed or left, and the account's subscribed channels change with it. A test scripts the next result with
// {"op": "safety_channel_result", "result": n}.
class SafetyDirectoryFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetSafetyChannelList"] = [this](const Call &) {
            QJsonArray channels;
            for (const QJsonValue &entry : state().organisation.section(QStringLiteral("safety_channel_directory")).toArray()) {
                // The entry is a copy, so the demo data keeps the picture's name while the reply
                // carries what demoPicture makes of it.
                QJsonObject channel = entry.toObject();
                channel.insert(QStringLiteral("preview_path"),
                               demoPicture(state(), channel.value(QLatin1String("preview_path")).toString()));
                channels.append(channel);
            }
            return Outcome{QJsonObject{{"channels", channels}}, {}};
        };
        handlers["SafetyChannelJoinReq"] = [this](const Call &call) {
            return membershipChange(call, kSafetyChannelJoinResSlot, kSafetyChannelJoinInfoSlot);
        };
        handlers["SafetyChannelQuitReq"] = [this](const Call &call) {
            return membershipChange(call, kSafetyChannelQuitResSlot, kSafetyChannelQuitInfoSlot);
        };
    }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("safety_channel_result"))
            return std::nullopt;
        // A result that is missing or not a number counts as 1, the success value.
        m_nextResult = request.value(QLatin1String("result")).toInt(1);
        return Outcome{QJsonObject{{"ok", true}}, {}};
    }

    void reset() override
    {
        m_nextResult = 1;
        // The follows belong to the shared state, and this clears them for every account, not only
        // the current one.
        state().channelFollows.clear();
    }

private:
    Outcome membershipChange(const Call &call, int resultSlot, int infoSlot)
    {
        const qint64 channelId = idValue(call.request.value(QLatin1String("channel_id")));
        // The scripted result is taken and set back to 1 at once, so it applies to a single
        // request, whether that is a join or a quit.
        const int result = m_nextResult;
        m_nextResult = 1;
        Outcome outcome;
        const QJsonObject answer{{"channel_id", channelId}, {"res_seq_id", call.reqSeqId}, {"result", result}};
        outcome.events.push_back(Event{resultSlot, compactText(answer), 0});
        // Any other result sends the result event alone and leaves the follows as they were. With
        // a scripted 0, for example, a join yields one event with result 0.
        if (result == 1) {
            // Leaving is stored as false and not by removing the entry, so a channel that was left
            // differs from one never touched.
            state().channelFollows[state().account()].insert(channelId, infoSlot == kSafetyChannelJoinInfoSlot);
            outcome.events.push_back(Event{infoSlot, compactText(QJsonObject{{"channel_id", channelId}}), 0});
        }
        return outcome;
    }

    int m_nextResult = 1;
};

CORVANE_FEATURE(SafetyDirectoryFeature);

} // namespace

} // namespace corvane
