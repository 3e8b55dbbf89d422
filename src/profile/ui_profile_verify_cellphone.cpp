#include "ui_profile_verify_cellphone.h"

#include "bridge/tl_bllcontroller.h"
#include "choose_country_code.h"
#include "tl_account_dialog_support.h"
#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_rich_text_tool_tip.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

UIProfileVerifyCellphone::UIProfileVerifyCellphone(QWidget *parent)
    : TLVerifyDialogBase(parent)
    , phone_edit_(NewField(tr("Please enter your phone number")))
    , region_edit_(NewField(QString()))
    , region_button_(new BasicDpiAwareWidget<QPushButton>(GetContentWidget()))
{
    const double s = dpi_scale_;
    SetScaledFixedSize(390, 330);
    SetTitle(tr("Verify Cellphone"));
    region_edit_->setReadOnly(true);
    // The whole field is the drop-down: a click on it, or the keys of a
    // drop-down once Tab has reached it, open the chooser.
    region_edit_->setCursor(Qt::PointingHandCursor);
    region_edit_->installEventFilter(this);
    region_button_->setFlat(true);
    region_button_->setFocusPolicy(Qt::NoFocus);
    region_button_->setCursor(Qt::PointingHandCursor);
    region_button_->setFixedSize(ScaleRounded(28, s), ScaleRounded(30, s));
    region_button_->setIcon(QIcon(QStringLiteral(":/platform/combobox_dropdown_arrow.png")));
    region_button_->setIconSize(ScaleSize(QSize(28, 30), s));
    region_button_->setStyleSheet(QStringLiteral("background-color: none; border-style:outset;"));
    SetRichTextToolTip(region_button_, tr("Choose Region"));
    phone_edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), phone_edit_));
    verify_button_->SetEnabled(false);

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setContentsMargins(ScaleTruncated(20, s), ScaleTruncated(5, s), ScaleTruncated(20, s), 0);
    layout->addWidget(NewLabel(tr("Country/Region"), 150));
    auto *regionBox = new QWidget(GetContentWidget());
    auto *overlay = new BasicOverlayLayout(regionBox);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->setSpacing(0);
    overlay->addWidget(region_edit_);
    overlay->addWidget(region_button_);
    overlay->setAlignment(region_button_, Qt::AlignRight);
    overlay->SetWidgetOffset(region_button_, -1);
    regionBox->setFixedHeight(ScaleTruncated(30, s));
    layout->addWidget(regionBox);
    layout->addSpacing(ScaleTruncated(20, s));
    layout->addWidget(NewLabel(tr("Phone Number"), 150));
    auto *phoneRow = new QHBoxLayout();
    phoneRow->addWidget(phone_edit_);
    phoneRow->addSpacing(ScaleTruncated(5, s));
    phoneRow->addWidget(verify_button_, 0, Qt::AlignRight);
    layout->addLayout(phoneRow);
    layout->addSpacing(ScaleTruncated(20, s));
    AddCodeAndButtons(layout);

    connect(submit_button_, &QPushButton::clicked, this, &UIProfileVerifyCellphone::onProfileSubmitBtnClicked);
    connect(cancel_button_, &QPushButton::clicked, this, &UIProfileVerifyCellphone::onProfileCancelBtnClicked);
    connect(this, &BasicDialog::CloseWnd, this, &UIProfileVerifyCellphone::onProfileCancelBtnClicked);
    connect(verify_button_, &QPushButton::clicked, this, &UIProfileVerifyCellphone::onProfileVerficationCodeBtnClicked);
    connect(phone_edit_, &QLineEdit::textChanged, this, &UIProfileVerifyCellphone::onTextChange);
    connect(code_edit_, &QLineEdit::textChanged, this, &UIProfileVerifyCellphone::onTextChange);
    connect(region_button_, &QPushButton::clicked, this, &UIProfileVerifyCellphone::onChooseCountryCodeBtnClicked);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackMobileVerificationCodeRes, this,
            &UIProfileVerifyCellphone::onMobieVerificationCodeRes);
    setTabOrder(region_edit_, phone_edit_);
    setTabOrder(phone_edit_, code_edit_);
}

