#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QTimer;

// The strip that stands in a composer's place while a voice message is
// recorded: the running time up to 00:60, a fill that grows over one minute,
// and Cancel and Send. Recording stops by itself at 60 s; the user then
// sends or cancels.
class TLAudioRecord : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLAudioRecord(QWidget *parent = nullptr);
    ~TLAudioRecord() override;

    void StartRecord(const QString &path);
    bool IsRecording() const { return recording_; }
    int Counter() const { return counter_; }
    QString TimeText() const { return time_label_->text(); }
    int FillWidth() const { return progress_->width(); }
    QPushButton *SendButton() const { return send_; }
    QPushButton *CancelButton() const { return cancel_; }

signals:
    void SigRecordSend(QString path, int seconds);
    void SigRecordFailure(int result);
    void SigCanceRecord();

public slots:
    void onTimeOut();
    void onCancelRecord();
    void onSendRecord();
    void onBufferTimer();

private:
    // Ends the capture when one runs.
    void StopCapture();

    BasicDpiAwareWidget<QWidget> *background_ = nullptr;
    BasicDpiAwareWidget<QWidget> *progress_ = nullptr;
    QString path_;
    bool recording_ = false;
    BasicDpiAwareWidget<QPushButton> *cancel_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *send_ = nullptr;
    QTimer *tick_ = nullptr;
    // The capture's start, once the bar is painted; a stop before it cancels it.
    QTimer *start_ = nullptr;
    int limit_ = 0;
    BasicDpiAwareWidget<QLabel> *title_label_ = nullptr;
    BasicDpiAwareWidget<QLabel> *time_label_ = nullptr;
    int counter_ = -1;
};
