/*
 * Searches contacts by name and shows the hits as clickable rows, loaded in pages while the user
 * scrolls. The owner first hands over the contacts with one of the Set methods, which also fixes
 * the mode, and then calls a search method with the text. ShowFrom walks the sorted list and adds
 * matching rows, kept by key in items so that a contact met again reuses its row. A clicked row
 * emits its whole record, which the search widget passes on.
 */
#include "contact_search.h"

#include "directory/tl_contact_search_ui.h"
#include "tl_label.h"
#include "tl_layout_widgets.h"
#include "tl_pinyin.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_sort_by_key.h"

#include <QHash>
#include <QScrollBar>
#include <QVBoxLayout>


namespace {

// Number of new rows one ShowFrom call may add, and the row count below which scrolling loads
// nothing more.
constexpr int kPageSize = 20;

QString InternalName(const ContactorMemebrInfo &member)
{
    return member.first_name + QLatin1Char(' ') + member.last_name;
}

QString ExternalName(const ExtContactorInfo &contact)
{
    return contact.firstname + QLatin1Char(' ') + contact.lastname;
}

// Members whose short number is no number are told apart by their uid.
QString InternalKey(const ContactorMemebrInfo &member)
{
    // Converting to a number and back unifies spellings, so "007" and "7" give the same key "7".
    // The "uid:" prefix keeps a uid of "7" apart from the short number 7.
    bool ok = false;
    const qint64 number = member.short_num.toLongLong(&ok);
    return ok ? QString::number(number) : QStringLiteral("uid:") + member.uid;
}

QString Highlighted(const QString &name, const QString &text)
{
    QString out;
    TLContactSearchItem::getHighlightStr(name, text, &out);
    return out;
}

} // namespace

ContactSearchItem::ContactSearchItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , nameLabel(new TLLabel(this))
{
    QFont font14 = font();
    font14.setPixelSize(14);
    nameLabel->SetScaledFont(font14);
    nameLabel->setFixedHeight(ScaleTruncated(30, dpi_scale_));
    // The highlighted name is set as markup, so the label must read it as rich text.
    nameLabel->setTextFormat(Qt::RichText);
    auto *line = new QWidget(this);
    line->setFixedHeight(ScaleTruncated(2, dpi_scale_));
    line->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(nameLabel);
    layout->addSpacing(ScaleTruncated(2, dpi_scale_));
    layout->addWidget(line);
    connect(nameLabel, &TLLabel::clicked, this, &ContactSearchItem::onMemberClicked);
}

ContactSearchItem::~ContactSearchItem() = default;

// Names without show_permission are grey but still clickable; the window then shows its permission
// notice. The empty style sheet for the other case matters when a row is reused, as it removes an
// earlier grey.
void ContactSearchItem::SetInternalContact(const ContactorMemebrInfo &member, const QString &text)
{
    mode = 0;
    internalContact = member;
    const QString name = InternalName(member);
    nameLabel->setStyleSheet(member.show_permission ? QString() : QStringLiteral("color:rgb(204,204,204)"));
    nameLabel->setText(Highlighted(name, text));
    SetRichTextToolTip(nameLabel, name);
}

void ContactSearchItem::SetExternalContact(const ExtContactorInfo &contact, const QString &text)
{
    mode = 1;
    externalContact = contact;
    const QString name = ExternalName(contact);
    nameLabel->setText(Highlighted(name, text));
    SetRichTextToolTip(nameLabel, name);
}

// The mode set by the last Set call tells which of the two stored records is the current one.
void ContactSearchItem::onMemberClicked()
{
    if (mode == 0)
        emit SigContactMemebrInfo(internalContact);
    else
        emit SigExtContactMemebrInfo(externalContact);
}

ContactSearch::ContactSearch(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , noResultLabel(new BasicDpiAwareWidget<QLabel>(QStringLiteral("No result found.")))
    , scrollArea(new BasicDpiAwareWidget<QScrollArea>(this))
    , resultLayout(new QVBoxLayout)
{
    // Registration by name lets Qt carry these types through queued connections.
    qRegisterMetaType<ContactorMemebrInfo>("ContactorMemebrInfo");
    qRegisterMetaType<ExtContactorInfo>("ExtContactorInfo");
    const double scale = dpi_scale_;
    auto *content = new QWidget;
    content->setStyleSheet(QStringLiteral("background-color: white;"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral("border: none;"));
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font14 = font();
    font14.setPixelSize(14);
    noResultLabel->SetScaledFont(font14);
    noResultLabel->setFixedHeight(ScaleTruncated(30, scale));
    noResultLabel->setStyleSheet(QStringLiteral("color:rgb(84,84,84)"));
    noResultLabel->hide();
    resultLayout->setContentsMargins(0, 0, 0, 0);
    // The label stays first in the layout and is merely shown or hidden; rows are appended after
    // it.
    resultLayout->addWidget(noResultLabel, 0, Qt::AlignHCenter | Qt::AlignTop);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(resultLayout);
    // Takes up the spare height, so that a few rows stay at the top.
    contentLayout->addStretch();
    scrollArea->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(1, scale), 0, ScaleTruncated(10, scale));
    layout->addWidget(scrollArea);
    connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &ContactSearch::onVerticalValueChanged);
}

