#pragma once

#include "records/tl_notice_records.h"

// The common fields of a notice received from the library, as a row shows it.
template <typename Event>
NoticeInfoStruct ReceivedNotice(const Event &event, int notice_type)
{
    NoticeInfoStruct notice;
    notice.notice_type = notice_type;
    notice.sql_id = event.sql_id;
    notice.sender_id = event.sender_id;
    notice.sender_name = event.sender_name;
    notice.send_time = event.send_time;
    notice.anonymous = event.anonymous;
    return notice;
}
