/*
 * Encodes the thread's own copy of the input, then emits the result; encodeJSON changes input_, so
 * the signal marks when it may be read.
 */
#include "tl_submit_thread.h"

#include "checklist_private.h"
#include "tl_log_line.h"

TLSubmitThread::TLSubmitThread(const ChecklistReportInput &input)
    : input_(input)
{
}

TLSubmitThread::~TLSubmitThread() = default;

void TLSubmitThread::run()
{
    bool found = false;
    const QByteArray report = ChecklistPrivate::encodeJSON(input_, &found);
    TL_LOG_INFO << "checklist report built:" << report.size() << "bytes, answered:" << found;
    emit finishEncode(report, found);
}
