/*
 * Lists the closed reports of one type as lines that exist only while the type is expanded. addTip
 * stores a report; expanding copies the stored ones into a queue, from which each timeout of
 * build_timer takes one and makes its line. Collapsing deletes the lines but keeps the reports and
 * the ticked ids, so AddLine can restore the ticks on the next expansion. A click on a line goes
 * out with its whole record, a changed tick as the new number of ticked reports.
 */
#include "tl_message_tip_close_type_item.h"

#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_tip_type_subitem.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

TLMessageTipCloseTypeSubItem::TLMessageTipCloseTypeSubItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , delete_box(new BasicDpiAwareWidget<QCheckBox>(this))
    , line(new TLMessageTipTypeSubitem(430, this))
{
    qRegisterMetaType<CloseTipListMemberInfo>("CloseTipListMemberInfo");
    delete_box->setObjectName(QStringLiteral("common_check_box"));
    delete_box->setCursor(Qt::PointingHandCursor);
    delete_box->SetScaledFixedSize(14, 14);
    // arg() fills both places of %1, so the indicator is square and follows the scaled size of the
    // box.
    delete_box->setStyleSheet(QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }")
                                  .arg(ScaleTruncated(14, dpi_scale_)));
    line->HideBadge();
    auto *inner = new QHBoxLayout();
    inner->setSpacing(ScaleTruncated(15, dpi_scale_));
    inner->setContentsMargins(0, 0, ScaleTruncated(25, dpi_scale_), 0);
    inner->addSpacing(ScaleTruncated(20, dpi_scale_));
    inner->addWidget(delete_box);
    inner->addWidget(line);
    LayOutTipLine(this, inner, "background-color: rgb(240, 240, 240);");
    connect(line, &TLMessageTipTypeSubitem::clicked, this, &TLMessageTipCloseTypeSubItem::onSigTipCloseView);
    connect(line->icon_button, &QPushButton::clicked, this, &TLMessageTipCloseTypeSubItem::onSigTipCloseView);
}

TLMessageTipCloseTypeSubItem::~TLMessageTipCloseTypeSubItem() = default;

void TLMessageTipCloseTypeSubItem::onSigTipCloseView()
{
    TL_LOG_DEBUG << "onSigTipCloseView";
    emit SigTipCloseView(record);
}

TLMessageTipCloseTypeItem::TLMessageTipCloseTypeItem(QWidget *parent)
    : TLTipTypeItemBase(parent, nullptr)
{
    qRegisterMetaType<CloseTipListMemberInfo>("CloseTipListMemberInfo");
    // clicked is emitted for the user's clicks and not for setChecked, which is why onTiporbully
    // calls onCheckBox itself.
    connect(expand_box, &QCheckBox::clicked, this, &TLMessageTipCloseTypeItem::onCheckBox);
    connect(header, &TLLabel::clicked, this, &TLMessageTipCloseTypeItem::onTiporbully);
    connect(build_timer, &QTimer::timeout, this, &TLMessageTipCloseTypeItem::onShowCloseTimeout);
}

TLMessageTipCloseTypeItem::~TLMessageTipCloseTypeItem() = default;

// The first record stored for an id stays; a repeated one does not replace it.
void TLMessageTipCloseTypeItem::addTip(const CloseTipListMemberInfo &tip)
{
    if (!reports.contains(tip.tip_id))
        reports.insert(tip.tip_id, tip);
    AddLine(tip);
}

void TLMessageTipCloseTypeItem::AddLine(const CloseTipListMemberInfo &tip)
{
    // A collapsed type makes no line. The id check prevents a second line when the queue reaches a
    // report that addTip has already shown.
    if (!expand_box->isChecked() || lines.contains(tip.tip_id))
        return;
    auto *subItem = new TLMessageTipCloseTypeSubItem(this);
    connect(subItem, &TLMessageTipCloseTypeSubItem::SigTipCloseView, this, &TLMessageTipCloseTypeItem::SigTipCloseView);
    connect(subItem->delete_box, &QCheckBox::clicked, this, &TLMessageTipCloseTypeItem::onDeleteCheckbox);
    subItem->line->SetTitleText(tip.tip_title);
    subItem->line->second_label->setText(tip.send_name);
    subItem->line->third_label->setText(TipLineTimeText(tip.send_time));
    subItem->tip_id = tip.tip_id;
    subItem->record = tip;
    subItem->delete_box->setVisible(tip.tip_delete_purview != 0);
    subItem->delete_box->setChecked(checked_ids.contains(tip.tip_id));
    line_layout->addWidget(subItem);
    lines.insert(tip.tip_id, subItem);
    QList<QWidget *> shown;
    for (TLMessageTipCloseTypeSubItem *line : qAsConst(lines))
        shown.append(line);
    // The cast holds because shown is filled from lines alone.
    SortLines(shown, [](QWidget *w) { return static_cast<TLMessageTipCloseTypeSubItem *>(w)->record.send_time; });
}

void TLMessageTipCloseTypeItem::onCheckBox(bool checked)
{
    // Any unfinished build is dropped first, so a quick collapse and expansion starts again from
    // the first report.
    build_queue.clear();
    build_timer->stop();
    build_index = 0;
    if (checked) {
        build_queue = reports.values();
        build_timer->start();
        return;
    }
    for (TLMessageTipCloseTypeSubItem *line : qAsConst(lines)) {
        line_layout->removeWidget(line);
        line->deleteLater();
    }
    // Without this AddLine would still find the ids and make no lines on the next expansion.
    lines.clear();
}

void TLMessageTipCloseTypeItem::onShowCloseTimeout()
{
    // With three reports the first three timeouts add a line each and the fourth stops the timer.
    if (build_index >= build_queue.size()) {
        build_queue.clear();
        build_timer->stop();
        build_index = 0;
        return;
    }
    AddLine(build_queue.at(build_index++));
}

void TLMessageTipCloseTypeItem::onTiporbully()
{
    expand_box->setChecked(!expand_box->isChecked());
    onCheckBox(expand_box->isChecked());
}

void TLMessageTipCloseTypeItem::onDeleteCheckbox(bool checked)
{
    // The line is found by the box that sent the signal, so this works only as a connected slot.
    // The number goes out only when the ticked ids really changed.
    for (TLMessageTipCloseTypeSubItem *line : qAsConst(lines)) {
        if (line->delete_box != sender())
            continue;
        const bool had = checked_ids.contains(line->tip_id);
        if (checked && !had)
            checked_ids.append(line->tip_id);
        else if (!checked && had)
            checked_ids.removeAll(line->tip_id);
        else
            return;
        emit SigTipDeleteNumber(checked_ids.size());
        return;
    }
}
