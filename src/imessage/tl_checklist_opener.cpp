/*
 * Keeps one opener function for the whole process, where a later install replaces the earlier one;
 * until one is set, opening a checklist only writes a log line.
 */
#include "tl_checklist_opener.h"

#include "tl_log_line.h"

namespace {

ChecklistOpener &opener()
{
    static ChecklistOpener installed;
    return installed;
}

} // namespace

void SetChecklistOpener(ChecklistOpener checklistOpener)
{
    opener() = std::move(checklistOpener);
}

void OpenChecklistByCrisisAction(const QString &alert_type)
{
    if (opener())
        opener()(alert_type);
    else
        TL_LOG_INFO << "no checklist window for" << alert_type;
}
