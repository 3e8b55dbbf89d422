/*
 * Declares the widget for one chat group's tab, which keeps the group's details, selection, unread
 * number and status as members that the inline getters read back. Changes are offered in pairs: a
 * Set signal and an onSet slot of the same name and argument. User actions leave as two signals
 * that carry the group's details by value. Event overrides handle the mouse, and showStatusIcons
 * takes a flag for the swap between status icons and close button.
 */
#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QIcon>
#include <QLabel>
#include <QList>
#include <QMetaType>
#include <QPushButton>
#include <QWidget>

class BasicBadgeNumber;
class BasicLinearGradientLabel;

// One tab of the messaging window: icon with unread badge, name, time, last
// message and the emergency status icons, which hovering swaps for a close
// button.
class UIChatGroupItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    // Signals pass this struct by value, so a receiver's copy does not depend on the tab's
    // lifetime.
    struct ChatGroupItemInfo
    {
        quint64 group_id = 0;
        quint8 group_type = 0;
        QString group_name;
    };

    explicit UIChatGroupItem(QWidget *parent = nullptr);
    ~UIChatGroupItem() override;

    void SetGroupId(quint64 group_id);
    void SetGroupType(quint8 group_type);
    void SetUnreadNumber(int number);
    // The badge shows the stored unread number when true, nothing when false.
    void ShowUnreadBadge(bool show);
    void SetSendFailedVisible(bool visible);

    ChatGroupItemInfo Info() const { return m_info; }
    bool IsSelected() const { return m_selected; }
    int UnreadNumber() const { return m_unreadNumber; }
    uchar Status() const { return m_status; }
    QIcon Icon() const { return m_icon; }
    BasicBadgeNumber *Badge() const { return m_badge; }
    QPushButton *CloseButton() const { return m_close; }
    QLabel *TimeLabel() const { return m_time; }
    // Returns a reference to the member list, valid only while the tab lives.
    const QList<BasicDpiAwareWidget<QPushButton> *> &StatusIcons() const { return m_statusIcons; }

signals:
    void SetItemSelected(bool selected);
    void SetGroupIcon(QIcon icon);
    void SetGroupName(QString name);
    void SetLastMessage(QString text);
    void SetLastMessageDateTime(qulonglong msecs);
    void SetEmergencyStatus(uchar status);
    void SetItemBadgeNumber(int number);

    // The nested type is written with its class name because Qt's string-based connects compare
    // signatures as text.
    void OnMousePressed(UIChatGroupItem *item, UIChatGroupItem::ChatGroupItemInfo info);
    // Differs from the slot onCloseButtonClicked only in the case of its first letter; the slot
    // takes a button's checked flag, this signal the group's details.
    void OnCloseButtonClicked(UIChatGroupItem::ChatGroupItemInfo info);

public slots:
    void onSetItemSelected(bool selected);
    void onSetGroupIcon(QIcon icon);
    void onSetGroupName(QString name);
    void onSetLastMessage(QString text);
    void onSetLastMessageDateTime(qulonglong msecs);
    void onSetEmergencyStatus(uchar status);
    void onSetItemBadgeNumber(int number);
    void onCloseButtonClicked(bool checked);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void showStatusIcons(bool show);

    ChatGroupItemInfo m_info;
    bool m_selected = false;
    int m_unreadNumber = 0;
    uchar m_status = 0;
    quint64 m_lastMessageTime = 0;
    QIcon m_icon;
    QString m_lastMessage;
    // The widget pointers have no default value, so the constructor must set each before a getter
    // or event handler reads it.
    BasicDpiAwareWidget<QPushButton> *m_iconButton;
    BasicBadgeNumber *m_badge;
    BasicLinearGradientLabel *m_name;
    BasicDpiAwareWidget<QLabel> *m_time;
    BasicDpiAwareWidget<QLabel> *m_sendFailed;
    BasicLinearGradientLabel *m_lastMessageLabel;
    QList<BasicDpiAwareWidget<QPushButton> *> m_statusIcons;
    BasicDpiAwareWidget<QPushButton> *m_close;
};

// Lets the struct travel in a QVariant; the macro must stand at global scope, after the nested
// type is complete.
Q_DECLARE_METATYPE(UIChatGroupItem::ChatGroupItemInfo)
