// The HTML bodies of the presenter's pop-ups: black labels and grey values,
// every value escaped, links made only by the client's own detection.

#include "tl_message_alert_info.h"

#include "bridge/tl_bllcontroller.h"
#include "message/tl_group_name_order.h"
#include "tl_dpi_scale.h"
#include "tl_text_helpers.h"
#include "tl_web_address_links.h"

#include <QApplication>
#include <QDateTime>

#include <algorithm>

namespace {

// Says whether a section opens the body or follows another. Later puts two line breaks in front of
// the label; First adds none, so a body does not start with blank lines.
enum class Position
{
    First,
    Later,
};

// A section's label; the time's and the more-groups count's labels keep
// their value on their own line.
QString Label(const QString &word, Position position, bool lineBreak = true)
{
    // The 15-pixel base is scaled by hand because the size goes into the HTML as text: a factor of
    // 1 gives "15" and a factor of 1.5 gives "22.5".
    const QString size = QString::number(15 * GetDpiScaleFactor(), 'g', 6);
    // The word goes in unescaped, so pass only translated text here, not a value from an event. It
    // is added after arg() has run on the span alone, so a percent sign in a translation stays as
    // it is.
    return (position == Position::Later ? QStringLiteral("<br><br>") : QString()) +
           QStringLiteral("<span style=\"font-size:%1px;color:#000000\">").arg(size) + word +
           QStringLiteral("</span>") + (lineBreak ? QStringLiteral("<br>") : QString());
}

// Values that come with an event or a group pass through here before joining the HTML, so a name
// containing angle brackets or an ampersand shows as typed and cannot open a tag.
QString Escaped(const QString &value)
{
    return value.toHtmlEscaped();
}

// The order matters: escaping first turns any markup in the value into plain text, and the tags
// that link detection then adds stay live. The other way round, those tags would be escaped too
// and shown as text.
QString Linked(const QString &value)
{
    bool rich = false;
    // The detection reports through this flag, but the result is used the same way whatever it
    // says.
    return TextToHtmlWithLinks(Escaped(value), &rich, 0);
}

QString TimeText(qint64 msecs)
{
    // Milliseconds since the epoch are shown in the computer's local time zone on a 24-hour clock.
    // The pattern itself is translated, so a language can reorder the date parts.
    return QDateTime::fromMSecsSinceEpoch(msecs).toString(
        QCoreApplication::translate("TLMessageAlertInfo", "MM/dd/yyyy hh:mm:ss"));
}

// The list is taken by value, so sorting leaves the caller's order alone. Names that compare equal
// keep the order in which they came.
QString NameList(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), GroupNameLessThan);
    // An empty name never leaves a leading separator.
    QString joined;
    // The separator depends on the text built so far, not on the index: sorted names "", "A" and
    // "B" give "A, B", because the text is still empty when "A" arrives.
    for (const QString &name : qAsConst(names))
        joined = joined.isEmpty() ? name : joined + QStringLiteral(", ") + name;
    return joined;
}

// Works for any element type with a group_name, which lets escalation, broadcast and fast alert
// groups share one ordering. The result is plain text that the caller must escape before it enters
// a body.
template <typename Group>
QString GroupNames(const QList<Group> &groups)
{
    QStringList names;
    for (const Group &group : groups)
        names.append(group.group_name);
    return NameList(names);
}

// Asks the controller on each call, so a body shows the group's name, subtype and role as the
// controller reports them when the body is built, not as they were when the event was raised.
MessageGroupStateInfoStruct GroupState(qint64 group_id)
{
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(quint64(group_id), &state);
    return state;
}

// Closes each of the bodies. The value needs no escaping because it comes from a date pattern, not
// from a sender.
QString TimeSection(qint64 msecs)
{
    return Label(QCoreApplication::translate("TLMessageAlertInfo", "Time: "), Position::Later, false) + TimeText(msecs);
}

// Empty information yields an empty string, label included, so callers can append the section
// without testing first. Alerts and their releases ask for links; tasks and assessments show the
// text plain.
QString InformationSection(const QString &information, bool withLinks)
{
    if (information.isEmpty())
        return QString();
    return Label(QCoreApplication::translate("TLMessageAlertInfo", "Information: "), Position::Later) +
           (withLinks ? Linked(information) : Escaped(information));
}

// The names are joined first and escaped once as a whole, which is enough because the comma
// separator holds no special characters.
QString EscalationSection(const QList<EscalationGroupInfo> &groups)
{
    if (groups.isEmpty())
        return QString();
    return Label(QCoreApplication::translate("TLMessageAlertInfo", "Escalation from: "), Position::Later) +
           Escaped(GroupNames(groups));
}

QString LocationSection(const QList<AlertLocationInfoStruct> &locations)
{
    // Only the first location counts: if its name is empty, the section is dropped even when later
    // entries have one. The list is tested first because first() must not be called on an empty
    // list.
    if (locations.isEmpty() || locations.first().location_name.isEmpty())
        return QString();
    return Label(QCoreApplication::translate("TLMessageAlertInfo", "Location Details: "), Position::Later) +
           Escaped(locations.first().location_name);
}

