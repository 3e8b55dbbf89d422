#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

// The thin vertical line between the list and the content of organisation
// windows; it starts below their 45-pixel heading.
class OrgMiddleSpaceLine : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit OrgMiddleSpaceLine(QWidget *parent = nullptr);
    ~OrgMiddleSpaceLine() override;
};
