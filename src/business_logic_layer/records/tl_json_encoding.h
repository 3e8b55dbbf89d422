#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

// What every request encoder shares. An encoder fills one JSON object through
// a TLJsonObjectWriter and overwrites the caller's byte array with its compact
// text; the object keeps its keys in ascending order, arrays keep list order.

// A text as the library's 8-bit interface carries it: UTF-8, cut at the first
// NUL. The library reads every request as UTF-8, whatever the locale codec.
QString eightBitText(const QString &text);
// Bytes the caller already converted, read as UTF-8 up to the first NUL.
QString eightBitText(const QByteArray &bytes);

class TLJsonObjectWriter
{
public:
    // Texts through the 8-bit conversion.
    void text(const QString &key, const QString &value);
    void text(const QString &key, const QByteArray &value);
    void texts(const QString &key, const QStringList &values);
    // Texts written whole, a NUL included.
    void directText(const QString &key, const QString &value);
    void directTexts(const QString &key, const QStringList &values);

    // Every integer field, from a kind code to a 64-bit id, is written exactly.
    void number(const QString &key, qint64 value);
    template <typename Int>
    void numbers(const QString &key, const QList<Int> &values)
    {
        QJsonArray array;
        for (const Int value : values)
            array.append(numberValue(value));
        m_object.insert(key, array);
    }
    void real(const QString &key, double value);
    void flag(const QString &key, bool value);

    // Optional members: written only when they hold a value.
    void textIfSet(const QString &key, const std::optional<QString> &value);
    void numberIfSet(const QString &key, const std::optional<qint64> &value);
    void flagIfSet(const QString &key, const std::optional<bool> &value);

    // A nested object filled by fill(TLJsonObjectWriter &).
    template <typename Fill>
    void object(const QString &key, Fill fill)
    {
        m_object.insert(key, child(fill));
    }
    // One object per item, filled by fill(TLJsonObjectWriter &, const T &).
    template <typename T, typename Fill>
    void objects(const QString &key, const QList<T> &items, Fill fill)
    {
        m_object.insert(key, objectArray(items, fill));
    }

    // Builds the object with fill and overwrites out with its compact text.
    static QByteArray &write(QByteArray &out, const std::function<void(TLJsonObjectWriter &)> &fill);

private:
    struct WideNumbers;
    explicit TLJsonObjectWriter(WideNumbers &wide) : m_wide(wide) {}

    template <typename Fill>
    QJsonObject child(Fill fill) const
    {
        TLJsonObjectWriter nested(m_wide);
        fill(nested);
        return nested.m_object;
    }
    template <typename T, typename Fill>
    QJsonArray objectArray(const QList<T> &items, Fill fill) const
    {
        QJsonArray array;
        for (const T &item : items)
            array.append(child([&](TLJsonObjectWriter &w) { fill(w, item); }));
        return array;
    }
    QJsonValue numberValue(qint64 value) const;
    static QByteArray serialise(const std::function<void(TLJsonObjectWriter &)> &fill, WideNumbers &wide);

    WideNumbers &m_wide;
    QJsonObject m_object;
};

// The shape of every encoder body: writeJsonObject(out, [&](TLJsonObjectWriter &w) { ... }).
inline QByteArray &writeJsonObject(QByteArray &out, const std::function<void(TLJsonObjectWriter &)> &fill)
{
    return TLJsonObjectWriter::write(out, fill);
}
