#pragma once

#include <algorithm>

class QPainter;
class QRect;

// The thin blue bar of a file download; 100 fills it.
class TLMessageDownloadProgress
{
public:
    // percent is kept as hundredths, cut toward zero.
    void SetProgress(double percent);
    // A percentage as the bar takes it, 0 to 100: the library's may be any
    // number, and one beyond int has no conversion.
    static double Bounded(double percent) { return percent > 0 ? std::min(percent, 100.0) : 0.0; }
    int Value() const { return value_; } // 0 to 10000
    void Paint(QPainter &painter, const QRect &area) const;

private:
    int value_ = 0;
};
