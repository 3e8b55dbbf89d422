/*
 * Posts badge-pass calls under its own path and signals each reply's body with the id that the
 * request returned, without the success flag.
 */
#include "tl_my_safety_kivo_network.h"

TLMySafetyKivoNetwork *TLMySafetyKivoNetwork::GetInstance(QObject *parent)
{
    static TLMySafetyKivoNetwork *instance = new TLMySafetyKivoNetwork(parent);
    return instance;
}

TLMySafetyKivoNetwork::TLMySafetyKivoNetwork(QObject *parent)
    : TLWebApiTransport(QStringLiteral("/v1.0/safetyKivoApp/"), parent)
{
}

void TLMySafetyKivoNetwork::Deliver(const QByteArray &body, int seq_id, bool)
{
    emit SigReplyRes(body, seq_id);
}
