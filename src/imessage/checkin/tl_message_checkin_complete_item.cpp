/*
 * Lays out a row for an ended check-in, with subject, sender and time span stacked beside a small
 * view button. The labels, the stored info and the click signal come from the base class; this
 * class arranges them and fills in the texts. The view button reports its click through the base
 * class's EmitClicked.
 */
#include "tl_message_checkin_complete_item.h"

#include "tl_checkin_texts.h"
#include "tl_dpi_scale.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TLMessageCheckinCompleteItem::TLMessageCheckinCompleteItem(QWidget *parent)
    : TLCheckinListItem(parent, 14, 12, 10)
    , view_button_(new QPushButton(this))
{
    const double s = dpi_scale_;
    sender_label_->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    time_label_->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));

    // Its look comes from the application's style sheet.
    view_button_->setObjectName(QStringLiteral("msg_list_icon"));
    view_button_->setFixedSize(ScaleRounded(10, s), ScaleRounded(10, s));
    view_button_->setFocusPolicy(Qt::NoFocus);
    view_button_->setCursor(Qt::PointingHandCursor);
    connect(view_button_, &QPushButton::clicked, this, &TLMessageCheckinCompleteItem::onViewFlagClicked);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(ScaleRounded(5, s));
    texts->setContentsMargins(0, 0, 0, 0);
    texts->addWidget(subject_label_);
    texts->addWidget(sender_label_);
    texts->addWidget(time_label_);
    auto *top = new QHBoxLayout;
    top->setSpacing(ScaleRounded(5, s));
    top->setContentsMargins(ScaleRounded(8, s), 0, ScaleRounded(8, s), 0);
    top->addLayout(texts, 1);
    top->addWidget(view_button_);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(ScaleRounded(5, s));
    column->setContentsMargins(0, ScaleRounded(5, s), 0, 0);
    column->addLayout(top);
    column->addWidget(MakeSeparator());
}

TLMessageCheckinCompleteItem::~TLMessageCheckinCompleteItem() = default;

void TLMessageCheckinCompleteItem::SetCheckinInfo(const CheckInMemberInfoStruct &info)
{
    // Stored first, because WrapSubject reads the title back through CheckinInfo().
    SetInfo(info);
    WrapSubject();
    sender_label_->setText(info.sender_name);
    // Passing both times to one arg() call substitutes them together, so neither is scanned for
    // markers.
    time_label_->setText(tr("%1 - %2").arg(FormatCheckinTime(info.start_time), FormatCheckinTime(info.end_time)));
}

void TLMessageCheckinCompleteItem::onViewFlagClicked()
{
    EmitClicked();
}

void TLMessageCheckinCompleteItem::WrapSubject()
{
    // Converts to unscaled pixels, takes off 40 for the margins, gap and view button, and scales
    // back: a 600 px row at scale 1.5 gives 400 - 40 = 360, then 540 px. The minimum of 1 covers a
    // row that has not been given a useful width yet.
    const int wrapWidth = std::max(ScaleRounded(width() / dpi_scale_ - 40, dpi_scale_), 1);
    subject_label_->setText(WrapWordsToWidth(CheckinInfo().check_in_title, subject_label_->font(), wrapWidth));
}
