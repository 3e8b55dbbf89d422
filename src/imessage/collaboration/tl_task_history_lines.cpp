/*
 * Keeps a growing column of history labels in a layout owned elsewhere, filled one server page at
 * a time. Each label and its unwrapped text share an index in two hashes, which must change
 * together. The next page index also marks the state: at 0 the coming reply replaces the lines,
 * after that replies append.
 */
#include "tl_task_history_lines.h"

#include "tl_dpi_scale.h"
#include "tl_task_time_text.h"
#include "tl_text_helpers.h"

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QFont HistoryFont(const QWidget *owner)
{
    QFont font = owner->font();
    font.setPixelSize(ScaleTruncated(12, GetDpiScaleFactor()));
    return font;
}

} // namespace

TaskHistoryLines::TaskHistoryLines(QVBoxLayout *layout, QWidget *owner) : m_layout(layout), m_owner(owner) {}

void TaskHistoryLines::Clear()
{
    for (QLabel *label : qAsConst(m_labels)) {
        m_layout->removeWidget(label);
        label->deleteLater();
    }
    m_labels.clear();
    m_texts.clear();
}

void TaskHistoryLines::Restart()
{
    Clear();
    m_pageTotal = 0;
    m_nextPage = 0;
}

bool TaskHistoryLines::WantsNextPage(const QScrollBar *bar) const
{
    // A list too short to scroll has value and maximum both 0 and so counts as being at its end.
    return bar->value() == bar->maximum() && m_pageTotal >= m_nextPage;
}

void TaskHistoryLines::TakePage(const BllGetTaskMAndSubtaskHistoryResStructOut &reply, int width)
{
    if (reply.resultCode != 1)
        return;
    if (m_nextPage == 0) {
        Clear();
        // The total is taken from the first page only; later replies do not change it.
        m_pageTotal = reply.pageTotal;
    }
    m_nextPage = reply.pageIndex + 1;
    for (const TaskMHistoryOperation &operation : reply.operation) {
        const QString text = operation.operationDescription + QStringLiteral(", ") + TaskTimeText(operation.time);
        auto *label = new QLabel(m_owner);
        label->setTextFormat(Qt::PlainText);
        // The font must be set before the wrapping below, which measures with the label's own
        // font.
        label->setFont(HistoryFont(m_owner));
        label->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84)"));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setText(WrapWordsToWidth(text, label->font(), width));
        // Using the current count as key keeps the indexes running from 0 without gaps, as
        // LineText and LineLabel expect.
        const int index = m_texts.size();
        m_texts.insert(index, text);
        m_labels.insert(index, label);
        m_layout->addWidget(label);
    }
}

void TaskHistoryLines::Rewrap(int width)
{
    // Starts from the stored text because the label's own text already holds the breaks of the old
    // width. Hash order does not matter, as each label is matched by key.
    for (auto it = m_labels.cbegin(); it != m_labels.cend(); ++it)
        it.value()->setText(WrapWordsToWidth(m_texts.value(it.key()), it.value()->font(), width));
}
