/*
 * Posts task calls under its own path and signals each reply's body with its id, leaving out the
 * success flag.
 */
#include "tl_crewly_net_info.h"

TLCrewlyNetInfo *TLCrewlyNetInfo::GetInstance(QObject *parent)
{
    static TLCrewlyNetInfo *instance = new TLCrewlyNetInfo(parent);
    return instance;
}

TLCrewlyNetInfo::TLCrewlyNetInfo(QObject *parent)
    : TLWebApiTransport(QStringLiteral("/v2.0/taskM/"), parent)
{
}

void TLCrewlyNetInfo::Deliver(const QByteArray &body, int seq_id, bool)
{
    emit SigReplyRes(body, seq_id);
}
