/*
 * Posts roster calls and signals each reply's body with its id and whether the request succeeded
 * at network level.
 */
#include "tl_roster_net_info.h"

TLRosterNetInfo *TLRosterNetInfo::GetInstance(QObject *parent)
{
    static TLRosterNetInfo *instance = new TLRosterNetInfo(parent);
    return instance;
}

TLRosterNetInfo::TLRosterNetInfo(QObject *parent)
    : TLWebApiTransport(QStringLiteral("/v1.0/roster/"), parent)
{
}

void TLRosterNetInfo::Deliver(const QByteArray &body, int seq_id, bool ok)
{
    emit SigReplyRes(body, seq_id, ok);
}
