#include "tl_search_highlight.h"

QString HighlightMatches(const QString &text, const QString &searched)
{
    if (searched.isEmpty())
        return text.toHtmlEscaped();
    QString html;
    int position = 0;
    while (text.size() - position >= searched.size()) {
        if (text.midRef(position, searched.size()).compare(searched, Qt::CaseInsensitive) == 0) {
            html += QStringLiteral("<font color=#0599E9>") + text.mid(position, searched.size()).toHtmlEscaped() +
                    QStringLiteral("</font>");
            position += searched.size();
        } else {
            html += text.mid(position, 1).toHtmlEscaped();
            ++position;
        }
    }
    return html + text.mid(position).toHtmlEscaped();
}
