/*
 * Holds one row of a conversation as data and draws it without widgets of its own. A Setup method
 * first fixes content kind, side and shape; setters then store texts and states and usually call
 * Changed, which drops painters and geometry and tells the owner. HeightForWidth lays the row out,
 * and Paint, HitTest and TextOverlay work from that geometry, rebuilding the painters when needed.
 * Press turns a hit into an action, often a signal filled from notice_. For news and calendar
 * content it only reserves the space of an embedded frame.
 */
#include "tl_message_chat_info_item.h"

#include "bridge/tl_bllcontroller.h"
#include "channel/tl_post_downloaded_images.h"
#include "records/tl_conversation_record_types.h"
#include "tl_basic_pop_text_menu.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_bubble_base.h"
#include "tl_log_line.h"
#include "tl_message_e911_frame.h"
#include "tl_message_row_metrics.h"
#include "tl_message_text_frame.h"
#include "tl_package_bubble.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_speech_bubble.h"
#include "tl_text_bubble_painter.h"
#include "tl_text_helpers.h"
#include "tl_web_address_opener.h"

#include <QClipboard>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace bubble = tolvaren::basic::bubble;

namespace {

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Row kinds 202 (left) and 201 (right) are placed by hand in these two tests; the side of any
// other kind comes from SideOfKind.
bool IsLeftKind(int kind)
{
    return kind == 202 || TLMessageTextFrame::SideOfKind(kind) == 1;
}

bool IsRightKind(int kind)
{
    return kind == 201 || TLMessageTextFrame::SideOfKind(kind) == 2;
}

QFont NameFont()
{
    return QFont();
}

QFont TimeFont()
{
    return ScaledPixelFont(11);
}

QFont ReceiverFont()
{
    return ScaledPixelFont(14);
}

// The static TLTextWidths is kept across calls and shared by all rows. NameWidth and TimeWidth
// each have their own, for their own font.
int NameWidth(const QString &text)
{
    static TLTextWidths widths;
    return widths.HorizontalAdvance(NameFont(), text);
}

int TimeWidth(const QString &text)
{
    static TLTextWidths widths;
    return widths.HorizontalAdvance(TimeFont(), text);
}

} // namespace

// Holds what can be rebuilt from the row's data: drawing objects and scaled icons. Changed and
// ReleasePainters throw it away and EnsurePainters makes it again, so nothing that must last may
// be kept here.
struct TLMessageChatInfoItem::Painters
{
    std::unique_ptr<TLRowBubblePainter> bubble;
    std::unique_ptr<TLPackageContent> package;
    std::unique_ptr<QTextDocument> receiver;
    QPixmap member_icon;
    QPixmap resend_icon;
};

TLMessageChatInfoItem::TLMessageChatInfoItem(QObject *parent) : QObject(parent)
{
    registerConversationRecordTypes();
}

TLMessageChatInfoItem::~TLMessageChatInfoItem() = default;

// Layout builders.

void TLMessageChatInfoItem::SetupBubble(int side, int kind, int leftScheme, int rightScheme, bool withReceiver,
                                        Shape rightShape)
{
    // Sides other than 1 and 2 get the kind but no shape or labels here. A row whose shape stays
    // None has height 0 and is not painted.
    content_ = ContentKind::Bubble;
    builder_ = Builder::Bubble;
    bubble_.kind = kind;
    side_ = side;
    if (side == 1) {
        bubble_.color_scheme = leftScheme;
        bubble_.direction = bubble::Received;
        shape_ = Shape::LeftStack;
        has_name_label_ = true;
        has_receiver_label_ = withReceiver;
    } else if (side == 2) {
        bubble_.color_scheme = rightScheme;
        bubble_.direction = bubble::Sent;
        shape_ = rightShape;
        has_receiver_label_ = withReceiver;
    }
    Changed();
}

void TLMessageChatInfoItem::SetupAudioLayout(int side)
{
    SetupBubble(side, bubble::Audio, bubble::LightGrey, bubble::LightBlue, true, Shape::RightStack);
    // A received recording starts with the new mark. SetNewFlag(false) removes it, and so does
    // turning on sending or failed, by the rule in ChangeBubbleState.
    if (side == 1)
        bubble_.state |= bubble::NewMessage;
}

void TLMessageChatInfoItem::SetupVideoLayout(int side)
{
    SetupBubble(side, bubble::Video, bubble::LightGrey, bubble::LightBlue, true, Shape::RightStack);
}

void TLMessageChatInfoItem::SetupLocationLayout(int side)
{
    SetupBubble(side, bubble::Location, bubble::LightGrey, bubble::LightBlue, true, Shape::RightStack);
}

void TLMessageChatInfoItem::SetupPictureLayout(int side)
{
    SetupBubble(side, bubble::Image, bubble::LightGrey, bubble::LightBlue, true, Shape::RightStack);
}

void TLMessageChatInfoItem::SetupPanicLayout(int side)
{
    SetupBubble(side, bubble::Text, bubble::Red, bubble::Red, false, Shape::RightRow);
    bubble_.content_type = 1;
}

void TLMessageChatInfoItem::SetupPanicQuitLayout(int side)
{
    SetupBubble(side, bubble::Text, bubble::LightGrey, bubble::LightBlue, false, Shape::RightRow);
    bubble_.content_type = 3;
}

void TLMessageChatInfoItem::SetupPostLayout(ContentKind kind, int side)
{
    side_ = side;
    if (side == 1) {
        content_ = kind;
        shape_ = Shape::LeftStack;
        has_name_label_ = true;
        // Layout then leaves 4 units instead of 2 between the name and the post.
        post_gap_ = true;
    } else if (side == 2) {
        content_ = kind;
        shape_ = Shape::RightRow;
    } else if (side == 3 && kind == ContentKind::Calendar) {
        content_ = kind;
        shape_ = Shape::CentredWithTime;
    }
    builder_ = kind == ContentKind::News ? Builder::News : Builder::Calendar;
    Changed();
}

void TLMessageChatInfoItem::SetupNewsLayout(int side)
{
    SetupPostLayout(ContentKind::News, side);
}

void TLMessageChatInfoItem::SetupCalendarLayout(int side)
{
    SetupPostLayout(ContentKind::Calendar, side);
}

void TLMessageChatInfoItem::SetupPackage(int packageKind, int rowKind, qint64 groupId, bool reportFlag,
                                         Builder builder)
{
    content_ = ContentKind::Package;
    builder_ = builder;
    package_.package_kind = packageKind;
    package_.row_kind = rowKind;
    package_.report_flag = reportFlag;
    package_.role_flag = TLPackageBubble::RoleFlagOfGroup(groupId);
    Changed();
}

