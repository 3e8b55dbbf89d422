/*
 * Reports the page's choices to the owner through its own signals, where the large map uses the
 * shared carrier. A person is announced only if FollowPerson could show them.
 */
#include "tl_group_min_map.h"

#include "tl_log_line.h"
#include "tl_web_channel.h"

TLGroupMinMap::TLGroupMinMap(QWidget *parent)
    : TLGroupMap(parent)
{
    setAcceptDrops(false);
}

TLGroupMinMap::~TLGroupMinMap() = default;

void TLGroupMinMap::ConnectSizeRequest(JsInteraction *bridge)
{
    connect(bridge, &JsInteraction::SigShowMaxMap, this, &TLGroupMinMap::onShowMaxMap);
}

void TLGroupMinMap::LogLoading(bool)
{
    TL_LOG_INFO << "onLoadingMap enter.";
}

void TLGroupMinMap::ongoToShowOnePerson(qulonglong send_id)
{
    if (!FollowPerson(send_id))
        return;
    ShowBoxAndFollow();
    emit SigTrack(send_id);
}

void TLGroupMinMap::onPersonalData(quint64 trackId, bool checked)
{
    ChoosePerson(trackId, checked);
}

void TLGroupMinMap::onShowMaxMap()
{
    MapSettingType settings = MapSettings();
    // The followed key is kept apart from the settings; without this copy the large map would not
    // learn it.
    settings.track_key = TrackKey();
    emit SigShowMaxMap(settings);
}
