/*
 * Runs the people table of a settings page, from batched loading to check marks and removal. A
 * load begins with StartLoad, then people are queued with QueuePending, and BuildBatch hands them
 * in portions to a builder that can add rows through AppendRow. Each row keeps its data as cell
 * text, so rows are found again by the id column and not by a stored row number. The maps of
 * current and checked people belong to the caller and are changed together with the rows.
 * SetRowOrder has to come before the first row, since sorting and insertion both read its columns.
 */
#include "tl_group_people_page.h"

#include "directory/tl_contact.h"
#include "tl_data_loading.h"
#include "tl_group_form_widgets.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_shared_pictures.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Keeps the order and any duplicates of the file; QueuePending is where repeated ids are dropped.
QList<SupGroupMember> ToSupGroupMembers(const QList<GroupMemberEntry> &entries)
{
    QList<SupGroupMember> people;
    for (const GroupMemberEntry &entry : entries) {
        SupGroupMember person;
        person.name = entry.name;
        person.id = quint64(entry.id);
        person.type = entry.type;
        people.append(person);
    }
    return people;
}

// The id column given here must be the one in which the row builder writes the id, or RowOfId will
// not find the rows. The page ends up hidden and has to be shown by its user.
TLGroupPeoplePage::TLGroupPeoplePage(const Texts &texts, int columns, int idColumn, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_aliasEdit(new TLLineEdit(this))
    , m_addButton(new BasicDpiAwareWidget<QPushButton>(this))
    , m_actionButton(new BasicDpiAwareWidget<QPushButton>(texts.action, this))
    , m_deleteButton(new BasicDpiAwareWidget<QPushButton>(tr("Delete"), this))
    , m_table(new BasicDpiAwareWidget<QTableWidget>(this))
    , m_spinner(new TLDataLoading(0, 0, 60, 60, this, false))
    , m_idColumn(idColumn)
{
    const double s = dpi_scale_;
    setFixedWidth(int(460 * s));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(int(20 * s));
    layout->addWidget(MakeFormTitle(texts.alias, this));
    layout->addSpacing(int(5 * s));
    m_aliasEdit->setFixedSize(qRound(460 * s), qRound(30 * s));
    m_aliasEdit->setFont(ScaledPixelFont(m_aliasEdit, 14, s));
    m_aliasEdit->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); border-radius: 6px; "
        "border-style: inset;padding-left:10px; padding-right:10px;"));
    m_aliasEdit->SetMaxLength(64, false);
    layout->addWidget(m_aliasEdit);
    layout->addSpacing(int(5 * s));
    auto *hint = new QLabel(texts.hint, this);
    hint->setWordWrap(true);
    hint->setFont(ScaledPixelFont(hint, 12, s));
    hint->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    layout->addWidget(hint);
    layout->addSpacing(int(20 * s));

    m_addButton->setObjectName(QStringLiteral("create_group_add_alert_type_btn"));
    m_addButton->setCursor(Qt::PointingHandCursor);
    m_addButton->setFocusPolicy(Qt::NoFocus);
    m_addButton->setStyleSheet(
        QStringLiteral("#create_group_add_alert_type_btn { width: %1px; height: %1px; }").arg(int(16 * s)));
    SetRichTextToolTip(m_addButton, texts.addTip);
    for (QPushButton *button : {m_actionButton, m_deleteButton}) {
        button->setFont(ScaledPixelFont(button, 14, s));
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedHeight(int(20 * s));
    }
    m_actionButton->setStyleSheet(QStringLiteral("color:rgb(5, 153, 233)"));
    m_deleteButton->setStyleSheet(QStringLiteral("color:red"));
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(MakeFormTitle(texts.title, this));
    titleRow->addSpacing(int(10 * s));
    titleRow->addWidget(m_addButton);
    titleRow->addStretch();
    titleRow->addWidget(m_actionButton);
    titleRow->addSpacing(int(10 * s));
    titleRow->addWidget(m_deleteButton);
    layout->addLayout(titleRow);
    layout->addSpacing(int(5 * s));

    // Spinner and table share this box, but the loading methods show only one of them at a time,
    // so each gets the whole space.
    auto *box = new QWidget(this);
    box->setFixedSize(qRound(460 * s), qRound(240 * s));
    box->setStyleSheet(QStringLiteral("background-color: rgb(245, 245, 245); border-radius: 6px; "));
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setSpacing(0);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(m_spinner);
    boxLayout->addWidget(m_table);
    m_spinner->hide();
    layout->addWidget(box);

    m_table->setColumnCount(columns);
    m_table->setFixedSize(qRound(460 * s), qRound(240 * s));
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    // Set as the default section size, so rows inserted later get the height too: 30 at a scale of
    // 1.5 is 45 px.
    m_table->verticalHeader()->setDefaultSectionSize(int(30 * s));
    m_table->setShowGrid(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setIconSize(QSize(qRound(14 * s), qRound(14 * s)));
    m_table->setFont(ScaledPixelFont(m_table, 14, s));

    // Sets the pace without starting the timer. For 1000 queued people ten ticks build 100 rows
    // each, and an eleventh finds the queue empty and ends the load.
    batchTimer.setInterval(20);
    // Signal to signal: the spinner's retry is passed on, and whoever listens starts the reload.
    connect(m_spinner, &TLDataLoading::SigRetryLoading, this, &TLGroupPeoplePage::SigReloadMembers);
    hide();
}

