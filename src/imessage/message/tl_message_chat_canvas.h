#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class BasicVerticalScrollArea;
class QMovie;
class QTimer;
class TLLabel;
class TLMessageChatInfoItem;
class TLTextHighlyAdaptive;

// The content of a message list: one widget that paints the rows meeting
// what is exposed, from cached heights and offsets. A row is laid out when it
// is first needed and again only when it changes or the width does (then the
// rows in view at once and the rest in slices, the view kept on the row it
// showed). Presses, cursors and tool tips come from the rows' hit tests; one
// shared text view is laid over the text row under the pointer so that its
// text can be selected; news and calendar posts get their frame widgets only
// while they are in view.
class TLMessageChatCanvas : public QWidget
{
    Q_OBJECT

public:
    TLMessageChatCanvas(BasicVerticalScrollArea *scrollArea, TLLabel *showMore, QWidget *parent = nullptr);
    ~TLMessageChatCanvas() override;

    // index: a place in display order; a hidden row takes no room until shown.
    void InsertRow(int index, TLMessageChatInfoItem *row, bool visible);
    // The row leaves the canvas; the caller deletes it.
    void TakeRow(TLMessageChatInfoItem *row);
    // Shows the rows at once, the offsets worked out once.
    void ShowRows(const QList<TLMessageChatInfoItem *> &rows);
    bool IsRowVisible(const TLMessageChatInfoItem *row) const;

    int RowCount() const { return static_cast<int>(entries_.size()); }
    TLMessageChatInfoItem *RowAt(int index) const { return entries_[static_cast<size_t>(index)].row; }
    int IndexOf(const TLMessageChatInfoItem *row) const;
    // Place and height in the canvas as last laid out.
    QRect RowRect(int index) const;
    int ContentHeight() const { return content_height_; }
    // Lays out every row still waiting at once (tests, benchmarks).
    void FinishLayout();
    // The viewport's width changed.
    void SetLayoutWidth(int width);
    // Rows still wait for their slice of a width change.
    bool IsLayingOut() const;
    int LayoutWidth() const { return width_; }
    TLTextHighlyAdaptive *SelectionView() const { return overlay_; }
    QWidget *PostFrame(const TLMessageChatInfoItem *row) const;
    // Which rows hold painters now (tests).
    int RowsWithPainters() const;

    // A slice of the layout after a width change takes at most this long,
    // so that a frame stays short.
    static constexpr int kSliceMilliseconds = 5;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct Entry
    {
        TLMessageChatInfoItem *row = nullptr;
        int top = 0;
        int height = 0;
        int laid_width = -1;
        bool visible = true;
        QPointer<QWidget> frame;
    };

    void onRowChanged(bool geometry);
    void onPostImagesArrived();
    void MeasurePost(TLMessageChatInfoItem *row);
    void LayOut(Entry &entry);
    // The row at the index may hold painters from now on: it was measured,
    // painted or asked for its tool tip.
    void MayHoldPainters(int index);
    // The view and a view's height above and below it: rows there keep their painters.
    QRect KeptRect() const;
    static bool IsPost(const TLMessageChatInfoItem *row);
    // Places every row and gives the canvas its size.
    void UpdateOffsets();
    // Places the rows from that index on; the size follows in ApplySize.
    void PlaceRowsFrom(int first);
    void ApplySize();
    int FirstEntryAt(int y) const;
    QRect ViewRect() const;
    void LayOutSlice();
    void KeepViewWhile(const std::function<void()> &change);
    void ScheduleSync();
    void Sync();
    void SyncPostFrames();
    void ReleaseFarPainters();
    void UpdateAnimations();
    void HideOverlay();
    void PlaceOverlay(int index);
    int RowIndexAt(const QPoint &point) const;

    BasicVerticalScrollArea *scroll_area_;
    TLLabel *show_more_;
    std::vector<Entry> entries_;
    int width_ = 0;
    int content_height_ = 0;
    bool sync_scheduled_ = false;
    QTimer *slice_timer_;
    QTimer *spin_timer_;
    QMovie *spinner_;
    TLTextHighlyAdaptive *overlay_ = nullptr;
    TLMessageChatInfoItem *overlay_row_ = nullptr;
    // Rows outside these indices hold no painters (but the overlay's row).
    int held_first_ = 0;
    int held_last_ = -1;
    int post_rows_ = 0;
};
