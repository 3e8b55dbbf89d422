/*
 * Builds the small widgets a task row is put together from, each owned by the parent it is given,
 * and converts an on-screen width back to unscaled units.
 */
#include "tl_task_row_parts.h"

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPushButton>

QLabel *TaskRowLabel(int pixelSize, const QString &styleSheet, QWidget *parent)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(parent);
    // Any markup in the text is shown as typed instead of being rendered.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->SetScaledFont(font);
    if (!styleSheet.isEmpty())
        label->setStyleSheet(styleSheet);
    return label;
}

QPushButton *TaskRowChevron(QWidget *parent)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>(parent);
    button->setObjectName(QStringLiteral("msg_list_icon"));
    button->SetScaledFixedSize(10, 10);
    button->SetScaledIconSize(QSize(10, 10));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QWidget *TaskRowLine(QWidget *parent)
{
    auto *line = new BasicDpiAwareWidget<QWidget>(parent);
    line->setAttribute(Qt::WA_StyledBackground);
    // Only the height is fixed, so a layout can stretch the line across the row.
    line->setFixedHeight(ScaleRounded(1, line->GetDpiScale()));
    line->setStyleSheet(QStringLiteral("background-color: #dadada"));
    return line;
}

QWidget *TaskRowBar(int width, int height, QWidget *parent)
{
    auto *bar = new BasicDpiAwareWidget<QWidget>(parent);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->SetScaledFixedSize(width, height);
    bar->setStyleSheet(QStringLiteral("background-color: #dadada"));
    return bar;
}

int UnscaledWidth(int pixels, double scale)
{
    // Truncates, so 101 pixels at scale 1.5 give 67; a zero or negative scale returns the pixels
    // unchanged instead of dividing.
    return scale > 0 ? int(pixels / scale) : pixels;
}
