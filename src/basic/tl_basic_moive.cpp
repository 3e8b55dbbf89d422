/*
 * Draws a translucent rounded square with a label centred on it that plays a GIF. The constructor
 * only prepares the movie, and SetPlaying starts and stops it. paintEvent draws just the backdrop,
 * since the label paints the frames itself.
 */
#include "tl_basic_moive.h"

#include "tl_basic_dpi_aware_layout.h"

#include <QHBoxLayout>
#include <QMovie>
#include <QPainter>

TLBasicMoive::TLBasicMoive(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , movie_(new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this))
    , label_(new BasicDpiAwareWidget<QLabel>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    SetScaledFixedSize(50, 50);
    movie_->setScaledSize(ScaleSize(QSize(25, 25), GetDpiScaleFactor()));

    label_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    label_->SetScaledFixedSize(25, 25);
    label_->setMovie(movie_);

    auto *layout = new BasicDpiAwareLayout<QHBoxLayout>(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The label was created without a parent; adding it to this widget's layout makes the widget
    // its owner.
    layout->addWidget(label_, 0, Qt::AlignCenter);
}

TLBasicMoive::~TLBasicMoive() = default;

void TLBasicMoive::SetPlaying(bool playing)
{
    // start() does nothing on a running movie, so a repeated true does not restart the turn.
    if (playing)
        movie_->start();
    else
        movie_->stop();
}

void TLBasicMoive::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(QColor(0, 0, 0, 10), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QColor(0, 0, 0, 69));
    // At a scale factor of 1.5 the radius is 7.5.
    const double radius = 5 * GetDpiScaleFactor();
    painter.drawRoundedRect(QRect(0, 0, width(), height()), radius, radius, Qt::AbsoluteSize);
}
