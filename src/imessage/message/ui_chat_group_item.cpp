/*
 * Shows one group in the chat list: icon with badge, name, time, last message and emergency
 * status, with a close button that takes the status icons' place under the pointer. Most updates
 * arrive as signals the item connects to its own slots, mostly queued, so they take effect on a
 * later pass of the event loop. The slots keep the values they show, which lets the hover code
 * restore the status icons afterwards. The group's data in m_info goes out with the press and
 * close signals, and acting on them is left to the receiver.
 */
#include "ui_chat_group_item.h"

#include "tl_basic_badge_number.h"
#include "tl_basic_linear_gradient_label.h"
#include "tl_basic_overlay_layout.h"
#include "tl_circular_image.h"
#include "tl_group_line_parts.h"
#include "tl_rich_text_tool_tip.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// The "*" rule reaches the child widgets and their tool tips as well, so the QToolTip rule gives
// the tips their own colours.
const QString kSelectedStyle = QStringLiteral(
    "* { background-color: white; } QToolTip { border: 1px solid darkkhaki; background-color: #FFFFCC; }");
const QString kHoverStyle = QStringLiteral(
    "* { background-color: rgb(230, 230, 230); } QToolTip { border: 1px solid darkkhaki; background-color: #FFFFCC; }");
const QString kNormalStyle = QStringLiteral("background-color: none;");

} // namespace

