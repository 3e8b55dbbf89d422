#pragma once

#include <QElapsedTimer>

// The time one tick of a list that fills row by row may take: the tick adds
// rows while its budget lasts (at least one), so that the list is complete
// soon and no frame is long.
class TickBudget
{
public:
    static constexpr int kMilliseconds = 4;

    TickBudget() { clock_.start(); }
    bool Left() const { return clock_.elapsed() < kMilliseconds; }

private:
    QElapsedTimer clock_;
};
