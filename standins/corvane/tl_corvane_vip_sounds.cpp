#include "tl_corvane_feature.h"
#include "tl_corvane_folder_file.h"

#include <QDir>
#include <QJsonArray>

#include <cmath>

namespace corvane {

namespace {

constexpr int kRate = 22050;
constexpr int kNoteMs = 250;

void AppendLittle(QByteArray *bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes->append(char((value >> (8 * i)) & 0xff));
}

// A short PCM WAV of one note per pitch (16-bit mono).
QByteArray ToneWav(const QList<int> &pitches)
{
    QByteArray samples;
    const int perNote = kRate * kNoteMs / 1000;
    for (int pitch : pitches)
        for (int i = 0; i < perNote; ++i) {
            const double fade = qMin(1.0, qMin(i, perNote - i) / 200.0);
            const auto value = qint16(9000 * fade * std::sin(2 * M_PI * pitch * i / kRate));
            AppendLittle(&samples, quint16(value), 2);
        }
    QByteArray wav("RIFF");
    AppendLittle(&wav, quint32(36 + samples.size()), 4);
    wav.append("WAVEfmt ");
    AppendLittle(&wav, 16, 4);
    AppendLittle(&wav, 1, 2);
    AppendLittle(&wav, 1, 2);
    AppendLittle(&wav, kRate, 4);
    AppendLittle(&wav, kRate * 2, 4);
    AppendLittle(&wav, 2, 2);
    AppendLittle(&wav, 16, 2);
    wav.append("data");
    AppendLittle(&wav, quint32(samples.size()), 4);
    return wav + samples;
}

// The custom alert sounds an organisation's VIP provides: the files are
// written into the client's data folder when asked for; other VIPs have none.
class VipSoundsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetVipCustomAlertSound"] = [this](const Call &call) {
            return Outcome{sounds(call.request.value(QLatin1String("vip_id")).toString()), {}};
        };
    }

private:
    QJsonObject sounds(const QString &vipId) const
    {
        const QJsonArray listed = state()
                                      .organisation.section(QStringLiteral("vip_custom_alert_sounds"))
                                      .toObject()
                                      .value(vipId)
                                      .toArray();
        const QString folder = state().dataFolder() + QStringLiteral("/vip_sounds/") + vipId;
        QJsonArray out;
        if (state().dataFolder().isEmpty() || listed.isEmpty() || !QDir().mkpath(folder))
            return QJsonObject{{"vip_alert_sound_arr", out}};
        for (const QJsonValue &value : listed) {
            const QJsonObject sound = value.toObject();
            QList<int> pitches;
            for (const QJsonValue &pitch : sound.value(QLatin1String("pitches")).toArray())
                pitches << pitch.toInt();
            const QString path = folder + QLatin1Char('/') + sound.value(QLatin1String("file")).toString();
            if (!WriteFolderFile(path, ToneWav(pitches)))
                continue;
            out.append(QJsonObject{{"sound_name", sound.value(QLatin1String("sound_name"))},
                                   {"sound_file_path", path}});
        }
        return QJsonObject{{"vip_alert_sound_arr", out}};
    }
};

CORVANE_FEATURE(VipSoundsFeature);

} // namespace

} // namespace corvane
