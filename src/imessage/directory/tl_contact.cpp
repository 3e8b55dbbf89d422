/*
 * Builds a tree of departments, sub-departments and members with check boxes, and keeps boxes,
 * counts and chosen members in step. onReadXml rebuilds the tree and restores the choice from
 * selectedMembers, which outlives the rebuild, while checkedMembers is refilled from the rows
 * found. itemStates holds the last handled state of a row, and a click is understood by comparing
 * the box with it, so code that changes a box must record the new state or hand the row to
 * onItemClickedProcess. The search list and the select-all box work on the same maps.
 */
#include "tl_contact.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_basic_tree_widget.h"
#include "tl_contact_search_ui.h"
#include "tl_contact_tree_item.h"
#include "tl_emergency_download_check.h"
#include "tl_internal_contact_members.h"
#include "tl_log_line.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_subscribe_searching_ui.h"
#include "ui_sync.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

// Columns of the member tree: the shown text with the box, the first and
// last names, the member id, the sort key (as in Contacts), and the number
// of chosen members below a row.
enum Column { kText = 0, kFirstName = 1, kLastName = 2, kMemberId = 3, kSortKey = 4, kCount = 5 };
// One more than the last Column value, since the enum starts at 0; a new column changes both.
constexpr int kColumns = 6;
// States kept in itemStates. kLocked marks the user's own row, which is built without a box and
// whose choice a click cannot change.
constexpr int kUnchecked = 0;
constexpr int kChecked = 1;
constexpr int kLocked = 2;

// The kind is stored under Qt::UserRole in the text column and tells group rows from member rows;
// IsGroup and IsMember accept a null item and answer false.
const QString kGroupKind = QStringLiteral("GID");
const QString kMemberKind = QStringLiteral("member");

bool IsGroup(const QTreeWidgetItem *item)
{
    return item && item->data(kText, Qt::UserRole).toString() == kGroupKind;
}

bool IsMember(const QTreeWidgetItem *item)
{
    return item && item->data(kText, Qt::UserRole).toString() == kMemberKind;
}

// A row without a box has no valid check state and counts as unchecked.
bool IsChecked(const QTreeWidgetItem *item)
{
    return item->data(kText, Qt::CheckStateRole).isValid() && item->checkState(kText) == Qt::Checked;
}

// Gives 0 for a group row, whose id column is empty. The loader skips members with id 0, so 0 can
// stand for "no member".
quint64 IdOf(const QTreeWidgetItem *row)
{
    return row->text(kMemberId).toULongLong();
}

int CountOf(const QTreeWidgetItem *row)
{
    return row->data(kCount, Qt::UserRole).toInt();
}

// The number is kept as data for CountOf, apart from the shown text, which is blank at 0.
void SetCount(QTreeWidgetItem *row, int count)
{
    row->setData(kCount, Qt::UserRole, count);
    row->setText(kCount, count > 0 ? QString::number(count) : QString());
}

// The children, a sub-department counting with its own children.
int LeafCount(const QTreeWidgetItem *row)
{
    int leaves = 0;
    for (int index = 0; index < row->childCount(); ++index) {
        const QTreeWidgetItem *child = row->child(index);
        // A department with 3 members of its own and sub-departments of 4 and 0 rows gives 3 + 4 +
        // 0 = 7. An empty sub-department adds nothing, so it cannot keep the count from reaching
        // the total.
        leaves += IsGroup(child) ? child->childCount() : 1;
    }
    return leaves;
}

// Walks depth first and returns a list of its own, so callers can change states and boxes while
// they loop over it.
QList<QTreeWidgetItem *> MemberRowsBelow(QTreeWidgetItem *row)
{
    QList<QTreeWidgetItem *> members;
    for (int index = 0; index < row->childCount(); ++index) {
        QTreeWidgetItem *child = row->child(index);
        if (IsMember(child))
            members << child;
        else if (IsGroup(child))
            members << MemberRowsBelow(child);
    }
    return members;
}

} // namespace

