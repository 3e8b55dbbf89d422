#pragma once

// The task API's answers as a test waits for them. Made before the test's
// first request, it hears every answer; Caught() returns once every request
// made so far, the pages' own among them, has been answered and the answers
// handled: a request of the test's own closes the span. Every request is
// answered, if only by the transfer time-out.
#include "tl_crewly_net_info.h"
#include "tl_queue_handled.h"
#include "tl_slow_wait.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

class TaskApiAnswers
{
public:
    TaskApiAnswers()
        : m_replies(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes)
    {
    }

    bool Caught()
    {
        const int to = Mark();
        const auto answered = [&] {
            const QSet<int> seen = Answered();
            for (int seq = 1; seq < to; ++seq)
                if (!seen.contains(seq))
                    return false;
            return true;
        };
        return to > 0 && QTest::qWaitFor(answered, kSlowWaitMs) && PostedEventsHandled();
    }

private:
    QSet<int> Answered() const
    {
        QSet<int> seen;
        for (const QList<QVariant> &reply : m_replies)
            seen.insert(reply.at(1).toInt());
        return seen;
    }

    // A harmless request of the test's own, once answered: its sequence id
    // (0 when no answer came).
    int Mark()
    {
        const int seq = TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getSubTaskList"),
                                                                         QByteArrayLiteral("{\"taskMId\":0}"));
        return QTest::qWaitFor([&] { return Answered().contains(seq); }, kSlowWaitMs) ? seq : 0;
    }

    QSignalSpy m_replies;
};
