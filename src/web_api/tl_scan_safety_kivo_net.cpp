/*
 * Posts to the same path as TLRosterNetInfo but through its own instance, so its replies reach
 * only listeners of this signal.
 */
#include "tl_scan_safety_kivo_net.h"

TLScanSafetyKivoNet *TLScanSafetyKivoNet::GetInstance(QObject *parent)
{
    static TLScanSafetyKivoNet *instance = new TLScanSafetyKivoNet(parent);
    return instance;
}

TLScanSafetyKivoNet::TLScanSafetyKivoNet(QObject *parent)
    : TLWebApiTransport(QStringLiteral("/v1.0/roster/"), parent)
{
}

void TLScanSafetyKivoNet::Deliver(const QByteArray &body, int seq_id, bool ok)
{
    emit SigReplyRes(body, seq_id, ok);
}
