#include "ui_profile_item.h"

#include <QFormLayout>
#include <QLabel>

namespace {

UIProfileItem *g_instance = nullptr;

} // namespace

UIProfileItem *UIProfileItem::getInstance()
{
    if (!g_instance)
        g_instance = new UIProfileItem;
    return g_instance;
}

bool UIProfileItem::HasInstance()
{
    return g_instance != nullptr;
}

UIProfileItem::UIProfileItem()
{
    SetTitle(tr("My Account"));
    SetScaledFixedSize(400, 260);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);

    auto *form = new QFormLayout(GetContentWidget());
    form->setContentsMargins(30, 20, 30, 20);
    const auto addRow = [this, form](const QString &field) {
        auto *value = new QLabel(this);
        value->setTextFormat(Qt::PlainText);
        form->addRow(field, value);
        return value;
    };
    m_account = addRow(tr("Account"));
    m_name = addRow(tr("Name"));
    m_email = addRow(tr("Email"));
    m_phone = addRow(tr("Phone"));
}

UIProfileItem::~UIProfileItem()
{
    g_instance = nullptr;
}

void UIProfileItem::SetProfileAccount(const QString &text)
{
    m_account->setText(text);
}

void UIProfileItem::SetProfileName(const QString &text)
{
    m_name->setText(text);
}

void UIProfileItem::SetProfileEmail(const QString &text)
{
    m_email->setText(text);
}

void UIProfileItem::SetProfilePhone(const QString &text)
{
    m_phone->setText(text);
}
