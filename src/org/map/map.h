#pragma once

#include "tl_basic_dialog.h"

// The organisation's maps window. Created on first use; closing it destroys it.
class Map : public BasicDialog
{
    Q_OBJECT

public:
    static Map *GetInstance();
    static bool HasInstance();
private:
    Map();
    ~Map() override;
};
