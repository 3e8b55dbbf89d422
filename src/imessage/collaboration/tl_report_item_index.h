#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QString>

// Where the task report's writer puts each answer: the first element, in
// document order, with the item-id, among the top-level elements other than
// "Selection" and their descendants down to three levels below them, or for
// a dependent item among the "Selection"s in the same way. Looked up once per
// document, so that writing costs what the report holds rather than its
// items times its elements. The writer changes no item-id, so the index
// stays true while it writes.
class ReportItemIndex
{
public:
    ReportItemIndex() = default;
    explicit ReportItemIndex(const QDomDocument &document);

    // Null when no element has the id.
    QDomElement Find(const QString &id, bool insideSelection) const;

private:
    QHash<QString, QDomElement> outside_;
    QHash<QString, QDomElement> inside_;
};
