#pragma once

#include "tl_web_api_transport.h"

// The badge-pass API: the user's pass data and the scanner's validations.
class TLMySafetyKivoNetwork : public TLWebApiTransport
{
    Q_OBJECT

public:
    static TLMySafetyKivoNetwork *GetInstance(QObject *parent = nullptr);

    int MySafetyKivoReq(const QString &method, const QByteArray &body) { return Post(method, body); }

signals:
    void SigReplyRes(QByteArray byte, int seq_id);

protected:
    void Deliver(const QByteArray &body, int seq_id, bool ok) override;

private:
    explicit TLMySafetyKivoNetwork(QObject *parent);
};
