#pragma once

#include "tl_checklist_report.h"
#include "tl_checklist_rules.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class Checklist;
class QTreeWidgetItem;
class TLSendingGuard;
class TLWebEntryTransport;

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
    // The answers the library saved for the leaf, by step key.
    static QHash<QString, ChecklistStepInfo> savedAnswers(const ChecklistActionKey &key);
    // What a report of the open leaf is built from; none while no leaf is open.
    std::optional<ChecklistReportInput> reportInput() const;
    // The report as compact JSON; merges the saved answers into the input's.
    // found tells whether any step of it has a saved answer.
    static QByteArray encodeJSON(ChecklistReportInput &input, bool *found);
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
    // The wait for a submission: the busy overlay and its guard timer.
    TLSendingGuard *sendGuard;
    TLWebEntryTransport *transport;
    int sendTimeoutMs = 120000;

public slots:
    void onSendTimeout();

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
