#include "tl_report_xml.h"

#include "tl_xml_document.h"

#include <QDomDocument>
#include <QDomElement>
#include <QXmlStreamReader>

namespace {

// The attribute lists of all elements in document order. The document
// object model keeps attributes in a hash, so their order is taken from a
// stream pass over the same text.
template <typename Source>
QList<ReportAttributes> OrderedAttributes(const Source &source)
{
    QList<ReportAttributes> lists;
    QXmlStreamReader reader(source);
    reader.setNamespaceProcessing(true);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        ReportAttributes list;
        for (const QXmlStreamAttribute &attribute : reader.attributes())
            list.append(qMakePair(attribute.qualifiedName().toString(), attribute.value().toString()));
        lists.append(list);
    }
    return reader.hasError() ? QList<ReportAttributes>() : lists;
}

ReportAttributes DomAttributes(const QDomElement &element)
{
    ReportAttributes list;
    const QDomNamedNodeMap map = element.attributes();
    for (int index = 0; index < map.count(); ++index) {
        const QDomAttr attribute = map.item(index).toAttr();
        list.append(qMakePair(attribute.name(), attribute.value()));
    }
    return list;
}

ReportXmlElement Convert(const QDomElement &element, const QList<ReportAttributes> &ordered, int &sequence)
{
    ReportXmlElement converted;
    converted.tag = element.tagName();
    const int mine = sequence++;
    converted.attributes = mine < ordered.size() ? ordered.at(mine) : DomAttributes(element);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        converted.children.append(Convert(child, ordered, sequence));
    return converted;
}

template <typename Source>
bool Parse(const Source &source, ReportXmlElement *root)
{
    *root = ReportXmlElement();
    QDomDocument document;
    if (!ParseXmlDocument(source, &document, true))
        return false;
    const QDomElement top = document.documentElement();
    if (top.isNull())
        return false;
    int sequence = 0;
    *root = Convert(top, OrderedAttributes(source), sequence);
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
    for (const auto &pair : attributes) {
        if (pair.first == name)
            return pair.second;
    }
    return QString();
}

QString LastAttribute(const ReportAttributes &attributes, const QString &name)
{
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
    bool number = false;
    const int limit = length.trimmed().toInt(&number, 10);
    // A negative limit would admit no title at all, and the title is required.
    return number && limit > 0 ? limit : 255;
}

int TextboxMaxLength(const QString &length)
{
    const int limit = length.trimmed().toInt(nullptr, 10);
    return limit >= 1 ? limit : 0;
}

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
    return QString::number(value, 'f', 6);
}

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
        group.count = groupElement.children.size();
        for (int order = 0; order < groupElement.children.size(); ++order) {
            const ReportXmlElement &item = groupElement.children.at(order);
            SelectionFieldRecord field;
            field.name = item.attribute(QStringLiteral("name"));
            field.item_id = item.attribute(QStringLiteral("item-id"));
            field.order = order;
            field.position = submitted ? order + 1 : 0;
            field.attributes = item.attributes;
            if (item.tag == QLatin1String("Text")) {
                SelectionTextRecord text;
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
