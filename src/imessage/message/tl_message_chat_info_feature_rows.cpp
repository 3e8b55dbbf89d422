// The rows of the safety features' events: check-ins, roster events, tasks,
// map shares, assessments, member changes and tip or bully reports.
#include "tl_message_chat_info.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_feature_row_texts.h"
#include "tl_log_line.h"
#include "tl_message_chat_info_item.h"

#include <algorithm>

using namespace feature_row_text;

namespace {

// Asks the controller on every call and keeps nothing, so a row built after a change of user
// compares against the new id.
qint64 SignedInUserId()
{
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    return user.user_id;
}

// Takes any list whose entries have a group_name, which lets the forward and escalation lists of
// the reports share it although their types may differ.
template <typename Groups>
QStringList NamesOf(const Groups &groups)
{
    QStringList names;
    for (const auto &group : groups)
        names << group.group_name;
    return names;
}

// The first line of a report row and its title below it.
template <typename Report>
QString ReportHead(const Report &report)
{
    // The title is escaped here before it is joined, so callers must add the result to their rich
    // text as it is and not escape it again. An empty title leaves no blank line behind.
    QString text = CategoryLine(report.report_tpl_type, report.report_type);
    if (!report.report_title.isEmpty())
        text += QStringLiteral("<br>") + LineEscape(report.report_title);
    return text;
}

} // namespace

// Makes and lays out the row but neither checks for an earlier row of the same notice nor places
// it. A builder that wants one row per id must check rows_ first, and each must end with
// FinishFeatureRow or PlaceRow, or the row never joins the list.
TLMessageChatInfoItem *TLMessageChatInfo::NewFeatureRow(int rowKind, const NoticeInfoStruct &notice)
{
    TLMessageChatInfoItem *row = NewRow();
    row->SetupPackageLayout(rowKind, notice.group_id, false, 1);
    return row;
}

// nameKind is the row kind that shows the sender's name and ownKind the one whose live rows pull
// the view down; 0 for either switches that off for the kinds used here. With 13 and 12, as for a
// roster event start, a live row of kind 13 gets the name and leaves the view alone, a live row of
// kind 12 scrolls down without a name, and a history row never scrolls.
void TLMessageChatInfo::FinishFeatureRow(TLMessageChatInfoItem *row, const QString &text,
                                         const NoticeInfoStruct &notice, bool history, int rowKind, int nameKind,
                                         int ownKind)
{
    row->SetPackageText(text.trimmed(), 1);
    if (rowKind == nameKind)
        row->SetNameText(notice.sender_name);
    PlaceRow(row, notice, history, !history && rowKind == ownKind);
}

// Uses the check-in layout in place of the package frame, and hands over the whole start record
// instead of a text built here.
void TLMessageChatInfo::onAddCheckInInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupCheckInLayout(rowKind, notice.group_id);
    connect(row, &TLMessageChatInfoItem::SigReportCheckIn, this, &TLMessageChatInfo::SigReportCheckIn);
    row->SetCheckInInfo(notice.check_in_start_json);
    if (rowKind == 1)
        ConnectNameClicks(row, notice);
    PlaceRow(row, notice, history, !history && rowKind == 2);
    // Must follow PlaceRow, which sets the row's time itself; the send time in the check-in record
    // then replaces it.
    row->SetTimeText(GetSendTimer(notice.check_in_start_json.send_time));
}

