#pragma once

#include <QObject>
#include <QString>

// The object the map page reaches as "content" through the web channel. Each
// slot is an entry the page calls; it turns the call into the signal of the
// same meaning, to which the map views connect. It only passes state on, so
// it needs no check of the page's origin.
class JsInteraction : public QObject
{
    Q_OBJECT

public:
    explicit JsInteraction(QObject *parent = nullptr);
    ~JsInteraction() override;

signals:
    void SigMapLoadSuccess();
    void SigGoToShowOnePerson(qulonglong send_id);
    void SigGoToShowAll();
    void SigShowMaxMap();
    void SigShowMinMap();
    void SigGetLocationInfo(QString info);
    void SigGetMapType(QString info);
    void SigCompassStatus(bool);
    void SigZoomStatus(bool);
    void SigAutoStatus(bool);
    void SigMapRatio(int);
    void SigMapCenterPoint(QString lat_lng);

public slots:
    void mapLoadSuccess();
    void mapLogShow(QString info);
    void goToShowOnePerson(qulonglong send_id);
    void goToShowAll();
    void showMaxMap();
    void showMinMap();
    void getLocationInfo(QString info);
    void getMapType(QString info);
    void CompassStatus(bool status);
    void ZoomStatus(bool status);
    void AutoStatus(bool status);
    void MapRatio(int ratio);
    void MapCenterPoint(QString lat_lng);
};
