#include "tl_message_confirm_box.h"

#include "tl_basic_button.h"
#include "tl_message_box_parts.h"

#include <QFontMetrics>
#include <QLabel>

int ConfirmLabelHeight(const QFontMetrics &metrics, const QString &text, double scale)
{
    const int lines = metrics.horizontalAdvance(text) / 240 + 2;
    const int height = static_cast<int>(static_cast<float>(metrics.height() * 1.5 * lines));
    return ScaleTruncated(height, scale);
}

UI_MessageConfirmBox::UI_MessageConfirmBox(const QString &title, const QString &text, const QString &leftCaption,
                                           const QString &rightCaption)
    : BasicDialog(nullptr, false, true, true, BasicShadowParameters(30, 20, 0, 0), false, false)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowStaysOnTopHint);
    SetScaledSpacing(0);
    SetFrameContentsMargins(0, 0, 0, 0);
    SetFrameFixedWidth(320);
    SetTitle(PlainBoxTitle(title));

    text_label_ = new BasicDpiAwareWidget<QLabel>();
    const double s = text_label_->GetDpiScale();
    text_label_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    text_label_->setWordWrap(true);
    text_label_->setTextFormat(Qt::PlainText);
    text_label_->setText(text);
    QFont font = text_label_->font();
    font.setPixelSize(ScaleTruncated(14, s));
    text_label_->setFont(font);
    text_label_->setFixedWidth(ScaleTruncated(240, s));
    text_label_->setMinimumHeight(ScaleTruncated(50, s));
    text_label_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    text_label_->setFixedHeight(ConfirmLabelHeight(text_label_->fontMetrics(), text, s));

    left_button_ = new BasicButton(leftCaption, 0, 1);
    connect(left_button_, &QPushButton::clicked, this, &QWidget::close);
    right_button_ = new BasicButton(rightCaption, 2, 1);
    connect(right_button_, &QPushButton::clicked, this, &QDialog::accept);

    button_row_ = MakeMessageBoxButtonRow(row_layout_);
    row_layout_->addStretch(2);
    row_layout_->addWidget(left_button_);
    row_layout_->addStretch(1);
    row_layout_->addWidget(right_button_);
    row_layout_->addStretch(1);
    row_layout_->addStretch(1);
    content_layout_ = LayOutMessageBox(GetContentWidget(), text_label_, button_row_);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

UI_MessageConfirmBox::~UI_MessageConfirmBox() = default;
