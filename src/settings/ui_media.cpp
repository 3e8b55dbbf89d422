/*
 * Lists the microphones and cameras found and keeps the chosen ones in the global user settings.
 * LoadDevices reads the stored names, LoadKind fills the box, popup list and lookup tables of one
 * kind, and the shown choice is written back. A click on a box opens its list; a click on a row
 * goes through ChooseRow to StoreShownDevices. The boxes' text is the current choice, so it must
 * be set before storing.
 */
#include "ui_media.h"

#include "tl_combox_popup.h"
#include "tl_combox_popup_item.h"
#include "tl_dropdown_box.h"
#include "tl_log_line.h"
#include "tl_paths.h"
#include "tl_settings_file.h"
#include "tl_settings_not_saved.h"
#include "tl_settings_widgets.h"
#include "x264support.h"

#include <QVBoxLayout>

namespace {

const QString kAudioIndexKey = QStringLiteral("setting/audiodeviceindex");
const QString kAudioNameKey = QStringLiteral("setting/audiodevicename");
const QString kVideoIndexKey = QStringLiteral("setting/videodeviceindex");
const QString kVideoIdKey = QStringLiteral("setting/videodevice");
const QString kVideoNameKey = QStringLiteral("setting/videodevicename");

TLCustomizeDropdownBox *newDeviceBox(QWidget *parent)
{
    auto *box = new TLCustomizeDropdownBox(parent, 2);
    box->setFixedHeight(ScaleRounded(30, box->GetDpiScale()));
    box->SetPlaceholderState(false);
    return box;
}

} // namespace

UI_Media::UI_Media(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    const double scale = GetDpiScale();
    mic_box_ = newDeviceBox(this);
    camera_box_ = newDeviceBox(this);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(ScaleRounded(30, scale));
    layout->addWidget(NewSettingsLabel(tr("Microphone"), 14, this));
    layout->addSpacing(ScaleRounded(4, scale));
    layout->addWidget(mic_box_);
    layout->addSpacing(ScaleRounded(20, scale));
    layout->addWidget(NewSettingsLabel(tr("Camera"), 14, this));
    layout->addSpacing(ScaleRounded(4, scale));
    layout->addWidget(camera_box_);
    layout->addSpacing(ScaleRounded(20, scale));
    layout->addStretch();

    LoadDevices();
    connect(mic_box_, &TLCustomizeDropdownBox::SigClicked, this, &UI_Media::onFilterMicClicked);
    connect(camera_box_, &TLCustomizeDropdownBox::SigClicked, this, &UI_Media::onFilterCameraClicked);
}

UI_Media::~UI_Media() = default;

// Takes the member by reference to null it at once. deleteLater leaves the object alive until the
// event loop runs, and LoadKind, which makes a list only when there is none, would otherwise add
// rows to the dying one.
void UI_Media::DropList(QPointer<TLBasicComboxPopup> &list)
{
    if (!list)
        return;
    list->close();
    list->hide();
    list->deleteLater();
    list = nullptr;
}

void UI_Media::LoadDevices()
{
    mic_box_->SetText(QString());
    DropList(mic_list_);
    camera_box_->SetText(QString());
    DropList(camera_list_);
    stored_mic_name_ = SettingInForce(GetGlobalUserIniPath(), kAudioNameKey).toString();
    stored_camera_name_ = SettingInForce(GetGlobalUserIniPath(), kVideoNameKey).toString();
    LoadKind(1, mic_box_, mic_list_, mics_, stored_mic_name_, SLOT(MicCloseComboxPopup()), SLOT(onMicPopupItemSig()));
    LoadKind(2, camera_box_, camera_list_, cameras_, stored_camera_name_, SLOT(CameraCloseComboxPopup()),
             SLOT(onCameraPopupItemSig()));
    // Stores what is now shown. If the stored device is gone, the first one found replaces it in
    // the settings; with no devices at all nothing is written and the old choice stays.
    onMediaDeviceChanged(QString());
}