// Only side and shape depend on rowKind here. Left and right kinds are tested first, so a kind to
// which SideOfKind gives a side never reaches the centred cases. Kinds 3, 22, 33 and 38 are
// centred without a time line, 200 with one.
void TLMessageChatInfoItem::SetupPackageLayout(int rowKind, qint64 groupId, bool reportFlag, int packageKind)
{
    SetupPackage(packageKind, rowKind, groupId, reportFlag, Builder::Package);
    if (IsLeftKind(rowKind)) {
        side_ = 1;
        shape_ = Shape::LeftStack;
        has_name_label_ = true;
    } else if (IsRightKind(rowKind)) {
        side_ = 2;
        shape_ = Shape::RightRow;
    } else if (IsOneOf(rowKind, {3, 22, 33, 38})) {
        side_ = 3;
        shape_ = Shape::Centred;
    } else if (rowKind == 200) {
        side_ = 3;
        shape_ = Shape::CentredWithTime;
    }
}

void TLMessageChatInfoItem::SetupCheckInLayout(int side, qint64 groupId)
{
    SetupPackage(3, side, groupId, false, Builder::CheckIn);
    side_ = side;
    if (side == 1) {
        shape_ = Shape::LeftStack;
        has_name_label_ = true;
    } else if (side == 2) {
        shape_ = Shape::RightStack;
    }
}

void TLMessageChatInfoItem::SetupFileLayout(int side, qint64 groupId)
{
    SetupPackage(2, side, groupId, false, Builder::File);
    side_ = side;
    if (side == 1) {
        shape_ = Shape::LeftStack;
        has_name_label_ = true;
        has_receiver_label_ = true;
    } else if (side == 2) {
        shape_ = Shape::RightStack;
        has_receiver_label_ = true;
    }
}

// Starts as a file row for the shape and labels, then changes kind and builder. SetupFileLayout
// must come first, because it writes both fields. With kind 4 the download setters, which need
// kind 2, do nothing.
void TLMessageChatInfoItem::SetupEmailLayout(int side, qint64 groupId)
{
    SetupFileLayout(side, groupId);
    package_.package_kind = 4;
    builder_ = Builder::Email;
}

void TLMessageChatInfoItem::SetupSmsLayout(int side, qint64 groupId)
{
    SetupFileLayout(side, groupId);
    package_.package_kind = 5;
    builder_ = Builder::Sms;
}

// Works only after a Setup method has given the row a name label; called earlier it has no effect.
// Press reads the flag on each click.
void TLMessageChatInfoItem::ConnectNameClicks()
{
    if (has_name_label_)
        name_clicks_ = true;
}

void TLMessageChatInfoItem::ConnectBubbleBody()
{
    body_clicks_ = true;
}

void TLMessageChatInfoItem::ConnectBubbleStatusBar()
{
    status_clicks_ = true;
}

void TLMessageChatInfoItem::ConnectBubblePlaceholder()
{
    placeholder_clicks_ = true;
}

void TLMessageChatInfoItem::ConnectResendButton()
{
    resend_clicks_ = true;
}

// Texts and states.

void TLMessageChatInfoItem::Changed()
{
    // Painters and geometry go together, since both are derived from the data just changed. Width
    // -1 makes Paint and HitTest do nothing until the owner asks for the height again through
    // HeightForWidth. The signal's true marks such a change; the bubble's own callback sends false
    // and keeps the geometry.
    painters_.reset();
    geometry_.width = -1;
    emit SigChanged(true);
}

void TLMessageChatInfoItem::SetNoticeInfo(const NoticeInfoStruct &notice)
{
    notice_ = notice;
    Changed();
}

void TLMessageChatInfoItem::SetNameText(const QString &text)
{
    name_text_ = text;
    Changed();
}

void TLMessageChatInfoItem::SetTimeText(const QString &text)
{
    time_text_ = text;
    Changed();
}

// Ignored for rows without a receiver label. Once a text has been set, even an empty one, the
// label takes up its line in the layout.
void TLMessageChatInfoItem::SetReceiverText(const QString &text)
{
    if (!has_receiver_label_)
        return;
    receiver_text_ = text;
    receiver_visible_ = true;
    Changed();
}

// Turning a flag on leaves at most one of failed, sending and new, with failed the strongest.
// SetSending(true) on a failed row adds Sending and takes it off again at once, so a retry must
// call SetSendFailed(false) first.
void TLMessageChatInfoItem::ChangeBubbleState(int flags, bool on)
{
    if (content_ != ContentKind::Bubble)
        return;
    if (on) {
        bubble_.state |= flags;
        // The toolkit's rule: failed drops the sending and new marks,
        // sending drops the new mark.
        if (bubble_.state & bubble::Failed)
            bubble_.state &= ~(bubble::NewMessage | 4 | bubble::Sending);
        else if (bubble_.state & bubble::Sending)
            bubble_.state &= ~(bubble::NewMessage | 4);
    } else {
        bubble_.state &= ~flags;
    }
    Changed();
}

void TLMessageChatInfoItem::SetSending(bool on)
{
    ChangeBubbleState(bubble::Sending, on);
}

void TLMessageChatInfoItem::SetSendFailed(bool on)
{
    ChangeBubbleState(bubble::Failed, on);
}

void TLMessageChatInfoItem::SetNewFlag(bool on)
{
    ChangeBubbleState(bubble::NewMessage, on);
}

void TLMessageChatInfoItem::SetPlaceholderShown(bool on)
{
    ChangeBubbleState(bubble::Placeholder, on);
}

void TLMessageChatInfoItem::SetPlaying(bool on)
{
    ChangeBubbleState(bubble::Playing, on);
}

// Progress only rises, so a late report cannot push it back, while 0 starts it afresh. From 40, a
// report of 30 leaves 40, 130 gives 100 and 0 gives 0.
void TLMessageChatInfoItem::SetProgress(double percent)
{
    if (content_ != ContentKind::Bubble)
        return;
    if (percent >= bubble_.progress || percent == 0)
        bubble_.progress = std::clamp(percent, 0.0, 100.0);
    Changed();
}

void TLMessageChatInfoItem::SetDuration(int seconds)
{
    if (content_ != ContentKind::Bubble)
        return;
    bubble_.duration = seconds;
    Changed();
}

// An empty path is ignored and keeps the picture already set. To show the placeholder over a
// picture, SetPlaceholderShown must be called after this, not before.
void TLMessageChatInfoItem::SetPicture(const QString &path)
{
    if (content_ != ContentKind::Bubble || path.isEmpty())
        return;
    bubble_.picture = path;
    // A picture on disk replaces the placeholder, as the toolkit's painters do.
    bubble_.state &= ~bubble::Placeholder;
    Changed();
}

