#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QIcon>
#include <QLabel>
#include <QMetaType>
#include <QPushButton>
#include <QWidget>

class BasicBadgeNumber;
class QHBoxLayout;

// One row of the notice-group list: the group's round icon with its unread
// badge, its name, a failed mark and the date or time of its last notice.
// Most setters are signals the row receives queued, so that a caller's
// requests take effect in order once control returns to the event loop.
class UINoticeGroupItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    struct NoticeGroupItemInfo
    {
        qint64 group_id = 0;
        QString group_name;
    };

    explicit UINoticeGroupItem(QWidget *parent = nullptr);
    ~UINoticeGroupItem() override;

    void SetGroupId(qint64 id);
    void SetUnreadCount(int count);
    QString SortOrderCode() const { return sortOrderCode; }
    UINoticeGroupItem *Clone() const;

    const NoticeGroupItemInfo &Info() const { return info; }
    bool IsSelected() const { return selected; }
    bool IsFailed() const { return failed; }
    quint64 LastTime() const { return lastTime; }
    QLabel *NameLabel() const { return nameLabel; }
    QLabel *TimeLabel() const { return timeLabel; }
    QPushButton *FailedMark() const { return failedButton; }
    BasicBadgeNumber *Badge() const { return badge; }
    QIcon GroupIcon() const { return groupIcon; }

signals:
    void SetItemSelected(bool selected);
    void SetGroupIcon(QIcon icon);
    void SetGroupName(QString name);
    void HighlightStringInGroupName(QString text);
    void SetLastMessage(QString message);
    void SetLastMessageDateTime(quint64 time);
    void SetEmergencyStatus(quint8 status);
    void SetFailedStatus(bool failed);
    void GenerateSortOrderCode();

    void OnMousePressed(UINoticeGroupItem *item, UINoticeGroupItem::NoticeGroupItemInfo info);
    void OnMouseDoubleClicked(UINoticeGroupItem::NoticeGroupItemInfo info);
    void OnMouseRightClicked(UINoticeGroupItem::NoticeGroupItemInfo info);

private slots:
    void onSetItemSelected(bool value);
    void onSetGroupIcon(QIcon icon);
    void onSetGroupName(QString name);
    void onHighlightStringInGroupName(QString text);
    void onSetLastMessage(QString message);
    void onSetLastMessageDateTime(quint64 time);
    void onSetEmergencyStatus(quint8 status);
    void onSetFailedStatus(bool value);
    void onGenerateSortOrderCode();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void UpdateNameWidth();

    bool selected = false;
    quint8 emergencyStatus = 0;
    quint64 lastTime = 0;
    QIcon groupIcon;
    QString lastMessage;
    QString sortOrderCode;
    bool failed = false;
    BasicDpiAwareWidget<QLabel> *nameLabel;
    BasicDpiAwareWidget<QLabel> *timeLabel;
    BasicDpiAwareWidget<QPushButton> *iconButton;
    BasicDpiAwareWidget<QPushButton> *failedButton;
    BasicBadgeNumber *badge;
    BasicDpiAwareWidget<QPushButton> *hiddenButton;
    QHBoxLayout *innerLayout;
    int failedReserve = 0;
    int timeReserve = 50;
    const int widthBudget = 230;
    NoticeGroupItemInfo info;
};

Q_DECLARE_METATYPE(UINoticeGroupItem::NoticeGroupItemInfo)

// The time text of a row's last notice relative to the given day: "HH:mm"
// today, the day this year, the full date in other years; empty for 0.
QString NoticeGroupTimeText(quint64 seconds, const QDate &today);
// The order code of a row: newer notices first, then the group's pinyin name.
QString NoticeGroupSortCode(quint64 seconds, const QString &groupName);
// The name as rich text with every case-insensitive occurrence of the text
// marked; both are taken as plain text.
QString HighlightedGroupName(const QString &name, const QString &text);
