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
    bool addressFound = false;
    QString html = TextToHtmlWithLinks(text.toHtmlEscaped(), &addressFound, 0);
    links_ = addressFound;
    if (addressFound) {
        html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        document_->setHtml(html);
    } else {
        document_->setPlainText(text);
    }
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
    QFont scaled = font();
    scaled.setPixelSize(ScaleTruncated(pixelSize, GetDpiScaleFactor()));
    setFont(scaled);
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
    if (event->type() == QEvent::FontChange) {
        document_->setDefaultFont(font());
        FitHeight();
    }
    QWidget::changeEvent(event);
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
    // As tall as its text, with the room a text view kept under it.
    const int frame = boxed_ ? 2 * kBoxFrame : 0;
    setFixedHeight(static_cast<int>(document_->size().height()) + 3 + frame);
}
