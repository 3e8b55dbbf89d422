/*
 * Declares a single-instance window whose slots form one sequence: prepare, record, stop, review,
 * then send or cancel. The opener obtains it from GetInstance, calls onRecordInitialize with the
 * target path and waits for one of the two signals. After either signal the window schedules its
 * own deletion, so the pointer must not be kept.
 */
#pragma once

#include "tl_basic_dialog.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QTimer;
class TLSlider;
class UI_MessageBoxModal;

// The "Record Video" window: the camera picture, a recording with sound of
// at most 30 s into the opener's file, its review, then Send or Cancel.
// From the preparation of the capture to the send or cancel the media-busy
// state is 2.
class TLVedioRecord : public BasicDialog
{
    Q_OBJECT

public:
    static TLVedioRecord *GetInstance(QWidget *parent = nullptr);
    static int IsCreated();

    void onRecordInitialize(const QString &path);

    bool IsReviewing() const { return reviewing_; }
    bool IsRecordingStarted() const { return recording_started_; }
    int ElapsedSeconds() const { return elapsed_seconds_; }
    int PrepareResult() const { return prepare_result_; }
    QString RecordingTimeText() const { return recording_time_->text(); }
    QString ReviewTimeText() const { return review_time_->text(); }
    QString TotalText() const { return total_->text(); }
    TLSlider *Slider() const { return slider_; }
    QPushButton *StartButton() const { return start_; }
    QPushButton *StopButton() const { return stop_; }
    QPushButton *PlayButton() const { return play_; }
    QPushButton *PauseButton() const { return pause_; }
    QPushButton *SendButton() const { return send_; }
    QPushButton *CancelButton() const { return cancel_; }
    QWidget *PreviewArea() const { return preview_; }
    UI_MessageBoxModal *Confirmation() const { return confirmation_; }

signals:
    // The file at path is left in place for the receiver; after SigCancelRecord it has been
    // removed.
    void SigRecordSend(QString path, int seconds);
    void SigCancelRecord();

public slots:
    void onCloseshow();
    // Gives up the instance without signalling, so the slots that end a session emit first.
    void getUnInstance();
    void onBufferTimer();
    void onTimeOut();
    void onChooseOk();
    void onChooseCancel();
    void onStopRecord();
    void onStartRecord();
    void onSendRecord();
    void onPreview();
    void onPalyStartBst();
    void onPlayStop();
    void onPalyBst();
    void onplayPause();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    explicit TLVedioRecord(QWidget *parent);
    // Private: the window deletes itself through getUnInstance.
    ~TLVedioRecord() override;
    void ShowTime(QLabel *label);
    void ResetTimes();
    void FailAndCancel(int result);

    BasicDpiAwareWidget<QWidget> *preview_ = nullptr;
    BasicDpiAwareWidget<QWidget> *bottom_bar_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *start_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *stop_ = nullptr;
    BasicDpiAwareWidget<QLabel> *recording_time_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *pause_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *play_ = nullptr;
    BasicDpiAwareWidget<QLabel> *review_time_ = nullptr;
    BasicDpiAwareWidget<QLabel> *total_ = nullptr;
    TLSlider *slider_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *cancel_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *send_ = nullptr;
    // Counts recorded seconds or polls the review, depending on reviewing_.
    QTimer *tick_ = nullptr;
    QString path_;
    // Set by the start and cleared by the next preparation, so it stays true through the review.
    bool recording_started_ = false;
    int limit_ = 0;
    // Negative means that the recording must not be sent.
    int prepare_result_ = 0;
    // Shared by the recording time and the review time.
    int hours_ = 0;
    int minutes_ = 0;
    int seconds_ = 0;
    int total_seconds_ = 0;
    // True while a review plays or is paused, false once it ends.
    bool reviewing_ = false;
    int elapsed_seconds_ = 0;
    // Set from the time limit until the user answers, otherwise null.
    UI_MessageBoxModal *confirmation_ = nullptr;
};
