/*
 * Declares the shared client for alert calls, whose returned id matches the one in the reply
 * signal.
 */
#pragma once

#include "tl_web_api_transport.h"

// The geo-fencing alert API: who receives a group's alerts.
class TLMessageAlertNet : public TLWebApiTransport
{
    Q_OBJECT

public:
    static TLMessageAlertNet *GetInstance(QObject *parent = nullptr);

    // The prefix has no closing slash, so a path below it must bring its own.
    int AlertNetInfoReq(const QString &method, const QByteArray &body) { return Post(method, body); }

signals:
    void SigReplyRes(QByteArray byte, int seq_id);

protected:
    void Deliver(const QByteArray &body, int seq_id, bool ok) override;

private:
    explicit TLMessageAlertNet(QObject *parent);
};
