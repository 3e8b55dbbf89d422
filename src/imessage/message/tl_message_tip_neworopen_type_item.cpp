/*
 * Implements an expandable row for one report type, together with the lines inside it. The row
 * keeps all its reports by id, but line widgets exist only while it is expanded. Expanding queues
 * the reports and a timer builds one line per tick, so a long list does not block the window in
 * one go. Changes of read state go to the stored report first, then to the count, the red dot and
 * the line if there is one. A signal tells the owner that the count has moved.
 */
#include "tl_message_tip_neworopen_type_item.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_badge_number.h"
#include "tl_draw_red_dot.h"
#include "tl_label.h"
#include "tl_message_tip_type_subitem.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

// Passes 1 and 2 through and turns everything else into 0, so a processing state of 3 is sent as
// 0.
int TipReadState(int processingState)
{
    return processingState == 1 || processingState == 2 ? processingState : 0;
}

TLMessageTipNewOpenTypeSubItem::TLMessageTipNewOpenTypeSubItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , line(new TLMessageTipTypeSubitem(450, this))
{
    // Registering the type lets the record travel through queued signal connections.
    qRegisterMetaType<GroupOpenTipList>("GroupOpenTipList");
    auto *inner = new QHBoxLayout();
    inner->setContentsMargins(0, 0, ScaleTruncated(25, dpi_scale_), 0);
    inner->setSpacing(0);
    inner->addSpacing(ScaleTruncated(20, dpi_scale_));
    inner->addWidget(line);
    LayOutTipLine(this, inner, "background-color: rgb(218, 218, 218);");
    connect(line, &TLMessageTipTypeSubitem::clicked, this, &TLMessageTipNewOpenTypeSubItem::ontTipVeiw);
    // The icon button takes its own mouse clicks, so the line would not see them; both lead to the
    // same slot.
    connect(line->icon_button, &QPushButton::clicked, this, &TLMessageTipNewOpenTypeSubItem::ontTipVeiw);
}

TLMessageTipNewOpenTypeSubItem::~TLMessageTipNewOpenTypeSubItem() = default;

void TLMessageTipNewOpenTypeSubItem::setBadgeVisible(bool visible)
{
    line->badge->setVisible(visible);
}

// Only the badge changes here. The stored read flag and the count change in setTipRead.
void TLMessageTipNewOpenTypeSubItem::ontTipVeiw()
{
    line->HideBadge();
    emit SigTipVeiw(record);
}

TLMessageTipNeworopenTypeItem::TLMessageTipNeworopenTypeItem(QWidget *parent)
    : TLTipTypeItemBase(parent, new TLDrawRedDot())
{
    qRegisterMetaType<GroupOpenTipList>("GroupOpenTipList");
    // The dot was created inside the base constructor call and no pointer to it was kept, so it is
    // looked up among the children. This relies on the base having put it under this widget.
    unread_dot = findChild<TLDrawRedDot *>();
    unread_dot->SetCount(0);
    connect(expand_box, &QCheckBox::stateChanged, this, &TLMessageTipNeworopenTypeItem::onCheckbox);
    connect(header, &TLLabel::clicked, this, &TLMessageTipNeworopenTypeItem::onTypeLabel);
    connect(build_timer, &QTimer::timeout, this, &TLMessageTipNeworopenTypeItem::onShowTypeTimeout);
}

TLMessageTipNeworopenTypeItem::~TLMessageTipNeworopenTypeItem() = default;

// A collapsed row only stores the report; its line is built when the row is expanded. The check on
// lines keeps one report from getting two lines. The unread count is not changed here.
void TLMessageTipNeworopenTypeItem::addTip(const GroupOpenTipList &tip)
{
    reports.insert(tip.tip_id, tip);
    if (!expand_box->isChecked() || lines.contains(tip.tip_id))
        return;
    auto *subItem = new TLMessageTipNewOpenTypeSubItem(this);
    connect(subItem, &TLMessageTipNewOpenTypeSubItem::SigTipVeiw, this, &TLMessageTipNeworopenTypeItem::SigTipVeiw);
    subItem->line->SetTitleText(tip.tip_title);
    subItem->line->second_label->setText(tip.send_name);
    subItem->line->third_label->setText(TipLineTimeText(tip.send_time));
    subItem->record = tip;
    subItem->is_read = tip.tip_is_read;
    subItem->setBadgeVisible(!tip.tip_is_read);
    line_layout->addWidget(subItem);
    lines.insert(tip.tip_id, subItem);
    sortTips();
}

// The hash gives its lines in no useful order, so they are sorted by send time after each
// insertion.
void TLMessageTipNeworopenTypeItem::sortTips()
{
    QList<QWidget *> shown;
    for (TLMessageTipNewOpenTypeSubItem *line : qAsConst(lines))
        shown.append(line);
    SortLines(shown, [](QWidget *w) { return static_cast<TLMessageTipNewOpenTypeSubItem *>(w)->record.send_time; });
}

