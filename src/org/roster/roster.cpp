/*
 * Fills two trees of units beside one student pane, in small steps on timers so that the event
 * loop keeps running. init() reads the profile and the units and queues one item per unit and
 * tree; the timers take one per tick and add teachers with sections, or grades. A click on a
 * section or grade collects student rows, which a third timer turns into widgets. Finished or
 * failed downloads, changed data and changed profiles lead back to init(), which deletes the tree
 * items, so no pointer to one may outlive it. Later steps read ids and details back from the
 * items' data.
 */
#include "roster.h"

#include "bridge/tl_bllcontroller.h"
#include "org_window_frame.h"
#include "roster_section_detail.h"
#include "roster_student_item.h"
#include "tl_basic_button.h"
#include "tl_basic_tree_widget.h"
#include "tl_download_wait.h"
#include "tl_emergency_download_start.h"
#include "tl_log_line.h"
#include "tl_name_order.h"
#include "tl_name_order_tree_item.h"
#include "tl_pinyin.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_sort_by_key.h"
#include "tl_submit_data_thread.h"
#include "tl_text_helpers.h"
#include "tl_web_entry_transport.h"
#include "ui_roster.h"
#include "directory/ui_sync.h"
#include "zr_emgergency_contacts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QLayoutItem>
#include <QStackedLayout>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The registered window. It is nulled as soon as getUnInstance() runs, before the deferred delete
// has happened.
Roster *g_instance = nullptr;

const QColor kSectionColour(102, 107, 113);
// The whole text of an item, which column 0 shows elided.
constexpr int kFullTextRole = Qt::UserRole + 1;

QFont PixelFont(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

// Column 0 shows the cut text, while the role and the tool tip keep the whole of it.
// onLinkActivated() reads the role, since the visible text may be shortened.
void SetElidedText(QTreeWidgetItem *item, const QString &text, int width, const QFont &font)
{
    item->setText(0, ElideTextToWidth(text, width, font));
    item->setData(0, kFullTextRole, text);
    item->setToolTip(0, RichTextToolTip(text, QFontMetrics(font)));
}

} // namespace

// The parent counts only on the call that creates the window; later calls return the existing one
// and ignore it.
Roster *Roster::getInstance(QWidget *parent)
{
    if (!g_instance)
        g_instance = new Roster(parent);
    return g_instance;
}

bool Roster::HasInstance()
{
    return g_instance != nullptr;
}

void Roster::getUnInstance()
{
    if (g_instance) {
        // The report's worker reads from the business library: it ends
        // here, before an exit can unload the library.
        g_instance->endWorker();
        // Deletion waits for the event loop, but the pointer is nulled at once: a getInstance()
        // call in between builds a fresh window.
        g_instance->deleteLater();
    }
    g_instance = nullptr;
}

