#pragma once

#include "tl_checkin_records.h"

#include <QByteArray>

QByteArray &encodeBllCheckInClosedReqStructIn(QByteArray &out, const BllCheckInClosedReqStructIn &in);
// Serves CheckInDetailReq, CheckInRestartReq and CheckInStatusReq.
QByteArray &encodeBllCheckInDetailReqStructIn(QByteArray &out, const BllCheckInDetailReqStructIn &in);
QByteArray &encodeBllCheckInOptionSelectedMemberListReqStructIn(QByteArray &out, const BllCheckInOptionSelectedMemberListReqStructIn &in);
QByteArray &encodeBllCheckInReportReqStructIn(QByteArray &out, const BllCheckInReportReqStructIn &in);
QByteArray &encodeBllCheckInSelectedStatusReqStructIn(QByteArray &out, const BllCheckInSelectedStatusReqStructIn &in);
QByteArray &encodeBllCheckInSendReqStructIn(QByteArray &out, const BllCheckInSendReqStructIn &in);
QByteArray &encodeBllCheckInTplAddReqStructIn(QByteArray &out, const BllCheckInTplReqStructIn &in);
QByteArray &encodeBllCheckInTplModifyReqStructIn(QByteArray &out, const BllCheckInTplReqStructIn &in);
QByteArray &encodeBllCheckInTplDeleteReqStructIn(QByteArray &out, const BllCheckInTplDeleteReqStructIn &in);
QByteArray &encodeBllCheckInTplDetailReqStructIn(QByteArray &out, const BllCheckInTplDetailReqStructIn &in);
QByteArray &encodeBllCheckInUnreportedMemberSearchReqStructIn(QByteArray &out, const BllCheckInUnreportedMemberSearchReqStructIn &in);
// Serves CompletedCheckInListReq and OngoingCheckInListReq.
QByteArray &encodeBllCompletedCheckInListReqStructIn(QByteArray &out, const BllCompletedCheckInListReqStructIn &in);
