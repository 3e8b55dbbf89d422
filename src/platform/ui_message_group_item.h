#pragma once

#include "decoders/tl_safety_channel_getters.h"
#include "message/tl_message_group_list_updata.h"
#include "records/tl_channel_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_linear_gradient_label.h"

#include <QIcon>
#include <QLabel>
#include <QList>
#include <QMetaType>
#include <QPushButton>
#include <QWidget>

class BasicBadgeNumber;

// One line of the Message tab's group list: a group (type 1), a safety
// channel (2) or the own safety network (3). It builds its own sort key,
// whose plain ascending order is the order of the list.
class UIMessageGroupItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    struct GroupItemInfo
    {
        quint64 group_id = 0;
        uchar group_type = 0;
        QString group_name;
    };

    UIMessageGroupItem(QWidget *parent, bool main_list);
    ~UIMessageGroupItem() override;

    void SetGroupId(quint64 group_id);
    void SetGroupName(const QString &name);
    void SetGroupType(uchar type);
    void SetUnreadCount(int count);
    void SetStickyTopSerial(qint64 serial);
    void SetMuted(bool muted);
    void SetFailedBarVisible(bool visible);
    void SetEmergencyStatus(uchar status);
    UIMessageGroupItem *CloneForSearch() const;

    QString GetSortOrderCode() const { return m_sortKey; }
    // The key as the list compares it (after ToPinyin), made once per key.
    const QString &SortCompareKey() const { return m_sortCompareKey; }
    void generateSortOrderCodeByUnreadInfo(const GroupInfoStatusStruct &status);
    void generateChannelSortOrderCode(const SubscribedChannelInfo &channel, quint64 time);
    void generateMySafetyNetworkSortOrderCode();

    GroupItemInfo Info() const;
    quint64 GroupId() const { return m_groupId; }
    uchar GroupType() const { return m_groupType; }
    QString GroupName() const { return m_groupName; }
    uchar EmergencyStatus() const { return m_emergencyStatus; }
    int UnreadCount() const { return m_unreadCount; }
    qint64 StickyTopSerial() const { return m_stickySerial; }
    bool IsMuted() const { return m_muted; }
    bool IsSelected() const { return m_selected; }
    QIcon Icon() const { return m_icon; }
    quint64 LastMessageTime() const { return m_lastMessageTime; }

    // What the line shows, for the views that test it.
    BasicBadgeNumber *Badge() const { return m_badge; }
    QLabel *NameLabel() const { return m_plainName; }
    QLabel *TimeLabel() const { return m_time; }
    QWidget *PinMark() const { return m_pin; }
    QWidget *MuteMark() const { return m_mute; }
    QWidget *EmergencyBox() const { return m_emergencyBox; }
    QWidget *FailedBar() const { return m_failedBar; }
    const QList<BasicDpiAwareWidget<QPushButton> *> &EmergencyIcons() const { return m_emergencyIcons; }

    // The key of a pinned line: "1_" and MAX - serial padded to 22 digits.
    static QString PinnedSortKey(qint64 serial);

signals:
    void SetItemSelected(bool selected);
    void SetGroupIcon(QIcon group_icon);
    void UpdateGroupName(QString group_name);
    void HighlightStringInGroupName(QString string_to_highlight);
    void SetLastMessage(QString last_messgae);
    void SetLastMessageDateTime(qulonglong last_messgae_timestamp);
    void UpdateEmergencyStatus(uchar status);

    void OnMousePressed(UIMessageGroupItem *item, UIMessageGroupItem::GroupItemInfo info);
    void OnMouseDoubleClicked(UIMessageGroupItem::GroupItemInfo info);
    void OnMouseRightClicked(UIMessageGroupItem::GroupItemInfo info);

private slots:
    void onSetItemSelected(bool selected);
    void onSetGroupIcon(QIcon group_icon);
    void onSetGroupName(QString group_name);
    void onHighlightStringInGroupName(QString pattern);
    void onSetLastMessage(QString text);
    void onSetLastMessageDateTime(qulonglong msecs);
    void onSetEmergencyStatus(uchar status);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void storeSortKey(const QString &key);
    // The plain name, with an ellipsis where it is wider than its label.
    void showPlainName();

    bool m_mainList;
    bool m_selected = false;
    quint64 m_groupId = 0;
    uchar m_groupType = 0;
    QString m_groupName;
    QString m_namePattern; // the search's, whose matches the plain name marks
    uchar m_emergencyStatus = 0;
    quint64 m_lastMessageTime = 0;
    QIcon m_icon;
    QString m_lastMessage;
    BasicBadgeNumber *m_badge;
    BasicDpiAwareWidget<QLabel> *m_plainName; // the name with a search's matches marked
    BasicDpiAwareWidget<QLabel> *m_failedBar;
    BasicLinearGradientLabel *m_fadingName;
    BasicDpiAwareWidget<QLabel> *m_time;
    BasicLinearGradientLabel *m_lastMessageLabel;
    BasicDpiAwareWidget<QPushButton> *m_iconButton;
    BasicDpiAwareWidget<QPushButton> *m_pin;
    QList<BasicDpiAwareWidget<QPushButton> *> m_emergencyIcons;
    BasicDpiAwareWidget<QWidget> *m_emergencyBox;
    BasicDpiAwareWidget<QPushButton> *m_mute;
    QString m_sortKey;
    QString m_sortCompareKey;
    qint64 m_stickySerial = 0;
    int m_unreadCount = 0;
    bool m_muted = false;
};

Q_DECLARE_METATYPE(UIMessageGroupItem::GroupItemInfo)
