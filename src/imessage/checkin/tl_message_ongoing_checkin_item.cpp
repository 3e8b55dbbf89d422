#include "tl_message_ongoing_checkin_item.h"

#include "tl_checkin_texts.h"
#include "tl_dpi_scale.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TLMessageOngoingCheckinItem::TLMessageOngoingCheckinItem(QWidget *parent)
    : TLCheckinListItem(parent, 14, 12, 10)
    , count_label_(new BasicDpiAwareWidget<QLabel>(this))
    , state_label_(new BasicDpiAwareWidget<QLabel>(this))
    , view_button_(new QPushButton(this))
{
    const double s = dpi_scale_;
    sender_label_->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84)"));
    sender_label_->setWordWrap(true);
    for (QLabel *label : {count_label_, state_label_}) {
        label->setTextFormat(Qt::PlainText);
        QFont labelFont = font();
        labelFont.setPixelSize(ScaleTruncated(12, s));
        label->setFont(labelFont);
    }
    count_label_->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84)"));
    count_label_->setAlignment(Qt::AlignVCenter);
    state_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    view_button_->setFixedSize(ScaleRounded(12, s), ScaleRounded(12, s));
    view_button_->setIcon(QIcon(QStringLiteral(":/message/channel_goin_icon.png")));
    view_button_->setIconSize(view_button_->size());
    view_button_->setFlat(true);
    view_button_->setStyleSheet(QStringLiteral("border: none;"));
    view_button_->setFocusPolicy(Qt::NoFocus);
    view_button_->setCursor(Qt::PointingHandCursor);
    connect(view_button_, &QPushButton::clicked, this, &TLMessageOngoingCheckinItem::onViewBtnClicked);

    auto *left = new QVBoxLayout;
    left->setSpacing(ScaleRounded(5, s));
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(subject_label_);
    left->addWidget(sender_label_);
    left->addWidget(time_label_);

    auto *countRow = new QHBoxLayout;
    countRow->setSpacing(ScaleRounded(5, s));
    countRow->setContentsMargins(0, 0, 0, 0);
    countRow->addStretch();
    countRow->addWidget(count_label_);
    countRow->addWidget(view_button_);
    auto *rightBox = new QWidget(this);
    rightBox->setFixedWidth(ScaleRounded(140, s));
    auto *right = new QVBoxLayout(rightBox);
    right->setContentsMargins(0, 0, 0, 0);
    right->addLayout(countRow);
    right->addStretch();
    right->addWidget(state_label_);

    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(ScaleRounded(10, s), 0, ScaleRounded(15, s), 0);
    top->addLayout(left, 1);
    top->addWidget(rightBox);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(ScaleRounded(5, s));
    column->setContentsMargins(0, ScaleRounded(5, s), 0, 0);
    column->addLayout(top);
    column->addWidget(MakeSeparator());
}

TLMessageOngoingCheckinItem::~TLMessageOngoingCheckinItem() = default;

void TLMessageOngoingCheckinItem::SetCheckinInfo(const CheckInMemberInfoStruct &info)
{
    SetInfo(info);
    WrapSubject();
    sender_label_->setText(info.sender_name);
    time_label_->setText(FormatCheckinTime(info.start_time));
    if (info.report_state != 0) {
        state_label_->setText(tr("Reported"));
        state_label_->setStyleSheet(QStringLiteral("color: #94da74;"));
    } else {
        state_label_->setText(tr("Waiting to report"));
        state_label_->setStyleSheet(QStringLiteral("color: #ff2424;"));
    }
    count_label_->setText(tr("%1 Reported").arg(info.reported_count));
}

void TLMessageOngoingCheckinItem::SetCountVisible(bool visible)
{
    count_label_->setVisible(visible);
}

void TLMessageOngoingCheckinItem::onViewBtnClicked()
{
    EmitClicked();
}

void TLMessageOngoingCheckinItem::WrapSubject()
{
    const int subjectWidth = std::max(ScaleRounded(width() / dpi_scale_ - 165, dpi_scale_), 1);
    subject_label_->setFixedWidth(subjectWidth);
    subject_label_->setText(WrapWordsToWidth(CheckinInfo().check_in_title, subject_label_->font(), subjectWidth - 5));
}
