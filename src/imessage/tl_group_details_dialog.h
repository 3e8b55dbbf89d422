#pragma once

#include "tl_basic_dialog.h"

struct MessageGroupStateInfoStruct;
class QLabel;
class QVBoxLayout;

// The plain details window of a group or circle: its name, and room below
// for the actions of the kind. Closing it destroys it.
class TLGroupDetailsDialog : public BasicDialog
{
    Q_OBJECT

public:
    quint64 GroupId() const { return m_groupId; }
    void onDetailInitial(const MessageGroupStateInfoStruct &state);

protected:
    explicit TLGroupDetailsDialog(const QString &title);
    QVBoxLayout *ActionLayout() const { return m_actions; }

private:
    quint64 m_groupId = 0;
    QLabel *m_name;
    QVBoxLayout *m_actions;
};
