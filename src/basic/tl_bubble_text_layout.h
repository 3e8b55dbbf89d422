#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QTextDocument>

class QPainter;

namespace tolvaren::basic::bubble {

enum BubbleTextLayoutMode : int {
    Elide = 0,      // fixed width, as many lines as fit in the maximum height, cut with "..."
    FixedWidth = 1, // fixed width, every line
};

// The short text block beside an attachment card.
class BubbleTextLayout
{
public:
    BubbleTextLayout(const QString &text, int mode);

    void SetMode(int mode);
    void SetWidth(double width);
    void SetMaximumHeight(double height);
    void SetFont(const QFont &font);
    void SetText(const QString &text);
    double Width() const { return resultWidth; }
    double Height() const { return resultHeight; }
    QString ShownText() const { return shownText; }
    void PaintAt(QPainter &painter, const QPointF &topLeft);

private:
    void Relayout();

    int mode;
    double width = 0;
    double maxHeight = 0;
    double resultWidth = 0;
    double resultHeight = 0;
    QFont font;
    QString text;
    QString shownText;
    QTextDocument document;
};

} // namespace tolvaren::basic::bubble
