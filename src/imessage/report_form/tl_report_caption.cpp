/*
 * Paints a text document as a widget and handles its mouse and keyboard input itself. Changes of
 * text, font, width or box end in FitHeight, which fixes the widget's height from the laid-out
 * document. Mouse and keyboard both select through Select, and selection_ is what painting,
 * copying and link stepping read. A plain release does not emit Clicked at once: it starts click_
 * and an application-wide event filter, and TellWaitingClick ends both before emitting, whether
 * the timer, the filter or a later release calls it. A double click drops the waiting click
 * instead.
 */
#include "tl_report_caption.h"

#include "tl_dpi_scale.h"
#include "tl_web_address_links.h"
#include "tl_web_address_opener.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QtMath>

namespace {

// The box's frame: the text sits inside it.
constexpr int kBoxFrame = 1;

// Positions are document positions, with end exclusive: a link of 4 characters at 5 has start 5
// and end 9.
struct LinkSpan
{
    int start;
    int end;
    QString href;
};

// The links of the document in text order, each over its whole span.
QList<LinkSpan> LinksOf(const QTextDocument *document)
{
    QList<LinkSpan> links;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            if (href.isEmpty())
                continue;
            const int end = fragment.position() + fragment.length();
            // A link whose format changes midway arrives as several fragments. Touching ones with
            // the same address are joined: 5 to 9 and 9 to 14 become 5 to 14, so Tab stops there
            // once. Pieces in different blocks stay apart, as the block separator takes a position
            // between them.
            if (!links.isEmpty() && links.last().href == href && links.last().end == fragment.position())
                links.last().end = end;
            else
                links.append({fragment.position(), end, href});
        }
    }
    return links;
}

} // namespace

TLReportCaption::TLReportCaption(QWidget *parent)
    : QWidget(parent)
    , document_(new QTextDocument(this))
    , colour_(palette().color(QPalette::Text))
{
    // The text is replaced as a whole and never edited by the user, so an undo history would only
    // cost memory.
    document_->setUndoRedoEnabled(false);
    document_->setDefaultFont(font());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::ClickFocus);
}

TLReportCaption::~TLReportCaption() = default;

void TLReportCaption::SetShowText(const QString &text)
{
    shown_ = text;
    const QString html = ShownTextAsLinkedHtml(text);
    // A null result means plain text, which setPlainText shows literally, markup characters
    // included. links_ has to be set before TextChanged, which derives the focus policy from it.
    links_ = !html.isNull();
    if (links_)
        document_->setHtml(html);
    else
        document_->setPlainText(text);
    TextChanged();
}

void TLReportCaption::setPlainText(const QString &text)
{
    links_ = false;
    document_->setPlainText(text);
    TextChanged();
}

void TLReportCaption::TextChanged()
{
    // The old cursor belongs to the previous text; a null one makes the next Select start afresh
    // on the document.
    selection_ = QTextCursor();
    keyboard_link_.clear();
    setFocusPolicy(links_ ? Qt::StrongFocus : Qt::ClickFocus);
    FitHeight();
    update();
}

QString TLReportCaption::SelectedText() const
{
    // Going through a document fragment gives ordinary line breaks, where the cursor's own
    // selectedText would give Unicode paragraph separators.
    return selection_.hasSelection() ? QTextDocumentFragment(selection_).toPlainText() : QString();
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

// Starts from the widget's font and replaces its size only if one was set, so a later change of
// family keeps the caption's size. pixel_size_ is already scaled and must not be scaled again.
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
    // With width 300, narrower set and scale 1.5, the caption is 450 pixels wide and its text is
    // laid out at 441.
    SetWidthAndTextWidth(ScaleTruncated(width, s), ScaleTruncated(narrower ? width - 6 : width, s));
}

void TLReportCaption::SetWidthAndTextWidth(int width, qreal textWidth)
{
    setFixedWidth(width);
    // The text width decides the wrapping and so the height; it has to be set before FitHeight
    // measures.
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
    // The document does not follow the widget's font by itself. ApplyFont changes only the
    // document's font, so it does not bring this event back.
    if (event->type() == QEvent::FontChange)
        ApplyFont();
    QWidget::changeEvent(event);
}

void TLReportCaption::showEvent(QShowEvent *event)
{
    // A negative text width means none was set, the case FitHeight puts off while hidden. Qt
    // already counts the widget as visible during this event, so the call now goes through.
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
        // The half-pixel inset centres the one-pixel outline on whole pixels, which keeps it sharp
        // and inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
        // Moves the text inside the frame. InText takes the same offset off mouse points and
        // CursorRect adds it, so the three must change together.
        painter.translate(kBoxFrame, kBoxFrame);
    }
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, colour_);
    if (selection_.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selected;
        selected.cursor = selection_;
        selected.format.setBackground(palette().brush(QPalette::Highlight));
        selected.format.setForeground(palette().brush(QPalette::HighlightedText));
        context.selections.append(selected);
    }
    document_->documentLayout()->draw(&painter, context);
}

