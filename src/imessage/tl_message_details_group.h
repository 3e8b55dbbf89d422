#pragma once

#include "tl_group_details_dialog.h"

// The Group Details window: the group and its "Edit Group" entry.
class TLMessageDetailsGroup : public TLGroupDetailsDialog
{
    Q_OBJECT

public:
    static TLMessageDetailsGroup *getInstance();
    static bool HasInstance();

private slots:
    void onEditGroup();

private:
    TLMessageDetailsGroup();
    ~TLMessageDetailsGroup() override;
};