UIChatGroupItem::UIChatGroupItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_icon(QStringLiteral(":/platform/group_icon_default.png"))
    , m_iconButton(new BasicDpiAwareWidget<QPushButton>(this))
    , m_badge(new BasicBadgeNumber(0, this))
    , m_name(new BasicLinearGradientLabel(QString(), this))
    , m_time(new BasicDpiAwareWidget<QLabel>(this))
    , m_sendFailed(new BasicDpiAwareWidget<QLabel>(this))
    , m_lastMessageLabel(new BasicLinearGradientLabel(QString(), this))
    , m_close(new BasicDpiAwareWidget<QPushButton>(this))
{
    // Queued connections look argument types up by the name written in the signal, so both the
    // short and the qualified spelling are registered.
    qRegisterMetaType<UIChatGroupItem::ChatGroupItemInfo>("ChatGroupItemInfo");
    qRegisterMetaType<UIChatGroupItem::ChatGroupItemInfo>("UIChatGroupItem::ChatGroupItemInfo");
    qRegisterMetaType<UIChatGroupItem *>("UIChatGroupItem*");
    // Without this attribute Qt sends no hover events, and event() would never swap the close
    // button in.
    setAttribute(Qt::WA_Hover);
    // Lets a QWidget subclass draw the backgrounds that the selection and hover styles set.
    setAttribute(Qt::WA_StyledBackground);
    setMinimumHeight(ScaleTruncated(65, dpi_scale_));
    QFont small = font();
    small.setPixelSize(12);
    QFont large = font();
    large.setPixelSize(14);

    auto *iconBox = new BasicDpiAwareWidget<QWidget>(this);
    iconBox->SetScaledFixedSize(48, 48);
    m_iconButton->setParent(iconBox);
    m_badge->setParent(iconBox);
    m_iconButton->setFlat(true);
    m_iconButton->setFocusPolicy(Qt::NoFocus);
    // Presses on the icon fall through to the row; otherwise the button would take them and
    // OnMousePressed would not be emitted.
    m_iconButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_iconButton->setStyleSheet(QStringLiteral("border: none;"));
    m_iconButton->SetScaledFixedSize(44, 44);
    m_iconButton->SetScaledIconSize(QSize(44, 44));
    m_iconButton->setIcon(MakeCircularIcon(m_icon, 44, 44));
    m_badge->SetNumber(0);
    m_badge->SetBadgeSize(16);
    // The icon and the badge share one box, with the badge laid over the top right corner. The box
    // is 48 wide for a 44 icon, so the badge can stick out a little.
    auto *iconLayout = new BasicOverlayLayout(iconBox);
    iconLayout->setSpacing(0);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(m_iconButton);
    iconLayout->addWidget(m_badge);
    iconLayout->setAlignment(m_badge, Qt::AlignTop | Qt::AlignRight);

    m_name->setFixedHeight(ScaleTruncated(22, dpi_scale_));
    m_name->setMinimumWidth(ScaleTruncated(100, dpi_scale_));
    m_name->SetScaledFont(large);
    m_time->setFixedHeight(ScaleTruncated(18, dpi_scale_));
    m_time->SetScaledFont(small);
    m_time->setTextFormat(Qt::PlainText);
    m_time->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128)"));
    m_sendFailed->SetScaledContentsMargins(0, 0, 5, 0);
    m_sendFailed->setPixmap(QPixmap(QStringLiteral(":/common/failed_bar.png"))
                                .scaledToHeight(ScaleTruncated(16, dpi_scale_), Qt::SmoothTransformation));
    m_sendFailed->hide();
    m_lastMessageLabel->setFixedHeight(ScaleTruncated(18, dpi_scale_));
    m_lastMessageLabel->setMinimumWidth(ScaleTruncated(80, dpi_scale_));
    m_lastMessageLabel->SetScaledFont(small);
    m_lastMessageLabel->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88)"));

    // The status icons and the close button share this box because only one of the two is meant to
    // show at a time.
    auto *statusBox = new BasicDpiAwareWidget<QWidget>(this);
    statusBox->setFixedHeight(ScaleTruncated(18, dpi_scale_));
    statusBox->setMaximumWidth(ScaleTruncated(80, dpi_scale_));
    auto *statusLayout = new QHBoxLayout(statusBox);
    statusLayout->setSpacing(ScaleTruncated(3, dpi_scale_));
    statusLayout->setContentsMargins(0, 0, 0, 0);
    m_statusIcons = MakeEmergencyStatusIcons(statusBox, statusLayout);
    m_close->setParent(statusBox);
    m_close->setObjectName(QStringLiteral("close_group_icon"));
    m_close->SetScaledFixedSize(16, 16);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setFlat(true);
    SetRichTextToolTip(m_close, tr("Close"));
    m_close->hide();
    statusLayout->addWidget(m_close);

    auto *first = new QHBoxLayout;
    first->setSpacing(ScaleTruncated(3, dpi_scale_));
    first->setContentsMargins(0, 0, 0, 0);
    first->addWidget(m_name, 0, Qt::AlignLeft | Qt::AlignVCenter);
    first->addStretch();
    first->addWidget(m_time, 0, Qt::AlignRight | Qt::AlignVCenter);
    auto *second = new QHBoxLayout;
    second->setSpacing(0);
    second->setContentsMargins(0, 0, 0, 0);
    second->addWidget(m_sendFailed);
    second->addWidget(m_lastMessageLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    second->addStretch();
    second->addSpacing(ScaleTruncated(5, dpi_scale_));
    second->addWidget(statusBox, 0, Qt::AlignRight | Qt::AlignVCenter);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // The stretches above and below keep the two text lines centred when the row is taller than
    // its minimum.
    column->addStretch();
    column->addLayout(first);
    column->addSpacing(ScaleTruncated(2, dpi_scale_));
    column->addLayout(second);
    column->addStretch();
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(ScaleTruncated(10, dpi_scale_));
    row->addWidget(iconBox);
    row->addSpacing(ScaleTruncated(5, dpi_scale_));
    row->addLayout(column);
    row->addSpacing(ScaleTruncated(15, dpi_scale_));

    connect(m_close, &QPushButton::clicked, this, &UIChatGroupItem::onCloseButtonClicked);
    // Callers emit these signals instead of calling the slots. Being queued, the slots run in the
    // item's own thread, in the order of the emits, and m_selected and the labels still hold their
    // old values when the emit returns.
    connect(this, &UIChatGroupItem::SetItemSelected, this, &UIChatGroupItem::onSetItemSelected, Qt::QueuedConnection);
    connect(this, &UIChatGroupItem::SetGroupIcon, this, &UIChatGroupItem::onSetGroupIcon, Qt::QueuedConnection);
    connect(this, &UIChatGroupItem::SetGroupName, this, &UIChatGroupItem::onSetGroupName, Qt::QueuedConnection);
    connect(this, &UIChatGroupItem::SetLastMessage, this, &UIChatGroupItem::onSetLastMessage, Qt::QueuedConnection);
    connect(this, &UIChatGroupItem::SetLastMessageDateTime, this, &UIChatGroupItem::onSetLastMessageDateTime,
            Qt::QueuedConnection);
    connect(this, &UIChatGroupItem::SetEmergencyStatus, this, &UIChatGroupItem::onSetEmergencyStatus, Qt::QueuedConnection);
    // Not queued: emitted from the item's own thread, this takes effect at once, ahead of updates
    // still waiting in the queue.
    connect(this, &UIChatGroupItem::SetItemBadgeNumber, this, &UIChatGroupItem::onSetItemBadgeNumber);
}

