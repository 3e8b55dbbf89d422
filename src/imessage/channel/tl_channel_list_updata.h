#pragma once

#include <QObject>

// Tells the views of the safety channels' news and read state.
class TLChannelListUpdata : public QObject
{
    Q_OBJECT

public:
    static TLChannelListUpdata *GetInstance();

signals:
    // A channel received news at that time (milliseconds since the epoch).
    void SigUpdataTimestamp(quint64 channel_id, quint64 timestamp);
    // The user has read the channel.
    void SigChannelClearUnread(quint64 channel_id);

private:
    TLChannelListUpdata() = default;
};
