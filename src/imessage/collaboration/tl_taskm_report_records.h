#pragma once

#include "tl_report_form_records.h"

#include <QHash>
#include <QList>

// The records a sub-task's report form is read into. They share their
// layout with the report forms of tips, whose reader fills them.
using TaskmOptionStruct = ReportItemRecord;
using TaskmChildElementStruct = ReportItemRecord;
using TaskmSelectionStruct = SelectionRecord;
using TaskmSelectionGroupStruct = SelectionGroupRecord;
using TaskmSubItemStruct = SelectionFieldRecord;
using TaskmSubTextStruct = SelectionTextRecord;
using TaskmSubChoiceStruct = SelectionChoiceRecord;
using TaskmSubOptionStruct = SelectionOptionRecord;

struct TaskmChoiceQuestionStruct
{
    int index = 0;
    ReportAttributes attributes;
    QList<TaskmOptionStruct> options;
};

struct TaskmOptionGroupStruct
{
    TaskmSelectionGroupStruct group;
    QList<TaskmSelectionStruct> selections;
};