void TLMessageChatInfoItem::SetLocationText(const QString &text)
{
    if (content_ != ContentKind::Bubble)
        return;
    bubble_.location_text = text;
    Changed();
}

void TLMessageChatInfoItem::SetBubbleText(const QString &text, int markup)
{
    if (content_ != ContentKind::Bubble)
        return;
    bubble_.text = text;
    bubble_.markup = markup != 0;
    Changed();
}

void TLMessageChatInfoItem::SetBubbleStyle(int contentType)
{
    if (content_ != ContentKind::Bubble)
        return;
    bubble_.content_type = contentType;
    Changed();
}

int TLMessageChatInfoItem::GetBubbleWidth()
{
    if (content_ == ContentKind::Bubble) {
        EnsurePainters();
        if (painters_->bubble)
            return painters_->bubble->TextChromeWidth();
    }
    // Rows without a bubble measure by the chrome of a plain text bubble.
    tolvaren::basic::bubble::TextBubblePainter text;
    return text.GetChromeWidth();
}

void TLMessageChatInfoItem::SetStatusIconVisible(bool visible)
{
    if (!IsPackage())
        return;
    package_.status_icon = visible;
    Changed();
}

// File rows (kind 2) are excluded. The e-mail and SMS rows built on the same layout are not, since
// their kinds are 4 and 5.
void TLMessageChatInfoItem::SetSendingAnimation(bool on)
{
    if (!IsPackage() || package_.package_kind == 2)
        return;
    package_.sending = on;
    Changed();
}

void TLMessageChatInfoItem::SetLocationButtonVisible(bool visible)
{
    if (!IsPackage())
        return;
    package_.location_button = visible;
    Changed();
}

void TLMessageChatInfoItem::SetPackageText(const QString &text, int flag)
{
    if (!IsPackage())
        return;
    package_.text = text;
    package_.text_flag = flag;
    Changed();
}

// Works one way only: false switches the view link off, true leaves it as it is and merely causes
// a new layout.
void TLMessageChatInfoItem::SetViewEnabled(bool enabled)
{
    if (!IsPackage() || package_.package_kind != 1)
        return;
    if (!enabled)
        package_.view_enabled = false;
    Changed();
}

// Setting a state also resets the progress to -1, so the state must be set before the first
// SetDownloadProgress, not after it.
void TLMessageChatInfoItem::SetDownloadState(int state)
{
    if (!IsPackage() || package_.package_kind != 2)
        return;
    package_.download_state = state;
    package_.download_progress = -1;
    Changed();
}

// Never stores less than 5: reports of 0 and 3 both become 5. This also keeps a real report apart
// from the -1 that SetDownloadState writes.
void TLMessageChatInfoItem::SetDownloadProgress(double percent)
{
    if (!IsPackage() || package_.package_kind != 2)
        return;
    package_.download_progress = std::max(5.0, percent);
    Changed();
}

void TLMessageChatInfoItem::SetCheckInInfo(const CheckInStartInfoJsonStruct &info)
{
    if (!IsPackage() || package_.package_kind != 3)
        return;
    package_.has_check_in = true;
    package_.check_in = info;
    Changed();
}

void TLMessageChatInfoItem::SetExternalMessageInfo(const MessageE911Info &info)
{
    if (!IsPackage() || package_.package_kind != 6)
        return;
    package_.has_external_message = true;
    package_.external_message = info;
    Changed();
}

// Must follow SetExternalMessageInfo, which replaces the whole struct and with it this icon path.
// An empty path keeps the icon that is there.
void TLMessageChatInfoItem::SetExternalIconFile(const QString &path)
{
    if (path.isEmpty() || !IsPackage() || package_.package_kind != 6)
        return;
    package_.external_message.icon_path = path;
    Changed();
}

void TLMessageChatInfoItem::SetNewsInfo(const CallbackSafetyNewsInfoStructOut &news)
{
    if (content_ != ContentKind::News)
        return;
    news_ = news;
    Changed();
}

void TLMessageChatInfoItem::SetCalendarInfo(const NewCalendarInfoStruct &calendar)
{
    if (content_ != ContentKind::Calendar)
        return;
    calendar_ = calendar;
    Changed();
}

// Only own posts (side 2) are laid out with a place for the mark; in other shapes the rectangle
// stays null.
void TLMessageChatInfoItem::SetStatusWidgetVisible(bool visible)
{
    if ((content_ != ContentKind::News && content_ != ContentKind::Calendar) || side_ != 2)
        return;
    status_widget_visible_ = visible;
    Changed();
}

void TLMessageChatInfoItem::StartLoadingMovie()
{
    if ((content_ != ContentKind::News && content_ != ContentKind::Calendar) || side_ != 2)
        return;
    loading_movie_ = true;
    Changed();
}

void TLMessageChatInfoItem::StopLoadingMovie()
{
    if (!loading_movie_)
        return;
    loading_movie_ = false;
    Changed();
}

// Covers posts and packages. A bubble reports its sending mark through IsSpinning instead.
bool TLMessageChatInfoItem::ShowsLoadingMovie() const
{
    return loading_movie_ || (IsPackage() && package_.sending);
}

// Causes no new layout by itself: the value is read by SetMemberFlag, so it must be set before
// that call.
void TLMessageChatInfoItem::SetPrivateChatBlocked(bool blocked)
{
    private_chat_blocked_ = blocked;
}

// Chooses the icon beside the name and whether a click there does anything. It reads notice_, so
// SetNoticeInfo must come first. An anonymous sender gets no icon, except for flag 2 with status
// code 1, and even then onPrivateChatMember refuses the click.
void TLMessageChatInfoItem::SetMemberFlag(int flag, bool reachable)
{
    member_flag_ = flag;
    member_reachable_ = reachable;
    if (!has_name_label_ || flag < 0 || flag > 2)
        return;
    // 13 and 0 are the values of Qt::PointingHandCursor and Qt::ArrowCursor. HitTest shows the
    // hand for 13, and 0 also makes onPrivateChatMember return.
    const int clickable = (!private_chat_blocked_ && reachable) ? 13 : 0;
    const bool none = flag == 0 || (flag == 1 && notice_.anonymous) ||
                      (flag == 2 && notice_.anonymous && notice_.status_code != 1);
    if (none) {
        member_icon_path_.clear();
        member_icon_side_ = 0;
        name_cursor_shape_ = 0;
    } else {
        name_cursor_shape_ = clickable;
        member_icon_path_ = flag == 1 ? QStringLiteral(":/common/small_chat_bubble.png")
                                      : QStringLiteral(":/common/panic_send_red.png");
        member_icon_side_ = flag == 1 ? 9 : 13;
    }
    Changed();
}

