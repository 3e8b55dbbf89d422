/*
 * Shows related sub-tasks as rows ordered by subtaskSqe. A row's type fixes at construction
 * whether it has a status and a delete button, and SetSubtaskInfo then fills in the texts. The
 * list holds its rows twice, in m_items by subtaskUuid to refuse duplicates and in the m_rows
 * layout for the order on screen, and both must change together. A click on delete travels through
 * the row's SigDelete to onDeleteItem, which removes the row and reports its uuid in
 * SigDeleteItem.
 */
#include "tl_tip_template_dependency_ui.h"

#include "tl_add_dependency_ui.h"
#include "tl_dpi_scale.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_task_time_text.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room for the name before it is cut, in unscaled pixels. Type 2 has nothing on its right and gets
// the most, type 0 gives some up to the delete button, and the types with a status text get the
// least.
int NameWidth(int type)
{
    switch (type) {
    case 0:
        return 400;
    case 2:
        return 430;
    default:
        return 380;
    }
}

// Together with HasDelete this gives four kinds of row: 0 has delete, 1 has status, 2 has neither
// and 3 has both.
bool HasStatus(int type)
{
    return type == 1 || type == 3;
}

bool HasDelete(int type)
{
    return type == 0 || type == 3;
}

QLabel *NewLabel(QWidget *parent, int pixels, double scale)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(ScaleTruncated(pixels, scale));
    label->setFont(font);
    return label;
}

} // namespace

TLTipTemplateDependencyItem::TLTipTemplateDependencyItem(QWidget *parent, int type)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_type(type)
{
    const double scale = GetDpiScale();
    m_name = NewLabel(this, 14, scale);
    m_name->setFixedHeight(ScaleTruncated(30, scale));
    // Names are entered by users; as plain text, a name like "<b>x</b>" shows its tags instead of
    // turning bold.
    m_name->setTextFormat(Qt::PlainText);
    m_due = NewLabel(this, 12, scale);
    m_due->setStyleSheet(QStringLiteral("color: rgba(84,84,84,84)"));
    m_due->hide();
    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(ScaleTruncated(5, scale));
    left->addWidget(m_name);
    left->addWidget(m_due);
    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(ScaleTruncated(10, scale));
    // Only these types get a status label, which is why SetSubtaskInfo tests m_status before it
    // uses it.
    if (HasStatus(type)) {
        m_status = NewLabel(this, 12, scale);
        m_status->setFixedWidth(ScaleTruncated(65, scale));
        m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        right->addWidget(m_status, 0, Qt::AlignRight);
    }
    if (HasDelete(type)) {
        m_delete = new QPushButton(this);
        m_delete->setFixedSize(ScaleTruncated(18, scale), ScaleTruncated(18, scale));
        m_delete->setIcon(QIcon(QStringLiteral(":/message/report_alert_item_delete.png")));
        m_delete->setIconSize(QSize(ScaleTruncated(18, scale), ScaleTruncated(18, scale)));
        m_delete->setFlat(true);
        m_delete->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
        m_delete->setCursor(Qt::PointingHandCursor);
        m_delete->setFocusPolicy(Qt::NoFocus);
        SetRichTextToolTip(m_delete, tr("Delete"));
        right->addWidget(m_delete, 0, Qt::AlignRight);
        // Signal to signal: the row does not remove itself but leaves that to the list.
        connect(m_delete, &QPushButton::clicked, this, &TLTipTemplateDependencyItem::SigDelete);
    }
    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, ScaleTruncated(10, scale), 0);
    columns->setSpacing(ScaleTruncated(5, scale));
    columns->addLayout(left, 1);
    columns->addLayout(right);
    auto *line = new QWidget(this);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: #dadada"));
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, ScaleTruncated(5, scale), 0, 0);
    whole->setSpacing(ScaleTruncated(5, scale));
    whole->addLayout(columns);
    whole->addWidget(line);
}

TLTipTemplateDependencyItem::~TLTipTemplateDependencyItem() = default;

