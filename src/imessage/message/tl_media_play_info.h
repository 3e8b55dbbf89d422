#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// A notice's media that a conversation asks to play or stop.
struct MediaPlayInfo
{
    qint64 group_id = 0;
    qint64 chat_key = -1; // -1: the group chat itself
    qint64 sql_id = 0;    // the notice
    QString file_path;
    quint8 media_type = 0; // 2 voice, 3 video, 4 picture, 5 file
};

// The notices a conversation has just removed.
struct ClearWidgetNotice
{
    qint64 group_id = 0;
    QList<qint64> sql_ids;
};

Q_DECLARE_METATYPE(MediaPlayInfo)
Q_DECLARE_METATYPE(ClearWidgetNotice)