// Builds the rows of three notice types, each reading a different record of the notice: 202 the
// report, 203 the close and 999 the start record. Both check-in signals are relayed for all three.
void TLMessageChatInfo::onCheckInReport(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    connect(row, &TLMessageChatInfoItem::SigCommentCheckIn, this, &TLMessageChatInfo::SigCommentCheckIn);
    connect(row, &TLMessageChatInfoItem::SigReportCheckIn, this, &TLMessageChatInfo::SigReportCheckIn);
    QString logged;
    if (notice.notice_type == 202) {
        const CheckInReportInfoJsonStruct &report = notice.check_in_report_json;
        const QString subject = Highlight(AngleEscape(report.check_in_subject));
        // Ownership is decided by the sender's id and not by the row kind, as reports of every
        // sender share one centred kind.
        const bool own = notice.sender_id == SignedInUserId();
        QString name;
        if (own) {
            MessageGroupStateInfoStruct state;
            // The user's own reports carry the nickname used in this group, which has to be
            // fetched from the group state.
            BLLController::GetInstance()->BllGetNoticeGroupStateInfo(static_cast<quint64>(notice.group_id), &state);
            name = state.nick_name;
        } else {
            // Falls back to the sender's name when the report does not say who made it.
            name = report.report_by_user_name.isEmpty() ? notice.sender_name : report.report_by_user_name;
        }
        name = AngleEscape(name);
        const QString time = GetSendTimer(report.report_time);
        const int users = report.report_users.size();
        QString text;
        // Picks the sentence by who reported and for how many. A report sent by someone else is
        // always worded as made for the signed-in user, so the user count matters just for own
        // reports.
        if (!own) {
            // The values go into one arg call, which fills all places in a single pass; a name
            // that contains something like %2 is then not taken for a placeholder, as it could be
            // with chained calls.
            text = tr("%1 has reported the Check In (%2) for you, %3").arg(name, subject, time);
        } else if (users < 1 || (users == 1 && !report.report_by_user_name.isEmpty() &&
                                 report.report_by_user_id == report.report_users.first().id)) {
            // Same wording as the self-report above, for a single user when the record names no
            // reporter and the ids are not compared.
            text = tr("%1 has reported the Check In (%2), %3").arg(name, subject, time);
        } else if (users == 1 && report.report_by_user_name.isEmpty()) {
            text = name + tr(" has reported the Check In (") + subject + QStringLiteral("), ") + time;
        } else if (users == 1) {
            text = tr("%1 has reported the Check In (%2) for %3 user, %4").arg(name, subject, QString::number(1), time);
        } else {
            text = tr("%1 has reported the Check In (%2) for %3 users, %4")
                       .arg(name, subject, QString::number(users), time);
        }
        row->SetPackageText(text.trimmed(), 1);
    } else if (notice.notice_type == 203) {
        const CheckInCloseInfoJsonStruct &close = notice.check_in_close_json;
        // This text holds a plain newline and no markup, so it is passed with 0, whereas the
        // sentences of the other two types are escaped piece by piece and passed with 1.
        logged = close.check_in_subject + QLatin1Char('\n') + tr("Action: End");
        row->SetPackageText(logged, 0);
        // Sets the name directly because this builder ends in PlaceRow and not in
        // FinishFeatureRow; no private chat is connected to it.
        if (rowKind == 5)
            row->SetNameText(notice.sender_name);
    } else if (notice.notice_type == 999) {
        const CheckInStartInfoJsonStruct &start = notice.check_in_start_json;
        const QString text = tr("%1 has restarted the Check In (%2), %3")
                                 .arg(AngleEscape(start.sender_name), Highlight(AngleEscape(start.check_in_subject)),
                                      GetSendTimer(start.send_time));
        row->SetPackageText(text.trimmed(), 1);
    }
    TL_LOG_DEBUG << logged;
    // Kind 4 is the user's own ended check-in. Reports and restarts use kind 3 and so never move
    // the view.
    PlaceRow(row, notice, history, !history && rowKind == 4);
    // As with the start row, the time of the event overrides the one PlaceRow has just set, so
    // this has to stay after it.
    if (notice.notice_type == 203)
        row->SetTimeText(GetSendTimer(notice.check_in_close_json.close_time));
}

void TLMessageChatInfo::onAddRosterEventStartInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    connect(row, &TLMessageChatInfoItem::SigReportRosterEvent, this, &TLMessageChatInfo::SigReportRosterEvent);
    // Trimmed before Bold wraps it, because spaces inside the markup would survive the trim in
    // FinishFeatureRow and show inside the brackets.
    const QString title = Bold(LineEscape(notice.roster_event_json.information).trimmed());
    FinishFeatureRow(row, tr("Roster Event [%1]").arg(title), notice, history, rowKind, 13, 12);
}

void TLMessageChatInfo::onAddRosterEventCloseInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    const QString title = Bold(LineEscape(notice.roster_event_json.information).trimmed());
    FinishFeatureRow(row, tr("The roster event [%1] has ended.").arg(title), notice, history, rowKind, 15, 14);
}

void TLMessageChatInfo::onAddTaskmStartInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    connect(row, &TLMessageChatInfoItem::SigCrewlyStartView, this, &TLMessageChatInfo::SigCrewlyStartView);
    const TaskmStartInfoJsonStruct &task = notice.taskm_start_json;
    // The name and the information are joined first and go through LineEscape together at the end,
    // so neither may be escaped here already.
    QString text = task.taskm_name;
    if (!task.handle_information.isEmpty())
        text += QStringLiteral("<br>") + tr("Information: ") + task.handle_information;
    FinishFeatureRow(row, LineEscape(text), notice, history, rowKind, 19, 18);
}

