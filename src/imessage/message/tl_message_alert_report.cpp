/*
 * Shows one web page of the service in a fixed-size window, with a loading or failure panel in its
 * place while the page is not there. LoadReportUrl builds the address, starts the load and arms
 * the timer; the load then ends in onLoadFinished or onTimeOutTimer, and both stop the timer. The
 * address stays in address_, so Retry reloads without building it again, and an empty address_
 * marks one that was refused. The page talks back through the published channel, whose signals
 * reach the window queued.
 */
#include "tl_message_alert_report.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_data_loading.h"
#include "tl_log_line.h"
#include "tl_online_state.h"
#include "tl_url_for_log.h"
#include "tl_web_view.h"

#include <QCloseEvent>
#include <QUrlQuery>
#include <QVBoxLayout>

TLMessageAlertReport::TLMessageAlertReport(QWidget *parent, int kind)
    : BasicWidget(parent, false, true, true, DefaultDialogMetrics(), false)
    , kind_(kind)
    , web_view_(new TLWebView(GetContentWidget()))
    , loading_(new TLDataLoading(2, 0, 45, 45, GetContentWidget(), false))
    , load_timer_(new QTimer(this))
    , channel_(new UI_DrillAlertWebChannel(this))
{
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    if (kind == 0) {
        SetTitle(tr("Drill Details"));
        SetFrameFixedSize(380, 460);
    } else if (kind == 1) {
        SetTitle(tr("Alert Details"));
        SetFrameFixedSize(420, 580);
    } else {
        SetTitle(tr("Manage De-escalation"));
        SetFrameFixedSize(483, 580);
    }
    web_view_->SetPageAcceptsDrops(true);
    web_view_->SetZoomFactor(dpi_scale_);
    // Published before a load starts, so a page finds the object under this one name whatever the
    // kind of the window.
    web_view_->PublishObject(QStringLiteral("drill_details"), channel_);
    web_view_->SetPluginsEnabled(true);
    // Queued, so that the page's call has returned before the window acts on it; a submission
    // closes the window.
    connect(channel_, &UI_DrillAlertWebChannel::SigSubmitState, this, &TLMessageAlertReport::onSubmitState,
            Qt::QueuedConnection);
    connect(channel_, &UI_DrillAlertWebChannel::SigGetWindowHeight, this, &TLMessageAlertReport::onGetWindowHeight,
            Qt::QueuedConnection);
    connect(web_view_, &TLWebView::loadFinished, this, &TLMessageAlertReport::onLoadFinished);

    loading_->setContentsMargins(0, 0, 0, qRound(35 * dpi_scale_));
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both share the layout. The loading, failure and finished states each show one and hide the
    // other, so the one shown gets the whole area.
    layout->addWidget(web_view_);
    layout->addWidget(loading_);

    // The timer repeats, so onTimeOutTimer has to stop it, or the failure would come round again
    // every 20 seconds.
    load_timer_->setInterval(20000);
    connect(this, &BasicWidget::CloseWnd, this, &TLMessageAlertReport::onClose);
    connect(loading_, &TLDataLoading::SigRetryLoading, this, &TLMessageAlertReport::onRetryLoading);
    connect(load_timer_, &QTimer::timeout, this, &TLMessageAlertReport::onTimeOutTimer);
}

TLMessageAlertReport::~TLMessageAlertReport() = default;

// For kind 0, alert 7 and user 42, a base with the query x=1 gets
// x=1&alert_id=7&user_id=42&resource_id=5. The token is not added for that kind, which is why kind
// 0 may do without https.
QUrl TLMessageAlertReport::ReportAddress(int kind, const QString &base, const AlertReportParamStruct &param,
                                         qint64 userId, const QString &token)
{
    QUrl url(base);
    // The alert and de-escalation pages carry the session token: https only.
    if (!url.isValid() || url.host().isEmpty() || (kind != 0 && url.scheme() != QLatin1String("https")))
        return QUrl();
    // Appended to the base's own query, each value percent-encoded whole.
    QUrlQuery query(url);
    // QUrlQuery leaves a plus sign as it is, which a server may read as a space; encoded first, a
    // value a+b goes out as a%2Bb.
    const auto add = [&query](const char *key, const QString &value) {
        query.addQueryItem(QLatin1String(key), QString::fromUtf8(QUrl::toPercentEncoding(value)));
    };
    const QString user = QString::number(userId);
    if (kind == 0) {
        add("alert_id", QString::number(param.alert_id));
        add("user_id", user);
        add("resource_id", QStringLiteral("5"));
    } else if (kind == 1) {
        add("alert_state", QString::number(param.alert_state));
        add("group_id", QString::number(param.group_id));
        add("alert_id", QString::number(param.alert_id));
        add("resource_id", QStringLiteral("5"));
        add("user_id", user);
        add("token", token);
    } else {
        add("group_id", QString::number(param.group_id));
        add("resource_id", QStringLiteral("5"));
        add("user_id", user);
        add("token", token);
    }
    url.setQuery(query);
    return url;
}

