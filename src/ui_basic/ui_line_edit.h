#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLineEdit>

// A line edit whose standard context menu is restyled.
class UILineEdit : public BasicDpiAwareWidget<QLineEdit>
{
    Q_OBJECT

public:
    explicit UILineEdit(QWidget *parent = nullptr);
    ~UILineEdit() override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
