#pragma once

#include "tl_web_api_transport.h"

// The roster API: a student's photo and guardian and medical alerts. One
// instance serves every emergency-contacts panel; each panel keeps the ids
// it was given and reads only the answers that carry them.
class TLRosterNetInfo : public TLWebApiTransport
{
    Q_OBJECT

public:
    static TLRosterNetInfo *GetInstance(QObject *parent = nullptr);

    int RosterNetInfoReq(const QString &method, const QByteArray &body) { return Post(method, body); }

signals:
    void SigReplyRes(QByteArray byte, int seq_id, bool result);

protected:
    void Deliver(const QByteArray &body, int seq_id, bool ok) override;

private:
    explicit TLRosterNetInfo(QObject *parent);
};
