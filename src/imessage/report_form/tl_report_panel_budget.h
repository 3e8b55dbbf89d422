#pragma once

#include "tl_report_part_budget.h"

// The dependent panels one form or report has open. Panels nest only so
// deep, but a template can make every level open several (a pre-chosen
// option whose group holds questions that open that group again), so a form
// also stops opening panels past a total that no real template reaches; it
// shows what it has opened. The form's parts are counted with them.
struct ReportPanelBudget
{
    static constexpr int kMaxPanels = 256;

    // A place for one more panel; false past the total (logged once).
    bool Take();
    // A removed panel gives its place back.
    void GiveBack() { --open; }

    int open = 0;
    bool logged = false;
    ReportPartBudget parts;
};
