#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QCheckBox>
#include <QWidget>

// A fixed-size box holding one centred check box; the style chooses the
// check box's object name and indicator size, and the application style
// sheet gives those names their pictures. Styles other than 0 to 2 give a
// plain check box of free size.
class TLCheckboxWidget : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLCheckboxWidget(int style, QWidget *parent = nullptr);
    ~TLCheckboxWidget() override;

    BasicDpiAwareWidget<QCheckBox> *CheckBox() const { return check_box_; }

private:
    BasicDpiAwareWidget<QCheckBox> *check_box_;
};
