#include "ui_set_server_address.h"

#include "tl_basic_button.h"
#include "tl_log_line.h"
#include "tl_login_server.h"
#include "ui_line_edit.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QPointer<UI_SetServerAddress> &instance()
{
    static QPointer<UI_SetServerAddress> dialog;
    return dialog;
}

} // namespace

UI_SetServerAddress *UI_SetServerAddress::getInstance(QWidget *parent)
{
    TL_LOG_INFO << "UI_SetServerAddress::getInstance";
    if (!instance()) {
        TL_LOG_INFO << "UI_SetServerAddress::getInstance";
        instance() = new UI_SetServerAddress(parent);
    }
    return instance();
}

UI_SetServerAddress::UI_SetServerAddress(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(80, 65, 0, 20), false, false)
    , address_edit_(new UILineEdit(GetContentWidget()))
{
    SetScaledFixedSize(300, 180);
    // A window of its own, also when it has a parent.
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::WindowStaysOnTopHint);
    SetModal(true);
    SetTitle(tr("Server Address"));

    const double scale = GetDpiScale();
    address_edit_->setStyleSheet(QStringLiteral(
        "background-color: rgb(250, 250, 250);border: 1px; border-color: rgb(219, 219, 219); "
        "border-radius: 6px; border-style: inset;padding-left:10px; padding-right:10px;"));
    address_edit_->setFixedHeight(ScaleTruncated(30, scale));
    address_edit_->setMaxLength(100);
    QFont editFont = address_edit_->font();
    editFont.setPixelSize(12);
    address_edit_->SetScaledFont(editFont);
    address_edit_->setPlaceholderText(DefaultLoginServerHost());

    auto *ok = new BasicButton(tr("OK"), 0, 1, GetContentWidget());
    auto *cancel = new BasicButton(tr("Cancel"), 2, 1, GetContentWidget());
    connect(ok, &QPushButton::clicked, this, &UI_SetServerAddress::onOkBtnClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &BasicDialog::CloseWnd, this, &QDialog::reject);

    auto *layout = new BasicDpiAwareLayout<QVBoxLayout>(GetContentWidget());
    layout->setSpacing(0);
    layout->SetScaledContentsMargins(15, 0, 15, 0);
    layout->addSpacing(ScaleTruncated(30, scale));
    layout->addWidget(address_edit_);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(2);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(2);
    layout->addLayout(buttons);
    layout->addSpacing(ScaleTruncated(20, scale));
}

UI_SetServerAddress::~UI_SetServerAddress() = default;

void UI_SetServerAddress::SetServerAddress(const QString &address)
{
    address_edit_->setText(address);
}

void UI_SetServerAddress::onOkBtnClicked()
{
    emit serverAddressChanged(address_edit_->text().trimmed());
    TL_LOG_INFO << "UI_SetServerAddress::getUnInstance";
    close();
    deleteLater();
    instance() = nullptr;
}
