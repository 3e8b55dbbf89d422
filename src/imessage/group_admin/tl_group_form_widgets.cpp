/*
 * Assembles ready-made form controls and the list section of a type page, sized from the DPI scale
 * they read or are given. New widgets become children of the widget passed in, so Qt deletes them
 * along with it. BuildTypeListBlock fills a block and hands back the two parts a caller goes on
 * using, the add button and the rows layout, while LayOutTypeListPage puts such a block under the
 * page's title and switch. A given explanation label belongs to one of the two, since a widget can
 * sit in only one layout.
 */
#include "tl_group_form_widgets.h"

#include "tl_dpi_scale.h"
#include "tl_rich_text_tool_tip.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

BasicDpiAwareWidget<QCheckBox> *MakeThemedSwitch(QWidget *parent)
{
    auto *box = new BasicDpiAwareWidget<QCheckBox>(parent);
    box->setObjectName(QStringLiteral("themed_check_box"));
    box->setCursor(Qt::PointingHandCursor);
    box->SetScaledFixedSize(40, 20);
    const double scale = GetDpiScaleFactor();
    // The style sheet wants finished pixels, so the scale is multiplied in here, unlike in the
    // size call above: at 1.25 the indicator becomes 50 x 25 px.
    box->setStyleSheet(QStringLiteral("QCheckBox#themed_check_box::indicator { width: %1px; height: %2px; }")
                           .arg(int(40 * scale))
                           .arg(int(20 * scale)));
    return box;
}

// Works on a copy, so family and weight stay and the widget changes only when the caller sets the
// result. The size is truncated: 14 at a scale of 1.25 is 17.5 and gives 17.
QFont ScaledPixelFont(const QWidget *widget, int pixelSize, double scale)
{
    QFont font = widget->font();
    font.setPixelSize(int(pixelSize * scale));
    return font;
}

BasicDpiAwareWidget<QLabel> *MakeFormTitle(const QString &text, QWidget *parent)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(text, parent);
    // Without this Qt guesses the format, and a title containing tags would be rendered as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ScaledPixelFont(label, 14, label->GetDpiScale()));
    label->setFixedHeight(int(20 * label->GetDpiScale()));
    return label;
}

BasicDpiAwareWidget<QLabel> *MakeExplainLabel(const QString &text, QWidget *parent)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("explain"));
    label->setFont(ScaledPixelFont(label, 12, label->GetDpiScale()));
    return label;
}

// The block must not have a layout yet, as Qt refuses a second one.
TypeListParts BuildTypeListBlock(QWidget *block, const QString &title, const QString &addTip, QLabel *explanation)
{
    const double scale = GetDpiScaleFactor();
    TypeListParts parts;
    auto *add = new BasicDpiAwareWidget<QPushButton>(block);
    add->setObjectName(QStringLiteral("create_group_add_alert_type_btn"));
    add->setCursor(Qt::PointingHandCursor);
    add->setFocusPolicy(Qt::NoFocus);
    SetRichTextToolTip(add, addTip);
    add->setStyleSheet(
        QStringLiteral("#create_group_add_alert_type_btn { width: %1px; height: %1px; }").arg(ScaleTruncated(16, scale)));
    parts.add = add;
    auto *listHeader = new QHBoxLayout;
    listHeader->setSpacing(0);
    listHeader->setContentsMargins(0, 0, 0, 0);
    listHeader->addWidget(MakeFormTitle(title, block));
    listHeader->addSpacing(ScaleTruncated(10, scale));
    listHeader->addWidget(add);
    listHeader->addStretch();

    auto *area = new BasicDpiAwareWidget<QScrollArea>(block);
    area->setFixedSize(ScaleTruncated(470, scale), ScaleTruncated(300, scale));
    // Lets the rows widget follow its layout as rows are added later, and take the width of the
    // viewport.
    area->setWidgetResizable(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The policy only hides the bar, which could still take wheel input; disabled, it ignores it.
    area->horizontalScrollBar()->setEnabled(false);
    area->horizontalScrollBar()->setPageStep(0);
    // With no selector, this sheet also reaches the widgets inside the area, so rows inherit the
    // background and radius unless they set their own.
    area->setStyleSheet(QStringLiteral("background-color: rgb(250, 250, 250); border-radius: 6px;"));
    auto *rowsWidget = new QWidget(area);
    parts.rows = new QVBoxLayout(rowsWidget);
    parts.rows->setSpacing(0);
    parts.rows->setContentsMargins(0, 0, 0, 0);
    parts.rows->setAlignment(Qt::AlignTop);
    // The rows layout has to be installed before this call, or Qt would not show the widget.
    area->setWidget(rowsWidget);

    auto *column = new QVBoxLayout(block);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(ScaleTruncated(20, scale));
    column->addLayout(listHeader);
    column->addSpacing(ScaleTruncated(5, scale));
    if (explanation) {
        column->addWidget(explanation);
        column->addSpacing(ScaleTruncated(5, scale));
    }
    column->addWidget(area);
    // An explicit hide survives the page being shown, so the caller has to show the block itself.
    block->hide();
    return parts;
}

// The page must have no layout before this. A hidden block takes up no room, and the closing
// stretch keeps everything at the top whether it is shown or not.
void LayOutTypeListPage(QWidget *page, QLabel *title, QCheckBox *box, QLabel *explanation, QWidget *block)
{
    const double scale = GetDpiScaleFactor();
    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(title);
    header->addSpacing(ScaleTruncated(10, scale));
    header->addWidget(box);
    header->addStretch();
    auto *column = new QVBoxLayout(page);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(header);
    column->addSpacing(ScaleTruncated(5, scale));
    column->addWidget(explanation);
    column->addWidget(block);
    column->addStretch();
}

QPushButton *MakeRowIconButton(const QString &picture, const QString &tip, QWidget *parent, double scale)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>(parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(ScaleTruncated(18, scale), ScaleTruncated(18, scale));
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("border: none;"));
    // The picture is scaled to the button's width and keeps its aspect ratio, so its height may
    // differ from 18.
    button->setIcon(QIcon(QPixmap(picture).scaledToWidth(ScaleTruncated(18, scale), Qt::SmoothTransformation)));
    button->setIconSize(QSize(ScaleTruncated(18, scale), ScaleTruncated(18, scale)));
    SetRichTextToolTip(button, tip);
    return button;
}

QWidget *MakeRowSeparator(QWidget *parent)
{
    auto *separator = new QWidget(parent);
    // Not scaled: the line stays one pixel high at every DPI factor.
    separator->setFixedHeight(1);
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(218, 218, 218)"));
    return separator;
}