void TLMessageTipNeworopenTypeItem::onCheckbox(int state)
{
    setCursor(Qt::WaitCursor);
    // Any build still running is dropped first. Otherwise a quick collapse and expand would carry
    // on with an old queue and index.
    build_queue.clear();
    build_timer->stop();
    build_index = 0;
    if (state != 0) {
        build_queue = reports.values();
        build_timer->start();
    } else {
        // Only the widgets go; the reports stay, so the next expansion can rebuild the lines.
        for (TLMessageTipNewOpenTypeSubItem *line : qAsConst(lines)) {
            line_layout->removeWidget(line);
            line->deleteLater();
        }
        lines.clear();
    }
    setCursor(Qt::ArrowCursor);
}

// With three queued reports, ticks one to three build indexes 0 to 2, and the fourth finds 3 >= 3
// and stops the timer.
void TLMessageTipNeworopenTypeItem::onShowTypeTimeout()
{
    if (build_index >= build_queue.size()) {
        build_queue.clear();
        build_timer->stop();
        build_index = 0;
        return;
    }
    // The line shows the report as the row holds it now: one marked read
    // while the row fills stays read.
    const qint64 id = build_queue.at(build_index++).tip_id;
    if (reports.contains(id))
        addTip(reports.value(id));
}

void TLMessageTipNeworopenTypeItem::onTypeLabel()
{
    // Changing the box emits stateChanged, so a click on the label reaches onCheckbox by the same
    // path as a click on the box.
    expand_box->setChecked(!expand_box->isChecked());
}

// An unknown or already read report returns early, so repeated notices lower the count once per
// report.
void TLMessageTipNeworopenTypeItem::setTipRead(qint64 tip_id)
{
    auto it = reports.find(tip_id);
    if (it == reports.end() || it->tip_is_read)
        return;
    it->tip_is_read = true;
    --unread_count;
    emit SigTipUpdataUnread();
    unread_dot->SetCountCapped(qMax(0, unread_count));
    // value() gives null when the row is collapsed or the line is not built yet. operator[] would
    // insert a null entry instead, and addTip would then take the line as present.
    if (TLMessageTipNewOpenTypeSubItem *line = lines.value(tip_id)) {
        line->setBadgeVisible(false);
        line->is_read = true;
    }
}

void TLMessageTipNeworopenTypeItem::setTipUnread(qint64 tip_id)
{
    auto it = reports.find(tip_id);
    if (it == reports.end() || !it->tip_is_read)
        return;
    it->tip_is_read = false;
    ++unread_count;
    emit SigTipUpdataUnread();
    unread_dot->SetCountCapped(qMax(0, unread_count));
    if (TLMessageTipNewOpenTypeSubItem *line = lines.value(tip_id)) {
        line->setBadgeVisible(true);
        line->is_read = false;
    }
}

void TLMessageTipNeworopenTypeItem::updateUnreadCount()
{
    emit SigTipUpdataUnread();
    unread_count = qMax(0, unread_count);
    unread_dot->SetCountCapped(unread_count);
}

// Sends one request for each unread report and marks it read without waiting for an answer. The
// count and the dot are left untouched.
void TLMessageTipNeworopenTypeItem::markAllRead()
{
    for (auto it = reports.begin(); it != reports.end(); ++it) {
        if (it->tip_is_read)
            continue;
        BllSetUnReadTipStateStructIn in;
        in.group_id = it->group_id;
        in.tip_id = it->tip_id;
        in.tip_state = TipReadState(it->tip_processing_state);
        BLLController::GetInstance()->BllSetUnReadTipState(in);
        it->tip_is_read = true;
    }
    for (TLMessageTipNewOpenTypeSubItem *line : qAsConst(lines)) {
        line->setBadgeVisible(false);
        line->is_read = true;
    }
}

void TLMessageTipNeworopenTypeItem::removeTip(qint64 tip_id)
{
    if (!reports.contains(tip_id))
        return;
    // The flag has to be read before the report is removed, as it decides whether the count drops.
    const bool wasUnread = !reports.value(tip_id).tip_is_read;
    reports.remove(tip_id);
    // A line still to be built for it would bring it back.
    for (int at = build_queue.size() - 1; at >= build_index; --at) {
        // Walking backwards keeps the indexes still to visit valid after a removal. Entries below
        // build_index are already handled, and removing one would shift the position of the next
        // line to build.
        if (build_queue.at(at).tip_id == tip_id)
            build_queue.removeAt(at);
    }
    if (wasUnread) {
        --unread_count;
        emit SigTipUpdataUnread();
        unread_dot->SetCountCapped(qMax(0, unread_count));
    }
    if (TLMessageTipNewOpenTypeSubItem *line = lines.take(tip_id)) {
        line_layout->removeWidget(line);
        line->deleteLater();
    }
}
