/*
 * Declares the circle version of the group details dialog. Its constructor is private, so
 * getInstance() is the way to make the window, while HasInstance() asks without creating one.
 */
#pragma once

#include "tl_group_details_dialog.h"

class BasicButton;
class QTableWidget;
class QTableWidgetItem;
class TLDataLoading;

// The Circle Details window: the circle's members with the creator first;
// its creator deletes it, and "Edit Circle" opens the circle editor.
class TLMessageDetailsCircel : public TLGroupDetailsDialog
{
    Q_OBJECT

public:
    static TLMessageDetailsCircel *getInstance();
    static bool HasInstance();

    // Public way in to the base's ReadMemberFile for a given path.
    void onReadXml(const QString &path) { ReadMemberFile(path); }

    QTableWidget *MembersTable() const { return m_table; }
    QLabel *CountLabel() const { return m_count; }
    TLDataLoading *LoadingPanel() const { return m_loading; }
    BasicButton *DeleteButton() const { return m_delete; }
    BasicButton *EditButton() const { return m_edit; }

public slots:
    void onEditGroup();
    void onMemberItemClicked(QTableWidgetItem *item);

protected:
    void ApplyState(const MessageGroupStateInfoStruct &state, bool refetch) override;
    void ShowMembersLoading(bool loading) override;
    void ShowMembersFailed() override;
    void ShowMembers(const QList<GroupMemberEntry> &members) override;
    // Drops the static pointer, so that the next getInstance() builds a new window.
    void Forget() override;

private:
    TLMessageDetailsCircel();
    ~TLMessageDetailsCircel() override;

    QLabel *m_count;
    // This panel and the table are set by NewMemberBox during construction, not by a new of their
    // own.
    TLDataLoading *m_loading;
    QTableWidget *m_table;
    BasicButton *m_delete;
    BasicButton *m_edit;
};
