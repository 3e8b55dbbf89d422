#pragma once

#include <QString>

// Report forms far beyond any real template, as another member's tip or a
// task's reply may carry them.

// A title, then `questions` single-choice questions of one option each; the
// first option is chosen and has a text box among its dependent items, which
// come after all questions, followed by the closing "Result".
inline QString ManyQuestionsForm(int questions)
{
    QString form = QStringLiteral("<Report><Title name=\"Subject\" value=\"\" item-id=\"t\"/>");
    for (int n = 0; n < questions; ++n)
        form += QStringLiteral("<Choice name=\"Question %1\" item-id=\"q%1\" type=\"single\" showmode=\"inline\">"
                               "<Option name=\"Yes %1\" item-id=\"y%1\" value=\"%2\"/></Choice>")
                    .arg(n)
                    .arg(n == 0 ? QStringLiteral("1") : QString());
    return form + QStringLiteral("<Selection name=\"Question 0\" item-id=\"q0\"><Group name=\"Yes\" item-id=\"y0\">"
                                 "<Textbox name=\"Why?\" item-id=\"why\" value=\"\"/></Group></Selection>"
                                 "<Result name=\"Thank you\"><Line value=\"Sent.\"/></Result></Report>");
}

// `questions` text questions of one part each, answered or not, after the
// elements `first`.
inline QString TextQuestionsForm(int questions, bool answered, const QString &first = QString())
{
    QString form = QStringLiteral("<Report>") + first;
    for (int n = 0; n < questions; ++n)
        form += QStringLiteral("<Textbox name=\"Question %1: what did you see there?\" item-id=\"q%1\" value=\"%2\" "
                               "length=\"500\"/>")
                    .arg(n)
                    .arg(answered ? QStringLiteral("Answer %1").arg(n) : QString());
    return form + QStringLiteral("</Report>");
}

// A chain of `levels` questions, each chosen option opening a text box and
// the next question; every level is a "Selection" of its own.
inline QString SelectionChainForm(int levels)
{
    QString form = QStringLiteral("<Report><Title name=\"Subject\" value=\"\" item-id=\"t\"/>"
                                  "<Choice name=\"Level 0\" item-id=\"q0\" type=\"single\" showmode=\"inline\">"
                                  "<Option name=\"On\" item-id=\"o0\" value=\"1\"/></Choice>");
    for (int n = 0; n < levels; ++n)
        form += QStringLiteral("<Selection name=\"Level %1\" item-id=\"q%1\"><Group name=\"On\" item-id=\"o%1\">"
                               "<Textbox name=\"Why %1?\" item-id=\"d%1\" value=\"\"/>"
                               "<Choice name=\"Level %2\" item-id=\"q%2\" type=\"single\" showmode=\"inline\">"
                               "<Option name=\"On\" item-id=\"o%2\" value=\"1\"/></Choice></Group></Selection>")
                    .arg(n)
                    .arg(n + 1);
    return form + QStringLiteral("</Report>");
}
