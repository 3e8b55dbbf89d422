/*
 * Keeps the table of ordinary members in step with the members hash, while checkedMembers holds
 * the ticked subset that the two bulk actions work on. SetGroupMembers sorts the incoming people
 * by type and queues the ordinary ones; batchTimer then turns the queue into rows through
 * onMemberTimeout. A choice from the contact picker is compared with members, so it can both add
 * and remove people. Removals pass through RemoveMember, which hands both hashes to RemovePerson.
 */
#include "tl_message_edit_member_info.h"

#include "bridge/tl_bllcontroller.h"
#include "directory/tl_contact.h"

#include <QPushButton>
#include <QTableWidget>

TLMessageEditMemberInfo::TLMessageEditMemberInfo(QWidget *parent)
    : TLGroupPeoplePage({tr("Members Alias"),
                         tr("When Members Alias is set, any message sent from members will be shown as being sent "
                            "from the Alias."),
                         tr("Group Members"), tr("Add Group Members"), tr("Set as Manager")},
                        Columns, Id, parent)
{
    RegisterSupGroupMemberMetaType();
    SetRowOrder(Name, -1);
    const double s = dpi_scale_;
    m_table->setColumnWidth(Check, int(25 * s));
    m_table->setColumnWidth(Name, int(425 * s));
    m_table->setColumnWidth(Gap, int(5 * s));
    // The hidden columns carry row data as text. A click reads the id back from Id and passes
    // CheckState on to ToggleCheck.
    for (int column : {Unused, Type, Id, CheckState})
        m_table->setColumnHidden(column, true);
    m_table->setStyleSheet(QStringLiteral("background-color: rgb(245, 245, 245); border-radius: 6px;"));
    connect(m_addButton, &QPushButton::clicked, this, &TLMessageEditMemberInfo::onAddMember);
    connect(m_actionButton, &QPushButton::clicked, this, &TLMessageEditMemberInfo::onSetManager);
    connect(m_deleteButton, &QPushButton::clicked, this, &TLMessageEditMemberInfo::onMemberDelete);
    connect(m_table, &QTableWidget::itemClicked, this, &TLMessageEditMemberInfo::onMembersItemClicked);
    connect(&batchTimer, &QTimer::timeout, this, &TLMessageEditMemberInfo::onMemberTimeout);
}

TLMessageEditMemberInfo::~TLMessageEditMemberInfo() = default;

// Type 2 sets creatorId and gets no row, type 0 is queued for a row, and other types are skipped.
// Types 2, 0, 3 thus queue one person.
void TLMessageEditMemberInfo::SetGroupMembers(const QList<SupGroupMember> &people)
{
    members.clear();
    loadedMembers.clear();
    StartLoad();
    for (const SupGroupMember &person : people) {
        if (person.type == 2) {
            creatorId = person.id;
        } else if (person.type == 0) {
            pending.append(person);
            members.insert(person.id, person);
            // Starts equal to members. The later edits here touch members and leave this hash as
            // loaded.
            loadedMembers.insert(person.id, person);
        }
    }
    batchTimer.start();
}

void TLMessageEditMemberInfo::onMemberTimeout()
{
    if (!BuildBatch([this](const SupGroupMember &person) { onAddMemberInfo(person); }))
        SortRows();
}

void TLMessageEditMemberInfo::AddMemberRow(const SupGroupMember &person)
{
    // Names are cut at a fixed width whatever the scale.
    const int row = AppendRow(person.name, 350, 14);
    // The icon and the hidden "0" both say unchecked and must agree.
    SetCheckIcon(row, false);
    SetCell(row, CheckState, QStringLiteral("0"));
    SetCell(row, Type, QString::number(person.type));
    SetCell(row, Id, QString::number(person.id));
}

// Each person built from the queue is announced through SigDeleteManager before the row is added,
// on the first load too.
void TLMessageEditMemberInfo::onAddMemberInfo(SupGroupMember tag)
{
    emit SigDeleteManager(tag);
    AddMemberRow(tag);
}

// Skips the queue: the person gets a row at once, and no SigDeleteManager is emitted.
void TLMessageEditMemberInfo::onSetMembers(SupGroupMember tmp)
{
    HideLoading();
    members.insert(tmp.id, tmp);
    AddMemberRow(tmp);
}

void TLMessageEditMemberInfo::onMembersItemClicked(QTableWidgetItem *item)
{
    const int row = item->row();
    // item() returns null for a cell without an item, so these three cells must be filled when the
    // row is made.
    for (int cell : {Check, Name, Gap})
        m_table->item(row, cell)->setSelected(false);
    if (item->column() != Check)
        return;
    ToggleCheck(row, CheckState, CellText(row, Id).toULongLong(), members, &checkedMembers);
}

void TLMessageEditMemberInfo::onAddMember()
{
    OpenContactFrame(tr("Members"), members, true);
    connect(contactFrame->contact, &TLContact::SigSubmit, this, &TLMessageEditMemberInfo::onContactSubmit);
    connect(contactFrame, &BasicWidget::CloseWnd, this, &TLMessageEditMemberInfo::onContactCancel);
}

void TLMessageEditMemberInfo::onContactCancel()
{
    CloseContactFrame();
}

void TLMessageEditMemberInfo::onContactSubmit()
{
    // During a load the picker stays open with its choice.
    if (loading)
        return;
    SupGroupMemberMap choice;
    if (TakeContactChoice(&choice))
        onMemberContact(choice);
}

// The hash is the whole wanted membership, not just additions. With members {1, 2} and hash {2,
// 3}, 3 is queued and 1 is removed.
void TLMessageEditMemberInfo::onMemberContact(QHash<quint64, SupGroupMember> hash)
{
    HideLoading();
    if (loading)
        return;
    batchTimer.stop();
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    const quint64 self = quint64(user.user_id);
    for (const SupGroupMember &person : qAsConst(hash)) {
        if (person.id == creatorId || person.id == self || members.contains(person.id))
            continue;
        members.insert(person.id, WithType(person, 0));
        QueuePending(person);
    }
    batchTimer.start();
    // Looping over a copy of the keys lets RemoveMember change members meanwhile.
    const QList<quint64> ids = members.keys();
    for (quint64 id : ids)
        if (!hash.contains(id))
            RemoveMember(id);
}

void TLMessageEditMemberInfo::RemoveMember(quint64 id)
{
    RemovePerson(id, &members, &checkedMembers);
}

void TLMessageEditMemberInfo::onSetManager()
{
    // A copy again, because RemoveMember is given checkedMembers to change during the loop.
    const SupGroupMemberMap checked = checkedMembers;
    for (const SupGroupMember &person : checked) {
        RemoveMember(person.id);
        emit SigSetManager(WithType(person, 3));
    }
    checkedMembers.clear();
}

void TLMessageEditMemberInfo::onMemberDelete()
{
    const SupGroupMemberMap checked = checkedMembers;
    for (const SupGroupMember &person : checked)
        RemoveMember(person.id);
    checkedMembers.clear();
}

void TLMessageEditMemberInfo::onDeleteMember(SupGroupMember tmp)
{
    if (members.contains(tmp.id))
        RemoveMember(tmp.id);
}
