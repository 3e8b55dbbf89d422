/*
 * Builds a busy box with an animation beside a word-wrapped text, and ties its owner's disabled
 * state to its own lifetime. The constructor disables the owner as its last step and the
 * destructor enables it again, so deleting the box is what gives the owner back to the user.
 */
#include "tl_message_sending_box.h"

#include "tl_basic_dialog.h"
#include "tl_basic_title_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>

// A null window, or one of neither type, fails both casts and nothing happens.
void SetFramelessWindowDisabled(QWidget *window, bool disabled)
{
    if (auto *widget = qobject_cast<BasicWidget *>(window))
        widget->SetDisabled(disabled);
    else if (auto *dialog = qobject_cast<BasicDialog *>(window))
        dialog->SetDisabled(disabled);
}

UIMessageSendingBox::UIMessageSendingBox(const QString &text, QWidget *parent)
    : BasicWidget(parent, false, false, true, BasicShadowParameters(200, 100, 0, 0), false), owner_window_(parent)
{
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetMinButtonVisible(false);
    SetCloseButtonVisible(false);
    setMinimumSize(ScaleSize(QSize(200, 100), dpi_scale_));
    setMaximumSize(ScaleSize(QSize(300, 150), dpi_scale_));

    // Made without a parent, and QLabel::setMovie() takes no ownership, so the destructor has to
    // release it.
    movie_ = new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"));
    movie_->setScaledSize(ScaleSize(QSize(50, 50), dpi_scale_));
    movie_->start();
    auto *animation = new BasicDpiAwareWidget<QLabel>();
    animation->SetScaledFixedSize(50, 50);
    animation->setMovie(movie_);

    auto *label = new BasicDpiAwareWidget<QLabel>();
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(text);
    QFont labelFont = label->font();
    labelFont.setPixelSize(ScaleTruncated(14, label->GetDpiScale()));
    label->setFont(labelFont);
    label->setStyleSheet(QStringLiteral("color: dark-grey;"));

    auto *layout = new QHBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    const int margin = ScaleTruncated(15, dpi_scale_);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addStretch(1);
    layout->addWidget(animation, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addStretch(1);
    layout->addWidget(label, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addStretch(2);

    SetFramelessWindowDisabled(owner_window_, true);
}

// The owner may be gone by now: the QPointer then reads null and the enabling call does nothing.
UIMessageSendingBox::~UIMessageSendingBox()
{
    movie_->stop();
    movie_->deleteLater();
    SetFramelessWindowDisabled(owner_window_, false);
}
