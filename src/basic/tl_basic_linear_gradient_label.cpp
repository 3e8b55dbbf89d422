#include "tl_basic_linear_gradient_label.h"

#include "tl_rich_text_tool_tip.h"

#include <QAbstractTextDocumentLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTextDocument>
#include <QTextDocumentFragment>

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
    if (width() >= fontMetrics().horizontalAdvance(ShownText()))
        return false;
    emit SigTextOutOfBoundary();
    return true;
}

void BasicLinearGradientLabel::UpdateToolTip(const QString &text)
{
    if (textFormat() == Qt::RichText)
        return;
    SetRichTextToolTip(this, IsTextOutOfBoundary() ? text : QString());
}

QString BasicLinearGradientLabel::ShownText() const
{
    return textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(text()).toPlainText() : text();
}

void BasicLinearGradientLabel::drawText(QPainter &painter) const
{
    const QRect area = contentsRect();
    if (textFormat() == Qt::RichText) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(font());
        QTextOption oneLine(alignment());
        oneLine.setWrapMode(QTextOption::NoWrap);
        document.setDefaultTextOption(oneLine);
        document.setHtml(text());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette();
        context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
        painter.save();
        painter.translate(area.left(), area.top() + (area.height() - document.size().height()) / 2);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        return;
    }
    // Laid out and aligned in the label's direction, not the text's: a
    // right-to-left name starts at the same edge as every other, and a line
    // that starts right-to-left keeps its start in view, faded or not (a
    // painter on a pixmap would take the direction of the first letter).
    // A right-to-left text too long for the label shows its start, with the
    // ellipsis at its logical end.
    const bool elided = ElidesRightToLeft();
    painter.setLayoutDirection(elided ? Qt::RightToLeft : layoutDirection());
    painter.setFont(font());
    const QString shown = elided ? fontMetrics().elidedText(text(), Qt::ElideRight, area.width()) : text();
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}

// A plain text of right-to-left letters only: where it does not fit it
// could only fade out at its start, so it is cut at its end instead.
bool BasicLinearGradientLabel::ElidesRightToLeft() const
{
    if (textFormat() == Qt::RichText)
        return false;
    bool rightToLeft = false;
    for (const QChar c : text()) {
        switch (c.direction()) {
        case QChar::DirL:
            return false;
        case QChar::DirR:
        case QChar::DirAL:
            rightToLeft = true;
            break;
        default:
            break;
        }
    }
    return rightToLeft && contentsRect().width() < fontMetrics().horizontalAdvance(text());
}

void BasicLinearGradientLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!IsTextOutOfBoundary() || ElidesRightToLeft()) {
        QPainter painter(this);
        drawText(painter);
        return;
    }
    // The text itself fades out, so that whatever lies beneath it (a row's
    // hover or selection colour) shows through the fade.
    const qreal ratio = devicePixelRatioF();
    QPixmap faded(size() * ratio);
    faded.setDevicePixelRatio(ratio);
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    drawText(painter);
    const int w = width();
    QLinearGradient fade(0.85 * w, 0, w, 0);
    fade.setColorAt(0, Qt::black);
    fade.setColorAt(0.95, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(rect(), fade);
    painter.end();
    QPainter(this).drawPixmap(0, 0, faded);
}

void BasicLinearGradientLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    UpdateToolTip(text());
}
