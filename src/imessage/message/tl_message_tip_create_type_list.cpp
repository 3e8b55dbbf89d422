/*
 * Shows the report types a user can choose from, as clickable rows in a Bully section above a Tip
 * section. Each row keeps its own TipTypeCreateStruct and emits it when its name or arrow is
 * clicked; the list passes that signal on as its own. Both sections share AddType and ClearTypes,
 * which keep a section's QList and its layout in step. The section headers start hidden, and
 * adding or clearing rows does not change that. The bar at the top only emits SigBacktoReportList,
 * leaving navigation to the receiver.
 */
#include "tl_message_tip_create_type_list.h"

#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_label.h"
#include "tl_pinyin.h"
#include "tl_text_helpers.h"
#include "tl_tip_type_item_base.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QFont PixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// Sizes given to the SetScaled methods are unscaled; setFixedHeight is plain Qt and needs the
// scaled value.
BasicDpiAwareWidget<QLabel> *NewSectionHeader(QWidget *parent, const QString &text)
{
    auto *header = new BasicDpiAwareWidget<QLabel>(parent);
    header->setText(text);
    header->SetScaledContentsMargins(15, 0, 0, 0);
    header->setFixedHeight(ScaleTruncated(30, header->GetDpiScale()));
    header->setStyleSheet(QStringLiteral("color: rgb(139, 152, 171);"));
    QFont font = PixelFont(15);
    font.setWeight(75);
    header->SetScaledFont(font);
    header->hide();
    return header;
}

} // namespace

TLMessageTipCreateTypeItem::TLMessageTipCreateTypeItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label(new TLLabel(this))
    , arrow_button(new BasicDpiAwareWidget<QPushButton>(this))
{
    // Registered so that the struct can also travel through queued signal connections.
    qRegisterMetaType<TipTypeCreateStruct>("TipTypeCreateStruct");
    name_label->setMinimumHeight(ScaleTruncated(50, dpi_scale_));
    name_label->setAlignment(Qt::AlignVCenter);
    // A starting width only; resizeEvent replaces it with one taken from the row's real width.
    name_label->setFixedWidth(ScaleTruncated(500, dpi_scale_));
    name_label->setWordWrap(true);
    name_label->setTextFormat(Qt::PlainText);
    name_label->setFont(PixelFont(ScaleTruncated(15, dpi_scale_)));
    name_label->setCursor(Qt::PointingHandCursor);
    arrow_button->SetScaledFixedSize(10, 10);
    arrow_button->SetScaledIconSize(QSize(10, 10));
    arrow_button->setObjectName(QStringLiteral("msg_list_icon"));
    arrow_button->setFocusPolicy(Qt::NoFocus);
    arrow_button->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout();
    row->addSpacing(ScaleTruncated(30, dpi_scale_));
    row->addWidget(name_label);
    row->addWidget(arrow_button, 0, Qt::AlignRight | Qt::AlignVCenter);
    row->addSpacing(ScaleTruncated(5, dpi_scale_));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(NewTipRule(this, true, "background-color: rgb(218, 218, 218)"));
    connect(name_label, &TLLabel::clicked, this, &TLMessageTipCreateTypeItem::onTipTypeCreate);
    connect(arrow_button, &QPushButton::clicked, this, &TLMessageTipCreateTypeItem::onTipTypeCreate);
}

TLMessageTipCreateTypeItem::~TLMessageTipCreateTypeItem() = default;

// The name is wrapped to the row's present width, which may still be a default one before layout;
// resizeEvent wraps it again later.
void TLMessageTipCreateTypeItem::SetTypeInfo(const TipTypeCreateStruct &info)
{
    type_info = info;
    ShowName(static_cast<int>(width() / dpi_scale_));
}

// Takes the row width in unscaled units and measures with the unscaled 15 pixel font, so both
// sides of the comparison are in the same units. The label is the row less 50; the further 5 wraps
// the text a little narrower than that, to leave room before the label's own word wrap would break
// a line again.
void TLMessageTipCreateTypeItem::ShowName(int width)
{
    name_label->setText(WrapWordsToWidth(type_info.type_name, PixelFont(15), width - 50 - 5));
}

void TLMessageTipCreateTypeItem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // At a scale of 1.5 a row 900 pixels wide gives w = 600: the label becomes 550 units, or 825
    // pixels, and the text is wrapped at 545 units.
    const int w = static_cast<int>(event->size().width() / dpi_scale_);
    // The 50 covers the 30 on the left, the 10 of the arrow and the 5 on the right, with 5 over. A
    // row narrower than that would give a negative width, which qMax turns into 0.
    name_label->setFixedWidth(ScaleTruncated(qMax(0, w - 50), dpi_scale_));
    ShowName(w);
}

void TLMessageTipCreateTypeItem::onTipTypeCreate()
{
    emit SigTipTypeCreate(type_info);
}

