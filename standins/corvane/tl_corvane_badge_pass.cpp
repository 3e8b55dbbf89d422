#include "tl_corvane_feature.h"
#include "tl_corvane_hosted_address.h"
#include "tl_corvane_web_envelope.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QPainter>

namespace corvane {

namespace {

constexpr int kNoScanPermission = 22250;
constexpr int kUnknownCode = 22252;

// A plain portrait: head and shoulders in the person's colour on a light ground.
QByteArray portraitPng(const QColor &colour)
{
    QImage image(160, 160, QImage::Format_ARGB32);
    image.fill(QColor(0xf0, 0xf2, 0xf5));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(80, 62), 30, 30);
        painter.drawEllipse(QRectF(30, 104, 100, 100));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The badge pass of the direct web API: what the signed-in user may use, the
// validation of scanned passes and the staff photos on the result card. The
// demo's passes and permissions are in the sections "badge_pass",
// "badge_scans" and "staff_photos"; page addresses are on the web host.
class BadgePassFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["safetyKivoApp/getQrCodeInfo"] = [this](const Call &call) {
            if (!fromSignedInUser(state(), call.request))
                return Outcome{webEnvelope(kNotSignedIn, QStringLiteral("Not signed in")), {}};
            QJsonObject pass = ownPass();
            for (const char *page : {"myQrCodeUrl", "preSelfCertificationUrl"}) {
                const QString path = pass.value(QLatin1String(page)).toString();
                pass.insert(QLatin1String(page), path.isEmpty() ? QString() : hostedAddress(path));
            }
            return Outcome{webEnvelope(1, QStringLiteral("success"), pass), {}};
        };
        handlers["safetyKivoApp/getScanQrCodeResult"] = [this](const Call &call) {
            if (!fromSignedInUser(state(), call.request))
                return Outcome{webEnvelope(kNotSignedIn, QStringLiteral("Not signed in")), {}};
            if (ownPass().value(QLatin1String("permission")).toInt() == 0)
                return Outcome{webEnvelope(kNoScanPermission, QStringLiteral("No permission to scan")), {}};
            const QJsonValue scanned = section("badge_scans").value(call.request.value(QLatin1String("qrCodeId")).toString());
            if (!scanned.isObject())
                return Outcome{webEnvelope(kUnknownCode, QStringLiteral("Unknown pass")), {}};
            return Outcome{webEnvelope(1, QStringLiteral("success"), withReportTime(scanned.toObject())), {}};
        };
        // The answer is the picture itself; an unknown person has none (an empty body).
        handlers["roster/getStaffPhotoInfo"] = [this](const Call &call) {
            Outcome outcome;
            const QString colour = section("staff_photos").value(call.request.value(QLatin1String("staffId")).toString()).toString();
            outcome.webBody = fromSignedInUser(state(), call.request) && QColor::isValidColor(colour)
                                  ? portraitPng(QColor(colour))
                                  : QByteArray();
            return outcome;
        };
    }

private:
    // The demo names the last report in minutes before now (0: none).
    static QJsonObject withReportTime(QJsonObject pass)
    {
        const qint64 minutes = pass.take(QLatin1String("reportMinutesAgo")).toInt();
        pass.insert(QStringLiteral("reportTime"),
                    QJsonValue(minutes > 0 ? QDateTime::currentMSecsSinceEpoch() - minutes * 60000 : qint64(0)));
        return pass;
    }
    QJsonObject section(const char *name) const
    {
        return state().organisation.section(QLatin1String(name)).toObject();
    }
    // The signed-in user's pass: switched off for accounts the demo lists not.
    QJsonObject ownPass() const
    {
        QJsonObject pass{{QStringLiteral("qrSwitch"), 0}, {QStringLiteral("permission"), 0}};
        const QJsonObject demo = section("badge_pass").value(state().account()).toObject();
        for (auto entry = demo.begin(); entry != demo.end(); ++entry)
            pass.insert(entry.key(), entry.value());
        return pass;
    }
};

CORVANE_FEATURE(BadgePassFeature);

} // namespace

} // namespace corvane
