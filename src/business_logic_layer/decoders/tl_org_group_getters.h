#pragma once

#include "records/tl_directory_records.h"
#include "records/tl_notice_records.h"

#include <QList>
#include <QMetaType>
#include <QString>

// Getters of the organisation's one-way notice groups (organisation and
// special groups): the lists are appended to the caller's own.

// Where the member file (XML) of a special group lies.
struct BllGetSpeGroupMemberFilePathStructOut
{
    QString file_path;
    int file_status = 0;
};

Q_DECLARE_METATYPE(BllGetSpeGroupMemberFilePathStructOut)

// False, with the list untouched, when the list key is not an array.
bool decodeOrgGroupList(const char *json, QList<OrgGroupInfo> *out);
bool decodeOrgGroupMemberList(const char *json, QList<OrgGroupMemberInfo> *out);
bool decodeOrgHistoryNoticeList(const char *json, QList<OrgHistoryNoticeInfo> *out);
// The notices of a special group carry their receivers.
bool decodeSpeHistoryNoticeList(const char *json, QList<OrgNoticeInfo> *out);
bool decodeBllGetSpeGroupMemberFilePathStructOut(const char *json, BllGetSpeGroupMemberFilePathStructOut *out);
