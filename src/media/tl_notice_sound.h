#pragma once

#include <QObject>

// The short sound of a new notice; it keeps to the user's sound settings.
class TLNoticeSound : public QObject
{
    Q_OBJECT

public:
    static TLNoticeSound *GetInstance();
    void Play();

private:
    TLNoticeSound() = default;
};