// "Circle: " in a circle, the given label elsewhere.
QString GroupLabel(const MessageGroupStateInfoStruct &state, const char *otherwise)
{
    // Returns the label alone; the caller appends the escaped group name straight after it. The
    // other label arrives as an untranslated key and is looked up here.
    return Label(state.group_subtype == 8 ? QCoreApplication::translate("TLMessageAlertInfo", "Circle: ")
                                          : QCoreApplication::translate("TLMessageAlertInfo", otherwise),
                 Position::Later);
}

// The word is a translation key, not finished text. Callers wrap it in QT_TRANSLATE_NOOP, which
// leaves the literal unchanged but lets the translation tools find it, since they cannot see
// through a variable.
QString First(const char *word, const QString &value)
{
    return Label(QCoreApplication::translate("TLMessageAlertInfo", word), Position::First) + Escaped(value);
}

QString Later(const char *word, const QString &value)
{
    return Label(QCoreApplication::translate("TLMessageAlertInfo", word), Position::Later) + Escaped(value);
}

// The group of a start event, and whether the user muted it.
MessageGroupStateInfoStruct StartGroupState(qint64 group_id, bool *muted)
{
    // One lookup serves both the mute flag and the group name that the caller puts in the body.
    const MessageGroupStateInfoStruct state = GroupState(group_id);
    // A null pointer means the caller does not want the answer. Otherwise the flag is overwritten
    // either way, so it needs no initial value: 1 gives true, anything else false.
    if (muted)
        *muted = state.mute_property == 1;
    return state;
}

// A task's or an assessment's body: who, the group or team, what and when.
QString HandledBody(const char *who, const char *where, const QString &sender, const QString &group,
                    const QString &information, qint64 time)
{
    return First(who, sender) + Later(where, group) + InformationSection(information, false) + TimeSection(time);
}

// A member of the group sees a check-in's sender by alias when one is set.
QString CheckInSender(const MessageGroupStateInfoStruct &state, const QString &name, const QString &alias)
{
    // An alias made only of spaces counts as unset and the name is used. The trimming serves the
    // test alone; an alias that passes is returned with its spaces.
    return state.role_type == 0 && !alias.trimmed().isEmpty() ? alias : name;
}

} // namespace

QString TLMessageAlertInfo::joinAlertGroupNames(const CallbackAlertOrReleaseInfoStructOut &info)
{
    // Broadcast is tested before fast alert, in the same order as in buildAlertHtml, so the names
    // listed there and the count above them come from the same list. An alert of neither kind
    // gives an empty string.
    if (info.is_broadcast_alert)
        return GroupNames(info.broadcast_alert_obj.alert_scope);
    if (info.is_fast_alert)
        return GroupNames(info.fast_alert_obj.fast_alert_group_list);
    return QString();
}

