/*
 * Keeps the account's badge-pass data fresh. Each report of the online state sends a getQrCodeInfo
 * request with the user's id and token; the reply comes back through a signal shared with the code
 * scanner, is recognised by its sequence id and, if successful, goes raw into the account store.
 * ReadStoredQrCodeInfo decodes the stored text anew on each call, so readers get the latest stored
 * reply and need no updater instance.
 */
#include "tl_safety_kivo_updata.h"

#include "bridge/tl_auth_state_codes.h"
#include "bridge/tl_bllcontroller.h"
#include "records/tl_badge_pass_encoders.h"
#include "tl_my_safety_kivo_network.h"

namespace {

const QString kStoreKey = QStringLiteral("getQrCodeInfo");

TLSafetyKivoUpdata *g_instance = nullptr;

} // namespace

BllGetQrCodeInfoResStructOut ReadStoredQrCodeInfo()
{
    QString value;
    BLLController::GetInstance()->BllGetStoredAccountUpperData(BllGetStoredAccountUpperDataStructIn{kStoreKey, QString()},
                                                               &value);
    BllGetQrCodeInfoResStructOut info;
    decodeBllGetQrCodeInfoResStructOut(value.toUtf8().constData(), &info);
    return info;
}

TLSafetyKivoUpdata *TLSafetyKivoUpdata::GetInstance(QObject *parent)
{
    if (!g_instance)
        g_instance = new TLSafetyKivoUpdata(parent);
    return g_instance;
}

void TLSafetyKivoUpdata::GetUnInstance()
{
    // Deferred, as the object may be inside one of its own slots; the pointer is cleared at once,
    // so the next GetInstance makes a new object.
    if (g_instance)
        g_instance->deleteLater();
    g_instance = nullptr;
}

TLSafetyKivoUpdata::TLSafetyKivoUpdata(QObject *parent)
    : QObject(parent)
{
    connect(BLLController::GetInstance(), &BLLController::SigUserAuthState, this, &TLSafetyKivoUpdata::OnUserAuthRes);
    connect(TLMySafetyKivoNetwork::GetInstance(), &TLMySafetyKivoNetwork::SigReplyRes, this,
            &TLSafetyKivoUpdata::onReplyRes);
}

void TLSafetyKivoUpdata::OnUserAuthRes(CallbackUserAuthStateStructOut tag)
{
    if (tag.auth_state != kUserIsNowOnline)
        return;
    BllGetTolvarenApiUrlStructOut addresses;
    BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    BllGetQrCodeInfoReqStructIn request;
    request.userId = user.user_id;
    request.token = addresses.online_token;
    request.source = 5;
    QByteArray body;
    encodeBllGetQrCodeInfoReqStructIn(body, request);
    // The id is known only once the call returns, so a reply can be matched only if it arrives
    // after that.
    m_pending << TLMySafetyKivoNetwork::GetInstance()->MySafetyKivoReq(QStringLiteral("getQrCodeInfo"), body);
}

void TLSafetyKivoUpdata::onReplyRes(QByteArray byte, int seq_id)
{
    if (!m_pending.contains(seq_id))
        return; // the scanner's, on the same transport
    m_pending.removeAll(seq_id);
    BllGetQrCodeInfoResStructOut info;
    decodeBllGetQrCodeInfoResStructOut(byte.constData(), &info);
    // Any other code leaves the last good data in the store.
    if (info.resultCode != 1)
        return;
    BLLController::GetInstance()->BllStoreAccountUpperData(
        BllGetStoredAccountUpperDataStructIn{kStoreKey, QString::fromUtf8(byte)});
}
