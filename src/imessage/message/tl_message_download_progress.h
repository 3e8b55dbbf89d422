#pragma once

class QPainter;
class QRect;

// The thin blue bar of a file download; 100 fills it.
class TLMessageDownloadProgress
{
public:
    // percent is kept as hundredths, cut toward zero.
    void SetProgress(double percent);
    int Value() const { return value_; } // 0 to 10000
    void Paint(QPainter &painter, const QRect &area) const;

private:
    int value_ = 0;
};
