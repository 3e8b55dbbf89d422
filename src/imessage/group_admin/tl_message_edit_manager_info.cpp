/*
 * Builds the table of a group's creator and managers and keeps the managers hash in step as people
 * are added, removed or given the edit right. Loaded and newly picked people go into the hash at
 * once, but their rows are built later, in batches driven by batchTimer. The loading flag decides
 * which path a batch takes: rows of a loaded list, or rows of people just picked. Removals pass
 * through RemoveManager, and changes of membership are announced by signals.
 */
#include "tl_message_edit_manager_info.h"

#include "bridge/tl_bllcontroller.h"
#include "directory/tl_contact.h"
#include "tl_log_line.h"
#include "tl_shared_pictures.h"

#include <QPushButton>
#include <QTableWidget>

TLMessageEditManagerInfo::TLMessageEditManagerInfo(QWidget *parent)
    : TLGroupPeoplePage({tr("Managers Alias"),
                         tr("When Managers Alias is set, any message sent from managers received by members will be "
                            "shown as being sent from the Alias."),
                         tr("Group Managers"), tr("Add Group Managers"), tr("Set as Member")},
                        Columns, Id, parent)
{
    RegisterSupGroupMemberMetaType();
    SetRowOrder(Name, SortKey);
    const double s = dpi_scale_;
    m_table->setColumnWidth(Check, int(25 * s));
    m_table->setColumnWidth(Name, int(250 * s));
    m_table->setColumnWidth(Role, int(147 * s));
    m_table->setColumnWidth(EditRight, int(25 * s));
    m_table->setColumnWidth(Gap, int(3 * s));
    // These columns hold each row's state as text. It moves with the row when the table is sorted,
    // and onitemClicked reads it back from there.
    for (int column : {SortKey, Type, Id, CheckState, EditState})
        m_table->setColumnHidden(column, true);
    m_table->setStyleSheet(QStringLiteral("background-color: rgb(245, 245, 245); border-radius: 6px; "
                                          "QTableWidget::item:selected { background-color: none; }"));
    connect(m_addButton, &QPushButton::clicked, this, &TLMessageEditManagerInfo::onAddManagers);
    connect(m_actionButton, &QPushButton::clicked, this, &TLMessageEditManagerInfo::onSetMeber);
    connect(m_deleteButton, &QPushButton::clicked, this, &TLMessageEditManagerInfo::onManagerDelete);
    connect(m_table, &QTableWidget::itemClicked, this, &TLMessageEditManagerInfo::onitemClicked);
    connect(&batchTimer, &QTimer::timeout, this, &TLMessageEditManagerInfo::onTimeout);
}

TLMessageEditManagerInfo::~TLMessageEditManagerInfo() = default;

void TLMessageEditManagerInfo::SetGroupManagers(const QList<SupGroupMember> &people)
{
    // managers takes the edits made on the page, while loadedManagers keeps the list as it was
    // loaded.
    managers.clear();
    loadedManagers.clear();
    StartLoad();
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    // Must be set before the timer starts, because onAddManageMemberXml compares every person with
    // it to leave the check box and switch off the own row.
    selfId = quint64(user.user_id);
    for (const SupGroupMember &person : people) {
        // Only types 1 (manager who may edit), 2 (creator) and 3 (manager who may not edit) belong
        // here; a person of type 0 is skipped.
        if (person.type < 1 || person.type > 3)
            continue;
        pending.append(person);
        managers.insert(person.id, person);
        loadedManagers.insert(person.id, person);
    }
    batchTimer.start();
}

void TLMessageEditManagerInfo::onTimeout()
{
    // Read once before the batch, so all its rows take the same path even if the flag changes
    // while BuildBatch runs.
    const bool fromFile = loading;
    // A true result ends this tick early; the change signal and the sort wait for the tick on
    // which it returns false.
    if (BuildBatch([&](const SupGroupMember &person) {
            if (fromFile)
                onAddManageMemberXml(person);
            else
                onAddManageMember(person);
        }))
        return;
    emit SigMemebrChange();
    SortRows();
}

void TLMessageEditManagerInfo::AddManagerRow(const SupGroupMember &person, const QString &sortKey, bool withCheck,
                                             bool withSwitch)
{
    const double s = dpi_scale_;
    const int row = AppendRow(person.name, int(220 * s), int(14 * s), sortKey);
    m_table->item(row, Name)->setFont(m_table->font());
    if (withCheck) {
        SetCheckIcon(row, false);
        SetCell(row, CheckState, QStringLiteral("0"));
    }
    QTableWidgetItem *role = m_table->item(row, Role);
    role->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    role->setForeground(QColor(84, 84, 84));
    QFont small = m_table->font();
    small.setPixelSize(int(11 * s));
    role->setFont(small);
    if (person.type == 2)
        role->setText(tr("Creator"));
    else
        role->setText(person.type == 3 ? tr("Not allowed to edit group") : tr("Allowed to edit group"));
    // Runs after the role text is set and writes it again from the edit right, so a type 3 row
    // gets the closed icon and "0" in EditState.
    if (withSwitch)
        SetEditRight(row, person.type == 1);
    SetCell(row, Type, QString::number(person.type));
    SetCell(row, Id, QString::number(person.id));
}

// Changes only the row; the caller has to store the matching type in managers.
void TLMessageEditManagerInfo::SetEditRight(int row, bool allowed)
{
    QTableWidgetItem *item = m_table->item(row, EditRight);
    item->setIcon(SharedIcon(allowed ? QStringLiteral(":/message/group_edit.png")
                                     : QStringLiteral(":/message/group_no_edit.png")));
    item->setToolTip(allowed ? tr("Change to non-editor") : tr("Change to editor"));
    SetCell(row, EditState, allowed ? QStringLiteral("1") : QStringLiteral("0"));
    m_table->item(row, Role)->setText(allowed ? tr("Allowed to edit group") : tr("Not allowed to edit group"));
}

