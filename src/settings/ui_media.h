#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_combox_popup.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class TLCustomizeDropdownBox;

// The Media page: the microphone and the camera the client records with, as
// the streaming library lists them. A choice is stored in the client-wide
// settings at once and the stored microphone applied.
class UI_Media : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UI_Media(QWidget *parent = nullptr);
    ~UI_Media() override;

    // Lists both kinds again and shows (and stores) the stored or first device.
    void LoadDevices();

    TLBasicComboxPopup *MicrophoneList() const { return mic_list_; }
    TLBasicComboxPopup *CameraList() const { return camera_list_; }

public slots:
    void onFilterMicClicked();
    void onFilterCameraClicked();
    void onMicPopupItemSig();
    void onCameraPopupItemSig();
    void MicCloseComboxPopup();
    void CameraCloseComboxPopup();
    void onMediaDeviceChanged(QString text);

private:
    // The shown names of one kind of device and where each came from.
    struct DeviceNames
    {
        QHash<QString, QString> name_to_id;
        QHash<QString, int> name_to_position;
        QHash<int, QString> position_to_name;
    };

    void LoadKind(int kind, TLCustomizeDropdownBox *box, QPointer<TLBasicComboxPopup> &list, DeviceNames &names,
                  const QString &storedName, const char *listClosedSlot, const char *rowChosenSlot);
    void OpenList(TLCustomizeDropdownBox *box, TLBasicComboxPopup *list, int count);
    void ChooseRow(TLCustomizeDropdownBox *box, TLBasicComboxPopup *list);
    // Stores the devices shown and applies the microphone; false when the
    // choice did not reach the disk (it holds for this run).
    bool StoreShownDevices();
    static void DropList(QPointer<TLBasicComboxPopup> &list);

    TLCustomizeDropdownBox *mic_box_;
    QPointer<TLBasicComboxPopup> mic_list_;
    TLCustomizeDropdownBox *camera_box_;
    QPointer<TLBasicComboxPopup> camera_list_;
    QString stored_mic_name_;
    QString stored_camera_name_;
    DeviceNames mics_;
    DeviceNames cameras_;
};
