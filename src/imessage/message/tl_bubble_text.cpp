#include "tl_bubble_text.h"

#include "tl_line_clipped_text.h"
#include "tl_line_directions.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QtMath>

#include <limits>
#include <optional>
#include <utility>

namespace {

// A document's margin and text option, as a new document has them.
struct DocumentDefaults
{
    qreal margin;
    QTextOption option;
};

const DocumentDefaults &Defaults()
{
    static const DocumentDefaults defaults = [] {
        const QTextDocument document;
        return DocumentDefaults{document.documentMargin(), document.defaultTextOption()};
    }();
    return defaults;
}

// Characters a document keeps as structure or objects, not as text.
bool IsStructureOrControl(QChar c)
{
    return c == QChar::ObjectReplacementCharacter || c.unicode() == 0xfdd0 || c.unicode() == 0xfdd1 ||
           c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c.category() == QChar::Other_Control;
}

// What a document holds for markup of escaped characters and line breaks
// ("<br />"): the characters decoded, each break a line separator. Nothing
// where the document would hold something else: other tags or entities, or
// white space it folds or drops (runs of it, other kinds, at the start or
// end, beside a line break).
std::optional<QString> ParagraphOfMarkup(const QString &markup)
{
    static const QLatin1String kLineBreak("<br />");
    static const std::pair<QLatin1String, QChar> kEntities[] = {{QLatin1String("&amp;"), QLatin1Char('&')},
                                                                {QLatin1String("&lt;"), QLatin1Char('<')},
                                                                {QLatin1String("&gt;"), QLatin1Char('>')},
                                                                {QLatin1String("&quot;"), QLatin1Char('"')}};
    QString text;
    text.reserve(markup.size());
    const auto endsInSpaceOrBreak = [&] {
        return text.isEmpty() || text.back() == QLatin1Char(' ') || text.back() == QChar::LineSeparator;
    };
    for (int i = 0; i < markup.size(); ++i) {
        const QChar c = markup.at(i);
        if (c == QLatin1Char('&')) {
            const QStringRef rest = markup.midRef(i);
            bool known = false;
            for (const auto &[entity, character] : kEntities) {
                if (rest.startsWith(entity)) {
                    text += character;
                    i += entity.size() - 1;
                    known = true;
                    break;
                }
            }
            if (!known)
                return std::nullopt;
        } else if (c == QLatin1Char('<')) {
            if (!markup.midRef(i).startsWith(kLineBreak) || endsInSpaceOrBreak())
                return std::nullopt;
            text += QChar(QChar::LineSeparator);
            i += kLineBreak.size() - 1;
        } else if (c == QLatin1Char(' ')) {
            if (endsInSpaceOrBreak())
                return std::nullopt;
            text += c;
        } else if (c == QLatin1Char('>') || c.isSpace() || IsStructureOrControl(c)) {
            return std::nullopt;
        } else {
            text += c;
        }
    }
    if (endsInSpaceOrBreak())
        return std::nullopt;
    return text;
}

// A plain text is one paragraph as written unless it breaks lines or holds
// characters a document keeps as structure; tabs stay with the document,
// which places their stops by more than the line.
std::optional<QString> ParagraphOfPlainText(const QString &plain)
{
    if (plain.isEmpty())
        return std::nullopt;
    for (const QChar c : plain) {
        if (IsStructureOrControl(c))
            return std::nullopt;
    }
    return plain;
}

// A paragraph's direction as a document finds it: that of its first strong
// character, left to right without one.
Qt::LayoutDirection DirectionOf(const QString &text)
{
    const Qt::LayoutDirection preset = Defaults().option.textDirection();
    if (preset != Qt::LayoutDirectionAuto)
        return preset;
    for (const uint c : text.toUcs4()) {
        const Qt::LayoutDirection direction = StrongDirection(c);
        if (direction != Qt::LayoutDirectionAuto)
            return direction;
    }
    return Qt::LeftToRight;
}

const Qt::Alignment kMovingAlignment = Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify;

bool DocumentLinesStayAtAWiderWidth(const QTextDocument &document)
{
    if (!document.rootFrame()->childFrames().isEmpty())
        return false;
    if (document.defaultTextOption().alignment() & kMovingAlignment)
        return false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout || block.textDirection() != Qt::LeftToRight || (block.blockFormat().alignment() & kMovingAlignment))
            return false;
        if (layout->lineCount() != block.text().count(QChar::LineSeparator) + 1)
            return false;
    }
    return true;
}

} // namespace

