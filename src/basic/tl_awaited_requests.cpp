#include "tl_awaited_requests.h"

void TLAwaitedRequests::Await(quint64 requestId)
{
    WaitRanOut();
    awaited_ = requestId;
}

void TLAwaitedRequests::WaitRanOut()
{
    if (awaited_ != 0)
        late_.insert(awaited_);
    awaited_ = 0;
}

TLAwaitedRequests::Answer TLAwaitedRequests::Take(quint64 requestId)
{
    if (requestId == 0)
        return Answer::Unknown;
    if (requestId == awaited_) {
        awaited_ = 0;
        return Answer::Awaited;
    }
    return late_.remove(requestId) ? Answer::Late : Answer::Unknown;
}
