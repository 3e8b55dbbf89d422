/*
 * Builds the scrolling page of two sections and gives the report-type items their names and order.
 * The constructor creates both headers hidden and both item layouts empty; the templates in the
 * header fill them. A new item gets its spelling from DisplayName and its width and text from
 * SetItemName. Only then can it be sorted, because TipTypeItemLessThan reads the text back from
 * the label.
 */
#include "tl_tip_type_list_base.h"

#include "tl_label.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace {

BasicDpiAwareWidget<QLabel> *NewHeader(QWidget *parent, const QString &text, TLLabel **link)
{
    auto *header = new BasicDpiAwareWidget<QLabel>(parent);
    header->setText(text);
    header->SetScaledContentsMargins(15, 0, 0, 0);
    header->setFixedHeight(ScaleTruncated(30, header->GetDpiScale()));
    header->setStyleSheet(QStringLiteral("color: rgb(139, 152, 171);"));
    QFont font;
    font.setPixelSize(15);
    font.setWeight(75);
    header->SetScaledFont(font);
    header->hide();
    // With a null link the caller's pointer is left untouched, so tip_link and bully_link stay
    // null in a list without links.
    if (link) {
        *link = new TLLabel(header);
        (*link)->setText(QObject::tr("Mark all as read"));
        QFont linkFont;
        linkFont.setPixelSize(ScaleTruncated(12, header->GetDpiScale()));
        (*link)->setFont(linkFont);
        (*link)->setStyleSheet(QStringLiteral("color:rgb(5, 153, 233);"));
        (*link)->setCursor(Qt::PointingHandCursor);
        (*link)->hide();
        // The link has its own hidden state: showing the header does not show it.
        auto *row = new QHBoxLayout(header);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        row->addWidget(*link);
        row->addSpacing(ScaleTruncated(20, header->GetDpiScale()));
    }
    return header;
}

} // namespace

TLTipTypeListBase::TLTipTypeListBase(QWidget *parent, bool withLinks, int headerSpacing)
    : BasicDpiAwareWidget<QWidget>(parent)
    , tip_item_layout(new QVBoxLayout())
    , bully_item_layout(new QVBoxLayout())
{
    bully_header = NewHeader(this, tr("Bully"), withLinks ? &bully_link : nullptr);
    tip_header = NewHeader(this, tr("Tip"), withLinks ? &tip_link : nullptr);
    for (QVBoxLayout *layout : {bully_item_layout, tip_item_layout}) {
        // Despite its name, headerSpacing is the gap between the items of a section.
        layout->setSpacing(ScaleTruncated(headerSpacing, dpi_scale_));
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto *content = new QWidget();
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(ScaleTruncated(20, dpi_scale_));
    contentLayout->setContentsMargins(0, ScaleTruncated(20, dpi_scale_), 0, ScaleTruncated(20, dpi_scale_));
    auto addBlock = [&](QLabel *header, QVBoxLayout *items) {
        auto *block = new QVBoxLayout();
        block->setSpacing(ScaleTruncated(20, dpi_scale_));
        block->setContentsMargins(0, 0, 0, 0);
        block->addWidget(header);
        block->addLayout(items);
        contentLayout->addLayout(block);
    };
    addBlock(bully_header, bully_item_layout);
    addBlock(tip_header, tip_item_layout);
    // Keeps the sections at the top when they are shorter than the view.
    contentLayout->addStretch();

    auto *scroll = new BasicDpiAwareWidget<QScrollArea>(this);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("border: none; background-color: white;"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // QScrollArea needs the content's layout to be in place before setWidget, and takes ownership
    // of the content here.
    scroll->setWidget(content);
    auto *own = new QVBoxLayout(this);
    own->setSpacing(0);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(scroll);
}

TLTipTypeListBase::~TLTipTypeListBase() = default;

// Case is ignored and the first matching definition wins; a name without a definition comes back
// unchanged.
QString TLTipTypeListBase::DisplayName(const QString &tipName) const
{
    for (const TipDefineInfo &define : group.tip_define) {
        if (define.type.toLower() == tipName.toLower())
            return define.type;
    }
    return tipName;
}

void TLTipTypeListBase::SetItemName(TLTipTypeItemBase *item, const QString &name, int limit) const
{
    const int w = item->name_label->fontMetrics().horizontalAdvance(name);
    const double s = std::floor(item->name_label->logicalDpiX() / 96.0 * 10) / 10;
    // The text width is brought back to unscaled pixels so that limit applies before scaling. At
    // 144 dpi s is 1.5: a 150 px name gives 151 / 1.5 = 100, plus 1 is 101, and a widget scale of
    // 1.5 makes the label 151 px wide.
    int n = static_cast<int>((w + 1) / (s > 0 ? s : 1.0)) + 1;
    n = qMin(n, limit);
    item->name_label->setFixedWidth(static_cast<int>(n * item->name_label->GetDpiScale()));
    item->name_label->setText(name);
}

// Equal names compare false both ways, so the stable sort keeps their order.
bool TipTypeItemLessThan(const TLTipTypeItemBase *a, const TLTipTypeItemBase *b)
{
    return ToPinyin(a->name_label->text().trimmed().toLower()) < ToPinyin(b->name_label->text().trimmed().toLower());
}