void TLMessageEditManagerInfo::onAddManageMemberXml(SupGroupMember tag)
{
    const bool self = tag.id == selfId;
    if (tag.type == 2)
        creatorId = tag.id;
    // The creator gets "0" and the managers "1", which keeps them apart when the rows are sorted.
    const QString sortKey = tag.type == 1 || tag.type == 3 ? QStringLiteral("1") : QStringLiteral("0");
    AddManagerRow(tag, sortKey, !self, !self && tag.type != 2);
}

void TLMessageEditManagerInfo::onAddManageMember(SupGroupMember tag)
{
    // A newly picked manager starts without the edit right, whatever type the person came with,
    // matching the type 3 that onManageContact stored in managers.
    const SupGroupMember copy = WithType(tag, 3);
    emit SigDeleteMemebr(copy);
    AddManagerRow(copy, QStringLiteral("1"), true, true);
}

void TLMessageEditManagerInfo::onSetManager(SupGroupMember tmp)
{
    HideLoading();
    managers.insert(tmp.id, tmp);
    AddManagerRow(tmp, QStringLiteral("0"), true, true);
    emit SigMemebrChange();
}

void TLMessageEditManagerInfo::onitemClicked(QTableWidgetItem *item)
{
    const int row = item->row();
    const int column = item->column();
    for (int cell : {Check, Name, Role, EditRight, Gap})
        m_table->item(row, cell)->setSelected(false);
    // The Type cell keeps the type the row was created with, since the switch does not rewrite it.
    // It serves here only to tell the creator, type 2, from the managers.
    const int type = CellText(row, Type).toInt();
    const quint64 id = CellText(row, Id).toULongLong();
    if (id == selfId)
        return;
    if (column == EditRight && type != 2) {
        // The click inverts the stored state: "0" gives allow = true, so the row turns to "1" and
        // the hash entry to type 1; the next click gives type 3.
        const bool allow = CellText(row, EditState) == QLatin1String("0");
        SetEditRight(row, allow);
        if (managers.contains(id))
            managers[id].type = allow ? 1 : 3;
    } else if (column == Check) {
        ToggleCheck(row, CheckState, id, managers, &checkedManagers);
    }
}

void TLMessageEditManagerInfo::onAddManagers()
{
    if (loading)
        return;
    OpenContactFrame(tr("Managers"), managers, false);
    // Connected after OpenContactFrame, since contactFrame is used here to reach the sender.
    connect(contactFrame->contact, &TLContact::SigSubmit, this, &TLMessageEditManagerInfo::onContactSubmit);
    connect(contactFrame, &BasicWidget::CloseWnd, this, &TLMessageEditManagerInfo::onContactCancle);
}

void TLMessageEditManagerInfo::onContactCancle()
{
    CloseContactFrame();
}

void TLMessageEditManagerInfo::onContactSubmit()
{
    SupGroupMemberMap choice;
    if (TakeContactChoice(&choice))
        onManageContact(choice);
}

// Makes managers match the picked set. With 10 and 20 present and 20 and 30 picked, 30 is added as
// type 3, 20 keeps its type and edit right, and 10 is removed unless it is the own account.
void TLMessageEditManagerInfo::onManageContact(QHash<quint64, SupGroupMember> hash)
{
    HideLoading();
    TL_LOG_INFO << "onManageContact" << hash.size();
    if (loading)
        return;
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    const quint64 self = quint64(user.user_id);
    // Stopped while the queue grows; the rows of the people added here are built by onTimeout
    // afterwards.
    batchTimer.stop();
    for (const SupGroupMember &person : qAsConst(hash)) {
        if (managers.contains(person.id))
            continue;
        managers.insert(person.id, WithType(person, 3));
        QueuePending(person);
    }
    batchTimer.start();
    // A separate list of keys, because RemoveManager changes managers during the loop.
    const QList<quint64> ids = managers.keys();
    for (quint64 id : ids)
        if (!hash.contains(id) && id != self)
            RemoveManager(id);
}

void TLMessageEditManagerInfo::RemoveManager(quint64 id)
{
    RemovePerson(id, &managers, &checkedManagers);
}

void TLMessageEditManagerInfo::onSetMeber()
{
    // Iterates over a copy, as RemoveManager is handed checkedManagers itself; person also stays
    // valid for the signal after the removal.
    const SupGroupMemberMap checked = checkedManagers;
    for (const SupGroupMember &person : checked) {
        // The creator cannot be turned into a member, so a checked creator row stays in place.
        if (person.id == creatorId)
            continue;
        RemoveManager(person.id);
        // Type 0 marks the person as a plain member for whoever receives the signal.
        emit SigSetMember(WithType(person, 0));
    }
    emit SigMemebrChange();
}

void TLMessageEditManagerInfo::onManagerDelete()
{
    const SupGroupMemberMap checked = checkedManagers;
    for (const SupGroupMember &person : checked)
        RemoveManager(person.id);
    checkedManagers.clear();
    emit SigMemebrChange();
}

void TLMessageEditManagerInfo::onDeleteManager(SupGroupMember tmp)
{
    // An unknown id changes nothing, so no change signal is sent.
    if (!managers.contains(tmp.id))
        return;
    RemoveManager(tmp.id);
    emit SigMemebrChange();
}