TLMessageTipCreateTypeList::TLMessageTipCreateTypeList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , back_button(new BasicButton(4, 0))
    , back_label(new TLLabel())
    , tip_rows_layout_(new QVBoxLayout())
    , bully_rows_layout_(new QVBoxLayout())
{
    qRegisterMetaType<TipTypeCreateStruct>("TipTypeCreateStruct");
    auto *bar = new QWidget(this);
    bar->setFixedHeight(ScaleTruncated(35, dpi_scale_));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    auto *overlay = new BasicOverlayLayout(bar);
    back_button->setFixedSize(ScaleRounded(25, dpi_scale_), ScaleRounded(12, dpi_scale_));
    // The pixmap is kept at twice the icon's height, 24 pixels for a 12 pixel icon at scale 1, and
    // is shrunk to the icon size when painted.
    back_button->setIcon(QIcon(QPixmap(QStringLiteral(":/message/back_to_report_list.png"))
                                   .scaledToHeight(ScaleRounded(12, dpi_scale_) * 2, Qt::SmoothTransformation)));
    back_button->setIconSize(QSize(ScaleRounded(12, dpi_scale_), ScaleRounded(12, dpi_scale_)));
    back_button->setStyleSheet(QStringLiteral("border: none;"));
    back_button->setCursor(Qt::PointingHandCursor);
    back_label->setText(tr("Report List"));
    back_label->setFixedWidth(ScaleTruncated(80, dpi_scale_));
    back_label->setFont(PixelFont(ScaleTruncated(14, dpi_scale_)));
    back_label->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
    back_label->setCursor(Qt::PointingHandCursor);
    auto *title = new QLabel(tr("Select a Report Type"));
    title->setFont(PixelFont(ScaleTruncated(14, dpi_scale_)));
    title->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    overlay->addWidget(back_button);
    overlay->setAlignment(back_button, Qt::AlignLeft | Qt::AlignVCenter);
    overlay->addWidget(back_label);
    overlay->setAlignment(back_label, Qt::AlignLeft | Qt::AlignVCenter);
    overlay->SetWidgetOffset(back_label, 25);
    overlay->addWidget(title);
    overlay->setAlignment(title, Qt::AlignCenter);

    bully_header = NewSectionHeader(this, tr("Bully"));
    tip_header = NewSectionHeader(this, tr("Tip"));
    for (QVBoxLayout *layout : {tip_rows_layout_, bully_rows_layout_}) {
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto *content = new QWidget();
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(ScaleTruncated(10, dpi_scale_));
    contentLayout->setContentsMargins(0, ScaleTruncated(20, dpi_scale_), 0, 0);
    contentLayout->addWidget(bully_header);
    contentLayout->addLayout(bully_rows_layout_);
    contentLayout->addWidget(tip_header);
    contentLayout->addLayout(tip_rows_layout_);
    contentLayout->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setAutoFillBackground(true);
    scroll->setStyleSheet(QStringLiteral("background-color: white; border: none;"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(scroll);
    connect(back_label, &TLLabel::clicked, this, &TLMessageTipCreateTypeList::SigBacktoReportList);
    connect(back_button, &QPushButton::clicked, this, &TLMessageTipCreateTypeList::SigBacktoReportList);
}

TLMessageTipCreateTypeList::~TLMessageTipCreateTypeList() = default;

void TLMessageTipCreateTypeList::AddTipType(const TipTypeCreateStruct &info)
{
    AddType(info, tip_rows_layout_, &tip_rows);
}

void TLMessageTipCreateTypeList::AddBullyType(const TipTypeCreateStruct &info)
{
    AddType(info, bully_rows_layout_, &bully_rows);
}

void TLMessageTipCreateTypeList::AddType(const TipTypeCreateStruct &info, QVBoxLayout *layout,
                                         QList<TLMessageTipCreateTypeItem *> *rows)
{
    auto *row = new TLMessageTipCreateTypeItem(this);
    connect(row, &TLMessageTipCreateTypeItem::SigTipTypeCreate, this, &TLMessageTipCreateTypeList::SigTipTypeCreate);
    // Has to come before the sort below, which reads type_info.
    row->SetTypeInfo(info);
    layout->addWidget(row);
    rows->append(row);
    // A box layout shows widgets in the order they were added, so the rows are all taken out and
    // put back in sorted order.
    for (TLMessageTipCreateTypeItem *r : qAsConst(*rows))
        layout->removeWidget(r);
    // Letter case does not count, and rows with equal keys keep the order they were added in:
    // "Vandalism" followed by "vandalism" stays that way.
    std::stable_sort(rows->begin(), rows->end(), [](TLMessageTipCreateTypeItem *a, TLMessageTipCreateTypeItem *b) {
        return ToPinyin(a->type_info.type_name.toLower()) < ToPinyin(b->type_info.type_name.toLower());
    });
    for (TLMessageTipCreateTypeItem *r : qAsConst(*rows))
        layout->addWidget(r);
}

void TLMessageTipCreateTypeList::ClearTipTypes()
{
    ClearTypes(tip_rows_layout_, &tip_rows);
}

void TLMessageTipCreateTypeList::ClearBullyTypes()
{
    ClearTypes(bully_rows_layout_, &bully_rows);
}

// Leaves the section empty for a refill. deleteLater keeps a row alive if the clear was reached
// from that row's own click signal.
void TLMessageTipCreateTypeList::ClearTypes(QVBoxLayout *layout, QList<TLMessageTipCreateTypeItem *> *rows)
{
    for (TLMessageTipCreateTypeItem *row : qAsConst(*rows)) {
        layout->removeWidget(row);
        row->deleteLater();
    }
    rows->clear();
}

// Acts as a click on the matching row would. A name found in both sections gives the Tip row only,
// and a name found in neither emits nothing.
void TLMessageTipCreateTypeList::SelectTypeByName(const QString &name)
{
    const QString wanted = name.toLower();
    for (const QList<TLMessageTipCreateTypeItem *> *rows : {&tip_rows, &bully_rows}) {
        for (TLMessageTipCreateTypeItem *row : *rows) {
            if (row->type_info.type_name.toLower() == wanted) {
                emit SigTipTypeCreate(row->type_info);
                // Leaving at once also keeps the loop off a list that a receiver of the signal may
                // have cleared.
                return;
            }
        }
    }
}
