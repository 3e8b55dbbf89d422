#pragma once

#include "tl_group_people_page.h"

// The Group Managers page of the group editor: the managers alias and the
// creator and managers with their edit right. Changes stay in the hashes
// until the editor sends them.
class TLMessageEditManagerInfo : public TLGroupPeoplePage
{
    Q_OBJECT

public:
    explicit TLMessageEditManagerInfo(QWidget *parent = nullptr);
    ~TLMessageEditManagerInfo() override;

    void SetGroupManagers(const QList<SupGroupMember> &people);

    SupGroupMemberMap loadedManagers;
    SupGroupMemberMap managers;
    SupGroupMemberMap checkedManagers;
    quint64 creatorId = 0;
    quint64 selfId = 0;

signals:
    void SigSetMember(SupGroupMember tmp);
    void SigDeleteMemebr(SupGroupMember tmp);
    void SigMemebrChange();

public slots:
    void onAddManagers();
    void onContactSubmit();
    void onContactCancle();
    void onManageContact(QHash<quint64, SupGroupMember> hash);
    void onAddManageMember(SupGroupMember tag);
    void onAddManageMemberXml(SupGroupMember tag);
    void onSetMeber();
    void onManagerDelete();
    void onSetManager(SupGroupMember tmp);
    void onDeleteManager(SupGroupMember tmp);
    void onitemClicked(QTableWidgetItem *item);
    void onTimeout();

private:
    enum Column { Check, Name, SortKey, Role, EditRight, Type, Id, Gap, CheckState, EditState, Columns };

    // Appends a row; the own row and the creator's lack the parts the flags say.
    void AddManagerRow(const SupGroupMember &person, const QString &sortKey, bool withCheck, bool withSwitch);
    void SetEditRight(int row, bool allowed);
    void RemoveManager(quint64 id);
};
