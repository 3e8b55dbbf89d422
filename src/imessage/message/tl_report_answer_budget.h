#pragma once

#include "report_form/tl_report_panel_budget.h"

#include <QString>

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

    // Whether one more answer fits; that the rest are left out is logged
    // the first time one does not.
    bool HasRoom();
    // A place for one more answer; false past the total.
    bool TakeAnswer();
    // Answers nested past the depth limit are logged once a report.
    void LeaveOutTooDeep(const QString &itemId);

    ReportPanelBudget panels;
    int answers = 0;
    bool logged = false;
    bool depth_logged = false;
};
