#pragma once

#include <QHash>
#include <QString>

// Chinese characters to their first pinyin reading ("zhong1"), so that
// names sort and search alphabetically.
QHash<QString, QString> &PinyinTable();
void LoadPinyinTable();
QString ToPinyin(const QString &text);
bool ComparePinyinLess(const QString &a, const QString &b);
