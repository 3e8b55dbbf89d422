/*
 * Declares the group version of the details dialog, with one Section for managers and one for
 * members. Each Section carries its widgets along with its own queue, position and timer, so the
 * two fill independently of each other.
 */
#pragma once

#include "tl_group_details_dialog.h"
#include "directory/tl_sup_group_member.h"

#include <QTimer>

class BasicButton;
class QTableWidget;
class QTableWidgetItem;
class TLDataLoading;

// The Group Details window. Managers of the group also see its managers and
// members, filled in batches so that large groups do not freeze the window,
// and may delete the group or hand it over to the group editor.
class TLMessageDetailsGroup : public TLGroupDetailsDialog
{
    Q_OBJECT

public:
    // With 100 rows every 20 ms, 1000 members take ten filling ticks and one closing tick, about
    // 220 ms plus the time spent adding rows.
    static constexpr int kBatchRows = 100;
    static constexpr int kBatchIntervalMs = 20;

    static TLMessageDetailsGroup *getInstance(QWidget *parent = nullptr);
    static bool HasInstance();

    QWidget *ManagersSection() const { return m_managersSection; }
    QWidget *MembersSection() const { return m_membersSection; }
    QTableWidget *ManagersTable() const { return m_managers.table; }
    QTableWidget *MembersTable() const { return m_members.table; }
    QLabel *ManagersCount() const { return m_managers.count; }
    QLabel *MembersCount() const { return m_members.count; }
    TLDataLoading *ManagersLoading() const { return m_managers.loading; }
    TLDataLoading *MembersLoading() const { return m_members.loading; }
    BasicButton *DeleteButton() const { return m_delete; }
    BasicButton *EditButton() const { return m_edit; }
    // Stays true after the last row is in, until the closing tick has stopped the timer; the sort
    // follows within that same tick.
    bool IsFilling() const { return m_managers.timer.isActive() || m_members.timer.isActive(); }

public slots:
    void onEditGroup();
    void onManagerTimeout();
    void onMemberTimeout();
    void onManagersItemClicked(QTableWidgetItem *item);
    void onMembersItemClicked(QTableWidgetItem *item);

protected:
    void ApplyState(const MessageGroupStateInfoStruct &state, bool refetch) override;
    void ShowMembersLoading(bool loading) override;
    void ShowMembersFailed() override;
    void ShowMembers(const QList<GroupMemberEntry> &members) override;
    void Forget() override;

private:
    // Holds a QTimer by value and so cannot be copied; the code passes pointers to it instead.
    struct Section
    {
        // The three widget pointers are null until NewSection has run for this section.
        QLabel *count = nullptr;
        TLDataLoading *loading = nullptr;
        QTableWidget *table = nullptr;
        QList<SupGroupMember> work;
        // Index in work of the first entry not yet added. It moves by whole batches, so it can
        // pass the end of the list before it is reset.
        int next = 0;
        QTimer timer;
    };

    explicit TLMessageDetailsGroup(QWidget *parent);
    ~TLMessageDetailsGroup() override;

    QWidget *NewSection(const QString &heading, Section *section, const QList<int> &widths);
    // Adds the next batch; false once the list was drained.
    bool Drain(Section *section, void (TLMessageDetailsGroup::*addRow)(const SupGroupMember &));
    void AddManagerRow(const SupGroupMember &member);
    void AddMemberRow(const SupGroupMember &member);

    Section m_managers;
    Section m_members;
    // The whole section, heading included, so that ApplyState can hide or show it in one call.
    QWidget *m_managersSection;
    QWidget *m_membersSection;
    BasicButton *m_delete;
    BasicButton *m_edit;
};
