#pragma once

#include <QVector>
#include <QWidget>

#include <functional>

class QScrollArea;

// A column of rows of one height inside a scroll area's content, whose row
// widgets are made only when they come into view or are asked for: a
// thousand rows, each a widget built, polished and laid out, would hold up
// the list before it could show. A made row stays until the column is
// filled again. Rows are told by their index; the shown ones follow each
// other in index order, and Tab goes through them in that order.
class TLRowsInView : public QWidget
{
public:
    using MakeRow = std::function<QWidget *(int index, QWidget *parent)>;

    // The column belongs in the scroll area's content.
    TLRowsInView(QScrollArea *scroll, MakeRow make);
    ~TLRowsInView() override;

    // Drops the made rows (deleted later) and holds count rows, all shown.
    void Reset(int count);
    // Which rows show, one flag per index.
    void SetShown(const QVector<bool> &shown);
    int Count() const { return rows_.size(); }
    // The row at the index, made if need be.
    QWidget *Row(int index);
    // The row at the index if it is made, else nullptr.
    QWidget *MadeRow(int index) const { return rows_.at(index); }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void MakeRowsInView();
    void PlaceRows();
    void Place(int index);
    int MadeRowHolding(const QWidget *widget) const;
    int NextShown(int index, bool next) const;

    QScrollArea *scroll_;
    MakeRow make_;
    QVector<QWidget *> rows_;
    QVector<bool> shown_;
    // Each index's place among the shown rows, -1 when hidden.
    QVector<int> place_;
    int shown_count_ = 0;
    int row_height_ = 0;
};
