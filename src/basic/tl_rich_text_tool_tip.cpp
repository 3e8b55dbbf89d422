#include "tl_rich_text_tool_tip.h"

#include <QFontMetrics>
#include <QWidget>

void SetRichTextToolTip(QWidget *widget, const QString &text)
{
    if (text.isEmpty()) {
        widget->setToolTip(QString());
        return;
    }
    const int width = widget->fontMetrics().horizontalAdvance(text);
    const QString paragraphEnd = QStringLiteral("</p>");
    // The raw text is split, then each half escaped: the break never lands
    // inside an entity.
    const int at = static_cast<float>(width) <= 400.0f ? text.length()
                                                       : static_cast<int>(400.0f / width * text.length());
    const QString html = text.left(at).toHtmlEscaped() + paragraphEnd + text.mid(at).toHtmlEscaped();
    widget->setToolTip(QStringLiteral("<style>p { margin: 0 0 0 0 }</style><p style='white-space:pre'>") + html);
}