QPoint TLReportCaption::InText(const QPoint &point) const
{
    return boxed_ ? point - QPoint(kBoxFrame, kBoxFrame) : point;
}

int TLReportCaption::PositionAt(const QPoint &point) const
{
    // A fuzzy hit takes the nearest position, so a drag beyond the text still selects; qMax covers
    // the -1 of no hit.
    return qMax(0, document_->documentLayout()->hitTest(InText(point), Qt::FuzzyHit));
}

QString TLReportCaption::AnchorAt(const QPoint &point) const
{
    return links_ ? document_->documentLayout()->anchorAt(InText(point)) : QString();
}

void TLReportCaption::Select(int anchor, int position)
{
    if (selection_.isNull())
        selection_ = QTextCursor(document_);
    // The first call moves both ends, the second only the position. Equal arguments leave an empty
    // selection that marks where a drag begins.
    selection_.setPosition(anchor);
    selection_.setPosition(position, QTextCursor::KeepAnchor);
    update();
}

void TLReportCaption::Copy() const
{
    const QString selected = SelectedText();
    // With nothing selected the clipboard keeps what it held.
    if (!selected.isEmpty())
        QGuiApplication::clipboard()->setText(selected);
}

void TLReportCaption::mousePressEvent(QMouseEvent *event)
{
    // Other buttons leave the selection alone, so a right click can still copy it from the menu.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A click still waiting stays so: this press may be a double click's.
    double_clicked_ = false;
    pressed_link_ = AnchorAt(event->pos());
    // The mouse takes over from the keyboard: Return no longer opens the link Tab had reached.
    keyboard_link_.clear();
    const int at = PositionAt(event->pos());
    Select(at, at);
    event->accept();
}

void TLReportCaption::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || selection_.isNull()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // The anchor stays where the press put it and only the other end follows the pointer, so
    // dragging back shrinks the selection.
    Select(selection_.anchor(), PositionAt(event->pos()));
    event->accept();
}

void TLReportCaption::mouseReleaseEvent(QMouseEvent *event)
{
    // A click on a link opens it; a drag that began on it only selects.
    const QString anchor = AnchorAt(event->pos());
    const bool dragged = selection_.hasSelection();
    // A press that began on one link and ended on another opens neither; a press that began on no
    // link does not bar opening.
    const bool clicked = pressed_link_.isEmpty() || anchor == pressed_link_;
    pressed_link_.clear();
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Qt sends press, release, double click, release. The flag is taken and reset here, so the
    // last release of the four starts no new wait.
    const bool endsDoubleClick = double_clicked_;
    double_clicked_ = false;
    if (!anchor.isEmpty() && clicked && !dragged) {
        OpenWebAddressOutside(QUrl(anchor));
        event->accept();
        return;
    }
    // A second click too slow or too far to be a double click.
    if (click_.isActive() && !endsDoubleClick)
        TellWaitingClick();
    if (!dragged && !endsDoubleClick && anchor.isEmpty()) {
        // A new wait begins only after an earlier one has been told above, so two plain clicks in
        // a row give two signals.
        click_.start(QApplication::doubleClickInterval(), this);
        qApp->installEventFilter(this);
    }
    QWidget::mouseReleaseEvent(event);
}

void TLReportCaption::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // The first click of the pair is dropped without a signal, and the filter goes with the timer
    // that needed it.
    click_.stop();
    qApp->removeEventFilter(this);
    double_clicked_ = true;
    QTextCursor word(document_);
    word.setPosition(PositionAt(event->pos()));
    word.select(QTextCursor::WordUnderCursor);
    Select(word.anchor(), word.position());
    event->accept();
}

void TLReportCaption::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        Copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        keyboard_link_.clear();
        // characterCount includes the final block separator, so the last valid position is one
        // less: "abc" counts 4 and is selected from 0 to 3.
        Select(0, document_->characterCount() - 1);
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !keyboard_link_.isEmpty()) {
        OpenWebAddressOutside(QUrl(keyboard_link_));
    } else {
        // The base class ignores the key, which lets it travel on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TLReportCaption::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    // popup returns at once, so the menu has to outlive this method and deletes itself on closing.
    // The link action keeps its own copy of the address for the same reason.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString link = AnchorAt(event->pos());
    if (!link.isEmpty())
        menu->addAction(tr("Copy &Link Location"), this, [link] { QGuiApplication::clipboard()->setText(link); });
    QAction *copy = menu->addAction(tr("&Copy"), this, &TLReportCaption::Copy);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(selection_.hasSelection());
    QAction *all = menu->addAction(tr("Select All"), this, [this] { Select(0, document_->characterCount() - 1); });
    all->setShortcut(QKeySequence::SelectAll);
    menu->popup(event->globalPos());
    event->accept();
}

void TLReportCaption::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != click_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    TellWaitingClick();
}

