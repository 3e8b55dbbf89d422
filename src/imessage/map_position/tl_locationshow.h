#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_location_show_info.h"

#include <QWidget>

class QLabel;

// The window that shows a sent location, or the buildings of an alert, in
// the minimal form the conversation opens until the maps issue brings the
// map page: the place's texts. One at a time; closing destroys it.
class TLLocationShow : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    static TLLocationShow *GetInstance(QWidget *parent = nullptr);

    void SetLocationInfo(LocationShowInfo info);
    void RefreshLocation();
    const LocationShowInfo &LocationInfo() const { return info_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TLLocationShow(QWidget *parent);
    ~TLLocationShow() override;

    QLabel *text_;
    LocationShowInfo info_;
};
