/*
 * Plays the service's side of group reports: export calls read or change an in-memory list of JSON
 * reports and answer with a reply, with events for numbered slots, or with both. The list is
 * seeded from the organisation's sections by load(), which the constructor and reset() run.
 * Filing, handling and forwarding send an update event built from the stored report, so the list
 * has to be changed before the event is made. Control operations steer the same state: a script
 * replaces the next result, a hold keeps an answer back, and peer actions go through the same
 * helpers as the account's own calls.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_folder_file.h"
#include "tl_corvane_group_event_slots.h"
#include "tl_corvane_held_events.h"
#include "tl_corvane_json.h"
#include "tl_corvane_peers.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSet>

namespace corvane {

namespace {

// Event slots that the answers of this area go out on. TipProcess and TipClose share handle(), and
// the two chat group requests share chatGroup(), so there the slot is what tells the answers
// apart.
constexpr int kTipReportResSlot = 64;
constexpr int kTipProcessResSlot = 65;
constexpr int kTipForwardResSlot = 66;
constexpr int kTipUpdateInfoSlot = 67;
constexpr int kTipCloseResSlot = 68;
constexpr int kTipDeleteResSlot = 69;
constexpr int kTipForwardListResSlot = 70;
constexpr int kTipReadFlagSlot = 72;
constexpr int kTipFileStatusSlot = 74;
constexpr int kTipProcessInfoSlot = 77;
constexpr int kCloseTipListResSlot = 78;
constexpr int kChatGroupGetSlot = 194;
constexpr int kChatGroupCreateSlot = 195;
// Time a download or a change takes before its result.
constexpr int kStepMs = 60;
// Ids of reports made at run time count up from here. Filed reports and forwarded copies draw on
// the same counter, so a forward after one filing gets 960002. Seeded reports must stay clear of
// this range, because indexOf() stops at the first match.
constexpr qint64 kFirstTipId = 960001;
// The group conversation's rows of filed reports, far from other areas' ids.
constexpr qint64 kFirstReportEventId = 6100001;
// The report's row in the group conversation: the filer's own, or another's.
constexpr int kReportInOwn = 34;
constexpr int kReportInOthers = 35;
// anonymous_report of a filed report whose anonymous choice was checked.
constexpr int kAnonymousReport = 7;

// JSON numbers are doubles, exact for whole numbers up to 2^53 (9007199254740992). The ids counted
// here and times in milliseconds stay far below that; a larger id would be rounded and could no
// longer be found by indexOf().
QJsonValue id64(qint64 id)
{
    return QJsonValue(static_cast<double>(id));
}

// The reports of the demo groups: new, open and closed tips and bully
// reports with their answered forms, their handling and who read them. The
// report templates are the report-templates area's; a filed report's form
// is rebuilt from the copy that area put into the library's cache.
class TipsFeature : public Feature
{
public:
    explicit TipsFeature(ServiceState &state) : Feature(state)
    {
        load();
        // Lets code that has only the service state ask for a report's details. The lambda holds
        // this, so the hook must not outlive the feature; the destructor empties it for that
        // reason.
        state.tipReportDetails = [this](qint64 groupId, qint64 reportId) { return detailsOf(groupId, reportId); };
    }

    ~TipsFeature() override { state().tipReportDetails = nullptr; }

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetOpenTipList"] = [this](const Call &call) { return openList(groupOf(call)); };
        handlers["GetCloseTipList"] = [this](const Call &call) { return closedList(groupOf(call)); };
        handlers["CloseTipListReq"] = [this](const Call &call) { return closedListRequest(call); };
        handlers["TipDelete"] = [this](const Call &call) { return deleteTips(call); };
        // Sends no event and gives an empty reply, also for an unknown tip, which markRead()
        // passes over.
        handlers["SetUnReadTipState"] = [this](const Call &call) {
            markRead(idValue(call.request.value(QLatin1String("tip_id"))), state().account());
            return Outcome{};
        };
        handlers["GetTipFileContent"] = [this](const Call &call) { return formContent(call.request); };
        // fileReport() runs as an argument, before keepIfHeld() is entered, so the list is already
        // changed when an answer is held back and only the delivery waits. The other wrapped
        // handlers work the same way.
        handlers["TipReport"] = [this](const Call &call) { return m_held.keepIfHeld(call, fileReport(call)); };
        handlers["TipProcess"] = [this](const Call &call) {
            return m_held.keepIfHeld(call, handle(call, 5, kTipProcessResSlot));
        };
        handlers["TipClose"] = [this](const Call &call) { return m_held.keepIfHeld(call, handle(call, 3, kTipCloseResSlot)); };
        handlers["TipForward"] = [this](const Call &call) { return m_held.keepIfHeld(call, forward(call)); };
        handlers["TipProcessInfo"] = [this](const Call &call) { return processInfo(call); };
        handlers["TipForwardList"] = [this](const Call &call) { return forwardList(call); };
        handlers["ReportChatGroupGetReq"] = [this](const Call &call) {
            return m_held.keepIfHeld(call, chatGroup(call, kChatGroupGetSlot));
        };
        handlers["ReportChatGroupCreateReq"] = [this](const Call &call) { return chatGroup(call, kChatGroupCreateSlot); };
    }

    // load() rebuilds the reports, the id counters and the marks kept per tip and group. A waiting
    // script and held answers are not part of that and are dropped separately, or they would act
    // on requests made after the reset.
    void reset() override
    {
        load();
        m_script = QJsonObject();
        m_held.clear();
    }

    // "tips.script": {"form": "fail"}, {"report": 0 or
    // "none"}, {"action": 0}, {"forward_list": 254} change the next answer of
    // that kind. "tips.hold" {"export": "TipReport"} keeps the next answer of
    // the export (TipReport, TipProcess, TipClose, TipForward or
    // ReportChatGroupGetReq) until "tips.release" (the request is carried out
    // all the same).
    // Peer actions: "tip_report", "tip_comment", "tip_close", "tip_read".
    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op == QLatin1String("tips.script")) {
            // Scripts add up: a key that is already waiting gets the new value, and the others
            // stay until a request takes them. "op" only names the operation and must not end up
            // among the scripted answers.
            for (auto it = request.begin(); it != request.end(); ++it)
                if (it.key() != QLatin1String("op"))
                    m_script.insert(it.key(), it.value());
            return Outcome{peerReply(true), {}};
        }
        if (op == QLatin1String("tips.hold")) {
            m_held.hold(request.value(QLatin1String("export")).toString());
            return Outcome{peerReply(true), {}};
        }
        // The held events leave as the events of this control call.
        if (op == QLatin1String("tips.release"))
            return Outcome{peerReply(true), m_held.release()};
        // nullopt says that the operation does not belong to this area, unlike a failed reply. The
        // prefix is tested before the member is looked up, so an unknown account in another area's
        // action is not answered here.
        const std::optional<QString> action = peerAction(op, request);
        if (!action || !action->startsWith(QLatin1String("tip_")))
            return std::nullopt;
        const std::optional<PeerMember> member = peerMember(state(), request);
        if (!member)
            return Outcome{peerReply(false, QStringLiteral("unknown account")), {}};
        return peer(*action, *member, request);
    }

private:
    qint64 groupOf(const Call &call) const { return idValue(call.request.value(QLatin1String("group_id"))); }

    // Works once per script: reading an entry removes it, so the request after that gets its
    // normal result again. nullopt means that nothing was scripted, which callers must keep apart
    // from a scripted 0.
    std::optional<QJsonValue> takeScript(const char *key)
    {
        if (!m_script.contains(QLatin1String(key)))
            return std::nullopt;
        const QJsonValue value = m_script.value(QLatin1String(key));
        m_script.remove(QLatin1String(key));
        return value;
    }

    void load()
    {
        m_reports.clear();
        for (const QJsonValue &entry : state().organisation.section(QStringLiteral("tip_reports")).toArray()) {
            QJsonObject report = entry.toObject();
            const QString asset = report.value(QLatin1String("form_asset")).toString();
            // An entry that names no asset, or one that cannot be opened, keeps the "form" its
            // section gives, if there is one. With no form at all, formContent() reports a failed
            // download.
            QFile file(state().organisation.assetFolder() + QLatin1Char('/') + asset);
            if (!asset.isEmpty() && file.open(QIODevice::ReadOnly))
                report.insert(QStringLiteral("form"), QString::fromUtf8(file.readAll()));
            m_reports.append(report);
        }
        // The counters start over, so the first report filed after a load is 960001 again. The
        // fetched forms have to go with them: a reused id would otherwise count as already
        // downloaded.
        m_nextId = kFirstTipId;
        m_nextEventId = kFirstReportEventId;
        m_fetchedForms.clear();
        m_closedVersion.clear();
        m_closedSeen.clear();
    }

    // Linear search that gives the first match, or -1 when no report has the id. An index stays
    // good while reports are only appended; a removal shifts the ones behind it.
    int indexOf(qint64 tipId) const
    {
        for (int i = 0; i < m_reports.size(); ++i)
            if (idValue(m_reports.at(i).value(QLatin1String("tip_id"))) == tipId)
                return i;
        return -1;
    }

    bool readBy(const QJsonObject &report, const QString &account) const
    {
        for (const QJsonValue &reader : report.value(QLatin1String("read_by")).toArray())
            if (reader.toString() == account)
                return true;
        return false;
    }

    // The one who filed a report has nothing to read in it, whatever others
    // do with it: its unread marks are for those who handle the reports.
    bool readBySignedIn(const QJsonObject &report) const
    {
        // The filer is compared by numeric user id, the readers by account name, because that is
        // what the two fields hold.
        return idValue(report.value(QLatin1String("send_id"))) == userId() || readBy(report, state().account());
    }

    // What a report-details answer says of a report: its state (1 new,
    // 2 open, 3 closed), its form's address, its kind and its last change.
    QJsonObject detailsOf(qint64 groupId, qint64 tipId) const
    {
        const int i = indexOf(tipId);
        // A tip that exists but belongs to another group gives the same empty object as an unknown
        // id.
        if (i < 0 || idValue(m_reports.at(i).value(QLatin1String("group_id"))) != groupId)
            return QJsonObject();
        const QJsonObject &report = m_reports.at(i);
        const QJsonArray records = report.value(QLatin1String("process")).toArray();
        QJsonObject details;
        details.insert(QStringLiteral("report_state"), report.value(QLatin1String("state")).toInt());
        details.insert(QStringLiteral("report_details_xml_url"), report.value(QLatin1String("tip_url")));
        details.insert(QStringLiteral("report_tpl_type"), report.value(QLatin1String("tip_type")).toInt());
        // addProcess() appends, so the last record is the latest handling. A report that nobody
        // has handled yet falls back on the time it was sent.
        details.insert(QStringLiteral("last_op_time"),
                       records.isEmpty() ? report.value(QLatin1String("send_time"))
                                         : records.last().toObject().value(QLatin1String("process_time")));
        return details;
    }

    void markRead(qint64 tipId, const QString &account)
    {
        const int i = indexOf(tipId);
        // An account enters the reader list at most once, so marking twice changes nothing.
        if (i < 0 || readBy(m_reports.at(i), account))
            return;
        QJsonArray readers = m_reports.at(i).value(QLatin1String("read_by")).toArray();
        readers.append(account);
        m_reports[i].insert(QStringLiteral("read_by"), readers);
    }

    // Replaces the whole reader list, so the report is unread again for everyone but the given
    // account; an empty account leaves no reader at all. The filer still counts as having read it,
    // since readBySignedIn() checks the sender first.
    void markUnreadForOthers(int i, const QString &account)
    {
        QJsonArray readers;
        if (!account.isEmpty())
            readers.append(account);
        m_reports[i].insert(QStringLiteral("read_by"), readers);
    }

    QJsonObject listEntry(const QJsonObject &report) const
    {
        QJsonObject tip;
        // A field the report lacks is left out of the entry: value() then gives an undefined
        // value, and inserting that into a QJsonObject removes the key.
        for (const char *key : {"group_id", "tip_name", "tip_id", "send_id", "send_name", "send_time", "tip_url",
                                "tip_title", "tip_type"})
            tip.insert(QLatin1String(key), report.value(QLatin1String(key)));
        // Stored as "delete_right" but listed under this name; a missing right becomes 0, and
        // deleteTips() refuses a report with 0.
        tip.insert(QStringLiteral("tip_delete_purview"), report.value(QLatin1String("delete_right")).toInt());
        return tip;
    }

    Outcome openList(qint64 groupId) const
    {
        QJsonArray list;
        for (const QJsonObject &report : m_reports) {
            const int tipState = report.value(QLatin1String("state")).toInt();
            // States 1 and 2 belong here and state 3 in closedList(). A report with another state
            // would show up in neither list.
            if (idValue(report.value(QLatin1String("group_id"))) != groupId || (tipState != 1 && tipState != 2))
                continue;
            QJsonObject tip = listEntry(report);
            tip.insert(QStringLiteral("tip_processing_state"), tipState);
            // The list carries the read mark as true or false, while updateMember() writes it as 1
            // or 0.
            tip.insert(QStringLiteral("tip_is_read"), readBySignedIn(report));
            list.append(tip);
        }
        QJsonObject reply;
        reply.insert(QStringLiteral("tip_list"), list);
        return Outcome{reply, {}};
    }

    Outcome closedList(qint64 groupId) const
    {
        QJsonArray list;
        for (const QJsonObject &report : m_reports)
            if (idValue(report.value(QLatin1String("group_id"))) == groupId
                && report.value(QLatin1String("state")).toInt() == 3)
                list.append(listEntry(report));
        QJsonObject reply;
        reply.insert(QStringLiteral("tip_list"), list);
        return Outcome{reply, {}};
    }

    Outcome closedListRequest(const Call &call)
    {
        const qint64 groupId = groupOf(call);
        // The two defaults differ on purpose of the comparison: on a group's first request -1
        // meets 0 and gives true. The second request compares 0 with 0 and gives false, until a
        // close or a deletion raises the version to 1 and the next request gives true again.
        const bool changed = m_closedSeen.value(groupId, -1) != m_closedVersion.value(groupId, 0);
        // Stored after the comparison; before it, the two numbers would always be equal and no
        // change would be reported.
        m_closedSeen.insert(groupId, m_closedVersion.value(groupId, 0));
        QJsonObject res;
        res.insert(QStringLiteral("result"), 1);
        res.insert(QStringLiteral("res_seq_id"), id64(call.reqSeqId));
        res.insert(QStringLiteral("group_id"), id64(groupId));
        res.insert(QStringLiteral("state"), changed);
        return Outcome{QJsonObject(), {Event{kCloseTipListResSlot, compactText(res), kStepMs}}};
    }

    Outcome deleteTips(const Call &call)
    {
        const qint64 groupId = groupOf(call);
        QList<int> found;
        bool allowed = true;
        // One id that is unknown, of another group, not closed or without the delete right makes
        // the whole request fail, and nothing is removed. That is why the loop only collects
        // indices. An empty request also ends with result 0.
        for (const QJsonValue &value : call.request.value(QLatin1String("delete_tip")).toArray()) {
            const int i = indexOf(idValue(value));
            if (i < 0 || idValue(m_reports.at(i).value(QLatin1String("group_id"))) != groupId
                || m_reports.at(i).value(QLatin1String("state")).toInt() != 3
                || m_reports.at(i).value(QLatin1String("delete_right")).toInt() == 0)
                allowed = false;
            else
                found.append(i);
        }
        if (allowed && !found.isEmpty()) {
            // Highest index first, because removeAt() shifts everything behind it. With indices 1
            // and 3, taking 3 first leaves 1 in place; taking 1 first would move the other report
            // to 2, and removing 3 would hit a different one.
            std::sort(found.begin(), found.end(), std::greater<int>());
            for (int i : found)
                m_reports.removeAt(i);
            // The group's closed list is shorter now, so its next closedListRequest() has to
            // answer that it changed.
            bump(groupId);
        }
        QJsonObject res;
        res.insert(QStringLiteral("result"), allowed && !found.isEmpty() ? 1 : 0);
        res.insert(QStringLiteral("res_seq_id"), id64(call.reqSeqId));
        return Outcome{QJsonObject(), {Event{kTipDeleteResSlot, compactText(res), kStepMs}}};
    }

    // Counts the changes to a group's closed list. A group without an entry counts as 0, so its
    // first change stores 1.
    void bump(qint64 groupId) { m_closedVersion.insert(groupId, m_closedVersion.value(groupId, 0) + 1); }

    // A form is fetched in two steps. The first call replies with empty content and file_status 1,
    // and the outcome follows as an event, where status 0 means success and 1 failure. Once a
    // download has succeeded, later calls get the form directly in the reply with file_status 0
    // and send no event.
    Outcome formContent(const QJsonObject &request)
    {
        const qint64 tipId = idValue(request.value(QLatin1String("tip_id")));
        const int i = indexOf(tipId);
        Outcome outcome;
        const QString form = i < 0 ? QString() : m_reports.at(i).value(QLatin1String("form")).toString();
        if (m_fetchedForms.contains(tipId) && !form.isEmpty()) {
            outcome.reply.insert(QStringLiteral("file_content"), form);
            outcome.reply.insert(QStringLiteral("file_status"), 0);
            return outcome;
        }
        outcome.reply.insert(QStringLiteral("file_content"), QString());
        outcome.reply.insert(QStringLiteral("file_status"), 1);
        // The order matters: && stops at an empty form, so a scripted failure is not used up by a
        // download that would have failed anyway.
        const bool ok = !form.isEmpty() && !takeScript("form").has_value();
        // Only a success is remembered, so the next call after a failure starts another download.
        if (ok)
            m_fetchedForms.insert(tipId);
        QJsonObject status;
        status.insert(QStringLiteral("group_id"), request.value(QLatin1String("group_id")));
        status.insert(QStringLiteral("tip_id"), id64(tipId));
        status.insert(QStringLiteral("file_content"), ok ? form : QString());
        status.insert(QStringLiteral("status"), ok ? 0 : 1);
        outcome.events.push_back(Event{kTipFileStatusSlot, compactText(status), kStepMs});
        return outcome;
    }

    // The read flag is the signed-in account's view, even when somebody else made the change.
    // Callers must therefore bring "read_by" up to date before they build the event.
    QJsonObject updateMember(const QJsonObject &report, int tipStatus) const
    {
        QJsonObject member;
        member.insert(QStringLiteral("tip_name"), report.value(QLatin1String("tip_name")));
        member.insert(QStringLiteral("tip_id"), report.value(QLatin1String("tip_id")));
        member.insert(QStringLiteral("tip_title"), report.value(QLatin1String("tip_title")));
        member.insert(QStringLiteral("tip_url"), report.value(QLatin1String("tip_url")));
        member.insert(QStringLiteral("tip_status"), tipStatus);
        member.insert(QStringLiteral("sender_id"), report.value(QLatin1String("send_id")));
        member.insert(QStringLiteral("sender_name"), report.value(QLatin1String("send_name")));
        member.insert(QStringLiteral("read_flag"), readBySignedIn(report) ? 1 : 0);
        member.insert(QStringLiteral("timestamp"), report.value(QLatin1String("send_time")));
        member.insert(QStringLiteral("allow_delete"), report.value(QLatin1String("delete_right")).toInt());
        return member;
    }

    // The status comes from the caller and is written twice, on the outer object and on its single
    // member.
    Event updateEvent(const QJsonObject &report, int tipStatus) const
    {
        QJsonObject info;
        info.insert(QStringLiteral("state"), tipStatus);
        info.insert(QStringLiteral("group_id"), report.value(QLatin1String("group_id")));
        info.insert(QStringLiteral("member_array"), QJsonArray{updateMember(report, tipStatus)});
        return Event{kTipUpdateInfoSlot, compactText(info), kStepMs};
    }

    // The request's sequence number goes back as res_seq_id, which ties the result to its call,
    // and group_id is returned just as it was received.
    static Event sendResult(int slot, const Call &call, int result)
    {
        QJsonObject res;
        res.insert(QStringLiteral("result"), result);
        res.insert(QStringLiteral("res_seq_id"), id64(call.reqSeqId));
        res.insert(QStringLiteral("group_id"), call.request.value(QLatin1String("group_id")));
        res.insert(QStringLiteral("server_time"), id64(QDateTime::currentMSecsSinceEpoch()));
        return Event{slot, compactText(res), kStepMs};
    }

    // The answered form: the template with each item's attributes as sent,
    // the dependent items' in the groups of their "Selection".
    QString answeredForm(const QString &templateFile, const QJsonObject &content, const QString &copies) const
    {
        QFile file(templateFile);
        QDomDocument document;
        // setContent() reads from the opened device, so the open has to come first. A missing or
        // unparsable template gives an empty form; fileReport() still files the report then, and
        // its form cannot be fetched later.
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
            return QString();
        // Indexes the sent items by the "item-id" found among their attribute pairs, so the
        // template can be walked in its own order. The key " attribute" begins with a space and
        // must be spelled that way. An item without an item-id is dropped, and of two with the
        // same id the later one stays.
        QHash<QString, QJsonObject> items;
        auto collect = [&items](const QJsonValue &value) {
            const QJsonObject item = value.toObject();
            for (const QJsonValue &pair : item.value(QLatin1String(" attribute")).toArray())
                if (pair.toObject().value(QLatin1String("key")).toString() == QLatin1String("item-id"))
                    items.insert(pair.toObject().value(QLatin1String("value")).toString(), item);
        };
        for (auto it = content.begin(); it != content.end(); ++it) {
            // A value can be a single item or an array of them. An array entry that wraps its item
            // in "Multimedia" is unwrapped first, because the item-id sits on the inner object.
            // Plain values such as strings are passed over.
            if (it.value().isArray()) {
                for (const QJsonValue &v : it.value().toArray())
                    collect(v.toObject().contains(QLatin1String("Multimedia")) ? v.toObject().value(QLatin1String("Multimedia")) : v);
            } else if (it.value().isObject()) {
                collect(it.value());
            }
        }
        QDomElement root = document.documentElement();
        // Only the root's direct children are visited here; deeper levels are reached through the
        // "Selection" loops below and through the option children in fillAnswer().
        for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
            if (element.tagName() == QLatin1String("Attachment")) {
                for (const QJsonValue &path : content.value(QLatin1String("tip_annex")).toObject().value(QLatin1String("item")).toArray()) {
                    const QFileInfo source(path.toString());
                    // Joined without a separator, so the folder string must end with one for the
                    // copy to land inside the folder.
                    const QString copy = copies + source.fileName();
                    CopyToFolderFile(source.absoluteFilePath(), copy);
                    QDomElement child = document.createElement(QStringLiteral("File"));
                    child.setAttribute(QStringLiteral("name"), source.fileName());
                    // The address carries only the bare file name, the same name the copy in the
                    // cache has, which is what lets the file be found again.
                    child.setAttribute(QStringLiteral("value"),
                                       QStringLiteral("https://api.demo.tolvaren.example/tip-files/") + source.fileName());
                    child.setAttribute(QStringLiteral("length"), QString::number(source.size()));
                    element.appendChild(child);
                }
                continue;
            }
            // A "Selection" and its groups repeat the item-ids of a question
            // and its options; the answers are on the items of each group.
            if (element.tagName() == QLatin1String("Selection")) {
                for (QDomElement group = element.firstChildElement(); !group.isNull();
                     group = group.nextSiblingElement())
                    for (QDomElement dependent = group.firstChildElement(); !dependent.isNull();
                         dependent = dependent.nextSiblingElement())
                        fillAnswer(dependent, items.value(dependent.attribute(QStringLiteral("item-id"))));
                continue;
            }
            // For an id with no sent answer, value() gives an empty object and fillAnswer() leaves
            // the element as the template has it.
            fillAnswer(element, items.value(element.attribute(QStringLiteral("item-id"))));
        }
        return document.toString(1);
    }

    // The item's attributes as sent, and its entries' on the element's
    // children in order (a choice's options).
    static void fillAnswer(QDomElement element, const QJsonObject &item)
    {
        if (item.isEmpty())
            return;
        // QDomElement is a handle to a shared node, so attributes set on this by-value parameter
        // appear in the caller's document. An attribute the template already has is overwritten.
        for (const QJsonValue &pair : item.value(QLatin1String(" attribute")).toArray())
            element.setAttribute(pair.toObject().value(QLatin1String("key")).toString(),
                                 pair.toObject().value(QLatin1String("value")).toString());
        const QJsonArray options = item.value(QLatin1String("item")).toArray();
        int k = 0;
        // Children and entries are paired by position, not by id. With three options in the
        // template and two entries sent, the third option keeps its template attributes; entries
        // beyond the last child are ignored.
        for (QDomElement child = element.firstChildElement(); !child.isNull() && k < options.size();
             child = child.nextSiblingElement(), ++k)
            for (const QJsonValue &pair : options.at(k).toObject().value(QLatin1String(" attribute")).toArray())
                child.setAttribute(pair.toObject().value(QLatin1String("key")).toString(),
                                   pair.toObject().value(QLatin1String("value")).toString());
    }

    // The group's definition of the report type, else empty.
    QJsonObject definitionOf(qint64 groupId, const QString &typeName) const
    {
        // The type name must match exactly, including case. A matching group entry without the
        // type does not end the search, so a later entry for the same group can still supply it.
        for (const QJsonValue &entry : state().organisation.section(QStringLiteral("group_state_fields")).toArray()) {
            const QJsonObject fields = entry.toObject();
            if (idValue(fields.value(QLatin1String("group_id"))) != groupId)
                continue;
            for (const QJsonValue &define : fields.value(QLatin1String("tip_define")).toArray())
                if (define.toObject().value(QLatin1String("type")).toString() == typeName)
                    return define.toObject();
        }
        return QJsonObject();
    }

    // The template file of the type, from the report templates' entries.
    QString templateFileOf(qint64 groupId, const QString &typeName) const
    {
        // Two lookups: the group's definition gives a file name, and the template entry with that
        // report_file_name gives the asset to read. An undefined type yields an empty name, which
        // must not match a template entry that lacks the field, hence the isEmpty() test.
        const QString name = definitionOf(groupId, typeName).value(QLatin1String("file_name")).toString();
        for (const QJsonValue &entry : state().organisation.section(QStringLiteral("tip_templates")).toArray())
            if (!name.isEmpty() && entry.toObject().value(QLatin1String("report_file_name")).toString() == name)
                return state().organisation.assetFolder() + QLatin1Char('/') +
                       entry.toObject().value(QLatin1String("file")).toString();
        return QString();
    }

    // A type the group does not define gets kind 0.
    int kindOf(qint64 groupId, const QString &typeName) const
    {
        return definitionOf(groupId, typeName).value(QLatin1String("define_type")).toInt();
    }

    // Stores the report and returns a separate copy of it. Later changes have to be made in
    // m_reports, since changing the returned object does not reach the list.
    QJsonObject newReport(qint64 groupId, const QString &typeName, const QString &title, qint64 senderId,
                          const QString &senderName, const QString &form, const QString &reader)
    {
        QJsonObject report;
        // Taken once and used for both the id and the file name in tip_url, so the two agree.
        const qint64 tipId = m_nextId++;
        report.insert(QStringLiteral("tip_id"), id64(tipId));
        report.insert(QStringLiteral("group_id"), id64(groupId));
        report.insert(QStringLiteral("tip_name"), typeName);
        report.insert(QStringLiteral("tip_title"), title);
        report.insert(QStringLiteral("tip_type"), kindOf(groupId, typeName));
        report.insert(QStringLiteral("state"), 1);
        report.insert(QStringLiteral("send_id"), id64(senderId));
        report.insert(QStringLiteral("send_name"), senderName);
        report.insert(QStringLiteral("send_time"), id64(QDateTime::currentMSecsSinceEpoch()));
        report.insert(QStringLiteral("tip_url"), QStringLiteral("https://api.demo.tolvaren.example/tips/%1.xml").arg(tipId));
        report.insert(QStringLiteral("delete_right"), 1);
        report.insert(QStringLiteral("form"), form);
        // The reader is an account for which the report starts out as read. A peer's report names
        // the peer here; fileReport() passes none, because the filer is recognised by send_id.
        report.insert(QStringLiteral("read_by"), reader.isEmpty() ? QJsonArray() : QJsonArray{reader});
        m_reports.append(report);
        return report;
    }

    Outcome fileReport(const Call &call)
    {
        const std::optional<QJsonValue> scripted = takeScript("report");
        Outcome outcome;
        // "none" leaves the request without any event, so the client gets no answer. A scripted
        // number gives an empty string here and goes on to become the result.
        if (scripted && scripted->toString() == QLatin1String("none"))
            return outcome;
        const int result = scripted ? scripted->toInt() : 1;
        // A result other than 1 sends only the result event: no report is stored, no id is used
        // and the conversation gets no row.
        if (result != 1) {
            outcome.events.push_back(sendResult(kTipReportResSlot, call, result));
            return outcome;
        }
        const qint64 groupId = groupOf(call);
        const QString typeName = call.request.value(QLatin1String("tip_type")).toString();
        // "msg" is JSON text inside a JSON string and needs parsing of its own. The temporary byte
        // array lives until the end of this statement, which covers the pointer passed to
        // parseObject().
        const QJsonObject msg = parseObject(call.request.value(QLatin1String("msg")).toString().toUtf8().constData());
        // The submitted files are found again in the cache by their bare names.
        const QString copies = state().cacheFolder();
        // Has to come before answeredForm(), which copies the attachments into this folder.
        // mkpath() also creates missing parents and accepts a folder that already exists.
        QDir().mkpath(copies);
        const QString form = answeredForm(templateFileOf(groupId, typeName),
                                          call.request.value(QLatin1String("tip_xml_content")).toObject(), copies);
        const QJsonObject account = state().signedIn;
        const qint64 userId = qint64(account.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")).toDouble());
        const QJsonObject report = newReport(groupId, typeName, msg.value(QLatin1String("Title")).toString(), userId,
                                             call.request.value(QLatin1String("sender_name")).toString(), form,
                                             QString());
        // The events share one delay, so the order in which they are pushed is what puts the
        // result before the update and the conversation's row.
        outcome.events.push_back(sendResult(kTipReportResSlot, call, 1));
        outcome.events.push_back(updateEvent(report, 1));
        // The signed-in account is dressed as a member, so announceNewReport() can treat its own
        // and a peer's report alike.
        PeerMember filer;
        filer.account = state().account();
        filer.userId = userId;
        filer.name = report.value(QLatin1String("send_name")).toString();
        const bool anonymous = call.request.value(QLatin1String("anonymous_report")).toInt() == kAnonymousReport;
        announceNewReport(outcome, report, filer, anonymous, true);
        return outcome;
    }

    // The group's conversation gets the report's row (kept in its history,
    // so a reloaded page keeps it), and the group's unread summary names it:
    // counted for the others, not for the one who filed it.
    void announceNewReport(Outcome &outcome, const QJsonObject &report, const PeerMember &filer, bool anonymous,
                           bool own)
    {
        const qint64 groupId = idValue(report.value(QLatin1String("group_id")));
        const qint64 time = idValue(report.value(QLatin1String("send_time")));
        const int kind = report.value(QLatin1String("tip_type")).toInt();
        QJsonObject part;
        part.insert(QStringLiteral("report_id"), report.value(QLatin1String("tip_id")));
        part.insert(QStringLiteral("group_id"), id64(groupId));
        part.insert(QStringLiteral("group_name"), groupName(groupId));
        part.insert(QStringLiteral("report_type"), report.value(QLatin1String("tip_name")));
        part.insert(QStringLiteral("report_title"), report.value(QLatin1String("tip_title")));
        part.insert(QStringLiteral("report_tpl_type"), kind);
        part.insert(QStringLiteral("is_anonymous"), anonymous ? 1 : 0);
        // Nobody has handled a new report yet, so the handle fields carry the filer and the time
        // of sending.
        part.insert(QStringLiteral("handle_user_id"), id64(filer.userId));
        part.insert(QStringLiteral("handle_user_name"), filer.name);
        part.insert(QStringLiteral("handle_time"), id64(time));
        // One number serves as both sql_id and notice_id. It is counted apart from the tip ids:
        // the first row gets 6100001 while its report may be 960001.
        const qint64 id = m_nextEventId++;
        QJsonObject event;
        event.insert(QStringLiteral("sql_id"), id64(id));
        event.insert(QStringLiteral("notice_id"), id64(id));
        event.insert(QStringLiteral("group_id"), id64(groupId));
        event.insert(QStringLiteral("sender_id"), id64(filer.userId));
        event.insert(QStringLiteral("sender_name"), filer.name);
        event.insert(QStringLiteral("send_time"), id64(time));
        event.insert(QStringLiteral("anonymous"), anonymous);
        event.insert(QStringLiteral("report_new"), part);

        // The history row repeats the event's fields and adds three of its own. The keys are
        // picked by name, so a field added to the event must also be listed here if the row should
        // keep it after a reload.
        QJsonObject notice;
        for (const char *key : {"sql_id", "notice_id", "group_id", "sender_id", "sender_name", "send_time", "anonymous",
                                "report_new"})
            notice.insert(QLatin1String(key), event.value(QLatin1String(key)));
        notice.insert(QStringLiteral("notice_type"), 18);
        notice.insert(QStringLiteral("status_code"), 0);
        notice.insert(QStringLiteral("send_status"), 1);
        state().notices.keep(groupId, notice, filer.account);
        outcome.events.push_back(Event{NewReportSlot, compactText(event), kStepMs});

        QJsonObject fields;
        fields.insert(QStringLiteral("tip_type"), kind);
        fields.insert(QStringLiteral("msg_info"), report.value(QLatin1String("tip_title")));
        if (own) {
            QJsonObject summary = state().notices.unreadSummary(groupId);
            // Read before the summary is overwritten and put back below, so the filer's count
            // stays as it was. With 4 unread messages it is still 4 afterwards, and a summary
            // without a count gets 0.
            const int unread = summary.value(QLatin1String("unread_count")).toInt();
            // Written over the existing summary, so keys that are not set here keep their earlier
            // values.
            for (auto it = fields.begin(); it != fields.end(); ++it)
                summary.insert(it.key(), it.value());
            summary.insert(QStringLiteral("group_id"), id64(groupId));
            summary.insert(QStringLiteral("msg_type"), 18);
            summary.insert(QStringLiteral("status_code"), kReportInOwn);
            summary.insert(QStringLiteral("sender_id"), id64(filer.userId));
            summary.insert(QStringLiteral("sender_name"), filer.name);
            summary.insert(QStringLiteral("last_timestamp"), id64(time));
            summary.insert(QStringLiteral("unread_count"), unread);
            summary.insert(QStringLiteral("new_notice_count"), 0);
            state().notices.setUnreadSummary(groupId, summary);
            outcome.events.push_back(Event{UnreadStatusSlot, compactText(summary), kStepMs});
        } else {
            Event unread = peerUnreadSummary(state(), filer, groupId, time, 18, kReportInOthers, fields);
            // Set to the step of the other events, so the summary does not get ahead of the row
            // pushed before it.
            unread.delayMs = kStepMs;
            outcome.events.push_back(unread);
        }
    }

    void addProcess(int i, int status, const QString &comment, qint64 memberId, const QString &memberName)
    {
        QJsonArray records = m_reports.at(i).value(QLatin1String("process")).toArray();
        QJsonObject record;
        record.insert(QStringLiteral("process_status"), status);
        record.insert(QStringLiteral("process_comment"), comment);
        record.insert(QStringLiteral("process_time"), id64(QDateTime::currentMSecsSinceEpoch()));
        record.insert(QStringLiteral("process_member_id"), id64(memberId));
        record.insert(QStringLiteral("process_member_name"), memberName);
        records.append(record);
        // The array taken from the report is a copy, so the longer one has to be written back to
        // take effect.
        m_reports[i].insert(QStringLiteral("process"), records);
    }

    qint64 userId() const
    {
        return qint64(state().signedIn.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")).toDouble());
    }

    // A comment (status 5, the report opens) or a close (status 3).
    Outcome handle(const Call &call, int status, int slot)
    {
        // handle() and forward() take the same "action" script, so whichever request comes first
        // uses it up.
        const std::optional<QJsonValue> scripted = takeScript("action");
        const int i = indexOf(idValue(call.request.value(QLatin1String("tip_id"))));
        Outcome outcome;
        // A script wins over the lookup. Without one, an unknown tip gives 0 and a known one 1.
        const int result = scripted ? scripted->toInt() : (i < 0 ? 0 : 1);
        outcome.events.push_back(sendResult(slot, call, result));
        // Both tests are needed: a scripted 1 for an unknown tip still sends a successful result,
        // but index -1 must not reach the list. Any other result leaves the report unchanged.
        if (result != 1 || i < 0)
            return outcome;
        const int tipStatus = applyHandling(i, status, call.request.value(QLatin1String("comments")).toString(), userId(),
                                            call.request.value(QLatin1String("sender_name")).toString());
        outcome.events.push_back(updateEvent(m_reports.at(i), tipStatus));
        return outcome;
    }

    // Changes the stored report for both the account's and a peer's handling, and returns the
    // status for the update event. The caller must have checked the index.
    int applyHandling(int i, int status, const QString &comment, qint64 memberId, const QString &memberName)
    {
        const int before = m_reports.at(i).value(QLatin1String("state")).toInt();
        if (status == 3) {
            m_reports[i].insert(QStringLiteral("state"), 3);
            // The closed list gains an entry, so the group's next closedListRequest() has to
            // answer that it changed.
            bump(idValue(m_reports.at(i).value(QLatin1String("group_id"))));
            addProcess(i, 3, comment, memberId, memberName);
            return 3;
        }
        // Opening and commenting are separate records. A first comment on a new report adds status
        // 5 with an empty text and then status 0 with the comment; a second comment adds only a
        // status 0 record. An empty comment on a new report just opens it.
        if (before == 1) {
            m_reports[i].insert(QStringLiteral("state"), 2);
            addProcess(i, 5, QString(), memberId, memberName);
        }
        if (!comment.isEmpty())
            addProcess(i, 0, comment, memberId, memberName);
        return 2;
    }

    // Gives an empty name for a group the organisation does not list.
    QString groupName(qint64 id) const
    {
        for (const QJsonValue &entry : state().organisation.section(QLatin1String("groups")).toArray())
            if (idValue(entry.toObject().value(QLatin1String("group_id"))) == id)
                return entry.toObject().value(QLatin1String("group_name")).toString();
        return QString();
    }

    Outcome forward(const Call &call)
    {
        const std::optional<QJsonValue> scripted = takeScript("action");
        const int i = indexOf(idValue(call.request.value(QLatin1String("tip_id"))));
        Outcome outcome;
        const int result = scripted ? scripted->toInt() : (i < 0 ? 0 : 1);
        outcome.events.push_back(sendResult(kTipForwardResSlot, call, result));
        if (result != 1 || i < 0)
            return outcome;
        const qint64 target = idValue(call.request.value(QLatin1String("dst_group_id")));
        const qint64 source = idValue(m_reports.at(i).value(QLatin1String("group_id")));
        QJsonObject record;
        record.insert(QStringLiteral("process_comment"), call.request.value(QLatin1String("comments")));
        record.insert(QStringLiteral("process_time"), id64(QDateTime::currentMSecsSinceEpoch()));
        record.insert(QStringLiteral("process_member_id"), id64(userId()));
        record.insert(QStringLiteral("process_member_name"), call.request.value(QLatin1String("sender_name")));
        // The key begins with a space, here and in the received record below; spelled without it,
        // that later insert would add a second key instead of replacing this one.
        record.insert(QStringLiteral(" forward_group_id"), id64(target));
        record.insert(QStringLiteral("forward_group_name"), call.request.value(QLatin1String("dst_group_name")));
        record.insert(QStringLiteral("tip_from_group_id"), id64(source));
        record.insert(QStringLiteral("tip_forward_type"), 0);
        QJsonArray forwards = m_reports.at(i).value(QLatin1String("forward")).toArray();
        forwards.append(record);
        m_reports[i].insert(QStringLiteral("forward"), forwards);
        // Forwarding counts as handling: a new report becomes open and gets the same status 5
        // record a first comment would give it.
        if (m_reports.at(i).value(QLatin1String("state")).toInt() == 1) {
            m_reports[i].insert(QStringLiteral("state"), 2);
            addProcess(i, 5, QString(), userId(), call.request.value(QLatin1String("sender_name")).toString());
        }
        // The target group gets a report of its own, with a new id, state 1, no readers and no
        // handling. It keeps the source's form, sender and tip_url. Since the id is new, its form
        // has to be fetched again before formContent() replies with it.
        QJsonObject copy = m_reports.at(i);
        copy.insert(QStringLiteral("tip_id"), id64(m_nextId++));
        copy.insert(QStringLiteral("group_id"), id64(target));
        copy.insert(QStringLiteral("state"), 1);
        copy.insert(QStringLiteral("read_by"), QJsonArray());
        // The source's record names the group the report went to. The copy's record is turned
        // round and names the group it came from, so each side shows the other one.
        QJsonObject received = record;
        received.insert(QStringLiteral(" forward_group_id"), id64(source));
        received.insert(QStringLiteral("forward_group_name"), groupName(source));
        copy.insert(QStringLiteral("forward"), QJsonArray{received});
        copy.insert(QStringLiteral("process"), QJsonArray());
        m_reports.append(copy);
        // Appending the copy did not move the source, so i still points at it. Only the source
        // gets an update event; the new copy is found through openList() of the target group.
        outcome.events.push_back(updateEvent(m_reports.at(i), 2));
        return outcome;
    }

    Outcome processInfo(const Call &call)
    {
        const int i = indexOf(idValue(call.request.value(QLatin1String("tip_id"))));
        QJsonObject res;
        res.insert(QStringLiteral("seq"), id64(call.reqSeqId));
        // An unknown tip is still answered, with result 0, state 0 and two empty record lists.
        res.insert(QStringLiteral("result"), i < 0 ? 0 : 1);
        res.insert(QStringLiteral("ststus"), i < 0 ? 0 : m_reports.at(i).value(QLatin1String("state")).toInt());
        res.insert(QStringLiteral("group_id"), call.request.value(QLatin1String("group_id")));
        res.insert(QStringLiteral("new_tip_process_record"),
                   i < 0 ? QJsonArray() : m_reports.at(i).value(QLatin1String("process")).toArray());
        res.insert(QStringLiteral("new_tip_forward_record"),
                   i < 0 ? QJsonArray() : m_reports.at(i).value(QLatin1String("forward")).toArray());
        return Outcome{QJsonObject(), {Event{kTipProcessInfoSlot, compactText(res), kStepMs}}};
    }

    // The account's other groups that define the report's type.
    Outcome forwardList(const Call &call)
    {
        const std::optional<QJsonValue> scripted = takeScript("forward_list");
        const int i = indexOf(idValue(call.request.value(QLatin1String("tip_id"))));
        QJsonObject res;
        res.insert(QStringLiteral("seq"), id64(call.reqSeqId));
        QJsonArray groups;
        // An unknown tip leaves the list empty, yet the result is still 1 unless a script sets
        // another.
        if (i >= 0) {
            const QString typeName = m_reports.at(i).value(QLatin1String("tip_name")).toString();
            for (const QJsonValue &entry : state().organisation.section(QStringLiteral("group_state_fields")).toArray()) {
                const QJsonObject fields = entry.toObject();
                for (const QJsonValue &define : fields.value(QLatin1String("tip_define")).toArray()) {
                    // Ignores case, unlike definitionOf(), so a group whose type differs only in
                    // case is offered as well.
                    if (define.toObject().value(QLatin1String("type")).toString().compare(typeName, Qt::CaseInsensitive) != 0)
                        continue;
                    const qint64 id = idValue(fields.value(QLatin1String("group_id")));
                    QJsonObject group;
                    group.insert(QStringLiteral("group_id"), id64(id));
                    group.insert(QStringLiteral("group_name"), groupName(id));
                    groups.append(group);
                    // One matching definition is enough; without the break, a group that defines
                    // the type twice would be listed twice.
                    break;
                }
            }
        }
        // A script changes only the result: with 254 the groups found are sent along all the same.
        res.insert(QStringLiteral("result"), scripted ? scripted->toInt() : 1);
        res.insert(QStringLiteral("forward_list"), groups);
        return Outcome{QJsonObject(), {Event{kTipForwardListResSlot, compactText(res), kStepMs}}};
    }

    // Serves both the get and the create request and changes nothing; the chat group comes from
    // fields the report already has. Without a true "reporter_email", or for an unknown report,
    // the answer is result 0, group 0 and an empty name.
    Outcome chatGroup(const Call &call, int slot) const
    {
        const int i = indexOf(idValue(call.request.value(QLatin1String("report_id"))));
        const QJsonObject report = i < 0 ? QJsonObject() : m_reports.at(i);
        const bool email = report.value(QLatin1String("reporter_email")).toBool();
        QJsonObject res;
        res.insert(QStringLiteral("res_seq_id"), id64(call.reqSeqId));
        res.insert(QStringLiteral("result"), email ? 1 : 0);
        res.insert(QStringLiteral("group_id"), email ? report.value(QLatin1String("chat_group_id")) : QJsonValue(0));
        res.insert(QStringLiteral("group_name"), email ? report.value(QLatin1String("chat_group_name")) : QJsonValue(QString()));
        return Outcome{QJsonObject(), {Event{slot, compactText(res), kStepMs}}};
    }

    Outcome peer(const QString &action, const PeerMember &member, const QJsonObject &request)
    {
        const qint64 groupId = idValue(request.value(QLatin1String("group_id")));
        Outcome outcome{peerReply(true), {}};
        // Handled before the lookup below, because a report that is about to be made has no tip_id
        // yet.
        if (action == QLatin1String("tip_report")) {
            const QString typeName = request.value(QLatin1String("tip_name")).toString();
            const QString form = request.value(QLatin1String("form")).toString();
            // A peer's form is taken from the request as it is, without a template, and the peer
            // starts out as a reader of it.
            const QJsonObject report = newReport(groupId, typeName, request.value(QLatin1String("title")).toString(),
                                                 member.userId, member.name, form, member.account);
            outcome.events.push_back(updateEvent(report, 1));
            // A request that does not say falls back to 1, so a peer's report is anonymous unless
            // it gives the number 0.
            announceNewReport(outcome, report, member, request.value(QLatin1String("anonymous")).toInt(1) != 0, false);
            return outcome;
        }
        const int i = indexOf(idValue(request.value(QLatin1String("tip_id"))));
        if (i < 0)
            return Outcome{peerReply(false, QStringLiteral("unknown tip")), {}};
        if (action == QLatin1String("tip_read")) {
            // The mark is set for the signed-in account, not for the member named in the request,
            // and the event goes out without delay.
            markRead(idValue(request.value(QLatin1String("tip_id"))), state().account());
            QJsonObject flag;
            flag.insert(QStringLiteral("tip_id"), m_reports.at(i).value(QLatin1String("tip_id")));
            flag.insert(QStringLiteral("read_flag"), 1);
            QJsonObject event;
            event.insert(QStringLiteral("group_id"), m_reports.at(i).value(QLatin1String("group_id")));
            event.insert(QStringLiteral("array"), QJsonArray{flag});
            outcome.events.push_back(Event{kTipReadFlagSlot, compactText(event), 0});
            return outcome;
        }
        const bool close = action == QLatin1String("tip_close");
        if (!close && action != QLatin1String("tip_comment"))
            return Outcome{peerReply(false, QStringLiteral("unknown action")), {}};
        const int tipStatus = applyHandling(i, close ? 3 : 5, request.value(QLatin1String("comments")).toString(),
                                            member.userId, member.name);
        // Must come before the event is built: the signed-in account then gets read_flag 0 for the
        // peer's change, unless it is the acting member or the filer itself.
        markUnreadForOthers(i, member.account);
        outcome.events.push_back(updateEvent(m_reports.at(i), tipStatus));
        return outcome;
    }

    // Seeded reports first, then filed and forwarded ones in the order they were made; the list
    // answers keep this order.
    QList<QJsonObject> m_reports;
    // Tips whose form was delivered once by a successful download event; formContent() replies
    // with the form only for these.
    QSet<qint64> m_fetchedForms;
    // Per group, the number of changes to its closed list, and below it the number the last
    // closedListRequest() saw. They are equal when nothing has changed since.
    QHash<qint64, int> m_closedVersion;
    QHash<qint64, int> m_closedSeen;
    // Scripted answers still waiting, by kind; takeScript() removes each as it is used.
    QJsonObject m_script;
    HeldEvents m_held;
    qint64 m_nextId = kFirstTipId;
    qint64 m_nextEventId = kFirstReportEventId;
};

CORVANE_FEATURE(TipsFeature);

} // namespace

} // namespace corvane
