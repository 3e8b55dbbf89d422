#include "tl_audio_record.h"

TLAudioRecord::TLAudioRecord(QWidget *parent) : BasicDpiAwareWidget<QWidget>(parent) {}

TLAudioRecord::~TLAudioRecord() = default;

void TLAudioRecord::StartRecord(const QString &)
{
    // Nothing records here: the composer hears of the failure.
    emit SigRecordFailure(-1);
}

void TLAudioRecord::onCancelRecord()
{
    recording_ = false;
    emit SigCanceRecord();
}
