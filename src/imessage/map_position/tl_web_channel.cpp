/*
 * Turns the page's calls into signals and keeps no state of its own. User actions and picked
 * locations are logged before they are passed on; the load report and the view settings are passed
 * on without a log line. The slot names are what the page calls, so renaming one breaks the page's
 * script.
 */
#include "tl_web_channel.h"

#include "tl_log_line.h"

JsInteraction::JsInteraction(QObject *parent)
    : QObject(parent)
{
}

JsInteraction::~JsInteraction() = default;

void JsInteraction::mapLoadSuccess()
{
    emit SigMapLoadSuccess();
}

void JsInteraction::mapLogShow(QString info)
{
    // The page's own log text ends here; no signal follows.
    TL_LOG_INFO << "mapLogShow: " << info;
}

void JsInteraction::goToShowOnePerson(qulonglong send_id)
{
    TL_LOG_INFO << "goToShowOnePerson: " << send_id;
    emit SigGoToShowOnePerson(send_id);
}

void JsInteraction::goToShowAll()
{
    TL_LOG_INFO << "goToShowAll";
    emit SigGoToShowAll();
}

void JsInteraction::showMaxMap()
{
    TL_LOG_INFO << "showMaxMap";
    emit SigShowMaxMap();
}

void JsInteraction::showMinMap()
{
    TL_LOG_INFO << "showMinMap";
    emit SigShowMinMap();
}

void JsInteraction::getLocationInfo(QString info)
{
    // The text is logged and passed on unparsed, so reading it is left to the receiver.
    TL_LOG_INFO << "getLocationInfo: " << info;
    emit SigGetLocationInfo(info);
}

void JsInteraction::getMapType(QString info)
{
    emit SigGetMapType(info);
}

void JsInteraction::CompassStatus(bool status)
{
    emit SigCompassStatus(status);
}

void JsInteraction::ZoomStatus(bool status)
{
    emit SigZoomStatus(status);
}

void JsInteraction::AutoStatus(bool status)
{
    emit SigAutoStatus(status);
}

void JsInteraction::MapRatio(int ratio)
{
    emit SigMapRatio(ratio);
}

void JsInteraction::MapCenterPoint(QString lat_lng)
{
    emit SigMapCenterPoint(lat_lng);
}