// Check-in notices carry the name in their own records: type 201 in the start record, type 203 in
// the close record.
QString TLMessageChatInfoItem::NameToShow() const
{
    if (notice_.notice_type == 201)
        return notice_.check_in_start_json.sender_name;
    if (notice_.notice_type == 203)
        return notice_.check_in_close_json.close_sender_name;
    return notice_.sender_name;
}

// Falls back to the sender when there is no receiver: receiver 0 and sender 42 give 42, receiver 7
// and sender 42 give 7.
qint64 TLMessageChatInfoItem::ChatId() const
{
    return notice_.receiver_id != 0 ? notice_.receiver_id : notice_.sender_id;
}

// Layout and painting.

void TLMessageChatInfoItem::SetEmbeddedFrameHeight(int height)
{
    // An equal height must not signal, or measuring the frame and announcing a change could follow
    // each other without end. The painters stay, since they do not draw the post.
    if (height == embedded_height_)
        return;
    embedded_height_ = height;
    geometry_.width = -1;
    emit SigChanged(true);
}

int TLMessageChatInfoItem::EmbeddedFrameWidth() const
{
    const int nominal = (content_ == ContentKind::Calendar && side_ == 3) ? 320 : 335;
    return ScaleTruncated(nominal, GetDpiScaleFactor());
}

// True for the first caller only. From then on the row itself listens for the answers, so a frame
// created later finds the pictures in news_ or calendar_ and need not ask again.
bool TLMessageChatInfoItem::TakeImageRequest()
{
    if (images_requested_)
        return false;
    images_requested_ = true;
    // Frames come and go with scrolling; the answers are kept by the row.
    BLLController *bll = BLLController::GetInstance();
    if (content_ == ContentKind::News)
        connect(bll, &BLLController::SigCallbackDownloadNewsImage, this, &TLMessageChatInfoItem::onNewsImagesDownloaded);
    else if (content_ == ContentKind::Calendar)
        connect(bll, &BLLController::SigCallbackDownloadCalendarImage, this,
                &TLMessageChatInfoItem::onCalendarImagesDownloaded);
    return true;
}

// The controller's signal reaches every row that listens, so sql_id picks out the one it belongs
// to. SigPostImagesArrived is sent in place of Changed, so the geometry stays valid.
void TLMessageChatInfoItem::onNewsImagesDownloaded(CallbackDownloadNewsImageStructOut images)
{
    if (images.sql_id != news_.sql_id)
        return;
    ApplyDownloadedImages(&news_, images);
    emit SigPostImagesArrived();
}

void TLMessageChatInfoItem::onCalendarImagesDownloaded(CallbackDownloadCalendarImageStructOut images)
{
    if (images.sql_id != calendar_.sql_id)
        return;
    ApplyDownloadedImages(&calendar_, images);
    emit SigPostImagesArrived();
}

// Does nothing while painters exist, so changed data shows only after painters_ has been reset.
// The bubble's callback captures this, which holds because the painters belong to the item and go
// with it.
void TLMessageChatInfoItem::EnsurePainters()
{
    if (painters_)
        return;
    painters_ = std::make_unique<Painters>();
    if (content_ == ContentKind::Bubble)
        painters_->bubble = std::make_unique<TLRowBubblePainter>(bubble_, [this] { emit SigChanged(false); });
    else if (IsPackage())
        painters_->package = std::make_unique<TLPackageContent>(package_);
    if (receiver_visible_) {
        painters_->receiver = std::make_unique<QTextDocument>();
        // Without the default margin the document's size is that of the text alone, which Layout
        // uses for the width and Paint for centring.
        painters_->receiver->setDocumentMargin(0);
        painters_->receiver->setDefaultFont(ReceiverFont());
        painters_->receiver->setHtml(receiver_text_);
    }
    const double s = GetDpiScaleFactor();
    if (!member_icon_path_.isEmpty()) {
        const int side = qRound(member_icon_side_ * s);
        painters_->member_icon =
            tolvaren::basic::bubble::ScaledPicture(member_icon_path_, QSize(side, side), Qt::KeepAspectRatio);
    }
    if (status_widget_visible_) {
        const int side = qRound(18 * s);
        painters_->resend_icon =
            tolvaren::basic::bubble::ScaledPicture(QStringLiteral(":./common/failed_bar.png"), QSize(side, side),
                                                   Qt::KeepAspectRatio);
    }
}

// Frees the drawing objects but keeps the geometry, so the next Paint or HitTest can rebuild the
// row at the same width.
void TLMessageChatInfoItem::ReleasePainters()
{
    painters_.reset();
}

QSize TLMessageChatInfoItem::ContentSize()
{
    if (content_ == ContentKind::News || content_ == ContentKind::Calendar) {
        // Until the list has measured the frame, a typical post's height.
        const int height = embedded_height_ > 0 ? embedded_height_ : ScaleTruncated(300, GetDpiScaleFactor());
        return QSize(EmbeddedFrameWidth(), height);
    }
    EnsurePainters();
    if (painters_->bubble)
        return painters_->bubble->Size();
    if (painters_->package)
        return painters_->package->Size();
    return QSize();
}