// Wires up the widgets, the library's signals and the timers but loads no data; that comes with
// onInitTimer(). The download wait calls onDownloadRosterFail(), the slot of the library's own
// fail signal, so both kinds of failure end the same way.
Roster::Roster(QWidget *parent)
    : BasicDialog(parent, false, true, true, DefaultDialogMetrics(), false, false)
    , ui_(new UI_Roster())
    , row_timer_(new QTimer(this))
    , period_timer_(new QTimer(this))
    , grade_timer_(new QTimer(this))
    , submit_timer_(new QTimer(this))
    , download_wait_(new TLDownloadWait(this, [this] { onDownloadRosterFail(); }))
    , transport_(new TLWebEntryTransport(this))
{
    SetUpOrganisationWindow(this, tr("Roster"));
    ui_->setupUi(GetContentWidget());
    ui_->setStudentToolsVisible(false);

    connect(this, &BasicDialog::CloseWnd, this, &Roster::onCloseWnd);
    connect(ui_->sectionLink, &QLabel::linkActivated, this, &Roster::onLinkActivated);
    connect(ui_->submitButton, &QPushButton::clicked, this, &Roster::onSubmitBtnClicked);
    connect(ui_->syncBar, &UI_Sync::clicked, this, &Roster::onSync);
    connect(ui_->periodTree, &QTreeWidget::itemClicked, this, &Roster::onPreiodTreeItemClicked);
    connect(ui_->gradeTree, &QTreeWidget::itemClicked, this, &Roster::onGradeTreeItemClicked);
    connect(ui_->daysBox, QOverload<const QString &>::of(&QComboBox::currentIndexChanged), this,
            &Roster::onDaysBoxCurrentIndexChanged);
    // clicked comes from the user's action and not from setChecked(), so code can set the box
    // without starting onCheckAllBtnClicked().
    connect(ui_->selectAll, &QCheckBox::clicked, this, &Roster::onCheckAllBtnClicked);
    connect(ui_->tabGroup, &QButtonGroup::idClicked, this, &Roster::onTabButtonClicked);
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackRosterDownloadFinishInfo, this, &Roster::onDownloadRosterFinish);
    connect(controller, &BLLController::SigCallbackRosterDownloadFailInfo, this, &Roster::onDownloadRosterFail);
    connect(controller, &BLLController::SigCallbackRosterDownloadUpdateInfo, this, &Roster::onDownloadRosterUpdate);
    connect(controller, &BLLController::SigCallbackEmgRosterInfoUpdateInfo, this, &Roster::onEmgRosterUpdateInfo);
    connect(controller, &BLLController::SigCallbackMyAccountInfo, this, &Roster::onMyAccountInfo);
    connect(controller, &BLLController::SigCallbackProfileUpdateInfo, this, &Roster::onCallbackProfileUpdateInfo);
    connect(controller, &BLLController::SigDownloadAllEmergencyData, this, &Roster::onDownloadAllEmergencyData);
    connect(controller, &BLLController::SigCallbackEmgAutoDownloadingNotify, this,
            &Roster::onCallbackEmgAutoDownloadingNotify);
    connect(this, &Roster::clearItem, this, &Roster::onClearAllItems);
    connect(row_timer_, &QTimer::timeout, this, &Roster::onRosterMemberTimer);
    connect(period_timer_, &QTimer::timeout, this, &Roster::onRosterPertidTimer);
    connect(grade_timer_, &QTimer::timeout, this, &Roster::onRosterGradeTimer);
    submit_timer_->setSingleShot(true);
    connect(submit_timer_, &QTimer::timeout, this, &Roster::onSendTimeout);
    connect(transport_, &TLWebEntryTransport::finished, this, &Roster::onReportEnd);

    // If init() is called before this fires, it runs without the stored day; onInitTimer() then
    // reads that day and loads again.
    QTimer::singleShot(100, this, &Roster::onInitTimer);
    // Each tick builds one student row, so the interval is short: 30 students take 30 ticks and
    // one more to stop.
    row_timer_->setInterval(2);
    ui_->syncBar->hide();
    period_timer_->setInterval(20);
    grade_timer_->setInterval(20);
}

Roster::~Roster()
{
    // After getUnInstance() the pointer may already name a newer window, which must stay
    // registered. It is cleared only when it is still this one, as when the parent deletes the
    // window.
    if (g_instance == this)
        g_instance = nullptr;
    // Needed here too, for a window destroyed without getUnInstance().
    endWorker();
    delete ui_;
}

void Roster::closeEvent(QCloseEvent *event)
{
    emit SigClose();
    BasicDialog::closeEvent(event);
}

void Roster::onCloseWnd()
{
    emit SigClose();
}

// "-1" stands for no section, and onCheckAllBtnClicked() tests unit_id_ for it. Only members
// change here; the rows, the link and the check box are left to the caller.
void Roster::resetSelection()
{
    unit_id_ = staff_id_ = section_id_ = period_ = QStringLiteral("-1");
    student_count_ = 0;
    current_period_item_ = nullptr;
}

