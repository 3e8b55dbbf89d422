#pragma once

#include "tl_web_api_transport.h"

// The roster API as the scan result card uses it: the scanned person's photo.
class TLScanSafetyKivoNet : public TLWebApiTransport
{
    Q_OBJECT

public:
    static TLScanSafetyKivoNet *GetInstance(QObject *parent = nullptr);

    int RosterNetInfoReq(const QString &method, const QByteArray &body) { return Post(method, body); }

signals:
    void SigReplyRes(QByteArray byte, int seq_id, bool result);

protected:
    void Deliver(const QByteArray &body, int seq_id, bool ok) override;

private:
    explicit TLScanSafetyKivoNet(QObject *parent);
};
