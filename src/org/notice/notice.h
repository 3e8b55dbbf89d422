#pragma once

#include "tl_basic_widget.h"

// The organisation's notice-group list window.
class Notice : public BasicWidget
{
    Q_OBJECT

public:
    static Notice *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();
    static void GetUnInstance();

    // Opens the group unless it is the one shown.
    void OpenGroup(qint64 group_id);
    bool IsCurrentGroup(qint64 group_id) const;

signals:
    // The window's unread counts changed.
    void UnreadCount();

private:
    explicit Notice(QWidget *parent);
    ~Notice() override;

    qint64 m_currentGroup = 0;
};
