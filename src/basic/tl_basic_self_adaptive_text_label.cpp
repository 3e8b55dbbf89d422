#include "tl_basic_self_adaptive_text_label.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

BasicSelfAdaptiveTextLabel::BasicSelfAdaptiveTextLabel(QWidget *parent)
    : BasicDpiAwareWidget<QTextEdit>(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setStyleSheet(QStringLiteral("border: none; background-color: white;"));
    document()->setDocumentMargin(0);
    viewport()->setCursor(Qt::ArrowCursor);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

BasicSelfAdaptiveTextLabel::~BasicSelfAdaptiveTextLabel() = default;

void BasicSelfAdaptiveTextLabel::SetText(const QString &text)
{
    setPlainText(text);
    text_ = text;
    adjustSize();
}

QSize BasicSelfAdaptiveTextLabel::sizeHint() const
{
    // The document lays a line out in fractional advances, which can come
    // to a little more than the font metrics' whole pixels: narrower than
    // that, a one-line text would wrap.
    document()->setTextWidth(-1);
    const int textWidth =
        qMax(fontMetrics().horizontalAdvance(text_), static_cast<int>(std::ceil(document()->idealWidth())));
    int w = minimumWidth();
    if (w == 0)
        w = qMin(maximumWidth(), textWidth);
    document()->setTextWidth(w);
    const int h = qMin(maximumHeight(), document()->size().toSize().height());
    return QSize(w, h);
}

QSize BasicSelfAdaptiveTextLabel::minimumSizeHint() const
{
    return sizeHint();
}

void BasicSelfAdaptiveTextLabel::wheelEvent(QWheelEvent *event)
{
    // Neither this edit nor a scroll area around it scrolls.
    event->accept();
}

void BasicSelfAdaptiveTextLabel::resizeEvent(QResizeEvent *event)
{
    if (wordWrapMode() != QTextOption::NoWrap)
        return;
    setPlainText(fontMetrics().elidedText(text_, Qt::ElideRight, event->size().width()));
}
