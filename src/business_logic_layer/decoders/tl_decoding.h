#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <utility>

// What every decoder of the library's texts shares. A decoder takes the
// library's NUL-terminated text and the caller's record, accepts only a JSON
// object, reads missing keys as zero, false or empty, and writes only the
// fields its keys name.

// Reads the keys of one JSON object in the two ways the library's texts need.
//
// The variant path (toInt, toLongLong, toBool, ...) converts the value as
// QVariant does, so a number written as a string of digits still counts, and
// a 64-bit id sent as a string is read exactly. The direct path (jsonInt,
// jsonBool, jsonString) takes only a value of the matching JSON type and
// gives 0, false or an empty string for anything else.
class TLJsonReader
{
public:
    TLJsonReader() = default;
    explicit TLJsonReader(const QJsonObject &object) : m_object(object) {}

    const QJsonObject &object() const { return m_object; }
    bool isEmpty() const { return m_object.isEmpty(); }

    QJsonValue value(const char *key) const { return m_object.value(QLatin1String(key)); }
    bool isArray(const char *key) const { return value(key).isArray(); }
    bool isObject(const char *key) const { return value(key).isObject(); }
    // The member as a nested object; anything else reads as an empty object.
    TLJsonReader child(const char *key) const { return TLJsonReader(value(key).toObject()); }

    QVariant variant(const char *key) const { return variantOf(value(key)); }
    int toInt(const char *key) const { return intOf(value(key)); }
    uint toUInt(const char *key) const { return uintOf(value(key)); }
    qint64 toLongLong(const char *key) const { return longLongOf(value(key)); }
    quint64 toULongLong(const char *key) const { return variantOf(value(key)).toULongLong(); }
    double toDouble(const char *key) const { return doubleOf(value(key)); }
    double toCoordinate(const char *key) const { return coordinateOf(value(key)); }
    bool toBool(const char *key) const { return boolOf(value(key)); }
    QString toString(const char *key) const { return stringOf(value(key)); }
    // A password or token the library hands over: read as toString, and
    // known to the log from now on (RegisterSecretForLog).
    QString toSecret(const char *key) const;
    // Small kind codes and flags keep the low 8 bits of the integer.
    quint8 toUInt8(const char *key) const { return uint8Of(value(key)); }
    // A status or result code outside the byte's range reads as the
    // unknown code 255, never as another valid code.
    quint8 toCodeUInt8(const char *key) const { return codeByte(toInt(key)); }

    int jsonInt(const char *key) const { return value(key).toInt(0); }
    bool jsonBool(const char *key) const { return value(key).toBool(false); }
    QString jsonString(const char *key) const { return value(key).toString(); }

    // The variant path for a value already in hand. A missing value, an
    // array or an object gives an invalid variant without the conversion's
    // cost: none reads as a number, flag or text, and converting an array
    // or object copies all it holds, so a field of the wrong type would cost
    // as much as its contents rather than nothing.
    static QVariant variantOf(const QJsonValue &value)
    {
        return value.isUndefined() || value.isArray() || value.isObject() ? QVariant() : value.toVariant();
    }
    // A value outside int's range saturates rather than wrapping into
    // another, possibly valid, code.
    static int intOf(const QJsonValue &value);
    // A value of the matching JSON type is converted without building a
    // variant; the result is the variant's.
    static qint64 longLongOf(const QJsonValue &value);
    static double doubleOf(const QJsonValue &value) { return value.isDouble() ? value.toDouble() : variantOf(value).toDouble(); }
    // A coordinate given as something that reads as no number ("abc") is
    // NaN, so that it never passes for 0 degrees; a missing one is 0.
    static double coordinateOf(const QJsonValue &value)
    {
        if (value.isDouble() || value.isUndefined() || value.isNull())
            return value.toDouble();
        bool number = false;
        const double degrees = variantOf(value).toDouble(&number);
        return number ? degrees : std::numeric_limits<double>::quiet_NaN();
    }
    static bool boolOf(const QJsonValue &value) { return value.isBool() ? value.toBool() : variantOf(value).toBool(); }
    static QString stringOf(const QJsonValue &value) { return value.isString() ? value.toString() : variantOf(value).toString(); }
    static uint uintOf(const QJsonValue &value) { return variantOf(value).toUInt(); }
    static quint8 uint8Of(const QJsonValue &value) { return lowByte(intOf(value)); }
    static quint8 lowByte(qint64 value) { return static_cast<quint8>(value & 0xff); }
    static quint8 codeByte(qint64 value) { return value >= 0 && value <= 0xff ? static_cast<quint8>(value) : 0xff; }

private:
    QJsonObject m_object;
};

