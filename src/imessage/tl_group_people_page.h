#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_sup_group_member.h"

#include <QList>
#include <QTimer>
#include <QWidget>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TLContactframe;
class TLDataLoading;
class TLLineEdit;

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
    // Appends a row; the shown name is cut to the width in the font's size.
    int AppendRow(const QString &name, int nameColumn, int elideWidth, int elidePixelSize);
    void SetCell(int row, int column, const QString &text);
    QString CellText(int row, int column) const;
    void SetCheckIcon(int row, bool checked);
    // Asks the picker for people, starting from the hash.
    void OpenContactFrame(const QString &title, const SupGroupMemberMap &current, bool membersMode);
    void CloseContactFrame();
    // Appends people to the pending queue by id, each once, in queue order.
    void QueuePending(const SupGroupMember &person);
    // Someone taken off before the batch built the row gets none.
    void DropPending(quint64 id);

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
    int m_idColumn;
};
