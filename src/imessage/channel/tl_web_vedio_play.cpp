/*
 * Plays web videos in a single window that is created on demand and forgotten when it closes.
 * PlayVideoWhenOnline checks the connection, then hands the address to onLoadingWebUrl, which
 * refuses anything but http and https and picks between playing and a failure text. The player's
 * signals drive the control row and report errors, while the controls call back into the player.
 * The picture and the failure label share one place in the layout, so code that shows one hides
 * the other.
 */
#include "tl_web_vedio_play.h"

#include "tl_log_line.h"
#include "tl_media_stream_proxy.h"
#include "tl_message_boxes.h"
#include "tl_move_widget_to_screen_center.h"
#include "tl_online_state.h"
#include "tl_url_for_log.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

// Non-null only while there is a window that has not been closed; closeEvent and the destructor
// both reset it.
TLWebVedioPlay *g_videoPlay = nullptr;

} // namespace

// The parent counts only on the call that creates the window; later calls return the existing one
// and ignore it.
TLWebVedioPlay *TLWebVedioPlay::GetInstance(QWidget *parent)
{
    if (!g_videoPlay)
        g_videoPlay = new TLWebVedioPlay(parent);
    return g_videoPlay;
}

bool TLWebVedioPlay::HasInstance()
{
    return g_videoPlay != nullptr;
}

TLWebVedioPlay::TLWebVedioPlay(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , player_(new QMediaPlayer(this, QMediaPlayer::StreamPlayback))
    , video_(new QVideoWidget(this))
    , failure_(new QLabel(this))
{
    // Keeps this a window of its own even when a parent is given.
    setWindowFlag(Qt::Window);
    // Device pixels, as the player's own window had.
    resize(800, 600);
    setWindowTitle(tr("Video Player"));
    setWindowIcon(QIcon(QStringLiteral(" ")));
    // The picture fills the window, keeping its proportions.
    video_->setAspectRatioMode(Qt::KeepAspectRatio);
    player_->setVideoOutput(video_);
    // Videos come from the service: through the proxy its pages take.
    RouteMediaStreamsThroughTheApplicationProxy();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(video_, 1);
    failure_->setTextFormat(Qt::PlainText);
    failure_->setWordWrap(true);
    failure_->setAlignment(Qt::AlignCenter);
    failure_->setStyleSheet(QStringLiteral("background-color: black; color: white; font-size: 14px;"));
    failure_->hide();
    layout->addWidget(failure_, 1);
    auto *controls = new QWidget(this);
    // Needs player_ to exist already, since the controls read its volume and connect to its
    // signals.
    BuildControls(controls);
    layout->addWidget(controls);
}

TLWebVedioPlay::~TLWebVedioPlay()
{
    // A closed window is deleted later, and a new one may have been made by then; the comparison
    // keeps the old window from clearing the new one's pointer.
    if (g_videoPlay == this)
        g_videoPlay = nullptr;
}

void TLWebVedioPlay::BuildControls(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 4, 6, 4);
    play_button_ = new QToolButton(row);
    play_button_->setAutoRaise(true);
    play_button_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    position_ = new QSlider(Qt::Horizontal, row);
    volume_ = new QSlider(Qt::Horizontal, row);
    volume_->setRange(0, 100);
    volume_->setValue(player_->volume());
    volume_->setFixedWidth(100);
    layout->addWidget(play_button_);
    layout->addWidget(position_, 1);
    layout->addWidget(volume_);

    connect(play_button_, &QToolButton::clicked, this, [this] {
        if (player_->state() == QMediaPlayer::PlayingState)
            player_->pause();
        else
            player_->play();
    });
    connect(player_, &QMediaPlayer::stateChanged, this, &TLWebVedioPlay::onStateChanged);
    connect(player_, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, &TLWebVedioPlay::onError);
    // The slider counts in the player's milliseconds, so a 90 second video gives the range 0 to
    // 90000 and positions need no conversion.
    connect(player_, &QMediaPlayer::durationChanged, position_, [this](qint64 duration) {
        position_->setRange(0, static_cast<int>(duration));
    });
    // While the user holds the handle, playback must not pull it away, so position updates are
    // skipped until it is released.
    connect(player_, &QMediaPlayer::positionChanged, position_, [this](qint64 position) {
        if (!position_->isSliderDown())
            position_->setValue(static_cast<int>(position));
    });
    // sliderMoved fires only when the user drags, not on setValue, so the position updates above
    // never come back as seeks.
    connect(position_, &QSlider::sliderMoved, player_, [this](int position) { player_->setPosition(position); });
    connect(volume_, &QSlider::valueChanged, player_, &QMediaPlayer::setVolume);
}

