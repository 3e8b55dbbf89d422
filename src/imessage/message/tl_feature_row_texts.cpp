/*
 * Builds rich-text fragments by escaping plain text and wrapping pieces in font tags. Highlight
 * and Bold insert their argument unchanged, so plain text has to go through AngleEscape or
 * LineEscape before it reaches them.
 */
#include "tl_feature_row_texts.h"

#include <QCoreApplication>

namespace feature_row_text {

QString AngleEscape(const QString &text)
{
    return text.toHtmlEscaped();
}

QString LineEscape(const QString &text)
{
    QString escaped = text;
    // Written breaks become newlines first, because escaping would turn their angle brackets into
    // visible characters. "a<br>b & c" ends as "a<br>b &amp; c".
    escaped.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    escaped = escaped.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return escaped;
}

QString Highlight(const QString &text)
{
    return QStringLiteral("<font style=\"color:rgb(5,153,233);\">") + text + QStringLiteral("</font>");
}

QString Bold(const QString &text)
{
    return QStringLiteral("<font style=\"font-weight:bold;\">") + text + QStringLiteral("</font>");
}

QString NameList(const QStringList &names)
{
    return names.join(QStringLiteral(", "));
}

QString CategoryLine(int reportTplType, const QString &reportType)
{
    if (reportTplType == 0)
        return QCoreApplication::translate("TLMessageChatInfo", "Tip: %1").arg(LineEscape(reportType));
    if (reportTplType == 1)
        return QCoreApplication::translate("TLMessageChatInfo", "Bully: %1").arg(LineEscape(reportType));
    return QString();
}

} // namespace feature_row_text
