/*
 * Turns a notice into one translated line and shows it in a painted bar with a label and a button.
 * NoticeSummary picks the wording by notice type and then by status code or record, and
 * SetTipNotice flattens, indents and elides that text before it reaches the label. The eliding
 * uses the width last given to SetListWidth, so that call has to come first. Clicks on the button,
 * the label or the bar itself all leave through SigClickButton.
 */
#include "tl_message_tips_window.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_group_name_order.h"
#include "tl_label.h"
#include "tl_message_tip_parts.h"
#include "tl_text_helpers.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

// Gives the free functions here the class's translation context. The context name has to match the
// one in the translation files, or Qt hands back the English source text.
QString Tr(const char *text)
{
    return QCoreApplication::translate("TLMessageTipsWindow", text);
}

// Works on any record with a report_tpl_type field. A type other than 0 or 1 gives an empty
// string, which NoticeSummary passes on as "no summary".
template <typename Report>
QString TipOrBullyText(const Report &report)
{
    if (report.report_tpl_type == 0)
        return Tr("You have a tip report message.");
    if (report.report_tpl_type == 1)
        return Tr("You have a bully report message.");
    return QString();
}

template <typename Report>
QString ReportTitle(const Report &report)
{
    return report.report_type + QStringLiteral(": ") + report.report_title;
}

// report_kind tells which report member of the notice to read; the others are not touched. Kinds
// 1, 2, 5 and 7 give a neutral sentence, while 3, 4 and 6 name the user who acted and the report.
QString ReportSummary(const NoticeInfoStruct &n)
{
    switch (n.report_kind) {
    case 1:
        return TipOrBullyText(n.report_new);
    case 2:
        return TipOrBullyText(n.report_close);
    case 5:
        return TipOrBullyText(n.report_forward_from);
    case 7:
        return TipOrBullyText(n.report_escalation_from);
    case 3:
        // The two-argument arg() fills both places in one pass, so a "%2" inside a user name stays
        // plain text. Chained arg() calls would replace it with the title.
        return Tr("%1 has opened the report (%2)").arg(n.report_open.handle_user_name, ReportTitle(n.report_open));
    case 4:
        return Tr("%1 has added comments to the report (%2)")
            .arg(n.report_comment.handle_user_name, ReportTitle(n.report_comment));
    case 6: {
        QStringList groups;
        for (const auto &group : n.report_forward_to.forward_to)
            groups << group.group_name;
        // Sorts a local list of names, so the notice's own order of groups stays as it was.
        std::sort(groups.begin(), groups.end(), GroupNameLessThan);
        return Tr("%1 has forwarded the report (%2) to the group (%3)")
            .arg(n.report_forward_to.handle_user_name, ReportTitle(n.report_forward_to), groups.join(QStringLiteral(", ")));
    }
    default:
        return QString();
    }
}

// Words an assignee change from the signed-in user's point of view. The first entry with the
// user's id decides: with entries for user 7 (type 2) and user 9 (type 1), user 9 reads "Sub-task
// Assigned" and user 7 "Removed You from Sub-task". The removal text is the starting value and is
// replaced only by an entry of type 1.
QString AssigneeSummary(const TaskmTaskAssigneeEditInfoJsonStruct &edit)
{
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    const char *text = "Removed You from Sub-task (%1: %2)";
    for (const TaskmAssigneeEditInfo &entry : edit.edit_info) {
        if (entry.assignee_user_id == user.user_id) {
            if (entry.edit_type == 1)
                text = "Sub-task Assigned (%1: %2)";
            break;
        }
    }
    return Tr(text).arg(edit.taskm_name, edit.task_name);
}

} // namespace

