/*
 * Shows an option's text beside the number of members who reported it, and lets the user open it
 * while that number is above 0. SetOption stores the record, wraps its text and passes the number
 * to SetCount, which keeps the stored count, the arrow and the cursor in step. Clicks on the parts
 * and presses on the row itself all go through onViewReport, which tests the stored count. Each
 * resize wraps the text again from the stored option.
 */
#include "tl_checkin_reported_option_item.h"

#include "tl_checkin_top_bar.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>

CheckinReportedOptionItem::CheckinReportedOptionItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , text_label_(new TLLabel(this))
    , count_label_(new TLLabel(this))
    , arrow_(new QPushButton(this))
{
    const double s = dpi_scale_;
    text_label_->setTextFormat(Qt::PlainText);
    text_label_->setMinimumHeight(ScaleRounded(30, s));
    SetCheckinPixelFont(text_label_, 14);
    text_label_->setStyleSheet(QStringLiteral("color:rgb(84,84,84)"));
    text_label_->setWordWrap(true);
    text_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text_label_->setFixedWidth(ScaleRounded(450, s));
    count_label_->setTextFormat(Qt::PlainText);
    SetCheckinPixelFont(count_label_, 14);
    count_label_->setStyleSheet(QStringLiteral("color:rgb(84,84,84)"));
    arrow_->setObjectName(QStringLiteral("msg_list_icon"));
    arrow_->setFixedSize(ScaleRounded(10, s), ScaleRounded(10, s));
    arrow_->setIconSize(QSize(ScaleRounded(10, s), ScaleRounded(10, s)));
    arrow_->setFocusPolicy(Qt::NoFocus);
    // The arrow sits in a box of fixed size, so the box keeps its place when the arrow is hidden
    // and the counts of different rows stay aligned.
    auto *arrow_box = new QWidget(this);
    arrow_box->setFixedSize(ScaleRounded(18, s), ScaleRounded(18, s));
    auto *arrow_layout = new QHBoxLayout(arrow_box);
    arrow_layout->setContentsMargins(0, 0, 0, 0);
    arrow_layout->addWidget(arrow_, 0, Qt::AlignCenter);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(ScaleRounded(3, s), 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(text_label_);
    row->addStretch();
    row->addWidget(count_label_, 0, Qt::AlignVCenter);
    row->addSpacing(ScaleRounded(5, s));
    row->addWidget(arrow_box, 0, Qt::AlignVCenter);
    LayOutCheckinRow(this, row, 5);

    connect(text_label_, &TLLabel::clicked, this, &CheckinReportedOptionItem::onViewReport);
    connect(count_label_, &TLLabel::clicked, this, &CheckinReportedOptionItem::onViewReport);
    connect(arrow_, &QPushButton::clicked, this, &CheckinReportedOptionItem::onViewReport);
}

void CheckinReportedOptionItem::SetOption(const CheckInOptionInfo &option)
{
    // Stored first, because WrapText reads the text from option_.
    option_ = option;
    WrapText();
    SetCount(option.option_reported_member_num);
}

// Can be called alone to update the number without touching the text. A count of 3 shows "3", the
// arrow and a hand cursor; 0 shows "0" with no arrow and the ordinary cursor.
void CheckinReportedOptionItem::SetCount(int count)
{
    option_.option_reported_member_num = count;
    count_label_->setText(QStringLiteral("%1").arg(count));
    arrow_->setVisible(count > 0);
    const Qt::CursorShape shape = count > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor;
    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget *widget : {static_cast<QWidget *>(this), static_cast<QWidget *>(text_label_),
                            static_cast<QWidget *>(count_label_), static_cast<QWidget *>(arrow_)})
        widget->setCursor(shape);
}

void CheckinReportedOptionItem::onViewReport()
{
    // Same condition as the arrow's visibility, so a click on a row without an arrow does nothing.
    if (option_.option_reported_member_num > 0)
        emit SigViewOptionReported();
}

void CheckinReportedOptionItem::mousePressEvent(QMouseEvent *event)
{
    BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
    onViewReport();
}

void CheckinReportedOptionItem::WrapText()
{
    // Wraps to 5 units less than the label, which leaves a little room beside the longest line.
    // qMax keeps the width at 1 or more when the label is narrower than that.
    const int width = text_label_->width() - ScaleRounded(5, dpi_scale_);
    text_label_->setText(WrapWordsToWidth(option_.check_in_option, text_label_->font(), qMax(width, 1)));
}

void CheckinReportedOptionItem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // Keeps 70 units for the count, the arrow box and the gaps. At scale 1 a row 400 wide gives a
    // label of 330 and text wrapped at 325. The label's width must be set before WrapText, which
    // reads it.
    text_label_->setFixedWidth(qMax(0, event->size().width() - ScaleRounded(70, dpi_scale_)));
    WrapText();
}
