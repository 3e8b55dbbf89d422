#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_location_address_info.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QScrollArea>
#include <QVBoxLayout>

class BasicButton;
class TLGetLocationInfoItem;
class TLMapPage;

// The location picker of form fields: the map page above, the candidate places
// of the last click below, and "OK" to take the checked one. One at a time;
// it destroys itself when it is done.
class TLGetLocationInfo : public BasicDpiAwareWidget<QDialog>
{
    Q_OBJECT

public:
    static TLGetLocationInfo *GetInstance();
    // Whether a picker is open now.
    static bool IsCreated();
    // Moves a window to the middle of the available area of the screen.
    static void MoveToScreenCenter(QWidget *window);

    // The candidate rows in display order, the place "OK" would give.
    const QList<TLGetLocationInfoItem *> &LocationItems() const { return items_; }
    LocationAddressInfo CurrentLocation() const { return current_; }
    BasicButton *OkButton() const { return ok_button_; }
    QLabel *HintLabel() const { return hint_label_; }

signals:
    void SigLocationInfo(LocationAddressInfo info);
    void SigCancelLocation();

public slots:
    // Presets the picker with the place the field holds.
    void onInitialization(LocationAddressInfo info);
    void onShowLocation(LocationAddressInfo info);
    void onMapLoadSuccess();
    void onShowLocationInfo(QString info);
    bool onParseJson(QString info);
    void onRadioButton(bool checked);
    void onSaveButton();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    TLGetLocationInfo();
    ~TLGetLocationInfo() override;
    void ShowLocationItems();
    void SortLocationItems();
    void ClearLocationItems();
    void Release();

    BasicDpiAwareWidget<QScrollArea> *scroll_area_;
    BasicDpiAwareLayout<QVBoxLayout> *item_layout_;
    BasicButton *ok_button_;
    BasicDpiAwareWidget<QLabel> *hint_label_;
    TLMapPage *page_;
    QList<TLGetLocationInfoItem *> items_;
    LocationAddressInfo current_;
    QList<LocationAddressInfo> candidates_;
    bool released_ = false;
};
