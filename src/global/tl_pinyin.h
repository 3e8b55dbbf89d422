#pragma once

#include <QString>
#include <QVector>

// Chinese characters to their first pinyin reading ("zhong1"), so that
// names sort and search alphabetically. One slot per 16-bit character code:
// loading it allocates little and a lookup is an index.
class PinyinReadings
{
public:
    void clear();
    int size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    // An existing reading is replaced.
    void insert(QChar character, const QString &reading);
    // Null when the character has no reading.
    QString value(QChar character) const;

private:
    QVector<QString> readings_;
    int size_ = 0;
};

PinyinReadings &PinyinTable();
// Reads the table once per run; ToPinyin calls it itself.
void LoadPinyinTable();
// The first call loads the table, unless it is loaded already.
QString ToPinyin(const QString &text);
bool ComparePinyinLess(const QString &a, const QString &b);
