#include "ui_privacy_agree.h"

#include "tl_basic_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

UI_PrivacyAgree::UI_PrivacyAgree(const QString &title, const QString &text, QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false, false)
{
    SetModality(Qt::ApplicationModal);
    // A window of its own, also when it has a parent.
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::WindowStaysOnTopHint);
    SetScaledFixedSize(360, 160);
    SetTitle(title);
    SetMinButtonVisible(false);
    HideMaxButton();
    SetTitleIconVisible(false);

    auto *label = new BasicDpiAwareWidget<QLabel>(GetContentWidget());
    label->setWordWrap(true);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    QFont labelFont = label->font();
    labelFont.setPixelSize(15);
    label->SetScaledFont(labelFont);
    // The caller decides what a link opens.
    label->setOpenExternalLinks(false);
    connect(label, &QLabel::linkActivated, this, &UI_PrivacyAgree::linkActivated);

    auto *agree = new BasicButton(tr("I Agree"), 0, 1, GetContentWidget());
    auto *cancel = new BasicButton(tr("Cancel"), 2, 1, GetContentWidget());
    connect(agree, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);

    auto *layout = new BasicDpiAwareLayout<QVBoxLayout>(GetContentWidget());
    layout->setSpacing(0);
    layout->SetScaledContentsMargins(30, 0, 30, 15);
    layout->addStretch();
    layout->addWidget(label);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(2);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    buttons->addWidget(agree);
    buttons->addStretch(2);
    layout->addLayout(buttons);
}

UI_PrivacyAgree::~UI_PrivacyAgree() = default;
