/*
 * Stacks two child widgets in a layout without gaps: a bare spacer of fixed height on top and a
 * grey strip below it.
 */
#include "org_middle_space_line.h"

#include <QVBoxLayout>

OrgMiddleSpaceLine::OrgMiddleSpaceLine(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    setFixedWidth(ScaleTruncated(2, dpi_scale_));
    auto *heading = new QWidget(this);
    heading->setFixedHeight(ScaleTruncated(45, dpi_scale_));
    auto *line = new QWidget(this);
    line->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    // Stretch 1 gives the line all the height the heading leaves, so it grows with the window.
    layout->addWidget(line, 1);
}

OrgMiddleSpaceLine::~OrgMiddleSpaceLine() = default;
