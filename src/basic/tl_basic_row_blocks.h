#pragma once

#include <QList>
#include <QTimer>
#include <QWidget>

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
    // The column's own margins are set on Column(); spacing is between rows.
    BasicRowBlocks(int spacing, QWidget *parent = nullptr);

    QVBoxLayout *Column() const { return column_; }

    // The block the next row is to be made in; a row is appended with
    // AppendRow(row) once it is a child of this block.
    QWidget *NextRowParent();
    void AppendRow(QWidget *row);
    // Drops every block and so every row at once; the rows are deleted
    // over the next passes, a few milliseconds' worth each.
    void Clear();
    // Layouts off while many rows go in, so the column is laid out once.
    void SetLayoutsEnabled(bool enabled);
    // A block whose rows are all hidden is hidden too, so it takes no spacing.
    void SyncBlockVisibility();
    // Only the blocks near the area's view show their rows; the others keep
    // an estimated height until they come near, so showing and laying out
    // a long column costs what its view holds.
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
        bool realized;
    };

    void DeleteSomeDropped();
    int EstimatedHeight(const Block &block);
    void Realize(Block &block);
    void RealizeNearView();

    QVBoxLayout *column_;
    int spacing_;
    bool layouts_enabled_ = true;
    QList<Block> blocks_;
    int rows_in_last_ = kRowsPerBlock;
    QList<QWidget *> dropped_;
    QTimer drop_timer_;
    QWidget *viewport_ = nullptr;
    QScrollBar *bar_ = nullptr;
    int row_height_ = 0;
    bool realizing_ = false;
};
