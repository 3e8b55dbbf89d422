#pragma once

#include "tl_checklist_rules.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Checklist;
class QTreeWidgetItem;

// The model of the Checklists window: the user's context, the tree of roles,
// crisis types, actions and buildings, and the steps of the open leaf.
class ChecklistPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ChecklistPrivate(Checklist *window);
    ~ChecklistPrivate() override;

    void init();
    void initChecklistEx(const ChecklistRoleEntry *entry);
    void clearTree();
    // The crisis-filtered tree: only the actions answering the key.
    void initForCrisis(const QString &key);
    void loadAnswers(const ChecklistActionKey &key);
    void buildSteps(const ChecklistActionKey &key);
    void addStep(const QString &prefix, const ChecklistCheckItemInfo &item);

    QString myRole;
    QString myBuilding;
    QString unitId;
    QString workspace;
    QString reportUrl;
    QHash<QString, ChecklistStepInfo> answers;
    QTreeWidgetItem *currentItem = nullptr;
    std::vector<std::unique_ptr<ChecklistRoleEntry>> roleEntries;
    QList<ChecklistBuildingInfo> currentBuildings;
    QStringList myBuildings;
    QHash<QTreeWidgetItem *, ChecklistActionKey> actionKeys;

private:
    // Forgets the tree and the open leaf, reloads the context; the roles.
    QList<ChecklistRoleItemInfo> reload();
    void loadContext();
    void loadBuildings();
    QTreeWidgetItem *addRoleItem(const QString &name, bool upToDate);
    QTreeWidgetItem *addCrisisItem(QTreeWidgetItem *role, const QString &type);
    // The action's item and its building leaves; null when no building applies.
    QTreeWidgetItem *addAction(QTreeWidgetItem *crisis, const QString &role, const QString &crisisType,
                               const ChecklistActionInfo &action);

    Checklist *window_;
};
