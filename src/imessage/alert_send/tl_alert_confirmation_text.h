#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// The sentences that confirm who receives an alert, as rich text built from
// escaped parts: names show literally, only a "<br>" written in an alert
// type's name stays a line break.
class AlertConfirmationText
{
    Q_DECLARE_TR_FUNCTIONS(AlertConfirmationText)

public:
    // The alert type's name in bold; a long one cut with "...".
    static QString BoldAlertType(const QString &alertType);
    // Escaped plain text in bold.
    static QString Bold(const QString &text);
    // "managers" (receiver type 1) or "everyone", in bold; the wizard's
    // managers are any receiver type but 0.
    static QString Receivers(bool managers);
    // "The Alert [%1] will be received by all the selected groups."
    static QString AllSelectedGroups(const QString &alertType);
    // "The Alert [%1] will be received by %2 in this group."
    static QString ThisGroup(const QString &alertType, bool managers);
    // "The Alert [%1] will be received by %2 in this group (%3)."
    static QString ThisNamedGroup(const QString &alertType, bool managers, const QString &groupName);
};

// The E911 strip of the send box: 0 when the type is no E911 type; else 1
// when every receiving group is an E911 group, 3 when none is (or there is
// no group) and 5 when some are.
int AlertE911Mode(int typeIsE911, const QList<int> &groupIsE911);