ContactSearch::~ContactSearch() = default;

// Read from the layout, which has the rows in the order shown, whereas items is for lookup by key.
QList<ContactSearchItem *> ContactSearch::ShownItems() const
{
    return WidgetsInLayout<ContactSearchItem>(resultLayout);
}

// A member can stand under several tree items but gets one entry here. The first one met sets the
// entry, and a later one with show_permission replaces it. If the first is without permission and
// the second with it, the second is kept; the other way round, the first stays.
void ContactSearch::SetInternalContacts(const QMap<QTreeWidgetItem *, ContactorMemebrInfo> &members)
{
    mode = 0;
    QHash<QString, int> positions;
    internalContacts.clear();
    for (const ContactorMemebrInfo &member : members) {
        const QString key = InternalKey(member);
        if (!positions.contains(key)) {
            positions.insert(key, internalContacts.size());
            internalContacts << member;
        } else if (member.show_permission) {
            internalContacts[positions.value(key)] = member;
        }
    }
    // Sorting comes last because positions refers to the unsorted list. Lower case and pinyin make
    // the order independent of case and bring Chinese names in by their sound.
    SortByKey(&internalContacts, [](const ContactorMemebrInfo &m) { return ToPinyin(InternalName(m).toLower()); });
}

void ContactSearch::SetExternalContacts(const QMap<quint64, ExtContactorInfo> &contacts)
{
    mode = 1;
    externalContacts = contacts.values();
    SortByKey(&externalContacts, [](const ExtContactorInfo &c) { return ToPinyin(ExternalName(c).toLower()); });
}

// Starts over with every text. An empty text leaves the area blank, without the "No result found."
// label, which is for a real search without hits.
void ContactSearch::SearchInternal(const QString &text)
{
    searchText = text;
    ClearItems();
    if (text.isEmpty())
        return;
    ShowFrom(0);
    if (items.isEmpty())
        noResultLabel->show();
}

// Needs no code of its own, since the mode chosen by SetExternalContacts decides which list
// ShowFrom reads.
void ContactSearch::SearchExternal(const QString &text)
{
    SearchInternal(text);
}

// Ignores case by lowering both sides. The limit counts rows, not contacts looked at: with 20 rows
// shown, until is 40, and the walk goes on until 20 new rows exist or the list ends. A match that
// already has a row is refreshed and does not count.
void ContactSearch::ShowFrom(int position)
{
    const QString wanted = searchText.toLower();
    const int until = items.size() + kPageSize;
    const int size = mode == 0 ? internalContacts.size() : externalContacts.size();
    for (int index = position; index < size && items.size() < until; ++index) {
        if (mode == 0) {
            if (InternalName(internalContacts.at(index)).toLower().contains(wanted))
                AddInternalItem(internalContacts.at(index), searchText);
        } else if (ExternalName(externalContacts.at(index)).toLower().contains(wanted)) {
            AddExternalItem(externalContacts.at(index), searchText, index);
        }
    }
}

// Rows vanish at once but are deleted later by the event loop, so a row whose click is still being
// handled is not destroyed under it.
void ContactSearch::ClearItems()
{
    for (ContactSearchItem *row : qAsConst(items)) {
        resultLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    items.clear();
    noResultLabel->hide();
}

// Loads more when the bar reaches its end. Fewer than 20 rows mean the first walk already reached
// the end of the list.
void ContactSearch::onVerticalValueChanged(int)
{
    const QScrollBar *bar = scrollArea->verticalScrollBar();
    if (bar->value() != bar->maximum() || items.size() < kPageSize || searchText.isEmpty())
        return;
    // The row count is used as a list index. It can't skip a match, since 20 rows come from at
    // least 20 contacts. If the twentieth hit was at index 57, the walk restarts at 20, refreshes
    // the rows up to 57 and adds new ones from 58.
    ShowFrom(items.size());
}

void ContactSearch::AddInternalItem(const ContactorMemebrInfo &member, const QString &text)
{
    const QString key = InternalKey(member);
    ContactSearchItem *row = items.value(key);
    if (!row) {
        row = new ContactSearchItem(this);
        resultLayout->addWidget(row);
        items.insert(key, row);
        // Connected just on creation; connecting again for a reused row would emit each click
        // twice.
        connect(row, &ContactSearchItem::SigContactMemebrInfo, this, &ContactSearch::SigContactMemebrInfo);
    }
    row->SetInternalContact(member, text);
}

void ContactSearch::AddExternalItem(const ExtContactorInfo &contact, const QString &text, int position)
{
    // The position in the sorted list is the key, so two contacts with the same name get separate
    // rows, and a repeated walk finds the same row again.
    const QString key = QString::number(position);
    ContactSearchItem *row = items.value(key);
    if (!row) {
        row = new ContactSearchItem(this);
        resultLayout->addWidget(row);
        items.insert(key, row);
        connect(row, &ContactSearchItem::SigExtContactMemebrInfo, this, &ContactSearch::SigExtContactMemebrInfo);
    }
    row->SetExternalContact(contact, text);
}
