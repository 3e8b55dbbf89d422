#pragma once

#include <QString>

// Orders people by name: the pinyin forms of the lower-cased names,
// compared by code units.
bool ContactNameLessThan(const QString &a, const QString &b);

// The sort key ContactNameLessThan compares, for sorting many names at once.
QString ContactNameSortKey(const QString &name);