TLContact::TLContact(QWidget *parent, int mode)
    : BasicDpiAwareWidget<QWidget>(parent)
    , selectAllBox(new BasicDpiAwareWidget<QCheckBox>(tr("Select All"), this))
    , countLabel(new BasicDpiAwareWidget<QLabel>(this))
    , memberTree(new BasicTreeWidget(this))
    , pickerMode(mode)
    , syncBar(new UI_Sync(0, this))
    , treePane(new BasicDpiAwareWidget<QWidget>(this))
    , searchList(new TLContactSearchUI(this, 0))
    , searchBox(new TLSubscribeSearchingUI(this))
{
    RegisterSupGroupMemberMetaType();
    const double scale = dpi_scale_;
    QFont font14 = font();
    font14.setPixelSize(14);

    selectAllBox->setObjectName(QStringLiteral("common_check_box"));
    selectAllBox->SetScaledFont(font14);
    selectAllBox->setStyleSheet(QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }")
                                    .arg(ScaleTruncated(14, scale)));
    selectAllBox->setFixedHeight(ScaleTruncated(30, scale));
    // Like the member tree it acts on, it takes no keys: a space typed
    // elsewhere never changes the whole selection unseen.
    selectAllBox->setFocusPolicy(Qt::NoFocus);
    // Bound to clicked, which a setChecked from code does not emit; the methods below can
    // therefore correct this box without starting onSelectCheckbox.
    connect(selectAllBox, &QCheckBox::clicked, this, &TLContact::onSelectCheckbox);

    countLabel->setStyleSheet(QStringLiteral("color: #848484"));
    countLabel->setFixedHeight(ScaleTruncated(30, scale));
    countLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *selectRow = new QHBoxLayout;
    selectRow->setSpacing(ScaleTruncated(10, scale));
    selectRow->addWidget(selectAllBox, 0, Qt::AlignVCenter);
    selectRow->addWidget(countLabel, 0, Qt::AlignVCenter);
    selectRow->addStretch();

    memberTree->setHeaderHidden(true);
    memberTree->setFocusPolicy(Qt::NoFocus);
    memberTree->setColumnCount(kColumns);
    // These columns only carry data for the helpers above and for sorting; the text and the count
    // stay visible.
    for (int column = 1; column <= 4; ++column)
        memberTree->setColumnHidden(column, true);
    memberTree->setColumnWidth(kText, ScaleTruncated(400, scale));
    memberTree->setColumnWidth(kCount, ScaleTruncated(50, scale));
    memberTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont treeFont = memberTree->font();
    treeFont.setPixelSize(ScaleTruncated(15, scale));
    memberTree->setFont(treeFont);
    memberTree->setStyleSheet(QStringLiteral(
        "QTreeView::branch:has-children:!has-siblings:closed, QTreeView::branch:closed:has-children:has-siblings"
        " { border-image: none; image: url(:/message/close_icon.png); }"
        "QTreeView::branch:open:has-children:!has-siblings, QTreeView::branch:open:has-children:has-siblings"
        " { border-image: none; image: url(:/message/open_icon.png); }"
        "QTreeView::item { height: 40px; }"
        "QTreeView { background: rgb(245, 245, 245); border: 1px solid rgb(219, 219, 219); border-radius: 6px; }"
        "QTreeView::item:hover { background: rgb(240, 240, 240); color: rgb(5,5,5); }"
        "QTreeView::item:selected { background: rgb(230, 230, 230); color: rgb(5,5,5); }"));
    // The signal comes for a click on the box as well as on the name, and the box has already
    // changed by then. onItemClickedProcess tells the two apart.
    connect(memberTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { onItemClicked(item); });

    syncBar->SetText(syncBar->updateText);
    connect(syncBar, &UI_Sync::clicked, this, &TLContact::onDownXmlD);

    auto *paneLayout = new QVBoxLayout(treePane);
    paneLayout->setSpacing(ScaleTruncated(2, scale));
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->addWidget(syncBar);
    paneLayout->addLayout(selectRow);
    paneLayout->addWidget(memberTree);

    searchList->hide();
    connect(searchList, &TLContactSearchUI::SigIsMemberChecked, this, &TLContact::onIsMemberChecked);
    searchBox->setContentsMargins(0, 0, 0, 0);
    connect(searchBox, &TLSubscribeSearchingUI::SigSearchingInfo, this, &TLContact::onSearchingInfo);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(5, scale), ScaleTruncated(20, scale),
                               ScaleTruncated(10, scale));
    layout->addWidget(searchBox);
    layout->addSpacing(ScaleTruncated(8, scale));
    layout->addWidget(treePane);
    layout->addWidget(searchList);
    // In other modes there is no OK button, and so no SigSubmit from it.
    if (pickerMode == 0 || pickerMode == 1) {
        auto *ok = new BasicButton(tr("OK"), 0, 1, this);
        ok->setObjectName(QStringLiteral("contact_picker_ok"));
        connect(ok, &QPushButton::clicked, this, &TLContact::onOK);
        auto *okRow = new QHBoxLayout;
        okRow->addStretch();
        okRow->addWidget(ok);
        okRow->addStretch();
        layout->addSpacing(ScaleTruncated(10, scale));
        layout->addLayout(okRow);
        layout->setAlignment(okRow, Qt::AlignBottom);
    }

    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackContactInternalDownloadUpdateInfo, this, &TLContact::onDownXmlF);
    // A download that failed, or was not reported in time, ends here.
    connect(TLInternalContactMembers::GetInstance(), &TLInternalContactMembers::FinishInitContact, this, [this] {
        syncBar->SetText(syncBar->updateText);
        syncBar->SetSyncState(false);
    });
    connect(controller, &BLLController::SigCallbackEmgAutoDownloadingNotify, this,
            &TLContact::onCallbackEmgAutoDownloadingNotify);
}

