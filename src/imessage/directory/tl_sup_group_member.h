#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// One picked member, as the member pickers and the editors that use them
// pass it by value.
struct SupGroupMember
{
    QString name;
    QString deptName; // the top-level department the member was found under
    quint64 id = 0;
    int type = 0;
    bool checked = false;
    bool checkable = true; // false for the signed-in user's own entry
};

Q_DECLARE_METATYPE(SupGroupMember)

using SupGroupMemberMap = QHash<quint64, SupGroupMember>;

// Registers the record for queued signals; any number of calls.
void RegisterSupGroupMemberMetaType();
