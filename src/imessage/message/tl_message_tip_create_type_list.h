/*
 * Declares the report type picker: a row widget for one type and a list holding the rows in two
 * sections. Choosing a row leads to SigTipTypeCreate with that row's type_info, first from the row
 * and then from the list.
 */
#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_tip_view_records.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>

class BasicButton;
class QVBoxLayout;
class TLLabel;

// One report type the user may file.
class TLMessageTipCreateTypeItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageTipCreateTypeItem(QWidget *parent);
    ~TLMessageTipCreateTypeItem() override;

    void SetTypeInfo(const TipTypeCreateStruct &info);

    // Sent with SigTipTypeCreate; its type_name is the text shown, the sort key and the name
    // SelectTypeByName looks for.
    TipTypeCreateStruct type_info;
    TLLabel *name_label;
    BasicDpiAwareWidget<QPushButton> *arrow_button;

signals:
    void SigTipTypeCreate(TipTypeCreateStruct tag);

public slots:
    void onTipTypeCreate();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // width is the row's width in unscaled units.
    void ShowName(int width);
};

// "Select a Report Type": the report types of a group, Bully above Tip.
class TLMessageTipCreateTypeList : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageTipCreateTypeList(QWidget *parent);
    ~TLMessageTipCreateTypeList() override;

    void AddTipType(const TipTypeCreateStruct &info);
    void AddBullyType(const TipTypeCreateStruct &info);
    void ClearTipTypes();
    void ClearBullyTypes();
    // Picks the first type of that name, letter case ignored, Tip first.
    void SelectTypeByName(const QString &name);

    BasicButton *back_button;
    TLLabel *back_label;
    BasicDpiAwareWidget<QLabel> *tip_header;
    BasicDpiAwareWidget<QLabel> *bully_header;
    // Kept sorted, in the same order as the rows in the layout; change it through the Add and
    // Clear methods so the two stay in step.
    QList<TLMessageTipCreateTypeItem *> tip_rows;
    QList<TLMessageTipCreateTypeItem *> bully_rows;

signals:
    void SigTipTypeCreate(TipTypeCreateStruct tag);
    void SigBacktoReportList();

private:
    void AddType(const TipTypeCreateStruct &info, QVBoxLayout *layout, QList<TLMessageTipCreateTypeItem *> *rows);
    void ClearTypes(QVBoxLayout *layout, QList<TLMessageTipCreateTypeItem *> *rows);

    QVBoxLayout *tip_rows_layout_;
    QVBoxLayout *bully_rows_layout_;
};
