#pragma once

#include <QString>
#include <QStringList>

// The wrapper of the streaming library. Until the media views bring the
// library itself, it knows no capture device and only records what it is
// asked.
class X264Support
{
public:
    static X264Support *GetInstance();

    // Lists the devices of a kind (1 microphones, 2 cameras) as "name\r\n"
    // per device; returns their number.
    static int ZR_EnumCapDevice(int kind, QString *names);
    // Selects the stored microphone in the streaming library.
    void ZR_SetAudioCapDevice();

    // The calls made so far, by name.
    QStringList Calls() const { return calls_; }

private:
    X264Support() = default;

    QStringList calls_;
};
