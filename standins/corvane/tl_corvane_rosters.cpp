/*
 * Serves class rosters from the organisation's demo sections and keeps attendance marks in memory.
 * Requests walk from a unit to its staff, their sections and the student ids in them, and those
 * ids are then looked up in a separate students object. Marks live in one ordered map whose keys
 * join account, workspace, unit, staff, section, period and student, so clearing or listing a
 * period or unit is a search by key prefix. The student photo is drawn on request, passes through
 * the service as base64 in JSON, and is turned back into PNG bytes by the web route at the end.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_service.h"
#include "tl_corvane_web_entry.h"
#include "tl_corvane_web_host.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QPainter>

namespace corvane {

namespace {

// A missing key or a value that is not a string gives an empty text, and the lookups below rely on
// that instead of checking each key first.
QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// A JSON value as the library keeps it: texts as they are, the rest as
// compact JSON text.
QString asText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    // Numbers, booleans, null and missing values end here and give an empty text.
    return QString();
}

// The shared answer of the requests that change marks. It is the same whether or not a mark was
// there to change.
Outcome done()
{
    return Outcome{QJsonObject{{QStringLiteral("bool_result"), true}}, {}};
}

// A made-up portrait of the size the demo names: a head and shoulders on
// the student's colour.
QByteArray drawnPhoto(const QJsonObject &photo)
{
    // A size that is missing or not a number falls back to 200.
    const int width = photo.value(QLatin1String("width")).toInt(200);
    const int height = photo.value(QLatin1String("height")).toInt(200);
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(text(photo, "colour")));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    // Everything scales with the shorter side, so the figure keeps its proportions in a picture
    // that is not square. At 200 by 200 the head is a circle of radius 40 around height 76, and
    // the shoulders are an ellipse centred at height 190 that reaches from 130 to 250, so the
    // picture's lower edge cuts it off.
    const int side = std::min(width, height);
    const QPointF centre(width / 2.0, height / 2.0);
    painter.drawEllipse(QPointF(centre.x(), centre.y() - side * 0.12), side * 0.2, side * 0.2);
    painter.drawEllipse(QPointF(centre.x(), centre.y() + side * 0.45), side * 0.38, side * 0.3);
    // The painter works on the image itself, so it is ended before the image is encoded.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Class rosters from the demo data: units with their day configuration and
// web-entry address, staff, sections and students with their emergency
// contacts, photos and alerts; and the attendance marks the account stored,
// kept by workspace, unit, staff, section, period and student. The list of
// units is the emergency data's.
class RostersFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetRosterStaff"] = [this](const Call &call) {
            const QJsonObject unit = unitOf(call.request);
            // unitById gives an empty object for an unknown or missing id, and the answer is then
            // a default Outcome instead of a reply with blank fields.
            if (unit.isEmpty())
                return Outcome();
            QJsonObject reply = unitReply(unit);
            reply.insert(QStringLiteral("dayalain"), asText(unit.value(QLatin1String("dayalain"))));
            QJsonArray staff;
            for (const QJsonValue &member : unit.value(QLatin1String("staff")).toArray()) {
                QJsonObject entry;
                // Only these four fields are copied, so a member's sections stay out of this
                // reply; they are asked for with GetRosterStaffSection.
                for (const char *key : {"id", "name", "lastname", "firstname"})
                    entry.insert(QLatin1String(key), member.toObject().value(QLatin1String(key)));
                staff.append(entry);
            }
            reply.insert(QStringLiteral("staff_arr"), staff);
            return Outcome{reply, {}};
        };
        handlers["GetRosterStaffSection"] = [this](const Call &call) {
            const QJsonObject unit = unitOf(call.request);
            const QJsonObject member = staffOf(unit, text(call.request, "staff_id"));
            QJsonArray sections;
            for (const QJsonValue &section : member.value(QLatin1String("sections")).toArray()) {
                QJsonObject entry = section.toObject();
                // The entry is a copy, so the demo data keeps its student ids. The client gets
                // them with GetRosterSectionStudent.
                entry.remove(QStringLiteral("students"));
                sections.append(entry);
            }
            QJsonObject reply{{QStringLiteral("workspace"), text(unit, "workspace")},
                              {QStringLiteral("unit_id"), text(call.request, "unit_id")},
                              {QStringLiteral("staff_id"), text(call.request, "staff_id")},
                              {QStringLiteral("section_arr"), sections}};
            return Outcome{reply, {}};
        };
        handlers["GetRosterSectionStudent"] = [this](const Call &call) {
            // This request and its reply spell the key "uint_id", so the id is read here and
            // passed to unitById; unitOf reads "unit_id" and would find nothing.
            const QString unitId = text(call.request, "uint_id");
            const QJsonObject unit = unitById(unitId);
            // Each lookup accepts the empty object that a failed one returns. An unknown unit,
            // staff member or section therefore ends in an empty student list, with the ids of the
            // request still echoed.
            const QJsonObject section = sectionOf(staffOf(unit, text(call.request, "staff_id")), text(call.request, "section_id"));
            QJsonArray students;
            for (const QJsonValue &id : section.value(QLatin1String("students")).toArray())
                students.append(studentEntry(id.toString(), true));
            QJsonObject reply{{QStringLiteral("workspace"), text(unit, "workspace")},
                              {QStringLiteral("uint_id"), unitId},
                              {QStringLiteral("staff_id"), text(call.request, "staff_id")},
                              {QStringLiteral("section_id"), text(call.request, "section_id")},
                              {QStringLiteral("student_arr"), students}};
            return Outcome{reply, {}};
        };
        handlers["GetRosterGrade"] = [this](const Call &call) {
            const QJsonObject unit = unitOf(call.request);
            if (unit.isEmpty())
                return Outcome();
            QJsonObject reply = unitReply(unit);
            QJsonArray grades;
            // The number comes from the same helper that GetRosterGradeStudent lists from, so the
            // count and the list agree, also for a student who sits in several sections.
            for (const QJsonValue &grade : unit.value(QLatin1String("grades")).toArray())
                grades.append(QJsonObject{{QStringLiteral("grade_id"), grade},
                                          {QStringLiteral("student_num"), studentsOfGrade(unit, grade.toString()).size()}});
            reply.insert(QStringLiteral("grade_arr"), grades);
            return Outcome{reply, {}};
        };
        handlers["GetRosterGradeStudent"] = [this](const Call &call) {
            const QJsonObject unit = unitOf(call.request);
            const QString grade = text(call.request, "grade_id");
            QJsonArray students;
            // The grade is left out of each entry because the reply names it once for the whole
            // list.
            for (const QString &id : studentsOfGrade(unit, grade))
                students.append(studentEntry(id, false));
            QJsonObject reply{{QStringLiteral("workspace"), text(unit, "workspace")},
                              {QStringLiteral("unit_id"), text(call.request, "unit_id")},
                              {QStringLiteral("grade_id"), grade},
                              {QStringLiteral("student_arr"), students}};
            return Outcome{reply, {}};
        };
        handlers["RosterCheckStudent"] = [this](const Call &call) {
            // Marking the same student again for the same period replaces the mark under that key,
            // so there is never a second one.
            m_marks.insert(markKey(call.request, true), markOf(call.request));
            return done();
        };
        handlers["RosterCancelStudent"] = [this](const Call &call) {
            m_marks.remove(markKey(call.request, true));
            return done();
        };
        handlers["RosterRemovByPeriod"] = [this](const Call &call) {
            // marksUnder returns its own list of keys, so removing from the map inside this loop
            // does not disturb the iteration.
            for (const QString &key : marksUnder(markKey(call.request, false)))
                m_marks.remove(key);
            return done();
        };
        handlers["RosterRemoveByUnit"] = [this](const Call &call) {
            // This prefix must follow the order and separator of markKey, stopping after the unit.
            // The separator at the end keeps unit "12" from also matching the marks of unit "123".
            QStringList parts{state().account(), text(call.request, "workspace"), text(call.request, "unit_id")};
            for (const QString &key : marksUnder(parts.join(QChar(0)) + QChar(0)))
                m_marks.remove(key);
            return done();
        };
        handlers["GetRosterCheckByPeriodId"] = [this](const Call &call) {
            QJsonArray marks;
            // All keys found here share everything up to the period, so the marks come out sorted
            // by student id.
            for (const QString &key : marksUnder(markKey(call.request, false)))
                marks.append(m_marks.value(key));
            return Outcome{QJsonObject{{QStringLiteral("student_arr"), marks}}, {}};
        };
        // The roster API of the web side.
        handlers["roster/getStudentPhotoInfo"] = [this](const Call &call) {
            // An unknown student, a student outside the named unit and a student without photo
            // data all give an empty object here, and so the same default answer.
            const QJsonObject photo = studentFor(call.request).value(QLatin1String("photo")).toObject();
            if (photo.isEmpty())
                return Outcome();
            return Outcome{QJsonObject{{QStringLiteral("png_base64"), QString::fromLatin1(drawnPhoto(photo).toBase64())}}, {}};
        };
        handlers["roster/getStudentGuardianMedialInfo"] = [this](const Call &call) {
            const QJsonObject student = studentFor(call.request);
            QJsonObject data;
            const QJsonObject alerts = student.value(QLatin1String("alerts")).toObject();
            // An alert that is missing counts as 0, so "data" holds all four numbers even when the
            // student is not found; "resultCode" tells the two cases apart.
            for (const char *key : {"alertGuardian", "alertGuardianIsExpires", "alertMedial", "alertMedialIsExpires"})
                data.insert(QLatin1String(key), alerts.value(QLatin1String(key)).toInt());
            const bool known = !student.isEmpty();
            return Outcome{QJsonObject{{QStringLiteral("resultCode"), known ? 1 : 0},
                                       {QStringLiteral("resultDesc"), known ? QStringLiteral("success")
                                                                            : QStringLiteral("student not found")},
                                       {QStringLiteral("timestamp"), QJsonValue(qint64(1798675200000))},
                                       {QStringLiteral("data"), data}},
                           {}};
        };
    }

    void reset() override
    {
        m_marks.clear();
        m_webEntryUrl.clear();
    }

    // For tests: {"op":"rosters.web_entry", "url":"..."} names every unit's
    // web-entry address until the next reset.
    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("rosters.web_entry"))
            return std::nullopt;
        // An empty or missing url drops the override, and each unit goes back to the address from
        // its own data.
        m_webEntryUrl = text(request, "url");
        return Outcome{QJsonObject{{QStringLiteral("ok"), true}}, {}};
    }

private:
    QJsonArray units() const { return state().organisation.section(QLatin1String("roster_units")).toArray(); }
    QJsonObject students() const { return state().organisation.section(QLatin1String("roster_students")).toObject(); }

    QJsonObject unitById(const QString &id) const
    {
        // An empty id matches nothing, so a request without an id cannot pick up an entry that has
        // no id either. byId keeps the same rule for staff and sections.
        for (const QJsonValue &unit : units())
            if (!id.isEmpty() && text(unit.toObject(), "id") == id)
                return unit.toObject();
        return QJsonObject();
    }
    QJsonObject unitOf(const QJsonObject &request) const { return unitById(text(request, "unit_id")); }

    static QJsonObject byId(const QJsonArray &list, const QString &id)
    {
        for (const QJsonValue &entry : list)
            if (!id.isEmpty() && text(entry.toObject(), "id") == id)
                return entry.toObject();
        return QJsonObject();
    }
    static QJsonObject staffOf(const QJsonObject &unit, const QString &id)
    {
        return byId(unit.value(QLatin1String("staff")).toArray(), id);
    }
    static QJsonObject sectionOf(const QJsonObject &staff, const QString &id)
    {
        return byId(staff.value(QLatin1String("sections")).toArray(), id);
    }

    // Builds the fields that the staff and grade replies have in common. The unit's name is not in
    // its roster entry: it is looked up by id in the rosters of the emergency data, and stays
    // empty when no entry there has the id.
    QJsonObject unitReply(const QJsonObject &unit) const
    {
        // An address set by control wins for every unit. Otherwise the unit's own url goes through
        // ServedWebEntryUrl.
        const QString url =
            m_webEntryUrl.isEmpty() ? ServedWebEntryUrl(state().organisation, text(unit, "url")) : m_webEntryUrl;
        const QString id = text(unit, "id");
        QString name;
        for (const QJsonValue &entry : state().organisation.section(QLatin1String("emergency_data"))
                                           .toObject()
                                           .value(QLatin1String("rosters"))
                                           .toArray())
            if (text(entry.toObject(), "id") == id)
                name = text(entry.toObject(), "name");
        return QJsonObject{{QStringLiteral("workspace"), text(unit, "workspace")},
                           {QStringLiteral("unit_id"), id},
                           {QStringLiteral("unit_name"), name},
                           {QStringLiteral("url"), url}};
    }

    // Every student of the unit's sections with that grade, each once, in the demo's order.
    QStringList studentsOfGrade(const QJsonObject &unit, const QString &grade) const
    {
        QStringList ids;
        for (const QJsonValue &member : unit.value(QLatin1String("staff")).toArray())
            for (const QJsonValue &section : member.toObject().value(QLatin1String("sections")).toArray())
                for (const QJsonValue &id : section.toObject().value(QLatin1String("students")).toArray())
                    if (!ids.contains(id.toString()) && text(students().value(id.toString()).toObject(), "grade") == grade)
                        ids << id.toString();
        return ids;
    }

    // An id that has no student record still gives an entry, with the id filled in and the other
    // texts empty. The emergency contacts go out as JSON text inside a string, not as nested JSON.
    QJsonObject studentEntry(const QString &id, bool withGrade) const
    {
        const QJsonObject student = students().value(id).toObject();
        QJsonObject entry{{QStringLiteral("id"), id},
                          {QStringLiteral("lastname"), text(student, "lastname")},
                          {QStringLiteral("firstname"), text(student, "firstname")},
                          {QStringLiteral("emergency_contactors"), asText(student.value(QLatin1String("emergency_contactors")))}};
        if (withGrade)
            entry.insert(QStringLiteral("grade"), text(student, "grade"));
        return entry;
    }

    // The student a roster API request names ("stuId"), within the unit
    // when it names one ("schUid").
    QJsonObject studentFor(const QJsonObject &request) const
    {
        const QString id = text(request, "stuId");
        const QString unitId = text(request, "schUid");
        // Without "schUid" the student is looked up in the whole organisation. With it, the id
        // must be listed in some section of that unit; an unknown unit has no sections, so nobody
        // is found in it.
        if (!unitId.isEmpty()) {
            const QJsonObject unit = unitById(unitId);
            bool inUnit = false;
            for (const QJsonValue &member : unit.value(QLatin1String("staff")).toArray())
                for (const QJsonValue &section : member.toObject().value(QLatin1String("sections")).toArray())
                    inUnit = inUnit || section.toObject().value(QLatin1String("students")).toArray().contains(id);
            if (!inUnit)
                return QJsonObject();
        }
        return students().value(id).toObject();
    }

    // The stored value repeats the ids of the request so that it can be returned as it is. The
    // account is not among them; it is part of the map key only.
    static QJsonObject markOf(const QJsonObject &request)
    {
        QJsonObject mark;
        for (const char *key : {"workspace", "unit_id", "staff_id", "section_id", "period_id", "student_id"})
            mark.insert(QLatin1String(key), text(request, key));
        return mark;
    }

    // The account's marks under workspace, unit, staff, section and period,
    // and with the student for one mark.
    QString markKey(const QJsonObject &request, bool withStudent) const
    {
        // The account leads the key, so one account's requests do not reach the marks of another.
        // A missing field becomes an empty part and still holds its place, which keeps the later
        // parts in position.
        QStringList parts{state().account()};
        for (const char *key : {"workspace", "unit_id", "staff_id", "section_id", "period_id"})
            parts << text(request, key);
        if (withStudent)
            parts << text(request, "student_id");
        // Without the student the key ends in a separator and serves as a prefix for marksUnder:
        // period "1" then does not match period "10". With the student it is the full key of one
        // mark and has no separator at the end.
        return parts.join(QChar(0)) + (withStudent ? QString() : QString(QChar(0)));
    }

    // Takes a prefix that ends in a separator and looks through the whole map. The keys come back
    // in map order.
    QStringList marksUnder(const QString &prefix) const
    {
        QStringList keys;
        for (auto it = m_marks.cbegin(); it != m_marks.cend(); ++it)
            if (it.key().startsWith(prefix))
                keys << it.key();
        return keys;
    }

    QMap<QString, QJsonObject> m_marks; // ordered, so lists come out the same every time
    // Empty unless set through control; reset empties it again.
    QString m_webEntryUrl;
};

CORVANE_FEATURE(RostersFeature);

// The photo is a picture, not JSON: its handler hands the PNG over in
// base64, which goes out here as the body itself. An unknown student is not found.
WebReply serveStudentPhoto(const WebRequest &request)
{
    // Only a POST reaches the service. Any other method leaves the answer empty and takes the same
    // path as a failed lookup.
    const std::optional<std::string> answer =
        request.method == "POST" ? Service::instance().webReply("roster/getStudentPhotoInfo", request.body) : std::nullopt;
    const QJsonObject object = answer ? parseObject(answer->c_str()) : QJsonObject();
    // An answer without a picture goes out as JSON. The text "{}" is turned into no answer first,
    // so JsonWebReply gets the same input as when the service had none.
    if (!object.contains(QLatin1String("png_base64")))
        return JsonWebReply(answer && *answer != "{}" ? answer : std::nullopt);
    WebReply reply;
    reply.contentType = "image/png";
    reply.body = QByteArray::fromBase64(object.value(QLatin1String("png_base64")).toString().toLatin1());
    return reply;
}

CORVANE_WEB_ROUTE("/v1.0/roster/getStudentPhotoInfo", serveStudentPhoto);

} // namespace

} // namespace corvane
