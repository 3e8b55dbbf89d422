#pragma once

#include "records/tl_tip_records.h"
#include "report_form/tl_report_form_records.h"

#include <QString>

class TLMessageReportPreview;
class TLReportChoiceField;
class TLSelectItem;

// Reads a filled report form into the items of a tip report: every answered
// element as its template attributes with the answer put in, numbered in the
// order the form shows them, dependent items right after their option.
class TLTipReportAnswers
{
public:
    TLTipReportAnswers(TLMessageReportPreview *form, BllTipReportStructIn *request);

    // Writes the items and the anonymous code. A form whose title is blank
    // writes nothing: its required hint shows and the title takes the focus.
    void Collect();

    bool TitleMissing() const { return title_missing_; }
    // The title as typed, empty without a title field.
    QString TitleText() const { return title_text_; }
    // Items written, top-level and dependent.
    int Count() const { return counter_; }

private:
    void WriteTitle();
    void WriteChoice(TLReportChoiceField *field, const ReportAttributes &attributes, int depth);
    void WritePanel(TLSelectItem *panel, int count, int depth);
    TipReportNodeGroupInfo ChoiceItem(TLReportChoiceField *field, const ReportAttributes &attributes) const;

    TLMessageReportPreview *form_;
    BllTipReportStructIn *request_;
    int counter_ = 0;
    bool title_missing_ = false;
    QString title_text_;
};

// A time answer: "03/07/2024 09:30 PM".
QString TipReportTimeValue(const QDate &date, const QDateTime &dateTime);
