/*
 * Switches a view's placeholder between a spinner and a failure message with a way to retry. The
 * style given to the constructor decides which failure view is built, and the pointers of the
 * other one stay null, so the setters test them and do nothing where they don't apply.
 * ShowLoadFailed() swaps spinner and failure view. Both the link and the Retry button lead to
 * onRetryLoading(), and the owner does the actual loading when SigRetryLoading() arrives.
 */
#include "tl_data_loading.h"

#include "tl_basic_button.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_moive.h"
#include "tl_label.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TLDataLoading::TLDataLoading(int style, int layoutKind, int spinnerWidth, int spinnerHeight, QWidget *parent,
                             bool fixedSpinnerSize)
    : BasicDpiAwareWidget<QWidget>(parent), style_(style)
{
    label_font_ = font();
    label_font_.setPixelSize(ScaleTruncated(14, dpi_scale_));

    spinner_ = new TLBasicMoive(this);
    // Without the fixed size the spinner keeps its own, but spinnerHeight still sets the height of
    // the status label below.
    if (fixedSpinnerSize)
        spinner_->SetScaledFixedSize(spinnerWidth, spinnerHeight);

    status_label_ = new BasicDpiAwareWidget<QLabel>(this);
    status_label_->setFixedHeight(ScaleTruncated(spinnerHeight, dpi_scale_));
    status_label_->setFont(label_font_);
    status_label_->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));

    // Any other style builds neither a failure view nor a layout, which leaves just the spinner
    // and the label as children.
    if (style_ == 0)
        BuildFailureLine(layoutKind);
    else if (style_ == 1 || style_ == 2)
        BuildFailurePanel();
}

TLDataLoading::~TLDataLoading() = default;

// The line is built hidden and appears with ShowLoadFailed(true). It needs rich text for the
// Reload anchor to show as a link.
void TLDataLoading::BuildFailureLine(int layoutKind)
{
    failure_line_ = new TLLabel(this);
    failure_line_->setCursor(Qt::ArrowCursor);
    failure_line_->setTextFormat(Qt::RichText);
    failure_line_->setText(tr("Loading failed. Click <a href=\"Reload\" style=\"color:rgb(5, 153, 233);\">Reload</a> "
                              "to refresh."));
    failure_line_->setFont(label_font_);
    failure_line_->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    failure_line_->hide();
    connect(failure_line_, &TLLabel::clicked, this, &TLDataLoading::onRetryLoading);

    // The widgets exist as children in any case; for other kinds placing them is up to the caller.
    if (layoutKind != 0 && layoutKind != 1)
        return;
    auto *row = new BasicDpiAwareLayout<QHBoxLayout>(this);
    row->setSpacing(ScaleTruncated(5, row->GetDpiScale()));
    row->setContentsMargins(0, 0, 0, 0);
    // This stretch balances the one at the end of the row and so centres it; without it the
    // content sits at the left.
    if (layoutKind == 0)
        row->addStretch();
    row->addWidget(spinner_);
    row->addWidget(status_label_);
    row->addWidget(failure_line_);
    row->addStretch();
}

