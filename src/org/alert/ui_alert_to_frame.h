#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"

#include <QTableWidget>

// "Unit Details": the numbered list of the units an alert went to.
class UIAlertToFrame : public BasicWidget
{
    Q_OBJECT

public:
    explicit UIAlertToFrame(QWidget *parent);
    ~UIAlertToFrame() override;

    void SetUnitList(const QStringList &names);
    QTableWidget *Table() const { return table; }

private:
    BasicDpiAwareWidget<QTableWidget> *table;
};