void TLMessageAlertReport::LoadReportUrl(const AlertReportParamStruct &param)
{
    ShowLoading();
    web_view_->ClearCacheAndVisitedLinks();
    BLLController *controller = BLLController::GetInstance();
    BllGetTolvarenApiUrlStructOut addresses;
    controller->BllGetTolvarenApiUrl(&addresses);
    UserBasicInfoStruct user;
    controller->GetUserBasicInfo(&user);
    const QString base = kind_ == 0   ? addresses.drill_details_api_url
                         : kind_ == 1 ? addresses.alert_details_api_main_url
                                      : addresses.de_escalation_api_main_url;
    // Replaced even when the new address is refused, so that a later Retry cannot reload the page
    // before it.
    address_ = ReportAddress(kind_, base, param, user.user_id, addresses.online_token);
    if (address_.isEmpty()) {
        TL_LOG_INFO << "report page refused:" << UrlForLog(base);
        ShowFailure();
        return;
    }
    TL_LOG_INFO << "report page:" << UrlForLog(address_);
    web_view_->Load(address_);
    StartTimer();
}

void TLMessageAlertReport::ShowLoading()
{
    web_view_->hide();
    loading_->show();
    loading_->ShowLoadFailed(false);
    loading_->SetSpinnerPlaying(true);
}

void TLMessageAlertReport::StartTimer()
{
    // Starting an active QTimer begins its interval anew; the flag keeps the first deadline when a
    // second load is started during the wait.
    if (timer_running_)
        return;
    load_timer_->start();
    timer_running_ = true;
}

void TLMessageAlertReport::ShowFailure()
{
    // Each branch sets text, wrap and height, since the panel is reused and would otherwise keep
    // the wrap and height of the other message.
    if (IsClientOnline()) {
        loading_->SetFailedText(tr("Loading failed. Please try again."));
        loading_->SetFailedTextWordWrap(false);
        loading_->SetFailedTextHeight(20);
    } else {
        loading_->SetFailedText(tr("Network unavailable, please check your network settings."));
        loading_->SetFailedTextWordWrap(true);
        loading_->SetFailedTextHeight(38);
    }
    loading_->SetSpinnerPlaying(false);
    web_view_->hide();
    loading_->show();
    loading_->ShowLoadFailed(true);
}

void TLMessageAlertReport::onLoadFinished(bool ok)
{
    // Stopped for either result: left running, the timer would later replace a finished page with
    // the failure view.
    load_timer_->stop();
    timer_running_ = false;
    if (!ok) {
        ShowFailure();
        return;
    }
    loading_->ShowLoadFailed(false);
    loading_->SetSpinnerPlaying(false);
    loading_->hide();
    web_view_->show();
}

void TLMessageAlertReport::onTimeOutTimer()
{
    TL_LOG_INFO << "report page timed out";
    timer_running_ = false;
    load_timer_->stop();
    // If stopping makes the view report a failed load, onLoadFinished ends in the same failure
    // view.
    web_view_->Stop();
    ShowFailure();
}

void TLMessageAlertReport::onRetryLoading()
{
    if (address_.isEmpty()) {
        ShowFailure();
        return;
    }
    ShowLoading();
    web_view_->Reload();
    StartTimer();
}

void TLMessageAlertReport::onGetWindowHeight()
{
    // The signal that asks for the height cannot return a value, so the answer goes back as a call
    // of the page's own function.
    web_view_->RunJavaScript(QStringLiteral("setWindowHeight(%1)").arg(420));
}

void TLMessageAlertReport::onSubmitState(bool state)
{
    TL_LOG_INFO << "report page submitted:" << state;
    if (state)
        close();
}

void TLMessageAlertReport::onClose()
{
    close();
}

void TLMessageAlertReport::closeEvent(QCloseEvent *event)
{
    TL_LOG_INFO << "report window closed";
    BasicWidget::closeEvent(event);
    // Deletion waits for the event loop, so callers of close() still on the stack finish with a
    // live object, but must not keep the pointer.
    deleteLater();
}
