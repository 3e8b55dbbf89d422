#pragma once

#include <QList>
#include <QtGlobal>

// The requests a busy state sent, so that each answer is matched to its own
// request. When the wait for a request runs out the user is told it failed;
// its answer may still come: a success was done all the same and counts, a
// failure was told already.
class TLAwaitedRequests
{
public:
    enum class Answer {
        Unknown, // not a request of these, or answered before
        Awaited, // the request the busy state waits for
        Late,    // a request whose wait ran out
    };

    // The busy state now waits for this request; one it waited for before
    // counts as late.
    void Await(quint64 requestId);
    // The wait for the awaited request ran out.
    void WaitRanOut();
    // Which request an answer is for; the request is then forgotten.
    Answer Take(quint64 requestId);
    bool IsWaiting() const { return awaited_ != 0; }
    // The request the busy state waits for; 0 when none.
    quint64 AwaitedRequest() const { return awaited_; }
    // Awaited, or late and not yet forgotten.
    bool Knows(quint64 requestId) const { return requestId == awaited_ || late_.contains(requestId); }

    // The late requests kept; past them the oldest is forgotten, so that
    // requests never answered are not kept for ever.
    static constexpr int kMaxLate = 32;

private:
    quint64 awaited_ = 0;
    // Oldest first.
    QList<quint64> late_;
};
