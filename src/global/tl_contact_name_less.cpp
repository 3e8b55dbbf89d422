#include "tl_contact_name_less.h"

#include "tl_pinyin.h"

QString ContactNameSortKey(const QString &name)
{
    return ToPinyin(name.toLower());
}

bool ContactNameLessThan(const QString &a, const QString &b)
{
    return ContactNameSortKey(a) < ContactNameSortKey(b);
}
