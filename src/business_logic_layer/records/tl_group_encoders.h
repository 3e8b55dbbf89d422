/*
 * Declares the functions that write the notice group requests as JSON into a byte array owned by
 * the caller. The record is only read, and the returned reference allows a call to be nested in
 * another expression.
 */
#pragma once

#include "tl_group_records.h"

#include <QByteArray>

/* Counts in the record are not checked against their lists, here or in the member edit below. */
QByteArray &encodeBllNoticeGroupEditStructIn(QByteArray &out, const BllNoticeGroupEditStructIn &in);
QByteArray &encodeBllNoticeGroupMemberEditStructIn(QByteArray &out, const BllNoticeGroupMemberEditStructIn &in);
/* Takes one answer per call, so several join requests need several calls. */
QByteArray &encodeBllNoticeGroupJoinApplyResultInfoStructIn(QByteArray &out, const BllNoticeGroupJoinApplyResultInfoStructIn &in);
QByteArray &encodeBllNoticeGroupSettingStructIn(QByteArray &out, const BllNoticeGroupSettingStructIn &in);
QByteArray &encodeBllGetNoticeGroupMembersFilePathStructIn(QByteArray &out, const BllGetNoticeGroupMembersFilePathStructIn &in);
QByteArray &encodeBllGetGroupExtAllGroupMemberStructIn(QByteArray &out, const BllGetGroupExtAllGroupMemberStructIn &in);
QByteArray &encodeBllSmsOrEmailReceiversInfoReqStructIn(QByteArray &out, const BllSmsOrEmailReceiversInfoReqStructIn &in);
QByteArray &encodeBllInvitationReqStructIn(QByteArray &out, const BllInvitationReqStructIn &in);
QByteArray &encodeBllServiceSubscribDeleteStructIn(QByteArray &out, const BllServiceSubscribDeleteStructIn &in);
QByteArray &encodeBllSetUnReadCounterForGroupStructIn(QByteArray &out, const BllSetUnReadCounterForGroupStructIn &in);
