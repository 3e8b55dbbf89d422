// The Roster window's attendance: a section's students with their stored
// checks, Select All, the day choice and the start of a report.
#include "roster.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_tree_widget.h"
#include "tl_ini_format.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_paths.h"
#include "ui_roster.h"
#include "zr_roster_comment_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

const QString kSelectDayKey = QStringLiteral("roster/select_day");
const QString kSelectDateKey = QStringLiteral("roster/last_select_date");

QString TodayText()
{
    return RosterToday().toString(QStringLiteral("yyyy-MM-dd"));
}

// A student's key in a section is "unit,staff,section,student", and this is all but the last part:
// ids 7, 12 and 30 give "7,12,30,". setStudentChecked() splits the key at its commas, so no id may
// contain one.
QString KeyPrefix(const BllGetRosterSectionStudentStructOut &reply)
{
    return reply.uint_id + QLatin1Char(',') + reply.staff_id + QLatin1Char(',') + reply.section_id + QLatin1Char(',');
}

// The second field is hideCheckBox, so false shows the box.
RosterStudentRow SectionRow(const QString &prefix, const QString &unitId, const RosterStudentInfo &student, bool checked)
{
    return RosterStudentRow{prefix + student.id, false, checked, student.lastname + QLatin1Char(',') + student.firstname,
                            student.emergency_contactors, unitId, student.id};
}

void LogResult(bool result)
{
    TL_LOG_INFO << "operation result: " << result;
}

} // namespace

// Joins two reads: the stored marks become keys in checked_keys_, and a student whose key is among
// them starts checked. The old rows must already be gone. The id members come from the reply, not
// from the item, so they agree with the row keys built from it.
void Roster::showSection(QTreeWidgetItem *item)
{
    setCursor(Qt::WaitCursor);
    current_period_item_ = item;
    ui_->sectionLink->clear();
    const QString unitId = item->data(0, Qt::UserRole).toString();
    const QString staffId = item->data(1, Qt::UserRole).toString();
    const QString sectionId = item->data(2, Qt::UserRole).toString();
    BLLController *controller = BLLController::GetInstance();

    // Marks are stored under the empty period: read them so.
    QList<RosterCheckStudentInfo> marks;
    controller->BllGetRosterCheckByPeriodId({QString(), unitId, staffId, sectionId, QString()}, &marks);
    // Replaced and not extended, because setStudentChecked() compares the size of this list with
    // the student count of the open section.
    checked_keys_.clear();
    for (const RosterCheckStudentInfo &mark : qAsConst(marks))
        checked_keys_ << mark.unit_id + QLatin1Char(',') + mark.staff_id + QLatin1Char(',') + mark.section_id
                             + QLatin1Char(',') + mark.student_id;

    BllGetRosterSectionStudentStructOut reply;
    controller->BllGetRosterSectionStudent({unitId, staffId, sectionId}, &reply);
    const QString prefix = KeyPrefix(reply);
    student_count_ = reply.student_arr.size();
    std::sort(reply.student_arr.begin(), reply.student_arr.end(), lessStudentName<RosterStudentInfo>);
    QList<RosterStudentRow> rows;
    int checkedRows = 0;
    for (const RosterStudentInfo &student : qAsConst(reply.student_arr)) {
        const bool checked = checked_keys_.contains(prefix + student.id);
        checkedRows += checked ? 1 : 0;
        rows << SectionRow(prefix, reply.uint_id, student, checked);
    }
    startStudentRows(rows);
    ui_->setStudentToolsVisible(true);
    // A section without students gets no link. Both values go into one arg() call, so a "%2" in
    // the course name is not replaced, and escaping keeps its "<" and "&" from being read as
    // markup.
    if (!reply.student_arr.isEmpty())
        ui_->sectionLink->setText(QStringLiteral("<a href=\"%1\"style=\"text-decoration: none; color:#0E71FF; \">%2</a>")
                                      .arg(QStringLiteral("1"), item->data(9, Qt::UserRole).toString().toHtmlEscaped()));
    // The first test keeps the box unchecked for an empty section, where 0 would equal 0.
    ui_->selectAll->setChecked(student_count_ >= 1 && student_count_ == checkedRows);
    unit_id_ = reply.uint_id;
    staff_id_ = reply.staff_id;
    section_id_ = reply.section_id;
    period_ = item->data(3, Qt::UserRole).toString();
    setCursor(Qt::ArrowCursor);
}

void Roster::onSetStudentChecked(QString key, bool checked)
{
    setStudentChecked(key, checked);
}

// Takes the key apart again: "7,12,30,501" gives unit 7, staff 12, section 30 and student 501. The
// key list and the library's store change together, and Select All then follows the count: 24 keys
// for 25 students uncheck it, 25 check it.
void Roster::setStudentChecked(const QString &key, bool checked)
{
    const QStringList parts = key.split(QLatin1Char(','));
    const BllRosterCancelStudentStructIn mark{QString(), parts.value(0), parts.value(1), parts.value(2), QString(),
                                              parts.value(3)};
    bool result = false;
    if (checked) {
        checked_keys_ << key;
        BLLController::GetInstance()->BllRosterCheckStudent(mark, &result);
    } else {
        checked_keys_.removeAll(key);
        BLLController::GetInstance()->BllRosterCancelStudent(mark, &result);
    }
    LogResult(result);
    ui_->selectAll->setChecked(student_count_ == checked_keys_.size());
}