// Computes all rectangles in row coordinates, with the row's top left corner at 0,0. An unchanged
// width is skipped only while painters_ exists, so a call after ReleasePainters runs in full and,
// for bubbles and packages, builds them again.
void TLMessageChatInfoItem::Layout(int width)
{
    if (geometry_.width == width && painters_)
        return;
    const double s = GetDpiScaleFactor();
    // The width rule: bubbles take at most four fifths of the row.
    const int maximumText = Trunc(width / s * 4 / 5);
    // The limit is in unscaled units: a row of 1000 pixels at scale 2 gives 400. The painters are
    // built with this limit, so old ones must go before ContentSize measures with them.
    if (bubble_.maximum_text_width != maximumText || package_.max_width != maximumText) {
        bubble_.maximum_text_width = maximumText;
        package_.max_width = maximumText;
        painters_.reset();
    }
    Geometry g;
    g.width = width;
    if (shape_ == Shape::None) {
        geometry_ = g;
        EnsurePainters();
        return;
    }
    const QSize content = ContentSize();
    const QFontMetrics nameMetrics(NameFont());
    const int fifth = Trunc(Trunc(width / s * 4 / 5) * s);
    g.shown_name = name_text_;
    int nameWidth = NameWidth(name_text_);
    // The sender's name in the notice decides whether the label is too wide. At width 500 and
    // scale 1 the limit is 400: the label becomes 400 wide, its text is cut to 390, and the tool
    // tip, otherwise empty, gets the full name.
    if (has_name_label_ && NameWidth(notice_.sender_name) >= 4 * width / 5) {
        nameWidth = fifth;
        g.shown_name = ElideTextToWidth(NameToShow(), fifth - 10, NameFont());
        g.name_tool_tip = RichTextToolTip(NameToShow(), nameMetrics);
    }
    const int iconColumn = ScaleTruncated(15, s);
    // At least 13 units high, the side of the larger member icon, so the icon fits beside a small
    // font.
    const int nameRow = std::max(nameMetrics.height(), ScaleTruncated(13, s));
    int receiverWidth = 0;
    // Posts get here without painters_, because ContentSize returns early for them. The first test
    // must stay in front, as a post layout gives no receiver label.
    if (receiver_visible_ && painters_->receiver) {
        // idealWidth is fractional. One pixel more makes up for the part cut off, since Paint
        // clips the text to this width.
        receiverWidth = Trunc(painters_->receiver->idealWidth()) + 1;
        if (QFontMetrics(ReceiverFont()).horizontalAdvance(notice_.receiver_name) >= 4 * width / 5)
            receiverWidth = fifth;
    }
    const int receiverHeight = ScaleTruncated(20, s);
    const int timeHeight = ScaleTruncated(15, s);
    const int timeWidth = TimeWidth(time_text_) + 1;
    const int margin = ScaleTruncated(20, s);
    const int timeMargin = ScaleTruncated(30, s);
    int y = 0;
    switch (shape_) {
    case Shape::LeftStack:
        if (has_name_label_) {
            g.name = QRect(margin, y, nameWidth, nameRow);
            // QRect::right() is the last pixel inside, hence the +1. At scale 1 a name 100 wide
            // starts at 20 and ends at 119, and the icon column starts at 122.
            g.member_icon = QRect(g.name.right() + 1 + ScaleTruncated(2, s), y, iconColumn, nameRow);
            y += nameRow + ScaleTruncated(post_gap_ ? 4 : 2, s);
        }
        if (receiver_visible_) {
            g.receiver = QRect(margin, y, receiverWidth, receiverHeight);
            y += receiverHeight + ScaleTruncated(2, s);
        }
        g.content = QRect(QPoint(margin, y), content);
        y += content.height();
        g.time = QRect(timeMargin, y, timeWidth, timeHeight);
        y += timeHeight;
        break;
    case Shape::RightStack:
        if (receiver_visible_) {
            g.receiver = QRect(width - margin - receiverWidth, y, receiverWidth, receiverHeight);
            y += receiverHeight;
        }
        g.content = QRect(QPoint(width - margin - content.width(), y), content);
        y += content.height();
        g.time = QRect(width - timeMargin - timeWidth, y, timeWidth, timeHeight);
        y += timeHeight;
        break;
    case Shape::RightRow: {
        // This shape has no line for a name or receiver, so the content starts at the top.
        g.content = QRect(QPoint(width - margin - content.width(), 0), content);
        if (content_ == ContentKind::News || content_ == ContentKind::Calendar) {
            // Two squares left of the post, the spinner above its middle and the resend mark
            // below. With content at x 200, 100 high, at scale 1: x is 177, the middle 49, the
            // spinner covers rows 31 to 48 and the mark starts at 49.
            const int side = ScaleTruncated(18, s);
            const int x = g.content.left() - ScaleTruncated(5, s) - side;
            const int middle = g.content.center().y();
            g.spinner = QRect(x, middle - side, side, side);
            g.resend = QRect(x, middle, side, side);
        }
        y = content.height();
        g.time = QRect(width - timeMargin - timeWidth, y, timeWidth, timeHeight);
        y += timeHeight;
        break;
    }
    case Shape::Centred:
        g.content = QRect(QPoint((width - content.width()) / 2, 0), content);
        y = content.height();
        break;
    case Shape::CentredWithTime:
        g.content = QRect(QPoint((width - content.width()) / 2, 0), content);
        y = content.height();
        g.time = QRect((width - timeWidth) / 2, y, timeWidth, timeHeight);
        y += timeHeight;
        break;
    case Shape::None:
        break;
    }
    g.height = y;
    geometry_ = g;
}

int TLMessageChatInfoItem::HeightForWidth(int width)
{
    Layout(width);
    return geometry_.height;
}

// Draws nothing without a layout, so HeightForWidth must have been called since the last change.
// Calling Layout again with the stored width restores what ReleasePainters dropped, and
// EnsurePainters covers posts, for which Layout builds none.
void TLMessageChatInfoItem::Paint(QPainter &painter, const QPoint &topLeft, const TLRowPaintContext &context)
{
    if (shape_ == Shape::None || geometry_.width < 0)
        return;
    Layout(geometry_.width);
    EnsurePainters();
    const Geometry &g = geometry_;
    painter.save();
    painter.translate(topLeft);
    // A row paints within its own height: marks stacked on a letter reach
    // far beyond its line and would run over the rows around it.
    painter.setClipRect(QRect(0, 0, g.width, g.height), Qt::IntersectClip);
    if (has_name_label_) {
        painter.setFont(NameFont());
        painter.setPen(QColor(88, 88, 88));
        painter.drawText(g.name, Qt::AlignLeft | Qt::AlignVCenter, g.shown_name);
        const QPixmap &icon = painters_->member_icon;
        if (!icon.isNull())
            painter.drawPixmap(g.member_icon.left(), g.member_icon.center().y() - icon.height() / 2, icon);
    }
    if (receiver_visible_ && painters_->receiver) {
        painter.save();
        // The label may be narrower than its document, because Layout limits it to four fifths of
        // the row. The inner save and restore keep this clip off the parts drawn below.
        painter.setClipRect(g.receiver, Qt::IntersectClip);
        const int docHeight = Trunc(painters_->receiver->size().height());
        DrawDocument(painter, *painters_->receiver,
                     QPoint(g.receiver.left(), g.receiver.top() + (g.receiver.height() - docHeight) / 2),
                     QColor(0x32, 0x38, 0x3e));
        painter.restore();
    }
    if (painters_->bubble) {
        painters_->bubble->Paint(painter, g.content.topLeft());
    } else if (painters_->package) {
        TLPackagePaintContext packageContext;
        packageContext.spinner_frame = context.spinner_frame;
        // Text that a view over the row already shows is left out, or it would be drawn twice.
        packageContext.with_text = !context.text_under_overlay;
        painters_->package->Paint(painter, g.content.topLeft(), packageContext);
    }
    if (loading_movie_ && !g.spinner.isNull() && !context.spinner_frame.isNull())
        painter.drawPixmap(g.spinner, context.spinner_frame);
    if (status_widget_visible_ && !g.resend.isNull() && !painters_->resend_icon.isNull())
        painter.drawPixmap(g.resend.topLeft(), painters_->resend_icon);
    if (!time_text_.isEmpty() && !g.time.isNull()) {
        painter.setFont(TimeFont());
        painter.setPen(QColor(153, 153, 153));
        painter.drawText(g.time, Qt::AlignLeft | Qt::AlignVCenter, time_text_);
    }
    painter.restore();
}

