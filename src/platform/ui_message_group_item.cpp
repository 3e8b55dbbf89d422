/*
 * Draws one line of the message list: avatar with unread badge, name, time, last message, status
 * icons and pin, and builds the text key by which the line is sorted. Setters store plain values
 * at once, while changes to the icon, name text, last message, time, selection and status icons
 * travel as signals through queued connections to the line's own slots. The sort key is not
 * refreshed by any setter, so one of the generate methods has to run after the pin, name or unread
 * state has changed. Mouse presses and double clicks leave as signals carrying the line's id, type
 * and name.
 */
#include "ui_message_group_item.h"

#include "tl_basic_badge_number.h"
#include "tl_basic_linear_gradient_label.h"
#include "tl_basic_overlay_layout.h"
#include "tl_circular_image.h"
#include "tl_group_line_parts.h"
#include "tl_log_line.h"
#include "tl_pinyin.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <limits>

namespace {

// Upper bound from which timestamps and pin serials are subtracted, so that a newer or larger
// value gives a smaller number and sorts earlier in an ascending list.
constexpr quint64 kMax = quint64(std::numeric_limits<qint64>::max());
// The universal selector also reaches the child widgets, so the whole line turns grey. The
// separate QToolTip rule is more specific and keeps tips yellow instead of grey.
const QString kSelectedStyle = QStringLiteral(
    "* { background-color: rgb(230, 230, 230); } QToolTip { border: 1px solid darkkhaki; background-color: #FFFFCC; }");
const QString kHoverStyle = QStringLiteral(
    "* { background-color: rgb(240, 240, 240); } QToolTip { border: 1px solid darkkhaki; background-color: #FFFFCC; }");
const QString kNormalStyle = QStringLiteral("background-color: white;");

QString UnescapeArrows(QString name)
{
    // The longest run goes first: replacing pairs first would turn three escaped arrows into
    // ">>&gt;". A single "&gt;" is left as it is.
    return name.replace(QLatin1String("&gt;&gt;&gt;"), QLatin1String(">>>")).replace(QLatin1String("&gt;&gt;"), QLatin1String(">>"));
}

QFont PixelFont(const QFont &base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

} // namespace

UIMessageGroupItem::UIMessageGroupItem(QWidget *parent, bool main_list)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_mainList(main_list)
    , m_icon(QStringLiteral(":/platform/group_icon_default.png"))
    , m_badge(new BasicBadgeNumber(0, this))
    , m_plainName(new BasicDpiAwareWidget<QLabel>(this))
    , m_failedBar(new BasicDpiAwareWidget<QLabel>(this))
    , m_fadingName(new BasicLinearGradientLabel(QString(), this))
    , m_time(new BasicDpiAwareWidget<QLabel>(this))
    , m_lastMessageLabel(new BasicLinearGradientLabel(QString(), this))
    , m_iconButton(new BasicDpiAwareWidget<QPushButton>(this))
    , m_pin(new BasicDpiAwareWidget<QPushButton>(this))
    , m_emergencyBox(new BasicDpiAwareWidget<QWidget>(this))
    , m_mute(new BasicDpiAwareWidget<QPushButton>(this))
{
    // Queued delivery finds an argument type by its name as spelled in the signature, so both the
    // short and the qualified spelling are registered.
    qRegisterMetaType<UIMessageGroupItem::GroupItemInfo>("GroupItemInfo");
    qRegisterMetaType<UIMessageGroupItem::GroupItemInfo>("UIMessageGroupItem::GroupItemInfo");
    // Without WA_Hover Qt sends no hover events, and event() could not switch styles.
    // WA_StyledBackground lets a QWidget subclass paint the background of its style sheet.
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(kNormalStyle);
    setFixedHeight(ScaleTruncated(70, dpi_scale_));
    setMinimumWidth(ScaleTruncated(260, dpi_scale_));
    const QFont small = PixelFont(font(), 12);
    const QFont large = PixelFont(font(), 16);

    // These buttons are only pictures. Being transparent for the mouse, they let a click on the
    // avatar or the mute icon reach the line itself, where a normal button would take it.
    const auto flatButton = [](BasicDpiAwareWidget<QPushButton> *button) {
        button->setAttribute(Qt::WA_TransparentForMouseEvents);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFlat(true);
    };
    m_iconButton->setStyleSheet(QStringLiteral("border: none;"));
    flatButton(m_iconButton);
    m_iconButton->SetScaledFixedSize(44, 44);
    m_iconButton->SetScaledIconSize(QSize(44, 44));
    m_iconButton->setIcon(MakeCircularIcon(m_icon, 44, 44));

    m_pin->setStyleSheet(QStringLiteral("border: none;background-color:transparent;"));
    flatButton(m_pin);
    m_pin->SetScaledFixedSize(18, 18);
    m_pin->SetScaledIconSize(QSize(18, 18));
    m_pin->setIcon(QIcon(QStringLiteral(":/common/stack_on_top_icon.png")));
    m_pin->hide();

    m_failedBar->SetScaledContentsMargins(0, 0, 5, 0);
    m_failedBar->setPixmap(QPixmap(QStringLiteral(":/common/failed_bar.png"))
                               .scaledToHeight(ScaleTruncated(16, dpi_scale_), Qt::SmoothTransformation));
    m_failedBar->hide();

    // The casts give the two label classes one common type for the loop. Just one of them is
    // visible: a main list line hides the plain name, and a search line hides the fading one,
    // because only the plain name can mark matches.
    for (QLabel *name : {static_cast<QLabel *>(m_plainName), static_cast<QLabel *>(m_fadingName)}) {
        name->setFixedHeight(ScaleTruncated(22, dpi_scale_));
        name->setMinimumWidth(ScaleTruncated(120, dpi_scale_));
    }
    m_plainName->SetScaledFont(large);
    m_fadingName->SetScaledFont(large);
    m_plainName->setTextFormat(Qt::RichText);
    (main_list ? static_cast<QWidget *>(m_plainName) : static_cast<QWidget *>(m_fadingName))->hide();

    m_time->setFixedHeight(ScaleTruncated(18, dpi_scale_));
    m_time->SetScaledFont(small);
    m_time->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128)"));
    m_time->setTextFormat(Qt::PlainText);
    m_time->hide();

