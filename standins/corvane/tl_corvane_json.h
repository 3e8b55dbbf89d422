#pragma once

#include <QJsonObject>
#include <QString>

#include <string>

namespace corvane {

// The small JSON helpers every feature uses.
QJsonObject parseObject(const char *json);
std::string compactText(const QJsonObject &object);
// A 64-bit id from a number or a digit string.
qint64 idValue(const QJsonValue &value);

} // namespace corvane
