#include "x264support.h"

#include "tl_log_line.h"

X264Support *X264Support::GetInstance()
{
    static X264Support instance;
    return &instance;
}

bool X264Support::ZR_ExtractMp4LastPic(const QString &, const QString &)
{
    TL_LOG_INFO << "no streaming library: no video frame extracted";
    return false;
}