TLContact::~TLContact() = default;

void TLContact::onOK()
{
    emit SigSubmit();
}

// Returns before the tree is filled: the read runs 100 ms later from the event loop, and is
// dropped if this widget is destroyed first. The choice to be shown must be in selectedMembers by
// the time it runs.
void TLContact::StartLoadInternalContacts()
{
    BllGetInternalContactorStructOut state;
    BLLController::GetInstance()->BllGetInternalContactor(&state);
    syncBar->SetText(syncBar->updateText);
    syncBar->SetSyncState(false);
    // The bar is offered only while the controller reports an update.
    syncBar->setVisible(state.is_updata);
    QTimer::singleShot(100, this, &TLContact::onReadXml);
}

// Set by onReadXml before it adds rows, because addMemberRow compares with it to lock the own row.
quint64 TLContact::ownId() const
{
    return ownMemberId;
}

// The mode decides which number identifies a member, and onReadXml must pick the own id by the
// same rule, or the own row would not be recognised. Empty or non-numeric text gives 0: in mode 1
// the short number "1234" becomes 1234 and "" becomes 0, which the loader skips.
quint64 TLContact::memberId(const QString &shortNum, const QString &perId) const
{
    switch (pickerMode) {
    case 0:
        return perId.toULongLong();
    case 1:
    case 2:
        return shortNum.toULongLong();
    default:
        return 0;
    }
}

// Writes the recorded state and the box together, so that a later difference between them can only
// come from a new change of the box. For kLocked the box is left alone, since setting a check
// state would create one.
void TLContact::setRecorded(QTreeWidgetItem *item, int state)
{
    itemStates.insert(item, state);
    if (state != kLocked)
        item->setCheckState(kText, state == kChecked ? Qt::Checked : Qt::Unchecked);
}

// A null parent makes a top-level department. The row starts unchecked with count 0; addMemberRow
// raises both as chosen members are added.
QTreeWidgetItem *TLContact::addGroupRow(QTreeWidgetItem *parent, const QString &name)
{
    auto *row = parent ? new TLContactTreeItem(parent) : new TLContactTreeItem(memberTree);
    row->setText(kText, name);
    row->setText(kSortKey, name);
    row->setToolTip(kText, RichTextToolTip(name, memberTree->fontMetrics()));
    row->setData(kText, Qt::UserRole, kGroupKind);
    QFont countFont = memberTree->font();
    countFont.setPixelSize(ScaleTruncated(12, dpi_scale_));
    row->setFont(kCount, countFont);
    row->setForeground(kCount, QColor(84, 84, 84));
    SetCount(row, 0);
    setRecorded(row, kUnchecked);
    return row;
}

