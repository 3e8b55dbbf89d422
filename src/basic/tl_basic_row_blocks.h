#pragma once

#include <QList>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>

class QScrollArea;
class QScrollBar;
class QVBoxLayout;

// A column of many row widgets, held in blocks of a few dozen rows: Qt checks
// every sibling of a widget that moves while visible for what it covers, so
// thousands of rows under one parent make laying out the column quadratic.
// Rows keep their order and the same spacing across the blocks' seams.
class BasicRowBlocks : public QWidget
{
public:
    // Makes the row at `index` as a child of `parent`; the column lays it out.
    using RowMaker = std::function<QWidget *(int index, QWidget *parent)>;

    // The column's own margins are set on Column(); spacing is between rows.
    BasicRowBlocks(int spacing, RowMaker maker, QWidget *parent = nullptr);

    QVBoxLayout *Column() const { return column_; }

    // Appends a row, hidden (taking no space) unless `shown`. It is made at
    // once; with a scroll area given, when its block comes near the view,
    // when the row is asked for, or a few at a time once the column has
    // synced its blocks.
    void AppendRow(bool shown);
    int RowCount() const { return row_count_; }
    // The row at `index`, made now if it was not yet.
    QWidget *Row(int index);
    // Drops every block and so every row at once; the rows are deleted
    // over the next passes, a few milliseconds' worth each.
    void Clear();
    // Layouts off while many rows go in, so the column is laid out once.
    void SetLayoutsEnabled(bool enabled);
    // A block whose rows are all hidden is hidden too, so it takes no spacing.
    void SyncBlockVisibility();
    // Only the blocks near the area's view show their rows; the others keep
    // an estimated height until they come near, and their rows are made
    // later, so filling, showing and laying out a long column costs what its
    // view holds.
    void ShowRowsNearViewOf(QScrollArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int kRowsPerBlock = 50;

    // A shell in the column, holding the body that holds the rows.
    struct Block
    {
        QWidget *shell;
        QWidget *body;
        QVector<bool> shown; // per row, made or not
        int shown_count;
        int made;      // the rows made so far, from the block's first
        bool realized; // the body shown, at its real height
        bool head;     // shown first: its rows are made as they come
    };

    void StartBlock();
    // Makes the block's rows up to `until` (all of them by default).
    void MakeRows(int block, int until = -1);
    void MakeSomeRows();
    void KeepTabOrder(int block, int first_made);
    QWidget *LastFocusWidgetBefore(int block, int row) const;
    int EstimatedHeight(int block);
    // Whether the block starts within two views' height of the column's
    // top, by the estimates: what the column shows first, and near it.
    bool StartsInFirstViews(int block);
    void Realize(int block);
    void RealizeNearView();
    void DeleteSomeDropped();

    RowMaker maker_;
    QVBoxLayout *column_;
    int spacing_;
    bool layouts_enabled_ = true;
    QVector<Block> blocks_;
    int row_count_ = 0;
    QList<QWidget *> dropped_;
    QTimer drop_timer_;
    QTimer make_timer_;
    int next_to_make_ = 0; // the blocks before it are made
    QWidget *viewport_ = nullptr;
    QScrollBar *bar_ = nullptr;
    int row_height_ = 0;
    bool realizing_ = false;
};

// The rows of a BasicRowBlocks as one list of T; asking for a row makes it.
template <class T>
class BasicRowList
{
public:
    explicit BasicRowList(BasicRowBlocks *blocks)
        : blocks_(blocks)
    {
    }

    int size() const { return blocks_->RowCount(); }
    T *at(int index) const { return static_cast<T *>(blocks_->Row(index)); }
    T *first() const { return at(0); }

private:
    BasicRowBlocks *blocks_;
};
