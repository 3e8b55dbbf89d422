/*
 * Formats check-in times and opens the notification, network-error and confirmation boxes for the
 * check-in views; the network-error helper goes through the notification helper, so both share one
 * title and button.
 */
#include "tl_checkin_texts.h"

#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"

#include <QCoreApplication>
#include <QDateTime>

QString FormatCheckinTime(qint64 msecs)
{
    // The pattern itself is translated, so a language can reorder the date parts; 0 formats as the
    // epoch in local time.
    const QString pattern = QCoreApplication::translate("TLCheckin", "MM/dd/yyyy hh:mm:ss");
    return QDateTime::fromMSecsSinceEpoch(msecs).toLocalTime().toString(pattern);
}

void ShowCheckinNotification(const QString &text, QWidget *parent)
{
    ShowModalMessageBox(QCoreApplication::translate("TLCheckin", "Notification"), text, QMessageBox::Ok, parent);
}

void ShowCheckinNetworkUnavailable(QWidget *parent)
{
    ShowCheckinNotification(
        QCoreApplication::translate("TLCheckin", "Network unavailable, please check your network settings."), parent);
}

UI_MessageBoxModal *ShowCheckinRichConfirmation(const QString &title, const QString &html, int buttonSet,
                                                QWidget *parent)
{
    return ShowModalRichMessageBox(title, html, QMessageBox::Ok | QMessageBox::Cancel, parent, buttonSet);
}
