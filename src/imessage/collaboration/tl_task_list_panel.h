#pragma once

class QScrollArea;
class QWidget;
class TLDataLoading;

// The scroll area and loading panel of a task list: the area shows the
// list's white content; the panel the spinner or the Reload line.
QScrollArea *TaskListScrollArea(QWidget *content, QWidget *parent);
// The panel of style 0 (the Reload line), 30 x 30, hidden.
TLDataLoading *TaskLoadingPanel(QWidget *parent);

void ShowTaskListLoading(QWidget *list, TLDataLoading *panel);
void ShowTaskListLoaded(QWidget *list, TLDataLoading *panel);
void ShowTaskListFailed(QWidget *list, TLDataLoading *panel);
