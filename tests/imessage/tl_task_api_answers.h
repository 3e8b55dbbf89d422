#pragma once

// The task API's answers from now on, as a test waits for them: Caught()
// returns once every request made since the start, a page's own among them,
// has been answered and the answers handled. A request of the test's own
// opens the span and another closes it.
#include "tl_crewly_net_info.h"
#include "tl_queue_handled.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

class TaskApiAnswers
{
public:
    TaskApiAnswers()
        : m_replies(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes)
        , m_from(Mark())
    {
    }

    bool Caught()
    {
        const int to = Mark();
        const auto answered = [&] {
            const QSet<int> seen = Answered();
            for (int seq = m_from + 1; seq < to; ++seq)
                if (!seen.contains(seq))
                    return false;
            return true;
        };
        return m_from > 0 && to > m_from && QTest::qWaitFor(answered, 30000) && PostedEventsHandled();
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
        return QTest::qWaitFor([&] { return Answered().contains(seq); }, 30000) ? seq : 0;
    }

    QSignalSpy m_replies;
    int m_from;
};
