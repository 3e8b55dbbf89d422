#pragma once

#include "records/tl_notice_records.h"

#include <QList>
#include <QMetaType>
#include <QtGlobal>

// The two notice lists of a group: every unread notice, and one page of its
// history. Each appends to `notice_array` without clearing it. A notice whose
// part is malformed is left out, the notices after it are still read, and
// the decoder returns false.

struct BllGetAllUnreadNoticeStructOut
{
    qint64 group_id = 0;
    bool min_id_get = false;
    bool push_finish = false;
    QList<HistoryNoticeInfo> notice_array;
};

struct BllGetHistoryNoticeStructOut
{
    int scope_type = 0;
    qint64 private_user_id = 0;
    qint64 group_id = 0;
    bool need_show_more = false;
    QList<HistoryNoticeInfo> notice_array;
};

Q_DECLARE_METATYPE(BllGetAllUnreadNoticeStructOut)
Q_DECLARE_METATYPE(BllGetHistoryNoticeStructOut)

bool decodeBllGetAllUnreadNoticeStructOut(const char *json, BllGetAllUnreadNoticeStructOut *out);
bool decodeBllGetHistoryNoticeStructOut(const char *json, BllGetHistoryNoticeStructOut *out);