void TLMessageChatInfo::onAddTaskmCloseInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    connect(row, &TLMessageChatInfoItem::SigCrewlyCloseView, this, &TLMessageChatInfo::SigCrewlyCloseView);
    const TaskmCloseInfoJsonStruct &task = notice.taskm_close_json;
    // The action line is part of the text even when there is no information, which tells a
    // completed task from a started one.
    QString text = task.taskm_name + QStringLiteral("<br>") + tr("Action: Complete");
    if (!task.handle_information.isEmpty())
        text += QStringLiteral("<br>") + tr("Information: %1").arg(task.handle_information);
    FinishFeatureRow(row, LineEscape(text), notice, history, rowKind, 21, 20);
}

// Handles three notice types that share the centred kind but differ in record, sentence and the
// view that opens. The details signal is connected per type, so a row can ask just for the view
// that fits its record.
void TLMessageChatInfo::onAddTaskmInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    const QString who = AngleEscape(notice.sender_name);
    const QString time = GetSendTimer(notice.send_time);
    // Works on any of the three task records, since each has both names. Both parts are escaped
    // here, so the result can go straight into Highlight or a sentence: task "Evacuation" with
    // sub-task "Check rooms" gives "Evacuation: Check rooms".
    const auto taskOf = [](const auto &record) {
        return AngleEscape(record.taskm_name) + QStringLiteral(": ") + AngleEscape(record.task_name);
    };
    QString text;
    if (notice.notice_type == 205) {
        connect(row, &TLMessageChatInfoItem::SigCrewlySubmitView, this, &TLMessageChatInfo::SigCrewlySubmitView);
        const TaskmTaskStatusSubmitInfoJsonStruct &submit = notice.taskm_task_status_submit_json;
        const QString task = taskOf(submit);
        // The submitted action is an index into this list, so the order matters: 1 gives "In
        // Progress".
        const QStringList statuses{QStringLiteral("Open"), QStringLiteral("In Progress"), QStringLiteral("Completed")};
        // The range check guards the at() call, which must not get an index outside the list. A
        // value such as -1 or 3 leads to a row with just the task names.
        if (submit.submit_action >= 0 && submit.submit_action < statuses.size()) {
            text = tr("%1 has set the status to %2 for the sub-task (%3), %4")
                       .arg(who, Bold(statuses.at(submit.submit_action)), Highlight(task), time);
        } else {
            text = task;
        }
    } else if (notice.notice_type == 207) {
        const TaskmTaskAssigneeEditInfoJsonStruct &edit = notice.taskm_task_assignee_edit_json;
        const qint64 me = SignedInUserId();
        // One notice can list changes for several assignees; the row speaks to the signed-in user,
        // so that user's first entry decides the wording.
        const auto mine = std::find_if(edit.edit_info.begin(), edit.edit_info.end(),
                                       [me](const TaskmAssigneeEditInfo &entry) { return entry.assignee_user_id == me; });
        // The end check has to come first, as the iterator may be dereferenced only when an entry
        // was found. An edit_type of 1 is an assignment.
        if (mine != edit.edit_info.end() && mine->edit_type == 1) {
            connect(row, &TLMessageChatInfoItem::SigCrewlyAssigneeEditView, this,
                    &TLMessageChatInfo::SigCrewlyAssigneeEditView);
            text = tr("%1 has assigned the sub-task (%2) to you, %3").arg(who, Highlight(taskOf(edit)), time);
        } else {
            text = tr("%1 has removed you from the sub-task (%2), %3").arg(who, taskOf(edit), time);
            // The edit view is not connected in this branch, so the row's view action is switched
            // off to match.
            row->SetViewEnabled(false);
        }
    } else if (notice.notice_type == 208) {
        connect(row, &TLMessageChatInfoItem::SigCrewlyTaskCompletedView, this,
                &TLMessageChatInfo::SigCrewlyTaskCompletedView);
        text = tr("All previous task(s) of the sub-task (%1) have been completed, %2")
                   .arg(Highlight(taskOf(notice.taskm_previous_task_completed_json)), time);
    }
    // Neither a name nor following applies to these centred rows: the sender is already part of
    // the sentence where it matters, and a live one leaves the scroll position alone.
    FinishFeatureRow(row, text, notice, history, rowKind, 0, 0);
}