void TLTipTemplateDependencyItem::SetSubtaskInfo(const SubtasksStructIn &subtask)
{
    m_subtask = subtask;
    // A due time of 0 means none, so the line is hidden instead of showing a meaningless time.
    m_due->setVisible(subtask.dueTime != 0);
    if (subtask.dueTime != 0)
        m_due->setText(tr("Due Time: %1").arg(TaskTimeText(subtask.dueTime)));
    // 0 gives gray and 1 gives red; with any other value the label keeps the color it already has.
    if (subtask.isExpire == 0)
        m_due->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    else if (subtask.isExpire == 1)
        m_due->setStyleSheet(QStringLiteral("color: rgb(255,0,0)"));
    // Font and width are both unscaled here, so a name is cut at the same character whatever the
    // screen's scale. The tooltip below holds the full name.
    QFont measure;
    measure.setPixelSize(14);
    m_name->setText(ElideTextToWidth(subtask.subtaskName, NameWidth(m_type), measure));
    SetRichTextToolTip(m_name, subtask.subtaskName);
    if (!m_status)
        return;
    switch (subtask.subtaskStatus) {
    case 0:
        m_status->setText(tr("Open"));
        m_status->setStyleSheet(QStringLiteral("color: #ff2424;"));
        break;
    case 1:
        m_status->setText(tr("In Progress"));
        m_status->setStyleSheet(QStringLiteral("color: #0599e9;"));
        break;
    case 2:
        m_status->setText(tr("Completed"));
        m_status->setStyleSheet(QStringLiteral("color: #94da74;"));
        break;
    default:
        // An unknown status shows nothing, and no text from an earlier call is left behind.
        m_status->clear();
        break;
    }
}

TLTipTemplateDependencyUI::TLTipTemplateDependencyUI(QWidget *parent, int minHeight)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_rows(new QVBoxLayout)
{
    const double scale = GetDpiScale();
    auto *inner = new QWidget(this);
    inner->setMinimumHeight(ScaleTruncated(minHeight, scale));
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(0);
    innerLayout->addLayout(m_rows);
    // Takes the height the rows do not need, so that a few rows stay at the top of the minimum
    // height.
    innerLayout->addStretch();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(ScaleTruncated(5, scale), ScaleTruncated(1, scale), ScaleTruncated(5, scale),
                              ScaleTruncated(5, scale));
    outer->addWidget(inner);
}

TLTipTemplateDependencyUI::~TLTipTemplateDependencyUI() = default;

// A uuid already listed is ignored: the first row stays and is not updated with the new data.
void TLTipTemplateDependencyUI::AddDependencyItem(const SubtasksStructIn &subtask, int type)
{
    if (m_items.contains(subtask.subtaskUuid))
        return;
    auto *row = new TLTipTemplateDependencyItem(this, type);
    connect(row, &TLTipTemplateDependencyItem::SigDelete, this, &TLTipTemplateDependencyUI::onDeleteItem);
    row->SetSubtaskInfo(subtask);
    m_rows->addWidget(row);
    m_items.insert(subtask.subtaskUuid, row);
    // The layout cannot sort, so the rows are taken out and put back in order. With 1 and 4
    // listed, adding 2 gives 1, 4, 2 and then 1, 2, 4. removeWidget does not delete a row, and the
    // stable sort keeps rows with equal numbers in the order they were.
    QList<TLTipTemplateDependencyItem *> rows = Rows();
    for (TLTipTemplateDependencyItem *each : qAsConst(rows))
        m_rows->removeWidget(each);
    std::stable_sort(rows.begin(), rows.end(), [](TLTipTemplateDependencyItem *a, TLTipTemplateDependencyItem *b) {
        return a->Subtask().subtaskSqe < b->Subtask().subtaskSqe;
    });
    for (TLTipTemplateDependencyItem *each : qAsConst(rows))
        m_rows->addWidget(each);
}

// Read from the layout, so the result is in the order on screen; layout entries that are not rows
// are skipped.
QList<TLTipTemplateDependencyItem *> TLTipTemplateDependencyUI::Rows() const
{
    QList<TLTipTemplateDependencyItem *> rows;
    for (int i = 0; i < m_rows->count(); ++i)
        if (auto *row = qobject_cast<TLTipTemplateDependencyItem *>(m_rows->itemAt(i)->widget()))
            rows.append(row);
    return rows;
}

void TLTipTemplateDependencyUI::onDeleteItem()
{
    auto *row = qobject_cast<TLTipTemplateDependencyItem *>(sender());
    if (!row)
        return;
    // Copied first, since the uuid is still needed after the row has been given up.
    const QString uuid = row->Subtask().subtaskUuid;
    m_rows->removeWidget(row);
    row->hide();
    // The row is still sending the signal that led here, so it must not be deleted at once; hiding
    // it makes it vanish right away.
    row->deleteLater();
    emit SigDeleteItem(uuid);
    // Comes after the signal, so a directly connected slot cannot add the same sub-task again
    // before it returns.
    m_items.remove(uuid);
}

void TLTipTemplateDependencyUI::paintEvent(QPaintEvent *event)
{
    BasicDpiAwareWidget<QWidget>::paintEvent(event);
    // Drawn after the base class has painted, so that its painting does not cover the border.
    PaintDependencyListBorder(this);
}
