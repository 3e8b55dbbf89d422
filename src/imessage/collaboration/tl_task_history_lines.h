#pragma once

#include "decoders/tl_task_status_getters.h"

#include <QHash>
#include <QString>

class QLabel;
class QScrollBar;
class QVBoxLayout;
class QWidget;

// The history of a task or sub-task on a details page: the lines under the
// "History" caption, paged from the server while the user scrolls down.
class TaskHistoryLines
{
public:
    // Lines go below what `layout` already holds; labels are children of `owner`.
    TaskHistoryLines(QVBoxLayout *layout, QWidget *owner);

    // Removes every line and starts the paging again from the first page.
    void Restart();
    // The page index the next request asks for.
    int NextPage() const { return m_nextPage; }
    // Whether scrolling to `bar`'s end should ask for the next page.
    bool WantsNextPage(const QScrollBar *bar) const;
    // A page reply; failures change nothing. Lines are wrapped to `width`.
    void TakePage(const BllGetTaskMAndSubtaskHistoryResStructOut &reply, int width);
    // Re-wraps every line from its stored text.
    void Rewrap(int width);

    int LineCount() const { return m_texts.size(); }
    QString LineText(int index) const { return m_texts.value(index); }
    QLabel *LineLabel(int index) const { return m_labels.value(index); }

private:
    void Clear();

    QVBoxLayout *m_layout;
    QWidget *m_owner;
    QHash<int, QLabel *> m_labels;
    QHash<int, QString> m_texts;
    int m_pageTotal = 0;
    int m_nextPage = 0;
};
