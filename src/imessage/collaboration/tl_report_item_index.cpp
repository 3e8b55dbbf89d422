/*
 * Walks the report document once and records elements by item-id in two hashes, one for the
 * "Selection" subtrees and one for the rest, so that Find is a single hash lookup.
 */
#include "tl_report_item_index.h"

namespace {

constexpr int kLevelsBelowTop = 3;

void Enter(const QDomElement &element, int levels, QHash<QString, QDomElement> *index)
{
    const QString itemId = QStringLiteral("item-id");
    if (element.hasAttribute(itemId)) {
        const QString id = element.attribute(itemId);
        // The walk is in document order, so keeping an existing entry makes the first element win;
        // an unconditional insert would leave the last.
        if (!index->contains(id))
            index->insert(id, element);
    }
    if (levels == 0)
        return;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        Enter(child, levels - 1, index);
}

} // namespace

ReportItemIndex::ReportItemIndex(const QDomDocument &document)
{
    const QDomElement root = document.documentElement();
    for (QDomElement top = root.firstChildElement(); !top.isNull(); top = top.nextSiblingElement())
        Enter(top, kLevelsBelowTop, top.tagName() == QLatin1String("Selection") ? &inside_ : &outside_);
}

QDomElement ReportItemIndex::Find(const QString &id, bool insideSelection) const
{
    return (insideSelection ? inside_ : outside_).value(id);
}
