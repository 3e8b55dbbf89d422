#include "tl_basic_window_outline.h"

#include "tl_basic_shadow_parameters.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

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

// Unveiled it covers only the window's edge, so that it never lies over a
// native child window (a video area, say) that would have to show through.
void BasicWindowOutline::Follow()
{
    if (veiled_)
        clearMask();
    else
        setMask(QRegion(rect()) - QRegion(rect().adjusted(2, 2, -2, -2)));
    setVisible(outlined_ || veiled_);
    if (isVisible())
        raise();
    update();
}

void BasicWindowOutline::resizeEvent(QResizeEvent *)
{
    Follow();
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
