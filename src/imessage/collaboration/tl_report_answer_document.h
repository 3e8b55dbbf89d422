#pragma once

#include "tl_report_item_index.h"

#include <QDomDocument>
#include <QString>

// The report XML the report page writes its answers into: parsed once for
// all the steps of one report and written out once, indented by four, so
// that a report of many thousand elements costs one reading and one
// writing whatever the number of steps. A text that does not parse takes no
// step and is written out as it was given.
class ReportAnswerDocument
{
public:
    explicit ReportAnswerDocument(const QString &xml);

    bool IsParsed() const { return parsed_; }
    // The attribute of the element with the id (see ReportItemIndex), when
    // the element has that attribute; no attribute is added.
    void SetAttribute(const QString &id, const QString &name, const QString &value, bool insideSelection);
    // A new "File" (empty name and length) at the end of the "Attachment"
    // with the id, among the top-level elements and two levels below them.
    void AddAttachmentFile(const QString &id, const QString &path);
    // The first file of that "Attachment" whose value is the address.
    void RemoveAttachmentFile(const QString &id, const QString &url);
    QString Text() const;

private:
    QDomElement Attachment(const QString &id) const;

    QString given_;
    QDomDocument document_;
    ReportItemIndex index_;
    bool parsed_ = false;
};
