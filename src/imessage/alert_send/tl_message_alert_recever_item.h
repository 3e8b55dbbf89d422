#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

// One receiver of a group's alerts: the name and when the member joined.
class TLMessageAlertReceverItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageAlertReceverItem(QWidget *parent);
    ~TLMessageAlertReceverItem() override;

    BasicDpiAwareWidget<QLabel> *name_label;
    BasicDpiAwareWidget<QLabel> *detail_label;
};
