/*
 * Declares the encoders that turn notice requests into JSON text for the library. Each one
 * replaces whatever out held and returns that same out, so a call can stand directly inside
 * another expression. The returned reference lives only as long as the caller's byte array. The
 * request is read before the call returns and is not kept, so a temporary will do.
 */
#pragma once

#include "tl_notice_records.h"

#include <QByteArray>

QByteArray &encodeTextNoticeSendStructIn(QByteArray &out, const TextNoticeSendStructIn &in);
// Serves AudioNoticeSend, FileNoticeSend, PictureNoticeSend and VideoNoticeSend.
QByteArray &encodeBllAudioNoticeSendStructIn(QByteArray &out, const BllAudioNoticeSendStructIn &in);
QByteArray &encodeBllLocationSendStructIn(QByteArray &out, const BllLocationSendStructIn &in);
QByteArray &encodeBllEmailSendStructIn(QByteArray &out, const BllEmailSendStructIn &in);
QByteArray &encodeBllSmsSendStructIn(QByteArray &out, const BllSmsSendStructIn &in);
// Set is_resend before the call: it decides whether sql_id or the src_ pair is read, and the other
// is ignored.
QByteArray &encodeBllExternalMessageSendStructIn(QByteArray &out, const BllExternalMessageSendStructIn &in);
// Serves ForwardNews and ForwardCalendar.
QByteArray &encodeBllForwardCalendarStructIn(QByteArray &out, const ForwardNewsAndCalendarStructIn &in);
QByteArray &encodeBllOrgTextNoticeSendStructIn(QByteArray &out, const BllOrgTextNoticeSendStructIn &in);
QByteArray &encodeBllOrgMMNoticeSendStructIn(QByteArray &out, const BllOrgMMNoticeSendStructIn &in);
QByteArray &encodeBllSpeTextNoticeSendStructIn(QByteArray &out, const BllSpeTextNoticeSendStructIn &in);
QByteArray &encodeBllSpeMMNoticeSendStructIn(QByteArray &out, const BllSpeMMNoticeSendStructIn &in);

QByteArray &encodeBllGetHistoryNoticeStructIn(QByteArray &out, const BllGetHistoryNoticeStructIn &in);
// Serves GetOrgHistoryNotice and GetSpeHistoryNotice.
QByteArray &encodeBllGetOrgHistoryNoticeStructIn(QByteArray &out, const BllGetOrgHistoryNoticeStructIn &in);
QByteArray &encodeBllGetAllUnreadNoticeStructIn(QByteArray &out, const BllGetAllUnreadNoticeStructIn &in);
QByteArray &encodeBllDeleteNoticeReqStruct(QByteArray &out, const BllDeleteNoticeReqStruct &in);
// Takes its two values bare instead of in a struct. file_name ends at its first NUL here, whereas
// the next encoder keeps the name whole.
QByteArray &encodeGetNoticeGroupMediaFilePath(QByteArray &out, qint64 group_id, const QString &file_name);
QByteArray &encodeBllGetOrgNoticeGroupMediaFilePathStructIn(QByteArray &out, const BllGetOrgNoticeGroupMediaFilePathStructIn &in);
QByteArray &encodeBllStartDownloadCalendarImageStructIn(QByteArray &out, const BllStartDownloadCalendarImageStructIn &in);
QByteArray &encodeBllSaveAsFileNoticeStructIn(QByteArray &out, const BllSaveAsFileNoticeStructIn &in);
QByteArray &encodeBllDownloadWebLogoStructIn(QByteArray &out, const BllDownloadWebLogoStructIn &in);