// Starts the load over, even when an earlier one is still under way. Units are added at once, but
// teachers, sections and grades come with the timers, so the trees are complete only some ticks
// after this returns.
void Roster::init()
{
    // The queues hold raw pointers to tree items that clear() deletes further down; left filled,
    // they would hand a later tick freed items.
    period_timer_->stop();
    grade_timer_->stop();
    period_queue_.clear();
    grade_queue_.clear();
    // Keeps onDaysBoxCurrentIndexChanged() idle during the load. Otherwise a change of the box in
    // here would save a day choice and call init() again.
    loading_ = true;

    ui_->daysBox->hide();
    // The trees' items go: nothing may point at them any more.
    resetSelection();
    ui_->periodTree->clear();
    ui_->gradeTree->clear();
    ui_->sectionLink->clear();
    ui_->setStudentToolsVisible(false);
    // The slot is called directly, so onClearAllItems() is done when emit returns and no old row
    // or pending row is left.
    emit clearItem();
    ui_->setPeriodTreeEmpty(true);
    ui_->setGradeTreeEmpty(true);
    // The wait cursor and the two empty states outlast init(): the last tick of each timer ends
    // its own tree's state, and the period timer also restores the cursor.
    setCursor(Qt::WaitCursor);

    BLLController *controller = BLLController::GetInstance();
    ProfileInfoStruct profile;
    controller->BllGetProfile(&profile);
    // These three values are what checkProfileStatus() compares with. Each load renews them, so
    // one profile change leads to one reload.
    profile_unit_id_ = profile.unit_id;
    profile_staff_ = profile.staff;
    profile_permission_ = profile.roster_permission;
    // Empty when no day was stored today, or when the stored one was empty itself.
    if (day_type_.isEmpty())
        day_type_ = kRosterAllDays;

    QList<RosterInfo> units;
    controller->BllGetRoster(&units);
    // This is also the order in which the queues are filled, and so the order in which the units
    // get their children.
    SortByKey(&units, [](const RosterInfo &unit) { return ToPinyin(unit.name); }, NameLessThan);
    const QFont unitFont = PixelFont(font(), 15);
    bool pending = false;
    for (const RosterInfo &unit : qAsConst(units)) {
        auto *periodItem = new TLNameOrderTreeItem(ui_->periodTree);
        auto *gradeItem = new TLNameOrderTreeItem(ui_->gradeTree);
        // A unit needs two items, as an item belongs to one tree only. Both carry the same id, and
        // both turn red when the unit is flagged by is_updata.
        for (QTreeWidgetItem *item : {periodItem, gradeItem}) {
            SetElidedText(item, unit.name, 260, unitFont);
            item->setData(0, Qt::UserRole, unit.id);
            if (unit.is_updata)
                item->setForeground(0, QColor(255, 0, 0));
        }
        // Permission 1 gets no grades: the grade item is hidden here and not queued below, and the
        // tab bar is hidden further down. The tab bar shows for permissions 2 and 3.
        if (profile_permission_ == 1)
            gradeItem->setHidden(true);
        pending = pending || unit.is_updata;

        BllGetRosterStaffStructOut staff;
        controller->BllGetRosterStaff(unit.id.toUtf8(), &staff);
        url_ = staff.url;
        workspace_ = staff.workspace;
        QString error;
        int code = 0;
        // A parse error is only logged; the unit is still queued and the load goes on.
        if (!ParseRosterDays(staff.dayalain, &days_, &error, &code))
            TL_LOG_INFO << "Roster::init" << code << error;
        period_queue_ << periodItem;
        if (profile_permission_ != 1)
            grade_queue_ << gradeItem;
    }
    // Started even when the queues are empty, since the tick that finds nothing left ends the
    // empty state. With 3 units, ticks 1 to 3 fill one each and the 4th sorts and stops.
    period_timer_->start();
    grade_timer_->start();
    ui_->syncBar->setVisible(pending);
    // Must come after the loop, which parses days_.
    fillDaysBox();
    loading_ = false;
    ui_->tabBar->setVisible(profile_permission_ == 2 || profile_permission_ == 3);
    // Sets the bar again from a fresh read and brings back the running state if a download is
    // still going on.
    checkEmgRoster();
}

void Roster::fillDaysBox()
{
    // "All Days" and the unit's days in key order, on the current day type.
    QComboBox *box = ui_->daysBox;
    // clear() and the first addItem() both move the current index; the blocker keeps that from
    // being taken for the user's choice.
    const QSignalBlocker blocker(box);
    box->clear();
    // Without days the box stays hidden, as init() left it.
    if (days_.keys.isEmpty())
        return;
    box->addItem(tr("All Days"), kRosterAllDays);
    for (auto it = days_.names.cbegin(); it != days_.names.cend(); ++it)
        box->addItem(it.value(), it.key());
    // findData() gives -1 for a day type that is not in the list; qMax() turns that into 0, the
    // "All Days" entry.
    box->setCurrentIndex(qMax(0, box->findData(day_type_)));
    // Wide enough for the longest name with the box's padding and arrow.
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(box);
    const int needed =
        box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, box->fontMetrics().height()), box).width();
    box->setMinimumWidth(needed);
    // Raised together with the minimum so that the two don't contradict each other. With 140
    // needed, a maximum of 120 becomes 140 and one of 200 stays.
    box->setMaximumWidth(qMax(box->maximumWidth(), needed));
    // The day filters sections only, not grades, so the box belongs to tab 0.
    box->setVisible(ui_->currentTab() == 0);
}

