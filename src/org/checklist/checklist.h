#pragma once

#include "tl_basic_dialog.h"

// The checklists window. Created on first use; closing it destroys it.
class Checklist : public BasicDialog
{
    Q_OBJECT

public:
    static Checklist *GetInstance();
    static bool HasInstance();
    // Reloads the window's data.
    void update();
    // Whether a checklist exists for the crisis key (type, or type:action).
    bool HasCrisisType(const QString &crisis_key);
    // Opens the checklist of the crisis type.
    void ShowChecklistByCrisisAction(const QString &alert_type);

private:
    Checklist();
    ~Checklist() override;
};
