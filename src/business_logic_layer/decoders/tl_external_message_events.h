#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// External messages: notices that arrive in a group as a formatted card, and
// the local icon of such a card once it is downloaded.

struct MessageE911Color
{
    int r = 0;
    int g = 0;
    int b = 0;
};

// The card of an external message. The decoder fills neither the second
// text (sent back when the card is forwarded) nor the three ids, which the
// conversation row sets from its notice.
struct MessageE911Info
{
    QString subject;
    int share_enable = 0; // 1 allows forwarding
    QString external_message;
    int show_sender = 0;
    int links_open_type = 0;
    MessageE911Color text_color;
    MessageE911Color background_color;
    QString link_url;
    QString icon_url;
    QString icon_path;
    int links_auth_type = 0;
    qint64 group_id = 0;
    qint64 sql_id = 0;
    qint64 notice_id = 0;
};

struct BllCallbackExternalMessageInfoStructOut
{
    qint64 sql_id = 0; // local store id of the notice
    qint64 group_id = 0;
    qint64 notice_id = 0;
    QString group_name;
    qint64 sender_id = 0;
    QString sender_name;
    quint8 sender_type = 0;
    qint64 timestamp = 0;
    MessageE911Info external_message;
};

struct BllCallbackExternalIconUpdateInfoStructOut
{
    qint64 group_id = 0;
    qint64 sql_id = 0;
    QString icon_path; // local path of the downloaded icon
};

Q_DECLARE_METATYPE(MessageE911Info)
Q_DECLARE_METATYPE(BllCallbackExternalMessageInfoStructOut)
Q_DECLARE_METATYPE(BllCallbackExternalIconUpdateInfoStructOut)

// A card or colour that is not an object reads as empty; colour components
// are read only from JSON numbers.
bool decodeBllCallbackExternalMessageInfoStructOut(const char *json, BllCallbackExternalMessageInfoStructOut *out);
bool decodeBllCallbackExternalIconUpdateInfoStructOut(const char *json, BllCallbackExternalIconUpdateInfoStructOut *out);
