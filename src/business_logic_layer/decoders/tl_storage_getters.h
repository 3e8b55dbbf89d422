#pragma once

#include "records/tl_directory_records.h"

#include <QList>
#include <QMetaType>

// The groups that hold local files, by kind, for the settings' storage page.
struct BllGetStorageStructOut
{
    QList<GroupStorageInfo> per_group_arr; // the user's message groups
    QList<GroupStorageInfo> org_group_arr; // organisation notice groups
    QList<GroupStorageInfo> spe_group_arr; // special notice groups
};

Q_DECLARE_METATYPE(BllGetStorageStructOut)

bool decodeBllGetStorageStructOut(const char *json, BllGetStorageStructOut *out);
