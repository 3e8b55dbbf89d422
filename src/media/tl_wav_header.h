#pragma once

#include "tl_pulse_playback.h"

#include <QAudioFormat>
#include <QString>

// The fields of a PCM WAV file that playback uses; the samples are taken from
// byte 44 on, the length of the canonical header.
struct WavHeader {
    char chunkId[4] = {0, 0, 0, 0};
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bitsPerSample = 0;
    qint64 fileSize = 0;
};

constexpr int kWavSampleOffset = 44;
// Longer than any alert or message sound: six minutes of CD-quality stereo.
constexpr qint64 kMaxWavFileBytes = 64 * 1024 * 1024;

// Every field stays 0 when the file cannot be opened or is not a regular file.
WavHeader ReadWavHeader(const QString &path);
// "RIFF" at the start, sample bytes after the header, no more than the bound
// above, and a format that can play: channels, a rate and whole-byte samples.
bool IsRiffHeader(const WavHeader &header);
// 8-bit samples are unsigned, wider ones signed, as WAV files hold them.
QAudioFormat WavHeaderToFormat(const WavHeader &header);
// The same for a stream to the sound server.
TLPulsePlayback::Format WavHeaderToPlaybackFormat(const WavHeader &header);
