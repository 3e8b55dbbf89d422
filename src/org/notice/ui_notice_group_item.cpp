/*
 * Builds one row of the notice-group list and formats its time, sort code and highlighted name.
 * Most requests arrive as signals that the constructor ties to private slots; all of these but the
 * failed mark are queued, so they take effect once the event loop runs. The slots store the value
 * and refresh the widgets, and a new time or failed mark also divides the width again. The sort
 * code is a snapshot, so it must be requested after the name and time it is built from.
 */
#include "ui_notice_group_item.h"

#include "tl_basic_badge_number.h"
#include "tl_basic_overlay_layout.h"
#include "tl_circular_image.h"
#include "tl_group_line_parts.h"
#include "tl_pinyin.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Subtracting a time from this makes newer rows sort first in ascending order. The result keeps
// ten digits for times up to 8999999999, which lets the codes be compared as strings; a time above
// the base would wrap round, as the type is unsigned.
constexpr quint64 kSortBase = 9999999999ULL;

} // namespace

// The checks run from narrowest to widest. With today as 5 March 2024, 14:07 that day gives 14:07,
// 4 March gives 03/04 and 31 December 2023 gives 12/31/2023. Days are taken in local time, and the
// date patterns are translatable so that a language can reorder them.
QString NoticeGroupTimeText(quint64 seconds, const QDate &today)
{
    if (seconds == 0)
        return QString();
    const QDateTime time = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(seconds));
    if (time.date() == today)
        return time.toString(QStringLiteral("HH:mm"));
    if (time.date().year() == today.year())
        return time.toString(QCoreApplication::translate("UINoticeGroupItem", "MM/dd"));
    return time.toString(QCoreApplication::translate("UINoticeGroupItem", "MM/dd/yyyy"));
}

// A time of 1700000000 gives 8299999999_ and one a minute later 8299999939_, which sorts first. A
// row without a time gets the base itself and so comes last; the name decides only between equal
// times.
QString NoticeGroupSortCode(quint64 seconds, const QString &groupName)
{
    const QString number = seconds != 0 ? QString::number(kSortBase - seconds) : QString::number(kSortBase);
    return QStringLiteral("%1_").arg(number) + ToPinyin(groupName);
}

QString HighlightedGroupName(const QString &name, const QString &text)
{
    // Escaping keeps the search literal: a.b does not match axb, and a lone bracket cannot make
    // the pattern invalid.
    return HighlightMatches(name, QRegularExpression::escape(text));
}

