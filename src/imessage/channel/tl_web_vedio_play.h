#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QMediaPlayer>
#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;
class QVideoWidget;

// The one window that plays a video given by its web address: posts, channel
// cards and the office pages hand it their videos. It streams the address
// with the media player and shows a small control row under the picture.
class TLWebVedioPlay : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    // Created hidden on first use.
    static TLWebVedioPlay *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();

    QMediaPlayer *Player() const { return player_; }
    // Says why the video cannot be played; hidden while it plays.
    QLabel *FailureLabel() const { return failure_; }

public slots:
    // Plays an http or https address with a host in the window and raises it;
    // any other address is logged and nothing is played. The video goes
    // through the client's proxy, with its user name and password; where
    // that is a SOCKS5 proxy, which the player cannot use, the window says so
    // instead, and a proxy that refuses the credentials is named as such.
    void onLoadingWebUrl(QString url);

protected:
    // The window is deleted once closed; the next GetInstance makes a new one.
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TLWebVedioPlay(QWidget *parent);
    ~TLWebVedioPlay() override;

    void BuildControls(QWidget *row);
    void onStateChanged(QMediaPlayer::State state);
    void onError(QMediaPlayer::Error error);
    void ShowFailure(const QString &reason);

    QMediaPlayer *player_;
    QVideoWidget *video_;
    QLabel *failure_;
    QToolButton *play_button_;
    QSlider *position_;
    QSlider *volume_;
};

// Online: plays the address in the video window and returns true. Offline:
// the network message, parented to the widget, and false.
bool PlayVideoWhenOnline(const QString &url, QWidget *messageParent);
