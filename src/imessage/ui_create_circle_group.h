#pragma once

#include "tl_basic_dialog.h"

// The Create Circle dialog. Created on first use; closing it destroys it.
class UICreateCircleGroup : public BasicDialog
{
    Q_OBJECT

public:
    static UICreateCircleGroup *getInstance();
    static bool HasInstance();
private:
    UICreateCircleGroup();
    ~UICreateCircleGroup() override;
};
