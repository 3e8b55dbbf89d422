#pragma once

#include <QElapsedTimer>

// The time one tick of a list that fills row by row may take: the tick adds
// rows while its budget lasts (at least one), so that the list is complete
// soon and no frame is long.
class TickBudget
{
public:
    static constexpr int kMilliseconds = 4;

    explicit TickBudget(int milliseconds = kMilliseconds)
        : milliseconds_(milliseconds)
    {
        clock_.start();
    }
    bool Left() const { return clock_.elapsed() < milliseconds_; }

private:
    int milliseconds_;
    QElapsedTimer clock_;
};
