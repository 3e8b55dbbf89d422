/*
 * Runs the single Group Details window, whose content depends on the user's role in the group.
 * ApplyState either shrinks the window for a plain member or shows two sections and fetches the
 * member file. ShowMembers splits the one list into a work queue for managers and one for members;
 * a timer for each then lets Drain add rows batch by batch, and the tick that finds its queue used
 * up sorts the table. Both sections depend on the same file, so they enter the loading and failed
 * states together.
 */
#include "tl_message_details_group.h"

#include "tl_basic_button.h"
#include "tl_data_loading.h"
#include "tl_dpi_scale.h"
#include "tl_group_member_table.h"
#include "tl_log_line.h"
#include "tl_message_group_edit.h"
#include "tl_settings_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

TLMessageDetailsGroup *s_instance = nullptr;

constexpr int kPlainMember = 0;
// This role sees both sections, but its Delete and Edit buttons are disabled.
constexpr int kManagerWithoutEdit = 3;
constexpr int kManagerNameWidth = 270;
constexpr int kMemberNameWidth = 340;
// ManagerSortKey has width 0 in the constructor's list: it holds a key for sorting, not text for
// the user. The order must match that list.
enum ManagerColumn { ManagerIcon, ManagerName, ManagerSortKey, ManagerRole };
enum MemberColumn { MemberIcon, MemberName, MemberEmpty };

// AddManagerRow is reached with types 1 to 3, so in practice the default branch is the text for
// type 3.
QString ManagerRoleText(int type)
{
    switch (type) {
    case 1:
        return TLMessageDetailsGroup::tr("Allowed to edit group");
    case 2:
        return TLMessageDetailsGroup::tr("Creator");
    default:
        return TLMessageDetailsGroup::tr("Not allowed to edit group");
    }
}

} // namespace

// The parent counts just for the call that creates the window; later calls return the existing one
// and ignore it.
TLMessageDetailsGroup *TLMessageDetailsGroup::getInstance(QWidget *parent)
{
    if (!s_instance)
        s_instance = new TLMessageDetailsGroup(parent);
    return s_instance;
}

bool TLMessageDetailsGroup::HasInstance()
{
    return s_instance != nullptr;
}

TLMessageDetailsGroup::TLMessageDetailsGroup(QWidget *parent)
    : TLGroupDetailsDialog(
          Texts{tr("Group Details"), tr("Group Name"), tr("Group ID"), tr("My Alias for Group"),
                tr("All of the notification sounds will be muted except Panic and Alert."),
                tr("Switch on to mute all notification sounds except Panic and Alert."),
                tr("Once the group is deleted, all group users will not be able to use the group. Are you sure you "
                   "want to delete this group?"),
                false},
          parent)
{
    const double scale = GetDpiScale();
    SetScaledFixedSize(500, 600);
    // NewSection fills the label, panel and table of each Section, so both calls must come before
    // the connects below use those tables.
    m_managersSection = NewSection(tr("Group Managers"), &m_managers, {18, kManagerNameWidth, 0, 147});
    m_membersSection = NewSection(tr("Group Members"), &m_members, {18, kMemberNameWidth, 80});

    QWidget *content = GetContentWidget();
    m_delete = new BasicButton(tr("Delete Group"), 3, 5, content);
    m_edit = new BasicButton(tr("Edit Group"), 0, 5, content);
    QHBoxLayout *buttons = GroupMemberTable::NewButtonPair(m_delete, m_edit);

    QVBoxLayout *layout = ContentLayout();
    QMargins margins = layout->contentsMargins();
    margins.setBottom(0);
    layout->setContentsMargins(margins);
    layout->addWidget(m_managersSection);
    layout->addSpacing(ScaleTruncated(15, scale));
    layout->addWidget(m_membersSection);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();

    // The timers get their interval here but stay idle until ShowMembers has queued something for
    // them.
    m_managers.timer.setInterval(kBatchIntervalMs);
    m_members.timer.setInterval(kBatchIntervalMs);
    connect(&m_managers.timer, &QTimer::timeout, this, &TLMessageDetailsGroup::onManagerTimeout);
    connect(&m_members.timer, &QTimer::timeout, this, &TLMessageDetailsGroup::onMemberTimeout);
    connect(m_managers.table, &QTableWidget::itemClicked, this, &TLMessageDetailsGroup::onManagersItemClicked);
    connect(m_members.table, &QTableWidget::itemClicked, this, &TLMessageDetailsGroup::onMembersItemClicked);
    connect(m_delete, &QPushButton::clicked, this, &TLMessageDetailsGroup::onDeleteGroup);
    connect(m_edit, &QPushButton::clicked, this, &TLMessageDetailsGroup::onEditGroup);
}

