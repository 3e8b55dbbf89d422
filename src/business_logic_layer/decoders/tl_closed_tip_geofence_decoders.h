#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The closed tips of a group, and the receivers of a group's alerts as the
// geo-fencing query of the HTTPS API returns them.

struct CloseTipListMemberInfo
{
    qint64 group_id = 0;
    QString tip_name;
    qint64 tip_id = 0;
    qint64 send_id = 0;
    QString send_name;
    qint64 send_time = 0;
    QString tip_url;
    quint8 tip_delete_purview = 0; // the user's right to delete the tip
    QString tip_title;
    quint8 tip_type = 0; // which of the two closed lists the tip belongs in
    quint8 extra_flag = 0; // no key fills it
};

struct AlertReceiversInfoStructOut
{
    QString name;
    qint64 joinTime = 0;
};

struct BllGetGeoFencingAlertReceiversResStructOut
{
    int resultCode = 0;
    qint64 groupId = 0;
    QList<AlertReceiversInfoStructOut> fixedReceivers;      // always get the group's alerts
    QList<AlertReceiversInfoStructOut> geoFencingReceivers; // get them inside the geo-fence
};

Q_DECLARE_METATYPE(CloseTipListMemberInfo)
Q_DECLARE_METATYPE(AlertReceiversInfoStructOut)
Q_DECLARE_METATYPE(BllGetGeoFencingAlertReceiversResStructOut)

// Appends the closed tips; false when `tip_list` is not an array.
bool decodeCloseTipListMemberInfoList(const char *json, QList<CloseTipListMemberInfo> *tips);
// No failure of its own: missing lists give empty ones.
bool decodeBllGetGeoFencingAlertReceiversResStructOut(const char *json, BllGetGeoFencingAlertReceiversResStructOut *out);
