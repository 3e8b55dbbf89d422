#pragma once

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

// Every field stays 0 when the file cannot be opened.
WavHeader ReadWavHeader(const QString &path);
// "RIFF" at the start, and sample bytes after the header.
bool IsRiffHeader(const WavHeader &header);
// 8-bit samples are unsigned, wider ones signed, as WAV files hold them.
QAudioFormat WavHeaderToFormat(const WavHeader &header);