    m_lastMessageLabel->setFixedHeight(ScaleTruncated(18, dpi_scale_));
    m_lastMessageLabel->setMinimumWidth(ScaleTruncated(100, dpi_scale_));
    m_lastMessageLabel->SetScaledFont(small);
    m_lastMessageLabel->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88)"));
    m_lastMessageLabel->hide();

    m_emergencyBox->setFixedHeight(ScaleTruncated(18, dpi_scale_));
    m_emergencyBox->setMaximumWidth(ScaleTruncated(90, dpi_scale_));
    auto *emergencyLayout = new QHBoxLayout(m_emergencyBox);
    emergencyLayout->setSpacing(ScaleTruncated(3, dpi_scale_));
    emergencyLayout->setContentsMargins(0, 0, 0, 0);
    m_emergencyIcons = MakeEmergencyStatusIcons(m_emergencyBox, emergencyLayout);
    m_emergencyBox->hide();

    flatButton(m_mute);
    m_mute->setStyleSheet(QStringLiteral("border: none;"));
    m_mute->SetScaledFixedSize(12, 12);
    m_mute->SetScaledIconSize(QSize(12, 12));
    m_mute->setIcon(QIcon(QStringLiteral(":/platform/group_mute_notification.png")));
    m_mute->hide();

    auto *top = new QHBoxLayout;
    top->setSpacing(ScaleTruncated(3, dpi_scale_));
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_mute, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The plain name takes the room up to the time, and is elided to it.
    m_plainName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The width of the name is known only once the layout has run and changes with the list, so
    // eventFilter() shortens the name again at each resize.
    m_plainName->installEventFilter(this);
    top->addWidget(m_plainName, 1, Qt::AlignVCenter);
    top->addWidget(m_fadingName, 0, Qt::AlignLeft | Qt::AlignVCenter);
    top->addStretch();
    top->addWidget(m_time, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(m_failedBar);
    bottom->addWidget(m_lastMessageLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    bottom->addStretch();
    bottom->addSpacing(ScaleTruncated(5, dpi_scale_));
    bottom->addWidget(m_emergencyBox, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto *text = new QVBoxLayout;
    text->setSpacing(0);
    text->setContentsMargins(0, 0, 0, 0);
    text->addStretch();
    text->addLayout(top);
    text->addSpacing(ScaleTruncated(2, dpi_scale_));
    text->addLayout(bottom);
    text->addStretch();

    auto *avatar = new BasicDpiAwareWidget<QWidget>(this);
    avatar->SetScaledFixedSize(46, 46);
    // The overlay layout puts the badge on top of the icon instead of beside it. The box is 46
    // wide and the icon 44, which leaves the badge a little room at the corner.
    auto *avatarLayout = new BasicOverlayLayout(avatar);
    avatarLayout->setSpacing(0);
    avatarLayout->setContentsMargins(0, 0, 0, 0);
    m_iconButton->setParent(avatar);
    m_badge->setParent(avatar);
    avatarLayout->addWidget(m_iconButton);
    avatarLayout->addWidget(m_badge);
    avatarLayout->setAlignment(m_badge, Qt::AlignTop | Qt::AlignRight);

    auto *row = new BasicDpiAwareWidget<QWidget>(this);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addSpacing(ScaleTruncated(10, dpi_scale_));
    rowLayout->addWidget(avatar, 0, Qt::AlignVCenter);
    rowLayout->addSpacing(ScaleTruncated(10, dpi_scale_));
    rowLayout->addLayout(text);
    rowLayout->addSpacing(ScaleTruncated(5, dpi_scale_));

    // The pin sits in a box of its own, laid over the row's top left corner, so showing or hiding
    // it never shifts the avatar or the text.
    auto *pinBox = new BasicDpiAwareWidget<QWidget>(this);
    pinBox->SetScaledFixedSize(18, 18);
    m_pin->setParent(pinBox);
    auto *overlay = new BasicOverlayLayout(this);
    overlay->setSpacing(0);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->addWidget(row);
    overlay->addWidget(pinBox);
    overlay->setAlignment(pinBox, Qt::AlignTop | Qt::AlignLeft);

    // All of these are queued: emitting returns at once, and m_selected, m_icon, m_lastMessage and
    // m_lastMessageTime keep their old values until the event loop delivers the call. Code that
    // emits and then reads such a field in the same step still gets the previous value.
    connect(this, &UIMessageGroupItem::SetItemSelected, this, &UIMessageGroupItem::onSetItemSelected, Qt::QueuedConnection);
    connect(this, &UIMessageGroupItem::SetGroupIcon, this, &UIMessageGroupItem::onSetGroupIcon, Qt::QueuedConnection);
    connect(this, &UIMessageGroupItem::UpdateGroupName, this, &UIMessageGroupItem::onSetGroupName, Qt::QueuedConnection);
    connect(this, &UIMessageGroupItem::HighlightStringInGroupName, this,
            &UIMessageGroupItem::onHighlightStringInGroupName, Qt::QueuedConnection);
    connect(this, &UIMessageGroupItem::SetLastMessage, this, &UIMessageGroupItem::onSetLastMessage, Qt::QueuedConnection);
    connect(this, &UIMessageGroupItem::SetLastMessageDateTime, this, &UIMessageGroupItem::onSetLastMessageDateTime,
            Qt::QueuedConnection);
    connect(this, &UIMessageGroupItem::UpdateEmergencyStatus, this, &UIMessageGroupItem::onSetEmergencyStatus,
            Qt::QueuedConnection);
}

UIMessageGroupItem::~UIMessageGroupItem()
{
    // Drops every connection from this line's signals before the base destructors run. Listeners
    // of destroyed() are cut off too, so a holder of a pointer to the line cannot rely on that
    // signal to forget it.
    disconnect();
}

UIMessageGroupItem::GroupItemInfo UIMessageGroupItem::Info() const
{
    return GroupItemInfo{m_groupId, m_groupType, m_groupName};
}

void UIMessageGroupItem::SetGroupId(quint64 group_id)
{
    m_groupId = group_id;
}

// Stores the name unescaped, so Info(), the sort key and a search copy all work with plain text:
// "A&gt;&gt;B" becomes "A>>B". The field is set at once, the labels follow with the queued signal.
void UIMessageGroupItem::SetGroupName(const QString &name)
{
    QString plain = name;
    plain.replace(QLatin1String("&gt;&gt;&gt;"), QLatin1String(">>>"))
        .replace(QLatin1String("&gt;&gt;"), QLatin1String(">>"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&lt;"), QLatin1String("<"));
    m_groupName = plain;
    emit UpdateGroupName(plain);
}

// Resets the badge, so it has to come before SetUnreadCount(); called afterwards, it would wipe
// the count shown. Type 2 starts with a hidden badge, other types with the number 0.
void UIMessageGroupItem::SetGroupType(uchar type)
{
    m_groupType = type;
    if (type == 2) {
        m_badge->SetNumber(-1);
        m_badge->HideBadge();
    } else {
        m_badge->SetBadgeSize(16);
        m_badge->SetNumber(0);
    }
}

// For type 2 the badge only appears or disappears and the count itself is not passed to it; 5
// unread looks the same as 1. Other types hand the number to the badge.
void UIMessageGroupItem::SetUnreadCount(int count)
{
    m_unreadCount = count;
    if (m_groupType == 2) {
        if (count != 0)
            m_badge->ShowBadge();
        else
            m_badge->HideBadge();
    } else {
        m_badge->SetNumber(count);
    }
}

// Serial 0 means not pinned. Only the pin icon changes here; the line keeps its old sort key until
// a generate method runs.
void UIMessageGroupItem::SetStickyTopSerial(qint64 serial)
{
    m_stickySerial = serial;
    m_pin->setVisible(serial != 0);
}

void UIMessageGroupItem::SetMuted(bool muted)
{
    m_muted = muted;
    m_mute->setVisible(muted);
}

void UIMessageGroupItem::SetFailedBarVisible(bool visible)
{
    m_failedBar->setVisible(visible);
}

void UIMessageGroupItem::SetEmergencyStatus(uchar status)
{
    m_emergencyStatus = status;
    emit UpdateEmergencyStatus(status);
}

// Builds a search line without a parent, so the caller has to take ownership. The type is set
// early because it resets the badge. Unread count, pin serial and sort key are not carried over.
// The icon, last message and time go out as queued signals and appear on the copy only when the
// event loop runs.
UIMessageGroupItem *UIMessageGroupItem::CloneForSearch() const
{
    auto *copy = new UIMessageGroupItem(nullptr, false);
    copy->SetGroupId(m_groupId);
    copy->SetGroupType(m_groupType);
    copy->SetGroupName(m_groupName);
    emit copy->SetGroupIcon(m_icon);
    emit copy->SetLastMessage(m_lastMessage);
    emit copy->SetLastMessageDateTime(m_lastMessageTime);
    copy->SetEmergencyStatus(m_emergencyStatus);
    copy->SetMuted(m_muted);
    return copy;
}

// The zero padding to 22 digits makes text order equal number order. Serial 5 gives
// "1_0009223372036854775802" and serial 6 ends in 801, so the larger serial sorts first.
QString UIMessageGroupItem::PinnedSortKey(qint64 serial)
{
    return QStringLiteral("1_%1").arg(kMax - quint64(serial), 22, 10, QLatin1Char('0'));
}

// Keeps the key as built and a pinyin form of it for comparing; setting one without the other
// would leave them out of step.
void UIMessageGroupItem::storeSortKey(const QString &key)
{
    m_sortKey = key;
    m_sortCompareKey = ToPinyin(key);
    TL_LOG_DEBUG << "sort key:" << m_groupId << key;
}

// The leading digit ranks the lines: 1 pinned, 2 a group with an alert or open task, 3 a group
// with unread messages, 4 the own safety network, 5 a channel with unread messages, 6 the rest.
// The flags and count come from the argument, not from the fields behind the badge and icons, so
// those need their own setters.
void UIMessageGroupItem::generateSortOrderCodeByUnreadInfo(const GroupInfoStatusStruct &status)
{
    if (m_stickySerial != 0) {
        storeSortKey(PinnedSortKey(m_stickySerial));
        return;
    }
    const bool emergency = status.has_alert || status.has_panic || status.reserved_flag || status.has_unreported_checkin
                           || status.has_roster_event || status.has_assigned_task || status.has_assessment_todo;
    const QString prefix = emergency ? QStringLiteral("2_") : status.unread_count > 0 ? QStringLiteral("3_") : QStringLiteral("6_");
    // Newest first, then by name. A timestamp of 1700000000000 gives 9223370336854775807. The
    // number is not padded, but such values all leave 19 digits, so they still compare correctly
    // as text.
    storeSortKey(prefix + QStringLiteral("%1_").arg(kMax - status.last_timestamp) + ToPinyin(m_groupName));
}

// Follows the group scheme with the channel ranks 5 and 6. The name comes from the argument rather
// than from m_groupName, and the time is passed separately by the caller.
void UIMessageGroupItem::generateChannelSortOrderCode(const SubscribedChannelInfo &channel, quint64 time)
{
    if (m_stickySerial != 0) {
        storeSortKey(PinnedSortKey(m_stickySerial));
        return;
    }
    const QString prefix = channel.unread_count > 0 ? QStringLiteral("5_") : QStringLiteral("6_");
    storeSortKey(prefix + QStringLiteral("%1_").arg(kMax - time) + ToPinyin(channel.channel_name));
}

// The key holds no time or count, so unless pinned this line stays fixed between unread groups and
// unread channels.
void UIMessageGroupItem::generateMySafetyNetworkSortOrderCode()
{
    storeSortKey(m_stickySerial != 0 ? PinnedSortKey(m_stickySerial) : QStringLiteral("4_my_safety_network"));
}

// m_selected also stops the hover handling in event() from repainting a selected line.
void UIMessageGroupItem::onSetItemSelected(bool selected)
{
    m_selected = selected;
    setStyleSheet(selected ? kSelectedStyle : kNormalStyle);
}

// The round version is what gets stored, so a search copy receives an icon that is already cut and
// cuts it once more.
void UIMessageGroupItem::onSetGroupIcon(QIcon group_icon)
{
    m_icon = MakeCircularIcon(group_icon, 44, 44);
    m_iconButton->setIcon(m_icon);
}

void UIMessageGroupItem::onSetGroupName(QString group_name)
{
    setObjectName(group_name);
    const QString shown = UnescapeArrows(group_name);
    // This reads m_groupName, not the argument. Emitting UpdateGroupName without SetGroupName()
    // therefore changes the object name and the fading label, but not the plain one.
    showPlainName();
    m_fadingName->SetText(shown);
}

// The pattern is kept, so that later renames and resizes mark the same text again. The tool tip
// carries the full name, as the label may show a shortened one.
void UIMessageGroupItem::onHighlightStringInGroupName(QString pattern)
{
    m_namePattern = pattern;
    showPlainName();
    SetRichTextToolTip(m_plainName, UnescapeArrows(m_groupName));
}

void UIMessageGroupItem::showPlainName()
{
    // Shortening comes before highlighting; the other way round, marks added to the text would
    // count towards its width and could be cut in the middle. A match in the part cut off is
    // therefore not marked.
    const QString name = ElideTextToWidth(UnescapeArrows(m_groupName), m_plainName->width(), m_plainName->font());
    m_plainName->setText(HighlightMatches(name, m_namePattern));
}

bool UIMessageGroupItem::eventFilter(QObject *watched, QEvent *event)
{
    // Setting text during a resize does not start a loop, because the label's horizontal size
    // policy ignores its text width. The event is still passed on.
    if (watched == m_plainName && event->type() == QEvent::Resize)
        showPlainName();
    return BasicDpiAwareWidget<QWidget>::eventFilter(watched, event);
}

void UIMessageGroupItem::onSetLastMessage(QString text)
{
    // The full text is stored and only the label gets the reduced line, so a search copy starts
    // from the same source. If nothing remains to show, the label is hidden.
    m_lastMessage = text;
    const QString shown = LastMessageLine(text);
    m_lastMessageLabel->SetText(shown);
    m_lastMessageLabel->setVisible(!shown.isEmpty());
}

void UIMessageGroupItem::onSetLastMessageDateTime(qulonglong msecs)
{
    m_lastMessageTime = msecs;
    // The wording depends on the current moment and is worked out only here, so it does not move
    // on by itself as time passes. A time of 0 hides the label.
    m_time->setText(LastMessageTimeText(msecs, QDateTime::currentDateTime()));
    m_time->setVisible(msecs != 0);
}

void UIMessageGroupItem::onSetEmergencyStatus(uchar status)
{
    ShowEmergencyStatus(m_emergencyIcons, status);
    // Only the low seven bits make the box visible: status 0x81 shows it, 0x80 alone does not.
    m_emergencyBox->setVisible(status & 0x7F);
}

// Hover only changes the style of an unselected line, so the selection colour survives the mouse
// passing over. Hover events end here and do not reach the base class.
bool UIMessageGroupItem::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        if (!m_selected)
            setStyleSheet(kHoverStyle);
        return true;
    case QEvent::HoverLeave:
        if (!m_selected)
            setStyleSheet(kNormalStyle);
        return true;
    case QEvent::HoverMove:
        return true;
    default:
        return BasicDpiAwareWidget<QWidget>::event(event);
    }
}

void UIMessageGroupItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit OnMouseRightClicked(Info());
    else
        BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
    // Sent for every button, and for a right click after OnMouseRightClicked, so a directly
    // connected menu handler finishes before the press is reported.
    emit OnMousePressed(this, Info());
}

// Qt delivers the second press of a double click here instead of to mousePressEvent(), so a left
// double click emits OnMousePressed once and then OnMouseDoubleClicked.
void UIMessageGroupItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit OnMouseDoubleClicked(Info());
    else
        BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
}
