#include "ui_profile_item.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_account_dialog_support.h"
#include "tl_basic_button.h"
#include "tl_log_line.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"
#include "ui_profile.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

UIProfileItem::UIProfileItem(QWidget *parent)
    : BasicDialog(parent, false, true, true, DefaultDialogMetrics(), false, false)
{
    const double s = dpi_scale_;
    setWindowFlag(Qt::Window);
    SetScaledFixedSize(460, 367);
    SetTitle(tr("My Account"));
    QWidget *content = GetContentWidget();
    QFont captionFont(font());
    captionFont.setPixelSize(ScaleTruncated(14, s));
    QFont valueFont(font());
    valueFont.setPixelSize(ScaleTruncated(12, s));

    auto *layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(ScaleTruncated(20, s), 0, ScaleTruncated(20, s), ScaleTruncated(15, s));
    QPushButton *avatar = NewAccountAvatar(content, s);
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(avatar, 0, Qt::AlignHCenter);
    layout->addSpacing(ScaleTruncated(50, s));

    const auto row = [&](const QString &caption, bool last) {
        auto *line = new QHBoxLayout();
        auto *label = new QLabel(caption, content);
        label->setFont(captionFont);
        line->addWidget(label);
        line->addStretch();
        auto *value = new BasicDpiAwareWidget<QLabel>(content);
        value->setFont(valueFont);
        value->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84);"));
        value->setTextFormat(Qt::PlainText);
        line->addWidget(value);
        layout->addLayout(line);
        layout->addSpacing(ScaleTruncated(5, s));
        auto *separator = new QWidget(content);
        separator->setFixedHeight(ScaleTruncated(2, s));
        separator->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
        layout->addWidget(separator);
        if (!last)
            layout->addSpacing(ScaleTruncated(15, s));
        return value;
    };
    account_value_ = row(tr("Account"), false);
    name_value_ = row(tr("Name"), false);
    email_value_ = row(tr("Email"), false);
    phone_value_ = row(tr("Phone"), true);
    layout->addStretch();
    auto *change = new BasicButton(tr("Change Profile"), 0, 8, content);
    layout->addWidget(change, 0, Qt::AlignHCenter);

    connect(this, &BasicDialog::CloseWnd, this, &UIProfileItem::onWindowsClose);
    connect(this, &UIProfileItem::SetProfileAccount, this, &UIProfileItem::onSetProfileAccount, Qt::QueuedConnection);
    connect(this, &UIProfileItem::SetProfileName, this, &UIProfileItem::onSetProfileName, Qt::QueuedConnection);
    connect(this, &UIProfileItem::SetProfileEmail, this, &UIProfileItem::onSetProfileEmail, Qt::QueuedConnection);
    connect(this, &UIProfileItem::SetProfilePhone, this, &UIProfileItem::onSetProfilePhone, Qt::QueuedConnection);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackMyAccountInfo, this, &UIProfileItem::onMyAccountInfo);
    connect(change, &QPushButton::clicked, this, &UIProfileItem::onChangeProfileBtnClicked);

    BllGetMyAccountStructOut account;
    BLLController::GetInstance()->BllGetMyAccount(&account);
    TL_LOG_INFO << "email:" << account.user_email << account.user_email_status << "phone:" << account.user_phone
                << account.user_phone_status;
}

UIProfileItem::~UIProfileItem()
{
    Forget(this);
    disconnect();
}

QString UIProfileItem::Elided(const QString &text) const
{
    QFont measured(font());
    measured.setPixelSize(14);
    return ElideTextToWidth(text, value_width_, measured);
}

void UIProfileItem::onSetProfileAccount(QString account)
{
    account_value_->setText(Elided(account));
}

void UIProfileItem::onSetProfileName(QString name)
{
    name_value_->setText(Elided(name));
}

void UIProfileItem::onSetProfileEmail(QString email)
{
    email_value_->setText(Elided(email));
    SetRichTextToolTip(email_value_, email);
}

void UIProfileItem::onSetProfilePhone(QString phone)
{
    phone_value_->setText(Elided(phone));
}

void UIProfileItem::onChangeProfileBtnClicked()
{
    UIProfile::GetInstance(nullptr)->show();
}

void UIProfileItem::onWindowsClose()
{
    close();
}

void UIProfileItem::onMyAccountInfo()
{
    TL_LOG_INFO << "account changed";
    BllGetMyAccountStructOut account;
    BLLController::GetInstance()->BllGetMyAccount(&account);
    emit SetProfileAccount(account.user_account);
    emit SetProfileName(account.user_name);
    emit SetProfileEmail(account.user_email);
    emit SetProfilePhone(NormalisedPhoneNumber(account.user_phone));
}
