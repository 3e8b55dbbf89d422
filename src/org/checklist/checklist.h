#pragma once

#include "tl_basic_dialog.h"

#include <QStringList>

// The checklists window. Created on first use; closing it destroys it.
class Checklist : public BasicDialog
{
    Q_OBJECT

public:
    static Checklist *GetInstance();
    static bool HasInstance();
    // Reloads the window's data.
    void update();
    // Opens the checklist of the crisis type.
    void ShowChecklistByCrisisAction(const QString &alert_type);
    // Whether the user's role and building have a checklist of the crisis
    // key (a type, or "type:action").
    bool HasCrisisType(const QString &crisis_key) const;
    // The crisis types that have a checklist, until the checklists load
    // their own; and the types asked to be shown so far.
    void SetCrisisTypes(const QStringList &types) { m_crisisTypes = types; }
    QStringList ShownCrisisTypes() const { return m_shown; }

private:
    Checklist();
    ~Checklist() override;

    QStringList m_crisisTypes;
    QStringList m_shown;
};
