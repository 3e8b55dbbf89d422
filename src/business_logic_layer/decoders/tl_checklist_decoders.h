#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The organisation's checklists: roles, the checklist of a role, and the
// answers already given.

struct ChecklistRoleItemInfo
{
    QString workspace;
    QString id; // role id
    bool is_updata = false;
};

// A communication entry of an action, or a choice of a drop-down step.
struct ChecklistIdNameInfo
{
    QString id;
    QString name;
};

struct ChecklistCheckItemInfo
{
    QString type; // kind of step: how the checklist view shows it
    QString id;
    QString name;
    QList<ChecklistIdNameInfo> option_arr;
};

struct ChecklistBuildingInfo
{
    QString id;
    QList<ChecklistCheckItemInfo> checkitem_arr;
};

struct ChecklistActionInfo
{
    QString type;
    QList<ChecklistIdNameInfo> communication_arr;
    QList<ChecklistBuildingInfo> building_arr;
};

struct ChecklistDisasterInfo
{
    QString type; // the crisis type
    QString parent;
    QString id;
    QList<ChecklistActionInfo> action_arr;
};

struct BllGetChecklistRoleInfoStructOut
{
    QString workspace;
    QString id;
    QString url;
    QList<ChecklistDisasterInfo> disaster_arr;
};

// The stored answer to one step.
struct ChecklistCheckedItemInfo
{
    QString role;
    QString disaster;
    QString action;
    QString building_id;
    QString checkitem_id;
    QString type;
    qint64 timestamp = 0;
    QString comment;
    bool is_checked = false;
    QString text_info;
    QList<QString> option;
};

Q_DECLARE_METATYPE(ChecklistRoleItemInfo)
Q_DECLARE_METATYPE(BllGetChecklistRoleInfoStructOut)
Q_DECLARE_METATYPE(ChecklistCheckedItemInfo)

// Appends the roles; false when `role_arr` is not an array.
bool decodeChecklistRoleItemInfoList(const char *json, QList<ChecklistRoleItemInfo> *roles);
// False when `disaster_arr` is not an array (`workspace`, `id`, `url` filled).
bool decodeBllGetChecklistRoleInfoStructOut(const char *json, BllGetChecklistRoleInfoStructOut *out);
// Appends the answers; a missing `item_arr` gives none and true.
bool decodeChecklistCheckedItemInfoList(const char *json, QList<ChecklistCheckedItemInfo> *items);
