#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QTreeWidget>

// The tree of the pickers: borderless, header-less and read-only, with tall
// rows, grey hover and selection and the client's own branch pictures.
class BasicTreeWidget : public BasicDpiAwareWidget<QTreeWidget>
{
public:
    explicit BasicTreeWidget(QWidget *parent = nullptr);
    ~BasicTreeWidget() override;
};
