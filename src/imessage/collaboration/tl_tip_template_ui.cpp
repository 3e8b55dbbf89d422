/*
 * Fills a scroll area with one row per template, sorted by name, and keeps the rows' radio buttons
 * and eyes exclusive. Each list setter sorts a copy, drops the old rows and adds new ones through
 * NewRow, which puts a row both into m_rows, for lookup by key, and into the layout, which holds
 * the shown order. A click in a row comes back through the row's signals to the two slots here,
 * which adjust the other rows first and then emit to the owner.
 */
#include "tl_tip_template_ui.h"

#include "tl_layout_widgets.h"
#include "tl_pinyin.h"
#include "tl_task_list_panel.h"
#include "tl_tip_template_ui_item.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The member pointer lets one function sort both record types. Names are lower-cased before the
// pinyin conversion, so case does not affect the order, and the stable sort leaves equal keys in
// their incoming order.
template <typename Record>
QList<Record> SortedByName(QList<Record> list, QString Record::*name)
{
    std::stable_sort(list.begin(), list.end(), [name](const Record &a, const Record &b) {
        return ToPinyin((a.*name).toLower()) < ToPinyin((b.*name).toLower());
    });
    return list;
}

} // namespace

TLTipTemplateUI::TLTipTemplateUI(QWidget *parent, int mode)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_mode(mode)
    , m_rowsLayout(new QVBoxLayout)
    , m_hint(new QLabel)
{
    qRegisterMetaType<TipTemplateFileName>("TipTemplateFileName");
    qRegisterMetaType<SubtaskTplsStruct>("SubtaskTplsStruct");
    const double scale = GetDpiScale();
    auto *content = new QWidget;
    QScrollArea *area = TaskListScrollArea(content, this);
    area->setStyleSheet(QStringLiteral("border: none;"));
    m_hint->setParent(content);
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setFixedHeight(ScaleRounded(25, scale));
    QFont font = this->font();
    font.setPixelSize(ScaleTruncated(12, scale));
    m_hint->setFont(font);
    m_hint->setStyleSheet(tr("padding-left:%1px;color: gray").arg(2 * scale));
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_hint);
    column->addLayout(m_rowsLayout);
    // Takes up the spare height, so that a short list stays at the top.
    column->addStretch(2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ScaleRounded(5, scale), ScaleRounded(5, scale), ScaleRounded(5, scale),
                               ScaleRounded(5, scale));
    layout->setSpacing(0);
    layout->addWidget(area);
}

TLTipTemplateUI::~TLTipTemplateUI() = default;

// Reads the layout rather than m_rows, because with task templates the map is ordered by template
// id and not by name.
QList<TLTipTemplateUIItem *> TLTipTemplateUI::Rows() const
{
    return WidgetsInLayout<TLTipTemplateUIItem>(m_rowsLayout);
}

QRadioButton *TLTipTemplateUI::RadioButton(int row) const
{
    return Rows().at(row)->radio_button;
}

QPushButton *TLTipTemplateUI::EyeButton(int row) const
{
    return Rows().at(row)->eye_button;
}

TipTemplateFileName TLTipTemplateUI::Template(int row) const
{
    return Rows().at(row)->GetTipTemplate();
}

void TLTipTemplateUI::ClearItems()
{
    for (TLTipTemplateUIItem *row : Rows()) {
        // Leaving the layout at once keeps the old row out of Rows(), while deleteLater keeps the
        // object alive until the event loop runs again, as this call may come from a slot that
        // answers the row's own signal.
        m_rowsLayout->removeWidget(row);
        row->deleteLater();
    }
    m_rows.clear();
}

// The key must not be in m_rows yet: insert would replace the pointer, and the former row would
// stay in the layout, out of reach of the loops over m_rows.
TLTipTemplateUIItem *TLTipTemplateUI::NewRow(qint64 key)
{
    auto *row = new TLTipTemplateUIItem(this);
    connect(row, &TLTipTemplateUIItem::SigRadioBtnClicked, this, &TLTipTemplateUI::onRadioBtnClicked);
    connect(row, &TLTipTemplateUIItem::SigEyeBtnClicked, this, &TLTipTemplateUI::onEyeBtnClicked);
    m_rowsLayout->addWidget(row);
    m_rows.insert(key, row);
    return row;
}

void TLTipTemplateUI::SetTipTemplateList(const QList<TipTemplateFileName> &list)
{
    const QList<TipTemplateFileName> sorted = SortedByName(list, &TipTemplateFileName::report_file_name);
    // The new rows start unchecked and with closed eyes, so an earlier choice has to be set again
    // after the list is filled.
    ClearItems();
    for (int position = 0; position < sorted.size(); ++position)
        AddTipTemplateItem(position, sorted.at(position));
    m_hint->setVisible(m_rows.isEmpty());
}

