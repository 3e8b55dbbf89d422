/*
 * Takes the popup through three states: waiting, link shown and failed. RequestInvitationLink
 * enters the waiting state and sends the request; the answer arrives later at onInvitationRes,
 * which shows either the link or the reload text. A reload repeats the request for the remembered
 * group. SetDataLoadingVisibel and SetDataLoadFail switch the states and keep the link, the
 * loading view and the copy label in step. The painted outline also serves as the window mask when
 * no compositor is active.
 */
#include "tl_message_invitation.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_compositing.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_data_loading.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

TLMessageInvitation::TLMessageInvitation(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , loading_view_(new TLDataLoading(0, 1, 30, 30, this, true))
    , title_label_(new BasicDpiAwareWidget<QLabel>(this))
    , link_label_(new BasicDpiAwareWidget<QLabel>(this))
    , copy_label_(new TLLabel(this))
{
    const double s = dpi_scale_;
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    // focusOutEvent is what closes the popup, so the window has to be able to hold the keyboard
    // focus.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    QFont textFont = font();
    textFont.setPixelSize(ScaleTruncated(14, s));
    setFont(textFont);

    // Texts from the service are shown as they are, never as markup.
    title_label_->setTextFormat(Qt::PlainText);
    title_label_->setText(tr("Share the link to invite people to join the group."));
    title_label_->setFixedHeight(ScaleTruncated(28, s));
    title_label_->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    link_label_->setTextFormat(Qt::PlainText);
    copy_label_->setText(tr("Copy Link"));
    copy_label_->setFixedSize(ScaleTruncated(80, s), ScaleTruncated(30, s));
    copy_label_->setAlignment(Qt::AlignCenter);
    copy_label_->setStyleSheet(QStringLiteral("color: rgb(6, 168, 255)"));
    loading_view_->SetFailedLinkText(tr("Failed to get the link, click to ") +
                                     tr("<a href=\"reload\" style=\"color:rgb(5, 153, 233);\">reload</a>."));
    loading_view_->hide();

    auto *first = new QHBoxLayout;
    first->setSpacing(0);
    first->addSpacing(ScaleTruncated(5, s));
    first->addWidget(title_label_);
    auto *second = new QHBoxLayout;
    second->setSpacing(0);
    second->addSpacing(ScaleTruncated(5, s));
    second->addWidget(link_label_);
    second->addWidget(loading_view_);
    second->addStretch();
    second->addWidget(copy_label_, 0, Qt::AlignRight);
    auto *separator = new QWidget(this);
    separator->setFixedHeight(ScaleTruncated(1, s));
    separator->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(ScaleTruncated(8, s), ScaleTruncated(8, s), ScaleTruncated(5, s), ScaleTruncated(10, s));
    layout->addLayout(first);
    layout->addWidget(separator);
    layout->addStretch();
    layout->addLayout(second);
    layout->addStretch();

    connect(copy_label_, &TLLabel::clicked, this, &TLMessageInvitation::onCopyLink);
    // The controller is one shared object, so answers for other groups arrive here too;
    // onInvitationRes drops them.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackInvitationRes, this,
            &TLMessageInvitation::onInvitationRes);
    connect(loading_view_, &TLDataLoading::SigRetryLoading, this, &TLMessageInvitation::onRetryLoading);
    connect(BasicCompositing::GetInstance(), &BasicCompositing::ActiveChanged, this, &TLMessageInvitation::ApplyShape);
}

TLMessageInvitation::~TLMessageInvitation() = default;

void TLMessageInvitation::SetCopyLabel(bool enabled)
{
    copy_label_->setText(tr("Copy Link"));
    copy_label_->setEnabled(enabled);
    copy_label_->setStyleSheet(enabled ? QStringLiteral("color: rgb(6, 168, 255)") : QStringLiteral("color: gray"));
}

// Showing the waiting state blocks copying and clears the old link. Hiding it counts as success
// and does the same as SetDataLoadFail(false).
void TLMessageInvitation::SetDataLoadingVisibel(bool visible)
{
    if (!visible) {
        SetDataLoadFail(false);
        return;
    }
    SetCopyLabel(false);
    link_label_->hide();
    link_label_->clear();
    loading_view_->show();
    loading_view_->ShowLoadFailed(false);
    loading_view_->SetSpinnerPlaying(true);
}

