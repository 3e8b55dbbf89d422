/*
 * Turns one packaged message's state into a painted, clickable bubble. The constructor copies the
 * state and runs Build once, which creates the one content frame for the package kind and works
 * out the rectangles relative to the bubble's top-left corner. Paint and HitTest read those same
 * rectangles, so what is drawn and what reacts to the mouse stay aligned. No method takes a new
 * state, so a change such as the end of sending needs a new object. An unknown package kind or an
 * unplaced text row leaves the size empty, and Paint then draws nothing.
 */
#include "tl_package_content.h"

#include "tl_bubble_base.h"
#include "tl_checkin_item_frame.h"
#include "tl_message_e911_frame.h"
#include "tl_message_email_sms_frame.h"
#include "tl_message_file_frame.h"
#include "tl_message_row_metrics.h"
#include "tl_message_text_frame.h"

#include <QPainter>

#include <algorithm>

namespace {

QPixmap Picture(const char *path, int width, int height)
{
    const double s = GetDpiScaleFactor();
    const QSize size(qRound(width * s), qRound(height * s));
    return tolvaren::basic::bubble::ScaledPicture(QString::fromLatin1(path), size, Qt::KeepAspectRatio);
}

} // namespace

TLPackageContent::TLPackageContent(const TLPackageState &state) : state_(state)
{
    Build();
}

// Defined here because the unique_ptr members need the complete frame types to delete them, and
// the header merely forward-declares those.
TLPackageContent::~TLPackageContent() = default;

// Build creates at most one frame, so the first pointer that is set gives the answer; with none
// set the size is invalid and counts as empty.
QSize TLPackageContent::FrameSize() const
{
    if (text_) {
        const double s = GetDpiScaleFactor();
        const QSize size = text_->Size();
        // Cuts the height down to a whole number of logical pixels: at a scale of 1.25 a height of
        // 33 gives 26.4, then 26, then 32.5, and ends as 32.
        return QSize(size.width(), Trunc(Trunc(size.height() / s) * s));
    }
    if (file_)
        return file_->Size();
    if (check_in_)
        return check_in_->Size();
    if (email_sms_)
        return email_sms_->Size();
    if (external_)
        return external_->Size();
    return QSize();
}

void TLPackageContent::Build()
{
    const int kind = state_.row_kind;
    bool ownLayout = false;
    bool placed = true;
    bool locationBefore = false;
    bool locationAfter = false;
    switch (state_.package_kind) {
    case 1:
        text_ = std::make_unique<TLMessageTextFrame>(kind);
        text_->SetRoleFlag(state_.role_flag);
        text_->SetReportFlag(state_.report_flag);
        text_->SetRowKind(kind);
        text_->SetViewEnabled(state_.view_enabled);
        text_->SetText(state_.text, state_.text_flag != 0);
        text_->SetMaxWidth(state_.max_width);
        // Side 2 gets the status column; side 0 has no place in this layout and ends Build early
        // below.
        ownLayout = TLMessageTextFrame::SideOfKind(kind) == 2;
        locationBefore = kind == 8;
        locationAfter = kind == 9 || kind == 32;
        placed = TLMessageTextFrame::SideOfKind(kind) != 0;
        break;
    case 2:
        file_ = std::make_unique<TLMessageFileFrame>();
        file_->SetSide(kind);
        file_->SetText(state_.text);
        file_->SetDownloadState(state_.download_state);
        // A negative value means no progress was reported and is not passed on; a reported 0 or 2
        // is raised to 5, while 40 stays 40.
        if (state_.download_progress >= 0)
            file_->SetDownloadProgress(std::max(5.0, state_.download_progress));
        ownLayout = kind == 2;
        break;
    case 3:
        check_in_ = std::make_unique<TLCheckinItemFrame>();
        check_in_->SetSide(kind);
        if (state_.has_check_in)
            check_in_->SetCheckInInfo(state_.check_in);
        break;
    case 4:
    case 5:
        email_sms_ = std::make_unique<TLMessageEmailSMSFrame>(state_.package_kind == 4 ? 2 : 3);
        email_sms_->SetSide(kind);
        email_sms_->SetText(state_.text);
        ownLayout = kind == 2;
        break;
    case 6:
        external_ = std::make_unique<TLMessageE911Frame>();
        external_->SetKind(kind);
        if (state_.has_external_message)
            external_->SetExternalMessageInfo(state_.external_message);
        // Here row kind 201 gets the status column, where the file, e-mail and SMS frames take 2.
        ownLayout = kind == 201;
        break;
    default:
        return;
    }
    // The text frame exists by now, so GetPlainText still works, but the rectangles stay null and
    // size_ stays empty.
    if (!placed)
        return;

    const double s = GetDpiScaleFactor();
    const QSize frame = FrameSize();
    const int statusWidth = ScaleTruncated(20, s);
    const int spacing = ScaleTruncated(8, s);
    const int iconSide = ScaleTruncated(18, s);
    const QSize locationSize(ScaleTruncated(17, s), ScaleTruncated(20, s));
    const bool location = state_.location_button && (locationBefore || locationAfter);
    // With a status column the row is at least one icon high, so a lower frame is centred beside
    // the icon.
    const int height = std::max(frame.height(), ownLayout ? iconSide : 0);
    int x = 0;
    if (ownLayout) {
        status_rect_ = QRect(0, 0, statusWidth, height);
        resend_icon_ = Picture(":./common/failed_bar.png", 18, 18);
        const bool both = state_.sending && state_.status_icon;
        // One icon is centred, or two are stacked as a block. At a scale of 1 and a height of 60,
        // both icons give a top of 12, with the spinner at 12 and the failed mark at 30; the mark
        // alone sits at 21.
        const int top = (height - (both ? 2 * iconSide : iconSide)) / 2;
        spinner_rect_ = QRect((statusWidth - iconSide) / 2, top, iconSide, iconSide);
        resend_rect_ = spinner_rect_.translated(0, state_.sending ? iconSide : 0);
        x = statusWidth + spacing;
    }
    // Without the button location_rect_ stays null, which Paint and HitTest take to mean that
    // there is none.
    if (location) {
        location_icon_ = Picture(":/message/alert_location.png", 17, 20);
        if (locationBefore) {
            location_rect_ = QRect(x, (height - locationSize.height()) / 2, locationSize.width(), locationSize.height());
            x += locationSize.width() + spacing;
        }
    }
    // x is the running left edge: at a scale of 1 the status column moves the frame to 20 + 8 =
    // 28, and a frame 100 wide then ends the bubble at 128.
    frame_rect_ = QRect(QPoint(x, (height - frame.height()) / 2), frame);
    x += frame.width();
    if (location && locationAfter) {
        x += spacing;
        location_rect_ = QRect(x, (height - locationSize.height()) / 2, locationSize.width(), locationSize.height());
        x += locationSize.width();
    }
    size_ = QSize(x, height);
}

