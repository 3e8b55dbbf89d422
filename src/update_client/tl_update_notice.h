#pragma once

#include <QString>
#include <QStringList>

// The current update notice: every notification replaces it, a sign-in that
// reports the stored version restores it from the client-wide settings.
struct UpdateNoticeInfo
{
    QString type;
    QString title;
    QStringList info_list;
    QString url;
    QString ip_url;
    int sound = 0;
};

extern UpdateNoticeInfo UpdateNotice;