TLMessageDetailsGroup::~TLMessageDetailsGroup()
{
    Forget();
}

void TLMessageDetailsGroup::Forget()
{
    // Clears the pointer just when it refers to this window, so a later instance is not forgotten
    // by mistake.
    if (s_instance == this)
        s_instance = nullptr;
}

// Builds the heading and member box of one section and stores the widgets that change later in the
// given Section. The returned widget is a child of the content widget; the caller still has to
// place it in the layout.
QWidget *TLMessageDetailsGroup::NewSection(const QString &heading, Section *section, const QList<int> &widths)
{
    const double scale = GetDpiScale();
    auto *widget = new QWidget(GetContentWidget());
    auto *column = new QVBoxLayout(widget);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    section->count = NewSettingsLabel(QStringLiteral("(0)"), 14, widget);
    auto *headingRow = new QHBoxLayout;
    headingRow->setSpacing(ScaleTruncated(5, scale));
    headingRow->addWidget(NewSettingsLabel(heading, 14, widget));
    headingRow->addWidget(section->count);
    headingRow->addStretch();
    column->addLayout(headingRow);
    column->addSpacing(ScaleTruncated(5, scale));

    QWidget *box = GroupMemberTable::NewMemberBox(widget, true, widths, scale, &section->loading, &section->table);
    box->setFixedHeight(ScaleTruncated(120, scale));
    section->table->setFixedHeight(ScaleTruncated(120, scale));
    column->addWidget(box);
    // A retry in either section runs the same RetryMemberFile, since one file feeds both.
    connect(section->loading, &TLDataLoading::SigRetryLoading, this, &TLMessageDetailsGroup::RetryMemberFile);
    return widget;
}

// Role 0 gets the small window without lists or buttons, role 3 gets the lists with disabled
// buttons, and roles 1 and 2 get everything. Each branch sets the size and visibility in full,
// because the same window may be refilled for a group where the user has another role.
void TLMessageDetailsGroup::ApplyState(const MessageGroupStateInfoStruct &state, bool refetch)
{
    const bool mayEdit = state.role_type != kPlainMember && state.role_type != kManagerWithoutEdit;
    m_delete->SetEnabled(mayEdit);
    m_edit->SetEnabled(mayEdit);
    if (state.role_type == kPlainMember) {
        for (Section *section : {&m_managers, &m_members}) {
            // A fill for the previous group may still be running; without the stop its ticks would
            // go on adding rows to the hidden tables.
            section->timer.stop();
            section->work.clear();
            section->next = 0;
            section->table->setRowCount(0);
        }
        m_managersSection->hide();
        m_membersSection->hide();
        m_delete->hide();
        m_edit->hide();
        SetScaledFixedSize(500, 260);
        adjustSize();
        // Leaves before the fetch: a plain member's window does not ask for the file here, even
        // when refetch is true.
        return;
    }
    // Undoes the small layout in case the window last showed a group in which the user was a plain
    // member.
    SetScaledFixedSize(500, 600);
    m_managersSection->show();
    m_membersSection->show();
    m_delete->show();
    m_edit->show();
    if (refetch)
        FetchMemberFile();
}

void TLMessageDetailsGroup::ShowMembersLoading(bool loading)
{
    for (Section *section : {&m_managers, &m_members}) {
        section->loading->ShowLoadFailed(false);
        section->loading->setVisible(loading);
        section->loading->SetSpinnerPlaying(loading);
        section->table->setVisible(!loading);
    }
}

void TLMessageDetailsGroup::ShowMembersFailed()
{
    for (Section *section : {&m_managers, &m_members}) {
        section->table->hide();
        section->loading->SetSpinnerPlaying(false);
        section->loading->ShowLoadFailed(true);
        section->loading->show();
    }
}

// Queues the entries by type and starts the timers; no row is added in this call.
void TLMessageDetailsGroup::ShowMembers(const QList<GroupMemberEntry> &members)
{
    ShowMembersLoading(false);
    for (Section *section : {&m_managers, &m_members}) {
        section->table->setRowCount(0);
        // A new list may arrive while an older one is still being added. Stopping and emptying
        // both queues first keeps the two from mixing.
        section->timer.stop();
        section->work.clear();
        section->next = 0;
    }
    for (const GroupMemberEntry &entry : members) {
        SupGroupMember member;
        member.name = entry.name;
        member.type = entry.type;
        // Type 0 goes to the members and types 1 to 3 to the managers; an entry with another type
        // appears in neither table.
        if (entry.type == kPlainMember)
            m_members.work.append(member);
        else if (entry.type >= 1 && entry.type <= 3)
            m_managers.work.append(member);
    }
    // Started even for an empty queue: the first tick then sets the count to "(0)" and stops the
    // timer.
    m_managers.timer.start();
    m_members.timer.start();
}

