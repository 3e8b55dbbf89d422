#pragma once

#include <QObject>

// Announces how many join requests wait for the user.
class TLSafetyUnread : public QObject
{
    Q_OBJECT

public:
    static TLSafetyUnread *GetInstance();
    // Emits SigUnreadSubscription with the size of PendingJoinRequests.
    static void EmitUnreadSubscription();

signals:
    void SigUnreadSubscription(int number);

private:
    TLSafetyUnread() = default;
};