// Ends the wait either way: the spinner stops, then the link label and the loading view trade
// places. Copying is enabled only on success.
void TLMessageInvitation::SetDataLoadFail(bool failed)
{
    loading_view_->SetSpinnerPlaying(false);
    if (!failed) {
        SetCopyLabel(true);
        loading_view_->hide();
        link_label_->show();
        return;
    }
    SetCopyLabel(false);
    link_label_->hide();
    loading_view_->show();
    loading_view_->ShowLoadFailed(true);
}

void TLMessageInvitation::RequestInvitationLink(qint64 group_id)
{
    SetDataLoadingVisibel(true);
    // Kept for two uses: a reload asks for this group again, and an answer is matched against it.
    group_id_ = group_id;
    BllInvitationReqStructIn request;
    request.invite_type = 1;
    request.group_id = group_id;
    qint64 accepted = 0;
    BLLController::GetInstance()->BllInvitationReq(request, &accepted);
    // accepted starts at 0, so a call that leaves it untouched counts as refused, and the reload
    // text appears without waiting for an answer.
    if (accepted != 1)
        SetDataLoadFail(true);
}

void TLMessageInvitation::onRetryLoading()
{
    RequestInvitationLink(group_id_);
}

void TLMessageInvitation::onInvitationRes(CallbackInvitationResStructOut res)
{
    if (res.group_id != group_id_)
        return;
    if (res.result != 1) {
        SetDataLoadFail(true);
        return;
    }
    SetDataLoadingVisibel(false);
    invitation_url_ = res.url;
    // The link may take the window's width less 100 scaled pixels. At scale 1 the copy label (80),
    // the outer margins (8 and 5) and the leading space (5) use 98 of them, so a window 400 wide
    // leaves the link 300.
    link_label_->setText(
        ElideTextToWidth(invitation_url_, width() - ScaleTruncated(100, dpi_scale_), font()));
    SetRichTextToolTip(link_label_, invitation_url_);
}

void TLMessageInvitation::onCopyLink()
{
    if (!copy_label_->isEnabled())
        return;
    QGuiApplication::clipboard()->setText(invitation_url_);
    // The label stays disabled as "Copied" until the next request, which restores its text and, on
    // success, its enabled state.
    copy_label_->setEnabled(false);
    copy_label_->setStyleSheet(QStringLiteral("color: gray"));
    copy_label_->setText(tr("Copied"));
}

void TLMessageInvitation::onCloseUI()
{
    close();
    // Deletion is left to the event loop, because this also runs inside the popup's own
    // focusOutEvent, where the object is still in use.
    deleteLater();
}

void TLMessageInvitation::focusOutEvent(QFocusEvent *event)
{
    BasicDpiAwareWidget<QWidget>::focusOutEvent(event);
    onCloseUI();
}

// The body ends 9.5 pixels above the bottom edge, and the tail starts on that same line. At scale
// 1 a 300 by 100 window has the body down to 90.5 and the tail from (268, 90.5) over its tip (273,
// 99.5) to (278, 90.5). Uniting the two gives one outline, with no line across the tail's base.
QPainterPath TLMessageInvitation::BubblePath() const
{
    const double s = dpi_scale_;
    const qreal w = width();
    const qreal h = height();
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 9 - 1), 10, 10);
    QPainterPath tail;
    tail.moveTo(w - 32 * s, h - 9.5);
    tail.lineTo(w - 27 * s, h - 0.5);
    tail.lineTo(w - 22 * s, h - 9.5);
    tail.closeSubpath();
    return bubble.united(tail);
}

void TLMessageInvitation::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(QColor(184, 184, 184));
    painter.setBrush(Qt::white);
    painter.drawPath(BubblePath());
}

void TLMessageInvitation::ApplyShape()
{
    if (BasicCompositing::GetInstance()->IsActive())
        clearMask();
    else
        setMask(QRegion(BubblePath().toFillPolygon().toPolygon()));
}

void TLMessageInvitation::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    ApplyShape();
}