// The failure view is switched off before the spinner is shown, so a reload after a failure does
// not start with the old message.
void TLGroupPeoplePage::ShowLoading()
{
    m_table->hide();
    m_spinner->ShowLoadFailed(false);
    m_spinner->show();
    m_spinner->SetSpinnerPlaying(true);
}

// Changes only what is visible; the loading flag stays set until BuildBatch finds nothing left.
void TLGroupPeoplePage::HideLoading()
{
    m_spinner->SetSpinnerPlaying(false);
    m_spinner->hide();
    m_table->show();
}

void TLGroupPeoplePage::ShowLoadFailed()
{
    m_table->hide();
    m_spinner->show();
    m_spinner->SetSpinnerPlaying(false);
    m_spinner->ShowLoadFailed(true);
}

// Scans from the top and returns the first match. Ids are compared as numbers, and a missing or
// non-numeric cell reads as 0.
int TLGroupPeoplePage::RowOfId(quint64 id) const
{
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (CellText(row, m_idColumn).toULongLong() == id)
            return row;
    return -1;
}

void TLGroupPeoplePage::RemoveRowOfId(quint64 id)
{
    const int row = RowOfId(id);
    if (row >= 0)
        m_table->removeRow(row);
}

// Rows already in the table are not moved by this.
void TLGroupPeoplePage::SetRowOrder(int nameColumn, int leadingColumn)
{
    m_nameColumn = nameColumn;
    m_leadingColumn = leadingColumn;
}

// Cells compare by their text, so a leading "10" comes before "2". Key "0" with name "Zoe" comes
// before key "1" with name "Adam". Without a leading column the two lead pointers may be null and
// are not touched.
bool TLGroupPeoplePage::Before(const QTableWidgetItem *lead, const QTableWidgetItem *name,
                               const QTableWidgetItem *otherLead, const QTableWidgetItem *otherName) const
{
    // A stable sort by the name and then one by the leading column order by
    // both at once, the leading column first.
    if (m_leadingColumn >= 0) {
        if (*lead < *otherLead)
            return true;
        // Tested both ways round, because only equal leading keys may fall through to the name.
        if (*otherLead < *lead)
            return false;
    }
    return *name < *otherName;
}

