#include "tl_basic_window_outline.h"

#include "tl_basic_shadow_parameters.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The rounded outline of the frameless windows (their mask has these radii).
constexpr qreal kCornerRadius = 11;
// The shadow window's veil: grey at half opacity.
const QColor kVeil(128, 128, 128, 128);

} // namespace

BasicWindowOutline::BasicWindowOutline(QWidget *window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void BasicWindowOutline::SetOutlined(bool outlined)
{
    outlined_ = outlined;
    Follow();
}

void BasicWindowOutline::SetVeiled(bool veiled)
{
    veiled_ = veiled;
    Follow();
}

void BasicWindowOutline::Follow()
{
    setVisible(outlined_ || veiled_);
    if (isVisible())
        raise();
    update();
}

void BasicWindowOutline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath edge;
    edge.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    if (veiled_)
        painter.fillPath(edge, kVeil);
    if (outlined_) {
        painter.setPen(QPen(BasicShadowColour(), 1));
        painter.drawPath(edge);
    }
}
