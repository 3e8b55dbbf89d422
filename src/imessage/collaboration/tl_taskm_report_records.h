#pragma once

#include "report_form/tl_report_form_records.h"

// The records a sub-task's report form is read into. They share their
// layout with the report forms of tips, whose reader fills them.
using TaskmOptionStruct = ReportItemRecord;
using TaskmSelectionStruct = SelectionRecord;
using TaskmSelectionGroupStruct = SelectionGroupRecord;
