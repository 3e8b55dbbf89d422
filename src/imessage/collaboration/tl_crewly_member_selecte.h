#pragma once

#include "decoders/tl_group_list_decoders.h"
#include "records/tl_group_records.h"
#include "records/tl_task_records.h"
#include "tl_basic_widget.h"
#include "tl_group_member_file.h"
#include "directory/tl_sup_group_member.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class BasicButton;
class BasicTreeWidget;
class QFont;
class QTreeWidgetItem;
class TLContactSearchUI;
class TLSubscribeSearchingUI;

// The "Select Assignee" window: the group's managers and members from the
// library's member file, ticked in a two-level tree or through a name
// search; the ticked users are the result.
class TLCrewlyMemberSelecte : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLCrewlyMemberSelecte(QWidget *parent);
    ~TLCrewlyMemberSelecte() override;

    void SetSelectedMembers(const QList<SubtaskAssgineeInfo> &members);
    void SetGroupId(qint64 groupId);
    QMap<quint64, QString> GetSelectedMembers() const { return m_selected; }

    BasicTreeWidget *Tree() const { return m_tree; }
    TLSubscribeSearchingUI *SearchBox() const { return m_search; }
    TLContactSearchUI *SearchList() const { return m_results; }
    BasicButton *OkButton() const { return m_ok; }
    QTreeWidgetItem *ManagerHeading() const { return m_managers; }
    QTreeWidgetItem *MemberHeading() const { return m_members; }

signals:
    void SigOk();

public slots:
    void onDataloading();
    void onSigCallbackDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut tag);
    void onItemClicked(QTreeWidgetItem *row);
    void onIsMemberChecked(qulonglong id, bool result);
    void onSearchingInfo(QString searched_text);
    void onSetItemIsChecked();
    void isOkBtnEnabel();
    // Rebuilds the tree from a member file, keeping the selection.
    void ReadMemberXml(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    BllGetNoticeGroupMembersFilePathStructIn MemberFileRequest() const;
    void RequestMemberFile();
    // Items not yet in the tree.
    QTreeWidgetItem *NewHeading(const QString &text);
    QTreeWidgetItem *NewMemberRow(const GroupMemberEntry &entry, const QFont &font);
    void SetHeadingCount(QTreeWidgetItem *heading, int count);

    qint64 m_groupId = 0;
    QMap<quint64, QString> m_selected;
    QHash<quint64, QTreeWidgetItem *> m_rows;
    QHash<quint64, SupGroupMember> m_memberTable;
    GroupMemberFileRetry m_retry;
    TLSubscribeSearchingUI *m_search;
    BasicTreeWidget *m_tree;
    TLContactSearchUI *m_results;
    BasicButton *m_ok;
    QTreeWidgetItem *m_managers = nullptr;
    QTreeWidgetItem *m_members = nullptr;
    // The row a press began on and its check state then; only compared.
    QTreeWidgetItem *m_pressed = nullptr;
    Qt::CheckState m_pressedState = Qt::Unchecked;
};
