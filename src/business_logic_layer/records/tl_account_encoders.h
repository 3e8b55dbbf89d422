#pragma once

#include "tl_account_records.h"

#include <QByteArray>

QByteArray &encodeBllTLLogicInitStructIn(QByteArray &out, const BllTLLogicInitStructIn &in);
QByteArray &encodeBllLoginStructIn(QByteArray &out, const BllLoginStructIn &in);
QByteArray &encodeBllLoginWithAccountStructIn(QByteArray &out, const BllLoginWithAccountStructIn &in);
QByteArray &encodeBllNetworkStateChangeStructIn(QByteArray &out, const BllNetworkStateChangeStructIn &in);
QByteArray &encodeBllEmailBindReqStructIn(QByteArray &out, const BllEmailBindReqStructIn &in);
QByteArray &encodeBllEmailUnbindReqStructIn(QByteArray &out, const BllEmailUnbindReqStructIn &in);
QByteArray &encodeBllEmailVerificationCodeReqStructIn(QByteArray &out, const BllEmailVerificationCodeReqStructIn &in);
QByteArray &encodeBllMobileBindReqStructIn(QByteArray &out, const BllMobileBindReqStructIn &in);
QByteArray &encodeBllMobileUnbindReqStructIn(QByteArray &out, const BllMobileUnbindReqStructIn &in);
QByteArray &encodeBllMobileVerificationCodeReqStructIn(QByteArray &out, const BllMobileVerificationCodeReqStructIn &in);
QByteArray &encodeBllOrgPhoneBindReqStructIn(QByteArray &out, const BllOrgPhoneBindReqStructIn &in);
QByteArray &encodeBllOrgPhoneUnbindReqStructIn(QByteArray &out, const BllOrgPhoneUnbindReqStructIn &in);
QByteArray &encodeBllSubmitHttpDataStructIn(QByteArray &out, const BllSubmitHttpDataStructIn &in);
QByteArray &encodeBllAccountAliasSetStructIn(QByteArray &out, const BllAccountAliasSetStructIn &in);
QByteArray &encodeBllAccountModifyStructIn(QByteArray &out, const BllAccountModifyStructIn &in);
QByteArray &encodeBllUserInfoSetReqStructIn(QByteArray &out, const BllUserInfoSetReqStructIn &in);
QByteArray &encodeProfileInfoStruct(QByteArray &out, const ProfileInfoStruct &in);
// Serves both GetStoredAccountUpperData and StoreAccountUpperData.
QByteArray &encodeBllGetStoredAccountUpperDataStructIn(QByteArray &out, const BllGetStoredAccountUpperDataStructIn &in);
QByteArray &encodeBllGetUrlByTypeStructIn(QByteArray &out, const BllGetUrlByTypeStructIn &in);
QByteArray &encodeBllSetUserConfigStructIn(QByteArray &out, const BllSetUserConfigStructIn &in);
// Carries the proxy password, which the library needs: never log this text.
QByteArray &encodeBllSetProxyConfigStructIn(QByteArray &out, const BllSetProxyConfigStructIn &in);
QByteArray &encodeBllSetDNSInfoStructIn(QByteArray &out, const QList<BllDnsInfoStructIn> &in);
QByteArray &encodeBllSetEmergencyDataUpdateOptionStructIn(QByteArray &out, const BllSetEmergencyDataUpdateOptionStructIn &in);
QByteArray &encodeSetGroupStickyTop(QByteArray &out, const QString &top_key, bool set);
QByteArray &encodeBllClearStorageStructIn(QByteArray &out, const BllClearStorageStructIn &in);
QByteArray &encodeBllVipVerifyStructIn(QByteArray &out, const BllVipVerifyStructIn &in);
