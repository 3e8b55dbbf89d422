/*
 * Builds a small fixed-size window that shows a group's name above an initially empty layout,
 * which derived dialogs fill with their actions.
 */
#include "tl_group_details_dialog.h"

#include "decoders/tl_group_state_decoders.h"

#include <QLabel>
#include <QVBoxLayout>

TLGroupDetailsDialog::TLGroupDetailsDialog(const QString &title)
    : BasicDialog(nullptr)
    , m_name(new QLabel)
    , m_actions(new QVBoxLayout)
{
    // The window deletes itself on closing, so it must be created with new and not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    SetTitle(title);
    SetScaledFixedSize(400, 200);
    // Keeps a group name that contains markup from being rendered as rich text.
    m_name->setTextFormat(Qt::PlainText);
    m_name->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->addWidget(m_name);
    layout->addLayout(m_actions);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

void TLGroupDetailsDialog::onDetailInitial(const MessageGroupStateInfoStruct &state)
{
    m_groupId = state.group_id;
    m_name->setText(state.group_name);
}