// Comparing each row with the one above is enough. Equal neighbours count as ordered, and so does
// an empty table.
bool TLGroupPeoplePage::RowsInOrder() const
{
    const auto lead = [this](int row) { return m_leadingColumn < 0 ? nullptr : m_table->item(row, m_leadingColumn); };
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // A row without its cells is the sort's to place.
        if (!m_table->item(row, m_nameColumn) || (m_leadingColumn >= 0 && !lead(row)))
            return false;
        if (row > 0
            && Before(lead(row), m_table->item(row, m_nameColumn), lead(row - 1), m_table->item(row - 1, m_nameColumn)))
            return false;
    }
    return true;
}

void TLGroupPeoplePage::SortRows()
{
    if (RowsInOrder())
        return;
    // The lesser key is sorted first, as the second sort keeps its order among equal leading keys.
    // From 1/B, 0/C, 1/A the name sort makes 1/A, 1/B, 0/C, and the leading sort then 0/C, 1/A,
    // 1/B. Swapped, the leading order would be lost.
    m_table->sortItems(m_nameColumn, Qt::AscendingOrder);
    if (m_leadingColumn >= 0)
        m_table->sortItems(m_leadingColumn, Qt::AscendingOrder);
}

// Returns the row for filling in the other cells at once; a later insertion, removal or sort can
// make the number stale. Outside a load the row goes to the end and waits for SortRows.
int TLGroupPeoplePage::AppendRow(const QString &name, int elideWidth, int elidePixelSize, const QString &leadingKey)
{
    QFont font = m_table->font();
    font.setPixelSize(elidePixelSize);
    // The name cell holds the cut text, so ordering goes by what is shown and not by the full
    // name. Both items are made before the row exists because the search below compares them.
    auto *shown = new QTableWidgetItem(ElideTextToWidth(name, elideWidth, font));
    auto *lead = m_leadingColumn >= 0 ? new QTableWidgetItem(leadingKey) : nullptr;
    // After every row it does not come before: rows of equal keys stay in
    // the order they came, as in the stable sort.
    int row = m_table->rowCount();
    // Binary search, valid because StartLoad emptied the table and each row since went in at its
    // place. Adding B to A, B, B, D: the middle is row 2, B is not before B, so first becomes 3;
    // row 3 holds D, so the search ends at 3, after the equal names.
    if (loading) {
        int first = 0;
        while (first < row) {
            const int middle = (first + row) / 2;
            const QTableWidgetItem *middleLead = lead ? m_table->item(middle, m_leadingColumn) : nullptr;
            if (Before(lead, shown, middleLead, m_table->item(middle, m_nameColumn)))
                row = middle;
            else
                first = middle + 1;
        }
    }
    m_table->insertRow(row);
    for (int column = 0; column < m_table->columnCount(); ++column) {
        // Every column gets an item, which SetCell and SetCheckIcon rely on, as they use the cell
        // without a null check. The table takes ownership of the items. A leading column of -1
        // matches no column, so a null lead is never set.
        QTableWidgetItem *item = column == m_nameColumn ? shown : column == m_leadingColumn ? lead : new QTableWidgetItem;
        m_table->setItem(row, column, item);
    }
    shown->setIcon(SharedIcon(QStringLiteral(":/group_member_header.png")));
    shown->setToolTip(RichTextToolTip(name, QFontMetrics(font)));
    shown->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return row;
}

void TLGroupPeoplePage::SetCell(int row, int column, const QString &text)
{
    m_table->item(row, column)->setText(text);
}

QString TLGroupPeoplePage::CellText(int row, int column) const
{
    const QTableWidgetItem *item = m_table->item(row, column);
    return item ? item->text() : QString();
}

// Changes the picture in column 0 only; the state itself is text in another column, which
// ToggleCheck keeps in step.
void TLGroupPeoplePage::SetCheckIcon(int row, bool checked)
{
    m_table->item(row, 0)->setIcon(SharedIcon(checked ? QStringLiteral(":/common/checkbox_checked.png")
                                                      : QStringLiteral(":/common/checkbox_uncheck.png")));
}

