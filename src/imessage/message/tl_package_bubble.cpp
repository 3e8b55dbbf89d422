/*
 * Shows one packaged bubble from a single state record. The setters change a field of that state
 * and call Rebuild, which makes a new content object and sizes the widget to it; painting, the
 * cursor and clicks then all work from that object. SetupContent belongs first, as some setters
 * look at the package kind and do nothing for the wrong one. Clicks leave as signals, except for
 * an external link, which is opened here.
 */
#include "tl_package_bubble.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_message_e911_frame.h"
#include "tl_message_text_frame.h"
#include "tl_text_highly_adaptive.h"

#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QTextCursor>

#include <algorithm>

TLPackageBubble::TLPackageBubble(QWidget *parent) : BasicDpiAwareWidget<QWidget>(parent)
{
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change on hovering.
    setMouseTracking(true);
}

TLPackageBubble::~TLPackageBubble() = default;

bool TLPackageBubble::RoleFlagOfGroup(qint64 groupId)
{
    if (groupId == 0)
        return false;
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(static_cast<quint64>(groupId), &state);
    // Any role other than 0 counts, whichever it is.
    return state.role_type != 0;
}

// Replaces these four fields only. Texts, download state and other values set earlier stay in the
// state and go into the new content.
void TLPackageBubble::SetupContent(int packageKind, int rowKind, qint64 groupId, bool reportFlag)
{
    state_.report_flag = reportFlag;
    state_.package_kind = packageKind;
    state_.row_kind = rowKind;
    state_.role_flag = RoleFlagOfGroup(groupId);
    Rebuild();
}

void TLPackageBubble::Rebuild()
{
    // The old content is destroyed here, so pointers got from Content() or TextFrame() are good
    // only until the next setter call.
    content_ = std::make_unique<TLPackageContent>(state_);
    setFixedSize(content_->Size());
    const TLMessageTextFrame *frame = content_->TextFrame();
    if (frame && frame->HasTextView()) {
        // A real text view over the painted bubble: selection and links.
        if (!text_view_) {
            text_view_ = new TLTextHighlyAdaptive(this);
            text_view_->SetLinksOpenOutside(true);
            text_view_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: #32383e;"));
        }
        text_view_->setFont(frame->TextFont());
        if (frame->TextIsRich())
            text_view_->setHtml(frame->TextHtml());
        else
            text_view_->setPlainText(frame->TextHtml());
        // The text rectangle is relative to the frame, and the view needs widget coordinates: a
        // text at (10, 8) in a frame at (20, 0) goes to (30, 8).
        const QRect rect = frame->TextRect().translated(content_->FrameRect().topLeft());
        text_view_->setFixedWidth(std::max(1, rect.width()));
        text_view_->document()->setTextWidth(rect.width());
        text_view_->move(rect.topLeft());
        text_view_->show();
    } else if (text_view_) {
        // Hidden but kept for reuse. Its visibility also tells paintEvent who draws the text.
        text_view_->hide();
    }
    update();
}

void TLPackageBubble::SetStatusIconVisible(bool visible)
{
    state_.status_icon = visible;
    Rebuild();
}

// Ignored for package kind 2. Repeated calls with the same value are harmless to the movie: it is
// created only when there is none and removed only when there is one.
void TLPackageBubble::SetSendingAnimation(bool on)
{
    if (state_.package_kind == 2)
        return;
    state_.sending = on;
    if (on && !spinner_) {
        spinner_ = new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this);
        const int side = qRound(18 * dpi_scale_);
        spinner_->setScaledSize(QSize(side, side));
        // Each new frame asks for a repaint, in which paintEvent picks up the current picture.
        connect(spinner_, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
        spinner_->start();
    } else if (!on && spinner_) {
        spinner_->stop();
        spinner_->deleteLater();
        // Cleared at once, as the movie itself lives on until the event loop deletes it and
        // paintEvent tests this pointer.
        spinner_ = nullptr;
    }
    Rebuild();
}

void TLPackageBubble::SetLocationButtonVisible(bool visible)
{
    state_.location_button = visible;
    Rebuild();
}

