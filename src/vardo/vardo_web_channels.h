#pragma once

#include "tl_log_line.h"

#include <QObject>
#include <QString>

// The office page's object "officesManage": close the window, open a link outside.
class VardoOfficeLocationWebChannel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void CloseNativeWin()
    {
        TL_LOG_INFO << "CloseNativeWin";
        emit SigCloseNativeWin();
    }
    void onUrlClick(QString url) { emit SigUrlClick(url); }

signals:
    void SigCloseNativeWin();
    void SigUrlClick(QString url);
};

// The greeting page's object "officesManage": as the office page's, and play a video.
class VardoGreetWebChannel : public VardoOfficeLocationWebChannel
{
    Q_OBJECT

public:
    using VardoOfficeLocationWebChannel::VardoOfficeLocationWebChannel;

public slots:
    void onVideoPlay(QString url) { emit SigVideoPlay(url); }

signals:
    void SigVideoPlay(QString url);
};
