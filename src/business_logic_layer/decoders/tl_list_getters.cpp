#include "tl_list_getters.h"

void TLListReader::appendKey(const QJsonValue &arrayValue, const char *key, QList<QString> *values)
{
    appendValues(entriesOfType(arrayValue, QJsonValue::Object), values,
                 [key](const QJsonValue &entry) { return TLJsonReader(entry.toObject()).toString(key); });
}

void TLListReader::appendStrings(const QJsonValue &arrayValue, QList<QString> *values)
{
    appendValues(entriesOfType(arrayValue, QJsonValue::String), values, jsonStringOf);
}

void TLListReader::appendIds(const QJsonValue &arrayValue, QList<quint64> *ids)
{
    const QJsonArray entries = arrayValue.toArray();
    for (const QJsonValue &entry : entries) {
        bool isId = entry.isDouble();
        quint64 id = variantULongLongOf(entry);
        if (entry.isString())
            id = entry.toString().toULongLong(&isId);
        if (isId)
            ids->append(id);
        else
            m_wellFormed = false;
    }
}

QJsonArray TLListReader::entriesOfType(const QJsonValue &arrayValue, QJsonValue::Type type)
{
    QJsonArray wellTyped;
    const QJsonArray entries = arrayValue.toArray();
    for (const QJsonValue &entry : entries) {
        if (entry.type() == type)
            wellTyped.append(entry);
        else
            m_wellFormed = false;
    }
    return wellTyped;
}
