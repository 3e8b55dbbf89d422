#pragma once

#include "decoders/tl_checklist_decoders.h"

#include <QList>
#include <QString>
#include <QStringList>

// Whether a checklist of the organisation applies to an alert for this user.
// The alert type is "crisis" or "crisis:action" (split at the last ":").
// The roles' checklists are tried in order; a role's disaster of the crisis
// applies when every one of its actions names a building of the user ("all
// building", one of the organisation's buildings, or the user's own, letter
// case aside) and, for an action, one of its actions is that action. An
// action without such a building makes the whole answer false at once.
bool ChecklistApplies(const QString &alertType, const QList<BllGetChecklistRoleInfoStructOut> &roles,
                      const QStringList &buildings, const QString &ownBuilding);

// The organisation id the client compares VIP ids with: the decimal group id,
// followed by the decimal domain id unless that is 0.
QString OrganisationIdText(qint64 bizGroupId, qint64 bizDomainId);