void TLPackageContent::PaintFrame(QPainter &painter, const QPoint &at, bool withText) const
{
    if (text_)
        text_->Paint(painter, at, withText);
    else if (file_)
        file_->Paint(painter, at);
    else if (check_in_)
        check_in_->Paint(painter, at);
    else if (email_sms_)
        email_sms_->Paint(painter, at);
    else if (external_)
        external_->Paint(painter, at);
}

void TLPackageContent::Paint(QPainter &painter, const QPoint &topLeft, const TLPackagePaintContext &context) const
{
    if (size_.isEmpty())
        return;
    PaintFrame(painter, topLeft + frame_rect_.topLeft(), context.with_text);
    // The caller supplies the current spinner picture, which is stretched to the rectangle; a null
    // one skips the spinner for this paint.
    if (ShowsSpinner() && !context.spinner_frame.isNull())
        painter.drawPixmap(QRect(topLeft + spinner_rect_.topLeft(), spinner_rect_.size()), context.spinner_frame);
    if (HasStatusColumn() && state_.status_icon && !resend_icon_.isNull())
        painter.drawPixmap(topLeft + resend_rect_.topLeft(), resend_icon_);
    if (!location_rect_.isNull() && !location_icon_.isNull())
        painter.drawPixmap(topLeft + location_rect_.topLeft(), location_icon_);
}

RowHit TLPackageContent::FrameHit(const QPoint &local) const
{
    if (text_)
        return text_->HitTest(local);
    if (file_)
        return file_->HitTest(local);
    if (check_in_)
        return check_in_->HitTest(local);
    if (email_sms_)
        return email_sms_->HitTest(local);
    if (external_)
        return external_->HitTest(local);
    return RowHit();
}

// Tests the small parts before the frame and the frame before the bubble as a whole. The spinner
// has no target of its own, so a point on it ends as plain Content.
RowHit TLPackageContent::HitTest(const QPoint &local) const
{
    RowHit hit;
    if (HasStatusColumn() && state_.status_icon && resend_rect_.contains(local)) {
        hit.target = RowTarget::ResendButton;
        hit.cursor = Qt::PointingHandCursor;
        hit.area = resend_rect_;
        return hit;
    }
    if (!location_rect_.isNull() && location_rect_.contains(local)) {
        hit.target = RowTarget::LocationButton;
        hit.cursor = Qt::PointingHandCursor;
        hit.area = location_rect_;
        return hit;
    }
    if (frame_rect_.contains(local)) {
        hit = FrameHit(local - frame_rect_.topLeft());
        // The frame answers in its own coordinates, so its area is moved back: with the frame at
        // (28, 0), an area starting at (4, 6) becomes (32, 6).
        hit.area.translate(frame_rect_.topLeft());
        return hit;
    }
    // Gaps between the parts still belong to the bubble; a point outside it gets the default hit.
    if (QRect(QPoint(0, 0), size_).contains(local)) {
        hit.target = RowTarget::Content;
        hit.insideContent = true;
    }
    return hit;
}

QString TLPackageContent::GetPlainText() const
{
    return text_ ? text_->PlainText() : QString();
}
