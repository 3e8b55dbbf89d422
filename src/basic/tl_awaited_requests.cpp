#include "tl_awaited_requests.h"

void TLAwaitedRequests::Await(quint64 requestId)
{
    WaitRanOut();
    awaited_ = requestId;
}

void TLAwaitedRequests::WaitRanOut()
{
    if (awaited_ != 0) {
        late_.append(awaited_);
        if (late_.size() > kMaxLate)
            late_.removeFirst();
    }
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
    return late_.removeOne(requestId) ? Answer::Late : Answer::Unknown;
}
