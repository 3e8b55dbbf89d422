#pragma once

#include "tl_group_people_page.h"

// The Group Members page of the group editor: the members alias and the
// group's ordinary members. Changes stay in the hashes until the editor
// sends them.
class TLMessageEditMemberInfo : public TLGroupPeoplePage
{
    Q_OBJECT

public:
    explicit TLMessageEditMemberInfo(QWidget *parent = nullptr);
    ~TLMessageEditMemberInfo() override;

    void SetGroupMembers(const QList<SupGroupMember> &people);

    SupGroupMemberMap loadedMembers;
    SupGroupMemberMap members;
    SupGroupMemberMap checkedMembers;
    quint64 creatorId = 0;

signals:
    void SigSetManager(SupGroupMember tmp);
    void SigDeleteManager(SupGroupMember tmp);

public slots:
    void onAddMember();
    void onMemberContact(QHash<quint64, SupGroupMember> hash);
    void onAddMemberInfo(SupGroupMember tag);
    void onContactSubmit();
    void onContactCancel();
    void onSetManager();
    void onMemberDelete();
    void onSetMembers(SupGroupMember tmp);
    void onDeleteMember(SupGroupMember tmp);
    void onMembersItemClicked(QTableWidgetItem *item);
    void onMemberTimeout();

private:
    enum Column { Check, Name, Unused, Type, Id, CheckState, Gap, Columns };

    void AddMemberRow(const SupGroupMember &person);
    void RemoveMember(quint64 id);
};