UIChatGroupItem::~UIChatGroupItem()
{
    // Cuts the connections from this item's signals, to outside receivers as well as to its own
    // slots.
    disconnect();
}

void UIChatGroupItem::SetGroupId(quint64 group_id)
{
    m_info.group_id = group_id;
}

void UIChatGroupItem::SetGroupType(quint8 group_type)
{
    m_info.group_type = group_type;
}

// Only stores the count. After a 5 is shown, storing 7 leaves the 5 on the badge until
// ShowUnreadBadge(true) is called again.
void UIChatGroupItem::SetUnreadNumber(int number)
{
    m_unreadNumber = number;
}

void UIChatGroupItem::ShowUnreadBadge(bool show)
{
    // Hiding passes 0 to the badge but keeps the stored count for the next show.
    m_badge->SetNumber(show ? m_unreadNumber : 0);
}

void UIChatGroupItem::SetSendFailedVisible(bool visible)
{
    m_sendFailed->setVisible(visible);
}

void UIChatGroupItem::onSetItemSelected(bool selected)
{
    // The hover code reads this flag and leaves the background of a selected row alone.
    m_selected = selected;
    if (!selected) {
        setStyleSheet(kNormalStyle);
        return;
    }
    setStyleSheet(kSelectedStyle);
    // Hidden even with the pointer on the row; the next hover event shows it again.
    m_close->hide();
}

void UIChatGroupItem::onSetGroupIcon(QIcon icon)
{
    m_icon = MakeCircularIcon(icon, 44, 44);
    m_iconButton->setIcon(m_icon);
}

void UIChatGroupItem::onSetGroupName(QString name)
{
    m_info.group_name = name;
    // The group name is also the object name, so two groups with the same name cannot be told
    // apart by it.
    setObjectName(name);
    m_name->SetText(name);
}

void UIChatGroupItem::onSetLastMessage(QString text)
{
    // The full text is kept; the label gets the form LastMessageLine makes of it.
    m_lastMessage = text;
    m_lastMessageLabel->SetText(LastMessageLine(text));
}

void UIChatGroupItem::onSetLastMessageDateTime(qulonglong msecs)
{
    m_lastMessageTime = msecs;
    // The wording depends on the clock at this moment and stays as it is until the next call.
    m_time->setText(LastMessageTimeText(msecs, QDateTime::currentDateTime()));
}

void UIChatGroupItem::onSetEmergencyStatus(uchar status)
{
    // Stored because hovering clears the icons by passing 0; showStatusIcons(true) brings them
    // back from here.
    m_status = status;
    ShowEmergencyStatus(m_statusIcons, status);
}

// Leaves the stored unread count alone. With 5 stored, a 2 set here is shown, but
// ShowUnreadBadge(true) goes back to 5.
void UIChatGroupItem::onSetItemBadgeNumber(int number)
{
    m_badge->SetNumber(number);
}

void UIChatGroupItem::onCloseButtonClicked(bool)
{
    emit OnCloseButtonClicked(m_info);
}

// One flag drives both parts: true shows the status icons and hides the close button, false does
// the reverse. m_status is not changed.
void UIChatGroupItem::showStatusIcons(bool show)
{
    if (show)
        ShowEmergencyStatus(m_statusIcons, m_status);
    else
        ShowEmergencyStatus(m_statusIcons, 0);
    m_close->setVisible(!show);
}

bool UIChatGroupItem::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        if (!m_selected)
            setStyleSheet(kHoverStyle);
        showStatusIcons(false);
        return true;
    // Repeated on each move because a slot may have run since the pointer entered: selecting the
    // row hides the close button, and a new emergency status shows its icons.
    case QEvent::HoverMove:
        showStatusIcons(false);
        return true;
    case QEvent::HoverLeave:
        if (!m_selected)
            setStyleSheet(kNormalStyle);
        showStatusIcons(true);
        return true;
    default:
        return BasicDpiAwareWidget<QWidget>::event(event);
    }
}

void UIChatGroupItem::mousePressEvent(QMouseEvent *event)
{
    // Accepting a right press keeps it from going on to the parent widget.
    if (event->button() == Qt::RightButton)
        event->accept();
    else
        BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
    // Emitted for any button, after the event is dealt with; the item does nothing more once the
    // receivers return.
    emit OnMousePressed(this, m_info);
}

// Qt sends the second press of a double click here instead of to mousePressEvent, so a double
// click emits OnMousePressed once, for its first press.
void UIChatGroupItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
}
