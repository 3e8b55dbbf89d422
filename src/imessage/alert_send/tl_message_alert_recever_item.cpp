/*
 * Builds a row with an icon at the left and two text lines stacked beside it. It sets up fonts,
 * colours and heights but no text; the code that creates the row fills the two public labels.
 */
#include "tl_message_alert_recever_item.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TLMessageAlertReceverItem::TLMessageAlertReceverItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label(new BasicDpiAwareWidget<QLabel>())
    , detail_label(new BasicDpiAwareWidget<QLabel>())
{
    const double scale = dpi_scale_;
    auto *icon = new BasicDpiAwareWidget<QPushButton>();
    icon->SetScaledFixedSize(15, 22);
    icon->SetScaledIconSize(QSize(14, 20));
    // The icon has a hand cursor, but no click handler is connected to it here.
    icon->setCursor(Qt::PointingHandCursor);
    icon->setFocusPolicy(Qt::NoFocus);
    icon->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    icon->setIcon(QIcon(QPixmap(QStringLiteral(":/message/ass_member.png"))
                            .scaled(ScaleSize(QSize(14, 20), scale), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Plain text is fixed before any text is set. QLabel's default mode would guess the format and
    // render a name that looks like HTML as rich text.
    for (auto *label : {name_label, detail_label})
        label->setTextFormat(Qt::PlainText);
    QFont font = name_label->font();
    font.setPixelSize(14);
    name_label->SetScaledFont(font);
    name_label->setStyleSheet(QStringLiteral("color: #32383e"));
    name_label->setFixedHeight(ScaleTruncated(25, scale));
    name_label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    // The same font object is reused for the second line, so this change has to come after the
    // name label has received its 14 pixel copy.
    font.setPixelSize(12);
    detail_label->SetScaledFont(font);
    detail_label->setStyleSheet(QStringLiteral("color: #717980"));
    detail_label->setFixedHeight(ScaleTruncated(20, scale));
    detail_label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    auto *texts = new QVBoxLayout();
    texts->setSpacing(0);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->addWidget(name_label);
    texts->addWidget(detail_label);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(ScaleTruncated(2, scale));
    row->setContentsMargins(0, ScaleTruncated(5, scale), 0, 0);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts);
}

TLMessageAlertReceverItem::~TLMessageAlertReceverItem() = default;