UINoticeGroupItem::UINoticeGroupItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , nameLabel(new BasicDpiAwareWidget<QLabel>)
    , timeLabel(new BasicDpiAwareWidget<QLabel>)
    , iconButton(new BasicDpiAwareWidget<QPushButton>)
    , failedButton(new BasicDpiAwareWidget<QPushButton>)
    , badge(new BasicBadgeNumber(16, nullptr))
    , hiddenButton(new BasicDpiAwareWidget<QPushButton>)
    , innerLayout(new QHBoxLayout)
{
    // Queued and string-based connections look argument types up by their spelled name, so both
    // the short and the qualified spelling are registered.
    qRegisterMetaType<UINoticeGroupItem::NoticeGroupItemInfo>("NoticeGroupItemInfo");
    qRegisterMetaType<UINoticeGroupItem::NoticeGroupItemInfo>("UINoticeGroupItem::NoticeGroupItemInfo");
    const double scale = dpi_scale_;
    // Without this attribute Qt sends no hover events, and event() could not tint the row.
    setAttribute(Qt::WA_Hover);
    // A QWidget subclass paints its style sheet background only with this set; the hover and
    // selection colours depend on it.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(ScaleTruncated(60, scale));
    setMinimumWidth(ScaleTruncated(260, scale));

    auto *iconBox = new QWidget(this);
    // The box is 6 units larger than the icon, so the badge in its corner can reach past the round
    // picture.
    iconBox->setFixedSize(ScaleTruncated(46, scale), ScaleTruncated(46, scale));
    auto *overlay = new BasicOverlayLayout(iconBox);
    iconButton->setFlat(true);
    iconButton->setFocusPolicy(Qt::NoFocus);
    iconButton->setFixedSize(ScaleTruncated(40, scale), ScaleTruncated(40, scale));
    iconButton->setIconSize(QSize(ScaleTruncated(40, scale), ScaleTruncated(40, scale)));
    iconButton->setIcon(QIcon(QStringLiteral(":/platform/group_icon_default.png")));
    iconButton->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    overlay->addWidget(iconButton);
    overlay->setAlignment(iconButton, Qt::AlignCenter);
    badge->SetNumber(0);
    badge->SetBadgeSize(16);
    overlay->addWidget(badge);
    overlay->setAlignment(badge, Qt::AlignTop | Qt::AlignRight);

    hiddenButton->setFlat(true);
    hiddenButton->setFixedSize(ScaleTruncated(18, scale), ScaleTruncated(18, scale));
    hiddenButton->hide();
    QFont nameFont = font();
    nameFont.setPixelSize(14);
    nameLabel->SetScaledFont(nameFont);
    nameLabel->setFixedHeight(ScaleTruncated(44, scale));
    nameLabel->setWordWrap(true);
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameLabel->setTextFormat(Qt::PlainText);
    failedButton->setFlat(true);
    failedButton->setFocusPolicy(Qt::NoFocus);
    failedButton->setFixedSize(ScaleTruncated(18, scale), ScaleTruncated(18, scale));
    failedButton->setIcon(QIcon(QStringLiteral(":/common/failed_bar.png")));
    failedButton->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    failedButton->hide();
    QFont timeFont = font();
    timeFont.setPixelSize(12);
    timeLabel->SetScaledFont(timeFont);
    timeLabel->setFixedSize(ScaleTruncated(50, scale), ScaleTruncated(18, scale));
    timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    timeLabel->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: rgb(128, 128, 128)"));

    innerLayout->setSpacing(0);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->addWidget(hiddenButton);
    innerLayout->addWidget(nameLabel);
    innerLayout->addWidget(failedButton, 0, Qt::AlignRight);
    innerLayout->addSpacing(ScaleTruncated(2, scale));
    innerLayout->addWidget(timeLabel);

    auto *column = new QVBoxLayout;
    column->addStretch();
    column->addLayout(innerLayout);
    column->addSpacing(ScaleTruncated(2, scale));
    column->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(ScaleTruncated(10, scale));
    layout->addWidget(iconBox);
    layout->addSpacing(ScaleTruncated(10, scale));
    layout->addLayout(column);
    layout->addSpacing(ScaleTruncated(5, scale));
    UpdateNameWidth();

    connect(this, &UINoticeGroupItem::SetItemSelected, this, &UINoticeGroupItem::onSetItemSelected, Qt::QueuedConnection);
    connect(this, &UINoticeGroupItem::SetGroupIcon, this, &UINoticeGroupItem::onSetGroupIcon, Qt::QueuedConnection);
    connect(this, &UINoticeGroupItem::SetGroupName, this, &UINoticeGroupItem::onSetGroupName, Qt::QueuedConnection);
    connect(this, &UINoticeGroupItem::HighlightStringInGroupName, this,
            &UINoticeGroupItem::onHighlightStringInGroupName, Qt::QueuedConnection);
    connect(this, &UINoticeGroupItem::SetLastMessage, this, &UINoticeGroupItem::onSetLastMessage, Qt::QueuedConnection);
    connect(this, &UINoticeGroupItem::SetLastMessageDateTime, this, &UINoticeGroupItem::onSetLastMessageDateTime,
            Qt::QueuedConnection);
    connect(this, &UINoticeGroupItem::SetEmergencyStatus, this, &UINoticeGroupItem::onSetEmergencyStatus,
            Qt::QueuedConnection);
    // Direct, unlike the others: IsFailed() is already up to date when the emit returns. It must
    // therefore be emitted from the GUI thread, as the slot touches widgets in the caller's
    // thread.
    connect(this, &UINoticeGroupItem::SetFailedStatus, this, &UINoticeGroupItem::onSetFailedStatus, Qt::DirectConnection);
    connect(this, &UINoticeGroupItem::GenerateSortOrderCode, this, &UINoticeGroupItem::onGenerateSortOrderCode,
            Qt::QueuedConnection);
}

UINoticeGroupItem::~UINoticeGroupItem() = default;

void UINoticeGroupItem::SetGroupId(qint64 id)
{
    info.group_id = id;
}

void UINoticeGroupItem::SetUnreadCount(int count)
{
    badge->SetNumber(count);
}

