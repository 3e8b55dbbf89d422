#pragma once

#include "tl_corvane_feature.h"

#include <QSet>
#include <QString>

#include <vector>

namespace corvane {

// Answers kept back until a test releases them: the next request of a held
// export is served as ever, its results and events only come later.
class HeldEvents
{
public:
    void hold(const QString &exportName) { m_holding.insert(exportName); }

    // The outcome, without its events when its export was held.
    Outcome keepIfHeld(const Call &call, Outcome outcome)
    {
        if (!m_holding.remove(QString::fromStdString(call.exportName)))
            return outcome;
        for (Event &event : outcome.events)
            m_held.push_back(std::move(event));
        outcome.events.clear();
        return outcome;
    }

    // What was kept, to be delivered now.
    std::vector<Event> release()
    {
        std::vector<Event> released = std::move(m_held);
        m_held.clear();
        return released;
    }

    bool empty() const { return m_held.empty(); }

    void clear()
    {
        m_holding.clear();
        m_held.clear();
    }

private:
    QSet<QString> m_holding;
    std::vector<Event> m_held;
};

} // namespace corvane