// For kinds other than 1 the width is not even stored, so a call before SetupContent may be lost.
void TLPackageBubble::SetMaximumTextWidth(int width)
{
    if (state_.package_kind != 1)
        return;
    state_.max_width = width;
    Rebuild();
}

void TLPackageBubble::SetPackageText(const QString &text, int flag)
{
    state_.text = text;
    state_.text_flag = flag;
    Rebuild();
}

// Works one way: false turns the view off, while true leaves the state as it is.
void TLPackageBubble::SetViewEnabled(bool enabled)
{
    if (!enabled)
        state_.view_enabled = false;
    Rebuild();
}

void TLPackageBubble::SetDownloadState(int state)
{
    state_.download_state = state;
    // A new state drops the old progress; -1 stands for none.
    state_.download_progress = -1;
    Rebuild();
}

void TLPackageBubble::SetDownloadProgress(double percent)
{
    // Progress starts at 5 at the least: 2 is kept as 5, while 40 stays 40.
    state_.download_progress = std::max(5.0, percent);
    Rebuild();
}

void TLPackageBubble::SetCheckInInfo(const CheckInStartInfoJsonStruct &info)
{
    state_.has_check_in = true;
    state_.check_in = info;
    Rebuild();
}

void TLPackageBubble::SetExternalMessageInfo(const MessageE911Info &info)
{
    state_.has_external_message = true;
    state_.external_message = info;
    Rebuild();
}

QString TLPackageBubble::GetSelectedText()
{
    if (!text_view_ || !text_view_->isVisible())
        return QString();
    // Read before the view is toggled, which loses the selection. Qt gives line breaks in this
    // text as U+2029, not as newlines.
    const QString selected = text_view_->textCursor().selectedText();
    // Disabling and enabling the view once clears the visible selection.
    text_view_->setEnabled(false);
    text_view_->setEnabled(true);
    return selected;
}

QString TLPackageBubble::GetPlainText() const
{
    return content_ ? content_->GetPlainText() : QString();
}

void TLPackageBubble::paintEvent(QPaintEvent *)
{
    if (!content_)
        return;
    QPainter painter(this);
    TLPackagePaintContext context;
    // While the text view is visible it draws the text itself; painting it here as well would show
    // it twice.
    context.with_text = !(text_view_ && text_view_->isVisible());
    if (spinner_)
        context.spinner_frame = spinner_->currentPixmap();
    content_->Paint(painter, QPoint(0, 0), context);
}

void TLPackageBubble::mouseMoveEvent(QMouseEvent *event)
{
    // Uses the same hit test as the press, so the cursor agrees with what a click would do.
    if (content_)
        setCursor(content_->HitTest(event->pos()).cursor);
}

// A right press is reported wherever it lands, even before there is content. Other buttons act on
// the target under the pointer, and a target not listed does nothing.
void TLPackageBubble::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        emit SigBubbleRightClicked();
        return;
    }
    if (!content_)
        return;
    const RowHit hit = content_->HitTest(event->pos());
    switch (hit.target) {
    case RowTarget::ResendButton:
        emit SigResendClicked();
        break;
    case RowTarget::LocationButton:
        emit SigLocationClicked();
        break;
    case RowTarget::ViewLink:
        emit SigClickedView();
        break;
    case RowTarget::AlertDetails:
        emit SigAlertDetails();
        break;
    case RowTarget::FileSave:
        emit SigSaveFile();
        break;
    case RowTarget::FileSaveAs:
        emit SigSaveAsFile();
        break;
    // The open link and the file's tile do the same.
    case RowTarget::FileOpen:
    case RowTarget::FileTile:
        emit SigOpenFile();
        break;
    case RowTarget::FileOpenFolder:
        emit SigOpenFolderFile();
        break;
    case RowTarget::CheckInReport:
        emit SigReport();
        break;
    case RowTarget::DetailsTile:
        emit SigDetailsInfo();
        break;
    case RowTarget::ExternalLink:
        TLMessageE911Frame::OpenLink(state_.external_message);
        break;
    default:
        break;
    }
}
