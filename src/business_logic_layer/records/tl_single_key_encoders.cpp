/*
 * Builds the JSON objects of requests that have exactly one member. Each public function fixes the
 * key, and the helpers choose the writer call that suits the value: number, text or list of
 * numbers. Nothing is checked on the way, so zero ids, empty texts and empty lists are handed to
 * the writer like other values.
 */
#include "tl_single_key_encoders.h"

#include "tl_json_encoding.h"

namespace {

// Takes the widest integer in use here, so both the 64-bit ids and the int resource type fit
// without loss.
QByteArray &writeNumber(QByteArray &out, const char *key, qint64 value)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) { w.number(key, value); });
}

// A template, so that a QString or a QByteArray reaches the writer in its own type, without a
// conversion in between.
template <typename Text>
QByteArray &writeText(QByteArray &out, const char *key, const Text &value)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) { w.text(key, value); });
}

QByteArray &writeNumbers(QByteArray &out, const char *key, const QList<qint64> &values)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) { w.numbers(key, values); });
}

} // namespace

QByteArray &encodeGroupId(QByteArray &out, qint64 group_id)
{
    return writeNumber(out, "group_id", group_id);
}

// Does not use writeNumber, because a bool would silently become the integer 0 or 1 there instead
// of a flag.
QByteArray &encodeActive(QByteArray &out, bool active)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) { w.flag("active", active); });
}

QByteArray &encodeChannelId(QByteArray &out, qint64 channel_id)
{
    return writeNumber(out, "channel_id", channel_id);
}

QByteArray &encodeDbSeqArray(QByteArray &out, const QList<qint64> &db_seq_array)
{
    return writeNumbers(out, "db_seq_array", db_seq_array);
}

QByteArray &encodeSeqIdArr(QByteArray &out, const QList<qint64> &seq_id_arr)
{
    return writeNumbers(out, "seq_id_arr", seq_id_arr);
}

QByteArray &encodeId(QByteArray &out, const QByteArray &id)
{
    return writeText(out, "id", id);
}

QByteArray &encodeVipId(QByteArray &out, const QString &vip_id)
{
    return writeText(out, "vip_id", vip_id);
}

// Writes the same key as the QString overload. A bare string literal can convert to both types, so
// pass a typed value.
QByteArray &encodeVipId(QByteArray &out, const QByteArray &vip_id)
{
    return writeText(out, "vip_id", vip_id);
}

QByteArray &encodeTopKey(QByteArray &out, const QString &top_key)
{
    return writeText(out, "top_key", top_key);
}

QByteArray &encodeDeptId(QByteArray &out, const QByteArray &dept_id)
{
    return writeText(out, "dept_id", dept_id);
}

QByteArray &encodeDomain(QByteArray &out, const QByteArray &domain)
{
    return writeText(out, "domain", domain);
}

QByteArray &encodeUnitId(QByteArray &out, const QByteArray &unit_id)
{
    return writeText(out, "unit_id", unit_id);
}

QByteArray &encodeFileName(QByteArray &out, const QString &file_name)
{
    return writeText(out, "file_name", file_name);
}

QByteArray &encodeReportId(QByteArray &out, qint64 report_id)
{
    return writeNumber(out, "report_id", report_id);
}

QByteArray &encodeTipId(QByteArray &out, qint64 tip_id)
{
    return writeNumber(out, "tip_id", tip_id);
}

QByteArray &encodeResourceType(QByteArray &out, int resource_type)
{
    return writeNumber(out, "resource_type", resource_type);
}
