#pragma once

#include "tl_bubble_base.h"
#include "tl_bubble_text_layout.h"

namespace tolvaren::basic::bubble {

// Draws a file, e-mail or SMS message: a card with the type icon and its
// caption, and the text block beside it.
class AttachmentBubblePainter : public AbstractBubble
{
public:
    AttachmentBubblePainter();

    void SetText(const QString &text);
    void SetContentType(int type);
    QRectF Paint(QPainter &painter, const QFont &font);

    QString Label() const { return label; }
    const BubbleTextLayout &TextLayout() const { return textLayout; }

protected:
    void OnStateChanged() override;

private:
    QString label;
    BubbleTextLayout textLayout;
    QPixmap fileIcon;
    QPixmap statusPixmap;

    static double spinnerAngle;
};

} // namespace tolvaren::basic::bubble