// Parses the library's text: NUL-terminated UTF-8, a malformed sequence
// reading as U+FFFD. False for a null text, a parse error or a top level
// that is not an object; the reader is then left as it was.
bool readJsonObject(const char *json, TLJsonReader *reader);
// The same for the JSON text of an object carried inside a string member.
bool readJsonObjectText(const QString &text, TLJsonReader *reader);

// Runs a reader that either returns whether what it read was well-formed or
// returns nothing (it has no failure of its own).
template <typename Read, typename... Args>
bool runReader(Read read, Args &&...args)
{
    if constexpr (std::is_void_v<std::invoke_result_t<Read, Args...>>) {
        read(std::forward<Args>(args)...);
        return true;
    } else {
        return read(std::forward<Args>(args)...);
    }
}

// The frame of every decoder: false for a null text or record, a parse error
// or a top level that is not an object (the record is then untouched);
// otherwise what the reader of the object returns.
template <typename Out, typename ReadObject>
bool decodeJsonObject(const char *json, Out *out, ReadObject readObject)
{
    TLJsonReader reader;
    if (!out || !readJsonObject(json, &reader))
        return false;
    return runReader(readObject, static_cast<const TLJsonReader &>(reader), out);
}

// Appends one element per entry of an array value, in array order; a value
// that is not an array adds nothing, and an entry that is not an object reads
// as an empty object. The reader fills a default-constructed element. A reader
// that returns false marks its entry as malformed: that entry is left out, the
// entries after it are still read, and the result is false.
template <typename Element, typename ReadEntry>
bool appendElements(const QJsonValue &arrayValue, QList<Element> *list, ReadEntry readEntry)
{
    bool allWellFormed = true;
    const QJsonArray entries = arrayValue.toArray();
    list->reserve(list->size() + entries.size());
    // Filled in place from a copy of one empty element: a notice is large,
    // and building and copying it twice would cost as much as reading it.
    static const Element empty{};
    for (const QJsonValue &entry : entries) {
        list->append(empty);
        if (!runReader(readEntry, TLJsonReader(entry.toObject()), &list->last())) {
            allWellFormed = false;
            list->removeLast();
        }
    }
    return allWellFormed;
}

// Reading an object in one pass over its members, for records with many
// optional keys of which a text names few: each key names the reader of its
// value, and a key without a reader is ignored. The readers convert the value
// as the two read paths do; a key the object lacks is read as missing, so its
// field still gets the path's zero, exactly as a look-up would give it.
template <typename Record>
class MemberReaders
{
public:
    using Read = void (*)(const QJsonValue &value, Record *record);

    MemberReaders(std::initializer_list<std::pair<QString, Read>> readers)
    {
        for (const auto &reader : readers) {
            m_index.insert(reader.first, m_readers.size());
            m_readers.append(reader.second);
        }
    }

    void read(const TLJsonReader &r, Record *record) const
    {
        QVarLengthArray<bool, 64> seen(m_readers.size());
        std::fill(seen.begin(), seen.end(), false);
        const QJsonObject &object = r.object();
        const auto end = object.constEnd();
        for (auto member = object.constBegin(); member != end; ++member) {
            const int index = m_index.value(member.key(), -1);
            if (index >= 0) {
                m_readers[index](member.value(), record);
                seen[index] = true;
            }
        }
        const QJsonValue missing(QJsonValue::Undefined);
        for (int index = 0; index < m_readers.size(); ++index) {
            if (!seen[index])
                m_readers[index](missing, record);
        }
    }

private:
    QHash<QString, int> m_index;
    QVector<Read> m_readers;
};

template <typename Record>
void readMembers(const TLJsonReader &r, const MemberReaders<Record> &readers, Record *record)
{
    readers.read(r, record);
}

// The reader of a member stored in a field with a conversion of TLJsonReader.
template <auto Field, auto Convert, typename Record>
void setMember(const QJsonValue &value, Record *record)
{
    record->*Field = Convert(value);
}

// Conversions of the values of arrays of plain values.
inline QString jsonStringOf(const QJsonValue &value) { return value.toString(); }
inline quint8 jsonIntLowByteOf(const QJsonValue &value) { return TLJsonReader::lowByte(value.toInt(0)); }
inline qint64 variantLongLongOf(const QJsonValue &value) { return value.toVariant().toLongLong(); }
inline quint64 variantULongLongOf(const QJsonValue &value) { return value.toVariant().toULongLong(); }

// Appends the conversion of every value of an array value, in array order.
template <typename Value, typename Convert>
void appendValues(const QJsonValue &arrayValue, QList<Value> *list, Convert convert)
{
    const QJsonArray values = arrayValue.toArray();
    for (const QJsonValue &value : values)
        list->append(convert(value));
}
