#pragma once

#include "tl_adfs_queries.h"

#include <QStringList>
#include <QtTest>

// The table of a test of what a directory answers of the user: the column
// `directory` says which directory answers (its name is the test's own),
// then the attributes asked and the attributes answered, each described by
// DescribedAttributes.
inline void AddUserInformationColumns(const char *directory)
{
    QTest::addColumn<QString>(directory);
    QTest::addColumn<QStringList>("attributes");
    QTest::addColumn<QStringList>("expected");
}

// Each attribute answered: its name, then ":multi" or ":single".
inline QStringList DescribedAttributes(const tolvaren::adfs::ADUserInfoMap &map)
{
    QStringList described;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        described << it.key() + (it.value().multi_valued ? ":multi" : ":single");
    return described;
}