void Roster::onRosterPertidTimer()
{
    // Returning after one unit lets the window repaint and take input before the next one. Only a
    // tick that finds the queue empty goes on to the closing steps.
    if (!period_queue_.isEmpty()) {
        if (QTreeWidgetItem *item = period_queue_.takeFirst())
            initPeriodByItem(item);
        return;
    }
    ui_->titleLabel->setAlignment(Qt::AlignCenter);
    ui_->setPeriodTreeEmpty(false);
    period_timer_->stop();
    setCursor(Qt::ArrowCursor);
    // Sorted once after the last unit, which also orders the teachers and sections below the
    // units.
    ui_->periodTree->sortByColumn(0, Qt::AscendingOrder);
}

// Works like onRosterPertidTimer() for the grade tree. The two queues run side by side, and this
// one leaves the wait cursor to the other.
void Roster::onRosterGradeTimer()
{
    if (!grade_queue_.isEmpty()) {
        if (QTreeWidgetItem *item = grade_queue_.takeFirst())
            initGradeByItem(item);
        return;
    }
    grade_timer_->stop();
    ui_->setGradeTreeEmpty(false);
    ui_->gradeTree->sortByColumn(0, Qt::AscendingOrder);
}

// Adds the unit's teachers and their sections. It only appends, so it expects a unit item without
// children. Teachers without a section for the current day type are hidden rather than left out,
// and a unit with no visible teacher is hidden too.
void Roster::initPeriodByItem(QTreeWidgetItem *unitItem)
{
    const QString unitId = unitItem->data(0, Qt::UserRole).toString();
    BllGetRosterStaffStructOut staff;
    BLLController::GetInstance()->BllGetRosterStaff(unitId.toUtf8(), &staff);
    const QFont staffFont = PixelFont(QFont(), 15);
    for (const RosterStaffInfo &member : qAsConst(staff.staff_arr)) {
        auto *item = new TLNameOrderTreeItem(unitItem);
        SetElidedText(item, member.lastname + QLatin1Char(',') + member.firstname, 240, staffFont);
        item->setData(0, Qt::UserRole, unitId);
        item->setData(1, Qt::UserRole, member.id);
        item->setData(2, Qt::UserRole, member.firstname);
        item->setData(3, Qt::UserRole, member.lastname);
        initSectionByItem(unitId, member.id, item);
        // Keeps a rule that onPreiodTreeItemClicked() relies on: a visible item with a parent and
        // no children is a section.
        if (item->childCount() == 0)
            item->setHidden(true);
    }
    // When days are known but none is chosen, the unit stays as it is, even with nothing to show
    // below it.
    if (!days_.keys.isEmpty() && day_type_.trimmed().isEmpty())
        return;
    bool shown = false;
    for (int i = 0; i < unitItem->childCount() && !shown; ++i)
        shown = !unitItem->child(i)->isHidden();
    unitItem->setHidden(!shown);
}

void Roster::initSectionByItem(const QString &unitId, const QString &staffId, QTreeWidgetItem *staffItem)
{
    BllGetRosterStaffSectionStructIn in{unitId, staffId};
    BllGetRosterStaffSectionStructOut out;
    BLLController::GetInstance()->BllGetRosterStaffSection(in, &out);
    const double scale = GetDpiScale();
    const QFont sectionFont = PixelFont(font(), qRound(14 * scale));
    QList<QTreeWidgetItem *> items;
    for (const RosterSectionInfo &section : qAsConst(out.section_arr)) {
        // No value means that the section is left out for this day type. Otherwise the result is
        // the period text that the detail window shows.
        const std::optional<QString> display = RosterDisplayPeriod(section.period, day_type_, days_);
        if (!display)
            continue;
        // Created without a parent and handed over in one addChildren() call, which saves the tree
        // an insertion per section. From then on the teacher item owns it.
        auto *item = new TLNameOrderTreeItem();
        SetElidedText(item, section.name, ScaleTruncated(220, scale), sectionFont);
        item->setFont(0, sectionFont);
        item->setForeground(0, kSectionColour);
        // The position in this list is the column number. showSection() reads 0 to 3 as unit,
        // staff, section and period and 9 as the link text; onLinkActivated() reads 10 to 18. A
        // value inserted in the middle would shift all later ones, so new ones belong at the end.
        const QStringList values{out.unit_id,
                                 out.staff_id,
                                 section.id,
                                 section.period,
                                 unitId + QLatin1Char(',') + staffId + QLatin1Char(',') + section.id + QLatin1Char(',')
                                     + section.period,
                                 section.subject,
                                 section.grade,
                                 section.room,
                                 section.coursenumber,
                                 section.coursename,
                                 section.subject,
                                 section.startdate,
                                 section.enddate,
                                 section.term,
                                 section.coursenumber,
                                 section.coursename,
                                 section.room,
                                 *display,
                                 section.grade};
        for (int column = 0; column < values.size(); ++column)
            item->setData(column, Qt::UserRole, values.at(column));
        items << item;
    }
    staffItem->addChildren(items);
}

