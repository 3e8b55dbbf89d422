#pragma once

// The callback slots of the library's group events (alerts, panics,
// check-ins, roster events, tasks, map shares, assessments, member changes,
// their read states and the
// notices' unread summary), as the stand-in delivers them and tests inject
// them.
enum GroupEventSlot
{
    PanicStatusSlot = 36,
    AlertStatusSlot = 37,
    PanicStartSlot = 54,
    PanicQuitSlot = 56,
    PanicReleaseSlot = 57,
    AlertSlot = 62,
    AlertReleaseSlot = 63,
    TextNoticeSlot = 84,
    CheckInSlot = 127,
    CheckInClosedSlot = 135,
    UnreadStatusSlot = 147,
    AlertReadSlot = 150,
    PanicReadSlot = 151,
    CheckInReadSlot = 152,
    RosterStartSlot = 159,
    RosterCloseSlot = 160,
    RosterReadSlot = 161,
    MapShareStartSlot = 174,
    MapShareCloseSlot = 175,
    TaskStartSlot = 176,
    TaskCloseSlot = 177,
    TaskStatusSubmitSlot = 178,
    TaskAssigneeEditSlot = 179,
    TaskPreviousCompletedSlot = 180,
    TaskReadSlot = 181,
    AssessmentStartSlot = 187,
    AssessmentCloseSlot = 188,
    AssessmentReadSlot = 189,
    MembersChangedSlot = 191,
    NewReportSlot = 197,
};
