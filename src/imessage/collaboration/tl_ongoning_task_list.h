#pragma once

#include "decoders/tl_task_collaboration_decoders.h"
#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QStackedWidget;
class TLAllOngoingTaskList;
class TLTaskFilterRow;

// "Ongoing Task List": a group's ongoing tasks under a "Filter By:" box
// (all, started by me, started by others), one page per filter.
class TLOngoningTaskList : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLOngoningTaskList(QWidget *parent);
    ~TLOngoningTaskList() override;

    void LoadTaskList(qint64 group_id);

    TLTaskFilterRow *FilterRow() const { return m_filter; }
    // The page of the kind, or null before its filter was first chosen.
    TLAllOngoingTaskList *Page(int kind) const { return kind >= 0 && kind <= 2 ? m_pages[kind] : nullptr; }
    TLAllOngoingTaskList *CurrentPage() const;

signals:
    void SigOngoingTaskMInfo(GetOngoingTaskMListInfo tag);

public slots:
    void onCurrentIndexChanged(int index);
    void onCallbackTaskMStartInfo(BllTaskMStartInfoStructOut tag);
    void onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag);

private:
    qint64 m_groupId = 0;
    TLTaskFilterRow *m_filter;
    QStackedWidget *m_stack;
    TLAllOngoingTaskList *m_pages[3] = {nullptr, nullptr, nullptr};
};
