#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_storage_group.h"

#include <QFont>
#include <QVector>
#include <QWidget>

class BasicButton;
class QCheckBox;
class QLabel;
class QScrollArea;
class QHBoxLayout;
class QVBoxLayout;

// The Clear Storage page: the groups whose received media take room here,
// with their sizes, the total and the free space. The settings window fills
// it and deletes what the user confirms; the page only collects the choice.
class UI_ClearStorage : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UI_ClearStorage(QWidget *parent = nullptr);
    ~UI_ClearStorage() override;

    void SetItems(QVector<StorageGroupItem> items);
    void ClearItems();
    void SetUsedSizeText(const QString &text);
    void SetFreeSizeText(const QString &text);

signals:
    void SendDeleteGroupIdList(GroupIdList group_id_list);

public slots:
    void onSelectAllClicked();
    void onAtLeastOneCheckBoxClicked();
    void onDeleteClicked();
    void onChooseOk();

private:
    QWidget *BuildRow(const StorageGroupItem &item, QCheckBox **checkBox);

    QVBoxLayout *used_legend_;
    QVBoxLayout *free_legend_;
    QVBoxLayout *select_all_block_;
    QVBoxLayout *rows_layout_;
    QVBoxLayout *main_layout_;
    QLabel *used_size_label_;
    QLabel *free_size_label_;
    QCheckBox *select_all_box_;
    QScrollArea *scroll_area_;
    QHBoxLayout *delete_row_;
    BasicButton *delete_button_;
    QFont page_font_;
    GroupIdList delete_keys_;
    QVector<StorageGroupItem> items_;
};
