#include "tl_checkin_top_bar.h"

#include "tl_dpi_scale.h"

#include <QLabel>
#include <QStackedLayout>
#include <QWidget>

QWidget *MakeCheckinTopBar(const QString &title, QWidget *parent, QStackedLayout **overlay)
{
    const double s = GetDpiScaleFactor();
    auto *bar = new QWidget(parent);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(ScaleRounded(35, s));
    bar->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    auto *layout = new QStackedLayout(bar);
    layout->setStackingMode(QStackedLayout::StackAll);
    layout->setContentsMargins(ScaleRounded(10, s), 0, ScaleRounded(10, s), 0);
    auto *label = new QLabel(title, bar);
    label->setObjectName(QStringLiteral("checkin_top_bar_title"));
    label->setTextFormat(Qt::PlainText);
    QFont titleFont = label->font();
    titleFont.setPixelSize(ScaleTruncated(14, s));
    label->setFont(titleFont);
    label->setStyleSheet(QStringLiteral("color: #32383e;"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    if (overlay)
        *overlay = layout;
    return bar;
}
