#include "tl_report_caption.h"

#include "tl_dpi_scale.h"
#include "tl_web_address_links.h"
#include "tl_web_address_opener.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

namespace {

// The box's frame: the text sits inside it.
constexpr int kBoxFrame = 1;

} // namespace

TLReportCaption::TLReportCaption(QWidget *parent)
    : QWidget(parent)
    , document_(new QTextDocument(this))
    , colour_(palette().color(QPalette::Text))
{
    document_->setUndoRedoEnabled(false);
    document_->setDefaultFont(font());
    setCursor(Qt::PointingHandCursor);
}

TLReportCaption::~TLReportCaption() = default;

void TLReportCaption::SetShowText(const QString &text)
{
    shown_ = text;
    const QString html = ShownTextAsLinkedHtml(text);
    links_ = !html.isNull();
    if (links_)
        document_->setHtml(html);
    else
        document_->setPlainText(text);
    FitHeight();
}

void TLReportCaption::setPlainText(const QString &text)
{
    links_ = false;
    document_->setPlainText(text);
    FitHeight();
}

QString TLReportCaption::toPlainText() const
{
    return document_->toPlainText();
}

void TLReportCaption::SetFontPixelSizeScaled(int pixelSize)
{
    // Only the text takes the size: the widget's own font would be resolved
    // and sent to it once more for every caption of the form.
    pixel_size_ = ScaleTruncated(pixelSize, GetDpiScaleFactor());
    ApplyFont();
}

void TLReportCaption::ApplyFont()
{
    QFont shown = font();
    if (pixel_size_ > 0)
        shown.setPixelSize(pixel_size_);
    document_->setDefaultFont(shown);
    FitHeight();
}

void TLReportCaption::SetFixedWidthScaled(int width, bool narrower)
{
    const double s = GetDpiScaleFactor();
    SetWidthAndTextWidth(ScaleTruncated(width, s), ScaleTruncated(narrower ? width - 6 : width, s));
}

void TLReportCaption::SetWidthAndTextWidth(int width, qreal textWidth)
{
    setFixedWidth(width);
    document_->setTextWidth(textWidth);
    FitHeight();
}

void TLReportCaption::SetTextColor(const QColor &colour)
{
    colour_ = colour;
    update();
}

void TLReportCaption::SetBoxed(bool boxed)
{
    boxed_ = boxed;
    FitHeight();
}

void TLReportCaption::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        ApplyFont();
    QWidget::changeEvent(event);
}

void TLReportCaption::showEvent(QShowEvent *event)
{
    if (document_->textWidth() < 0)
        FitHeight();
    QWidget::showEvent(event);
}

void TLReportCaption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (boxed_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(219, 219, 219));
        painter.setBrush(QColor(245, 245, 245));
        const qreal r = 6 * GetDpiScaleFactor();
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
        painter.translate(kBoxFrame, kBoxFrame);
    }
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, colour_);
    document_->documentLayout()->draw(&painter, context);
}

void TLReportCaption::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint inText = boxed_ ? event->pos() - QPoint(kBoxFrame, kBoxFrame) : event->pos();
    const QString anchor = links_ ? document_->documentLayout()->anchorAt(inText) : QString();
    if (event->button() == Qt::LeftButton && !anchor.isEmpty()) {
        OpenWebAddressOutside(QUrl(anchor));
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TLReportCaption::FitHeight()
{
    // A hidden text without its width yet is laid out once the width comes,
    // or when it is shown without one.
    if (document_->textWidth() < 0 && !isVisible())
        return;
    // As tall as its text, with the room a text view kept under it.
    const int frame = boxed_ ? 2 * kBoxFrame : 0;
    setFixedHeight(static_cast<int>(document_->size().height()) + 3 + frame);
}
