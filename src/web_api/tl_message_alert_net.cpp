/*
 * Posts alert calls and signals each reply's body with its id; the parent counts only in the first
 * GetInstance call.
 */
#include "tl_message_alert_net.h"

TLMessageAlertNet *TLMessageAlertNet::GetInstance(QObject *parent)
{
    static TLMessageAlertNet *instance = new TLMessageAlertNet(parent);
    return instance;
}

TLMessageAlertNet::TLMessageAlertNet(QObject *parent)
    : TLWebApiTransport(QStringLiteral("/v1.0/geoFencingAlert"), parent)
{
}

void TLMessageAlertNet::Deliver(const QByteArray &body, int seq_id, bool)
{
    emit SigReplyRes(body, seq_id);
}
