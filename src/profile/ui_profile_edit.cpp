#include "ui_profile_edit.h"

#include "tl_log_line.h"

namespace {

UIProfileEdit *g_instance = nullptr;

} // namespace

UIProfileEdit *UIProfileEdit::getInstance()
{
    if (!g_instance)
        g_instance = new UIProfileEdit;
    return g_instance;
}

bool UIProfileEdit::HasInstance()
{
    return g_instance != nullptr;
}

UIProfileEdit::UIProfileEdit()
{
    SetTitle(tr("My Account"));
    SetScaledFixedSize(460, 520);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

UIProfileEdit::~UIProfileEdit()
{
    g_instance = nullptr;
}

// The editor's fields come with the account views; the values are logged.
void UIProfileEdit::SetProfileChangingAccount(const QString &text)
{
    TL_LOG_INFO << "account:" << text;
}

void UIProfileEdit::SetProfileChangingAccountAlias(const QString &text)
{
    TL_LOG_INFO << "alias:" << text;
}

void UIProfileEdit::SetProfileChangingName(const QString &text)
{
    TL_LOG_INFO << "name:" << text;
}

void UIProfileEdit::SetProfileChangingZipCode(const QString &text)
{
    TL_LOG_INFO << "zip code:" << text;
}

void UIProfileEdit::SetProfileChangingEmail(const QString &text)
{
    TL_LOG_INFO << "email:" << text;
}

void UIProfileEdit::SetProfileChangingPhone(const QString &text)
{
    TL_LOG_INFO << "phone:" << text;
}