// Handles one tick for either section, with addRow choosing how a row is built. For 250 entries,
// three ticks add rows 0-99, 100-199 and 200-249 while next goes to 100, 200 and 300. The fourth
// finds 300 past the end, resets the queue, stops the timer and returns false, which tells the
// caller to sort.
bool TLMessageDetailsGroup::Drain(Section *section, void (TLMessageDetailsGroup::*addRow)(const SupGroupMember &))
{
    if (section->next < section->work.size()) {
        const int end = qMin(section->next + kBatchRows, section->work.size());
        for (int index = section->next; index < end; ++index)
            (this->*addRow)(section->work.at(index));
        // The count follows the rows already in the table, so it grows with each batch.
        section->count->setText(QStringLiteral("(%1)").arg(section->table->rowCount()));
        section->next += kBatchRows;
        return true;
    }
    section->next = 0;
    section->work.clear();
    section->timer.stop();
    section->count->setText(QStringLiteral("(%1)").arg(section->table->rowCount()));
    return false;
}

// Sorting waits for the tick after the last batch. Until then the rows stand in list order.
void TLMessageDetailsGroup::onManagerTimeout()
{
    if (Drain(&m_managers, &TLMessageDetailsGroup::AddManagerRow))
        return;
    // Both sorts are stable: the creator first, then the others by name.
    m_managers.table->sortItems(ManagerName, Qt::AscendingOrder);
    // Sorting by name first and by key second keeps the name order among rows with the same key.
    m_managers.table->sortItems(ManagerSortKey, Qt::AscendingOrder);
}

void TLMessageDetailsGroup::onMemberTimeout()
{
    if (Drain(&m_members, &TLMessageDetailsGroup::AddMemberRow))
        return;
    m_members.table->sortItems(MemberName, Qt::AscendingOrder);
}

void TLMessageDetailsGroup::AddManagerRow(const SupGroupMember &member)
{
    const double scale = GetDpiScale();
    QTableWidget *table = m_managers.table;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, ManagerIcon, GroupMemberTable::NewMemberIconItem());
    table->setItem(row, ManagerName, GroupMemberTable::NewNameItem(member.name, kManagerNameWidth));
    // The creator's "0" sorts before the "1" of the other managers. A key of its own keeps this
    // order independent of the translated role text.
    table->setItem(row, ManagerSortKey, new QTableWidgetItem(member.type == 2 ? QStringLiteral("0") : QStringLiteral("1")));
    table->setItem(row, ManagerRole,
                   GroupMemberTable::NewRoleItem(ManagerRoleText(member.type), 11, scale, Qt::AlignRight | Qt::AlignVCenter));
    table->setRowHeight(row, ScaleTruncated(35, scale));
}

void TLMessageDetailsGroup::AddMemberRow(const SupGroupMember &member)
{
    QTableWidget *table = m_members.table;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, MemberIcon, GroupMemberTable::NewMemberIconItem());
    table->setItem(row, MemberName, GroupMemberTable::NewNameItem(member.name, kMemberNameWidth));
    table->setItem(row, MemberEmpty, new QTableWidgetItem);
    table->setRowHeight(row, ScaleTruncated(35, GetDpiScale()));
}

void TLMessageDetailsGroup::onManagersItemClicked(QTableWidgetItem *item)
{
    GroupMemberTable::Unselect(m_managers.table, item->row());
}

void TLMessageDetailsGroup::onMembersItemClicked(QTableWidgetItem *item)
{
    GroupMemberTable::Unselect(m_members.table, item->row());
}

void TLMessageDetailsGroup::onEditGroup()
{
    TL_LOG_INFO << "onEditGroup";
    const quint64 id = GroupId();
    // HasInstance() is tested first so that the condition itself creates no editor. An editor
    // already on this group is just shown again; otherwise one is created if needed and set up for
    // the group.
    if (TLMessageGroupEdit::HasInstance() && TLMessageGroupEdit::getInstance()->EditedGroupId() == id)
        TLMessageGroupEdit::getInstance()->ShowForm();
    else
        TLMessageGroupEdit::getInstance()->SetupFormByGivenGroupId(id);
    close();
}
