#include "tl_basic_linear_gradient_label.h"

#include "tl_rich_text_tool_tip.h"

#include <QLinearGradient>
#include <QPainter>

BasicLinearGradientLabel::BasicLinearGradientLabel(const QString &text, QWidget *parent)
    : BasicDpiAwareWidget<QLabel>(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

BasicLinearGradientLabel::~BasicLinearGradientLabel() = default;

void BasicLinearGradientLabel::SetText(const QString &text)
{
    // Arrows arrive escaped from the service; they are shown as arrows.
    QString shown = text;
    shown.replace(QStringLiteral("&gt;&gt;&gt;"), QStringLiteral(">>>"));
    shown.replace(QStringLiteral("&gt;&gt;"), QStringLiteral(">>"));
    setText(shown);
    UpdateToolTip(shown);
}

bool BasicLinearGradientLabel::IsTextOutOfBoundary()
{
    if (width() >= fontMetrics().horizontalAdvance(text()))
        return false;
    emit SigTextOutOfBoundary();
    return true;
}

void BasicLinearGradientLabel::UpdateToolTip(const QString &text)
{
    SetRichTextToolTip(this, IsTextOutOfBoundary() ? text : QString());
}

void BasicLinearGradientLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!IsTextOutOfBoundary())
        return;
    const QColor background = palette().color(QPalette::Window);
    const int w = width();
    QLinearGradient fade(0.85 * w, 0, w, 0);
    QColor clear = background;
    clear.setAlpha(0);
    QColor solid = background;
    solid.setAlpha(255);
    fade.setColorAt(0, clear);
    fade.setColorAt(0.95, solid);
    QPainter painter(this);
    painter.fillRect(static_cast<int>(0.85 * w), 0, static_cast<int>(0.15 * w) + 1, height(), fade);
}

void BasicLinearGradientLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    UpdateToolTip(text());
}
