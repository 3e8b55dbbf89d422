#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

// The voice recording strip of a composer, in the minimal form the
// conversation's input area holds until the media issue brings recording:
// it never records.
class TLAudioRecord : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLAudioRecord(QWidget *parent = nullptr);
    ~TLAudioRecord() override;

    void StartRecord(const QString &path);
    bool IsRecording() const { return recording_; }

signals:
    void SigRecordSend(QString path, int seconds);
    void SigRecordFailure(int code);
    void SigCanceRecord();

public slots:
    void onCancelRecord();

private:
    bool recording_ = false;
};
