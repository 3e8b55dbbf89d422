#pragma once

// The fields of a sub-task's report form. Title, text, text box, time,
// anonymous switch and choices behave as those of the tip report forms; the
// location, media and attachment fields add the report's stored answers.
#include "report_form/tl_report_preview_choice.h"
#include "report_form/tl_report_preview_fields.h"
#include "report_form/tl_report_select_item.h"

using TLTaskmPreviewTite = TLReportPreviewTite;
using TLTaskmPreviewTxte = TLReportPreviewTxte;
using TLTaskmPreviewTextbox = TLReportPreviewTextbox;
using TLTaskmPreviewTime = TLReportPreviewTime;
using TLTaskmPrevieAnonymous = TLReportPrevieAnonymous;
using TLTaskmPreviewChoice = TLReportPreviewChoice;
using TLTaskmPreviewChoiceItem = TLReportPreviewChoiceItem;
using TLTaskmSelectItem = TLSelectItem;
using TLTaskmSelectItemChoice = TLSelectItemChoice;
using TLTaskmSelectItemChoiceItem = TLSelectItemChoiceItem;