// Adds one leaf per grade with its student count, such as "5 (23)". Only the unit and grade ids
// are kept on the item; the students are fetched on a click. A unit without grades is hidden.
void Roster::initGradeByItem(QTreeWidgetItem *unitItem)
{
    const QString unitId = unitItem->data(0, Qt::UserRole).toString();
    BllGetRosterGradeStructOut out;
    BLLController::GetInstance()->BllGetRosterGrade(unitId.toUtf8(), &out);
    std::sort(out.grade_arr.begin(), out.grade_arr.end(),
              [](const RosterGradeInfo &a, const RosterGradeInfo &b) { return lessGradeId(a.grade_id, b.grade_id); });
    const double scale = GetDpiScale();
    const QFont gradeFont = PixelFont(font(), qRound(14 * scale));
    for (const RosterGradeInfo &grade : qAsConst(out.grade_arr)) {
        auto *item = new TLNameOrderTreeItem(unitItem);
        SetElidedText(item, QStringLiteral("%1 (%2)").arg(grade.grade_id).arg(grade.student_num),
                      ScaleTruncated(260, scale), gradeFont);
        item->setFont(0, gradeFont);
        item->setForeground(0, kSectionColour);
        item->setData(0, Qt::UserRole, unitId);
        item->setData(1, Qt::UserRole, grade.grade_id);
    }
    if (unitItem->childCount() == 0)
        unitItem->setHidden(true);
}

// Gives the other tab an empty student pane. Choosing the current tab again returns early, so the
// open section and its rows stay.
void Roster::onTabButtonClicked(int index)
{
    if (index == last_tab_)
        return;
    last_tab_ = index;
    emit clearItem();
    ui_->sectionLink->clear();
    unit_id_.clear();
    current_period_item_ = nullptr;
    ui_->setStudentToolsVisible(false);
}

// Units, teachers and sections share this slot and are told apart by position: no parent is a
// unit, a parent and children a teacher, a parent and no children a section. Each click, even one
// that only folds a branch, first empties the student pane and drops the selection.
void Roster::onPreiodTreeItemClicked(QTreeWidgetItem *item, int)
{
    resetSelection();
    emit clearItem();
    ui_->sectionLink->clear();
    ui_->selectAll->setChecked(false);
    ui_->setStudentToolsVisible(false);
    if (!item)
        return;
    if (!item->parent()) {
        if (item->childCount() == 0) {
            setCursor(Qt::WaitCursor);
            initPeriodByItem(item);
        }
        item->setExpanded(!item->isExpanded());
        setCursor(Qt::ArrowCursor);
    } else if (item->childCount() > 0) {
        item->setExpanded(!item->isExpanded());
    } else {
        showSection(item);
    }
}

// A childless item with a parent is a grade and lists its students. A unit without children is
// filled and opened, and one that has them is folded or unfolded.
void Roster::onGradeTreeItemClicked(QTreeWidgetItem *item, int)
{
    setCursor(Qt::WaitCursor);
    emit clearItem();
    ui_->setStudentToolsVisible(false);
    ui_->selectAll->setChecked(false);
    if (!item)
        return;
    if (item->childCount() == 0 && item->parent()) {
        ui_->sectionLink->clear();
        setCursor(Qt::ArrowCursor);
        const QString unitId = item->data(0, Qt::UserRole).toString();
        BllGetRosterGradeStudentStructIn in{unitId, item->data(1, Qt::UserRole).toString()};
        BllGetRosterGradeStudentStructOut out;
        BLLController::GetInstance()->BllGetRosterGradeStudent(in, &out);
        std::sort(out.student_arr.begin(), out.student_arr.end(), lessStudentName<RosterGradeStudentInfo>);
        QList<RosterStudentRow> rows;
        // The key is the student id alone and the check box is hidden, because no attendance is
        // kept from this list.
        for (const RosterGradeStudentInfo &student : qAsConst(out.student_arr))
            rows << RosterStudentRow{student.id, true, false, student.lastname + QLatin1Char(',') + student.firstname,
                                     student.emergency_contactors, unitId, student.id};
        startStudentRows(rows);
        // The By Grade list is read-only: no Select All, link or Submit.
        ui_->setStudentToolsVisible(false);
    } else if (item->childCount() == 0) {
        initGradeByItem(item);
        item->setExpanded(true);
        setCursor(Qt::ArrowCursor);
    } else {
        item->setExpanded(!item->isExpanded());
        setCursor(Qt::ArrowCursor);
    }
}

