#pragma once

#include <QString>

// The machine id as the system reports it, without blanks and line breaks;
// empty when nothing but F's and dashes is left, the placeholder some
// firmware reports instead of an id.
QString UsableMachineUuid(const QString &reported);
