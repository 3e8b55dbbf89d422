/*
 * Builds a row of three number wheels with labels between them; the wheels keep the chosen time
 * themselves, and callers reach it through them.
 */
#include "tl_time_edit.h"

#include "tl_tumbler.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// Counts from 0 to count - 1 without leading zeros, so 24 gives "0" to "23" and an item's index
// equals its number.
QStringList Numbers(int count)
{
    QStringList numbers;
    for (int i = 0; i < count; ++i)
        numbers << QString::number(i);
    return numbers;
}

Tumbler *MakeWheel(QWidget *parent, int count, const QColor &selected)
{
    auto *wheel = new Tumbler(parent);
    // Filling the list also selects its first item, so each wheel starts at 0.
    wheel->setListValue(Numbers(count));
    // This colours the selected number; its neighbours keep the wheel's foreground colour.
    wheel->setTextColor(selected);
    return wheel;
}

} // namespace

UITimeEdit::UITimeEdit(QWidget *parent) : BasicDpiAwareWidget<QWidget>(parent)
{
    hour_wheel_ = MakeWheel(this, 24, QColor(100, 184, 255));
    minute_wheel_ = MakeWheel(this, 60, QColor(255, 107, 107));
    second_wheel_ = MakeWheel(this, 60, QColor(24, 189, 155));

    const auto label = [this](const QString &text, int width) {
        auto *made = new BasicDpiAwareWidget<QLabel>(text, this);
        QFont labelFont = made->font();
        // Font and width are scaled with the label's own factor, once, when it is made.
        labelFont.setPixelSize(ScaleTruncated(14, made->GetDpiScale()));
        made->setFont(labelFont);
        made->setFixedWidth(ScaleTruncated(width, made->GetDpiScale()));
        return made;
    };
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(label(tr("Time: "), 65));
    layout->addWidget(hour_wheel_);
    layout->addWidget(label(tr(":"), 10));
    layout->addWidget(minute_wheel_);
    layout->addWidget(label(tr(":"), 10));
    layout->addWidget(second_wheel_);
}

UITimeEdit::~UITimeEdit() = default;
