#pragma once

#include "tl_channel_records.h"

#include <QByteArray>

QByteArray &encodeBllGetHistorySafetyNewsStructIn(QByteArray &out, const BllGetHistorySafetyNewsStructIn &in);
QByteArray &encodeBllSafetyNewsReqStructIn(QByteArray &out, const BllSafetyNewsReqStructIn &in);
QByteArray &encodeBllDeleteChannelNewsStructIn(QByteArray &out, const BllDeleteChannelNewsStructIn &in);
QByteArray &encodeBllStatisticReqStructIn(QByteArray &out, const BllStatisticReqStructIn &in);
