/*
 * Shows the groups that take up storage, lets the user tick some and passes their keys on; nothing
 * is deleted here. The constructor lays out the legends, the scrolling list with its Select All
 * row and the Delete button. SetItems then adds a row per group and keeps the row's widgets in
 * items_, which the click handlers read to keep Select All and Delete in step with the ticks.
 * Delete asks first, and on Ok the checked keys leave through SendDeleteGroupIdList. SetItems only
 * appends rows, so ClearItems must run before a new list is set.
 */
#include "ui_clear_storage.h"

#include "tl_basic_button.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_pinyin.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_settings_widgets.h"
#include "tl_text_helpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The object name ties the box to its style sheet selector, so the two must change together. The
// indicator size is fixed from the box's scale at creation: 14 pixels at scale 1, 28 at scale 2.
BasicDpiAwareWidget<QCheckBox> *newCommonCheckBox(QWidget *parent)
{
    auto *box = new BasicDpiAwareWidget<QCheckBox>(parent);
    box->setObjectName(QStringLiteral("common_check_box"));
    box->setStyleSheet(QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }")
                           .arg(ScaleRounded(14, box->GetDpiScale())));
    return box;
}

// A legend block: the coloured swatch and its name, then the size below the
// name. Both rows keep to the block's left edge, so the size stays under its
// name however wide the page lays the block out.
QVBoxLayout *newLegend(const QString &swatchStyle, const QString &name, QLabel *sizeLabel, const QFont &font,
                       QWidget *page, double scale)
{
    constexpr int kSwatchSize = 30;
    constexpr int kNameSpacing = 3;
    auto *swatch = new QWidget(page);
    swatch->setFixedSize(ScaleRounded(kSwatchSize, scale), ScaleRounded(kSwatchSize, scale));
    swatch->setAttribute(Qt::WA_StyledBackground);
    swatch->setStyleSheet(swatchStyle);
    auto *nameLabel = new QLabel(name, page);
    nameLabel->setFixedSize(ScaleRounded(120, scale), ScaleRounded(20, scale));
    nameLabel->setFont(font);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, ScaleRounded(2, scale), 0, 0);
    row->setSpacing(0);
    row->addWidget(swatch);
    row->addSpacing(ScaleRounded(kNameSpacing, scale));
    row->addWidget(nameLabel);
    row->addStretch();
    sizeLabel->setFixedSize(ScaleRounded(80, scale), ScaleRounded(20, scale));
    sizeLabel->setFont(font);
    auto *sizeRow = new QHBoxLayout;
    // Starts the size below the start of the name: 30 + 3 = 33 pixels at scale 1. The two parts
    // are rounded apart, as the swatch and its spacing are above, so both rows stay aligned at
    // fractional scales.
    sizeRow->setContentsMargins(ScaleRounded(kSwatchSize, scale) + ScaleRounded(kNameSpacing, scale), 0, 0, 0);
    sizeRow->addWidget(sizeLabel);
    sizeRow->addStretch();
    auto *block = new QVBoxLayout;
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(0);
    block->addLayout(row);
    block->addSpacing(ScaleRounded(4, scale));
    block->addLayout(sizeRow);
    // The layout has no parent yet, so the caller must add it to one. The widgets already belong
    // to the page.
    return block;
}

} // namespace

