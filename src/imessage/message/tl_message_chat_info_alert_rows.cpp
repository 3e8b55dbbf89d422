// The rows of alerts, drills, their releases and of panics.
#include "tl_message_chat_info.h"

#include "tl_dpi_scale.h"
#include "tl_message_chat_info_item.h"
#include "tl_text_helpers.h"
#include "tl_web_address_links.h"

#include <QFont>

namespace {

// A stored text shown as text: its line breaks kept, markup as characters.
QString TypeLine(const QString &alertType)
{
    // The line breaks are turned into newlines before the escaping, because toHtmlEscaped would
    // otherwise show each stored break tag as literal characters.
    QString text = alertType;
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    return text.toHtmlEscaped();
}

// Escapes first and adds the links afterwards, so the anchors made by the helper stay markup while
// anything typed into the information shows as characters. linkColour is passed through: alerts
// give 1 and releases 0.
QString InformationWithLinks(const QString &information, int linkColour)
{
    // The helper demands this output flag, but both callers show the result as rich text whatever
    // it says, so it is dropped.
    bool rich = false;
    return TextToHtmlWithLinks(information.toHtmlEscaped(), &rich, linkColour);
}

QStringList GroupNames(const QList<EscalationGroupInfo> &groups)
{
    QStringList names;
    for (const EscalationGroupInfo &group : groups)
        names << group.group_name;
    return names;
}

} // namespace

// Works out the room left for the group names and wraps them to it. The width is divided by the
// DPI scale because the font below is measured at an unscaled 14 pixels. For a list 1000 wide, a
// bubble width of 200 and a scale of 1.25, this gives (800 - 200 - 18) / 1.25, cut to 465.
QString TLMessageChatInfo::WrappedAlertGroups(TLMessageChatInfoItem *row, const QString &names)
{
    const double s = dpi_scale_;
    const int w = static_cast<int>((4 * width() / 5 - row->GetBubbleWidth() - 18) / s);
    QFont font = this->font();
    font.setPixelSize(14);
    return WrapTextToLines(names, font, w);
}

// Builds the row of an alert or drill alert: type, action, optional escalation source and
// location, further groups, then the information. Unlike a release, a live alert scrolls the list
// down whoever sent it.
void TLMessageChatInfo::onAddAlertInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    // A notice can arrive live and come again in a history page; the first row stays as it is. The
    // check comes before NewRow so that no row is made that would never be placed.
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupPackageLayout(rowKind == 2 ? 8 : 9, notice.group_id, false, 1);
    connect(row, &TLMessageChatInfoItem::SigViewAlertDetails, this, &TLMessageChatInfo::SigViewAlertDetails);
    connect(row, &TLMessageChatInfoItem::SigViewAlertLocation, this, &TLMessageChatInfo::onViewAlertLocation);
    if (rowKind == 1)
        ConnectNameClicks(row, notice);
    // Resending applies to the user's own alerts, and the status icon marks a send that failed
    // (send_state 3).
    if (rowKind == 2) {
        connect(row, &TLMessageChatInfoItem::SigResendAlert, this, &TLMessageChatInfo::SigResendAlert);
        if (notice.send_state == 3)
            row->SetStatusIconVisible(true);
    }
    QString action = notice.drill ? tr("Action: Drill Alert") : tr("Action: Alert");
    // The group names are sorted, joined and then escaped in one go, since they end up inside rich
    // text.
    if (!notice.escalation_groups.isEmpty()) {
        action += QStringLiteral("<br>") +
                  tr("Escalation from: %1")
                      .arg(onGrupNameListSort(GroupNames(notice.escalation_groups)).join(QStringLiteral(", ")).toHtmlEscaped());
    }
    const QList<AlertLocationInfoStruct> &locations = notice.alert_locations.locations;
    // The text names just the first location, and leaves the line out when that name is empty. The
    // location button further down depends on the list alone, so it also shows for a location
    // without a name.
    if (!locations.isEmpty() && !locations.first().location_name.isEmpty())
        action += QStringLiteral("<br>") + tr("Location Details: %1").arg(locations.first().location_name.toHtmlEscaped());
    const QString type = TypeLine(notice.alert_type);
    const QString information = notice.alert_information.isEmpty()
                                    ? QString()
                                    : tr("Information: ") + InformationWithLinks(notice.alert_information, 1);
    QString text = type + QStringLiteral("<br>") + action;
    if (!notice.alert_groups.isEmpty()) {
        QStringList names;
        for (const AlertScopeGroupInfo &group : notice.alert_groups)
            names << group.group_name;
        // Wrapping is done on the raw names and escaping comes after it, so an ampersand is
        // measured as one character and not as the five of its entity.
        const QString wrapped = WrappedAlertGroups(row, onGrupNameListSort(names).join(QStringLiteral(", ")));
        text += QStringLiteral("<br>") + tr("Alert to More Groups: (%1)").arg(notice.alert_groups.size()) +
                QStringLiteral("<br>") + wrapped.toHtmlEscaped();
    }
    if (!information.isEmpty())
        text += QStringLiteral("<br>") + information;
    row->SetLocationButtonVisible(!locations.isEmpty());
    row->SetPackageText(text, 1);
    PlaceRow(row, notice, history, !history);
}