// The id is set at once, while the name, icon, time and emergency status are queued on the copy.
// Selection, unread count, failed mark and last message are not carried over, and the sort code
// stays empty until it is requested. The copy has no parent, so the caller owns it until a layout
// takes it.
UINoticeGroupItem *UINoticeGroupItem::Clone() const
{
    auto *copy = new UINoticeGroupItem(nullptr);
    copy->SetGroupId(info.group_id);
    emit copy->SetGroupName(info.group_name);
    emit copy->SetGroupIcon(groupIcon);
    emit copy->SetLastMessageDateTime(lastTime);
    emit copy->SetEmergencyStatus(emergencyStatus);
    return copy;
}

void UINoticeGroupItem::onSetItemSelected(bool value)
{
    selected = value;
    // The rule has no selector, so it reaches the child widgets too; the icon, failed mark and
    // time label keep their own transparent background.
    setStyleSheet(selected ? QStringLiteral("background-color: rgb(230, 230, 230);")
                           : QStringLiteral("background-color: none;"));
}

void UINoticeGroupItem::onSetGroupIcon(QIcon icon)
{
    groupIcon = MakeCircularIcon(icon, 40, 40);
    iconButton->setIcon(groupIcon);
}

void UINoticeGroupItem::onSetGroupName(QString name)
{
    info.group_name = name;
    setObjectName(name);
    // Going back to plain text drops any highlight and shows markup characters in a name
    // literally.
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setText(name);
}

void UINoticeGroupItem::onHighlightStringInGroupName(QString text)
{
    nameLabel->setTextFormat(Qt::RichText);
    // Built from the stored name, not the label's text, so a second search replaces the first
    // highlight instead of nesting in its markup.
    nameLabel->setText(HighlightedGroupName(info.group_name, text));
}

void UINoticeGroupItem::onSetLastMessage(QString message)
{
    lastMessage = message;
}

void UINoticeGroupItem::onSetLastMessageDateTime(quint64 time)
{
    lastTime = time;
    const double scale = dpi_scale_;
    const QString text = NoticeGroupTimeText(time, QDate::currentDate());
    timeLabel->setText(text);
    if (time == 0) {
        timeLabel->hide();
        timeReserve = 10;
    } else {
        const bool longForm = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(time)).date().year()
                              != QDate::currentDate().year();
        // The longer form with the year needs 80 units, the other two fit in 50. The year test
        // must agree with the one in NoticeGroupTimeText, or the text and its width would not
        // match.
        timeReserve = longForm ? 80 : 50;
        timeLabel->setFixedSize(ScaleTruncated(timeReserve, scale), ScaleTruncated(18, scale));
        timeLabel->show();
    }
    UpdateNameWidth();
}

void UINoticeGroupItem::onSetEmergencyStatus(quint8 status)
{
    emergencyStatus = status;
}

void UINoticeGroupItem::onSetFailedStatus(bool value)
{
    failedReserve = value ? 30 : 0;
    UpdateNameWidth();
    failed = value;
    failedButton->setVisible(value);
}

void UINoticeGroupItem::onGenerateSortOrderCode()
{
    sortOrderCode = NoticeGroupSortCode(lastTime, info.group_name);
}

// Shares out the budget in unscaled units and scales last. A time from this year with a failed
// mark leaves 230 - 50 - 30 = 150, or 225 pixels at a scale of 1.5; the tightest case is 230 - 80
// - 30 = 120. Call it after either reserve changes.
void UINoticeGroupItem::UpdateNameWidth()
{
    nameLabel->setMinimumWidth(static_cast<int>((widthBudget - timeReserve - failedReserve) * dpi_scale_));
}

// Hover tints the row only while it is not selected, so the selection colour survives the pointer
// passing over. Other events must go on to the base, which dispatches them to handlers such as
// mousePressEvent.
bool UINoticeGroupItem::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        if (!selected)
            setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
        return true;
    case QEvent::HoverLeave:
        if (!selected)
            setStyleSheet(QStringLiteral("background-color: none;"));
        return true;
    case QEvent::HoverMove:
        return true;
    default:
        return BasicDpiAwareWidget<QWidget>::event(event);
    }
}

void UINoticeGroupItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit OnMouseRightClicked(info);
    else
        BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
    // Sent for every button, so a right click reports both signals and also selects the row in the
    // list. The row must outlive the handlers of the first signal, since this emit still uses it.
    emit OnMousePressed(this, info);
}

void UINoticeGroupItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends an ordinary press before the double click, so OnMousePressed has already been
    // emitted by now.
    if (event->button() == Qt::LeftButton)
        emit OnMouseDoubleClicked(info);
    else
        BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
}
