#include "tl_qpush_button.h"

#include <QHBoxLayout>
#include <QPushButton>

TLQPushButton::TLQPushButton(const QString &iconPath, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent), button_(new QPushButton(this))
{
    button_->setIcon(QIcon(iconPath));
    button_->setIconSize(ScaleSize(QSize(24, 24), dpi_scale_));
    button_->setFlat(true);
    button_->setCursor(Qt::PointingHandCursor);
    button_->setStyleSheet(QStringLiteral("QPushButton{border:none;background-color:transparent;}"
                                          "QPushButton:hover{background-color: rgb(235, 235, 235);}"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, &TLQPushButton::clicked);
}

TLQPushButton::~TLQPushButton() = default;

void TLQPushButton::SetButtonSize(int width, int height)
{
    button_->setFixedSize(ScaleSize(QSize(width, height), dpi_scale_));
}
