#pragma once

#include "tl_basic_widget.h"

#include <QHash>
#include <QList>
#include <QTimer>

class BasicButton;
class QCheckBox;
class QTableWidget;
class QTableWidgetItem;

// A window listing people with a mark each; the report type editor picks a
// type's receivers with it. Mode 0 marks any number and offers "Select All";
// mode 1 marks one person at most. It deletes itself once closed.
class TLMessageEditTipMember : public BasicWidget
{
    Q_OBJECT

public:
    enum Column { FullName, Mark, ShownName, UserId, SortKey, MarkState, ColumnCount };

    TLMessageEditTipMember(QWidget *parent, int mode);
    ~TLMessageEditTipMember() override;

    // The people offered and those to show marked; the table fills shortly after.
    void SetReceiverCandidates(const QHash<quint64, QString> &candidates, const QHash<quint64, QString> &preset);

    // From SetReceiverCandidates until the last row is in and marked.
    bool IsFilling() const;
    // The people marked now.
    const QHash<quint64, QString> &CheckedReceivers() const { return checkedReceivers; }
    QTableWidget *Table() const { return table; }
    QCheckBox *SelectAllBox() const { return selectAllBox; }
    BasicButton *OkButton() const { return okButton; }

signals:
    void SigOk();

public slots:
    void onOk();
    void closeEvent(QCloseEvent *e) override;
    void onUpdateReportReceivers();
    void onTimer();
    void SetCheckedReportReceivers(QHash<quint64, QString> receivers);
    void clearReportReceiverStatus();
    void clearReportReceiversList();
    void onitemClicked(QTableWidgetItem *item);
    void onCheckbox(bool checked);

private:
    struct PendingReceiver
    {
        quint64 id = 0;
        QString name;
    };

    void appendRow(const PendingReceiver &receiver);
    int rowOf(quint64 id) const;
    void setMark(int row, bool marked);
    bool isMarked(int row) const;
    void updateSelectAll();

    const int mode;
    QHash<quint64, QString> candidates;
    QHash<quint64, QString> presetReceivers;
    QHash<quint64, QString> checkedReceivers;
    QList<PendingReceiver> pendingReceivers;
    QTimer rowTimer;
    bool filling = false;
    QTableWidget *table;
    BasicButton *okButton;
    QCheckBox *selectAllBox = nullptr;
};
