/*
 * Decides whether any role's checklist concerns the user for a given alert, and builds the text
 * form of an organisation id. ChecklistApplies splits the alert type, then walks roles, disasters
 * and actions, asking NamesUserBuilding about the actions of a disaster whose type matches.
 * Nothing is kept between calls.
 */
#include "tl_alert_checklist_rule.h"

namespace {

bool NamesUserBuilding(const ChecklistActionInfo &action, const QStringList &buildings, const QString &ownBuilding)
{
    for (const ChecklistBuildingInfo &building : action.building_arr) {
        const QString id = building.id.toLower();
        if (id == QLatin1String("all building") || buildings.contains(building.id, Qt::CaseInsensitive) ||
            id == ownBuilding.toLower())
            return true;
    }
    return false;
}

} // namespace

bool ChecklistApplies(const QString &alertType, const QList<BllGetChecklistRoleInfoStructOut> &roles,
                      const QStringList &buildings, const QString &ownBuilding)
{
    // "Fire:Drill:Leave" gives the crisis "fire:drill" and the action "leave"; "Fire:" gives an
    // empty action and is handled like a bare "Fire".
    const int split = alertType.lastIndexOf(QLatin1Char(':'));
    const QString crisis = (split < 0 ? alertType : alertType.left(split)).toLower();
    const QString action = split < 0 ? QString() : alertType.mid(split + 1).toLower();
    for (const BllGetChecklistRoleInfoStructOut &role : roles) {
        for (const ChecklistDisasterInfo &disaster : role.disaster_arr) {
            if (disaster.type.toLower() != crisis)
                continue;
            for (const ChecklistActionInfo &step : disaster.action_arr) {
                if (!NamesUserBuilding(step, buildings, ownBuilding))
                    return false;
            }
            // A disaster without actions also gets here, since the loop above had nothing to
            // refuse.
            if (action.isEmpty())
                return true;
            for (const ChecklistActionInfo &step : disaster.action_arr) {
                if (step.type.toLower() == action)
                    return true;
            }
        }
    }
    return false;
}

QString OrganisationIdText(qint64 bizGroupId, qint64 bizDomainId)
{
    if (bizDomainId == 0)
        return QString::number(bizGroupId);
    // Group 12 with domain 3 gives "123", with no separator.
    return QStringLiteral("%1%2").arg(bizGroupId).arg(bizDomainId);
}
