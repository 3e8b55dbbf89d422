/*
 * Turns XML text into a tree of elements and reads typed values and records out of that tree. Both
 * public parsers run one shared template, which rebuilds the nesting from a flat stream of element
 * starts. The remaining functions work on a finished tree or attribute list and keep no state, so
 * they can be called in any order once parsing has succeeded.
 */
#include "tl_report_xml.h"

#include "tl_xml_document.h"

#include <QXmlStreamReader>

namespace {

// The elements read in one stream pass: each is handed over at its start,
// so the open ones are kept, outermost first, and each goes into its parent
// once an element as shallow as it or shallower starts, or the text ends.
template <typename Source>
bool Parse(const Source &source, ReportXmlElement *root)
{
    *root = ReportXmlElement();
    // Holds the path from the document element to the newest one. For a root a with children b and
    // c, the start of c at depth 2 calls close(1), which moves b into a; c then takes its place on
    // the path.
    QList<ReportXmlElement> open;
    const auto close = [&open](int depth) {
        // Must not go below 1 while an element is open: the outermost has no parent to be moved
        // into, and last() on an empty list is invalid.
        while (open.size() > depth) {
            ReportXmlElement closed = open.takeLast();
            open.last().children.append(std::move(closed));
        }
    };
    const bool read = ReadXmlWithinLimits(source, [&](const QXmlStreamReader &reader, int depth) {
        close(depth - 1);
        ReportXmlElement element;
        // The tag is the local name, whereas attribute names below keep their prefix. Both are
        // copied into strings because the reader's views do not outlast its next step.
        element.tag = reader.name().toString();
        for (const QXmlStreamAttribute &attribute : reader.attributes())
            element.attributes.append(qMakePair(attribute.qualifiedName().toString(), attribute.value().toString()));
        open.append(std::move(element));
    });
    // A failed read may leave half a tree in open. It is dropped here, and root keeps the empty
    // element set at the start.
    if (!read || open.isEmpty())
        return false;
    // No further start arrives to close the last branch, so it is folded up here until just the
    // document element remains.
    close(1);
    *root = open.takeFirst();
    return true;
}

} // namespace

QString ReportXmlElement::attribute(const QString &name) const
{
    return FirstAttribute(attributes, name);
}

bool ReportXmlElement::hasAttribute(const QString &name) const
{
    return HasAttributeNamed(attributes, name);
}

bool ParseReportXml(const QByteArray &bytes, ReportXmlElement *root)
{
    return Parse(bytes, root);
}

bool ParseReportXml(const QString &text, ReportXmlElement *root)
{
    return Parse(text, root);
}

QString FirstAttribute(const ReportAttributes &attributes, const QString &name)
{
    // Names are compared with their letter case. A missing attribute and one with an empty value
    // give the same result; HasAttributeNamed tells them apart.
    for (const auto &pair : attributes) {
        if (pair.first == name)
            return pair.second;
    }
    return QString();
}

QString LastAttribute(const ReportAttributes &attributes, const QString &name)
{
    // Searching from the back makes the later duplicate win: with type=a followed by type=b this
    // gives b, where FirstAttribute gives a.
    for (auto it = attributes.crbegin(); it != attributes.crend(); ++it) {
        if (it->first == name)
            return it->second;
    }
    return QString();
}

bool HasAttributeNamed(const ReportAttributes &attributes, const QString &name)
{
    for (const auto &pair : attributes) {
        if (pair.first == name)
            return true;
    }
    return false;
}

bool IsChosenValue(const QString &value)
{
    return value == QLatin1String("1");
}

bool IsOtherOptionType(const QString &type)
{
    return type.toLower() == QLatin1String("other option");
}

int TitleMaxLength(const QString &length)
{
    // The flag separates unreadable or overflowing text from a number: " 80 " gives 80, while "",
    // "abc" and "0" all give 255.
    bool number = false;
    const int limit = length.trimmed().toInt(&number, 10);
    // A negative limit would admit no title at all, and the title is required.
    return number && limit > 0 ? limit : 255;
}

