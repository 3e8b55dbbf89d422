/*
 * Styles the caller's check box, count label and list button for one scale factor and lines them
 * up with a new text label in a horizontal layout.
 */
#include "tl_receiver_choice_row.h"

#include "tl_dpi_scale.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QHBoxLayout *ReceiverChoiceRow(QCheckBox *box, const QString &text, QLabel *count, QPushButton *list, double scale)
{
    const double s = scale;
    box->setObjectName(QStringLiteral("common_check_box"));
    box->setCursor(Qt::PointingHandCursor);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedSize(ScaleTruncated(14, s), ScaleTruncated(14, s));
    // The rule finds the box by the object name set above, and the indicator gets the same side as
    // the box, 28 at a scale of 2.
    box->setStyleSheet(QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }")
                           .arg(ScaleTruncated(14, s)));
    // The text label takes the count's font with a new pixel size, so both texts match.
    QFont font = count->font();
    font.setPixelSize(ScaleTruncated(14, s));
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setFixedHeight(ScaleTruncated(20, s));
    label->setFocusPolicy(Qt::NoFocus);
    count->setFont(font);
    count->setFixedHeight(ScaleTruncated(20, s));
    count->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    list->setObjectName(QStringLiteral("msg_list_icon"));
    list->setFixedSize(ScaleTruncated(16, s), ScaleTruncated(16, s));
    list->setIconSize(QSize(ScaleTruncated(16, s), ScaleTruncated(16, s)));
    list->setCursor(Qt::PointingHandCursor);
    list->setFocusPolicy(Qt::NoFocus);
    // Created without a parent, so the caller must add it to a widget or another layout for the
    // label to gain an owner.
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignLeft);
    row->addWidget(box, 0, Qt::AlignVCenter);
    row->addSpacing(ScaleTruncated(5, s));
    row->addWidget(label, 0, Qt::AlignVCenter);
    row->addStretch();
    row->addWidget(count);
    row->addSpacing(ScaleTruncated(5, s));
    row->addWidget(list);
    return row;
}
