#include "x264support.h"

#include "tl_log_line.h"

X264Support *X264Support::GetInstance()
{
    static X264Support instance;
    return &instance;
}

int X264Support::ZR_EnumCapDevice(int kind, QString *names)
{
    TL_LOG_INFO << "X264Support::ZR_EnumCapDevice" << kind;
    GetInstance()->calls_ << QStringLiteral("ZR_EnumCapDevice %1").arg(kind);
    if (names)
        names->clear();
    return 0;
}

void X264Support::ZR_SetAudioCapDevice()
{
    TL_LOG_INFO << "X264Support::ZR_SetAudioCapDevice";
    calls_ << QStringLiteral("ZR_SetAudioCapDevice");
}
