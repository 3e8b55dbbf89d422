#pragma once

#include "tl_basic_dialog.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QTimer;
class TLSlider;

// The "Play Video" window: one video at a time into a native video area,
// with play and pause, a slider that seeks, the elapsed and total time and
// quarter turns. While it is open after a start the media-busy state is 1.
class TLVideoplay : public BasicDialog
{
    Q_OBJECT

public:
    static TLVideoplay *GetInstance(QWidget *parent = nullptr);
    static int IsCreated();

    void PlayVideo(const QString &path);

    bool IsStarted() const { return started_; }
    unsigned int TotalSeconds() const { return total_seconds_; }
    QString ElapsedText() const { return elapsed_->text(); }
    QString TotalText() const { return total_->text(); }
    TLSlider *Slider() const { return slider_; }
    QPushButton *PlayButton() const { return play_; }
    QPushButton *PauseButton() const { return pause_; }
    QPushButton *TurnRightButton() const { return turn_right_; }
    QPushButton *TurnLeftButton() const { return turn_left_; }
    QWidget *VideoArea() const { return video_; }
    bool IsProgressRunning() const;
    // The slider value for a position of a duration, in ten-thousandths;
    // 0 when the duration is 0.
    static int SliderValue(qint64 position, qint64 total);

public slots:
    void onNoticeplayPause();
    void onNoticePalyBst();
    void onMousePressCheck(int value);
    void onSeekValueChanged();
    void onTimeOut();
    void onBstNotice();
    void onAlongRepaly();
    void onInverseRepaly();
    void onCloseUI();
    void onVideoPlayStop();
    void onVideoPlayStart();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    explicit TLVideoplay(QWidget *parent);
    ~TLVideoplay() override;
    void ShowElapsed(qint64 seconds);
    void ShowPlaying(bool playing);

    BasicDpiAwareWidget<QWidget> *video_ = nullptr;
    BasicDpiAwareWidget<QWidget> *bottom_bar_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *pause_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *play_ = nullptr;
    BasicDpiAwareWidget<QLabel> *elapsed_ = nullptr;
    BasicDpiAwareWidget<QLabel> *total_ = nullptr;
    TLSlider *slider_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *turn_right_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *turn_left_ = nullptr;
    QTimer *progress_ = nullptr;
    QTimer *start_timer_ = nullptr;
    QString path_;
    bool started_ = false;
    unsigned int total_seconds_ = 0;
    int hours_ = 0;
    int minutes_ = 0;
    int seconds_ = 0;
    QString total_text_;
};
