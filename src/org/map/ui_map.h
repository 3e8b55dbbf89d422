#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

class BasicTreeWidget;
class MapImageView;
class UI_Sync;

// The content of the Maps window: the tree of map units and files with the
// sync bar above it on the left, the map picture on the right.
class UI_Map : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UI_Map(QWidget *parent = nullptr);
    ~UI_Map() override;

    QLabel *TitleLabel() const { return title_label_; }
    BasicTreeWidget *Tree() const { return tree_; }
    UI_Sync *SyncBar() const { return sync_bar_; }
    MapImageView *ImageView() const { return image_view_; }

private:
    BasicDpiAwareWidget<QLabel> *title_label_;
    BasicTreeWidget *tree_;
    UI_Sync *sync_bar_;
    MapImageView *image_view_;
};
