#include "map.h"

#include "bridge/tl_bllcontroller.h"
#include "map_image_view.h"
#include "tl_basic_tree_widget.h"
#include "tl_download_wait.h"
#include "tl_emergency_download_start.h"
#include "tl_file_opener.h"
#include "org_window_frame.h"
#include "tl_log_line.h"
#include "tl_name_order_tree_item.h"
#include "tl_pinyin.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"
#include "ui_map.h"
#include "directory/ui_sync.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QVBoxLayout>

namespace {

Map *g_map = nullptr;

const QColor kUpdateColour(255, 0, 0);
const QColor kFileColour(102, 107, 113);

} // namespace

Map *Map::GetInstance(QWidget *parent)
{
    if (!g_map)
        g_map = new Map(parent);
    return g_map;
}

Map::Map(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false, false)
    , ui_(new UI_Map())
    , download_wait_(new TLDownloadWait(this, [this] { onDownloadFailInfo(); }))
{
    SetUpOrganisationWindow(this, tr("Maps"));

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ui_);

    BLLController *controller = BLLController::GetInstance();
    connect(this, &BasicDialog::CloseWnd, this, &Map::onCloseWnd);
    connect(ui_->SyncBar(), &UI_Sync::clicked, this, &Map::onSyncMaps);
    connect(ui_->Tree(), &QTreeWidget::itemClicked, this, &Map::onTreeItemClicked);
    connect(controller, &BLLController::SigCallbackMapDownloadFinishInfo, this, &Map::onDownloadFinishInfo);
    connect(controller, &BLLController::SigCallbackMapDownloadFailInfo, this, &Map::onDownloadFailInfo);
    connect(controller, &BLLController::SigCallbackEmgMapInfoUpdateInfo, this, &Map::onEmgMapInfoUpdateInfo);
    connect(controller, &BLLController::SigCallbackUserOrgPropertyUpdate, this, &Map::onUserOrgPropertyUpdate);
    connect(controller, &BLLController::SigDownloadAllEmergencyData, this, &Map::onDownloadAllEmergencyData);
    connect(controller, &BLLController::SigCallbackEmgAutoDownloadingNotify, this,
            &Map::onCallbackEmgAutoDownloadingNotify);

    ui_->ImageView()->hide();
    loadMapData();
}

Map::~Map()
{
    if (g_map == this)
        g_map = nullptr;
}

void Map::loadMapData()
{
    QTreeWidget *tree = ui_->Tree();
    tree->clear();
    files_.clear();

    BllGetMapUnitStructOut units;
    BLLController::GetInstance()->BllGetMapUnit(&units);
    QFont unit_font;
    unit_font.setPixelSize(15);
    QFont file_font = tree->font();
    file_font.setPixelSize(ScaleTruncated(14, dpi_scale_));
    const int file_width = static_cast<int>(240 * dpi_scale_);
    bool needs_update = false;
    for (const MapUnitInfo &unit : qAsConst(units.map_arr)) {
        auto *unit_item = new TLNameOrderTreeItem(tree);
        unit_item->setText(0, ElideTextToWidth(unit.name, 260, unit_font));
        unit_item->setToolTip(0, RichTextToolTip(unit.name, QFontMetrics(unit_font)));
        unit_item->setText(1, ToPinyin(unit.name));
        if (unit.is_updata)
            unit_item->setForeground(0, kUpdateColour);
        needs_update = needs_update || unit.is_updata;

        BllGetMapsImageStructOut images;
        BLLController::GetInstance()->BllGetMapsImage(unit.id.toUtf8(), &images);
        for (const MapImageInfo &file : qAsConst(images.image_arr)) {
            auto *file_item = new TLNameOrderTreeItem(unit_item);
            files_.insert(file_item, file);
            file_item->setText(0, ElideTextToWidth(file.name, file_width, file_font));
            file_item->setToolTip(0, RichTextToolTip(file.name, QFontMetrics(file_font)));
            file_item->setText(1, ToPinyin(file.name));
            file_item->setFont(0, file_font);
            file_item->setForeground(0, file.is_updata ? kUpdateColour : kFileColour);
        }
        unit_item->sortChildren(1, Qt::AscendingOrder);
    }
    tree->sortItems(1, Qt::AscendingOrder);

    UI_Sync *bar = ui_->SyncBar();
    bar->setVisible(needs_update);
    bar->SetText(bar->updateText);
    if (needs_update) {
        int status = 0;
        BLLController::GetInstance()->BllGetMapDownloadStatus(&status);
        if (status == 1)
            bar->SetSyncState(true);
    }
}

void Map::onTreeItemClicked(QTreeWidgetItem *item, int)
{
    ui_->ImageView()->hide();
    if (!item)
        return;
    if (item->childCount() > 0)
        item->setExpanded(!item->isExpanded());
    const auto entry = files_.constFind(item);
    if (entry == files_.cend())
        return;
    const MapImageInfo file = *entry;
    if (file.file_type == 1) {
        OpenOutside(file);
        return;
    }
    // Only the library's own files are read, whatever path it names.
    if (QFileInfo::exists(file.file_path) && !MayOpenReceivedFile(file.file_path)) {
        TL_LOG_WARN << "map file outside the client's folders:" << QFileInfo(file.file_path).fileName();
        return;
    }
    if (ui_->ImageView()->onImageShow(file.file_path))
        ui_->ImageView()->show();
    else
        OpenOutside(file);
}

void Map::OpenOutside(const MapImageInfo &file)
{
    const bool opened = OpenReceivedFile(QFileInfo(file.file_path).absoluteFilePath());
    TL_LOG_INFO << "open map file" << QFileInfo(file.file_path).fileName() << opened;
}

void Map::onSyncMaps()
{
    if (!MayStartEmergencyDownload(OfflineNotice::NonModal))
        return;
    bool started = false;
    BLLController::GetInstance()->BllDownloadMap(&started);
    TL_LOG_INFO << "download map:" << started;
    if (started) {
        ui_->SyncBar()->SetSyncState(true);
        download_wait_->Begin();
    }
}

void Map::ResetSyncBar()
{
    UI_Sync *bar = ui_->SyncBar();
    bar->SetSyncState(false);
    bar->SetText(bar->updateText);
}

void Map::onDownloadFinishInfo()
{
    TL_LOG_INFO << "map download finish.";
    download_wait_->stop();
    ResetSyncBar();
    ui_->SyncBar()->hide();
    ui_->ImageView()->hide();
    loadMapData();
}

void Map::onDownloadFailInfo()
{
    TL_LOG_INFO << "map download fail.";
    download_wait_->stop();
    ResetSyncBar();
    loadMapData();
}

void Map::onEmgMapInfoUpdateInfo()
{
    ResetSyncBar();
    ui_->ImageView()->hide();
    ui_->ImageView()->ClearImage();
    loadMapData();
}

void Map::onUserOrgPropertyUpdate(BllGetUserOrgPropertyStructOut)
{
    loadMapData();
}

void Map::onDownloadAllEmergencyData()
{
    // Downloads the library started itself end by its report alone: they
    // may run long, and the wait is for the user's own sync.
    if (!ui_->SyncBar()->isHidden())
        ui_->SyncBar()->SetSyncState(true);
}

void Map::onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag)
{
    if (tag.auto_downloading_map)
        ui_->SyncBar()->SetSyncState(true);
}

void Map::onCloseWnd()
{
    Release();
}

void Map::closeEvent(QCloseEvent *event)
{
    Release();
    BasicDialog::closeEvent(event);
}

void Map::Release()
{
    if (g_map != this)
        return;
    g_map = nullptr;
    hide();
    deleteLater();
}
