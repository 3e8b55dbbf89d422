#pragma once

#include "tl_ad_directory.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace tolvaren::adfs {

struct ADUserInfo
{
    bool multi_valued = false;
    QStringList values;
};
using ADUserInfoMap = QMap<QString, ADUserInfo>;

// The computer's distinguished name and the groups it is a member of.
bool GetADComputerGroups(QString *computer_dn, QStringList *groups);
bool FindADMembership(ADSearch *search, QStringList *groups);
// The logged-on user's string-typed attributes; memberOf is always asked for.
// Empty on failure.
ADUserInfoMap GetADUserInformations(const QStringList &attributes);
bool GetADUserInfoMap(ADSearch *search, const QStringList &attributes, ADUserInfoMap *map);

// Distinguished names, strings, paths, typed names, e-mail addresses.
bool IsStringValueType(int valueType);

} // namespace tolvaren::adfs
