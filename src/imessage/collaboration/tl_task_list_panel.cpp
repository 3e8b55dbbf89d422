/*
 * Switches a task list between loading, loaded and failed by showing either the list or the panel,
 * never both. Each of the three switching functions sets the visibility, the spinner and the
 * failure line in full, so they can follow one another in any order.
 */
#include "tl_task_list_panel.h"

#include "tl_data_loading.h"

#include <QScrollArea>

QScrollArea *TaskListScrollArea(QWidget *content, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the content follow the width of the view, needed because there is no horizontal bar to
    // reach anything wider.
    area->setWidgetResizable(true);
    // The style sheet selects by this name, which keeps the white background from spreading to
    // child widgets.
    content->setObjectName(QStringLiteral("task_list_content"));
    content->setStyleSheet(QStringLiteral("#task_list_content { background-color: rgb(255, 255, 255); }"));
    area->setWidget(content);
    return area;
}

TLDataLoading *TaskLoadingPanel(QWidget *parent)
{
    auto *panel = new TLDataLoading(0, 0, 30, 30, parent, true);
    panel->hide();
    return panel;
}

void ShowTaskListLoading(QWidget *list, TLDataLoading *panel)
{
    list->hide();
    panel->show();
    panel->ShowLoadFailed(false);
    panel->SetSpinnerPlaying(true);
}

void ShowTaskListLoaded(QWidget *list, TLDataLoading *panel)
{
    list->show();
    panel->hide();
    panel->SetSpinnerPlaying(false);
    panel->ShowLoadFailed(false);
}

void ShowTaskListFailed(QWidget *list, TLDataLoading *panel)
{
    list->hide();
    panel->show();
    panel->SetSpinnerPlaying(false);
    panel->ShowLoadFailed(true);
}