// Sets the rows to build and returns at once; the widgets follow with the ticks. It neither
// removes rows on screen nor resets rows_built_, so clearItem has to be emitted first, as it is on
// the paths leading here.
void Roster::startStudentRows(const QList<RosterStudentRow> &rows)
{
    if (&rows != &pending_rows_)
        pending_rows_ = rows;
    row_timer_->start();
}

// Builds one widget per tick, with rows_built_ as the index of the next row. With 2 students,
// ticks 1 and 2 add a row each, and tick 3 stops the timer and resets the list and the index.
void Roster::onRosterMemberTimer()
{
    if (rows_built_ >= pending_rows_.size()) {
        row_timer_->stop();
        pending_rows_.clear();
        rows_built_ = 0;
        return;
    }
    const RosterStudentRow row = pending_rows_.at(rows_built_++);
    auto *item = new RosterStudentItem(this);
    connect(item, &RosterStudentItem::SetStudentChecked, this, &Roster::onSetStudentChecked);
    connect(item, &RosterStudentItem::ShowAllEmergencyContacts, this, &Roster::onShowAllEmergencyContacts);
    // The first number is the row's position, counted from 1 by the rows already in the layout.
    item->setStudentInfo(ui_->studentLayout->count() + 1, row.key, !row.hideCheckBox, row.checked, row.name,
                         row.contacts, row.unitId, row.studentId);
    ui_->studentLayout->addWidget(item);
}

