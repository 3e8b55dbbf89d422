/*
 * One selectable option of a check-in report: a radio button beside a wrapping text, with a line
 * below. The row only reports clicks through SigRadioChecked and leaves it to its owner to uncheck
 * other rows with SetChecked. Its height follows the text and is worked out again on each resize.
 */
#include "tl_checkin_my_report_item.h"

#include "tl_dpi_scale.h"
#include "tl_text_highly_adaptive.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

CheckinMyReportItem::CheckinMyReportItem(const CheckInOptionInfo &option, bool selected, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , option_(option)
    , radio_(new QRadioButton(this))
    , text_(new TLTextHighlyAdaptive(this))
{
    const double s = dpi_scale_;
    // The report view keeps at most one row checked; a click on the
    // checked row takes the choice back.
    radio_->setAutoExclusive(false);
    radio_->setObjectName(QStringLiteral("themed_radio_button"));
    radio_->setFixedSize(ScaleRounded(14, s), ScaleRounded(14, s));
    radio_->setCursor(Qt::PointingHandCursor);
    radio_->setStyleSheet(QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }")
                              .arg(ScaleRounded(14, s)));
    radio_->setChecked(selected);
    // clicked, unlike toggled, is not emitted by setChecked, so SetChecked can change a row
    // without sending SigRadioChecked back to the owner.
    connect(radio_, &QRadioButton::clicked, this, &CheckinMyReportItem::onRadioChecked);

    text_->SetFontPixelSizeScaled(14);
    text_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color:rgb(84,84,84);"));
    text_->SetShowText(option.check_in_option);

    auto *row = new QHBoxLayout;
    row->setSpacing(ScaleRounded(5, s));
    row->setContentsMargins(0, ScaleRounded(5, s), 0, ScaleRounded(5, s));
    row->addWidget(radio_, 0, Qt::AlignVCenter);
    row->addWidget(text_, 1, Qt::AlignVCenter);

    auto *line = new QWidget(this);
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(line);
}

CheckinMyReportItem::~CheckinMyReportItem() = default;

bool CheckinMyReportItem::IsChecked() const
{
    return radio_->isChecked();
}

void CheckinMyReportItem::SetChecked(bool checked)
{
    radio_->setChecked(checked);
}

void CheckinMyReportItem::onRadioChecked(bool checked)
{
    emit SigRadioChecked(checked);
}

void CheckinMyReportItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At scale 1 a row 300 px wide leaves 260 for the text; the lower bound of 1 keeps the width
    // positive while the row is narrower than the 40 px set aside.
    const int textWidth = std::max(width() - ScaleRounded(40, dpi_scale_), 1);
    if (text_->width() != textWidth) {
        text_->setFixedWidth(textWidth);
        // The document gets the new width before ontextAreaChanged, and the text's height is read
        // only after both, so the row is measured with the current wrapping.
        text_->document()->setTextWidth(textWidth);
        text_->ontextAreaChanged();
    }
    // The text's height, 5 px above and below, and the line under the row.
    const int height = text_->height() + ScaleRounded(10, dpi_scale_) + 1;
    // Setting the height causes another resize event; the comparison ends that cycle once the
    // height fits. At scale 1 a text 20 px high gives 20 + 10 + 1 = 31.
    if (this->height() != height)
        setFixedHeight(height);
}
