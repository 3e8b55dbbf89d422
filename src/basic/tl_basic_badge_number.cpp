#include "tl_basic_badge_number.h"

#include "tl_basic_dpi_aware_layout.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kBadgeRed(250, 40, 40, 255);

} // namespace

BasicBadgeNumber::BasicBadgeNumber(int count, int, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , count_(count)
    , button_(new BasicDpiAwareWidget<QPushButton>(this))
{
    button_->setAttribute(Qt::WA_TransparentForMouseEvents);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setStyleSheet(QStringLiteral("background-color: none; border: none;"));
    auto *layout = new BasicDpiAwareLayout<QHBoxLayout>(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button_);
    SetBadgeSize(9);
}

BasicBadgeNumber::BasicBadgeNumber(int unused, QWidget *parent)
    : BasicBadgeNumber(-1, unused, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

BasicBadgeNumber::~BasicBadgeNumber() = default;

void BasicBadgeNumber::SetNumber(int count)
{
    count_ = count;
    QString text;
    if (count != -1) {
        // Read as unsigned: every other negative count shows "99+" as well.
        const uint shown = static_cast<uint>(count);
        text = shown > 99 ? QStringLiteral("%1+").arg(99) : QString::number(shown);
    }
    button_->setIcon(PaintBadgeIcon(text));
    if (count == 0)
        QWidget::setVisible(false);
    else if (may_show_ && isHidden())
        QWidget::setVisible(true);
}

int BasicBadgeNumber::GetNumber() const
{
    return count_;
}

void BasicBadgeNumber::SetBadgeSize(int h)
{
    SetScaledFixedSize(h + 8, h);
    button_->SetScaledFixedSize(h + 8, h);
    button_->SetScaledIconSize(QSize(h + 8, h));
    badge_size_ = ScaleSize(QSize(h + 8, h), GetDpiScaleFactor());
    SetNumber(count_);
}

void BasicBadgeNumber::SetCircleAlignment(int alignment)
{
    circle_alignment_ = alignment;
}

void BasicBadgeNumber::ShowBadge()
{
    setVisible(true);
}

void BasicBadgeNumber::HideBadge()
{
    setVisible(false);
}

void BasicBadgeNumber::setVisible(bool visible)
{
    may_show_ = visible;
    if (!visible || count_ != 0)
        QWidget::setVisible(visible);
}

QIcon BasicBadgeNumber::PaintBadgeIcon(const QString &text) const
{
    const double factor = GetDpiScaleFactor();
    const int w = badge_size_.width();
    const int h = badge_size_.height();
    QPixmap red(w, h);
    red.fill(kBadgeRed);
    QPixmap badge(w, h);
    badge.fill(Qt::transparent);

    QPainter painter(&badge);
    painter.setRenderHint(QPainter::Antialiasing);
    QRect area(0, 0, w, h);
    if (text.length() <= 2) {
        const int inset = ScaleTruncated(8, factor);
        area.setWidth(w - inset);
        area.moveLeft(circle_alignment_ == 1 ? 0 : inset);
        QPainterPath circle;
        circle.addEllipse(area);
        painter.setClipPath(circle);
        painter.drawPixmap(area, red);
    } else {
        QPainterPath pill;
        pill.addRoundedRect(area, h / 2, h / 2);
        painter.fillPath(pill, kBadgeRed);
    }
    if (!text.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(ScaleTruncated(12, factor));
        // A number wider than its circle or pill is drawn smaller, never cut.
        const int room = area.width() - h / 4;
        while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > room)
            font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(area, Qt::AlignCenter, text);
    }
    painter.end();
    return QIcon(badge);
}
