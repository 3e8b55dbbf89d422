#pragma once

#include "decoders/tl_tip_vip_emergency_decoders.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"
#include "tl_sup_group_member.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QMultiHash>
#include <QWidget>

class BasicTreeWidget;
class QTreeWidgetItem;
class TLContactSearchUI;
class TLSubscribeSearchingUI;
class UI_Sync;

// The contacts member picker: the internal directory as a tree of
// departments, sub-departments and members with check boxes, Select All with
// the number chosen, a search that swaps the tree for a flat list, and the
// directory's sync bar. The caller fills selectedMembers with what it has,
// starts the load and reads selectedMembers back on SigSubmit().
//
// Modes: 0 members by their per_id (group administration), 1 by their short
// number (notice groups), 2 by short number without OK button (embedded);
// any other mode builds no member rows.
class TLContact : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLContact(QWidget *parent, int pickerMode);
    ~TLContact() override;

    // Prepares the sync bar from the library's state and builds the tree 100 ms later.
    void StartLoadInternalContacts();

    SupGroupMemberMap selectedMembers;
    bool excludeLockedFromCount = false;

    // What the picker shows, for its hosts and tests.
    BasicTreeWidget *MemberTree() const { return memberTree; }
    QCheckBox *SelectAllBox() const { return selectAllBox; }
    QLabel *CountLabel() const { return countLabel; }
    UI_Sync *SyncBar() const { return syncBar; }
    TLContactSearchUI *SearchList() const { return searchList; }
    TLSubscribeSearchingUI *SearchBox() const { return searchBox; }
    QWidget *TreePane() const { return treePane; }
    const SupGroupMemberMap &CheckedMembers() const { return checkedMembers; }
    int RecordedState(QTreeWidgetItem *item) const { return itemStates.value(item, -1); }
    QList<QTreeWidgetItem *> RowsOf(quint64 id) const { return memberItems.values(id); }

signals:
    void SigSubmit();

public slots:
    void onOK();
    void onReadXml();
    void onItemClicked(QTreeWidgetItem *item);
    void onItemClickedProcess(QTreeWidgetItem *item, bool fromUser);
    void isItemSelect(QTreeWidgetItem *item, int state);
    void onIsMemberChecked(quint64 id, bool checked);
    void onSelectCheckbox(bool checked);
    void onSetCheckNumber();
    void onSetCheckboxSatate();
    void onSearchingInfo(QString text);
    void onDownXmlD();
    void onDownXmlF();
    void onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag);

private:
    quint64 ownId() const;
    quint64 memberId(const QString &shortNum, const QString &perId) const;
    QTreeWidgetItem *addGroupRow(QTreeWidgetItem *parent, const QString &name);
    void addMemberRow(QTreeWidgetItem *parent, QTreeWidgetItem *department, quint64 id, const QString &first,
                      const QString &last);
    void setRecorded(QTreeWidgetItem *item, int state);
    void selectRow(QTreeWidgetItem *row, bool fromUser, int *newlySelected, int *lockedMet);
    void checkGroup(QTreeWidgetItem *item, bool fromUser);
    void uncheckGroup(QTreeWidgetItem *item, bool fromUser);
    void memberChanged(QTreeWidgetItem *item, bool checked, bool fromUser);
    // Adds to a row's count and checks it when it is complete.
    void raiseCount(QTreeWidgetItem *row, int added, int lockedBelow);
    void lowerCount(QTreeWidgetItem *row, int removed);
    int lockedMembersOf(QTreeWidgetItem *row) const;
    SupGroupMember recordOf(QTreeWidgetItem *row) const;

    BasicDpiAwareWidget<QCheckBox> *selectAllBox;
    BasicDpiAwareWidget<QLabel> *countLabel;
    BasicTreeWidget *memberTree;
    QHash<QTreeWidgetItem *, int> itemStates;
    QMultiHash<quint64, QTreeWidgetItem *> memberItems;
    SupGroupMemberMap checkedMembers;
    SupGroupMemberMap allMembers;
    int pickerMode;
    quint64 ownMemberId = 0;
    UI_Sync *syncBar;
    BasicDpiAwareWidget<QWidget> *treePane;
    TLContactSearchUI *searchList;
    TLSubscribeSearchingUI *searchBox;
};

// The small modal window that holds one picker.
class TLContactframe : public BasicWidget
{
    Q_OBJECT

public:
    TLContactframe(QWidget *parent, int pickerMode);
    ~TLContactframe() override;

    TLContact *contact;
};
