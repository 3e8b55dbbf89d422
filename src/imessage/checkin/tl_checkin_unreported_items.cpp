/*
 * Implements the two row widgets of the unreported list, one with chat and report buttons and one
 * with a check box. The list fills a row through SetMember, which keeps the member for later
 * lookup and shows the name, possibly as highlighted markup. User actions leave the rows as
 * signals without arguments identifying the member, so a receiver reads Member() from the row.
 * Both rows recompute the name's width on resize so that long names wrap.
 */
#include "tl_checkin_unreported_items.h"

#include "tl_basic_button.h"
#include "tl_checkin_top_bar.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_rich_text_tool_tip.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>

namespace {

// The object name ties the label to the "#checkin_member_name" rule of CheckinListStyleSheet,
// which gives it its colour. Names passed as rich text must already be escaped.
TLLabel *MakeNameLabel(int pixels, QWidget *parent)
{
    auto *label = new TLLabel(parent);
    SetCheckinPixelFont(label, pixels);
    label->setMinimumHeight(ScaleRounded(25, GetDpiScaleFactor()));
    label->setWordWrap(true);
    label->setObjectName(QStringLiteral("checkin_member_name"));
    label->setTextFormat(Qt::RichText);
    return label;
}

} // namespace

CheckinUnreportedItem::CheckinUnreportedItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label_(MakeNameLabel(15, this))
    , chat_button_(new BasicButton(4, -1, this))
    , report_button_(new BasicButton(4, -1, this))
{
    const double s = dpi_scale_;
    chat_button_->setIcon(QIcon(QStringLiteral(":/common/small_chat_bubble_hollow.png")));
    SetRichTextToolTip(chat_button_, tr("Private Chat"));
    report_button_->setIcon(QIcon(QStringLiteral(":/message/help-report.svg")));
    report_button_->setCursor(Qt::PointingHandCursor);
    for (BasicButton *button : {chat_button_, report_button_}) {
        button->SetScaledFixedSize(22, 22);
        button->SetScaledIconSize(QSize(20, 20));
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("border: none;"));
    }
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(name_label_);
    row->addStretch();
    row->addWidget(chat_button_);
    row->addSpacing(ScaleRounded(15, s));
    row->addWidget(report_button_);
    LayOutCheckinRow(this, row, 5, false);
    connect(name_label_, &TLLabel::clicked, this, &CheckinUnreportedItem::onPrivateChat);
    connect(chat_button_, &QPushButton::clicked, this, &CheckinUnreportedItem::onPrivateChat);
    connect(report_button_, &QPushButton::clicked, this, &CheckinUnreportedItem::onHelpReport);
    // Chat stays off until the list enables it; this call also sets the matching cursors and hides
    // the button.
    SetChatEnabled(false);
}

void CheckinUnreportedItem::SetMember(const CheckInUnreportedMemberInfo &member, const QString &name_html)
{
    member_ = member;
    name_label_->setText(name_html);
}

void CheckinUnreportedItem::SetChatEnabled(bool enabled)
{
    chat_enabled_ = enabled;
    chat_button_->setVisible(enabled);
    const Qt::CursorShape shape = enabled ? Qt::PointingHandCursor : Qt::ArrowCursor;
    setCursor(shape);
    name_label_->setCursor(shape);
    chat_button_->setCursor(shape);
}

void CheckinUnreportedItem::SetReportVisible(bool visible)
{
    report_button_->setVisible(visible);
}

// The name and the row itself stay clickable while the chat button is hidden, so the check belongs
// here and not just in the button's visibility.
void CheckinUnreportedItem::onPrivateChat()
{
    if (chat_enabled_)
        emit SigPrivateChat();
}

void CheckinUnreportedItem::onHelpReport()
{
    emit SigHelpReport();
}

// Makes the blank parts of the row start a chat as well, for presses that the child widgets do not
// consume.
void CheckinUnreportedItem::mousePressEvent(QMouseEvent *event)
{
    BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
    onPrivateChat();
}

void CheckinUnreportedItem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // Keeps 185 scaled pixels free for the buttons and spacing: a 400 px row at scale 1 gives the
    // name 215 px. The clamp keeps a very narrow row from asking for a negative width.
    name_label_->setFixedWidth(qMax(0, event->size().width() - ScaleRounded(185, dpi_scale_)));
}

CheckinUnreportedMutliItem::CheckinUnreportedMutliItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , check_box_(new QCheckBox(this))
    , name_label_(MakeNameLabel(14, this))
{
    const double s = dpi_scale_;
    check_box_->setObjectName(QStringLiteral("common_check_box"));
    // A list holds thousands of these rows: the check box takes its 15 px
    // box itself and the row paints its line, two widgets fewer per row.
    check_box_->setFixedSize(ScaleRounded(15, s), ScaleRounded(15, s));
    name_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *row = new QHBoxLayout(this);
    // The extra unscaled pixel at the bottom is reserved for the line drawn in paintEvent, so no
    // child widget covers it.
    row->setContentsMargins(ScaleRounded(10, s), 0, 0, ScaleRounded(5, s) + 1);
    row->setSpacing(0);
    row->addWidget(check_box_, 0, Qt::AlignVCenter);
    row->addSpacing(ScaleRounded(5, s));
    row->addWidget(name_label_, 1);
    // clicked() is not emitted by setChecked(), so a list can set the box from code without
    // receiving SigCheckedStatus back.
    connect(check_box_, &QCheckBox::clicked, this, &CheckinUnreportedMutliItem::SigCheckedStatus);
}

void CheckinUnreportedMutliItem::SetMember(const CheckInUnreportedMemberInfo &member, const QString &name_html)
{
    member_ = member;
    // A name without highlights is drawn the same as plain text, which is
    // much cheaper to lay out than a rich-text document in a long list.
    const bool plain = name_html == member.member_name.toHtmlEscaped();
    // Plain mode shows the raw name, because escaped text would display its entities literally.
    // The format is set on each call, so a row can switch between highlighted and plain when the
    // keyword changes.
    name_label_->setTextFormat(plain ? Qt::PlainText : Qt::RichText);
    name_label_->setText(plain ? member.member_name : name_html);
}

void CheckinUnreportedMutliItem::paintEvent(QPaintEvent *event)
{
    BasicDpiAwareWidget<QWidget>::paintEvent(event);
    QPainter(this).fillRect(0, height() - 1, width(), 1, CheckinLineColor());
}

void CheckinUnreportedMutliItem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // The left margin, check box and gap take 10 + 15 + 5 = 30 of these 35 px at scale 1, so a 300
    // px row leaves the name 265 px.
    name_label_->setFixedWidth(qMax(0, event->size().width() - ScaleRounded(35, dpi_scale_)));
}
