/*
 * Orders group names by comparing pinyin keys made from their lower-cased forms.
 */
#include "tl_group_name_order.h"

#include "tl_pinyin.h"

QString GroupNameOrderKey(const QString &name)
{
    return ToPinyin(name.toLower());
}

bool GroupNameLessThan(const QString &a, const QString &b)
{
    return GroupNameOrderKey(a) < GroupNameOrderKey(b);
}