void TLMessageChatInfo::onAddMapShareStartInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    connect(row, &TLMessageChatInfoItem::SigMapShareView, this, &TLMessageChatInfo::SigMapShareView);
    const MapShareInfoStruct &map = notice.map_share_json;
    QString text = map.map_name;
    if (!map.information.isEmpty())
        text += QStringLiteral("<br>") + tr("Information: ") + map.information;
    // Kind 24 shows the sender's name; kind 23 is the user's own and scrolls down when live.
    FinishFeatureRow(row, LineEscape(text), notice, history, rowKind, 24, 23);
}

void TLMessageChatInfo::onAddMapShareCloseInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    const MapShareInfoStruct &map = notice.map_share_json;
    // Start and close read the same map record, so this action line is what sets the two texts
    // apart.
    QString text = map.map_name + tr("<br>Action: Unshare");
    if (!map.information.isEmpty())
        text += QStringLiteral("<br>") + tr("Information: ") + map.information;
    FinishFeatureRow(row, LineEscape(text), notice, history, rowKind, 26, 25);
}

// The assessment, member-change and report builders add a row for every
// delivery, so each step of the event shows; the hash keeps the newest.

void TLMessageChatInfo::onAddAssessmentStartInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    connect(row, &TLMessageChatInfoItem::SigAssessmentStartInfo, this, &TLMessageChatInfo::SigAssessmentStartInfo);
    const AssessmentStartInfoJsonStruct &assessment = notice.assessment_start_json;
    QString text = assessment.assessment_name;
    if (!assessment.handle_information.isEmpty())
        text += QStringLiteral("<br>") + tr("Information: ") + assessment.handle_information;
    // Kind 39 is handled like the own kind 27: passing it as ownKind makes a live row of either
    // scroll down. Kind 28 gets the sender's name and stays put.
    FinishFeatureRow(row, LineEscape(text), notice, history, rowKind, 28, rowKind == 39 ? 39 : 27);
}

void TLMessageChatInfo::onAddAssessmentCloseInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    connect(row, &TLMessageChatInfoItem::SigAssessmentCloseInfo, this, &TLMessageChatInfo::SigAssessmentCloseInfo);
    const AssessmentCloseInfoJsonStruct &assessment = notice.assessment_close_json;
    QString text = assessment.assessment_name + QStringLiteral("<br>") + tr("Action: Complete");
    if (!assessment.handle_information.isEmpty())
        text += QStringLiteral("<br>") + tr("Information: ") + assessment.handle_information;
    // The same pairing as for the start, with 41 beside 29 for scrolling and 30 for the name.
    FinishFeatureRow(row, LineEscape(text), notice, history, rowKind, 30, rowKind == 41 ? 41 : 29);
}

void TLMessageChatInfo::onAddMemberChangeInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    QStringList users;
    for (const GroupMembersChangeUserInfo &user : notice.group_members_change_Json.users)
        users << user.name;
    // The names are joined, then escaped, then highlighted. Escaping after Highlight would turn
    // its markup into visible characters.
    const QString names = Highlight(AngleEscape(NameList(users)));
    const QString time = GetSendTimer(notice.send_time);
    QString text;
    // 211 is a join and 212 a leave. Both take their names from the member list of the notice, not
    // from its sender, who may be someone else.
    if (notice.notice_type == 211)
        text = tr("%1 has joined this group, %2").arg(names, time);
    else if (notice.notice_type == 212)
        text = tr("%1 has Left this group, %2").arg(names, time);
    FinishFeatureRow(row, text, notice, history, rowKind, 0, 0);
}

