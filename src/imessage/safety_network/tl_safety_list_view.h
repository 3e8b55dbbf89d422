#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QScrollArea;
class QVBoxLayout;
class TLLabel;

// What the two lists of the safety-network page share: rows in a white
// scroll area, and a grey text in place of the list while it has no row.
class TLSafetyListView : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLSafetyListView(const QString &emptyText, int stretchBelowRows, QWidget *parent);
    ~TLSafetyListView() override;

    QScrollArea *ScrollArea() const { return scroll_area_; }
    QWidget *EmptyState() const { return empty_state_; }
    // Paints the thin rounded outline of a row.
    static void PaintRowOutline(QWidget *row);

protected:
    // The list while it has rows, the empty text otherwise.
    void ShowEmptyStateFor(int rows);
    QWidget *ListContent() const { return list_content_; }

    QVBoxLayout *list_layout_;

private:
    QScrollArea *scroll_area_;
    QWidget *list_content_;
    QWidget *empty_state_;
};
