#include "tl_report_answer_budget.h"

#include "tl_log_line.h"

bool ReportAnswerBudget::TakeAnswer()
{
    if (!Spent()) {
        ++answers;
        return true;
    }
    if (!logged)
        TL_LOG_WARN << "no more than" << kMaxAnswers << "dependent answers are shown; the rest are left out";
    logged = true;
    return false;
}