// The parent is the row the member hangs under, the department the top-level row above; for a
// direct member they are the same, and the count must then rise once only. The choice is read from
// selectedMembers, so that map has to be filled before the tree is built.
void TLContact::addMemberRow(QTreeWidgetItem *parent, QTreeWidgetItem *department, quint64 id, const QString &first,
                             const QString &last)
{
    const QString name = QStringLiteral("%1 %2").arg(first, last);
    auto *row = new TLContactTreeItem(parent);
    row->setText(kText, name);
    row->setText(kFirstName, first);
    row->setText(kLastName, last);
    row->setText(kMemberId, QString::number(id));
    row->setText(kSortKey, ContactMemberSortKey(first, last));
    if (parent == department)
        row->SetPlace(ContactItemPlace::Following);
    row->setData(kText, Qt::UserRole, kMemberKind);
    QFont memberFont = memberTree->font();
    memberFont.setPixelSize(ScaleTruncated(14, dpi_scale_));
    row->setFont(kText, memberFont);
    row->setToolTip(kText, RichTextToolTip(name, QFontMetrics(memberFont)));
    row->setForeground(kText, QColor(84, 84, 84));
    memberItems.insert(id, row);

    SupGroupMember member;
    member.name = name;
    member.deptName = department->text(kText);
    member.id = id;
    member.checkable = id != ownId();
    allMembers.insert(id, member);

    const bool own = id == ownId();
    // The own row is recorded as locked without a call to setCheckState, so it shows no box.
    if (own) {
        itemStates.insert(row, kLocked);
        row->setForeground(kText, QColor(QStringLiteral("gray")));
    }
    // A member not chosen returns here without touching the groups above it; onReadXml sees to it
    // that they lose their check.
    if (!selectedMembers.contains(id)) {
        if (!own)
            setRecorded(row, kUnchecked);
        return;
    }
    checkedMembers.insert(id, member);
    if (!own)
        setRecorded(row, kChecked);
    SetCount(parent, CountOf(parent) + 1);
    // Compares with the rows added so far. With A and B both chosen the parent goes through 1 of 1
    // and 2 of 2 and ends checked; with only B chosen it ends at 1 of 2 and unchecked.
    setRecorded(parent, CountOf(parent) == LeafCount(parent) ? kChecked : kUnchecked);
    if (parent != department) {
        SetCount(department, CountOf(department) + 1);
        setRecorded(department, CountOf(department) == LeafCount(department) ? kChecked : kUnchecked);
    }
}

// Reads the whole directory synchronously and rebuilds the rows. selectedMembers is left
// untouched, so the choice survives a reload, and a chosen member that the directory no longer
// lists stays in it without a row.
void TLContact::onReadXml()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // These maps hold pointers to tree items, which memberTree->clear() deletes, so they are
    // emptied with it.
    itemStates.clear();
    memberItems.clear();
    checkedMembers.clear();
    allMembers.clear();
    memberTree->clear();

    BLLController *controller = BLLController::GetInstance();
    UserBasicInfoStruct user;
    controller->GetUserBasicInfo(&user);
    // Must be known before the first addMemberRow. It uses the same number as memberId does for
    // each mode; in other modes both are 0, and no member is added.
    ownMemberId = pickerMode == 0 ? static_cast<quint64>(user.user_id)
                  : (pickerMode == 1 || pickerMode == 2) ? static_cast<quint64>(user.short_num)
                                                         : 0;

    BllGetInternalContactorDeptStructOut departments;
    controller->BllGetInternalContactorDept(&departments);
    for (const ContactDeptInfo &dept : qAsConst(departments.contact_dept_arr)) {
        QTreeWidgetItem *department = addGroupRow(nullptr, dept.name);
        BllGetInternalContactorSubDeptStructOut reply;
        controller->BllGetInternalContactorSubDept(dept.id.toUtf8(), &reply);
        for (const ContactorMemebrInfo &member : qAsConst(reply.memebr_arr)) {
            const quint64 id = memberId(member.short_num, member.per_id);
            if (id == 0)
                continue;
            addMemberRow(department, department, id, member.first_name, member.last_name);
            // The new row is the last child because rows are appended and sorting waits until the
            // tree is complete.
            QTreeWidgetItem *added = department->child(department->childCount() - 1);
            // An earlier chosen member may have checked the department at 1 of 1. If the next one
            // is not chosen, addMemberRow leaves that check in place, so it is taken back here.
            if (!IsChecked(added))
                setRecorded(department, kUnchecked);
        }
        for (const ContactDeptInfo &sub : qAsConst(reply.sub_dept)) {
            setRecorded(department, kUnchecked);
            QTreeWidgetItem *subRow = addGroupRow(department, sub.name);
            // A sub-department with a blank id keeps its empty row, but its members are not asked
            // for.
            if (sub.id.trimmed().isEmpty())
                continue;
            for (const ContactorMemebrInfo &member : SubDepartmentMembers(dept.id, sub.id)) {
                const quint64 id = memberId(member.short_num, member.per_id);
                if (id == 0)
                    continue;
                // Clears the check before each member, and addMemberRow sets it again only if the
                // count still matches. With A chosen and B not, the row is checked after A,
                // cleared before B and stays cleared.
                setRecorded(subRow, kUnchecked);
                addMemberRow(subRow, department, id, member.first_name, member.last_name);
            }
            if (!IsChecked(subRow))
                setRecorded(department, kUnchecked);
        }
    }
    memberTree->sortItems(kSortKey, Qt::AscendingOrder);
    // Pairs with setOverrideCursor at the top; a return added in between would have to restore the
    // cursor too.
    QApplication::restoreOverrideCursor();
    onSetCheckNumber();
}

