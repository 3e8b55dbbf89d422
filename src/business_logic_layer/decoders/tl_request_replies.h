#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The library's replies that nearly every request passes through: the
// sequence id a request returns at once, the ids a send returns, the common
// result of account and group operations, and the request time-out.

// The reply of a send request: the request's sequence id and the library's
// local store id of the outgoing notice.
struct NoticeReqReturnStruct
{
    quint64 req_seq_id = 0;
    quint64 db_seq_id = 0;
};

struct tagCallbackCommonRes
{
    int result = -1; // -1 marks a result that was not decoded
    quint64 res_seq_id = 0;
    QString error_info;
};

Q_DECLARE_METATYPE(NoticeReqReturnStruct)
Q_DECLARE_METATYPE(tagCallbackCommonRes)

// The library's text as a string: NUL-terminated UTF-8, each malformed
// sequence becoming U+FFFD; a null pointer gives an empty string. Every
// decoder of the library's texts starts with it.
QString jsonTextToString(const char *text);

bool decodeReqSeqId(const char *json, quint64 *reqSeqId);
bool decodeReqSeqIdAndDbSeqId(const char *json, NoticeReqReturnStruct *out);
bool decodeTagCallbackCommonRes(const char *json, tagCallbackCommonRes *out);
bool decodeRequestTimeout(const char *json, qint64 *reqSeqId);
