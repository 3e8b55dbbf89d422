#pragma once

#include "records/tl_task_records.h"
#include "tl_basic_widget.h"

#include <QList>
#include <QPair>

class BasicTreeWidget;

// The read-only list of a sub-task's assignees: the signed-in user first,
// the others by name.
class TLAssigneeMemberShowUI : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLAssigneeMemberShowUI(QWidget *parent);
    ~TLAssigneeMemberShowUI() override;

    void SetAssigneeList(const QList<QPair<qint64, QString>> &assignees);
    BasicTreeWidget *Tree() const { return m_tree; }

private:
    BasicTreeWidget *m_tree;
};
