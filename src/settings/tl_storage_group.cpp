/*
 * Turns a byte count into short text, testing the largest unit first so that a size takes the
 * biggest unit it reaches.
 */
#include "tl_storage_group.h"

QString FormatStorageSize(quint64 size)
{
    constexpr quint64 kKilo = 1024;
    constexpr quint64 kMega = kKilo * 1024;
    constexpr quint64 kGiga = kMega * 1024;
    // QString::number always writes a full stop, whatever the locale.
    if (size >= kGiga)
        return QString::number(double(size) / kGiga, 'f', 2) + QStringLiteral("GB");
    // 5242880 is below kGiga and gives "5.00MB".
    if (size >= kMega)
        return QString::number(double(size) / kMega, 'f', 2) + QStringLiteral("MB");
    if (size >= kKilo)
        return QString::number(double(size) / kKilo, 'f', 2) + QStringLiteral("KB");
    return QStringLiteral("%1B").arg(size);
}
