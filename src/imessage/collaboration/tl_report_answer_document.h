#pragma once

#include "tl_report_item_index.h"

#include <QDomDocument>
#include <QPair>
#include <QString>
#include <QVector>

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

// The answers of one report as steps, gathered from its form on the GUI
// thread and written into the report on any thread.
struct ReportAnswerSteps
{
    struct Attribute
    {
        QString id;
        QString name;
        QString value;
        bool insideSelection = false;
    };
    QVector<Attribute> attributes;
    QVector<QPair<QString, QString>> added_files;   // attachment's item-id, local path
    QVector<QPair<QString, QString>> removed_files; // attachment's item-id, address

    bool IsEmpty() const { return attributes.isEmpty() && added_files.isEmpty() && removed_files.isEmpty(); }
};

// The report with the steps taken, attributes first; as given when it does
// not parse.
QString WriteReportAnswers(const QString &xml, const ReportAnswerSteps &steps);
