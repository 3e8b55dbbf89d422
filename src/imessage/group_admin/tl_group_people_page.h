#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_group_member_file.h"
#include "directory/tl_sup_group_member.h"

#include <QList>
#include <QTimer>
#include <QWidget>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TLContactframe;
class TLDataLoading;
class TLLineEdit;

// The member file's entries as the pages take them.
QList<SupGroupMember> ToSupGroupMembers(const QList<GroupMemberEntry> &entries);

// What the managers and members pages of the group settings share: the
// alias field with its hint, the title row with the add button and two
// action buttons, the table whose hidden columns carry each row's data, the
// spinner, and the 20 ms batch timer that adds at most 100 rows per tick.
class TLGroupPeoplePage : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    void ShowLoading();
    void HideLoading();
    // The failure view of the member file, with its Reload.
    void ShowLoadFailed();
    QPushButton *AddButton() const { return m_addButton; }
    QTableWidget *Table() const { return m_table; }
    TLDataLoading *Spinner() const { return m_spinner; }
    TLContactframe *ContactFrame() const { return contactFrame; }
    TLLineEdit *AliasEdit() const { return m_aliasEdit; }
    bool IsLoading() const { return loading; }

signals:
    // Reload was pressed in the failure view.
    void SigReloadMembers();

protected:
    struct Texts
    {
        QString alias;
        QString hint;
        QString title;
        QString addTip;
        QString action;
    };
    TLGroupPeoplePage(const Texts &texts, int columns, int idColumn, QWidget *parent);

    // The row whose id column holds the id; -1 when none.
    int RowOfId(quint64 id) const;
    void RemoveRowOfId(quint64 id);
    // The order of the closing sort: ascending by the name column and, when
    // there is one (not -1), before it by the leading column.
    void SetRowOrder(int nameColumn, int leadingColumn);
    // Appends a row; the shown name is cut to the width in the font's size,
    // the leading column (if any) holds the key. During a load the row goes
    // where the closing sort would put it, so the table is always in order
    // then and that sort has nothing left to do.
    int AppendRow(const QString &name, int elideWidth, int elidePixelSize, const QString &leadingKey = QString());
    // The closing sort of a batch; a table already in order is left as it
    // is, as the (stable) sort would leave it.
    void SortRows();
    void SetCell(int row, int column, const QString &text);
    QString CellText(int row, int column) const;
    void SetCheckIcon(int row, bool checked);
    // Asks the picker for people, starting from the hash.
    void OpenContactFrame(const QString &title, const SupGroupMemberMap &current, bool membersMode);
    void CloseContactFrame();
    // Appends people to the pending queue by id, each once, in queue order.
    void QueuePending(const SupGroupMember &person);
    // A copy with only the name and id, of the given type.
    static SupGroupMember WithType(const SupGroupMember &person, int type);
    // Empties the table and the queue; a load is under way until its last tick.
    void StartLoad();
    static constexpr int kBatchRows = 100;
    // Builds the next batch of at most kBatchRows queued rows; false when
    // none were left, and the load is then over.
    template <typename Build>
    bool BuildBatch(Build build)
    {
        if (nextPending >= pending.size()) {
            loading = false;
            nextPending = 0;
            pending.clear();
            batchTimer.stop();
            return false;
        }
        for (int built = 0; built < kBatchRows && nextPending < pending.size(); ++built)
            build(pending.at(nextPending++));
        return true;
    }
    // Flips a row's check box; the checked hash follows the current one.
    void ToggleCheck(int row, int stateColumn, quint64 id, const SupGroupMemberMap &current, SupGroupMemberMap *checked);
    // Takes the person's row and queue entry away with the hashes' entries.
    void RemovePerson(quint64 id, SupGroupMemberMap *current, SupGroupMemberMap *checked);
    // The picker's choice, the picker closed; false when the page takes no
    // additions (its add button hidden).
    bool TakeContactChoice(SupGroupMemberMap *choice);

    TLLineEdit *m_aliasEdit;
    QPushButton *m_addButton;
    QPushButton *m_actionButton;
    QPushButton *m_deleteButton;
    QTableWidget *m_table;
    TLDataLoading *m_spinner;
    QTimer batchTimer;
    TLContactframe *contactFrame = nullptr;
    QList<SupGroupMember> pending;
    int nextPending = 0;
    bool loading = false;

private:
    // Whether the row of these cells comes before the row of those in the
    // closing sort's order; the cells compared as that sort compares them.
    bool Before(const QTableWidgetItem *lead, const QTableWidgetItem *name, const QTableWidgetItem *otherLead,
                const QTableWidgetItem *otherName) const;
    bool RowsInOrder() const;

    int m_idColumn;
    int m_nameColumn = 0;
    int m_leadingColumn = -1;
};
