/*
 * Sends the academy and configuration requests and turns their replies into the three global
 * values, an opened login page or a message box. AcademyNetInfoReq posts a body built for the kind
 * and files the kind under the request's sequence id; Deliver takes it back by that id and either
 * parses the reply or asks again. The globals change only on a reply with result code 1, so after
 * a failure they keep their former values.
 */
#include "tl_academy.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_web_address_opener.h"
#include "tl_web_api_reply.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

int academyStatus = 0;
int officeSwitch = 0;
QString myOfficeUrl;

namespace {

const int kMaxRetries = 5; // after the first attempt

TLAcademy *g_instance = nullptr;

QString PathOf(int type)
{
    switch (type) {
    case 1:
        return QStringLiteral("/v1.0/academy/getTolvarenAcademyStatus");
    case 2:
        return QStringLiteral("/v1.0/academy/getTolvarenAcademyLoginUrl");
    case 3:
        return QStringLiteral("/v1.0/tlConfig/getTolvarenConfig");
    default:
        return QString();
    }
}

} // namespace

TLAcademy *TLAcademy::GetInstance(QObject *parent)
{
    // The parent counts only on the call that creates the object; later calls ignore theirs.
    if (!g_instance)
        g_instance = new TLAcademy(parent);
    return g_instance;
}

void TLAcademy::GetUnInstance()
{
    if (g_instance)
        g_instance->deleteLater();
    // Cleared at once although the deletion is deferred, so the next GetInstance makes a new
    // object instead of returning the dying one.
    g_instance = nullptr;
}

TLAcademy::TLAcademy(QObject *parent)
    : TLWebApiTransport(QString(), parent)
{
}

void TLAcademy::AcademyNetInfoReq(int type)
{
    const QString path = PathOf(type);
    if (path.isEmpty())
        return;
    // The sequence id is the only link between a reply and its kind.
    m_kinds.insert(Post(path, GetTolvarenAcademyPackageJson(type)), type);
}

QByteArray TLAcademy::GetTolvarenAcademyPackageJson(int type)
{
    BllGetTolvarenApiUrlStructOut addresses;
    BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    QJsonObject body{{QStringLiteral("userId"), user.user_id}, {QStringLiteral("onlineToken"), addresses.online_token}};
    if (type == 3)
        body.insert(QStringLiteral("source"), 5);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

void TLAcademy::Deliver(const QByteArray &body, int seq_id, bool ok)
{
    // take() also removes the entry, so an id is answered once; an unknown id gives 0, which
    // matches no kind below.
    const int type = m_kinds.take(seq_id);
    if (ok) {
        GetTolvarenAcademyParseJson(body.constData(), type);
        return;
    }
    // The counter is compared before it grows: 0 to 4 pass, giving five retries after the first
    // attempt. Success does not reset it; only the Clear methods do. Kind 2 is not repeated.
    if (type == 1 && m_statusRetries++ < kMaxRetries)
        AcademyNetInfoReq(1);
    else if (type == 3 && m_configRetries++ < kMaxRetries)
        AcademyNetInfoReq(3);
}

void TLAcademy::GetTolvarenAcademyParseJson(const char *JSON, int type)
{
    WebApiReply reply;
    if (!decodeWebApiReply(QByteArray(JSON), &reply))
        return;
    TL_LOG_INFO << "academy reply" << type << reply.resultCode << reply.resultDesc;
    if (reply.resultCode == 1) {
        if (type == 1) {
            academyStatus = reply.data.value(QLatin1String("tolvarenAcademyStatus")).toInt();
        } else if (type == 2) {
            // The address is read as typed input; only http or https with a host goes out.
            const QUrl login = QUrl::fromUserInput(reply.data.value(QLatin1String("academyLoginUrl")).toString());
            TL_LOG_INFO << "openAcademyLoginUrl: " << OpenWebAddressOutside(login);
        } else if (type == 3) {
            // A missing object or key reads as 0 and an empty address, which overwrites the
            // earlier values.
            const QJsonObject office = reply.data.value(QLatin1String("myOffice")).toObject();
            officeSwitch = office.value(QLatin1String("officeSwitch")).toInt();
            myOfficeUrl = office.value(QLatin1String("myOfficeUrl")).toString();
        }
        return;
    }
    // Only a refused login request is shown to the user; kinds 1 and 3 end silently.
    if (type == 2) {
        const QString text = reply.resultCode == 21002
                                 ? tr("Your Tolvaren profile must include your email address to access the Tolvaren "
                                      "Academy. You can add your email to your profile from the Tolvaren app.")
                                 : tr("Operation failed. Please try again later.");
        ShowModalMessageBox(tr("Notification"), text, QMessageBox::Ok, nullptr);
    }
}