// Unlike the one-line style, this one stacks the spinner row and the failure panel in a column.
void TLDataLoading::BuildFailurePanel()
{
    failure_panel_ = new BasicDpiAwareWidget<QWidget>(this);
    const int side = style_ == 1 ? 120 : 100;
    auto *picture = new BasicDpiAwareWidget<QPushButton>(failure_panel_);
    picture->setStyleSheet(QStringLiteral("border: none;"));
    // Keeps the Tab key from stopping at the picture, which is a button only in order to show an
    // icon.
    picture->setFocusPolicy(Qt::NoFocus);
    picture->setFlat(true);
    // The pixmap is scaled in real pixels, while the two SetScaled calls below take the unscaled
    // side; passing scaledSide to them would apply the factor twice.
    const QSize scaledSide = ScaleSize(QSize(side, side), dpi_scale_);
    picture->setIcon(QIcon(QPixmap(QStringLiteral(":/common/web_retry.png"))
                               .scaled(scaledSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    picture->SetScaledIconSize(QSize(side, side));
    picture->SetScaledFixedSize(side, side);

    failure_message_ = new BasicDpiAwareWidget<QLabel>(failure_panel_);
    failure_message_->setFixedHeight(ScaleTruncated(20, dpi_scale_));
    failure_message_->setWordWrap(false);
    failure_message_->setText(tr("Loading failed. Please try again."));
    failure_message_->setFont(label_font_);
    failure_message_->setStyleSheet(QStringLiteral("color: rgb(125,125,125)"));
    failure_message_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto *retry = new BasicButton(tr("Retry"), 0, 6, failure_panel_);
    connect(retry, &QPushButton::clicked, this, &TLDataLoading::onRetryLoading);

    auto *panel = new BasicDpiAwareLayout<QVBoxLayout>(failure_panel_);
    panel->addWidget(picture, 0, Qt::AlignHCenter);
    panel->addSpacing(ScaleTruncated(15, panel->GetDpiScale()));
    panel->addWidget(failure_message_, 0, Qt::AlignHCenter);
    panel->addSpacing(ScaleTruncated(150, panel->GetDpiScale()));
    panel->addWidget(retry, 0, Qt::AlignHCenter);

    auto *spinnerRow = new BasicDpiAwareLayout<QHBoxLayout>();
    spinnerRow->setSpacing(ScaleTruncated(5, spinnerRow->GetDpiScale()));
    spinnerRow->addStretch();
    spinnerRow->addWidget(spinner_);
    spinnerRow->addWidget(status_label_);
    spinnerRow->addStretch();

    // Hidden widgets take no room in a layout, so the two stretches centre whichever of spinner
    // and panel is visible.
    auto *main = new BasicDpiAwareLayout<QVBoxLayout>(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addStretch();
    main->addLayout(spinnerRow);
    main->addWidget(failure_panel_);
    main->addStretch();
}

void TLDataLoading::SetSpinnerPlaying(bool playing)
{
    spinner_->SetPlaying(playing);
}

// Only changes what is visible; whether the spinner runs is set separately through
// SetSpinnerPlaying().
void TLDataLoading::ShowLoadFailed(bool failed)
{
    spinner_->setVisible(!failed);
    if (failed)
        status_label_->hide();
    if (failure_line_)
        failure_line_->setVisible(failed);
    if (failure_panel_)
        failure_panel_->setVisible(failed);
}

// Applies to styles 1 and 2; for style 0 the text is ignored and SetFailedLinkText() is the
// counterpart.
void TLDataLoading::SetFailedText(const QString &text)
{
    if (failure_message_)
        failure_message_->setText(text);
}

// Takes an unscaled height. The label is built 20 high for a single line, so a text that wraps
// needs a larger value along with SetFailedTextWordWrap(true).
void TLDataLoading::SetFailedTextHeight(int height)
{
    if (failure_message_)
        failure_message_->setFixedHeight(ScaleTruncated(height, dpi_scale_));
}

void TLDataLoading::SetFailedTextWordWrap(bool wrap)
{
    if (failure_message_)
        failure_message_->setWordWrap(wrap);
}

// The text replaces the whole line and is read as rich text, so it must bring its own anchor if a
// link is to remain.
void TLDataLoading::SetFailedLinkText(const QString &text)
{
    if (failure_line_)
        failure_line_->setText(text);
}

void TLDataLoading::SetLoadingText(const QString &)
{
}

// Leaves the failure view up in both cases: offline the user can simply try again, and online the
// owner calls ShowLoadFailed(false) once it starts loading.
void TLDataLoading::onRetryLoading()
{
    if (IsClientOnline()) {
        emit SigRetryLoading();
        return;
    }
    ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                        QMessageBox::Ok, this);
}