int TextboxMaxLength(const QString &length)
{
    // toInt yields 0 for text it cannot read, so such text and values below 1 share the result 0
    // without a separate flag.
    const int limit = length.trimmed().toInt(nullptr, 10);
    return limit >= 1 ? limit : 0;
}

// The separator depends on the text gathered so far, not on the child's index, so skipped values
// leave no extra blank lines: "A", "" and "B" give A, one blank line, B.
QString ResultText(const ReportXmlElement &result)
{
    QString text;
    for (const ReportXmlElement &child : result.children) {
        const QString value = child.attribute(QStringLiteral("value"));
        if (value.isEmpty())
            continue;
        text += text.isEmpty() ? value : QStringLiteral("\n\n") + value;
    }
    return text;
}

QString CoordinateText(double value)
{
    // The 'f' format rules out exponents, so 0.00001 becomes 0.000010, and the decimal point does
    // not vary with the user's locale.
    return QString::number(value, 'f', 6);
}

// Takes each child of the selection as a group, whatever its tag, and sorts the group's children
// into one list per kind. The order field is what lets a caller merge those lists back into
// document order.
SelectionRecord ReadSelection(const ReportXmlElement &selection, SelectionReading reading)
{
    const bool submitted = reading == SelectionReading::Submitted;
    SelectionRecord record;
    record.name = selection.attribute(QStringLiteral("name"));
    record.item_id = selection.attribute(QStringLiteral("item-id"));
    for (const ReportXmlElement &groupElement : selection.children) {
        SelectionGroupRecord group;
        group.name = groupElement.attribute(QStringLiteral("name"));
        group.item_id = groupElement.attribute(QStringLiteral("item-id"));
        // Counts every child, including tags no branch below accepts, so it can exceed the number
        // of records stored.
        group.count = groupElement.children.size();
        for (int order = 0; order < groupElement.children.size(); ++order) {
            const ReportXmlElement &item = groupElement.children.at(order);
            SelectionFieldRecord field;
            field.name = item.attribute(QStringLiteral("name"));
            field.item_id = item.attribute(QStringLiteral("item-id"));
            // The index runs over all children, so an unknown tag leaves a gap: Text, unknown,
            // Time gives the orders 0 and 2.
            field.order = order;
            // Positions start at 1 in the submitted reading; the third item gets 3 there and 0 in
            // the template reading.
            field.position = submitted ? order + 1 : 0;
            field.attributes = item.attributes;
            if (item.tag == QLatin1String("Text")) {
                SelectionTextRecord text;
                // Assigns just the shared base part, leaving the text record's own children list
                // to be filled below.
                static_cast<SelectionFieldRecord &>(text) = field;
                if (!submitted) {
                    for (int index = 0; index < item.children.size(); ++index)
                        text.children.append(
                            ReportItemRecord{index, item.children.at(index).tag, item.children.at(index).attributes});
                }
                group.texts.append(text);
            } else if (item.tag == QLatin1String("Textbox")) {
                group.textboxes.append(field);
            } else if (item.tag == QLatin1String("Time")) {
                group.times.append(field);
            } else if (item.tag == QLatin1String("Anonymous")) {
                group.anonymous.append(field);
            } else if (item.tag == QLatin1String("Choice")) {
                SelectionChoiceRecord choice;
                choice.name = field.name;
                choice.item_id = field.item_id;
                choice.type = item.attribute(QStringLiteral("type"));
                if (!submitted)
                    choice.showmode = item.attribute(QStringLiteral("showmode"));
                choice.position = field.position;
                choice.order = order;
                choice.attributes = item.attributes;
                for (int index = 0; index < item.children.size(); ++index) {
                    const ReportXmlElement &option = item.children.at(index);
                    // The whole attribute list goes along because the option's type and value are
                    // not read here.
                    choice.options.append(SelectionOptionRecord{option.attribute(QStringLiteral("name")),
                                                                option.attribute(QStringLiteral("item-id")), index,
                                                                QString(), option.attributes});
                }
                group.choices.append(choice);
            }
        }
        record.groups.append(group);
    }
    return record;
}
