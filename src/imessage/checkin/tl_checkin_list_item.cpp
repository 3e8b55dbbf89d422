/*
 * Base for check-in rows: it creates and styles the three labels, reports presses with the stored
 * check-in, and asks the subclass to wrap the subject again whenever the row's size changes.
 */
#include "tl_checkin_list_item.h"

#include "tl_dpi_scale.h"

TLCheckinListItem::TLCheckinListItem(QWidget *parent, int subjectPixels, int senderPixels, int timePixels)
    : BasicDpiAwareWidget<QWidget>(parent)
    , subject_label_(new BasicDpiAwareWidget<QLabel>(this))
    , sender_label_(new BasicDpiAwareWidget<QLabel>(this))
    , time_label_(new BasicDpiAwareWidget<QLabel>(this))
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Same order as the label list in the loop below, which walks both in step; reorder one and
    // the sizes land on the wrong labels.
    const int pixels[] = {subjectPixels, senderPixels, timePixels};
    int index = 0;
    // Service texts are never read as markup.
    for (QLabel *label : {subject_label_, sender_label_, time_label_}) {
        label->setTextFormat(Qt::PlainText);
        QFont labelFont = font();
        labelFont.setPixelSize(ScaleTruncated(pixels[index++], dpi_scale_));
        label->setFont(labelFont);
    }
    subject_label_->setWordWrap(true);
}

TLCheckinListItem::~TLCheckinListItem() = default;

// The row owns the line, but the subclass has to place it in its layout.
QWidget *TLCheckinListItem::MakeSeparator()
{
    auto *separator = new QWidget(this);
    separator->setFixedHeight(1);
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setStyleSheet(QStringLiteral("background-color: #dadada"));
    return separator;
}

// Reacts to the press of any mouse button, without waiting for the release.
void TLCheckinListItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    EmitClicked();
}

void TLCheckinListItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    WrapSubject();
}
