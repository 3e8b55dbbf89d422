#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_location_address_info.h"

#include <QLabel>
#include <QRadioButton>
#include <QWidget>

// One candidate place of the location picker: its address and a radio button.
class TLGetLocationInfoItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLGetLocationInfoItem(QWidget *parent);
    ~TLGetLocationInfoItem() override;

    // The label is as wide as the address needs, up to 750.
    void SetLocation(const LocationAddressInfo &location);
    LocationAddressInfo Location() const { return location_; }
    QRadioButton *RadioButton() const { return radio_button_; }

private:
    BasicDpiAwareWidget<QLabel> *address_label_;
    BasicDpiAwareWidget<QRadioButton> *radio_button_;
    LocationAddressInfo location_;
};
