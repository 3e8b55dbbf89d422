#include "tl_package_bubble.h"

#include "tl_text_highly_adaptive.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextDocument>
#include <QtMath>

namespace {

const QColor kSentColour(0xD6, 0xEC, 0xFF);
const QColor kReceivedColour(0xF0, 0xF0, 0xF0);
constexpr int kPadding = 10;

} // namespace

TLPackageBubble::TLPackageBubble(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , text_view_(new TLTextHighlyAdaptive(this))
    , status_icon_(new QPushButton(this))
    , spinner_label_(new QLabel(this))
    , spinner_(new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this))
{
    const double scale = dpi_scale_;
    text_view_->SetFontPixelSizeScaled(14);
    text_view_->SetLinksOpenOutside(true);
    text_view_->viewport()->installEventFilter(this);
    status_icon_->setFlat(true);
    status_icon_->setCursor(Qt::PointingHandCursor);
    status_icon_->setFocusPolicy(Qt::NoFocus);
    status_icon_->setIcon(QIcon(QStringLiteral(":/common/failed_bar.png")));
    status_icon_->setIconSize(ScaleSize(QSize(18, 18), scale));
    status_icon_->setFixedSize(ScaleSize(QSize(18, 18), scale));
    status_icon_->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    status_icon_->hide();
    spinner_->setScaledSize(ScaleSize(QSize(18, 18), scale));
    spinner_label_->setMovie(spinner_);
    spinner_label_->setFixedSize(ScaleSize(QSize(18, 18), scale));
    spinner_label_->hide();
    connect(status_icon_, &QPushButton::clicked, this, &TLPackageBubble::SigResendClicked);
}

TLPackageBubble::~TLPackageBubble() = default;

void TLPackageBubble::SetupContent(int packageKind, int rowKind, qint64 groupId, bool reportFlag)
{
    Q_UNUSED(packageKind);
    Q_UNUSED(groupId);
    Q_UNUSED(reportFlag);
    row_kind_ = rowKind;
    Fit();
}

void TLPackageBubble::SetStatusIconVisible(bool visible)
{
    status_icon_->setVisible(visible);
    Fit();
}

void TLPackageBubble::SetSendingAnimation(bool on)
{
    spinner_label_->setVisible(on);
    if (on)
        spinner_->start();
    else
        spinner_->stop();
    Fit();
}

bool TLPackageBubble::IsStatusIconVisible() const
{
    return !status_icon_->isHidden();
}

bool TLPackageBubble::IsSending() const
{
    return !spinner_label_->isHidden();
}

void TLPackageBubble::SetMaximumTextWidth(int width)
{
    max_width_ = qMax(40, width);
    Fit();
}

void TLPackageBubble::SetPackageText(const QString &text, int)
{
    text_ = text;
    text_view_->SetShowText(text);
    Fit();
}

QString TLPackageBubble::GetSelectedText()
{
    const QString selected = text_view_->textCursor().selectedText();
    QTextCursor cursor = text_view_->textCursor();
    cursor.clearSelection();
    text_view_->setTextCursor(cursor);
    // The view gives line breaks of a selection as paragraph separators.
    return QString(selected).replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

QString TLPackageBubble::GetPlainText() const
{
    return text_;
}

// The text takes what it needs up to the maximum width; the status marks
// stand beside the bubble, on the side away from the sender's edge.
void TLPackageBubble::Fit()
{
    const double scale = dpi_scale_;
    const int padding = ScaleTruncated(kPadding, scale);
    const int mark = ScaleTruncated(18 + 4, scale);
    QTextDocument *document = text_view_->document();
    document->setTextWidth(-1);
    const int natural = qCeil(document->idealWidth()) + ScaleTruncated(2, scale);
    const int textWidth = qMin(ScaleTruncated(max_width_, scale), natural);
    text_view_->setFixedWidth(textWidth);
    document->setTextWidth(textWidth);
    text_view_->ontextAreaChanged();
    const int textHeight = text_view_->height();
    const int marks = (!status_icon_->isHidden() || !spinner_label_->isHidden()) ? mark : 0;
    const int bubbleLeft = row_kind_ == 2 ? marks : 0;
    text_view_->move(bubbleLeft + padding, padding);
    const int markX = row_kind_ == 2 ? 0 : textWidth + 2 * padding + ScaleTruncated(4, scale);
    const int markY = padding + (textHeight - status_icon_->height()) / 2;
    status_icon_->move(markX, markY);
    spinner_label_->move(markX, markY);
    setFixedSize(textWidth + 2 * padding + marks, textHeight + 2 * padding);
    update();
}

void TLPackageBubble::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect bubble = text_view_->geometry().adjusted(-ScaleTruncated(kPadding, dpi_scale_), -ScaleTruncated(kPadding, dpi_scale_),
                                                         ScaleTruncated(kPadding, dpi_scale_), ScaleTruncated(kPadding, dpi_scale_));
    QPainterPath path;
    path.addRoundedRect(bubble, 8, 8);
    painter.fillPath(path, row_kind_ == 2 ? kSentColour : kReceivedColour);
}

void TLPackageBubble::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit SigBubbleRightClicked();
    BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
}

bool TLPackageBubble::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == text_view_->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        emit SigBubbleRightClicked();
        return true;
    }
    return BasicDpiAwareWidget<QWidget>::eventFilter(watched, event);
}
