#include "tl_contact_tree_item.h"

#include "tl_rich_text_tool_tip.h"

#include <QCollator>
#include <QFontMetrics>
#include <QLocale>
#include <QTreeWidget>

namespace {

// The collator of the current default locale, made again when it changes.
const QCollator &LocaleCollator()
{
    static QLocale locale;
    static QCollator collator = [] {
        QCollator made(locale.collation());
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    if (locale != QLocale()) {
        locale = QLocale();
        collator.setLocale(locale.collation());
    }
    return collator;
}

} // namespace

bool TLContactTreeItem::operator<(const QTreeWidgetItem &other) const
{
    const auto *contactItem = dynamic_cast<const TLContactTreeItem *>(&other);
    const bool otherLast = contactItem && contactItem->sortsLast;
    if (sortsLast != otherLast)
        return otherLast;
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    return LocaleCollator().compare(text(column), other.text(column)) < 0;
}

QString ContactLetterGroup(const QString &sortForm)
{
    if (sortForm.isEmpty() || !sortForm.at(0).isLetter())
        return QStringLiteral("#");
    return sortForm.left(1).toUpper();
}

void SetContactItemTexts(QTreeWidgetItem *item, const QString &shown, const QString &search, const QString &sortKey)
{
    item->setText(0, shown);
    item->setToolTip(0, RichTextToolTip(shown, QFontMetrics(item->font(0))));
    item->setText(1, search);
    item->setText(2, sortKey);
}

QTreeWidgetItem *LetterGroupItem(QTreeWidget *tree, QMap<QString, QTreeWidgetItem *> *groups, const QString &sortForm)
{
    const QString letter = ContactLetterGroup(sortForm);
    QTreeWidgetItem *group = groups->value(letter);
    if (!group) {
        auto *made = new TLContactTreeItem(tree);
        const bool rest = letter == QLatin1String("#");
        SetContactItemTexts(made, letter, letter, rest ? letter : QLatin1Char('!') + letter);
        made->SetSortsLast(rest);
        group = made;
        groups->insert(letter, group);
    }
    return group;
}

bool HandledAsGroupClick(QTreeWidgetItem *item)
{
    if (!item)
        return true;
    if (item->childCount() > 0) {
        item->setExpanded(!item->isExpanded());
        return true;
    }
    return !item->parent();
}
