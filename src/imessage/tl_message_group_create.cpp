/*
 * Holds one Create Group controller for the life of the program and builds its form window on the
 * first FormWindow call. CloseWnd hides the form, so m_form stays set and the next call returns
 * the same window.
 */
#include "tl_message_group_create.h"

#include "tl_basic_dialog.h"

TLMessageGroupCreate *TLMessageGroupCreate::GetInstance(qint64 user_id, const QString &user_name)
{
    static TLMessageGroupCreate *instance = new TLMessageGroupCreate(user_id, user_name);
    return instance;
}

TLMessageGroupCreate::TLMessageGroupCreate(qint64 user_id, const QString &user_name)
    : m_userId(user_id)
    , m_userName(user_name)
{
}

BasicDialog *TLMessageGroupCreate::FormWindow()
{
    if (!m_form) {
        m_form = new BasicDialog;
        m_form->SetTitle(tr("Create Group"));
        m_form->SetScaledFixedSize(460, 560);
        connect(m_form, &BasicDialog::CloseWnd, m_form, &QWidget::hide);
    }
    return m_form;
}
