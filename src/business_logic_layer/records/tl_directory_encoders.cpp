/*
 * Turns the request records for checklists, class rosters and directory lookups into JSON objects,
 * written into the byte array the caller passes in. Records made up of texts alone go through
 * writeTexts as a list of key and value pairs; the one record with mixed types drives the object
 * writer itself. The functions keep no state between calls, and a record is only read. The keys
 * are literals given here, so renaming a struct field leaves the output unchanged, while editing a
 * literal changes the request.
 */
#include "tl_directory_encoders.h"

#include "tl_json_encoding.h"

#include <initializer_list>
#include <utility>

namespace {

using TextMember = std::pair<const char *, const QString &>;

// The requests of this area whose members are all texts.
QByteArray &writeTexts(QByteArray &out, std::initializer_list<TextMember> members)
{
    // The pairs hold references to the caller's texts and the lambda refers to the list, so both
    // are valid only while this call runs and must not be stored for later.
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        // List order is the order of the writer calls, and no value is skipped: an empty text is
        // passed on under its key like a filled one.
        for (const TextMember &member : members)
            w.text(member.first, member.second);
    });
}

} // namespace

QByteArray &encodeBllChecklistsClearActionStructIn(QByteArray &out, const BllChecklistsClearActionStructIn &in)
{
    // With only role "r1" and building_id "b7" set, the writer still gets four members, with
    // disaster and action empty.
    return writeTexts(out, {{"role", in.role}, {"disaster", in.disaster}, {"action", in.action}, {"building_id", in.building_id}});
}

QByteArray &encodeBllChecklistsItemCancelStructIn(QByteArray &out, const BllChecklistsItemCancelStructIn &in)
{
    // The step's id goes out under checkitemId here but under checkitem_id in the request that
    // checks or updates a step, so the two key lists cannot be merged into one helper without
    // changing a request.
    return writeTexts(out, {{"role", in.role},
                            {"disaster", in.disaster},
                            {"action", in.action},
                            {"building_id", in.building_id},
                            {"checkitemId", in.checkitemId}});
}

QByteArray &encodeBllChecklistsItemCheckedOrUpdateStructIn(QByteArray &out, const BllChecklistsItemCheckedOrUpdateStructIn &in)
{
    // Written member by member because a TextMember pair can carry only a text, while this record
    // also has a number, a flag and a list.
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.text("role", in.role);
        w.text("disaster", in.disaster);
        w.text("action", in.action);
        w.text("building_id", in.building_id);
        w.text("checkitem_id", in.checkitem_id);
        w.text("type", in.type);
        // The milliseconds are passed on unscaled; a record that never set them sends 0.
        w.number("timestamp", in.timestamp);
        w.text("comment", in.comment);
        w.flag("is_checked", in.is_checked);
        w.text("text_info", in.text_info);
        w.directTexts("option", in.option);
    });
}

QByteArray &encodeBllGetInternalContactorSubDeptMemberStructIn(QByteArray &out, const BllGetInternalContactorSubDeptMemberStructIn &in)
{
    return writeTexts(out, {{"dept_id", in.dept_id}, {"sub_dept_id", in.sub_dept_id}});
}

QByteArray &encodeBllGetRosterGradeStudentStructIn(QByteArray &out, const BllGetRosterGradeStudentStructIn &in)
{
    return writeTexts(out, {{"unit_id", in.unit_id}, {"grade_id", in.grade_id}});
}

QByteArray &encodeBllGetRosterSectionStudentStructIn(QByteArray &out, const BllGetRosterSectionStudentStructIn &in)
{
    return writeTexts(out, {{"uint_id", in.uint_id}, {"staff_id", in.staff_id}, {"section_id", in.section_id}});
}

QByteArray &encodeBllGetRosterStaffSectionStructIn(QByteArray &out, const BllGetRosterStaffSectionStructIn &in)
{
    return writeTexts(out, {{"unit_id", in.unit_id}, {"staff_id", in.staff_id}});
}

QByteArray &encodeBllRosterCancelStudentStructIn(QByteArray &out, const BllRosterCancelStudentStructIn &in)
{
    // Nothing in the object tells whether the student's mark is set or taken back; the two
    // requests that share this record have to differ outside it.
    return writeTexts(out, {{"workspace", in.workspace},
                            {"unit_id", in.unit_id},
                            {"staff_id", in.staff_id},
                            {"section_id", in.section_id},
                            {"period_id", in.period_id},
                            {"student_id", in.student_id}});
}

QByteArray &encodeBllGetRosterCheckByPeriodIdStructIn(QByteArray &out, const BllGetRosterCheckByPeriodIdStructIn &in)
{
    // The same keys as a student's mark, less student_id, so it addresses a whole period of a
    // section.
    return writeTexts(out, {{"workspace", in.workspace},
                            {"unit_id", in.unit_id},
                            {"staff_id", in.staff_id},
                            {"section_id", in.section_id},
                            {"period_id", in.period_id}});
}

QByteArray &encodeBllRosterRemoveByUnitStructIn(QByteArray &out, const BllRosterRemoveByUnitStructIn &in)
{
    return writeTexts(out, {{"workspace", in.workspace}, {"unit_id", in.unit_id}});
}
