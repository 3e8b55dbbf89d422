#pragma once

#include <QString>

// Group names in pinyin order of their lower-cased forms, compared as
// strings; names of equal pinyin keep no particular order.
bool GroupNameLessThan(const QString &a, const QString &b);
