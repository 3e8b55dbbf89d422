/*
 * Supplies the switch explanations and a ready-styled name field as free functions, so that forms
 * using them share the same texts and look. The functions keep no state.
 */
#include "tl_circle_form_parts.h"

#include "tl_dpi_scale.h"
#include "tl_line_edit.h"

#include <QCoreApplication>

QString CircleAccessRequestText(bool on)
{
    return on ? QCoreApplication::translate("CircleSwitches",
                                            "An access request will be sent to group managers whenever a user has "
                                            "subscribed or been invited to the group. Request can be managed in the "
                                            "app under \"Za Vuravu Roziviz\". ")
              : QCoreApplication::translate("CircleSwitches", "Allow users to join the group without approval after "
                                                              "subscribing or being invited to the group.");
}

QString CircleInvitationText(bool on)
{
    return on ? QCoreApplication::translate("CircleSwitches", "Allow group users to invite others to the message group.")
              : QCoreApplication::translate("CircleSwitches",
                                            "Users cannot invite others to the message group via Group Invitation.");
}

TLLineEdit *NewCircleNameEdit(QWidget *parent)
{
    auto *edit = new TLLineEdit(parent);
    // The scale comes from the new edit itself, as a free function has no widget of its own to
    // ask.
    const double scale = edit->GetDpiScale();
    edit->SetMaxLength(64, false);
    edit->setFixedHeight(ScaleTruncated(30, scale));
    // The size is handed to SetScaledFont as a plain 12, unlike the height above, which is scaled
    // here.
    QFont font = edit->font();
    font.setPixelSize(12);
    edit->SetScaledFont(font);
    // The paddings and the radius are literal pixels and are not multiplied by the scale here.
    edit->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); border-radius: 6px; "
        "border-style: inset;padding-left:10px; padding-right:10px;"));
    edit->setPlaceholderText(QCoreApplication::translate("CircleSwitches", "Please enter circle name"));
    return edit;
}
