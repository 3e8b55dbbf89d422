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
    QString escaped = text.toHtmlEscaped();
    const QString paragraphEnd = QStringLiteral("</p>");
    if (static_cast<float>(width) <= 400.0f)
        escaped.append(paragraphEnd);
    else
        escaped.insert(static_cast<int>(400.0f / width * text.length()), paragraphEnd);
    widget->setToolTip(QStringLiteral("<style>p { margin: 0 0 0 0 }</style><p style='white-space:pre'>") + escaped);
}
