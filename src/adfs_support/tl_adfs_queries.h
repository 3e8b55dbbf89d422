#pragma once

#include "tl_ad_directory.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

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

// What the computer query found.
struct ADComputerGroups
{
    bool found = false;
    QString computer_dn;
    QStringList groups;
};

// The two queries as the start runs them: on a thread of their own, the
// whole query (Kerberos, the name service, DNS, binds and searches alike)
// within the directory's bound, the answer handed to done in the thread of
// context, so that the event loop runs meanwhile. A query that is late is a
// directory failure with its warning line. Once context is gone, done is
// not called.
void QueryADComputerGroups(QObject *context, std::function<void(const ADComputerGroups &)> done);
void QueryADUserInformations(QObject *context, const QStringList &attributes,
                             std::function<void(const ADUserInfoMap &)> done);

// Distinguished names, strings, paths, typed names, e-mail addresses.
bool IsStringValueType(int valueType);

} // namespace tolvaren::adfs