void Roster::onClearAllItems()
{
    // The rest of an old list must not go on building, or its students would be mixed with those
    // of the next section.
    row_timer_->stop();
    pending_rows_.clear();
    rows_built_ = 0;
    // takeAt() passes the layout item to the caller but does not delete the widget in it, so both
    // are deleted here. It returns null once the layout is empty.
    while (QLayoutItem *item = ui_->studentLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// The link's target is not used: the section is the one in current_period_item_, and nothing opens
// without it.
void Roster::onLinkActivated(QString)
{
    QTreeWidgetItem *item = current_period_item_;
    if (!item)
        return;
    // A text that doesn't match the first pattern gives an invalid QDate, whose toString() is
    // empty, so the field is blank.
    auto date = [](const QString &text) {
        return QDate::fromString(text, tr("yyyy-MM-dd")).toString(tr("MM/dd/yyyy"));
    };
    auto value = [item](int column) { return item->data(column, Qt::UserRole).toString(); };
    auto *detail = new RosterSectionDetail(this);
    detail->addItem(tr("Section Name "), item->data(0, kFullTextRole).toString());
    detail->addItem(tr("Subject "), value(10));
    detail->addItem(tr("Start Date "), date(value(11)));
    detail->addItem(tr("End Date "), date(value(12)));
    detail->addItem(tr("Term "), value(13));
    detail->addItem(tr("Course Number "), value(14));
    detail->addItem(tr("Course Name "), value(15));
    detail->addItem(tr("Room "), value(16));
    detail->addItem(tr("Period "), value(17));
    detail->addItem(tr("Grade "), value(18));
    detail->show();
}

void Roster::onShowAllEmergencyContacts(QString name, QString allcontacts, QString uint_id, QString student_id)
{
    showAllEmergencyContacts(name, allcontacts, uint_id, student_id);
}

void Roster::showAllEmergencyContacts(const QString &name, const QString &allcontacts, const QString &uint_id,
                                      const QString &student_id)
{
    auto *panel = new ZR_EmgergencyContacts(name, allcontacts.toUtf8(), uint_id, student_id, this);
    connect(panel, &ZR_EmgergencyContacts::SigClose, this, &Roster::onCloseEmergencyContactWidget);
    panel->show();
}

// sender() tells which panel was closed. deleteLater() is used because the panel is still emitting
// its signal at this point.
void Roster::onCloseEmergencyContactWidget()
{
    if (auto *panel = qobject_cast<QWidget *>(sender())) {
        panel->close();
        panel->deleteLater();
    }
}

// Shows the sync bar while at least one unit has is_updata set. The running state is switched off
// first and comes back only for download status 1, so an old one can't linger.
void Roster::checkEmgRoster()
{
    QList<RosterInfo> units;
    BLLController::GetInstance()->BllGetRoster(&units);
    const bool pending = std::any_of(units.cbegin(), units.cend(), [](const RosterInfo &u) { return u.is_updata; });
    UI_Sync *bar = ui_->syncBar;
    bar->SetSyncState(false);
    bar->setVisible(pending);
    if (!pending)
        return;
    int status = 0;
    BLLController::GetInstance()->BllGetRosterDownloadStatus(&status);
    if (status == 1)
        bar->SetSyncState(true);
}

// The wait begins only when the library reports a started download; onDownloadRosterFinish() or
// onDownloadRosterFail() ends it.
void Roster::onSync()
{
    if (!MayStartEmergencyDownload(OfflineNotice::NonModal))
        return;
    bool started = false;
    BLLController::GetInstance()->BllDownloadRoster(&started);
    TL_LOG_INFO << "download roster:" << started;
    if (started) {
        ui_->syncBar->SetSyncState(true);
        download_wait_->Begin();
    }
}

// After a finished download, the stored attendance of the units is dropped and the day goes back
// to all days, before init() rebuilds the trees from the new data.
void Roster::onDownloadRosterFinish()
{
    TL_LOG_INFO << "roster download finished.";
    download_wait_->stop();
    ui_->syncBar->SetSyncState(false);
    ui_->syncBar->hide();
    day_type_ = kRosterAllDays;
    clearAllCheckedData();
    // Emitted by hand to act like a click on the first tab. onTabButtonClicked() ignores it when
    // that tab is already the current one.
    emit ui_->tabGroup->idClicked(0);
    init();
}

// Unlike a finished download, a failed one keeps the day type and the stored attendance. init()
// then decides from the units whether the bar stays visible.
void Roster::onDownloadRosterFail()
{
    TL_LOG_INFO << "roster download failed.";
    download_wait_->stop();
    UI_Sync *bar = ui_->syncBar;
    bar->SetSyncState(false);
    bar->show();
    bar->SetText(bar->updateText);
    emit ui_->tabGroup->idClicked(0);
    init();
}

// Reloads without touching the download wait, which only a finish or a failure stops.
void Roster::onEmgRosterUpdateInfo()
{
    TL_LOG_INFO << "roster data update.";
    UI_Sync *bar = ui_->syncBar;
    bar->show();
    bar->SetText(bar->updateText);
    emit ui_->tabGroup->idClicked(0);
    init();
}

void Roster::onDownloadRosterUpdate()
{
    TL_LOG_INFO << "roster download update.";
}

void Roster::onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag)
{
    if (tag.auto_downloading_roster)
        ui_->syncBar->SetSyncState(true);
}

void Roster::onDownloadAllEmergencyData()
{
    // isHidden() is the bar's own state; isVisible() would also be false while the whole window is
    // not shown.
    if (!ui_->syncBar->isHidden())
        ui_->syncBar->SetSyncState(true);
}

void Roster::onMyAccountInfo()
{
    checkProfileStatus();
}

void Roster::onCallbackProfileUpdateInfo(ProfileInfoStruct)
{
    checkProfileStatus();
}

// Two signals end here, and neither means by itself that something changed. Reloading only when
// the unit, staff or permission differs keeps the open section and its rows through other updates.
void Roster::checkProfileStatus()
{
    ProfileInfoStruct profile;
    BLLController::GetInstance()->BllGetProfile(&profile);
    if (profile.unit_id == profile_unit_id_ && profile.staff == profile_staff_
        && profile.roster_permission == profile_permission_)
        return;
    TL_LOG_INFO << "Profile changed.Reload data." << profile_unit_id_ << profile_staff_ << profile_permission_ << "->"
                << profile.unit_id << profile.staff << profile.roster_permission;
    init();
}
