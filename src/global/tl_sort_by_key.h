#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <utility>

// Sorts the list by a text key made once per element (pinyin forms are
// costly to make in every comparison), comparing the keys by code units
// unless another order is given.
template <typename T, typename KeyOf, typename Less = std::less<QString>>
void SortByKey(QList<T> *list, KeyOf keyOf, Less less = Less())
{
    QList<std::pair<QString, T>> keyed;
    keyed.reserve(list->size());
    for (const T &element : qAsConst(*list))
        keyed.append({keyOf(element), element});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&less](const std::pair<QString, T> &a, const std::pair<QString, T> &b) { return less(a.first, b.first); });
    list->clear();
    for (const auto &entry : qAsConst(keyed))
        list->append(entry.second);
}
