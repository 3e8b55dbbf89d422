/*
 * Holds the rules that the checklist tree and the report share: how step keys are built, which
 * building leaves an action gets, how roles sort, how tall a row is and which actions answer a
 * crisis key. The functions depend on their arguments and on constants, so they can be called in
 * any order.
 */
#include "tl_checklist_rules.h"

#include "tl_pinyin.h"

const QString kChecklistKeySeparator = QStringLiteral("#*-#,.;");
const QChar kChecklistOptionSeparator(2);

namespace {

const QString kGeneralBuilding = QStringLiteral("all building");

QString OtherBuildingsLabel()
{
    return QStringLiteral("All Other Buildings");
}

} // namespace

QString ChecklistStepPrefix(const ChecklistActionKey &key)
{
    return QStringList{key.role, key.crisis, key.action, key.buildingKey}.join(kChecklistKeySeparator);
}

int ChecklistStepKind(const QString &type)
{
    // The order mirrors ChecklistStepInfo::Kind from 1 on. "dropdown" at index 3 gives 4; an
    // unknown type gives -1 + 1 = 0, which is Other. The match is case-sensitive.
    static const QStringList kinds{QStringLiteral("checkbox"), QStringLiteral("textbox"), QStringLiteral("header"),
                                   QStringLiteral("dropdown"), QStringLiteral("multi-dropdown")};
    return kinds.indexOf(type) + 1;
}

QList<QPair<QString, QString>> ChecklistBuildingTargets(const ChecklistActionInfo &action,
                                                        const QStringList &myBuildings)
{
    bool general = false;
    QStringList own;
    for (const ChecklistBuildingInfo &building : action.building_arr) {
        if (building.id.toLower() == kGeneralBuilding)
            general = true;
        else if (myBuildings.contains(building.id) && !own.contains(building.id))
            own << building.id;
    }
    QStringList rest;
    for (const QString &name : myBuildings)
        if (!own.contains(name) && !rest.contains(name))
            rest << name;

    QList<QPair<QString, QString>> targets;
    for (const QString &name : qAsConst(own))
        targets << qMakePair(name, name);
    // With user buildings A, B, C and an action for A plus the general checklist, the leaves are A
    // and "All Other Buildings"; with just A and B the second is labelled B. If A is the user's
    // sole building, no general leaf is added. A user without buildings still gets it.
    if (general && (own.isEmpty() || !rest.isEmpty()))
        targets << qMakePair(kGeneralBuilding, rest.size() == 1 ? rest.first() : OtherBuildingsLabel());
    return targets;
}

bool LessChecklistRole(const QString &a, const QString &b, const QString &userRole)
{
    const QString first = ToPinyin(a).toLower().trimmed();
    const QString second = ToPinyin(b).toLower().trimmed();
    const QString mine = userRole.toLower().trimmed();
    // Two names that both equal the user's role compare as not less, which keeps the ordering
    // strict, as sorting requires.
    if (first == mine || second == mine)
        return first == mine && second != mine;
    const QString last = QStringLiteral("all other roles");
    if (first == last)
        return false;
    if (second == last)
        return true;
    return first < second;
}

QSize ChecklistItemSizeHint(const QString &text)
{
    const int length = text.size();
    // Limits are inclusive: 105 characters give a height of 60, 106 give 80.
    if (length <= 70)
        return QSize();
    if (length <= 105)
        return QSize(200, 60);
    if (length <= 150)
        return QSize(200, 80);
    if (length <= 185)
        return QSize(200, 100);
    return QSize(200, 120);
}

bool ChecklistKeyMatches(const QString &crisis, const QString &action, const QString &key)
{
    const QString wanted = key.toLower();
    // The key "fire" matches each action of the crisis type "Fire", while "fire:evacuate" matches
    // just that action.
    return (crisis + QLatin1Char(':') + action).toLower() == wanted || crisis.toLower() == wanted;
}