UI_ClearStorage::UI_ClearStorage(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    const double scale = GetDpiScale();
    page_font_.setPixelSize(ScaleRounded(14, scale));

    used_size_label_ = new QLabel(this);
    used_legend_ = newLegend(QStringLiteral("background-color: rgb(255, 0, 0)"), tr("Tolvaren"), used_size_label_,
                             page_font_, this, scale);
    free_size_label_ = new QLabel(this);
    free_legend_ = newLegend(QStringLiteral("background-color: rgb(5, 153, 233)"), tr("Free"), free_size_label_,
                             page_font_, this, scale);

    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(ScaleRounded(20, scale), 0, 0, 0);
    header->addLayout(used_legend_);
    header->addSpacing(ScaleRounded(20, scale));
    auto *divider = new QWidget(this);
    divider->setFixedSize(ScaleRounded(2, scale), ScaleRounded(50, scale));
    divider->setAttribute(Qt::WA_StyledBackground);
    divider->setStyleSheet(QStringLiteral("background-color: rgb(240,240,240)"));
    header->addWidget(divider);
    header->addSpacing(ScaleRounded(30, scale));
    header->addLayout(free_legend_);

    auto *listWidget = new QWidget;
    listWidget->setStyleSheet(QStringLiteral("background-color: white;"));
    auto *selectAllLabel = new QLabel(tr("Select All"), listWidget);
    selectAllLabel->setFixedSize(ScaleRounded(361, scale), ScaleRounded(20, scale));
    selectAllLabel->setFont(page_font_);
    select_all_box_ = newCommonCheckBox(listWidget);
    select_all_box_->setEnabled(false);
    auto *selectAllRow = new QHBoxLayout;
    selectAllRow->setContentsMargins(0, 0, 0, 0);
    selectAllRow->addWidget(selectAllLabel);
    selectAllRow->addStretch();
    selectAllRow->addWidget(select_all_box_);
    select_all_block_ = new QVBoxLayout;
    select_all_block_->setContentsMargins(0, 0, 0, 0);
    select_all_block_->setSpacing(0);
    select_all_block_->addLayout(selectAllRow);
    select_all_block_->addSpacing(ScaleRounded(5, scale));
    select_all_block_->addWidget(NewSettingsDivider(1, QStringLiteral("background-color: rgb(219,219,219)"), listWidget));
    rows_layout_ = new QVBoxLayout(listWidget);
    rows_layout_->setContentsMargins(0, 0, 0, 0);
    rows_layout_->setSpacing(0);
    rows_layout_->setAlignment(Qt::AlignTop);
    // First entry of the rows layout. Group rows are appended below it and ClearItems removes only
    // those, so Select All stays in place.
    rows_layout_->addLayout(select_all_block_);

    scroll_area_ = new BasicDpiAwareWidget<QScrollArea>(this);
    scroll_area_->setContentsMargins(0, 0, 0, 0);
    scroll_area_->setWidgetResizable(true);
    scroll_area_->setStyleSheet(QStringLiteral("border: none;"));
    scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list must have its layout by now, or Qt would not show it. The scroll area takes
    // ownership, and BuildRow fetches the list back through widget().
    scroll_area_->setWidget(listWidget);

    delete_button_ = new BasicButton(tr("Delete"), 3, 4, this);
    delete_button_->setFocusPolicy(Qt::NoFocus);
    delete_button_->SetScaledFixedHeight(36);
    delete_button_->SetScaledFixedWidth(135);
    delete_button_->setFlat(true);
    QFont buttonFont;
    buttonFont.setPixelSize(14);
    delete_button_->SetScaledFont(buttonFont);
    delete_button_->SetEnabled(false);
    delete_row_ = new QHBoxLayout;
    delete_row_->setContentsMargins(0, 0, 0, ScaleRounded(20, scale));
    delete_row_->addWidget(delete_button_);

    main_layout_ = new QVBoxLayout(this);
    main_layout_->setContentsMargins(0, ScaleRounded(30, scale), 0, 0);
    main_layout_->setAlignment(Qt::AlignTop);
    main_layout_->addLayout(header);
    main_layout_->addSpacing(ScaleRounded(70, scale));
    main_layout_->addWidget(scroll_area_);
    main_layout_->addSpacing(ScaleRounded(20, scale));
    main_layout_->addLayout(delete_row_);

    // clicked fires for the user's clicks but not for setChecked, so the row handler and the
    // Select All handler can set each other's boxes without calling each other.
    connect(select_all_box_, &QCheckBox::clicked, this, &UI_ClearStorage::onSelectAllClicked);
    connect(delete_button_, &QPushButton::clicked, this, &UI_ClearStorage::onDeleteClicked);
}

UI_ClearStorage::~UI_ClearStorage() = default;

void UI_ClearStorage::SetUsedSizeText(const QString &text)
{
    used_size_label_->setText(text);
}

void UI_ClearStorage::SetFreeSizeText(const QString &text)
{
    free_size_label_->setText(text);
}

// Builds one row and hands its box back through checkBox, which must not be null. The row is a
// child of the list but in no layout yet; SetItems adds it.
QWidget *UI_ClearStorage::BuildRow(const StorageGroupItem &item, QCheckBox **checkBox)
{
    const double scale = GetDpiScale();
    QWidget *list = scroll_area_->widget();
    auto *row = new QWidget(list);
    row->setFixedHeight(ScaleRounded(40, scale));

    auto *nameLabel = new QLabel(row);
    // Keeps a group name that contains tags from being rendered as markup.
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setFixedSize(ScaleRounded(361, scale), ScaleRounded(22, scale));
    nameLabel->setFont(page_font_);
    nameLabel->setText(ElideTextToWidth(item.group_name, ScaleRounded(375, scale), page_font_));
    SetRichTextToolTip(nameLabel, item.group_name);
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *sizeLabel = new QLabel(item.size_text, row);
    sizeLabel->setFixedHeight(ScaleRounded(22, scale));
    sizeLabel->setMaximumWidth(ScaleRounded(100, scale));
    QFont sizeFont;
    sizeFont.setPixelSize(ScaleRounded(12, scale));
    sizeLabel->setFont(sizeFont);
    sizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sizeLabel->setStyleSheet(QStringLiteral("color: rgb(84,84,84);"));

    auto *box = newCommonCheckBox(row);
    connect(box, &QCheckBox::clicked, this, &UI_ClearStorage::onAtLeastOneCheckBoxClicked);
    auto *boxColumn = new QVBoxLayout;
    boxColumn->setContentsMargins(0, 0, 0, 0);
    boxColumn->addStretch();
    boxColumn->addWidget(box);
    boxColumn->addStretch();

    auto *line = new QHBoxLayout;
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(nameLabel);
    line->addStretch();
    line->addWidget(sizeLabel);
    line->addSpacing(ScaleRounded(5, scale));
    line->addLayout(boxColumn);

    auto *rowLayout = new QVBoxLayout(row);
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addStretch();
    rowLayout->addLayout(line);
    rowLayout->addStretch();
    rowLayout->addWidget(NewSettingsDivider(1, QStringLiteral("background-color: rgb(219,219,219)"), row));
    *checkBox = box;
    return row;
}

