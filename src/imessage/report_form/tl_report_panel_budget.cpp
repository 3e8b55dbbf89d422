/*
 * Counts the panels that are open: Take adds one while there is room, and a refusal leaves the
 * count unchanged.
 */
#include "tl_report_panel_budget.h"

#include "tl_log_line.h"

bool ReportPanelBudget::Take()
{
    if (open < kMaxPanels) {
        ++open;
        return true;
    }
    if (!logged)
        TL_LOG_WARN << "no more than" << kMaxPanels << "panels of dependent items are shown; the rest are left out";
    logged = true;
    return false;
}
