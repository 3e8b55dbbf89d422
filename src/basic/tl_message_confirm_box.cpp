#include "tl_message_confirm_box.h"

#include "tl_basic_button.h"
#include "tl_dpi_scale.h"
#include "tl_message_box_parts.h"
#include "tl_text_highly_adaptive.h"

#include <QFontMetrics>
#include <QVBoxLayout>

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

    text_view_ = MakeMessageBoxText(text);
    text_room_ = new BasicDpiAwareWidget<QWidget>(nullptr);
    auto *roomLayout = new QVBoxLayout(text_room_);
    roomLayout->setContentsMargins(0, 0, 0, 0);
    roomLayout->addWidget(text_view_, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    const QFontMetrics metrics = text_view_->fontMetrics();
    const int asked = qMax(ConfirmLabelHeight(metrics, BoundedBoxText(text), GetDpiScaleFactor()),
                           ScaleTruncated(50, GetDpiScaleFactor()));
    // At most four lines more than the text itself, the room the question's
    // height leaves around two lines: its half line more per line would
    // leave a long text in a mostly blank box.
    const int fitted = qMin(asked, text_view_->height() + 4 * metrics.height());
    text_room_->setMinimumHeight(qMin(fitted, MessageBoxTextHeightLimit()));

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
    content_layout_ = LayOutMessageBox(GetContentWidget(), text_room_, button_row_);
    // The blue left-hand button is the default: Return never accepts a
    // question the user has not read, such as a sign-in a web page asked for.
    LetKeysReachButtons({left_button_, right_button_}, left_button_);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

UI_MessageConfirmBox::~UI_MessageConfirmBox() = default;
