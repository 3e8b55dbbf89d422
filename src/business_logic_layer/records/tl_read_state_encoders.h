/*
 * Declares one encoder for each read-state request; the caller supplies and owns the buffer, and
 * gets back a reference that can be passed straight on.
 */
#pragma once

#include "tl_read_state_records.h"

#include <QByteArray>

QByteArray &encodeBllNoticeGroupAlertMessageSetReadedStateStructIn(QByteArray &out, const BllNoticeGroupAlertMessageSetReadedStateStructIn &in);
QByteArray &encodeBllNoticeGroupPanicMessageSetReadedStateStructIn(QByteArray &out, const BllNoticeGroupPanicMessageSetReadedStateStructIn &in);
QByteArray &encodeBllNoticeGroupCheckInMessageSetReadedStateStructIn(QByteArray &out, const BllNoticeGroupCheckInMessageSetReadedStateStructIn &in);
QByteArray &encodeBllNoticeGroupRosterEventSetReadedStateStructIn(QByteArray &out, const BllNoticeGroupRosterEventSetReadedStateStructIn &in);
/* The one request without a group: its object has two members where the others have three. */
QByteArray &encodeBllOrgAlertSetReadedStateStructIn(QByteArray &out, const BllOrgAlertSetReadedStateStructIn &in);
QByteArray &encodeBllNoticeGroupTaskMSetReadedStateStructIn(QByteArray &out, const BllNoticeGroupTaskMSetReadedStateStructIn &in);
QByteArray &encodeBllNoticeGroupAssessmentSetReadedStateStructIn(QByteArray &out, const BllNoticeGroupAssessmentSetReadedStateStructIn &in);
