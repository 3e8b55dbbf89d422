/*
 * Turns task data into text for display, with no state between calls. Translations are looked up
 * under fixed context names, which are part of the key and must match the translation files.
 * TaskBoldName returns HTML, as does SubtaskListHeaderText once something is completed, so their
 * labels must render rich text.
 */
#include "tl_task_details_texts.h"

#include "tl_contact_name_less.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

QString TaskBoldName(const QString &name)
{
    QString text = name;
    // Breaks are parked as newlines, or the escaping would turn them into visible text. "A<br>B&C"
    // is escaped as "A\nB&amp;C" and ends as "A<br>B&amp;C".
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    text = text.toHtmlEscaped();
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return (QStringLiteral("<font style=\"font-weight:bold;\">") + text + QStringLiteral("</font> ")).trimmed();
}

QString SubtaskListHeaderText(int completed, int total)
{
    const char *context = "TLMessageCollaborationReportDetails";
    if (total <= 0)
        return QCoreApplication::translate(context, "Sub-task List");
    // With nothing completed the counts stay plain, as in (0/5); from 1 on the first number is
    // green.
    if (completed <= 0)
        return QCoreApplication::translate(context, "Sub-task List (%1/%2)").arg(completed).arg(total);
    const QString counts = QStringLiteral("<span style=\"color:#94da74\">%1</span>/%2").arg(completed).arg(total);
    return QCoreApplication::translate(context, "Sub-task List (%1)").arg(counts);
}

QString JoinedAssigneeNames(const QList<TaskAssigneeInfo> &assignees, qint64 my_id)
{
    QList<TaskAssigneeInfo> sorted = assignees;
    std::sort(sorted.begin(), sorted.end(), [](const TaskAssigneeInfo &a, const TaskAssigneeInfo &b) {
        return ContactNameLessThan(a.userName, b.userName);
    });
    QString mine;
    bool assignedToMe = false;
    QStringList others;
    for (const TaskAssigneeInfo &assignee : sorted) {
        // Takes the first match only; a repeated entry for the same user stays among the others.
        // Sorted names Ann, Bob, Cid with Bob as my_id give "Bob, Ann, Cid".
        if (!assignedToMe && assignee.userId == my_id) {
            mine = assignee.userName;
            assignedToMe = true;
        } else {
            others.append(assignee.userName);
        }
    }
    // Tests the flag and not the name, so an empty own name still takes first place.
    if (assignedToMe)
        others.prepend(mine);
    return others.join(QStringLiteral(", "));
}

QString SubtaskStatusText(int status)
{
    const char *context = "TLMessageSubtaskDetails";
    switch (status) {
    case 0:
        return QCoreApplication::translate(context, "Open");
    case 1:
        return QCoreApplication::translate(context, "In Progress");
    case 2:
        return QCoreApplication::translate(context, "Completed");
    default:
        return QString();
    }
}

QString AssigneeRefusalText(int resultCode)
{
    const char *context = "TLMessageSubtaskDetails";
    switch (resultCode) {
    case 20516:
        return QCoreApplication::translate(context, "Some assignee(s) no longer exist.");
    case 20517:
        return QCoreApplication::translate(context, "Some assignee(s) are no longer in this group.");
    // Covers every other code, 0 included, so this is meant for a reply already known to have
    // failed.
    default:
        return QCoreApplication::translate(context, "An error occurred. Please try again.");
    }
}
