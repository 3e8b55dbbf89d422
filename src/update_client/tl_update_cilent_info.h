#pragma once

#include <QString>

// The update information the update checker keeps in the client-wide settings.
class TLUpdateCilentInfo
{
public:
    // The address of the waiting installer ("Update/ip_url"); empty when none waits.
    static QString InstallerAddress();
};
