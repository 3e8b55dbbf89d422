/*
 * Logs the id of a page's save request and passes the request on unchanged as a signal.
 */
#include "tl_assess_web_channel.h"

#include "tl_log_line.h"

TLWebChannel::TLWebChannel(QObject *parent) : QObject(parent) {}

TLWebChannel::~TLWebChannel() = default;

void TLWebChannel::onDownLoadClick(QString Id, QString file_url, QString file_name)
{
    TL_LOG_INFO << "assessment file asked:" << Id;
    emit SigDownLoadClick(Id, file_url, file_name);
}
