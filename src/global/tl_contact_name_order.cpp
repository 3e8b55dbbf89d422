#include "tl_contact_name_order.h"

#include "tl_pinyin.h"

bool ContactNameLessThan(const QString &a, const QString &b)
{
    return ToPinyin(a.toLower()) < ToPinyin(b.toLower());
}