// Expects a null list and an empty box, since neither is touched when no device is found. The
// slots come as SLOT() text and are looked up at run time, so renaming one breaks its connection
// without a compile error.
void UI_Media::LoadKind(int kind, TLCustomizeDropdownBox *box, QPointer<TLBasicComboxPopup> &list, DeviceNames &names,
                        const QString &storedName, const char *listClosedSlot, const char *rowChosenSlot)
{
    names = DeviceNames();
    QString text;
    const int count = X264Support::ZR_EnumCapDevice(kind, &text);
    // One name per device; the name is the device id.
    const QStringList ids = X264Support::DeviceNames(text, count);
    // Counts by id, while the tables go by the numbered name. Three devices called USB at
    // positions 0, 1 and 2 become USB, USB#1 and USB#2, and name_to_id takes all three back to
    // USB.
    QHash<QString, int> occurrences;
    for (int position = 0; position < ids.size(); ++position) {
        const QString id = ids.at(position);
        QString name = id;
        // Devices of one name are told apart by their occurrence: the second
        // is "#1", the third "#2", so each row keeps its own position.
        const int seen = occurrences.value(id);
        occurrences.insert(id, seen + 1);
        if (seen > 0)
            name += QStringLiteral("#%1").arg(seen);
        if (!list) {
            list = new TLBasicComboxPopup(this);
            connect(list, SIGNAL(SigFocusOutEvent()), this, listClosedSlot);
        }
        auto *row = new TLBasicComboxPopupItem(this);
        row->SetText(name);
        row->SetValue(position);
        connect(row, SIGNAL(SigPopupItem()), this, rowChosenSlot);
        list->RowLayout()->addWidget(row);
        names.position_to_name.insert(position, name);
        names.name_to_id.insert(name, id);
        names.name_to_position.insert(name, position);
    }
    if (names.position_to_name.isEmpty())
        return;
    // Keeps the stored choice while a device of that name is present, else falls back to position
    // 0.
    box->SetText(names.name_to_id.contains(storedName) ? storedName : names.position_to_name.value(0));
}

void UI_Media::OpenList(TLCustomizeDropdownBox *box, TLBasicComboxPopup *list, int count)
{
    if (!list)
        return;
    const double scale = GetDpiScale();
    // Room for up to five rows, before scaling: three give 3 * 30 + 10 = 100, five give 160, and
    // from six on the height stays 160.
    const int height = count < 6 ? count * 30 + 10 : 160;
    list->setFixedSize(box->width(), ScaleRounded(height, scale));
    list->move(box->mapToGlobal(QPoint(0, box->height() + ScaleRounded(3, scale))));
    list->showNormal();
    list->activateWindow();
    // The list needs the focus, as losing it is what closes it through SigFocusOutEvent.
    list->setFocus(Qt::OtherFocusReason);
}

void UI_Media::onFilterMicClicked()
{
    OpenList(mic_box_, mic_list_, mics_.position_to_name.size());
}

void UI_Media::onFilterCameraClicked()
{
    OpenList(camera_box_, camera_list_, cameras_.position_to_name.size());
}

// Must run inside a slot called by a row, as sender() finds the clicked row; without one the box
// keeps its text.
void UI_Media::ChooseRow(TLCustomizeDropdownBox *box, TLBasicComboxPopup *list)
{
    if (auto *row = qobject_cast<TLBasicComboxPopupItem *>(sender()))
        box->SetText(row->GetText());
    if (list) {
        list->close();
        list->ClearMouseInside();
    }
    if (!StoreShownDevices())
        TellSettingsNotSaved("media");
}

void UI_Media::onMicPopupItemSig()
{
    ChooseRow(mic_box_, mic_list_);
}

void UI_Media::onCameraPopupItemSig()
{
    ChooseRow(camera_box_, camera_list_);
}

// Hides the list but keeps it, so the next click on the box shows it again without listing the
// devices anew.
void UI_Media::MicCloseComboxPopup()
{
    if (mic_list_) {
        mic_list_->close();
        mic_list_->hide();
    }
}

void UI_Media::CameraCloseComboxPopup()
{
    if (camera_list_) {
        camera_list_->close();
        camera_list_->hide();
    }
}

void UI_Media::onMediaDeviceChanged(QString)
{
    StoreShownDevices();
}

bool UI_Media::StoreShownDevices()
{
    const QString micName = mic_box_->GetText();
    const int micPosition = mics_.name_to_position.value(micName, 0);
    const QString cameraName = camera_box_->GetText();
    const QString cameraId = cameras_.name_to_id.value(cameraName);
    const int cameraPosition = cameras_.name_to_position.value(cameraName, 0);
    if (!micName.isEmpty())
        TL_LOG_INFO << "UI_Media::onMediaDeviceChanged" << micPosition << micName;
    // A device without a name is listed but never stored.
    if (!cameraId.isEmpty())
        stored_camera_name_ = cameraName;
    // Each kind goes in only when it has something to store, so a missing camera does not
    // overwrite the stored one. Both kinds are written in one call.
    QVariantMap chosen;
    if (!micName.isEmpty()) {
        chosen.insert(kAudioIndexKey, micPosition);
        chosen.insert(kAudioNameKey, micName);
    }
    if (!cameraId.isEmpty()) {
        chosen.insert(kVideoIndexKey, cameraPosition);
        chosen.insert(kVideoIdKey, cameraId);
        chosen.insert(kVideoNameKey, cameraName);
    }
    // Nothing to store counts as success, so ChooseRow reports no failure for it.
    const bool stored = chosen.isEmpty() || WriteSettingValues(GetGlobalUserIniPath(), chosen);
    X264Support::GetInstance()->ZR_SetAudioCapDevice();
    return stored;
}