QString TLMessageAlertInfo::buildAlertHtml(const CallbackAlertOrReleaseInfoStructOut &info)
{
    QString html = First(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Sender: "), info.sender_name);
    const MessageGroupStateInfoStruct state = GroupState(info.group_id);
    // Prints the count and then the names, so three groups give "(3)" and the list on the next
    // line. The caller passes the size of the list that joinAlertGroupNames will pick.
    const auto moreGroups = [&](int count) {
        QFont font = QApplication::font();
        font.setPixelSize(14);
        // Wrapping comes before escaping so that it works on the characters the user sees; done
        // later, it would measure entities and could break one apart.
        return Label(tr("Alert to More Groups: "), Position::Later, false) + tr("(%1)<br>").arg(count) +
               Escaped(WrapTextToLines(joinAlertGroupNames(info), font, 270));
    };
    const char *fromGroup = QT_TRANSLATE_NOOP("TLMessageAlertInfo", "From Group: ");
    // A broadcast names its origin group itself, and its group count is shown even when the scope
    // is empty, as "(0)". Other alerts take the name from the group lookup.
    if (info.is_broadcast_alert) {
        html += Later(fromGroup, info.broadcast_alert_obj.alert_group_name);
        html += EscalationSection(info.escalation_groups) + LocationSection(info.alert_location_json);
        html += moreGroups(info.broadcast_alert_obj.alert_scope.size());
    } else {
        html += Later(fromGroup, state.group_name);
        html += EscalationSection(info.escalation_groups) + LocationSection(info.alert_location_json);
        // A fast alert without further groups gets no count section at all.
        if (info.is_fast_alert && !info.fast_alert_obj.fast_alert_group_list.isEmpty())
            html += moreGroups(info.fast_alert_obj.fast_alert_group_list.size());
    }
    return html + InformationSection(info.alert_information, true) + TimeSection(info.send_time);
}

QString TLMessageAlertInfo::buildAlertReleaseHtml(const CallbackAlertReleaseInfoStructOut &info)
{
    const MessageGroupStateInfoStruct state = GroupState(info.group_id);
    // The group name carried by the release wins; the looked-up name stands in only when that one
    // is empty.
    return First(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Released by: "), info.sender_name) +
           GroupLabel(state, QT_TRANSLATE_NOOP("TLMessageAlertInfo", "From Group: ")) +
           Escaped(info.alert_group_name.isEmpty() ? state.group_name : info.alert_group_name) +
           EscalationSection(info.escalation_groups) + InformationSection(info.alert_information, true) +
           TimeSection(info.send_time);
}

QString TLMessageAlertInfo::buildPanicStartedHtml(const CallbackPanicStartOrQuitInfoStructOut &info)
{
    const MessageGroupStateInfoStruct state = GroupState(info.group_id);
    return First(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Sender: "), info.sender_name) +
           GroupLabel(state, QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Group: ")) + Escaped(state.group_name) +
           TimeSection(info.send_time);
}

QString TLMessageAlertInfo::buildPanicQuitHtml(const CallbackPanicStartOrQuitInfoStructOut &info)
{
    const MessageGroupStateInfoStruct state = GroupState(info.group_id);
    return First(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Quit by: "), info.sender_name) +
           GroupLabel(state, QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Group: ")) + Escaped(state.group_name) +
           TimeSection(info.send_time);
}

QString TLMessageAlertInfo::buildPanicReleasedHtml(const CallbackPanicReleaseInfoStructOut &info)
{
    const MessageGroupStateInfoStruct state = GroupState(info.group_id);
    // Two people appear here: the one who released the panic comes first, then the one who started
    // it.
    return First(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Released by: "), info.sender_name) +
           Later(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Panic sender: "), info.panic_start_name) +
           GroupLabel(state, QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Group: ")) + Escaped(state.group_name) +
           TimeSection(info.send_time);
}

QString TLMessageAlertInfo::buildCheckInStartedHtml(const CallbackCheckInInfoStructOut &info, bool *muted)
{
    const MessageGroupStateInfoStruct state = StartGroupState(info.group_id, muted);
    // The sender and time sit in the nested check-in, while the group id is read from the outer
    // struct.
    const CheckInObjStruct &check_in = info.check_in;
    return First(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Sender: "),
                 CheckInSender(state, check_in.sender_name, check_in.sender_alias)) +
           Later(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Group: "), state.group_name) + TimeSection(check_in.send_time);
}

QString TLMessageAlertInfo::buildCheckInEndedHtml(const CallbackCheckInClosedInfoStructOut &info)
{
    const MessageGroupStateInfoStruct state = GroupState(info.group_id);
    return First(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Ended by: "),
                 CheckInSender(state, info.close_sender_name, info.close_sender_alias)) +
           Later(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Group: "), state.group_name) + TimeSection(info.close_time);
}

QString TLMessageAlertInfo::buildRosterEventStartedHtml(const BllRosterEventInfoStructOut &info, bool *muted)
{
    const MessageGroupStateInfoStruct state = StartGroupState(info.group_id, muted);
    return First(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Started by: "), info.sender_name) +
           Later(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Group: "), state.group_name) + TimeSection(info.timestamp);
}

// Start and end share one struct type, so nothing in the signature tells them apart: the caller
// must pick the builder that fits the event, or the body will credit the wrong action.
QString TLMessageAlertInfo::buildRosterEventEndedHtml(const BllRosterEventInfoStructOut &info)
{
    const MessageGroupStateInfoStruct state = GroupState(info.group_id);
    return First(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Ended by: "), info.sender_name) +
           Later(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Group: "), state.group_name) + TimeSection(info.timestamp);
}

QString TLMessageAlertInfo::buildTaskStartedHtml(const BllTaskMStartInfoStructOut &info, bool *muted)
{
    const MessageGroupStateInfoStruct state = StartGroupState(info.group_id, muted);
    return HandledBody(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Started by: "),
                       QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Group: "),
                       info.sender_name, state.group_name, info.handle_information, info.handle_time);
}

QString TLMessageAlertInfo::buildTaskCompletedHtml(const BllTaskMCloseInfoStructOut &info)
{
    const MessageGroupStateInfoStruct state = GroupState(info.group_id);
    return HandledBody(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Completed by: "),
                       QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Group: "),
                       info.sender_name, state.group_name, info.handle_information, info.handle_time);
}

QString TLMessageAlertInfo::buildAssessmentStartedHtml(const BllCallbackAssessmentStartInfoStructOut &info, bool *muted)
{
    const MessageGroupStateInfoStruct state = StartGroupState(info.group_id, muted);
    // Assessments use the same layout as tasks, but the group name appears under "Team: ".
    return HandledBody(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Started by: "),
                       QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Team: "),
                       info.sender_name, state.group_name, info.handle_information, info.handle_time);
}

QString TLMessageAlertInfo::buildAssessmentCompletedHtml(const BllCallbackAssessmentCloseInfoStructOut &info)
{
    const MessageGroupStateInfoStruct state = GroupState(info.group_id);
    return HandledBody(QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Completed by: "),
                       QT_TRANSLATE_NOOP("TLMessageAlertInfo", "Team: "),
                       info.sender_name, state.group_name, info.handle_information, info.handle_time);
}