// Takes the list over and shows it in name order, while items_ keeps the order it came in. An
// empty list leaves Select All disabled and adds no rows.
void UI_ClearStorage::SetItems(QVector<StorageGroupItem> items)
{
    items_ = std::move(items);
    select_all_box_->setEnabled(!items_.isEmpty());
    if (items_.isEmpty())
        return;
    QVector<StorageGroupItem> sorted = items_;
    std::sort(sorted.begin(), sorted.end(), [](const StorageGroupItem &a, const StorageGroupItem &b) {
        // Compares the pinyin of lower-cased names, so Chinese names are ordered by sound and
        // letter case makes no difference.
        return ToPinyin(a.group_name.toLower()) < ToPinyin(b.group_name.toLower());
    });
    for (const StorageGroupItem &item : qAsConst(sorted)) {
        QCheckBox *box = nullptr;
        QWidget *row = BuildRow(item, &box);
        // The loop walks the sorted copy, which is gone when the method returns, so the widgets
        // are recorded in the equal entry of items_. Without that the handlers would find no boxes
        // and ClearItems no rows.
        const auto kept = std::find(items_.begin(), items_.end(), item);
        if (kept != items_.end()) {
            kept->check_box = box;
            kept->row = row;
        }
        rows_layout_->addWidget(row);
    }
}

void UI_ClearStorage::ClearItems()
{
    // Rows go with their items, once the event that cleared them is handled.
    for (const StorageGroupItem &item : qAsConst(items_)) {
        if (item.row) {
            rows_layout_->removeWidget(item.row);
            // Hidden at once, because deleteLater destroys the row only when control is back in
            // the event loop. Its labels and box go with it as children.
            item.row->hide();
            item.row->deleteLater();
        }
    }
    items_.clear();
    delete_button_->SetEnabled(false);
    select_all_box_->setChecked(false);
    select_all_box_->setEnabled(false);
}

// Recounts the boxes on each click instead of keeping a running total. With three groups, two
// ticks enable Delete and leave Select All clear; the third gives 3 == 3 and ticks it. Clearing
// the last tick disables Delete again.
void UI_ClearStorage::onAtLeastOneCheckBoxClicked()
{
    int checked = 0;
    for (const StorageGroupItem &item : qAsConst(items_)) {
        if (item.check_box && item.check_box->isChecked())
            ++checked;
    }
    delete_button_->SetEnabled(checked > 0);
    select_all_box_->setChecked(!items_.isEmpty() && checked == items_.size());
}

// By the time clicked arrives the box has its new state, so isChecked tells whether to tick or
// clear the rows.
void UI_ClearStorage::onSelectAllClicked()
{
    const bool all = select_all_box_->isChecked();
    for (const StorageGroupItem &item : qAsConst(items_)) {
        if (item.check_box)
            item.check_box->setChecked(all);
    }
    // The rows' own handler does not run for setChecked, so Delete is updated here. No count is
    // needed, as Select All is enabled only while there are items.
    delete_button_->SetEnabled(all);
}

// The answer comes later through SigChooseOk. Cancel is connected to nothing here, so the ticks
// stay as they were.
void UI_ClearStorage::onDeleteClicked()
{
    UI_MessageBoxModal *box = ShowModalMessageBoxEx(
        tr("Notification"), tr("Are you sure you want to delete videos, images, audios and all files of the selected groups?"),
        QMessageBox::Ok | QMessageBox::Cancel, this, 1);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &UI_ClearStorage::onChooseOk);
}

// Reads the boxes when Ok arrives, not when Delete was clicked. The rows stay on the page until
// the owner calls ClearItems.
void UI_ClearStorage::onChooseOk()
{
    // Starts afresh, or keys from an earlier confirmation would be sent again.
    delete_keys_.clear();
    // Not const, since selected is written into items_ itself. The keys follow the order of
    // items_, not the sorted order on screen.
    for (StorageGroupItem &item : items_) {
        if (item.check_box && item.check_box->isChecked()) {
            item.selected = true;
            delete_keys_ << static_cast<qint64>(item.key);
        }
    }
    emit SendDeleteGroupIdList(GroupIdList(delete_keys_));
}