// Replaces the stored pointer, so an earlier frame has to be closed first. The current people and
// the counting mode are set before the contacts start loading, so that the load begins with them
// in place.
void TLGroupPeoplePage::OpenContactFrame(const QString &title, const SupGroupMemberMap &current, bool membersMode)
{
    contactFrame = new TLContactframe(this, 0);
    contactFrame->show();
    contactFrame->SetTitle(title);
    contactFrame->contact->selectedMembers = current;
    contactFrame->contact->excludeLockedFromCount = membersMode;
    contactFrame->contact->StartLoadInternalContacts();
}

void TLGroupPeoplePage::CloseContactFrame()
{
    if (!contactFrame)
        return;
    contactFrame->close();
    // Deferred deletion lets a signal handler called from the frame finish before the frame goes
    // away. The pointer is cleared at once, so a second call does nothing.
    contactFrame->deleteLater();
    contactFrame = nullptr;
}

// Looks only at the part of the queue not yet built, and the entry already waiting wins. Someone
// whose row was built and then removed can therefore be queued again.
void TLGroupPeoplePage::QueuePending(const SupGroupMember &person)
{
    for (int index = nextPending; index < pending.size(); ++index)
        if (pending.at(index).id == person.id)
            return;
    pending.append(person);
}

SupGroupMember TLGroupPeoplePage::WithType(const SupGroupMember &person, int type)
{
    SupGroupMember copy;
    copy.name = person.name;
    copy.id = person.id;
    copy.type = type;
    return copy;
}

// Call it before queueing anyone, as it drops the queue. The timer is stopped so that no tick left
// from an earlier load runs on the emptied queue, and the flag makes AppendRow insert in order
// from here on.
void TLGroupPeoplePage::StartLoad()
{
    m_table->clearContents();
    m_table->setRowCount(0);
    batchTimer.stop();
    pending.clear();
    nextPending = 0;
    loading = true;
}

// Text "0" means unchecked; anything else, even an empty cell, counts as checked and turns into
// "0". A newly checked person is copied from the current map, type included, and an id missing
// there is not added to the checked one.
void TLGroupPeoplePage::ToggleCheck(int row, int stateColumn, quint64 id, const SupGroupMemberMap &current,
                                    SupGroupMemberMap *checked)
{
    const bool check = CellText(row, stateColumn) == QLatin1String("0");
    SetCheckIcon(row, check);
    SetCell(row, stateColumn, check ? QStringLiteral("1") : QStringLiteral("0"));
    if (!check)
        checked->remove(id);
    else if (current.contains(id))
        checked->insert(id, current.value(id));
}

// The queue is searched from nextPending on, so entries already built stay where they are and the
// index remains valid. An id found nowhere changes nothing.
void TLGroupPeoplePage::RemovePerson(quint64 id, SupGroupMemberMap *current, SupGroupMemberMap *checked)
{
    current->remove(id);
    checked->remove(id);
    RemoveRowOfId(id);
    // Someone taken off before the batch built the row gets none.
    for (int index = nextPending; index < pending.size(); ++index)
        if (pending.at(index).id == id)
            pending.removeAt(index--);
}

// When it returns false, the output map is left untouched. Otherwise the frame must still be open,
// since the choice is read from it.
bool TLGroupPeoplePage::TakeContactChoice(SupGroupMemberMap *choice)
{
    // Asks whether the button itself was hidden, so the answer is the same while the whole page is
    // out of view.
    if (!m_addButton->isVisibleTo(this)) {
        CloseContactFrame();
        return false;
    }
    *choice = contactFrame->contact->selectedMembers;
    // Closing clears the frame pointer, so the choice has to be copied out first.
    CloseContactFrame();
    TL_LOG_DEBUG << "onContactSubmit" << choice->size();
    return true;
}
