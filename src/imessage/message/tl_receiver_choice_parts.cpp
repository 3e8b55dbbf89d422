/*
 * Builds the receiver widgets of the compose windows with free functions that keep no state. One
 * styles the caller's check box, count and button and lines them up with a new label; the other
 * creates a whole side panel and hands back pointers to its parts, so that the caller can fill and
 * connect them. Sizes are computed from the scale passed in, at the time of the call.
 */
#include "tl_receiver_choice_parts.h"

#include "tl_basic_dpi_aware_widget.h"
#include "tl_data_loading.h"
#include "tl_dpi_scale.h"
#include "tl_message_email_sms_member_ui.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The returned layout has no parent, and the new label belongs to no widget until the caller
// installs the layout in one, so a dropped layout would leak the label.
QHBoxLayout *ReceiverChoiceRow(QCheckBox *box, const QString &text, QLabel *count, QPushButton *list, double scale)
{
    const double s = scale;
    box->setObjectName(QStringLiteral("common_check_box"));
    box->setCursor(Qt::PointingHandCursor);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedSize(ScaleTruncated(14, s), ScaleTruncated(14, s));
    // The selector depends on the object name set above, and arg fills both %1 places: at a scale
    // of 1.5 the indicator is 21 by 21, the size of the box itself.
    box->setStyleSheet(QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }")
                           .arg(ScaleTruncated(14, s)));
    QFont font = count->font();
    font.setPixelSize(ScaleTruncated(14, s));
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setFixedHeight(ScaleTruncated(20, s));
    label->setFocusPolicy(Qt::NoFocus);
    count->setFont(font);
    count->setFixedHeight(ScaleTruncated(20, s));
    count->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    list->setObjectName(QStringLiteral("msg_list_icon"));
    list->setFixedSize(ScaleTruncated(16, s), ScaleTruncated(16, s));
    list->setIconSize(QSize(ScaleTruncated(16, s), ScaleTruncated(16, s)));
    list->setCursor(Qt::PointingHandCursor);
    list->setFocusPolicy(Qt::NoFocus);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignLeft);
    row->addWidget(box, 0, Qt::AlignVCenter);
    row->addSpacing(ScaleTruncated(5, s));
    row->addWidget(label, 0, Qt::AlignVCenter);
    // The stretch takes the spare width, so the count and the list button sit at the right end.
    row->addStretch();
    row->addWidget(count);
    row->addSpacing(ScaleTruncated(5, s));
    row->addWidget(list);
    return row;
}

// The panel comes back without a parent, so the caller has to place it or delete it. Nothing is
// connected here, and the count label starts empty.
ReceiverListPanel BuildReceiverListPanel(const QString &title, QWidget *membersParent, double scale)
{
    const double s = scale;
    ReceiverListPanel parts;
    parts.panel = new QWidget;
    auto *back = new BasicDpiAwareWidget<QPushButton>;
    back->setFixedSize(ScaleTruncated(11, s), ScaleTruncated(61, s));
    const QPixmap arrow = QPixmap(QStringLiteral(":/common/left_collapse.png"))
                              .scaledToWidth(ScaleTruncated(11, s), Qt::SmoothTransformation);
    back->setIcon(arrow);
    back->setIconSize(QSize(ScaleTruncated(11, s), ScaleTruncated(61, s)));
    back->setStyleSheet(QStringLiteral("border:none;background-color: white;"));
    back->setCursor(Qt::PointingHandCursor);
    parts.back = back;
    auto *backColumn = new QVBoxLayout;
    backColumn->setContentsMargins(0, ScaleTruncated(65, s), 0, 0);
    backColumn->addWidget(back, 0, Qt::AlignTop);
    backColumn->addStretch();
    auto *line = new QWidget;
    line->setFixedWidth(ScaleTruncated(2, s));
    line->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));

    QFont font = parts.panel->font();
    font.setPixelSize(ScaleTruncated(14, s));
    parts.title = new QLabel(title);
    parts.count = new QLabel;
    for (QLabel *label : {parts.title, parts.count}) {
        label->setFont(font);
        label->setFixedHeight(ScaleTruncated(20, s));
    }
    parts.count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *header = new QHBoxLayout;
    header->setAlignment(Qt::AlignTop);
    header->addWidget(parts.title);
    header->addWidget(parts.count);
    parts.loading = new TLDataLoading(0, 0, 30, 30, parts.panel, true);
    parts.loading->setContentsMargins(0, 0, 0, ScaleTruncated(218, s));
    // A null membersParent falls back to the panel. Switching from the loading indicator to the
    // list is left to the caller.
    parts.members = new TLMessageEmailSmsMemberUI(membersParent ? membersParent : parts.panel);
    parts.members->hide();
    auto *list = new QVBoxLayout;
    list->setSpacing(0);
    list->setContentsMargins(0, 0, 0, 0);
    list->addLayout(header);
    list->addSpacing(ScaleTruncated(10, s));
    list->addWidget(parts.loading, 0, Qt::AlignCenter);
    list->addWidget(parts.members);

    // This layout is installed on the panel before the inner ones are added, and adding them makes
    // the panel the parent of widgets created without one, such as the back button and the labels.
    auto *panel = new QHBoxLayout(parts.panel);
    panel->setSpacing(0);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addSpacing(ScaleTruncated(20, s));
    panel->addLayout(backColumn);
    panel->addWidget(line);
    panel->addSpacing(ScaleTruncated(10, s));
    panel->addLayout(list);
    return parts;
}
