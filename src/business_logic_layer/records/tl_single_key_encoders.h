#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// Requests whose JSON object has a single member. A QByteArray input is text
// the caller has already converted to the library's 8-bit form.
QByteArray &encodeGroupId(QByteArray &out, qint64 group_id);
QByteArray &encodeActive(QByteArray &out, bool active);
QByteArray &encodeChannelId(QByteArray &out, qint64 channel_id);
QByteArray &encodeDbSeqArray(QByteArray &out, const QList<qint64> &db_seq_array);
QByteArray &encodeSeqIdArr(QByteArray &out, const QList<qint64> &seq_id_arr);
QByteArray &encodeId(QByteArray &out, const QByteArray &id);
QByteArray &encodeVipId(QByteArray &out, const QString &vip_id);
QByteArray &encodeVipId(QByteArray &out, const QByteArray &vip_id);
QByteArray &encodeTopKey(QByteArray &out, const QString &top_key);
QByteArray &encodeDeptId(QByteArray &out, const QByteArray &dept_id);
QByteArray &encodeDomain(QByteArray &out, const QByteArray &domain);
QByteArray &encodeUnitId(QByteArray &out, const QByteArray &unit_id);
QByteArray &encodeFileName(QByteArray &out, const QString &file_name);
QByteArray &encodeReportId(QByteArray &out, qint64 report_id);
QByteArray &encodeTipId(QByteArray &out, qint64 tip_id);
QByteArray &encodeResourceType(QByteArray &out, int resource_type);
