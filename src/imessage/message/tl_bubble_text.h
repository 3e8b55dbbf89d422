#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <memory>

class QPainter;
class QPoint;
class QColor;
class QTextDocument;

// A bubble's text laid out for a width, as a text document with the
// bubble's font lays it out. Markup, links and texts the document would
// change (folded spaces, several paragraphs, embedded objects) go through a
// document; a text of one paragraph as written is laid out by a single text
// layout instead, which gives the same lines, sizes and pixels at a fraction
// of the cost of making, parsing and laying out a document.
class TLBubbleText
{
public:
    // rich: the text is markup.
    TLBubbleText(const QString &text, bool rich, const QFont &font);
    ~TLBubbleText();
    TLBubbleText(const TLBubbleText &) = delete;
    TLBubbleText &operator=(const TLBubbleText &) = delete;

    // The text as written (markup and all) measured in the font, as font
    // metrics measure it; before the first layout.
    int Advance();
    // Whole pixels, at least 1; the first call lays the text out, and the
    // text is not used before it.
    void SetTextWidth(int width);
    int TextWidth() const { return width_; }
    qreal IdealWidth() const;
    qreal Height() const;
    // Whether a layout at a width no narrower keeps every line where it is.
    bool LinesStayAtAWiderWidth() const;

    // Lines holding marks stacked on a letter drawn within their own rows, so
    // that the marks stay off the lines around them.
    void SetLinesClipped(bool clipped) { lines_clipped_ = clipped; }
    // Text without colours of its own takes the given colour.
    void Draw(QPainter &painter, const QPoint &topLeft, const QColor &colour) const;
    // The link under a point of the text; empty where there is none.
    QString AnchorAt(const QPoint &point) const;
    QString PlainText() const;

    // Whether the text is laid out without a document.
    bool IsSingleLayout() const { return single_; }

private:
    void LayOutLines();

    QString source_;
    bool rich_;
    QFont font_;
    std::unique_ptr<QTextDocument> document_;
    // Without a document:
    bool single_ = false;
    QString text_;
    bool in_layout_ = false;
    QTextLayout layout_;
    QTextOption option_;
    int width_ = 0;
    bool lines_clipped_ = false;
    qreal ideal_ = 0;
    qreal height_ = 0;
};
