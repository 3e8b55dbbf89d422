/*
 * Shows one join request and switches between its two buttons and a "Processing..." indicator. A
 * click shows the indicator and emits the stored request; the row sends nothing itself and stays
 * in that state until its receiver calls RestoreButtons or removes it.
 */
#include "tl_subscription_request_item.h"

#include "tl_basic_button.h"
#include "tl_pinyin.h"
#include "tl_safety_list_view.h"
#include "tl_text_highly_adaptive.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>

TLSubscriptionRequestItem::TLSubscriptionRequestItem(QWidget *parent)
    : BasicDpiAwareWidget<QFrame>(parent)
    , text_view_(new TLTextHighlyAdaptive(this))
    , accept_(new BasicButton(tr("Accept"), 0, 0, this))
    , decline_(new BasicButton(tr("Decline"), 2, 0, this))
    , spinner_(new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this))
    , processing_(new QWidget(this))
{
    const double s = dpi_scale_;
    setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    text_view_->SetFontPixelSizeScaled(12);
    text_view_->SetFixedWidthScaled(190, false);
    text_view_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;border-color: rgb(50, 56, 62);"));

    spinner_->setScaledSize(ScaleSize(QSize(20, 20), s));
    auto *processingLayout = new QHBoxLayout(processing_);
    processingLayout->setSpacing(0);
    processingLayout->setContentsMargins(0, 0, 0, 0);
    auto *spinnerLabel = new QLabel(processing_);
    spinnerLabel->setFixedSize(ScaleRounded(20, s), ScaleRounded(20, s));
    spinnerLabel->setMovie(spinner_);
    processingLayout->addWidget(spinnerLabel);
    processingLayout->addSpacing(ScaleTruncated(5, s));
    auto *processingText = new QLabel(tr("Processing..."), processing_);
    QFont small(font());
    small.setPixelSize(ScaleTruncated(12, s));
    processingText->setFont(small);
    processingText->setFixedSize(ScaleRounded(72, s), ScaleRounded(35, s));
    processingText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    processingText->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88);"));
    processingLayout->addWidget(processingText);
    processing_->hide();

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, ScaleTruncated(5, s), 0, ScaleTruncated(5, s));
    layout->addWidget(text_view_);
    // Hidden widgets take no room in the layout, so the indicator appears where the buttons were.
    layout->addWidget(processing_);
    layout->addWidget(decline_);
    layout->addSpacing(ScaleTruncated(5, s));
    layout->addWidget(accept_);
    layout->addSpacing(ScaleTruncated(5, s));

    connect(accept_, &QPushButton::clicked, this, &TLSubscriptionRequestItem::onAcceptJoin);
    connect(decline_, &QPushButton::clicked, this, &TLSubscriptionRequestItem::onDeclineJoin);
}

TLSubscriptionRequestItem::~TLSubscriptionRequestItem() = default;

void TLSubscriptionRequestItem::SetRequest(const AllGroupJoinMemeberInfo &request, const QString &groupName)
{
    request_ = request;
    // Computed once here, so the pane must call SetRequest before it sorts the rows.
    sort_key_ = ToPinyin(request.member_name);
    // Names are shown as they are; the line break starts the second line.
    text_view_->setPlainText(QStringLiteral("%1\n%2").arg(request.member_name, tr("applied to join %1").arg(groupName)));
}

// Hiding both buttons prevents a second click while an answer is pending.
void TLSubscriptionRequestItem::ShowProcessing()
{
    accept_->hide();
    decline_->hide();
    processing_->show();
    spinner_->start();
}

// Undoes ShowProcessing after an answer that failed or was not sent; the request stays stored, so
// the user can answer again.
void TLSubscriptionRequestItem::RestoreButtons()
{
    accept_->show();
    decline_->show();
    processing_->hide();
    spinner_->stop();
}

void TLSubscriptionRequestItem::onDeclineJoin()
{
    // Must come before the signal: SendAnswer may call RestoreButtons while the emit is still
    // running, and the reverse order would leave the row stuck in "Processing...".
    ShowProcessing();
    emit SigDeclineJoin(request_);
}

void TLSubscriptionRequestItem::onAcceptJoin()
{
    // Same order as in onDeclineJoin, for the same reason.
    ShowProcessing();
    emit SigAcceptJoin(request_);
}

void TLSubscriptionRequestItem::paintEvent(QPaintEvent *)
{
    TLSafetyListView::PaintRowOutline(this);
}
