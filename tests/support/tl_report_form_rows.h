#pragma once

#include "report_form/tl_report_preview_choice.h"

#include <QString>

// The row of a question's option with the item-id; null when none has it.
inline TLReportPreviewChoiceItem *RowWithId(const TLReportChoiceField *choice, const QString &itemId)
{
    for (TLReportPreviewChoiceItem *row : choice->rows)
        if (row->item_id == itemId)
            return row;
    return nullptr;
}
