/*
 * Measures a plain text and turns it into tooltip HTML with at most one cut, at an estimated
 * character position.
 */
#include "tl_rich_text_tool_tip.h"

#include <QFontMetrics>
#include <QWidget>

QString RichTextToolTip(const QString &text, const QFontMetrics &metrics)
{
    if (text.isEmpty())
        return QString();
    const int width = metrics.horizontalAdvance(text);
    const QString paragraphEnd = QStringLiteral("</p>");
    QString body;
    if (static_cast<float>(width) <= 400.0f) {
        body = text.toHtmlEscaped() + paragraphEnd;
    } else {
        // The cut assumes even character widths: 100 characters measuring 800 px split after 400 /
        // 800 * 100 = 50.
        const int split = static_cast<int>(400.0f / width * text.length());
        body = text.left(split).toHtmlEscaped() + paragraphEnd + text.mid(split).toHtmlEscaped();
    }
    return QStringLiteral("<style>p { margin: 0 0 0 0 }</style><p style='white-space:pre'>") + body;
}

void SetRichTextToolTip(QWidget *widget, const QString &text)
{
    widget->setToolTip(RichTextToolTip(text, widget->fontMetrics()));
}
