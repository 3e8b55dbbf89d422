#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_location_show_info.h"

#include <QWidget>

class QLabel;
class TLMapPage;

// The window that shows a sent location, or the buildings of an alert with
// their circles, on the map page. One at a time; a new record replaces what
// it shows, and closing destroys it.
class TLLocationShow : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    static TLLocationShow *GetInstance(QWidget *parent = nullptr);

    // Shown at once when the page has loaded, else when it reports loading.
    void SetLocationInfo(LocationShowInfo info);
    void RefreshLocation();

public slots:
    void onMapLoadSuccess();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TLLocationShow(QWidget *parent);
    ~TLLocationShow() override;

    TLMapPage *page_;
    QLabel *no_position_;
    bool page_loaded_ = false;
    LocationShowInfo info_;
};