// Unchecking removes the section's marks with one call, while checking stores one mark per
// student. The rows are thrown away and built again in the new state rather than changed in place.
void Roster::onCheckAllBtnClicked(bool checked)
{
    if (!current_period_item_ || unit_id_ == QLatin1String("-1"))
        return;
    setCursor(Qt::WaitCursor);
    emit clearItem();
    // Emptied in both cases. Checking then adds one key per student, so keys that were there
    // before are not counted twice.
    checked_keys_.clear();
    BLLController *controller = BLLController::GetInstance();
    bool result = false;
    if (!checked) {
        controller->BllRosterRemovByPeriod({QString(), unit_id_, staff_id_, section_id_, QString()}, &result);
        LogResult(result);
    }
    BllGetRosterSectionStudentStructOut reply;
    controller->BllGetRosterSectionStudent({unit_id_, staff_id_, section_id_}, &reply);
    std::sort(reply.student_arr.begin(), reply.student_arr.end(), lessStudentName<RosterStudentInfo>);
    const QString prefix = KeyPrefix(reply);
    QList<RosterStudentRow> rows;
    for (const RosterStudentInfo &student : qAsConst(reply.student_arr)) {
        if (checked) {
            checked_keys_ << prefix + student.id;
            controller->BllRosterCheckStudent({QString(), unit_id_, staff_id_, section_id_, QString(), student.id}, &result);
            LogResult(result);
        }
        rows << SectionRow(prefix, reply.uint_id, student, checked);
    }
    startStudentRows(rows);
    setCursor(Qt::ArrowCursor);
}

// Goes unit by unit, as the library call takes one unit id. It leaves checked_keys_ alone;
// showSection() reads the marks anew.
void Roster::clearAllCheckedData()
{
    QList<RosterInfo> units;
    BLLController::GetInstance()->BllGetRoster(&units);
    for (const RosterInfo &unit : qAsConst(units)) {
        bool result = false;
        BLLController::GetInstance()->BllRosterRemoveByUnit({QString(), unit.id}, &result);
        LogResult(result);
    }
}

// The stored day has to be in place before init(), which falls back to all days only when
// day_type_ is still empty. Without a settings path that fallback applies.
void Roster::onInitTimer()
{
    const QString path = GetUserIniPath();
    if (!path.isEmpty()) {
        SettingsFile settings(path);
        const QString day = settings.value(kSelectDayKey, QString()).toString();
        // A day choice holds for the rest of the day it was made.
        if (settings.value(kSelectDateKey, QString()).toString() == TodayText())
            day_type_ = day;
    }
    init();
}

void Roster::writeDayChoice()
{
    const QString path = GetUserIniPath();
    if (path.isEmpty())
        return;
    SettingsFile settings(path);
    settings.setValue(kSelectDayKey, day_type_);
    settings.setValue(kSelectDateKey, TodayText());
}

// Turns the chosen entry into a day type, stores it and loads again, since the day decides which
// sections the tree holds.
void Roster::onDaysBoxCurrentIndexChanged(QString text)
{
    if (loading_)
        return;
    setCursor(Qt::WaitCursor);
    ui_->setStudentToolsVisible(false);
    // The "All Days" entry has a translated name, so it is recognised by its item data and
    // replaced by the constant.
    const int index = ui_->daysBox->findText(text);
    if (index >= 0 && ui_->daysBox->itemData(index).toString() == kRosterAllDays)
        text = kRosterAllDays;
    text = RosterDayTypeOfEntry(text, days_);
    if (!day_type_.isEmpty() && day_type_ != text) {
        // The selection goes first, because current_period_item_ may point to one of the items
        // deleted next.
        resetSelection();
        for (int i = 0; i < ui_->periodTree->topLevelItemCount(); ++i)
            qDeleteAll(ui_->periodTree->topLevelItem(i)->takeChildren());
    }
    // An entry without a day type leaves the previous one in force.
    if (!text.isEmpty()) {
        day_type_ = text;
        ui_->sectionLink->clear();
    }
    writeDayChoice();
    // Marks not yet submitted stay: another day shows the same sections' students.
    init();
    setCursor(Qt::ArrowCursor);
}

void Roster::onSubmitBtnClicked()
{
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
        return;
    }
    // showSection() sets this pointer, and a tab change, a click in the teacher tree or a reload
    // clears it, so a report needs an open section.
    if (!current_period_item_ || !current_period_item_->parent()) {
        ShowMessageBox(tr("Notification"), tr("Please select the roster to report."));
        return;
    }
    ZR_RosterCommentInput *dialog = ZR_RosterCommentInput::open(this);
    connect(dialog, &ZR_RosterCommentInput::updateComment, this, &Roster::onUpdateComment);
}
