/*
 * Encodes the comment and report input in the worker thread and passes the bytes on by queued or
 * direct signal.
 */
#include "tl_submit_data_thread.h"

#include "roster.h"

TLSubmitDataThread::TLSubmitDataThread(const QString &comment, const RosterReportInput &input)
    : comment_(comment)
    , input_(input)
{
}

TLSubmitDataThread::~TLSubmitDataThread() = default;

void TLSubmitDataThread::run()
{
    QByteArray data;
    Roster::encodeData(comment_, input_, &data);
    emit finishEncode(data);
}
