#pragma once

#include "tl_bubble_base.h"

#include <QTextDocument>

class QFont;

namespace tolvaren::basic::bubble {

// Draws a shared location: a card with a map picture above the address.
class LocationBubblePainter : public AbstractBubble
{
public:
    LocationBubblePainter();

    // The address is shown as text (escaped), never read as markup.
    void SetLocationText(const QString &text);
    QRectF Paint(QPainter &painter, const QFont &font);

    int TextHeight() const { return textHeight; }

protected:
    void OnStateChanged() override;

private:
    void Layout(const QFont &font);

    bool dirty = false;
    int textWidth = 0;
    int textHeight = 0;
    QPixmap mapImage;
    QPixmap statusPixmap;
    QString text;
    QTextDocument document;

    static double spinnerAngle;
};

} // namespace tolvaren::basic::bubble
