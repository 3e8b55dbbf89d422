#include "tl_json_encoding.h"

#include <QJsonDocument>
#include <QJsonValue>

// Qt keeps every JSON number as a double, exact only up to 2^53. A wider
// value is inserted as a placeholder text and its digits are put in place of
// the placeholder in the serialised text.
struct TLJsonObjectWriter::WideNumbers
{
    QString marker;
    QList<qint64> values;
};

namespace {

const qint64 kLargestExactDouble = Q_INT64_C(9007199254740992);

// Led by a NUL, which no 8-bit converted text can hold.
QString firstMarker()
{
    return QString(QChar(0)) + QLatin1String("tl64#");
}

// The text as it stands between the quotes of a serialised string.
QByteArray serialisedText(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(2, array.size() - 4);
}

// False when the placeholder form occurs anywhere besides the placeholders,
// which only a text written whole can cause.
bool putWideNumbers(QByteArray &text, const QString &marker, const QList<qint64> &values)
{
    const QByteArray opening = '"' + serialisedText(marker);
    if (text.count(opening) != values.size())
        return false;
    for (int i = 0; i < values.size(); ++i)
        text.replace(opening + QByteArray::number(i) + '"', QByteArray::number(values.at(i)));
    return true;
}

} // namespace

QString eightBitText(const QString &text)
{
    return eightBitText(text.toUtf8());
}

QString eightBitText(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
}

void TLJsonObjectWriter::text(const QString &key, const QString &value)
{
    m_object.insert(key, eightBitText(value));
}

void TLJsonObjectWriter::text(const QString &key, const QByteArray &value)
{
    m_object.insert(key, eightBitText(value));
}

void TLJsonObjectWriter::texts(const QString &key, const QStringList &values)
{
    QJsonArray array;
    for (const QString &value : values)
        array.append(eightBitText(value));
    m_object.insert(key, array);
}

void TLJsonObjectWriter::directText(const QString &key, const QString &value)
{
    m_object.insert(key, value);
}

void TLJsonObjectWriter::directTexts(const QString &key, const QStringList &values)
{
    m_object.insert(key, QJsonArray::fromStringList(values));
}

void TLJsonObjectWriter::number(const QString &key, qint64 value)
{
    m_object.insert(key, numberValue(value));
}

void TLJsonObjectWriter::real(const QString &key, double value)
{
    m_object.insert(key, value);
}

void TLJsonObjectWriter::flag(const QString &key, bool value)
{
    m_object.insert(key, value);
}

void TLJsonObjectWriter::textIfSet(const QString &key, const std::optional<QString> &value)
{
    if (value)
        text(key, *value);
}

void TLJsonObjectWriter::numberIfSet(const QString &key, const std::optional<qint64> &value)
{
    if (value)
        number(key, *value);
}

void TLJsonObjectWriter::flagIfSet(const QString &key, const std::optional<bool> &value)
{
    if (value)
        flag(key, *value);
}

QJsonValue TLJsonObjectWriter::numberValue(qint64 value) const
{
    if (value >= -kLargestExactDouble && value <= kLargestExactDouble)
        return QJsonValue(double(value));
    m_wide.values.append(value);
    return QJsonValue(m_wide.marker + QString::number(m_wide.values.size() - 1));
}

QByteArray TLJsonObjectWriter::serialise(const std::function<void(TLJsonObjectWriter &)> &fill, WideNumbers &wide)
{
    TLJsonObjectWriter writer(wide);
    fill(writer);
    return QJsonDocument(writer.m_object).toJson(QJsonDocument::Compact);
}

QByteArray &TLJsonObjectWriter::write(QByteArray &out, const std::function<void(TLJsonObjectWriter &)> &fill)
{
    WideNumbers wide{firstMarker(), {}};
    out = serialise(fill, wide);
    if (wide.values.isEmpty() || putWideNumbers(out, wide.marker, wide.values))
        return out;
    // A marker longer than the whole text cannot occur inside any of its
    // texts, so the second pass always succeeds.
    WideNumbers longer{firstMarker() + QString(out.size() + 1, QLatin1Char('#')), {}};
    out = serialise(fill, longer);
    putWideNumbers(out, longer.marker, longer.values);
    return out;
}