// Tests name, icon, resend mark and content in that order, and the first match wins. Both local
// and the returned area are in row coordinates. Before a layout the result is a default RowHit.
RowHit TLMessageChatInfoItem::HitTest(const QPoint &local)
{
    RowHit hit;
    if (geometry_.width < 0)
        return hit;
    Layout(geometry_.width);
    EnsurePainters();
    const Geometry &g = geometry_;
    const Qt::CursorShape nameCursor = name_cursor_shape_ == 13 ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (has_name_label_ && g.name.contains(local)) {
        hit.target = RowTarget::Name;
        hit.cursor = nameCursor;
        hit.area = g.name;
    } else if (has_name_label_ && !member_icon_path_.isEmpty() && g.member_icon.contains(local)) {
        hit.target = RowTarget::MemberIcon;
        hit.cursor = nameCursor;
        hit.area = g.member_icon;
    } else if (status_widget_visible_ && g.resend.contains(local)) {
        hit.target = RowTarget::ResendButton;
        hit.cursor = Qt::PointingHandCursor;
        hit.area = g.resend;
    } else if (g.content.contains(local)) {
        // The painters count from the content's own corner, so the point is shifted before the
        // call and the area shifted back after it. A post has no painter here and only sets
        // insideContent, which is enough for the right-click menu.
        const QPoint inner = local - g.content.topLeft();
        if (painters_->bubble)
            hit = painters_->bubble->HitTest(inner);
        else if (painters_->package)
            hit = painters_->package->HitTest(inner);
        else
            hit.insideContent = true;
        hit.area.translate(g.content.topLeft());
    }
    return hit;
}

// Layout fills the tip only for a shortened name, so a name shown in full has none.
QString TLMessageChatInfoItem::ToolTipAt(const QPoint &local)
{
    const RowHit hit = HitTest(local);
    return hit.target == RowTarget::Name ? geometry_.name_tool_tip : QString();
}

bool TLMessageChatInfoItem::IsSpinning()
{
    if (content_ != ContentKind::Bubble || !(bubble_.state & bubble::Sending))
        return false;
    return true;
}

// Gives place and content for a text view laid over a kind 1 package. The rectangle adds up three
// offsets: text within frame, frame within package, package within row. When the result is false
// the outputs are untouched.
bool TLMessageChatInfoItem::TextOverlay(QRect *rect, QString *text, bool *rich, QFont *font)
{
    if (!IsPackage() || package_.package_kind != 1 || geometry_.width < 0)
        return false;
    Layout(geometry_.width);
    EnsurePainters();
    const TLMessageTextFrame *frame = painters_->package ? painters_->package->TextFrame() : nullptr;
    if (!frame || !frame->HasTextView())
        return false;
    *rect = frame->TextRect().translated(painters_->package->FrameRect().topLeft() + geometry_.content.topLeft());
    *text = frame->TextHtml();
    *rich = frame->TextIsRich();
    *font = frame->TextFont();
    return true;
}

// onCopyMsgInfo reads the selection from this view. Once the view shows another row, null must be
// passed here, or Copy would take that row's selection.
void TLMessageChatInfoItem::SetSelectionView(QTextBrowser *view)
{
    selection_view_ = view;
}

