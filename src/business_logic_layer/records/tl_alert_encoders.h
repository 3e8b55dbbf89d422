#pragma once

#include "tl_alert_records.h"

#include <QByteArray>

QByteArray &encodeBllAlertSendStructIn(QByteArray &out, const BllAlertSendStructIn &in);
QByteArray &encodeBllAlertReleaseStructIn(QByteArray &out, const BllAlertReleaseStructIn &in);
QByteArray &encodeBllFastAlertSendStructIn(QByteArray &out, const BllFastAlertSendStructIn &in);
QByteArray &encodeBllAlertGroupCreateReqStructIn(QByteArray &out, const BllAlertGroupCreateReqStructIn &in);
QByteArray &encodeBllAlertGroupModifyReqStructIn(QByteArray &out, const BllAlertGroupModifyReqStructIn &in);
QByteArray &encodeBllOrgGroupCreateReqStructIn(QByteArray &out, const BllOrgGroupCreateReqStructIn &in);
QByteArray &encodeBllOrgGroupModifyReqStructIn(QByteArray &out, const BllOrgGroupModifyReqStructIn &in);
QByteArray &encodeBllGetAlertGroupMembersFilePathStructIn(QByteArray &out, const BllGetAlertGroupMembersFilePathStructIn &in);
QByteArray &encodeBllOrgAlertSendReqStructIn(QByteArray &out, const BllOrgAlertSendReqStructIn &in);
QByteArray &encodeBllOrgAlertReleaseReqStructIn(QByteArray &out, const BllOrgAlertReleaseReqStructIn &in);
QByteArray &encodeBllPanicStartStructIn(QByteArray &out, const BllPanicStartStructIn &in);
QByteArray &encodeBllPanicQuitStructIn(QByteArray &out, const BllPanicQuitStructIn &in);
QByteArray &encodeBllPanicReleaseStructIn(QByteArray &out, const BllPanicReleaseStructIn &in);
QByteArray &encodeBllSetPanicMapSettingsStructIn(QByteArray &out, const BllSetPanicMapSettingsStructIn &in);
QByteArray &encodeBllGetGeoFencingAlertReceiversReqStructIn(QByteArray &out, const BllGetGeoFencingAlertReceiversReqStructIn &in);