void TLContact::onItemClicked(QTreeWidgetItem *item)
{
    onItemClickedProcess(item, true);
}

// Acts on a row whose box may have changed. With fromUser set, the change is carried on to other
// rows of the same member; rows reached that way come in with false, which ends the chain after
// one step.
void TLContact::onItemClickedProcess(QTreeWidgetItem *item, bool fromUser)
{
    if (!item || !itemStates.contains(item))
        return;
    const int state = itemStates.value(item);
    const bool checked = IsChecked(item);
    // Box and record agree, so the click was on the name and opens or closes the row. A recorded
    // kUnchecked with a checked box is a real change and goes on below. A locked row stops here
    // whatever its box shows.
    if (state == kLocked || (state == kChecked && checked) || (state == kUnchecked && !checked)) {
        if (item->childCount() > 0)
            item->setExpanded(!item->isExpanded());
        return;
    }
    if (IsGroup(item)) {
        if (checked)
            checkGroup(item, fromUser);
        else
            uncheckGroup(item, fromUser);
    } else {
        memberChanged(item, checked, fromUser);
    }
}

// Fills in the name and id only; department name and the other fields keep their defaults, unlike
// in the records of allMembers.
SupGroupMember TLContact::recordOf(QTreeWidgetItem *row) const
{
    SupGroupMember member;
    member.name = QStringLiteral("%1 %2").arg(row->text(kFirstName), row->text(kLastName));
    member.id = IdOf(row);
    return member;
}

// Chooses one member for checkGroup and adds to the caller's two counters. The own member joins
// the choice but is reported through lockedMet and not through newlySelected.
void TLContact::selectRow(QTreeWidgetItem *row, bool fromUser, int *newlySelected, int *lockedMet)
{
    const quint64 id = IdOf(row);
    const bool locked = itemStates.value(row) == kLocked;
    // Counted before the early return, so a locked row is reported even if it was chosen already.
    if (locked)
        ++*lockedMet;
    // An id chosen before adds nothing to newlySelected, so the group count is not raised for it a
    // second time.
    if (id == 0 || checkedMembers.contains(id))
        return;
    const SupGroupMember member = recordOf(row);
    checkedMembers.insert(id, member);
    if (!selectedMembers.contains(id))
        selectedMembers.insert(id, member);
    if (id != ownId())
        ++*newlySelected;
    if (locked)
        return;
    setRecorded(row, kChecked);
    if (fromUser)
        isItemSelect(row, Qt::Checked);
}

// Checks the row once its count reaches the members that can be counted. With 5 below, 1 of them
// locked and left out, a count of 3 raised by 1 gives 4 = 5 - 1, and the box is set. Short of that
// the box stays as it is.
void TLContact::raiseCount(QTreeWidgetItem *row, int added, int lockedBelow)
{
    SetCount(row, CountOf(row) + added);
    if (itemStates.value(row) != kLocked && LeafCount(row) - lockedBelow == CountOf(row))
        setRecorded(row, kChecked);
}

// With a member gone the group is no longer complete, so its check is cleared whatever count
// remains. The count stops at 0.
void TLContact::lowerCount(QTreeWidgetItem *row, int removed)
{
    SetCount(row, qMax(0, CountOf(row) - removed));
    if (itemStates.value(row) != kLocked)
        setRecorded(row, kUnchecked);
}