// Name, body, placeholder and status clicks count only after the matching Connect method has been
// called. A right click ignores the target and opens the menu anywhere inside the content.
void TLMessageChatInfoItem::Press(const QPoint &local, Qt::MouseButton button)
{
    const RowHit hit = HitTest(local);
    if (button == Qt::RightButton) {
        if (hit.insideContent)
            onSigBubbleBodyRightClicked();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    const bool ownFile = builder_ == Builder::File && side_ == 2;
    const bool ownMessage = (builder_ == Builder::Email || builder_ == Builder::Sms) && side_ == 2;
    switch (hit.target) {
    case RowTarget::Name:
    case RowTarget::MemberIcon:
        if (name_clicks_)
            onPrivateChatMember();
        break;
    case RowTarget::BubbleBody:
        if (body_clicks_)
            onShowMessageInfo();
        break;
    case RowTarget::BubblePlaceholder:
        if (placeholder_clicks_)
            onDownlodeMidea();
        break;
    case RowTarget::BubbleStatus:
        if (status_clicks_)
            onResendNotice();
        break;
    case RowTarget::ResendButton:
        // Posts need ConnectResendButton first. Rows built as Package, and own (side 2) files,
        // e-mails and SMS, resend without it.
        if (content_ == ContentKind::News || content_ == ContentKind::Calendar) {
            if (resend_clicks_)
                onResendNotice();
        } else if (builder_ == Builder::Package || ownFile || ownMessage) {
            onResendNotice();
        }
        break;
    case RowTarget::LocationButton:
        if (builder_ == Builder::Package)
            onAlertLocationInfo();
        break;
    case RowTarget::ViewLink:
        onClickedView();
        break;
    case RowTarget::AlertDetails:
        onAlertDetails();
        break;
    case RowTarget::Anchor:
        OpenWebAddressOutside(QUrl(hit.href));
        break;
    case RowTarget::FileSave:
        onDownlodeMidea();
        break;
    case RowTarget::FileSaveAs:
        onSaveAsFile();
        break;
    case RowTarget::FileOpen:
    case RowTarget::FileTile:
    case RowTarget::DetailsTile:
        onShowMessageInfo();
        break;
    case RowTarget::FileOpenFolder:
        onOpenFolderFile();
        break;
    case RowTarget::CheckInReport:
        onReportCheckIn();
        break;
    case RowTarget::ExternalLink:
        TLMessageE911Frame::OpenLink(package_.external_message);
        break;
    default:
        break;
    }
}

// Actions.

QStringList TLMessageChatInfoItem::MenuItems() const
{
    // Media notices, types 2 to 5, can be forwarded only once they have a file path. Copy is
    // offered only on package rows, as onCopyMsgInfo ignores others. Delete is offered for every
    // notice and comes last.
    const int type = notice_.notice_type;
    QStringList items;
    if (type == 1 && notice_.status_code == 0) {
        if (IsPackage())
            items << tr("Copy");
        items << tr("Forward");
    } else if (type >= 2 && type <= 5) {
        if (!notice_.file_path.isEmpty())
            items << tr("Forward");
    } else if (type == 7) {
        items << tr("Forward");
    } else if (type == 213 && notice_.external_message.share_enable == 1) {
        items << tr("Forward");
    }
    items << tr("Delete");
    return items;
}

void TLMessageChatInfoItem::onSigBubbleBodyRightClicked()
{
    auto *menu = new BasicPopTextMenu(nullptr, true);
    menu->SetFrameFixedWidth(130);
    menu->SetItemHeight(30);
    menu->SetItemContentsMargins(35, 0, 35, 0);
    QFont itemFont;
    itemFont.setPixelSize(14);
    menu->SetItemFont(itemFont);
    const int type = notice_.notice_type;
    // SLOT gives a name that is looked up at run time, so renaming one of these slots still
    // compiles but leaves its menu entry without effect. The text forward is the default; the
    // types below need other data.
    const char *forwardSlot = SLOT(onMsgInfoForward());
    if (type >= 2 && type <= 5)
        forwardSlot = SLOT(onMideaInfoForward());
    else if (type == 7)
        forwardSlot = SLOT(onLocationInfoForward());
    else if (type == 213)
        forwardSlot = SLOT(onMessageHtmlForward());
    for (const QString &text : MenuItems()) {
        // Entries are recognised by their translated text, so the strings here must match those in
        // MenuItems exactly. An entry that is not recognised would be connected to delete.
        const char *slot = SLOT(onMessageDelete());
        if (text == tr("Copy"))
            slot = SLOT(onCopyMsgInfo());
        else if (text == tr("Forward"))
            slot = forwardSlot;
        auto *item = new BasicPopTextMenuItem(menu, this, slot);
        item->SetText(text);
        menu->AddItem(item);
    }
    const QPoint at = QCursor::pos();
    menu->MoveTo(at.x(), at.y());
    menu->show();
    menu->activateWindow();
    menu->setFocus();
}

// Sends the name from the notice, not the possibly shortened text on screen. Cursor shape 0 means
// that the name was not made clickable by SetMemberFlag.
void TLMessageChatInfoItem::onPrivateChatMember()
{
    if (notice_.anonymous || name_cursor_shape_ == 0)
        return;
    emit SigPrivateChatMember(notice_.sender_id, NameToShow());
}

// Rebuilds the request from the stored notice, choosing the signal by notice_type and, for types
// 1, 15 and 17, by status_code as well. Each tag carries sql_id, so the receiver can tell which
// record is sent again. Combinations not listed emit nothing.
void TLMessageChatInfoItem::onResendNotice()
{
    const NoticeInfoStruct &n = notice_;
    switch (n.notice_type) {
    case 1:
        // Type 1 covers three cases by status code: 0 is a message, 17 and 18 a calendar post, 19
        // a news post. The posts pass on their forward_info instead of msg.
        if (n.status_code == 0) {
            ResendMsgInfoStruct tag;
            tag.sql_id = n.sql_id;
            tag.msg = n.msg;
            tag.receiver_id = n.receiver_id;
            tag.notice_type = n.notice_type;
            emit SigResendMsgInfo(tag);
        } else if (n.status_code == 17 || n.status_code == 18) {
            ResendNewAndCalendarStruct tag;
            tag.sql_id = n.sql_id;
            tag.forward_msg = n.calendar.forward_info;
            emit SigResendCalendarInfo(tag);
        } else if (n.status_code == 19) {
            ResendNewAndCalendarStruct tag;
            tag.sql_id = n.sql_id;
            tag.forward_msg = n.news_share.forward_info;
            emit SigResendNewsInfo(tag);
        }
        break;
    case 2:
    case 3:
    case 4:
    case 5: {
        ResendMideaStruct tag;
        tag.sql_id = n.sql_id;
        tag.file_name = n.file_name;
        tag.file_path = n.file_path;
        tag.file_duration = n.file_duration;
        tag.receiver_id = n.receiver_id;
        tag.notice_type = n.notice_type;
        emit SigResendMidea(tag);
        break;
    }
    case 7: {
        ReSendLocationStruct tag;
        tag.sql_id = n.sql_id;
        tag.location_msg = n.location_msg;
        tag.receiver_id = n.receiver_id;
        tag.notice_type = n.notice_type;
        tag.longitude = n.longitude;
        tag.latitude = n.latitude;
        emit SigReSendLocation(tag);
        break;
    }
    case 15:
        if (n.status_code == 3) {
            ResendAlertStruct tag;
            tag.sql_id = n.sql_id;
            tag.alert_type = n.alert_type;
            tag.notice_type = n.notice_type;
            tag.status_code = n.status_code;
            tag.alert_msg = n.alert_msg;
            tag.alert_groups = n.alert_groups;
            tag.alert_information = n.alert_information;
            tag.drill = n.drill;
            // Only the first place is carried over. The test is needed because first() must not be
            // called on an empty list; the location fields then keep the struct's defaults.
            if (!n.alert_locations.locations.isEmpty()) {
                const AlertLocationInfoStruct &first = n.alert_locations.locations.first();
                tag.location_name = first.location_name;
                tag.latitude = first.latitude;
                tag.longitude = first.longitude;
            }
            tag.alert_send_scope = n.alert_send_scope;
            emit SigResendAlert(tag);
        } else if (n.status_code == 4) {
            ResendReleaseAlertStruct tag;
            tag.sql_id = n.sql_id;
            tag.alert_id = n.alert_id;
            tag.notice_type = n.notice_type;
            tag.status_code = n.status_code;
            tag.alert_msg = n.alert_msg;
            tag.alert_type = n.alert_type;
            tag.alert_information = n.alert_information;
            tag.drill = n.drill;
            emit SigResendReleaseAlert(tag);
        }
        break;
    case 17:
        if (n.status_code == 5) {
            ResendReleasePanicStruct tag;
            tag.sql_id = n.sql_id;
            tag.panic_send_id = n.panic_send_id;
            tag.notice_type = n.notice_type;
            tag.status_code = n.status_code;
            tag.panic_msg = n.panic_msg;
            emit SigResendReleasePanic(tag);
        }
        break;
    case 19: {
        ResendSMSStruct tag;
        tag.sql_id = n.sql_id;
        tag.sms_msg = n.sms_msg;
        tag.scope = n.scope;
        tag.notice_type = n.notice_type;
        emit SigResendSMS(tag);
        break;
    }
    case 20: {
        ResendEmailStruct tag;
        tag.sql_id = n.sql_id;
        tag.email_title = n.email_title;
        tag.email_context = n.email_context;
        tag.scope = n.scope;
        tag.notice_type = n.notice_type;
        emit SigResendEmail(tag);
        break;
    }
    case 213: {
        ResendE911MessageInfo tag;
        tag.sql_id = n.sql_id;
        tag.message_info = n.external_message;
        emit SigResendHtmlMessageInfo(tag);
        break;
    }
    default:
        break;
    }
}

void TLMessageChatInfoItem::onCopyMsgInfo()
{
    if (!IsPackage())
        return;
    QString text;
    if (selection_view_) {
        text = selection_view_->textCursor().selectedText();
        // Disabling and enabling the view once clears the visible selection.
        selection_view_->setEnabled(false);
        selection_view_->setEnabled(true);
        // A selection across lines holds paragraph separators.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    // With nothing selected, or no view over this row, the whole text is copied. The painters may
    // have been released since the row was drawn.
    if (text.isEmpty()) {
        EnsurePainters();
        text = painters_->package->GetPlainText();
    }
    QGuiApplication::clipboard()->setText(text);
}

// With this as context the pending call is dropped if the row is deleted within the 20 ms. The
// message is read when the timer fires, not now.
void TLMessageChatInfoItem::onMsgInfoForward()
{
    // The menu closes first.
    QTimer::singleShot(20, this, &TLMessageChatInfoItem::onMsgInfoForwardTimer);
}

void TLMessageChatInfoItem::onMsgInfoForwardTimer()
{
    emit SigMsgInfoForward(notice_.msg);
}

void TLMessageChatInfoItem::onMideaInfoForward()
{
    ForwardMediaNotice tag;
    tag.file_name = notice_.file_name;
    tag.file_path = notice_.file_path;
    tag.notice_type = notice_.notice_type;
    tag.file_duration = notice_.file_duration;
    emit SigMideaInfoForward(tag);
}

void TLMessageChatInfoItem::onLocationInfoForward()
{
    emit SigLocationInfoForward(notice_.longitude, notice_.latitude, notice_.location_msg);
}

void TLMessageChatInfoItem::onEmailForward()
{
    emit SigEmailForward(notice_.email_title, notice_.email_context);
}

void TLMessageChatInfoItem::onSMSForward()
{
    emit SigSMSForward(notice_.sms_msg);
}

// The record comes first and the chat second, the reverse of onDownlodeMidea and onSaveAsFile.
void TLMessageChatInfoItem::onMessageDelete()
{
    emit SigMessageDelete(notice_.sql_id, ChatId());
}

// Types other than 2 to 5, 7, 19 and 20 emit nothing, so a click on such a row ends here.
void TLMessageChatInfoItem::onShowMessageInfo()
{
    TL_LOG_DEBUG << notice_.file_path;
    const int type = notice_.notice_type;
    if (type >= 2 && type <= 5)
        emit SigShowMideaInfo(notice_.file_path, notice_.file_name, type);
    else if (type == 7)
        emit SigShowLocationInfo(notice_.longitude, notice_.latitude, notice_.location_msg);
    else if (type == 19)
        emit SigShowSmsInfo(notice_.sms_msg, notice_.scope);
    else if (type == 20)
        emit SigShowEmailInfo(notice_.email_title, notice_.email_context, notice_.scope);
}

void TLMessageChatInfoItem::onDownlodeMidea()
{
    emit SigDownlodeMidea(ChatId(), notice_.sql_id);
}

void TLMessageChatInfoItem::onOpenFolderFile()
{
    if (notice_.notice_type == 5)
        emit SigOpenFolderFile(notice_.file_path, notice_.file_name, 5);
}

void TLMessageChatInfoItem::onSaveAsFile()
{
    emit SigSaveAsFile(ChatId(), notice_.sql_id);
}

void TLMessageChatInfoItem::onReportCheckIn()
{
    emit SigReportCheckIn(notice_.group_id, notice_.check_in_start_json.check_in_id);
}

// The order matters, because status codes and notice types are tested in one chain. Status 20 and
// 4 win over any type: a type 204 notice with status 4 emits SigReportDrillAlert, not
// SigCrewlyStartView. Status 22 comes after types 204 to 208 and so loses to them.
void TLMessageChatInfoItem::onClickedView()
{
    const NoticeInfoStruct &n = notice_;
    if (n.status_code == 20) {
        emit SigReportRosterEvent(n.roster_event_json.roster_event_uuid, n.roster_event_json.information);
    } else if (n.status_code == 4) {
        emit SigReportDrillAlert(n.alert_id);
    } else if (n.notice_type == 204) {
        emit SigCrewlyStartView(n.taskm_start_json);
    } else if (n.notice_type == 205) {
        emit SigCrewlySubmitView(n.taskm_task_status_submit_json);
    } else if (n.notice_type == 206) {
        emit SigCrewlyCloseView(n.taskm_close_json);
    } else if (n.notice_type == 207) {
        emit SigCrewlyAssigneeEditView(n.taskm_task_assignee_edit_json);
    } else if (n.notice_type == 208) {
        emit SigCrewlyTaskCompletedView(n.taskm_previous_task_completed_json);
    } else if (n.status_code == 22) {
        emit SigMapShareView(n.map_share_json);
    } else if (n.notice_type == 18) {
        // Each report kind has its own record in the notice, and only that one is passed on. A
        // kind outside 1 to 7 emits nothing.
        switch (n.report_kind) {
        case 1:
            emit SigReportNewInfo(n.report_new);
            break;
        case 2:
            emit SigReportCloseInfo(n.report_close);
            break;
        case 3:
            emit SigReportOpenInfo(n.report_open);
            break;
        case 4:
            emit SigReportCommentInfo(n.report_comment);
            break;
        case 5:
            emit SigReportForwardFromInfo(n.report_forward_from);
            break;
        case 6:
            emit SigReportForwardToInfo(n.report_forward_to);
            break;
        case 7:
            emit SigReportEscalationFromInfo(n.report_escalation_from);
            break;
        default:
            break;
        }
    } else if (n.notice_type == 202) {
        // The sender's id is passed only if the report names no reporter: report_by_user_id 5
        // gives 0, and 0 gives sender_id.
        const qint64 sendId = n.check_in_report_json.report_by_user_id != 0 ? 0 : n.sender_id;
        emit SigCommentCheckIn(n.group_id, n.check_in_report_json.check_in_id, sendId);
    } else if (n.notice_type == 209) {
        emit SigAssessmentStartInfo(n.assessment_start_json);
    } else if (n.notice_type == 210) {
        emit SigAssessmentCloseInfo(n.assessment_close_json);
    } else if (n.notice_type == 999) {
        emit SigReportCheckIn(n.group_id, n.check_in_start_json.check_in_id);
    }
}

void TLMessageChatInfoItem::onAlertDetails()
{
    emit SigViewAlertDetails(notice_.alert_id, notice_.status_code);
}

void TLMessageChatInfoItem::onAlertLocationInfo()
{
    emit SigViewAlertLocation(notice_.alert_locations);
}

// links_open_type from the notice goes along with the address, so the receiver can decide how to
// open it.
void TLMessageChatInfoItem::onHtmlLinkUrl(QUrl url)
{
    emit SigHtmlLinkUrl(url, notice_.external_message.links_open_type);
}

void TLMessageChatInfoItem::onMessageHtmlForward()
{
    emit SigHtmlForwardToInfo(notice_.external_message);
}