TLMessageTipsWindow::TLMessageTipsWindow(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , button_(NewTipIconButton(this, ":./common/unread_icon_down.png"))
    , label_(NewTipLabel(this))
{
    // Whatever PaintTipBar leaves unpainted shows what lies beneath the bar.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(ScaleTruncated(8, dpi_scale_));
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the spare width to the label's cell, which keeps the button at the
    // right edge.
    layout->addWidget(label_, 1, Qt::AlignLeft);
    layout->addWidget(button_, 0, Qt::AlignRight);
    connect(button_, &QPushButton::clicked, this, &TLMessageTipsWindow::SigClickButton);
    connect(label_, &TLLabel::clicked, this, &TLMessageTipsWindow::SigClickButton);
}

TLMessageTipsWindow::~TLMessageTipsWindow() = default;

QString TLMessageTipsWindow::NoticeSummary(const NoticeInfoStruct &n)
{
    const QString &sender = n.sender_name;
    switch (n.notice_type) {
    case 1:
        // For type 1 the status code says which record holds the text. An unknown code falls back
        // to sender and message, whereas types 15 and 17 give an empty string for codes they don't
        // know.
        switch (n.status_code) {
        case 17:
            return Tr("Calendar: %1").arg(n.calendar.subject);
        case 18:
            return Tr("%1: %2").arg(sender, n.calendar.subject);
        case 19:
            return Tr("%1: %2").arg(sender, n.news_share.subject);
        case 20:
            return Tr("Roster Event Started: %1").arg(n.roster_event_json.information);
        case 21:
            return Tr("Roster Event Ended: %1").arg(n.roster_event_json.information);
        case 22:
            return Tr("Map Shared: %1").arg(n.map_share_json.map_name);
        case 23:
            return Tr("Map Unshared: %1").arg(n.map_share_json.map_name);
        default:
            return Tr("%1: %2").arg(sender, n.msg);
        }
    case 2:
        return Tr("%1: [Audio]").arg(sender);
    case 3:
        return Tr("%1: [Video]").arg(sender);
    case 4:
        return Tr("%1: [Image]").arg(sender);
    case 5:
        return Tr("%1: [File]").arg(sender);
    case 7:
        return Tr("%1: [Location]").arg(sender);
    case 15:
        if (n.status_code == 3)
            return Tr("Alert: %1").arg(n.alert_type);
        // Only the release text tells a drill from a real alert; status 3 has one wording for
        // both.
        if (n.status_code == 4)
            return (n.drill ? Tr("Drill Alert Released: %1") : Tr("Alert Released: %1")).arg(n.alert_type);
        return QString();
    case 17:
        if (n.status_code == 1)
            return Tr("Panic: %1").arg(sender);
        if (n.status_code == 2)
            return Tr("Quit Panic: %1").arg(sender);
        if (n.status_code == 5)
            return Tr("%1: %2").arg(sender, n.panic_msg);
        return QString();
    case 18:
        return ReportSummary(n);
    case 201:
        return Tr("Check In Started: %1").arg(n.check_in_start_json.check_in_subject);
    // A restart reads the same record as the start, type 201.
    case 999:
        return Tr("Check In Restart: %1").arg(n.check_in_start_json.check_in_subject);
    case 202:
        return Tr("Reported Check In: %1").arg(n.check_in_report_json.check_in_subject);
    case 203:
        return Tr("Check In Ended: %1").arg(n.check_in_close_json.check_in_subject);
    case 204:
        return Tr("Task Started: %1").arg(n.taskm_start_json.taskm_name);
    case 205:
        return Tr("Sub-task Status Updated (%1: %2)")
            .arg(n.taskm_task_status_submit_json.taskm_name, n.taskm_task_status_submit_json.task_name);
    case 206:
        return Tr("Task Completed: %1").arg(n.taskm_close_json.taskm_name);
    case 207:
        return AssigneeSummary(n.taskm_task_assignee_edit_json);
    case 208:
        return Tr("Sub-task Ready to Start (%1: %2)")
            .arg(n.taskm_previous_task_completed_json.taskm_name, n.taskm_previous_task_completed_json.task_name);
    case 209:
        // Type 2 takes the threat wording and every other value the site wording, here and for the
        // completed notice below.
        return (n.assessment_start_json.assessment_type == 2 ? Tr("Threat Assessment Started: %1")
                                                              : Tr("Site Assessment Started: %1"))
            .arg(n.assessment_start_json.assessment_name);
    case 210:
        return (n.assessment_close_json.assessment_type == 2 ? Tr("Threat Assessment Completed: %1")
                                                              : Tr("Site Assessment Completed: %1"))
            .arg(n.assessment_close_json.assessment_name);
    case 213:
        return sender + QStringLiteral(": ") + n.external_message.subject;
    default:
        return QString();
    }
}

// Only stores the width. A text already shown keeps its old eliding until the next SetTipNotice.
void TLMessageTipsWindow::SetListWidth(int width)
{
    list_width_ = width;
}

void TLMessageTipsWindow::SetTipNotice(const NoticeInfoStruct &notice)
{
    QString text = NoticeSummary(notice);
    // A message may span several lines, but the bar has room for one.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.prepend(QStringLiteral("  "));
    QFont font = label_->font();
    // This copy of the font serves the measuring only; the label's own font is not changed here.
    font.setPixelSize(ScaleTruncated(12, dpi_scale_));
    // The list width is in real pixels, so the 40 is scaled before it is taken off: a list of 400
    // at scale 1.5 leaves 400 - 60 = 340 for the text with its two blanks.
    label_->setText(ElideTextToWidth(text, list_width_ - ScaleTruncated(40, dpi_scale_), font));
}

void TLMessageTipsWindow::ClearTipText()
{
    label_->clear();
}

// Returns the text as shown, indented and perhaps elided, not the full summary.
QString TLMessageTipsWindow::TipText() const
{
    return label_->text();
}

// Reacts to the press of any mouse button on the bar's own area; the button and the label report
// theirs through their clicked signals.
void TLMessageTipsWindow::mousePressEvent(QMouseEvent *)
{
    emit SigClickButton();
}

void TLMessageTipsWindow::paintEvent(QPaintEvent *)
{
    PaintTipBar(this, false);
}