void TLMessageChatInfo::onAddReleaseAlertInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    // Drill releases have layout kinds of their own: 16 own and 17 other, against 10 and 11 for
    // real ones. A drill release from another member thus gets 17.
    const int kind = notice.drill ? (rowKind == 2 ? 16 : 17) : (rowKind == 2 ? 10 : 11);
    row->SetupPackageLayout(kind, notice.group_id, notice.drill && !notice.escalation_groups.isEmpty(), 1);
    connect(row, &TLMessageChatInfoItem::SigReportDrillAlert, this, &TLMessageChatInfo::SigReportDrillAlert);
    connect(row, &TLMessageChatInfoItem::SigViewAlertDetails, this, &TLMessageChatInfo::SigViewAlertDetails);
    if (rowKind == 1)
        ConnectNameClicks(row, notice);
    if (rowKind == 2) {
        connect(row, &TLMessageChatInfoItem::SigResendReleaseAlert, this, &TLMessageChatInfo::SigResendReleaseAlert);
        if (notice.send_state == 3)
            row->SetStatusIconVisible(true);
    }
    QString action = notice.drill ? tr("Action: Release Drill Alert") : tr("Action: Release");
    if (!notice.escalation_groups.isEmpty()) {
        action += QStringLiteral("<br>") +
                  tr("Escalation from: %1")
                      .arg(onGrupNameListSort(GroupNames(notice.escalation_groups)).join(QStringLiteral(", ")).toHtmlEscaped());
    }
    QString text = TypeLine(notice.alert_type) + QStringLiteral("<br>") + action;
    if (!notice.alert_information.isEmpty())
        text += QStringLiteral("<br>") + tr("Information: ") + InformationWithLinks(notice.alert_information, 0);
    row->SetPackageText(text, 1);
    // Another member's release leaves the scroll position alone; a live one of the user's own
    // scrolls down.
    PlaceRow(row, notice, history, !history && rowKind == 2);
}

// Shows a panic as a bubble rather than a package frame, so the row kind goes to the layout
// unchanged. As with alerts, a live panic scrolls the list down whoever sent it.
void TLMessageChatInfo::onAddPanicInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupPanicLayout(rowKind);
    if (rowKind == 1)
        ConnectNameClicks(row, notice);
    // A failed panic of the user's own keeps its title and adds the failure notice below a rule.
    // That text has markup and is passed with 1; the plain title goes with 0.
    if (rowKind == 2 && notice.send_state == 3) {
        row->SetBubbleText(QStringLiteral("<font color=white>%1</font><hr><font color=#FF2A2A>%2</font>")
                               .arg(tr("Panic"),
                                    tr("Failed to send Panic due to network error. Please call for help if still needed.")),
                           1);
        row->SetBubbleStyle(2);
    } else {
        row->SetBubbleText(tr("Panic"), 0);
    }
    PlaceRow(row, notice, history, !history);
}

// Follows the panic row with its own layout, failure text and bubble style, but a live quit
// scrolls the list down just for the user's own.
void TLMessageChatInfo::onAddPanicQuitInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    row->SetupPanicQuitLayout(rowKind);
    if (rowKind == 1)
        ConnectNameClicks(row, notice);
    if (rowKind == 2 && notice.send_state == 3) {
        row->SetBubbleText(QStringLiteral("%1<hr><font color=#FF2A2A>%2</font>")
                               .arg(tr("Quit Panic"),
                                    tr("This Panic might not be quit successfully due to network error. Please try again later.")),
                           1);
        row->SetBubbleStyle(4);
    } else {
        row->SetBubbleText(tr("Quit Panic"), 0);
    }
    PlaceRow(row, notice, history, !history && rowKind == 2);
}

void TLMessageChatInfo::onAddReleasePanicInfo(bool history, int rowKind, const NoticeInfoStruct &notice)
{
    if (rows_.contains(notice.sql_id))
        return;
    TLMessageChatInfoItem *row = NewRow();
    // The kinds run the other way round from the alert rows here: own is 7 and other is 6.
    row->SetupPackageLayout(rowKind == 2 ? 7 : 6, notice.group_id, false, 1);
    if (rowKind == 1)
        ConnectNameClicks(row, notice);
    if (rowKind == 2) {
        connect(row, &TLMessageChatInfoItem::SigResendReleasePanic, this, &TLMessageChatInfo::SigResendReleasePanic);
        if (notice.send_state == 3)
            row->SetStatusIconVisible(true);
    }
    // The message is shown as it was stored, without escaping, and is therefore passed with 0 like
    // the other plain texts.
    row->SetPackageText(notice.panic_msg, 0);
    PlaceRow(row, notice, history, !history && rowKind == 2);
}
