#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <algorithm>
#include <vector>

// Group names in pinyin order of their lower-cased forms, compared as
// strings; names of equal pinyin keep no particular order.
bool GroupNameLessThan(const QString &a, const QString &b);
// What GroupNameLessThan compares for a name.
QString GroupNameOrderKey(const QString &name);

// Sorts the items stably in GroupNameLessThan order of their names; each
// name's key is worked out once, not at every comparison.
template <typename T, typename NameOf>
void StableSortByGroupName(QList<T> &items, NameOf nameOf)
{
    std::vector<QPair<QString, T>> keyed;
    keyed.reserve(size_t(items.size()));
    for (const T &item : qAsConst(items))
        keyed.emplace_back(GroupNameOrderKey(nameOf(item)), item);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const QPair<QString, T> &a, const QPair<QString, T> &b) { return a.first < b.first; });
    for (int i = 0; i < items.size(); ++i)
        items[i] = keyed[size_t(i)].second;
}
