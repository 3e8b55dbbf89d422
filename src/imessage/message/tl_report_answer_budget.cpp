/*
 * Counts the dependent answers built for one report and refuses more at 256, with each kind of
 * omission logged once.
 */
#include "tl_report_answer_budget.h"

#include "report_form/tl_report_preview_choice.h"
#include "tl_log_line.h"

bool ReportAnswerBudget::HasRoom()
{
    if (answers < kMaxAnswers)
        return true;
    if (!logged)
        TL_LOG_WARN << "no more than" << kMaxAnswers << "dependent answers are shown; the rest are left out";
    logged = true;
    return false;
}

bool ReportAnswerBudget::TakeAnswer()
{
    // The 256th answer raises the count from 255 to 256; the next is refused and leaves it
    // unchanged.
    if (!HasRoom())
        return false;
    ++answers;
    return true;
}

void ReportAnswerBudget::LeaveOutTooDeep(const QString &itemId)
{
    if (!depth_logged)
        TL_LOG_INFO << "dependent answers deeper than" << kMaxReportPanelDepth << "levels are not shown:" << itemId;
    depth_logged = true;
}
