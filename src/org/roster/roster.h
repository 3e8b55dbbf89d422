#pragma once

#include "tl_basic_dialog.h"

// The class rosters window. Created on first use; getUnInstance destroys it.
class Roster : public BasicDialog
{
    Q_OBJECT

public:
    static Roster *getInstance();
    static bool HasInstance();
    // Destroys the window later when it exists.
    static void getUnInstance();

signals:
    // The user closed the window.
    void SigClose();

private:
    Roster();
    ~Roster() override;
};
