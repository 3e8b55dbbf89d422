#pragma once

#include "tl_report_form_records.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One element of a report template or answered form: its tag, every
// attribute in document order and its child elements (text and comments
// between them are dropped).
struct ReportXmlElement
{
    QString tag;
    ReportAttributes attributes;
    QList<ReportXmlElement> children;

    // The value of the attribute; empty when it is missing.
    QString attribute(const QString &name) const;
    bool hasAttribute(const QString &name) const;
};

// No template or answered form comes near this size.
constexpr qint64 kMaxReportFileBytes = 16 * 1024 * 1024;

// Parses a document with namespace processing into its document element;
// false, and the element left empty, when the text is not well-formed XML
// or lies outside the XML limits of the readers.
// Bytes follow the XML rules for their encoding (declaration, byte-order
// mark, UTF-8 otherwise).
bool ParseReportXml(const QByteArray &bytes, ReportXmlElement *root);
bool ParseReportXml(const QString &text, ReportXmlElement *root);

// Attribute lists as the fields keep them: for "name" and "item-id" the first
// pair counts, for "type" and "value" the last.
QString FirstAttribute(const ReportAttributes &attributes, const QString &name);
QString LastAttribute(const ReportAttributes &attributes, const QString &name);
bool HasAttributeNamed(const ReportAttributes &attributes, const QString &name);

// Template readings shared by the form and the submitted view.
// Only the exact "1" means chosen (an option) or on (the anonymous switch).
bool IsChosenValue(const QString &value);
// The free-text option, whatever the letter case of its "type".
bool IsOtherOptionType(const QString &type);
// The title's limit in bytes: 255 unless "length" is a positive decimal.
int TitleMaxLength(const QString &length);
// A text box's own limit, or 0 when "length" leaves the default in place.
int TextboxMaxLength(const QString &length);
// The confirmation text of a "Result": its non-empty values, the first as it
// stands and each further one after a blank line.
QString ResultText(const ReportXmlElement &result);
// A picked coordinate as the answers carry it: six decimals, so a latitude
// of 40.712776 stays 40.712776.
QString CoordinateText(double value);

// The dependent items of a "Selection". The form reads them for filling
// (Text children and showmode kept); the submitted view numbers them by
// position and keeps neither.
enum class SelectionReading { Template, Submitted };
SelectionRecord ReadSelection(const ReportXmlElement &selection, SelectionReading reading);
