#pragma once

#include "report_form/tl_report_panel_budget.h"

// What one submitted report builds of its dependent answers. Its panels are
// bounded as a form's are, but one panel can hold any number of answers: a
// question named again and again among its own dependent items fills every
// panel with option lines that each open one more. So the report also stops
// building answers (option lines, texts, text boxes, times and questions
// under a chosen option) past a total that no real report reaches; it shows
// what it has built.
struct ReportAnswerBudget
{
    static constexpr int kMaxAnswers = 256;

    // A place for one more answer; false past the total (logged once).
    bool TakeAnswer();
    bool Spent() const { return answers >= kMaxAnswers; }

    ReportPanelBudget panels;
    int answers = 0;
    bool logged = false;
};
