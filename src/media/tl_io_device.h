#pragma once

#include <QByteArray>
#include <QIODevice>

// Sample bytes in memory that an audio output pulls over and over: at the
// end it starts again and reports the wrap-around. It never reports an end.
class TLIODevice : public QIODevice
{
    Q_OBJECT

public:
    explicit TLIODevice(const QByteArray &bytes, QObject *parent = nullptr);
    ~TLIODevice() override;

    // Always more to read: an output that sees an end stops pulling.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

signals:
    void SigAudioEndPlay();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    QByteArray bytes_;
    int position_ = 0;
};
