#include "tl_account_dialog_support.h"

#include "ui_profile_verify_cellphone.h"
#include "ui_profile_verify_email.h"
#include "ui_unbind_cellphone.h"
#include "ui_unbind_email.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_dpi_scale.h"

#include <QCoreApplication>
#include <QPushButton>

QString NormalisedPhoneNumber(const QString &phone)
{
    QString shown = phone.trimmed();
    if (!shown.isEmpty() && !shown.startsWith(QLatin1Char('+')))
        shown.prepend(QLatin1Char('+'));
    while (shown.contains(QLatin1String("++")))
        shown.replace(QLatin1String("++"), QLatin1String("+"));
    return shown;
}

QString VerificationResultMessage(int result)
{
    switch (result) {
    case 12002:
    case 12003:
        return QCoreApplication::translate("TLAccountVerification", "The verification code is invalid.");
    case 12006:
        return QCoreApplication::translate("TLAccountVerification", "Sorry, the phone number you entered is invalid.");
    default:
        return QCoreApplication::translate("TLAccountVerification", "Sorry, operation failed, please try again.");
    }
}

namespace {

// An address wider than a box's line breaks after its "@" or before a ".",
// never inside one of its words.
QString BreakableAddress(const QString &address)
{
    static const QChar kZeroWidthSpace(0x200B);
    QString shown;
    for (const QChar c : address) {
        if (c == QLatin1Char('.'))
            shown += kZeroWidthSpace;
        shown += c;
        if (c == QLatin1Char('@'))
            shown += kZeroWidthSpace;
    }
    return shown;
}

template <typename Dialog>
QWidget *ResultOwner(QWidget *asking)
{
    if (Dialog::HasInstance())
        return Dialog::GetInstance();
    return asking ? asking->window() : nullptr;
}

} // namespace

QString EmailCodeSentMessage(int result, const QString &address)
{
    if (result != 1)
        return VerificationResultMessage(result);
    return QCoreApplication::translate("TLAccountVerification", "An Email with verification code has been sent to %1 by Tolvaren.")
        .arg(BreakableAddress(address.trimmed()));
}

QString SmsCodeSentMessage(int result, const QString &number)
{
    if (result != 1)
        return VerificationResultMessage(result);
    return QCoreApplication::translate("TLAccountVerification", "A SMS with verification code has been sent to %1 by Tolvaren.")
        .arg(number.trimmed());
}

QWidget *EmailCodeResultOwner(QWidget *asking)
{
    return ResultOwner<UIProfileVerifyEmail>(asking);
}

QWidget *SmsCodeResultOwner(QWidget *asking)
{
    return ResultOwner<UIProfileVerifyCellphone>(asking);
}

void RequestEmailCode(const QString &address)
{
    BllEmailVerificationCodeReqStructIn request;
    request.lang = QStringLiteral("en-us");
    request.email = address.trimmed();
    BLLController::GetInstance()->BllEmailVerificationCodeReq(request);
}

void RequestSmsCode(const QString &number)
{
    BllMobileVerificationCodeReqStructIn request;
    request.lang = QStringLiteral("en-us");
    request.phone = number.trimmed();
    BLLController::GetInstance()->BllMobileVerificationCodeReq(request);
}

QString StoredSignInPassword()
{
    BllGetLastLoginUserInfoStructOut last;
    BLLController::GetInstance()->BllGetLastLoginUserInfo(&last);
    return last.pwd;
}

QString AccountNetworkUnavailableText()
{
    return QCoreApplication::translate("TLAccountVerification", "Network unavailable. Please check your network settings.");
}

bool IsVerifyDialogOpen()
{
    return UIProfileVerifyCellphone::HasInstance() || UIProfileVerifyEmail::HasInstance();
}

void CloseAccountDialogs()
{
    UIUnbindEmail::GetUnInstance();
    UIUnbindCellphone::GetUnInstance();
    UIProfileVerifyCellphone::GetUnInstance();
    UIProfileVerifyEmail::GetUnInstance();
}

QPushButton *NewAccountAvatar(QWidget *parent, double scale)
{
    auto *avatar = new QPushButton(parent);
    avatar->setFlat(true);
    avatar->setFocusPolicy(Qt::NoFocus);
    avatar->setFixedSize(ScaleRounded(60, scale), ScaleRounded(60, scale));
    avatar->setStyleSheet(QStringLiteral("border: none;"));
    const QSize size = ScaleSize(QSize(60, 60), scale);
    avatar->setIcon(QIcon(QPixmap(QStringLiteral(":/platform/account_60.png"))
                              .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    avatar->setIconSize(size);
    return avatar;
}
