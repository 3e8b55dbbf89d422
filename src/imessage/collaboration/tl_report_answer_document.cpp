/*
 * Applies a batch of answers to a report's XML by editing its DOM tree. WriteReportAnswers parses
 * the text, sets attributes, adds files, removes files and turns the tree back into text.
 * Attributes are reached through an index built after parsing, attachments by a search of limited
 * depth. Steps whose target is not found are skipped silently.
 */
#include "tl_report_answer_document.h"

#include "tl_xml_document.h"

namespace {

constexpr int kIndent = 4;
// Counted below a top-level element: that element is searched with 2, its children with 1 and its
// grandchildren with 0, where the search stops.
constexpr int kAttachmentLevels = 2;
const QString kItemId = QStringLiteral("item-id");
const QString kValue = QStringLiteral("value");

// Depth first, each element before its children, down to `levels` below it.
QDomElement FindAttachment(const QDomElement &element, const QString &id, int levels)
{
    // The hasAttribute test matters for an empty id: attribute() returns an empty string for a
    // missing attribute, so an attachment without an item-id would match.
    if (element.tagName() == QLatin1String("Attachment") && element.hasAttribute(kItemId) &&
        element.attribute(kItemId) == id)
        return element;
    if (levels == 0)
        return QDomElement();
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QDomElement found = FindAttachment(child, id, levels - 1);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

} // namespace

ReportAnswerDocument::ReportAnswerDocument(const QString &xml)
    : given_(xml)
    , parsed_(ParseXmlDocument(xml, &document_, true))
{
    // Built in the body because index_ is default-constructed before parsing has filled document_.
    if (parsed_)
        index_ = ReportItemIndex(document_);
}

void ReportAnswerDocument::SetAttribute(const QString &id, const QString &name, const QString &value,
                                        bool insideSelection)
{
    // QDomElement is a handle to a shared node, so changing this copy changes document_.
    QDomElement found = index_.Find(id, insideSelection);
    if (!found.isNull() && found.hasAttribute(name))
        found.setAttribute(name, XmlWritableText(value));
}

QDomElement ReportAnswerDocument::Attachment(const QString &id) const
{
    const QDomElement root = document_.documentElement();
    for (QDomElement top = root.firstChildElement(); !top.isNull(); top = top.nextSiblingElement()) {
        const QDomElement found = FindAttachment(top, id, kAttachmentLevels);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

void ReportAnswerDocument::AddAttachmentFile(const QString &id, const QString &path)
{
    QDomElement attachment = Attachment(id);
    if (attachment.isNull())
        return;
    QDomElement file = document_.createElement(QStringLiteral("File"));
    file.setAttribute(QStringLiteral("name"), QString());
    file.setAttribute(kValue, XmlWritableText(path));
    file.setAttribute(QStringLiteral("length"), QString());
    attachment.appendChild(file);
}

void ReportAnswerDocument::RemoveAttachmentFile(const QString &id, const QString &url)
{
    QDomElement attachment = Attachment(id);
    // A missing attachment gives a null element, which has no children, so the loop does not run.
    for (QDomElement child = attachment.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.attribute(kValue) == url) {
            attachment.removeChild(child);
            // Stops at the first match: of two files with the same value, one stays. The removed
            // child could not lead on to its next sibling either.
            return;
        }
    }
}

QString ReportAnswerDocument::Text() const
{
    return parsed_ ? XmlDocumentText(document_, kIndent) : given_;
}

QString WriteReportAnswers(const QString &xml, const ReportAnswerSteps &steps)
{
    ReportAnswerDocument document(xml);
    if (!document.IsParsed())
        return xml;
    for (const ReportAnswerSteps::Attribute &attribute : steps.attributes)
        document.SetAttribute(attribute.id, attribute.name, attribute.value, attribute.insideSelection);
    for (const auto &file : steps.added_files)
        document.AddAttachmentFile(file.first, file.second);
    // Removals come after additions, so a file that is both added and removed in one batch, with
    // no equal entry before it, ends up absent.
    for (const auto &file : steps.removed_files)
        document.RemoveAttachmentFile(file.first, file.second);
    return document.Text();
}