void TLTipTemplateUI::SetTaskTemplateList(const QList<SubtaskTplsStruct> &list)
{
    const QList<SubtaskTplsStruct> sorted = SortedByName(list, &SubtaskTplsStruct::subtaskTplName);
    ClearItems();
    for (const SubtaskTplsStruct &info : sorted)
        AddTaskTemplateItem(info);
    m_hint->setVisible(m_rows.isEmpty());
}

void TLTipTemplateUI::AddTipTemplateItem(int position, const TipTemplateFileName &info)
{
    NewRow(position)->SetTipTemplate(info);
}

void TLTipTemplateUI::AddTaskTemplateItem(const SubtaskTplsStruct &info)
{
    // The first in name order wins: of two records with id 7 named "b" and "a", "a" is shown and
    // "b" is dropped.
    if (m_rows.contains(info.reportTplId))
        return;
    NewRow(info.reportTplId)->SetTaskTemplate(info);
}

// Checks the first row with this name and leaves the others alone, so exclusivity is up to the
// caller. Rows listen to clicked, which setChecked does not emit, so no SigRadioBtnClicked
// follows.
void TLTipTemplateUI::SetTipTemplateChecked(bool checked, const QString &file_name)
{
    for (TLTipTemplateUIItem *row : m_rows) {
        if (row->GetTipTemplate().report_file_name == file_name) {
            row->radio_button->setChecked(checked);
            return;
        }
    }
}

void TLTipTemplateUI::SetTaskTemplateChecked(bool checked, qint64 report_tpl_id)
{
    if (TLTipTemplateUIItem *row = m_rows.value(report_tpl_id))
        row->radio_button->setChecked(checked);
}

bool TLTipTemplateUI::HasCheckedItem() const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(),
                       [](const TLTipTemplateUIItem *row) { return row->radio_button->isChecked(); });
}

// With nothing checked the result is a default record; HasCheckedItem tells the two cases apart.
TipTemplateFileName TLTipTemplateUI::GetCheckedTipTemplate() const
{
    for (const TLTipTemplateUIItem *row : m_rows)
        if (row->radio_button->isChecked())
            return row->GetTipTemplate();
    return TipTemplateFileName();
}

SubtaskTplsStruct TLTipTemplateUI::GetCheckedTaskTemplate() const
{
    for (const TLTipTemplateUIItem *row : m_rows)
        if (row->radio_button->isChecked())
            return row->GetTaskTemplate();
    return SubtaskTplsStruct();
}

void TLTipTemplateUI::SetItemsViewMode()
{
    for (TLTipTemplateUIItem *row : m_rows)
        if (!row->IsEyeClosed())
            row->SetEyeClosed(true);
}

void TLTipTemplateUI::SetEmptyText(const QString &text)
{
    m_hint->setText(text);
}

void TLTipTemplateUI::onRadioBtnClicked()
{
    auto *chosen = qobject_cast<TLTipTemplateUIItem *>(sender());
    if (!chosen)
        return;
    // The buttons are not auto-exclusive, so a second click on the chosen one has just unchecked
    // it. Setting it again means that a click cannot leave the list without a choice.
    chosen->radio_button->setChecked(true);
    for (TLTipTemplateUIItem *row : m_rows)
        if (row != chosen && row->radio_button->isChecked())
            row->radio_button->setChecked(false);
    emit SigRadioBtnClicked();
}

void TLTipTemplateUI::onEyeBtnClicked()
{
    auto *row = qobject_cast<TLTipTemplateUIItem *>(sender());
    if (!row || (m_mode != 0 && m_mode != 1))
        return;
    // Read before the eye changes, as it decides both the new state and the preview flag sent
    // below.
    const bool opening = row->IsEyeClosed();
    if (opening) {
        row->SetEyeClosed(false);
        // Keeps one eye open at most. With A open, a click on B opens B and closes A, and one
        // signal goes out, for B with preview set.
        for (TLTipTemplateUIItem *other : m_rows)
            if (other != row && !other->IsEyeClosed())
                other->SetEyeClosed(true);
    } else {
        row->SetEyeClosed(true);
    }
    if (m_mode == 0) {
        // The flag goes into a copy, so the record stored in the row keeps its own preview value.
        TipTemplateFileName copy = row->GetTipTemplate();
        copy.preview = opening;
        emit SigTipTemplateView(copy);
    } else {
        SubtaskTplsStruct copy = row->GetTaskTemplate();
        copy.preview = opening ? 1 : 0;
        emit SigTaskTemplateView(copy);
    }
}
