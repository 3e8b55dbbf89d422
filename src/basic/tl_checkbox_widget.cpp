/*
 * Wraps a check box in a centring row and, for a known style, gives both the same fixed size.
 */
#include "tl_checkbox_widget.h"

#include "tl_basic_dpi_aware_layout.h"

#include <QHBoxLayout>

namespace {
struct CheckBoxStyle
{
    const char *objectName;
    int side;
};

// The constructor's style number is the index into this table, so reordering rows changes the look
// of existing callers; a row added at the end becomes valid through std::size.
constexpr CheckBoxStyle kStyles[] = {
    {"member_create_check_box", 16},
    {"common_check_box", 14},
    {"common_check_box_crewly", 14},
};
} // namespace

TLCheckboxWidget::TLCheckboxWidget(int style, QWidget *parent) : BasicDpiAwareWidget<QWidget>(parent)
{
    check_box_ = new BasicDpiAwareWidget<QCheckBox>();
    if (style >= 0 && style < int(std::size(kStyles))) {
        const CheckBoxStyle &chosen = kStyles[style];
        const QString name = QLatin1String(chosen.objectName);
        check_box_->setObjectName(name);
        check_box_->SetScaledFixedSize(chosen.side, chosen.side);
        // Style sheet pixels are not scaled for us, so the side is scaled here: 16 at a factor of
        // 1.5 gives a 24px indicator. One arg() fills both %2 places.
        check_box_->setStyleSheet(QStringLiteral("QCheckBox#%1::indicator { width: %2px; height: %2px; }")
                                      .arg(name)
                                      .arg(ScaleTruncated(chosen.side, check_box_->GetDpiScale())));
        SetScaledFixedSize(chosen.side, chosen.side);
    }
    auto *layout = new BasicDpiAwareLayout<QHBoxLayout>(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(check_box_);
    layout->addStretch();
}

TLCheckboxWidget::~TLCheckboxWidget() = default;
