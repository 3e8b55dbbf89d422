#pragma once

#include "decoders/tl_account_events.h"
#include "decoders/tl_badge_pass_emergency_contact_events.h"

#include <QByteArray>
#include <QList>
#include <QObject>

// The badge-pass data as the library's account store keeps it ("getQrCodeInfo").
BllGetQrCodeInfoResStructOut ReadStoredQrCodeInfo();

// Asks the service what badge-pass features the user has after every
// sign-in that reached the service, and stores a successful reply whole.
class TLSafetyKivoUpdata : public QObject
{
    Q_OBJECT

public:
    static TLSafetyKivoUpdata *GetInstance(QObject *parent = nullptr);
    static void GetUnInstance();

    const QList<int> &PendingIds() const { return m_pending; }

public slots:
    void OnUserAuthRes(CallbackUserAuthStateStructOut tag);
    void onReplyRes(QByteArray byte, int seq_id);

private:
    explicit TLSafetyKivoUpdata(QObject *parent);

    QList<int> m_pending;
};