int TLContact::lockedMembersOf(QTreeWidgetItem *row) const
{
    int locked = 0;
    for (int index = 0; index < row->childCount(); ++index) {
        QTreeWidgetItem *child = row->child(index);
        if (IsMember(child) && itemStates.value(child) == kLocked)
            ++locked;
        else if (IsGroup(child))
            locked += lockedMembersOf(child);
    }
    return locked;
}

// Chooses the members directly below and those in the sub-departments, which is as deep as the
// loader builds the tree. The click has already checked the group's box, so only its record needs
// updating first.
void TLContact::checkGroup(QTreeWidgetItem *item, bool fromUser)
{
    itemStates.insert(item, kChecked);
    int newly = 0;
    int lockedMet = 0;
    for (int index = 0; index < item->childCount(); ++index) {
        QTreeWidgetItem *child = item->child(index);
        if (IsGroup(child)) {
            int lockedInSub = 0;
            for (int m = 0; m < child->childCount(); ++m) {
                if (IsMember(child->child(m)))
                    selectRow(child->child(m), fromUser, &newly, &lockedInSub);
            }
            if (itemStates.value(child) != kLocked) {
                setRecorded(child, kChecked);
                // The whole sub-department is chosen now, so its count is set outright and not
                // added up: 4 rows with the own one among them show 3 if locked rows are left out,
                // otherwise 4.
                SetCount(child, child->childCount() - (excludeLockedFromCount ? lockedInSub : 0));
            }
            lockedMet += lockedInSub;
        } else if (IsMember(child)) {
            selectRow(child, fromUser, &newly, &lockedMet);
        }
    }
    onSetCheckNumber();
    // Counts move only by members that were not chosen before. A group of 3 with 1 chosen gets 1 +
    // 2 = 3, and a sub-department passes the same 2 on to its department.
    if (newly > 0) {
        SetCount(item, CountOf(item) + newly);
        if (QTreeWidgetItem *parent = item->parent())
            raiseCount(parent, newly, excludeLockedFromCount ? lockedMet : 0);
    }
    onSetCheckboxSatate();
}

// Takes back the choice of the member rows below, at both levels, except the locked own row, which
// stays in checkedMembers and may still count for 1.
void TLContact::uncheckGroup(QTreeWidgetItem *item, bool fromUser)
{
    selectAllBox->setChecked(false);
    itemStates.insert(item, kUnchecked);
    const quint64 own = ownId();
    int below = 0;
    bool ownBelow = false;
    for (QTreeWidgetItem *row : MemberRowsBelow(item)) {
        const quint64 id = IdOf(row);
        if (id == 0)
            continue;
        // Counts the locked row too; ownBelow lets the parent's sum take it out again.
        ++below;
        if (itemStates.value(row) == kLocked) {
            ownBelow = ownBelow || id == own;
            continue;
        }
        setRecorded(row, kUnchecked);
        if (fromUser)
            isItemSelect(row, Qt::Unchecked);
        // If isItemSelect reached another row of this member, memberChanged has already removed
        // the id from both maps, and this finds nothing left to do.
        if (checkedMembers.remove(id) > 0)
            selectedMembers.remove(id);
    }
    // The count that remains on an emptied group: 1 if the own locked row is below it and locked
    // rows are counted, otherwise 0.
    const auto ownRule = [&](QTreeWidgetItem *row) {
        bool has = false;
        for (QTreeWidgetItem *member : MemberRowsBelow(row))
            has = has || (itemStates.value(member) == kLocked && IdOf(member) == own);
        return has && !excludeLockedFromCount ? 1 : 0;
    };
    for (int index = 0; index < item->childCount(); ++index) {
        QTreeWidgetItem *child = item->child(index);
        if (!IsGroup(child))
            continue;
        if (itemStates.value(child) != kLocked)
            setRecorded(child, kUnchecked);
        SetCount(child, ownRule(child));
    }
    if (below > 0) {
        SetCount(item, ownRule(item));
        if (QTreeWidgetItem *parent = item->parent()) {
            // The own member was not removed, so it is not subtracted. For a department at 7 and a
            // sub-department of 4 rows including the own one, 7 - (4 - 1) = 4 stay.
            const int left = CountOf(parent) - (below - (ownBelow ? 1 : 0));
            SetCount(parent, left > 0 ? left : ownRule(item));
            if (itemStates.value(parent) != kLocked)
                setRecorded(parent, kUnchecked);
        }
    }
    onSetCheckNumber();
}