UIProfileVerifyCellphone::~UIProfileVerifyCellphone()
{
    Forget(this);
    disconnect();
}

void UIProfileVerifyCellphone::onTextChange(const QString &)
{
    // Submit needs a region as Verify does: a missing region would send "+0".
    const bool hasPhone = !phone_edit_->text().isEmpty();
    submit_button_->SetEnabled(hasPhone && !code_edit_->text().isEmpty() && !region_text_.isEmpty());
    if (!counting_)
        verify_button_->SetEnabled(hasPhone && !region_text_.isEmpty());
}

void UIProfileVerifyCellphone::onChooseCountryCodeBtnClicked()
{
    if (ChooseCountryCode::HasInstance())
        return;
    ChooseCountryCode *chooser = ChooseCountryCode::GetInstance(this);
    connect(chooser, &ChooseCountryCode::CodeInfo, this, &UIProfileVerifyCellphone::onCodeInfo);
    chooser->fillCountryTree();
    chooser->show();
    // Escape reaches the chooser also when the keyboard opened it.
    chooser->activateWindow();
}

bool UIProfileVerifyCellphone::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == region_edit_ && OpensRegionChooser(event)) {
        onChooseCountryCodeBtnClicked();
        return true;
    }
    return TLVerifyDialogBase::eventFilter(watched, event);
}

bool UIProfileVerifyCellphone::OpensRegionChooser(const QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        return static_cast<const QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Down:
        return key->modifiers().testFlag(Qt::AltModifier);
    default:
        return false;
    }
}

void UIProfileVerifyCellphone::onCodeInfo(QString text, int code)
{
    TL_LOG_INFO << text << code;
    region_edit_->setText(text);
    region_text_ = text.trimmed();
    calling_code_ = code;
    verify_button_->SetEnabled(!phone_edit_->text().isEmpty() && !region_text_.isEmpty());
    onTextChange(QString());
}

void UIProfileVerifyCellphone::onProfileVerficationCodeBtnClicked()
{
    if (!IsClientOnline()) {
        TL_LOG_INFO << "offline";
        ShowMessageBox(tr("Notification"), AccountNetworkUnavailableText());
        return;
    }
    if (region_text_.isEmpty() || phone_edit_->text().isEmpty())
        return;
    const QString number = QStringLiteral("+%1%2").arg(calling_code_).arg(phone_edit_->text().trimmed());
    TL_LOG_INFO << "phone:" << number;
    emit SendCellphoneToVerifySignal(number);
    if (verify_button_->isEnabled())
        StartCountdown();
}

void UIProfileVerifyCellphone::onMobieVerificationCodeRes(CallbackMyAccountRegisterStructOut tag)
{
    if (tag.result != 12006)
        return;
    TL_LOG_INFO << "result:" << tag.result << "error:" << tag.error;
    seconds_left_ = 0;
    EndCountdown();
}

void UIProfileVerifyCellphone::onProfileSubmitBtnClicked()
{
    if (!IsClientOnline()) {
        TL_LOG_INFO << "offline";
        ShowMessageBox(tr("Notification"), AccountNetworkUnavailableText());
        return;
    }
    if (code_edit_->text().isEmpty() || phone_edit_->text().isEmpty() || region_text_.isEmpty())
        return;
    const QString phone = phone_edit_->text().trimmed();
    TL_LOG_INFO << "phone:" << QStringLiteral("+%1%2").arg(calling_code_).arg(phone);
    emit VerifyCellphoneSubmitSignal(QStringLiteral("+%1").arg(calling_code_), code_edit_->text().trimmed(), phone);
}

void UIProfileVerifyCellphone::onProfileCancelBtnClicked()
{
    GetUnInstance();
}

void UIProfileVerifyCellphone::closeEvent(QCloseEvent *event)
{
    GetUnInstance();
    event->accept();
}