// Shows three ways a report can reach the group, told apart by report_kind: 1 new, 5 forwarded and
// 7 escalated. Each has its own record in the notice, and the latter two add the groups it came
// from.
void TLMessageChatInfo::onAddTipReportInInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    connect(row, &TLMessageChatInfoItem::SigReportNewInfo, this, &TLMessageChatInfo::SigReportNewInfo);
    connect(row, &TLMessageChatInfoItem::SigReportForwardFromInfo, this, &TLMessageChatInfo::SigReportForwardFromInfo);
    connect(row, &TLMessageChatInfoItem::SigReportEscalationFromInfo, this,
            &TLMessageChatInfo::SigReportEscalationFromInfo);
    // ConnectNameClicks supplies both the name and the private chat for the other side's row,
    // which is why FinishFeatureRow gets 0 as its name kind below.
    if (rowKind == 35)
        ConnectNameClicks(row, notice);
    QString text;
    if (notice.report_kind == 1) {
        text = ReportHead(notice.report_new);
    } else if (notice.report_kind == 5) {
        const TipOrBullyReportForwardFromInfoStruct &report = notice.report_forward_from;
        text = ReportHead(report);
        // The sorted names are escaped after joining, and the line is left out entirely when no
        // source group is given. The head is already escaped and stays untouched.
        if (!report.forward_from.isEmpty())
            text += tr("<br>Forwarded from: ") + LineEscape(NameList(onGrupNameListSort(NamesOf(report.forward_from))));
    } else if (notice.report_kind == 7) {
        const TipOrBullyReportEscalationFromInfoStruct &report = notice.report_escalation_from;
        text = ReportHead(report);
        if (!report.escalation_from.isEmpty())
            text += tr("<br>Escalation from: ") +
                    LineEscape(NameList(onGrupNameListSort(NamesOf(report.escalation_from))));
    }
    // Kind 34 is the user's own side, so just its live rows scroll the list down.
    FinishFeatureRow(row, text, notice, history, rowKind, 0, 34);
}

void TLMessageChatInfo::onAddTipReportCloseInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    connect(row, &TLMessageChatInfoItem::SigReportCloseInfo, this, &TLMessageChatInfo::SigReportCloseInfo);
    if (rowKind == 37)
        ConnectNameClicks(row, notice);
    // Just the type, title and action are shown; whatever else the close record holds is left to
    // the view opened from the row.
    const QString text = ReportHead(notice.report_close) + QStringLiteral("<br>") + tr("Action: Close");
    FinishFeatureRow(row, text, notice, history, rowKind, 0, 36);
}

// Reports progress as one sentence per step, chosen by report_kind: 3 opened, 4 commented, 6
// forwarded on. The person and the time come from the record of that step, not from the notice's
// sender and send time.
void TLMessageChatInfo::onAddTipReportProcessInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    TLMessageChatInfoItem *row = NewFeatureRow(rowKind, notice);
    connect(row, &TLMessageChatInfoItem::SigReportOpenInfo, this, &TLMessageChatInfo::SigReportOpenInfo);
    connect(row, &TLMessageChatInfoItem::SigReportCommentInfo, this, &TLMessageChatInfo::SigReportCommentInfo);
    connect(row, &TLMessageChatInfoItem::SigReportForwardToInfo, this, &TLMessageChatInfo::SigReportForwardToInfo);
    // Unlike ReportHead, this puts type and title on one line, for use in the middle of a
    // sentence, and takes the type text as it stands. Type "Bullying" with title "Bus stop" reads
    // "Bullying: Bus stop". Both parts are escaped before Highlight adds its markup.
    const auto what = [](const auto &report) {
        return Highlight(LineEscape(report.report_type) + QStringLiteral(": ") + LineEscape(report.report_title));
    };
    const auto who = [](const auto &report) { return LineEscape(report.handle_user_name); };
    QString text;
    if (notice.report_kind == 3) {
        const TipOrBullyReportOpenInfoStruct &report = notice.report_open;
        text = tr("%1 has opened the report (%2), %3").arg(who(report), what(report), GetSendTimer(report.handle_time));
    } else if (notice.report_kind == 4) {
        const TipOrBullyReportCommentInfoStruct &report = notice.report_comment;
        text = tr("%1 has added comments to the report (%2), %3")
                   .arg(who(report), what(report), GetSendTimer(report.handle_time));
    } else if (notice.report_kind == 6) {
        const TipOrBullyReportForwardToInfoStruct &report = notice.report_forward_to;
        // All four values are filled in one pass here too, so a percent sign in a title or group
        // name cannot shift the group or the time to the wrong place.
        text = tr("%1 has forwarded the report (%2) to the group (%3), %4")
                   .arg(who(report), what(report),
                        LineEscape(NameList(onGrupNameListSort(NamesOf(report.forward_to)))),
                        GetSendTimer(report.handle_time));
    }
    // The sentence already says who acted, so no name is set, and these rows never pull the view
    // down.
    FinishFeatureRow(row, text, notice, history, rowKind, 0, 0);
}
