#include "tl_io_device.h"

#include <cstring>

TLIODevice::TLIODevice(const QByteArray &bytes, QObject *parent)
    : QIODevice(parent)
    , bytes_(bytes)
{
    open(QIODevice::ReadOnly);
}

TLIODevice::~TLIODevice()
{
    close();
}

qint64 TLIODevice::bytesAvailable() const
{
    return bytes_.size() + QIODevice::bytesAvailable();
}

qint64 TLIODevice::readData(char *data, qint64 maxSize)
{
    if (bytes_.isEmpty())
        return 0;
    if (position_ >= bytes_.size()) {
        position_ = 0;
        emit SigAudioEndPlay();
    }
    const qint64 n = qMin<qint64>(maxSize, bytes_.size() - position_);
    std::memcpy(data, bytes_.constData() + position_, size_t(n));
    position_ += int(n);
    return n;
}

qint64 TLIODevice::writeData(const char *, qint64 len)
{
    return len;
}
