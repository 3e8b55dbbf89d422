#include "tl_group_name_order.h"

#include "tl_pinyin.h"

bool GroupNameLessThan(const QString &a, const QString &b)
{
    return ToPinyin(a.toLower()) < ToPinyin(b.toLower());
}
