#include "tl_pinyin.h"

#include <QFile>
#include <QTextCodec>
#include <QTextStream>

QHash<QString, QString> &PinyinTable()
{
    static QHash<QString, QString> table;
    return table;
}

void LoadPinyinTable()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("GBK"));
    QFile file(QStringLiteral(":/pinyin.txt"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        in.setCodec("UTF-8");
        QHash<QString, QString> &table = PinyinTable();
        while (!in.atEnd()) {
            const QStringList parts = in.readLine().split(QLatin1Char('\t'));
            if (parts.size() < 2)
                continue;
            bool ok = false;
            const ushort code = parts.at(0).toUShort(&ok, 16);
            if (ok)
                table.insert(QString(QChar(code)), parts.at(1));
        }
    }
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("utf-8"));
}

QString ToPinyin(const QString &text)
{
    const QHash<QString, QString> &table = PinyinTable();
    QString key;
    for (const QChar c : text) {
        const auto reading = table.constFind(QString(c));
        key += reading != table.constEnd() ? *reading : QString(c).toLower();
    }
    return key;
}

bool ComparePinyinLess(const QString &a, const QString &b)
{
    return ToPinyin(a).trimmed() < ToPinyin(b).trimmed();
}
