#pragma once

#include "tl_bubble_base.h"

#include <QTextDocument>

class QFont;

namespace tolvaren::basic::bubble {

// Draws a text message, or a one-line panic or alert notice with its icon.
class TextBubblePainter : public AbstractBubble
{
public:
    TextBubblePainter();

    // With detectRich the text is escaped and its web addresses become
    // links; it is drawn from the document when links were made.
    void SetText(const QString &text, bool detectRich);
    // Markup the caller composed itself (never another's text), drawn as
    // rich text.
    void SetMarkup(const QString &html);
    void SetContentType(int type);
    void MarkLayoutDirty();
    // Everything of the outer width that is not text.
    int GetChromeWidth();
    QRectF Paint(QPainter &painter, const QFont &font, int maximumWidth);

    bool IsRich() const { return rich; }

protected:
    void OnStateChanged() override;

private:
    void Layout(QPainter &painter, const QFont &font, int maximumWidth);
    int IconWidth() const;
    void SetDocumentHtml(const QString &html);

    bool dirty = false;
    bool rich = false;
    int contentType = 0;
    int textWidth = 0;
    int textHeight = 0;
    QPixmap contentIcon;
    QPixmap statusPixmap;
    QString text;
    QTextDocument document;
    int textFlags = 0;
    int chromeWidth = 0;

    static double spinnerAngle;
};

} // namespace tolvaren::basic::bubble
