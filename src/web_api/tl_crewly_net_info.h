#pragma once

#include "tl_web_api_transport.h"

// The task API: lists, details and edits of a group's tasks and templates.
// One instance serves every task view; each view keeps the ids it was given
// and reads only the replies that carry them.
class TLCrewlyNetInfo : public TLWebApiTransport
{
    Q_OBJECT

public:
    static TLCrewlyNetInfo *GetInstance(QObject *parent = nullptr);

    int CrewlyNetInfoReq(const QString &method, const QByteArray &body) { return Post(method, body); }

signals:
    void SigReplyRes(QByteArray byte, int seq_id);

protected:
    void Deliver(const QByteArray &body, int seq_id, bool ok) override;

private:
    explicit TLCrewlyNetInfo(QObject *parent);
};
