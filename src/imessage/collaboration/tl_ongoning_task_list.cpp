/*
 * Switches between three pages of ongoing tasks, one for each filter key from 0 to 2. A page is
 * created when its key is first chosen, then kept in the stack and reloaded on each later choice.
 * Start and close callbacks for the shown group reload the current page only; the others catch up
 * when they are chosen.
 */
#include "tl_ongoning_task_list.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_all_ongoing_task_list.h"
#include "tl_dropdown_box.h"
#include "tl_task_filter_row.h"
#include "tl_task_row_parts.h"

#include <QStackedWidget>
#include <QVBoxLayout>

TLOngoningTaskList::TLOngoningTaskList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_filter(new TLTaskFilterRow(tr("Filter By:"), 15, this))
    , m_stack(new QStackedWidget(this))
{
    qRegisterMetaType<GetOngoingTaskMListInfo>("GetOngoingTaskMListInfo");
    // The initial text belongs to key 0; the keys given below are also the indexes into m_pages.
    m_filter->Box()->SetText(tr("All ongoing tasks"));
    m_filter->addFilterBoxPopupItem(tr("All ongoing tasks"), 0);
    m_filter->addFilterBoxPopupItem(tr("Tasks started by me"), 1);
    m_filter->addFilterBoxPopupItem(tr("Tasks started by others"), 2);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_filter);
    layout->addSpacing(ScaleRounded(10, GetDpiScale()));
    layout->addWidget(TaskRowLine(this));
    layout->addWidget(m_stack, 1);
    connect(m_filter, &TLTaskFilterRow::SigFilterChosen, this, &TLOngoningTaskList::onCurrentIndexChanged);
    BLLController *bll = BLLController::GetInstance();
    connect(bll, &BLLController::SigCallbackTaskMStartInfo, this, &TLOngoningTaskList::onCallbackTaskMStartInfo,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMCloseInfo, this, &TLOngoningTaskList::onCallbackTaskMCloseInfo,
            Qt::QueuedConnection);
}

TLOngoningTaskList::~TLOngoningTaskList() = default;

// Null while the stack is still empty, that is, before the first load.
TLAllOngoingTaskList *TLOngoningTaskList::CurrentPage() const
{
    return qobject_cast<TLAllOngoingTaskList *>(m_stack->currentWidget());
}

// Keeps the chosen filter when the group changes or a callback asks for a reload.
void TLOngoningTaskList::LoadTaskList(qint64 group_id)
{
    m_groupId = group_id;
    onCurrentIndexChanged(m_filter->CurrentKey());
}

void TLOngoningTaskList::onCurrentIndexChanged(int index)
{
    // Guards the array access; a key outside 0 to 2 leaves the current page as it is.
    if (index < 0 || index > 2)
        return;
    if (!m_pages[index]) {
        m_pages[index] = new TLAllOngoingTaskList(this, index);
        // Connected only on creation: connecting at each choice would emit the signal several
        // times for one click.
        connect(m_pages[index], &TLAllOngoingTaskList::SigOngoingTaskMInfo, this, &TLOngoningTaskList::SigOngoingTaskMInfo);
        m_stack->addWidget(m_pages[index]);
    }
    m_stack->setCurrentWidget(m_pages[index]);
    // Runs for an existing page too, which may hold another group's tasks or miss recent changes.
    m_pages[index]->LoadTaskList(m_groupId);
}

void TLOngoningTaskList::onCallbackTaskMStartInfo(BllTaskMStartInfoStructOut tag)
{
    if (tag.group_id == m_groupId)
        LoadTaskList(m_groupId);
}

void TLOngoningTaskList::onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag)
{
    if (tag.group_id == m_groupId)
        LoadTaskList(m_groupId);
}