// Handles one member row whose box has changed: updates both maps, then the counts of the one or
// two groups above it. The tree is at most department, sub-department, member, so parent and grand
// reach the top.
void TLContact::memberChanged(QTreeWidgetItem *item, bool checked, bool fromUser)
{
    if (fromUser)
        isItemSelect(item, checked ? Qt::Checked : Qt::Unchecked);
    const quint64 id = IdOf(item);
    QTreeWidgetItem *parent = item->parent();
    QTreeWidgetItem *grand = parent ? parent->parent() : nullptr;
    if (checked) {
        itemStates.insert(item, kChecked);
        const SupGroupMember member = recordOf(item);
        checkedMembers.insert(id, member);
        if (!selectedMembers.contains(id))
            selectedMembers.insert(id, member);
        // Locked rows lower the total needed for a full group when they are left out of the
        // counts. With the own row, A and B in a department, checking A gives 1 of 3 - 1, and
        // checking B gives 2 of 2 and checks the department.
        const int locked = excludeLockedFromCount && parent ? lockedMembersOf(parent) : 0;
        if (parent)
            raiseCount(parent, 1, locked);
        if (grand)
            raiseCount(grand, 1, locked);
        onSetCheckboxSatate();
    } else {
        itemStates.insert(item, kUnchecked);
        checkedMembers.remove(id);
        selectedMembers.remove(id);
        // One member fewer means that not everything is selected, so the box is cleared without
        // looking at the departments; after a check onSetCheckboxSatate has to look at them.
        selectAllBox->setChecked(false);
        if (parent)
            lowerCount(parent, 1);
        if (grand)
            lowerCount(grand, 1);
        onSetCheckNumber();
    }
}

// Brings other rows with the same member id to the same state, so that a member listed in several
// departments looks the same in each. The state is a Qt::CheckState value, not one of the recorded
// states.
void TLContact::isItemSelect(QTreeWidgetItem *item, int state)
{
    const quint64 id = IdOf(item);
    const bool wanted = state == Qt::Checked;
    for (QTreeWidgetItem *row : memberItems.values(id)) {
        if (row == item || IsChecked(row) == wanted)
            continue;
        // Changing the box first makes it differ from the record, which onItemClickedProcess then
        // treats like a click and so updates the counts above that row.
        row->setCheckState(kText, wanted ? Qt::Checked : Qt::Unchecked);
        onItemClickedProcess(row, false);
    }
}

// Applies a choice made in the search list to the rows of that member. The loop visits them
// itself, so each is processed with fromUser false.
void TLContact::onIsMemberChecked(quint64 id, bool checked)
{
    // The own locked rows, which have no box, get one in the new state;
    // being locked, they change no choice and no count.
    for (QTreeWidgetItem *row : memberItems.values(id)) {
        if (row->data(kText, Qt::CheckStateRole).isValid() && IsChecked(row) == checked)
            continue;
        row->setCheckState(kText, checked ? Qt::Checked : Qt::Unchecked);
        onItemClickedProcess(row, false);
    }
}

// Walks itemStates instead of the tree, so collapsed rows are covered as well. States are changed
// in place through the iterator, and setCheckState does not emit itemClicked, so no row is
// processed a second time.
void TLContact::onSelectCheckbox(bool checked)
{
    const quint64 own = ownId();
    QTreeWidgetItem *ownRow = nullptr;
    for (auto entry = itemStates.begin(); entry != itemStates.end(); ++entry) {
        QTreeWidgetItem *item = entry.key();
        const bool locked = entry.value() == kLocked;
        const bool isOwn = IsMember(item) && IdOf(item) == own;
        if (isOwn)
            ownRow = item;
        if (checked) {
            if (locked && !isOwn)
                continue;
            if (!locked) {
                entry.value() = kChecked;
                item->setCheckState(kText, Qt::Checked);
            }
            // Checking includes the own locked row: it gets no box, but its member joins both
            // maps.
            if (IsMember(item)) {
                const SupGroupMember member = recordOf(item);
                if (!checkedMembers.contains(member.id))
                    checkedMembers.insert(member.id, member);
                if (!selectedMembers.contains(member.id))
                    selectedMembers.insert(member.id, member);
            } else if (item->childCount() > 0) {
                SetCount(item, LeafCount(item));
            }
        } else {
            if (!locked) {
                entry.value() = kUnchecked;
                item->setCheckState(kText, Qt::Unchecked);
            }
            if (IsGroup(item))
                SetCount(item, 0);
        }
    }
    if (!checked) {
        // The own member stays in checkedMembers, as its row is locked. The counts above it are
        // set only now, because the loop visits groups in map order and would have reset them to
        // 0.
        if (ownRow) {
            const SupGroupMember kept = checkedMembers.value(own);
            checkedMembers.clear();
            checkedMembers.insert(own, kept);
            for (QTreeWidgetItem *up = ownRow->parent(); up; up = up->parent())
                SetCount(up, 1);
        } else {
            checkedMembers.clear();
        }
        // Cleared means nobody: also members the caller gave that the
        // directory no longer lists.
        selectedMembers.clear();
    }
    onSetCheckNumber();
}

