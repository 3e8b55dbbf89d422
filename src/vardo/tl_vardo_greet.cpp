/*
 * Opens the greeting page with the session's token and user in its address, and plays the videos
 * it asks for. The constructor wires the channel and then lets addWebUI load PageAddress. Video
 * requests come back through the channel and pass the origin, scheme and online checks before the
 * player gets them.
 */
#include "tl_vardo_greet.h"

#include "bridge/tl_bllcontroller.h"
#include "channel/tl_web_vedio_play.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "message_web_view/tl_service_page_address.h"
#include "tl_url_for_log.h"
#include "vardo_web_channels.h"

#include <QCloseEvent>

TLVardoGreet::TLVardoGreet(QWidget *parent)
    : TLVardoPage(parent)
{
    auto *channel = new VardoGreetWebChannel(this);
    // Connected before addWebUI starts the load. Being queued, the slot runs after the page's call
    // has returned, so its modal message box does not hold up that call.
    connect(channel, &VardoGreetWebChannel::SigVideoPlay, this, &TLVardoGreet::onVideoPlay, Qt::QueuedConnection);
    addWebUI(channel);
}

TLVardoGreet::~TLVardoGreet() = default;

QUrl TLVardoGreet::GreetingAddress()
{
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    BllGetTolvarenApiUrlStructOut addresses;
    BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
    BllGetUrlByTypeStructOut urls;
    BLLController::GetInstance()->BllGetUrlByType(&urls);
    const QUrl address = ServicePageAddress(urls.welcome, {{QStringLiteral("token"), addresses.online_token},
                                                           {QStringLiteral("user_id"), QString::number(user.user_id)},
                                                           {QStringLiteral("source"), QStringLiteral("5")}});
    // The log gets the plain welcome address, without the token that was added above.
    if (address.isEmpty())
        TL_LOG_INFO << "greeting address is not https:" << UrlForLog(QUrl(urls.welcome));
    return address;
}

QUrl TLVardoGreet::PageAddress() const
{
    return GreetingAddress();
}

void TLVardoGreet::onVideoPlay(QString url)
{
    if (!MayAct("video"))
        return;
    const QUrl video(url);
    // An empty or relative address has no scheme and is refused here too; QUrl lowercases the
    // scheme, so HTTPS also passes.
    if (video.scheme() != QLatin1String("https") && video.scheme() != QLatin1String("http")) {
        TL_LOG_INFO << "video address refused:" << UrlForLog(video);
        return;
    }
    if (!IsClientOnline()) {
        ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                            QMessageBox::Ok, this);
        return;
    }
    TLWebVedioPlay::GetInstance()->onLoadingWebUrl(url);
}

void TLVardoGreet::closeEvent(QCloseEvent *event)
{
    // The base handler still uses this object afterwards, so a directly connected slot must defer
    // the deletion.
    emit ExitApp();
    TLVardoPage::closeEvent(event);
}
