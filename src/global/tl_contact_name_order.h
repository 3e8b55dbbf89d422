#pragma once

#include <QString>

// The order of contact and member lists: names compared by the pinyin form
// of their lower-cased text, code unit by code unit; equal keys keep no
// particular order.
bool ContactNameLessThan(const QString &a, const QString &b);
