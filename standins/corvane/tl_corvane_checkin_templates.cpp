/*
 * Keeps the check-in templates in memory and answers the requests to list, read, add, change and
 * delete them. load() fills the lists from the demo data or from a control request, and the
 * handlers then work on them directly, so changes last until the next load. Each reply goes out as
 * one event on the slot of its request, with the sequence id and a result of 1 or 0. Safety
 * check-ins are read by the list and detail requests but not changed by a request.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kTplListResSlot = 121;   // callbackCheckInTplListRes
constexpr int kTplDetailResSlot = 122; // callbackCheckInTpllDetailRes
constexpr int kTplAddResSlot = 123;    // callbackCheckInTplAddRes
constexpr int kTplModifyResSlot = 124; // callbackCheckInTplModifyRes
constexpr int kTplDeleteResSlot = 125; // callbackCheckInTplDeleteRes

// Wraps the name without copying it, so the characters must outlive the result, as string literals
// do.
QLatin1String key(const char *name) { return QLatin1String(name); }

// The groups' check-in templates and the organisation's safety check-ins,
// read from the demo's "checkin_templates" and "safety_check_ins" sections.
// "checkin_templates.replace" loads a test's own set.
class CheckInTemplateFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["CheckInTplListReq"] = [this](const Call &call) { return list(call); };
        handlers["CheckInTplDetailReq"] = [this](const Call &call) { return detail(call); };
        handlers["CheckInTplAddReq"] = [this](const Call &call) { return save(call, false); };
        handlers["CheckInTplModifyReq"] = [this](const Call &call) { return save(call, true); };
        handlers["CheckInTplDeleteReq"] = [this](const Call &call) { return remove(call); };
    }

    void initialised() override { reset(); }

    void reset() override
    {
        load(state().organisation.section(key("checkin_templates")).toArray(),
             state().organisation.section(key("safety_check_ins")).toArray());
    }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("checkin_templates.replace"))
            return std::nullopt;
        load(request.value(key("templates")).toArray(), request.value(key("safety_check_ins")).toArray());
        return Outcome{QJsonObject{{"ok", true}}, {}};
    }

private:
    void load(const QJsonArray &templates, const QJsonArray &safety)
    {
        m_templates.clear();
        for (const QJsonValue &entry : templates)
            m_templates.push_back(entry.toObject());
        m_safety.clear();
        for (const QJsonValue &entry : safety)
            m_safety.push_back(entry.toObject());
        // Recounted from the new set, so that ids given by save() follow its highest one:
        // templates 3 and 7 make the next one 8, and an empty set starts at 1.
        m_lastId = 0;
        for (const QJsonObject &tpl : m_templates)
            m_lastId = qMax(m_lastId, idValue(tpl.value(key("check_in_tpl_id"))));
    }

    qint64 signedInUserId() const
    {
        return idValue(state().signedIn.value(key("basic_info")).toObject().value(key("user_id")));
    }

    static QJsonObject result(qint64 resSeqId, int value, qint64 groupId)
    {
        return QJsonObject{{"res_seq_id", QJsonValue(resSeqId)}, {"result", value}, {"group_id", QJsonValue(groupId)}};
    }

    // Compares JSON values, so the ids in "groups" must be JSON numbers; an id written there as
    // text does not match.
    static bool offeredTo(const QJsonObject &safety, qint64 groupId)
    {
        return safety.value(key("groups")).toArray().contains(QJsonValue(groupId));
    }

    // Both ids must match, so a template can't be reached through another group. The pointer leads
    // into m_templates and holds until an entry is added or erased or load() runs.
    QJsonObject *findTemplate(qint64 groupId, qint64 id)
    {
        for (QJsonObject &tpl : m_templates) {
            if (idValue(tpl.value(key("group_id"))) == groupId && idValue(tpl.value(key("check_in_tpl_id"))) == id)
                return &tpl;
        }
        return nullptr;
    }

    // A private template may only be changed by its creator.
    bool mayChange(const QJsonObject &tpl) const
    {
        // State 1 marks a private template. A missing state reads as 0, which leaves the template
        // open to changes by others.
        return tpl.value(key("private_tpl_state")).toInt() != 1
               || idValue(tpl.value(key("check_in_creator_id"))) == signedInUserId();
    }

    Outcome list(const Call &call)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        QJsonArray templates;
        for (const QJsonObject &tpl : m_templates) {
            if (idValue(tpl.value(key("group_id"))) != groupId)
                continue;
            // The list carries no options; the client gets those from the detail request.
            templates.append(QJsonObject{{"check_in_tpl_id", tpl.value(key("check_in_tpl_id"))},
                                         {"check_in_creator_id", tpl.value(key("check_in_creator_id"))},
                                         {"check_in_tpl_subject", tpl.value(key("check_in_tpl_subject"))},
                                         {"private_tpl_state", tpl.value(key("private_tpl_state")).toInt()}});
        }
        QJsonArray safety;
        for (const QJsonObject &entry : m_safety) {
            if (offeredTo(entry, groupId))
                safety.append(QJsonObject{{"safety_check_in_id", entry.value(key("safety_check_in_id"))},
                                          {"safety_check_in_name", entry.value(key("safety_check_in_name"))}});
        }
        QJsonObject res = result(call.reqSeqId, 1, groupId);
        res.insert(QStringLiteral("check_in_tpl_list"), templates);
        res.insert(QStringLiteral("safety_check_in_list"), safety);
        return Outcome{QJsonObject(), {Event{kTplListResSlot, compactText(res), 0}}};
    }

    static QJsonObject templateObject(const QJsonObject &tpl)
    {
        QJsonObject object{{"check_in_tpl_id", tpl.value(key("check_in_tpl_id"))},
                           {"check_in_tpl_subject", tpl.value(key("check_in_tpl_subject"))},
                           {"private_tpl_state", tpl.value(key("private_tpl_state")).toInt()},
                           {"sound", 0}};
        object.insert(QStringLiteral("check_in_tpl_option_list"), tpl.value(key("check_in_tpl_option_list")));
        return object;
    }

    Outcome detail(const Call &call)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        // Starts as a failure; result turns to 1 when a matching entry is found, so an unknown id
        // is still answered.
        QJsonObject res = result(call.reqSeqId, 0, groupId);
        // The presence of the safety id picks the branch: a request that carries both ids is
        // answered from the safety check-ins alone.
        if (call.request.contains(key("safety_check_in_id"))) {
            const qint64 id = idValue(call.request.value(key("safety_check_in_id")));
            for (const QJsonObject &entry : m_safety) {
                // The group must be among those the safety check-in is offered to; otherwise the
                // answer is the same as for an unknown id.
                if (idValue(entry.value(key("safety_check_in_id"))) != id || !offeredTo(entry, groupId))
                    continue;
                QJsonObject object{{"safety_check_in_id", QJsonValue(id)},
                                   {"safety_check_in_name", entry.value(key("safety_check_in_name"))},
                                   {"sound", 0}};
                object.insert(QStringLiteral("safety_check_in_option_list"),
                              entry.value(key("safety_check_in_option_list")));
                res.insert(QStringLiteral("safety_check_in"), object);
                res.insert(QStringLiteral("result"), 1);
            }
        } else if (const QJsonObject *tpl = findTemplate(groupId, idValue(call.request.value(key("check_in_tpl_id"))))) {
            res.insert(QStringLiteral("check_in_tpl"), templateObject(*tpl));
            res.insert(QStringLiteral("result"), 1);
        }
        return Outcome{QJsonObject(), {Event{kTplDetailResSlot, compactText(res), 0}}};
    }

    // Numbers the options in the order sent and overwrites ids they came with, so a modify also
    // renumbers them.
    static QJsonArray numberedOptions(const QJsonArray &options, qint64 firstId)
    {
        QJsonArray numbered;
        qint64 id = firstId;
        for (const QJsonValue &value : options) {
            QJsonObject option = value.toObject();
            option.insert(QStringLiteral("check_in_tpl_option_id"), QJsonValue(id++));
            numbered.append(option);
        }
        return numbered;
    }

    Outcome save(const Call &call, bool modify)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        const QJsonObject sent = call.request.value(key("check_in_tpl")).toObject();
        QJsonObject res = result(call.reqSeqId, 0, groupId);
        const int slot = modify ? kTplModifyResSlot : kTplAddResSlot;
        QJsonObject *tpl = nullptr;
        if (modify) {
            tpl = findTemplate(groupId, idValue(sent.value(key("check_in_tpl_id"))));
            // Refused before a field is touched: the reply keeps result 0 and has no template
            // object.
            if (!tpl || !mayChange(*tpl))
                return Outcome{QJsonObject(), {Event{slot, compactText(res), 0}}};
        } else {
            // The creator is set here and is not among the fields copied from the sent template
            // below, so a later modify by someone else leaves the creator as it was.
            m_templates.push_back(QJsonObject{{"group_id", QJsonValue(groupId)},
                                              {"check_in_tpl_id", QJsonValue(++m_lastId)},
                                              {"check_in_creator_id", QJsonValue(signedInUserId())}});
            // Taken after push_back, which may move the whole vector and would leave an earlier
            // pointer dangling.
            tpl = &m_templates.back();
        }
        const qint64 id = idValue(tpl->value(key("check_in_tpl_id")));
        tpl->insert(QStringLiteral("check_in_tpl_subject"), sent.value(key("check_in_tpl_subject")));
        tpl->insert(QStringLiteral("private_tpl_state"), sent.value(key("private_tpl_state")).toInt());
        // The option ids follow from the template's id: template 7 numbers its options 701, 702
        // and so on. Up to 100 options they stay apart from those of template 8, which start at
        // 801.
        tpl->insert(QStringLiteral("check_in_tpl_option_list"),
                    numberedOptions(sent.value(key("check_in_tpl_option_list")).toArray(), id * 100 + 1));
        res.insert(QStringLiteral("result"), 1);
        res.insert(QStringLiteral("check_in_tpl"), templateObject(*tpl));
        return Outcome{QJsonObject(), {Event{slot, compactText(res), 0}}};
    }

    Outcome remove(const Call &call)
    {
        const qint64 groupId = idValue(call.request.value(key("group_id")));
        const qint64 id = idValue(call.request.value(key("check_in_tpl_id")));
        QJsonObject res = result(call.reqSeqId, 0, groupId);
        // Echoed on failure too, so the client can tell which template the reply is about.
        res.insert(QStringLiteral("check_in_tpl_id"), QJsonValue(id));
        for (auto it = m_templates.begin(); it != m_templates.end(); ++it) {
            if (idValue(it->value(key("group_id"))) == groupId && idValue(it->value(key("check_in_tpl_id"))) == id
                && mayChange(*it)) {
                // The loop must end here, because erase() invalidates the iterator. m_lastId is
                // left alone, so the id of a deleted template is not given out again before the
                // next load.
                m_templates.erase(it);
                res.insert(QStringLiteral("result"), 1);
                break;
            }
        }
        return Outcome{QJsonObject(), {Event{kTplDeleteResSlot, compactText(res), 0}}};
    }

    // Kept in load order with added templates at the end, which is also the order of the list
    // reply.
    std::vector<QJsonObject> m_templates;
    std::vector<QJsonObject> m_safety;
    qint64 m_lastId = 0;
};

} // namespace

CORVANE_FEATURE(CheckInTemplateFeature);

} // namespace corvane
