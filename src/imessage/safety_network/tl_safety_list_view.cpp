/*
 * Lays out a scrolling column of rows and a centred text in one layout, showing one or the other.
 * A derived class creates its rows under ListContent(), adds them to list_layout_ and reports the
 * new count through ShowEmptyStateFor, since rows are not counted here.
 */
#include "tl_safety_list_view.h"

#include "tl_label.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TLSafetyListView::TLSafetyListView(const QString &emptyText, int stretchBelowRows, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , list_layout_(new QVBoxLayout())
    , scroll_area_(new BasicDpiAwareWidget<QScrollArea>(this))
    , list_content_(new QWidget(scroll_area_))
    , empty_state_(new QWidget(this))
{
    const double s = dpi_scale_;
    list_layout_->setSpacing(ScaleTruncated(20, s));
    list_layout_->setContentsMargins(ScaleTruncated(10, s), 0, ScaleTruncated(10, s), 0);
    auto *content = new QVBoxLayout(list_content_);
    content->setSpacing(0);
    content->setContentsMargins(0, 0, 0, 0);
    // This gap lies outside list_layout_, so it stays above the first row and does not scale with
    // the number of rows.
    content->addSpacing(ScaleTruncated(20, s));
    content->addLayout(list_layout_);
    // The scroll area stretches its content to the viewport; this stretch takes up spare height so
    // that a few rows need not spread out.
    content->addStretch(stretchBelowRows);
    scroll_area_->setWidget(list_content_);
    scroll_area_->setWidgetResizable(true);
    scroll_area_->setAutoFillBackground(true);
    scroll_area_->setStyleSheet(QStringLiteral("background: rgb(255,255,255);border: none;"));
    scroll_area_->horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:horizontal{border: none;background-color: transparent; width: 0px;}"));

    auto *label = new TLLabel(empty_state_);
    label->setText(emptyText);
    QFont small(font());
    small.setPixelSize(ScaleTruncated(12, s));
    label->setFont(small);
    label->setStyleSheet(QStringLiteral("color: #717980;"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setCursor(Qt::ArrowCursor);
    auto *empty = new QVBoxLayout(empty_state_);
    empty->setSpacing(0);
    empty->setContentsMargins(0, 0, 0, 0);
    empty->addSpacing(ScaleTruncated(8, s));
    // The label takes the whole width and centres its text: aligned in the
    // layout, it would wrap at a guessed narrow width into a one-line height.
    empty->addWidget(label);
    empty->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_area_);
    layout->addWidget(empty_state_);
    // No row exists yet, so the view starts with the text.
    scroll_area_->hide();
}

TLSafetyListView::~TLSafetyListView() = default;

// Expects a count of zero or more; a negative one would hide both widgets.
void TLSafetyListView::ShowEmptyStateFor(int rows)
{
    scroll_area_->setVisible(rows > 0);
    empty_state_->setVisible(rows == 0);
}

void TLSafetyListView::PaintRowOutline(QWidget *row)
{
    // Painting on a widget is valid only during its paint event, so the row has to call this from
    // there.
    QPainter painter(row);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(219, 219, 219), 1));
    painter.setBrush(Qt::NoBrush);
    // A pen 1 wide is centred on its path. Moving the path in by half a pixel, from 0.5 to 99.5 in
    // a row 100 wide, keeps the whole line inside the row.
    painter.drawRoundedRect(QRectF(row->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}