void TLWebVedioPlay::onStateChanged(QMediaPlayer::State state)
{
    play_button_->setIcon(style()->standardIcon(state == QMediaPlayer::PlayingState ? QStyle::SP_MediaPause
                                                                                   : QStyle::SP_MediaPlay));
}

void TLWebVedioPlay::onError(QMediaPlayer::Error error)
{
    if (error == QMediaPlayer::NoError)
        return;
    TL_LOG_WARN << "video cannot be played:" << error << player_->errorString();
    // The proxy's refusal is checked first because it gives a clearer reason than the player's own
    // error string.
    if (ProxyRefusedTheLastMediaStream())
        ShowFailure(tr("The proxy server refused the user name or password."));
    else
        ShowFailure(player_->errorString());
}

void TLWebVedioPlay::ShowFailure(const QString &reason)
{
    video_->hide();
    failure_->setText(tr("Sorry, the video cannot be played.") + QLatin1Char('\n') + reason);
    failure_->show();
}

void TLWebVedioPlay::onLoadingWebUrl(QString url)
{
    TL_LOG_INFO << "onLoadingWebUrl: " << UrlForLog(url);
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        address.host().isEmpty()) {
        TL_LOG_WARN << "not a web address; nothing is played";
        return;
    }
    // Undoes an earlier ShowFailure before the new media is set; without this the old failure text
    // would still cover the picture.
    if (MediaStreamsCanUseTheApplicationProxy()) {
        failure_->hide();
        video_->show();
        player_->setMedia(address);
        player_->play();
    } else {
        // Never around the proxy the user chose.
        TL_LOG_WARN << "a video cannot go through a SOCKS5 proxy; nothing is played";
        // Ends the video that may still be playing from an earlier call before its picture is
        // hidden.
        player_->stop();
        ShowFailure(tr("Videos cannot be played through a SOCKS5 proxy."));
    }
    // A new window opens whole on the screen, not where the window manager
    // would cut it off.
    if (isHidden())
        MoveWidgetToScreenCenter(this);
    // Also brings back a minimized window, which is not hidden and therefore keeps its place
    // instead of being centred.
    showNormal();
    activateWindow();
}

void TLWebVedioPlay::closeEvent(QCloseEvent *event)
{
    player_->stop();
    // The pointer is cleared at once, although deletion waits for the event loop, so a GetInstance
    // call in between makes a new window rather than reviving this one.
    if (g_videoPlay == this)
        g_videoPlay = nullptr;
    deleteLater();
    event->accept();
}

// True means the address was handed to the window, not that playback started; failures after that
// show up in the window or the log.
bool PlayVideoWhenOnline(const QString &url, QWidget *messageParent)
{
    if (!IsClientOnline()) {
        ShowModalMessageBox(QCoreApplication::translate("TLWebVedioPlay", "Notification"),
                            QCoreApplication::translate("TLWebVedioPlay", "Network unavailable, please check your network settings."),
                            QMessageBox::Ok, messageParent);
        return false;
    }
    TLWebVedioPlay::GetInstance()->onLoadingWebUrl(url);
    return true;
}
