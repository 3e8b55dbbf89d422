#pragma once

#include <QString>

// The inputs of the login dialog's last sign-in attempt, kept in memory for
// the sign-in that follows an accepted privacy agreement.
struct SavedLoginInputRecord
{
    QString account;
    QString password;
    QString server_host;
    QString backup_host;
    QString server_ip;
    QString backup_ip;
    bool auto_run = false;
    bool remember_password = false;
};

extern SavedLoginInputRecord SavedLoginInput;
