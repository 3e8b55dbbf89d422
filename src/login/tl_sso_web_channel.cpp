#include "tl_sso_web_channel.h"

#include "tl_log_line.h"
#include "tl_web_view.h"

#include <QUrl>

TL_SSOWebChannel::TL_SSOWebChannel(TLWebView *view, QObject *parent)
    : QObject(parent)
    , view_(view)
{
    TL_LOG_INFO << "TL_SSOWebChannel::TL_SSOWebChannel";
}

TL_SSOWebChannel::~TL_SSOWebChannel()
{
    TL_LOG_INFO << "TL_SSOWebChannel::~TL_SSOWebChannel";
}

void TL_SSOWebChannel::SetTrustedHost(const QString &host)
{
    trusted_host_ = host.toLower();
}

bool TL_SSOWebChannel::callerIsTrusted() const
{
    const QString host = view_ ? view_->Url().host().toLower() : QString();
    if (!host.isEmpty() && host == trusted_host_)
        return true;
    TL_LOG_WARN << "call ignored from a page of host" << host;
    return false;
}

void TL_SSOWebChannel::CloseNativeWin()
{
    TL_LOG_INFO << "TL_SSOWebChannel::CloseNativeWin";
    if (callerIsTrusted())
        emit sigCloseNativeWin();
}

void TL_SSOWebChannel::GetDevType()
{
    TL_LOG_INFO << "TL_SSOWebChannel::GetDevType";
    if (callerIsTrusted())
        emit sigGetDevType();
}
