#include "tl_wav_header.h"

#include "tl_regular_file.h"

#include <QFile>
#include <QtEndian>

#include <cstring>
#include <limits>

WavHeader ReadWavHeader(const QString &path)
{
    WavHeader header;
    QFile file;
    if (!OpenRegularFile(&file, path))
        return header;
    QByteArray bytes = file.read(kWavSampleOffset);
    header.fileSize = file.size();
    // Bytes missing at the end of a short file read as zero.
    bytes.append(QByteArray(kWavSampleOffset - bytes.size(), '\0'));
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    std::memcpy(header.chunkId, data, 4);
    header.channels = qFromLittleEndian<quint16>(data + 22);
    header.sampleRate = qFromLittleEndian<quint32>(data + 24);
    header.bitsPerSample = qFromLittleEndian<quint16>(data + 34);
    return header;
}

bool IsRiffHeader(const WavHeader &header)
{
    // A frame of whole bytes, at least one channel and a rate: a format that
    // lacks one of them gives frames of no length and no time.
    const bool playable = header.channels > 0 && header.bitsPerSample >= 8 && header.bitsPerSample % 8 == 0
        && header.sampleRate > 0 && header.sampleRate <= quint32(std::numeric_limits<int>::max());
    return std::memcmp(header.chunkId, "RIFF", 4) == 0 && header.fileSize > kWavSampleOffset
        && header.fileSize <= kMaxWavFileBytes && playable;
}

QAudioFormat WavHeaderToFormat(const WavHeader &header)
{
    QAudioFormat format;
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(header.bitsPerSample == 8 ? QAudioFormat::UnSignedInt : QAudioFormat::SignedInt);
    format.setSampleRate(int(header.sampleRate));
    format.setChannelCount(header.channels);
    format.setSampleSize(header.bitsPerSample);
    return format;
}

TLPulsePlayback::Format WavHeaderToPlaybackFormat(const WavHeader &header)
{
    return TLPulsePlayback::Format{int(header.sampleRate), int(header.channels), int(header.bitsPerSample)};
}
