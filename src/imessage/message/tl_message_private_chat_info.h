#pragma once

#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_group_state_decoders.h"
#include "tl_basic_dpi_aware_widget.h"
#include "records/tl_group_records.h"
#include "tl_group_member_file.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QWidget>

class QTimer;

// Draws a light line under each cell, which separates the rows of a table
// without a grid.
class QLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    ~QLineDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// A member waiting to be listed, or listed, for a private chat.
struct PrivateChatMember
{
    qint64 id = 0;
    QString name;
};

// The private chat page of a group frame: the group's members of type 0,
// those with an ongoing panic or alert first and marked so, then by name. A
// double click asks for the private chat with the member.
class TLMessagePrivateChatInfo : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    enum Column {
        NameColumn = 0,
        FirstStateColumn = 1,
        SecondStateColumn = 2,
        ChatIconColumn = 3,
        IdColumn = 4,
        StateCountColumn = 5,
        PanicFlagColumn = 6,
        AlertFlagColumn = 7,
        SpacerColumn = 8,
        FullNameColumn = 9,
    };

    explicit TLMessagePrivateChatInfo(QWidget *parent = nullptr);
    ~TLMessagePrivateChatInfo() override;

    void SetGroupInfo(const MessageGroupStateInfoStruct &group) { group_info = group; }
    // Asks for the group member file and reads it when it is ready.
    void ReloadMembers();
    void UpdatePanicSenders(bool enabled);
    void UpdateAlertSenders(bool enabled);
    // Brings every row's state columns in line with the senders and re-sorts.
    void RefreshRows();
    void onAddPrivateChatItem(const PrivateChatMember &member);
    void onReadXml(const QString &file_path);

    QTableWidget *Table() const { return table_; }
    QTimer *MemberTimer() const { return member_timer_; }
    int PendingCount() const { return pending_.size(); }

    MessageGroupStateInfoStruct group_info;

signals:
    void SigPrivateChat(QString sender_name, qlonglong sender_id);

public slots:
    void onItemClicked(QTableWidgetItem *item);
    void onDoubleClicked(QModelIndex index);
    void onSigCallbackDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut tag);
    void onMemberTimeout();
    void onCellEntered(int row, int column);
    void onClearItemClicked(int row);

private:
    BllGetNoticeGroupMembersFilePathStructIn MemberFileRequest() const;
    void WriteStates(int row, bool panic, bool alert);
    void SortRows();
    void PaintRow(int row, const QColor &color);

    const QColor normal_color_{255, 255, 255};
    const QColor hover_color_{240, 240, 240};
    int hovered_row_ = -1;
    QFont name_font_; // the page's font at 14 px, for eliding names
    BasicDpiAwareWidget<QTableWidget> *table_;
    QHash<qint64, PrivateChatMember> shown_;
    QSet<qint64> alert_senders_;
    QSet<qint64> panic_senders_;
    QTimer *member_timer_;
    QList<PrivateChatMember> pending_;
    int pending_index_ = 0;
    GroupMemberFileRetry retry_;
};
