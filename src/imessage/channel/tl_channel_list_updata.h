#pragma once

#include <QObject>

// Tells the channel list of the main window what a channel's page shows: the
// time of its newest post and that its unread count was cleared.
class TLChannelListUpdata : public QObject
{
    Q_OBJECT

public:
    // Made on first use and kept for the whole run.
    static TLChannelListUpdata *GetInstance();

signals:
    void SigUpdataTimestamp(qulonglong channe_id, qulonglong timestamp);
    void SigChannelClearUnread(qulonglong channe_id);

private:
    TLChannelListUpdata() = default;
};
