#pragma once

#include "decoders/tl_checklist_decoders.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

// One role of the checklist tree.
struct ChecklistRoleEntry
{
    QString id;            // the role's name as shown
    bool upToDate = true;  // no update of the role's checklist is waiting
};

// The checklist one navigation leaf stands for.
struct ChecklistActionKey
{
    QString role;
    QString crisis;
    QString action;
    QString buildingKey;   // a building name, or "all building"
    QString buildingLabel; // what the leaf says about the building
    QString title;         // the leaf's full text
    QString communication; // the action's first prepared communication
    bool multiBuilding = false;
};

// One step of an open checklist with its answer.
struct ChecklistStepInfo
{
    enum Kind { Other = 0, Checkbox = 1, Textbox = 2, Header = 3, Dropdown = 4, MultiDropdown = 5 };
    int kind = Other;
    bool checked = false;
    QString key;
    QString checkItemId;
    QString title;
    QString text;
    QString timeText;
    QString comment;
    QStringList options;
};

// Joins the parts of a step key; the library's saved answers are found by it.
extern const QString kChecklistKeySeparator;
// Joins the options of a multiple choice in its text.
extern const QChar kChecklistOptionSeparator;

QString ChecklistStepPrefix(const ChecklistActionKey &key);
int ChecklistStepKind(const QString &type);

// The leaves an action gets for the user's buildings, as (building key,
// label): a building with its own checklist under its own name; the general
// checklist ("all building") for the user's other buildings, labelled with
// the single remaining one or "All Other Buildings".
QList<QPair<QString, QString>> ChecklistBuildingTargets(const ChecklistActionInfo &action,
                                                        const QStringList &myBuildings);

// Role order: the user's own role first, "All Other Roles" last, the rest
// by their pinyin form.
bool LessChecklistRole(const QString &a, const QString &b, const QString &userRole);

// Taller rows for long names; an invalid size for names that fit.
QSize ChecklistItemSizeHint(const QString &text);

// Whether an action of a crisis type answers a crisis key ("type:action" or
// "type", letter case aside, not trimmed).
bool ChecklistKeyMatches(const QString &crisis, const QString &action, const QString &key);
