#pragma once

#include "tl_basic_dialog.h"

#include "decoders/tl_address_permission_getters.h"
#include "decoders/tl_emergency_data_decoders.h"
#include "decoders/tl_tip_vip_emergency_decoders.h"

#include <QHash>

class QTreeWidgetItem;
class TLDownloadWait;
class UI_Map;

// The Maps window of the Organization tab: the organisation's emergency map
// units and files as the business library keeps them, a sync bar that
// downloads newer maps, and the chosen map picture. One at a time; closing
// destroys it.
class Map : public BasicDialog
{
    Q_OBJECT

public:
    static Map *GetInstance(QWidget *parent = nullptr);

    // Rebuilds the tree and the sync bar from the library.
    void loadMapData();
    UI_Map *Content() const { return ui_; }
    // The bounded wait for the end of a download started by the sync bar.
    TLDownloadWait *DownloadWaitTimer() const { return download_wait_; }

public slots:
    void onCloseWnd();
    void onSyncMaps();
    void onTreeItemClicked(QTreeWidgetItem *item, int column);
    void onDownloadFinishInfo();
    void onDownloadFailInfo();
    void onEmgMapInfoUpdateInfo();
    void onUserOrgPropertyUpdate(BllGetUserOrgPropertyStructOut tag);
    void onDownloadAllEmergencyData();
    void onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit Map(QWidget *parent);
    ~Map() override;
    void OpenOutside(const MapImageInfo &file);
    void ResetSyncBar();
    void Release();

    UI_Map *ui_;
    QHash<QTreeWidgetItem *, MapImageInfo> files_;
    // The library never reports a failed download: one not ended in time
    // ends as a failed one, and the user is told.
    TLDownloadWait *download_wait_;
};
