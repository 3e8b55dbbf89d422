/*
 * Keeps one large map window reachable through a file-level pointer, set by the first GetInstance
 * call and cleared on close or by GetUnInstance. A person chosen on the page is followed here and
 * reported through the mutual carrier, while one chosen outside raises the window. Closing sends
 * the settings out the same way before the instance is let go.
 */
#include "tl_group_max_map.h"

#include "tl_group_map_mutual.h"
#include "tl_log_line.h"
#include "tl_web_channel.h"

#include <QCloseEvent>

namespace {

TLGroupMaxMap *g_instance = nullptr;
int g_created = 0;

} // namespace

TLGroupMaxMap *TLGroupMaxMap::GetInstance(QWidget *parent)
{
    if (!g_instance) {
        g_instance = new TLGroupMaxMap(parent);
        g_created = 1;
    }
    return g_instance;
}

bool TLGroupMaxMap::IsCreated()
{
    return g_created > 0;
}

void TLGroupMaxMap::GetUnInstance()
{
    if (!g_instance)
        return;
    // The pointer is cleared at once while deletion waits for the event loop, so a GetInstance
    // call in between builds a new window.
    g_instance->deleteLater();
    g_instance = nullptr;
    g_created = 0;
}

TLGroupMaxMap::TLGroupMaxMap(QWidget *parent)
    : TLGroupMap(parent)
{
    setWindowFlags(windowFlags() | Qt::Window);
    setMinimumSize(ScaleRounded(800, dpi_scale_), ScaleRounded(600, dpi_scale_));
}

TLGroupMaxMap::~TLGroupMaxMap()
{
    // A newer window may be registered by the time a deferred deletion runs; its entry must
    // survive.
    if (g_instance == this) {
        g_instance = nullptr;
        g_created = 0;
    }
}

void TLGroupMaxMap::SetGroupInfo(qint64 group_id, QString group_name)
{
    group_id_ = group_id;
    group_name_ = group_name;
}

void TLGroupMaxMap::ConnectSizeRequest(JsInteraction *bridge)
{
    connect(bridge, &JsInteraction::SigShowMinMap, this, &TLGroupMaxMap::onShowMinMap);
}

void TLGroupMaxMap::LogLoading(bool creating)
{
    if (creating)
        TL_LOG_INFO << "onLoadingMap()";
}

void TLGroupMaxMap::ongoToShowOnePerson(qulonglong send_id)
{
    if (!FollowPerson(send_id))
        return;
    emit TLGroupMapMutual::GetInstance()->SigGroupMaxMapTrack(group_id_, send_id);
    ShowBoxAndFollow();
}

void TLGroupMaxMap::onPersonalData(qlonglong group_id, quint64 trackId, bool checked)
{
    // The group is compared first, so another group's choice never reaches ChoosePerson.
    if (group_id != group_id_ || !ChoosePerson(trackId, checked))
        return;
    BringUp();
}

void TLGroupMaxMap::BringUp()
{
    showNormal();
    activateWindow();
}

void TLGroupMaxMap::onShowMinMap()
{
    close();
}

void TLGroupMaxMap::resizeEvent(QResizeEvent *event)
{
    TLGroupMap::resizeEvent(event);
    onUpdataMapInfo();
}

void TLGroupMaxMap::closeEvent(QCloseEvent *event)
{
    MapSettingType settings = MapSettings();
    settings.group_id = group_id_;
    // The followed key lives outside the settings, so it is copied in for the receiver.
    settings.track_key = TrackKey();
    emit TLGroupMapMutual::GetInstance()->SigGroupMaxMapClose(settings);
    if (IsCreated() && g_instance == this) {
        deleteLater();
        g_instance = nullptr;
        g_created = 0;
    }
    event->accept();
}
