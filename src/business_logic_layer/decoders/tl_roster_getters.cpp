#include "tl_roster_getters.h"

#include "tl_list_getters.h"

namespace {

// The four texts of a student, shared by section and grade students.
template <typename Student>
void readStudent(const TLJsonReader &r, Student *student)
{
    student->id = r.jsonString("id");
    student->lastname = r.jsonString("lastname");
    student->firstname = r.jsonString("firstname");
    student->emergency_contactors = r.jsonString("emergency_contactors");
}

} // namespace

bool decodeRosterList(const char *json, QList<RosterInfo> *out)
{
    return decodeListReply(json, out, "roster_arr", ListKey::AnyValue, [](const TLJsonReader &r, RosterInfo *roster) {
        roster->workspace = r.jsonString("workspace");
        roster->id = r.jsonString("id");
        roster->name = r.jsonString("name");
        roster->is_updata = r.jsonBool("is_updata");
    });
}

bool decodeBllGetRosterStaffStructOut(const char *json, BllGetRosterStaffStructOut *out)
{
    return decodeObjectWithLists(json, out, [](const TLJsonReader &r, BllGetRosterStaffStructOut *o, TLListReader *lists) {
        o->workspace = r.jsonString("workspace");
        o->dayalain = r.jsonString("dayalain");
        o->unit_id = r.jsonString("unit_id");
        o->unit_name = r.jsonString("unit_name");
        o->url = r.jsonString("url");
        lists->append(r.value("staff_arr"), &o->staff_arr, [](const TLJsonReader &e, RosterStaffInfo *staff) {
            staff->name = e.jsonString("name");
            staff->id = e.jsonString("id");
            staff->lastname = e.jsonString("lastname");
            staff->firstname = e.jsonString("firstname");
        });
    });
}

bool decodeBllGetRosterStaffSectionStructOut(const char *json, BllGetRosterStaffSectionStructOut *out)
{
    return decodeObjectWithLists(json, out, [](const TLJsonReader &r, BllGetRosterStaffSectionStructOut *o, TLListReader *lists) {
        o->workspace = r.jsonString("workspace");
        o->unit_id = r.jsonString("unit_id");
        o->staff_id = r.jsonString("staff_id");
        lists->append(r.value("section_arr"), &o->section_arr, [](const TLJsonReader &e, RosterSectionInfo *section) {
            section->name = e.jsonString("name");
            section->id = e.jsonString("id");
            section->coursenumber = e.jsonString("coursenumber");
            section->coursename = e.jsonString("coursename");
            section->subject = e.jsonString("subject");
            section->enddate = e.jsonString("enddate");
            section->startdate = e.jsonString("startdate");
            section->term = e.jsonString("term");
            section->room = e.jsonString("room");
            section->grade = e.jsonString("grade");
            section->period = e.jsonString("period");
        });
    });
}

bool decodeBllGetRosterSectionStudentStructOut(const char *json, BllGetRosterSectionStudentStructOut *out)
{
    return decodeObjectWithLists(json, out, [](const TLJsonReader &r, BllGetRosterSectionStudentStructOut *o, TLListReader *lists) {
        o->workspace = r.jsonString("workspace");
        o->uint_id = r.jsonString("uint_id");
        o->staff_id = r.jsonString("staff_id");
        o->section_id = r.jsonString("section_id");
        lists->append(r.value("student_arr"), &o->student_arr, [](const TLJsonReader &e, RosterStudentInfo *student) {
            readStudent(e, student);
            student->grade = e.jsonString("grade");
        });
    });
}

bool decodeRosterStudentCheckList(const char *json, QList<RosterCheckStudentInfo> *out)
{
    return decodeListReply(json, out, "student_arr", ListKey::AnyValue, [](const TLJsonReader &r, RosterCheckStudentInfo *check) {
        check->workspace = r.jsonString("workspace");
        check->unit_id = r.jsonString("unit_id");
        check->staff_id = r.jsonString("staff_id");
        check->section_id = r.jsonString("section_id");
        check->period_id = r.jsonString("period_id");
        check->student_id = r.jsonString("student_id");
    });
}

bool decodeBllGetRosterGradeStructOut(const char *json, BllGetRosterGradeStructOut *out)
{
    return decodeObjectWithLists(json, out, [](const TLJsonReader &r, BllGetRosterGradeStructOut *o, TLListReader *lists) {
        o->workspace = r.jsonString("workspace");
        o->unit_id = r.jsonString("unit_id");
        o->unit_name = r.jsonString("unit_name");
        o->url = r.jsonString("url");
        lists->append(r.value("grade_arr"), &o->grade_arr, [](const TLJsonReader &e, RosterGradeInfo *grade) {
            grade->grade_id = e.jsonString("grade_id");
            grade->student_num = e.jsonInt("student_num");
        });
    });
}

bool decodeBllGetRosterGradeStudentStructOut(const char *json, BllGetRosterGradeStudentStructOut *out)
{
    return decodeObjectWithLists(json, out, [](const TLJsonReader &r, BllGetRosterGradeStudentStructOut *o, TLListReader *lists) {
        o->workspace = r.jsonString("workspace");
        o->unit_id = r.jsonString("unit_id");
        o->grade_id = r.jsonString("grade_id");
        lists->append(r.value("student_arr"), &o->student_arr, readStudent<RosterGradeStudentInfo>);
    });
}
