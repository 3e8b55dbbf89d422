/*
 * Adds an "Edit Group" button to the shared details dialog and keeps a single window, whose
 * destructor clears the pointer so that getInstance can build another.
 */
#include "tl_message_details_group.h"

#include "tl_basic_button.h"
#include "tl_message_group_edit.h"

#include <QVBoxLayout>

namespace {
TLMessageDetailsGroup *s_instance = nullptr;
}

TLMessageDetailsGroup *TLMessageDetailsGroup::getInstance()
{
    if (!s_instance)
        s_instance = new TLMessageDetailsGroup;
    return s_instance;
}

bool TLMessageDetailsGroup::HasInstance()
{
    return s_instance != nullptr;
}

TLMessageDetailsGroup::TLMessageDetailsGroup()
    : TLGroupDetailsDialog(tr("Group Details"))
{
    auto *edit = new BasicButton(tr("Edit Group"), 0, 4);
    ActionLayout()->addWidget(edit, 0, Qt::AlignHCenter);
    connect(edit, &QPushButton::clicked, this, &TLMessageDetailsGroup::onEditGroup);
}

TLMessageDetailsGroup::~TLMessageDetailsGroup()
{
    s_instance = nullptr;
}

void TLMessageDetailsGroup::onEditGroup()
{
    // The id is handed to the edit form before close(), so the form has it whatever closing does
    // to this window.
    TLMessageGroupEdit::getInstance()->SetupFormByGivenGroupId(GroupId());
    close();
}
