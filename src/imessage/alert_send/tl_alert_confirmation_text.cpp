/*
 * Builds the rich text sentences that say who receives an alert, and works out the E911 mode from
 * the type's and the groups' flags. Names are escaped on their way into the bold parts, which then
 * fill the translated sentences.
 */
#include "tl_alert_confirmation_text.h"

#include "tl_message_box_parts.h"

QString AlertConfirmationText::Bold(const QString &text)
{
    return QStringLiteral("<font style=\"font-weight:bold;\">") + text.toHtmlEscaped() + QStringLiteral("</font>");
}

QString AlertConfirmationText::BoldAlertType(const QString &alertType)
{
    QString name = alertType;
    // The break becomes a newline first because escaping would turn its brackets into visible
    // text. Cutting also comes before escaping, so that an entity such as &amp; cannot be cut in
    // half.
    name.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    // A type of any length is cut within the sentence, so that the box's
    // own bound never takes the sentence's end.
    name = BoundedBoxText(name, kMessageBoxTextCharacters / 2).toHtmlEscaped();
    name.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return (QStringLiteral("<font style=\"font-weight:bold;\">") + name + QStringLiteral("</font>")).trimmed();
}

QString AlertConfirmationText::Receivers(bool managers)
{
    return Bold(managers ? tr("managers") : tr("everyone"));
}

QString AlertConfirmationText::AllSelectedGroups(const QString &alertType)
{
    return tr("The Alert [%1] will be received by all the selected groups.").arg(BoldAlertType(alertType));
}

QString AlertConfirmationText::ThisGroup(const QString &alertType, bool managers)
{
    return tr("The Alert [%1] will be received by %2 in this group.").arg(BoldAlertType(alertType), Receivers(managers));
}

QString AlertConfirmationText::ThisNamedGroup(const QString &alertType, bool managers, const QString &groupName)
{
    return tr("The Alert [%1] will be received by %2 in this group (%3).")
        .arg(BoldAlertType(alertType), Receivers(managers), Bold(groupName));
}

int AlertE911Mode(int typeIsE911, const QList<int> &groupIsE911)
{
    if (typeIsE911 == 0)
        return 0;
    // An empty list needs its own answer: below, 0 flagged of 0 groups would count as all of them
    // and give 1. Flags 1, 0, 1 count 2 of 3 and give 5.
    if (groupIsE911.isEmpty())
        return 3;
    int e911 = 0;
    for (int flag : groupIsE911)
        e911 += flag != 0 ? 1 : 0;
    if (e911 == groupIsE911.size())
        return 1;
    return e911 == 0 ? 3 : 5;
}