bool TLReportCaption::eventFilter(QObject *watched, QEvent *event)
{
    // Whatever the user does next elsewhere (Send, Back, another answer, a
    // key, closing the form's window) comes after the click and finds the
    // option as it chose it. Another window closing (a tool tip at the
    // second press of a double click) is nothing the user did.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        // Presses on the caption itself are left to its mouse handlers, which must tell a double
        // click from a second click. The widget test skips the same event on its way through the
        // window object.
        if (watched != this && watched->isWidgetType() && click_.isActive())
            TellWaitingClick();
        break;
    case QEvent::Close:
        if (watched == window() && click_.isActive())
            TellWaitingClick();
        break;
    default:
        break;
    }
    // The filter only observes: the event goes on to its receiver after the waiting click has been
    // told.
    return QWidget::eventFilter(watched, event);
}

// The timer repeats until stopped, so it is stopped first. Stopping and removing the filter before
// the signal also means that events a receiver causes find no waiting click and cannot tell it
// twice.
void TLReportCaption::TellWaitingClick()
{
    click_.stop();
    qApp->removeEventFilter(this);
    emit Clicked();
}

void TLReportCaption::focusInEvent(QFocusEvent *event)
{
    // Tab comes in on the first link, Shift+Tab on the last.
    if (links_ && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)) {
        // A null selection makes StepToLink search from outside the text, before its start or
        // after its end.
        selection_ = QTextCursor();
        StepToLink(event->reason() == Qt::TabFocusReason);
    }
    QWidget::focusInEvent(event);
}

void TLReportCaption::focusOutEvent(QFocusEvent *event)
{
    // The selection stays while its context menu is open or the window is
    // away, as a text view keeps it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        selection_ = QTextCursor();
        keyboard_link_.clear();
        update();
    }
    QWidget::focusOutEvent(event);
}

bool TLReportCaption::focusNextPrevChild(bool next)
{
    // True keeps the focus here on another link. Once no link is left in that direction, the base
    // class moves the focus on to another widget.
    if (links_ && hasFocus() && StepToLink(next))
        return true;
    return QWidget::focusNextPrevChild(next);
}

bool TLReportCaption::StepToLink(bool next)
{
    // Forward search starts one before the selection's end, so a link touching the current one is
    // found: after 5 to 9, from is 8 and a link starting at 9 qualifies. With no selection, -1
    // lets a link at position 0 qualify.
    const int from = selection_.isNull() ? (next ? -1 : document_->characterCount())
                                         : (next ? selection_.selectionEnd() - 1 : selection_.selectionStart());
    const QList<LinkSpan> links = LinksOf(document_);
    const LinkSpan *found = nullptr;
    for (const LinkSpan &link : links) {
        if (next && link.start > from) {
            found = &link;
            break;
        }
        // No break here: the links come in text order, so the last match kept is the nearest one
        // before the selection.
        if (!next && link.start < from)
            found = &link;
    }
    if (!found) {
        keyboard_link_.clear();
        return false;
    }
    keyboard_link_ = found->href;
    // The link and its selection must both be set before the scrolling below, since
    // ensureWidgetVisible asks inputMethodQuery for the cursor rectangle, which depends on them.
    Select(found->start, found->end);
    // A caption may be taller than the form's view: its link is shown, as a
    // text view keeps its cursor in view.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            area->ensureWidgetVisible(this);
            break;
        }
    }
    return true;
}

QRect TLReportCaption::CursorRect(int position) const
{
    const QTextBlock block = document_->findBlock(position);
    const QTextLayout *layout = block.layout();
    // Layout lines count positions from the start of their block, hence the subtraction; the
    // layout's own position then brings the result back to document coordinates.
    const QTextLine line = layout ? layout->lineForTextPosition(position - block.position()) : QTextLine();
    if (!line.isValid())
        return QRect();
    const QPointF at = layout->position() + QPointF(line.cursorToX(position - block.position()), line.y());
    const QPoint offset = boxed_ ? QPoint(kBoxFrame, kBoxFrame) : QPoint();
    return QRect(at.toPoint() + offset, QSize(1, qCeil(line.height())));
}

QVariant TLReportCaption::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Without a keyboard link the default answer stands, and the scroll area then treats the
    // caption as a whole.
    if (query == Qt::ImCursorRectangle && !keyboard_link_.isEmpty() && selection_.hasSelection()) {
        const QRect cursor = CursorRect(selection_.selectionStart());
        if (cursor.isValid())
            return cursor;
    }
    return QWidget::inputMethodQuery(query);
}

void TLReportCaption::FitHeight()
{
    // A hidden text without its width yet is laid out once the width comes,
    // or when it is shown without one.
    if (document_->textWidth() < 0 && !isVisible())
        return;
    // As tall as its text, with the room a text view kept under it.
    const int frame = boxed_ ? 2 * kBoxFrame : 0;
    // A document 41.6 pixels high in a box gives 41 + 3 + 2 = 46.
    setFixedHeight(static_cast<int>(document_->size().height()) + 3 + frame);
}
