#pragma once

#include <QString>
#include <QTextDocument>

// The text a tool tip shows, without the line breaks of its layout: Qt reads
// a tip as rich text when it looks like markup, and as plain text otherwise.
inline QString ShownToolTip(const QString &toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument shown;
    shown.setHtml(toolTip);
    return shown.toPlainText().remove(QLatin1Char('\n'));
}