TLBubbleText::TLBubbleText(const QString &text, bool rich, const QFont &font)
    : source_(text), rich_(rich), font_(font)
{
    const std::optional<QString> paragraph = rich ? ParagraphOfMarkup(text) : ParagraphOfPlainText(text);
    if (!paragraph)
        return;
    single_ = true;
    text_ = *paragraph;
    const Qt::LayoutDirection direction = DirectionOf(text_);
    option_ = Defaults().option;
    option_.setTextDirection(direction);
    option_.setAlignment(QStyle::visualAlignment(direction, option_.alignment()));
    layout_.setText(text_);
    layout_.setFont(font);
    layout_.setTextOption(option_);
    layout_.setCacheEnabled(true);
}

TLBubbleText::~TLBubbleText() = default;

int TLBubbleText::Advance()
{
    // Where the layout holds the text as written and nothing trails it, the
    // text's advance is that of one line wide enough for all of it; the line
    // is cleared again and the shaping kept for the lines to come.
    if (single_ && text_ == source_ && !text_.back().isSpace() && !in_layout_) {
        layout_.beginLayout();
        in_layout_ = true;
        QTextLine line = layout_.createLine();
        if (line.isValid()) {
            line.setLineWidth(std::numeric_limits<int>::max());
            const qreal advance = line.horizontalAdvance();
            layout_.clearLayout();
            return qRound(advance);
        }
    }
    return QFontMetrics(font_).horizontalAdvance(source_);
}

void TLBubbleText::SetTextWidth(int width)
{
    width_ = std::max(1, width);
    if (single_) {
        LayOutLines();
    } else if (document_) {
        document_->setTextWidth(width_);
    } else {
        document_ = std::make_unique<QTextDocument>();
        document_->setDefaultFont(font_);
        document_->setTextWidth(width_);
        if (rich_)
            document_->setHtml(source_);
        else
            document_->setPlainText(source_);
    }
}

// Line by line as the document lays out a paragraph of its root frame: the
// frame's margins around, each line first at the width left, a word too long
// for it broken anywhere, lines stacked by their rounded-up height.
void TLBubbleText::LayOutLines()
{
    const qreal margin = Defaults().margin;
    const qreal lineWidth = width_ - 2 * margin;
    QTextOption option = option_;
    const bool wordOrAnywhere = option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
    layout_.setTextOption(option);
    layout_.setPosition(QPointF(margin, margin));
    qreal y = 0;
    qreal bottom = 0;
    qreal widest = 0;
    if (!in_layout_)
        layout_.beginLayout();
    in_layout_ = false;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        if (line.naturalTextWidth() > lineWidth) {
            line.setLineWidth(lineWidth);
            if (line.naturalTextWidth() > lineWidth) {
                if (wordOrAnywhere) {
                    option.setWrapMode(QTextOption::WrapAnywhere);
                    layout_.setTextOption(option);
                }
                line.setLineWidth(std::max(line.naturalTextWidth(), lineWidth));
                if (wordOrAnywhere) {
                    option.setWrapMode(QTextOption::WordWrap);
                    layout_.setTextOption(option);
                }
            }
        }
        line.setPosition(QPointF(0, y));
        bottom = y + line.height();
        y += qCeil(line.ascent() + line.descent() + line.leading());
        widest = std::max(widest, line.x() + line.naturalTextWidth());
    }
    layout_.endLayout();
    ideal_ = widest + 2 * margin;
    height_ = std::max(y, bottom) + 2 * margin;
}

qreal TLBubbleText::IdealWidth() const
{
    return single_ ? ideal_ : document_->idealWidth();
}

qreal TLBubbleText::Height() const
{
    return single_ ? height_ : document_->size().height();
}

bool TLBubbleText::LinesStayAtAWiderWidth() const
{
    if (!single_)
        return DocumentLinesStayAtAWiderWidth(*document_);
    return option_.textDirection() == Qt::LeftToRight && !(option_.alignment() & kMovingAlignment) &&
           layout_.lineCount() == text_.count(QChar::LineSeparator) + 1;
}

void TLBubbleText::Draw(QPainter &painter, const QPoint &topLeft, const QColor &colour) const
{
    painter.save();
    painter.translate(topLeft);
    // Every other text draws as it is, ink past its lines' rows and all.
    if (lines_clipped_ && HoldsStackedMarks(PlainText())) {
        painter.setPen(colour);
        if (!single_)
            DrawLinesClipped(painter, *document_);
        else
            DrawLinesClipped(painter, layout_);
    } else if (!single_) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, colour);
        document_->documentLayout()->draw(&painter, context);
    } else {
        painter.setPen(colour);
        layout_.draw(&painter, QPointF());
    }
    painter.restore();
}

QString TLBubbleText::AnchorAt(const QPoint &point) const
{
    return single_ ? QString() : document_->documentLayout()->anchorAt(point);
}

QString TLBubbleText::PlainText() const
{
    if (!single_)
        return document_->toPlainText();
    QString plain = text_;
    plain.replace(QChar::LineSeparator, QLatin1Char('\n'));
    plain.replace(QChar::Nbsp, QLatin1Char(' '));
    return plain;
}
