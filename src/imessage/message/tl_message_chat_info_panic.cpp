#include "tl_message_chat_info_panic.h"

#include "tl_basic_button.h"
#include "tl_basic_shadow_parameters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

int g_tick_interval_ms = 1000;

} // namespace

void TLMessageChatInfoPanic::SetTickInterval(int milliseconds)
{
    g_tick_interval_ms = milliseconds;
}

TLMessageChatInfoPanic::TLMessageChatInfoPanic(bool isCircle, QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false)
    , countdown_label_(new QLabel)
    , text_label_(new QLabel)
    , send_button_(new BasicButton(tr("Send"), 0, 1))
    , cancel_button_(new BasicButton(tr("Cancel"), 2, 1))
    , timer_(new QTimer(this))
{
    const double s = dpi_scale_;
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetMinButtonVisible(false);
    HideMaxButton();
    SetCloseButtonVisible(false);
    SetTitle(tr("Panic"));
    SetFrameFixedSize(300, 240);

    QFont labelFont = font();
    labelFont.setPixelSize(ScaleTruncated(14, s));
    countdown_label_->setFont(labelFont);
    countdown_label_->setAlignment(Qt::AlignCenter);
    countdown_label_->setTextFormat(Qt::RichText);
    countdown_label_->setText(CountdownText());

    text_label_->setFont(labelFont);
    text_label_->setAlignment(Qt::AlignCenter);
    text_label_->setWordWrap(true);
    text_label_->setText(isCircle ? tr("Your panic message will be received by everyone in this circle after the "
                                       "countdown is complete.")
                                  : tr("Your panic message will be received by all managers in this group after the "
                                       "countdown is complete."));
    auto *textRow = new QHBoxLayout;
    textRow->setSpacing(0);
    textRow->addSpacing(ScaleTruncated(10, s));
    textRow->addWidget(text_label_);
    textRow->addSpacing(ScaleTruncated(10, s));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(2);
    buttons->addWidget(cancel_button_);
    buttons->addStretch(1);
    buttons->addWidget(send_button_);
    buttons->addStretch(2);

    auto *content = new QVBoxLayout(GetContentWidget());
    content->setSpacing(0);
    content->setContentsMargins(0, ScaleTruncated(15, s), 0, ScaleTruncated(10, s));
    content->setAlignment(Qt::AlignCenter);
    content->addWidget(countdown_label_);
    content->addSpacing(ScaleTruncated(15, s));
    content->addLayout(textRow);
    content->addStretch();
    content->addLayout(buttons);
    content->setAlignment(buttons, Qt::AlignBottom);

    timer_->setInterval(g_tick_interval_ms);
    connect(timer_, &QTimer::timeout, this, &TLMessageChatInfoPanic::onTimerOut);
    connect(send_button_, &QPushButton::clicked, this, &TLMessageChatInfoPanic::onSendPanic);
    connect(cancel_button_, &QPushButton::clicked, this, &TLMessageChatInfoPanic::onCancelPanic);
    timer_->start();
    show();
}

TLMessageChatInfoPanic::~TLMessageChatInfoPanic() = default;

QString TLMessageChatInfoPanic::CountdownText() const
{
    return QStringLiteral("<font style=\"font-weight:bold; font-size:%1px\">%2</font>s")
        .arg(static_cast<int>(35 * dpi_scale_))
        .arg(remaining_);
}

void TLMessageChatInfoPanic::Finish()
{
    timer_->stop();
    close();
    deleteLater();
}

void TLMessageChatInfoPanic::onTimerOut()
{
    --remaining_;
    if (remaining_ <= 0) {
        emit SigSendPanic();
        Finish();
        return;
    }
    countdown_label_->setText(CountdownText());
}

void TLMessageChatInfoPanic::onSendPanic()
{
    emit SigSendPanic();
    Finish();
}

void TLMessageChatInfoPanic::onCancelPanic()
{
    emit SigCancelPanic();
    Finish();
}