// Counts ids and not rows, so a member listed in two departments counts once; with nobody chosen
// the label is empty.
void TLContact::onSetCheckNumber()
{
    countLabel->setText(checkedMembers.isEmpty() ? QString() : QStringLiteral("(%1)").arg(checkedMembers.size()));
}

void TLContact::onSetCheckboxSatate()
{
    // An empty tree must not show as fully selected, which the loop alone would yield.
    bool all = memberTree->topLevelItemCount() > 0;
    for (int index = 0; index < memberTree->topLevelItemCount(); ++index)
        all = all && IsChecked(memberTree->topLevelItem(index));
    selectAllBox->setChecked(all);
    onSetCheckNumber();
}

// Swaps the tree for the result list while there is search text, and back when it is empty. Names
// match on any part, ignoring case: "ann le" finds "Joann Lee".
void TLContact::onSearchingInfo(QString text)
{
    searchList->setVisible(!text.isEmpty());
    treePane->setVisible(text.isEmpty());
    QList<SupGroupMember> found;
    if (!text.isEmpty()) {
        const QString wanted = text.toLower();
        for (auto member = allMembers.cbegin(); member != allMembers.cend(); ++member) {
            if (!member->name.toLower().contains(wanted))
                continue;
            SupGroupMember shown = member.value();
            // Taken from the current choice and set in a copy, so allMembers need not follow each
            // click.
            shown.checked = checkedMembers.contains(shown.id);
            found << shown;
        }
    }
    searchList->ShowSearchResult(text, found);
}

void TLContact::onDownXmlD()
{
    if (!PrepareEmergencyDataDownload(OfflineNotice::Modal))
        return;
    // Set before the start, so that an end reported during the call is not overwritten afterwards.
    syncBar->SetSyncState(true);
    const bool accepted = TLInternalContactMembers::GetInstance()->StartDownloadMembers();
    TL_LOG_INFO << "download internal contacts:" << accepted;
    // A refused download is put back here at once. An accepted one ends in onDownXmlF or in the
    // FinishInitContact handler of the constructor.
    if (!accepted) {
        syncBar->SetText(syncBar->updateText);
        syncBar->SetSyncState(false);
    }
}

// Reloads the tree only when no update is pending any more. Otherwise the old tree stays and the
// bar remains visible for another try.
void TLContact::onDownXmlF()
{
    BllGetInternalContactorStructOut state;
    BLLController::GetInstance()->BllGetInternalContactor(&state);
    syncBar->SetText(syncBar->updateText);
    syncBar->SetSyncState(false);
    syncBar->setVisible(state.is_updata);
    if (!state.is_updata)
        onReadXml();
}

void TLContact::onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag)
{
    // Only switches the syncing state on; the two handlers that end a download switch it off.
    if (tag.auto_downloading_internal_contact)
        syncBar->SetSyncState(true);
}

// Puts the picker into a window of its own that blocks the windows it belongs to. Nothing is
// loaded here: the tree stays empty until StartLoadInternalContacts is called on contact or a
// finished download triggers a read.
TLContactframe::TLContactframe(QWidget *parent, int pickerMode)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , contact(new TLContact(GetContentWidget(), pickerMode))
{
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetFrameFixedSize(500, 620);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(contact);
}

TLContactframe::~TLContactframe() = default;
