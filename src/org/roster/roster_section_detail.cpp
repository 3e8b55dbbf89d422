/*
 * Builds a fixed-size window that stacks name and value rows from top to bottom. The caller
 * creates the window, then calls addItem once per row; each row becomes a child of the content
 * widget through the layout, which is also how items() finds it again. The window keeps no list of
 * its own and disposes of itself when its frame asks to close.
 */
#include "roster_section_detail.h"

#include "org_window_frame.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kValueWidth = 230;

} // namespace

// The labels, and the line below them, are created without a parent; installing the outer layout
// on this widget and adding them to it gives them one.
RosterSectionItem::RosterSectionItem(const QString &name, const QString &value, QWidget *parent)
    : QWidget(parent)
    , name_label_(new QLabel(name))
    , value_label_(new QLabel())
{
    const double scale = GetDpiScaleFactor();
    auto scaled = [scale](int v) { return ScaleTruncated(v, scale); };
    name_label_->setTextFormat(Qt::PlainText);
    name_label_->setFixedHeight(scaled(20));
    name_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont nameFont = name_label_->font();
    nameFont.setPixelSize(qRound(14 * scale));
    name_label_->setFont(nameFont);

    value_label_->setTextFormat(Qt::PlainText);
    value_label_->setFixedHeight(scaled(20));
    value_label_->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84);"));
    value_label_->setMinimumWidth(scaled(kValueWidth));
    value_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont valueFont = value_label_->font();
    valueFont.setPixelSize(qRound(12 * scale));
    value_label_->setFont(valueFont);
    // The cut is measured in unscaled units: a 12 px font against kValueWidth. At scale 2 the
    // label has a 24 px font and at least 460 px, the same proportion, so the text ends at about
    // the same letter.
    QFont measure = valueFont;
    measure.setPixelSize(12);
    value_label_->setText(ElideTextToWidth(value, kValueWidth, measure));
    SetRichTextToolTip(value_label_, value);

    auto *row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(name_label_);
    row->addSpacing(scaled(20));
    row->addWidget(value_label_, 1);
    QWidget *line = MakeOrgLine(nullptr, scaled(1), QStringLiteral("background-color: rgb(219, 219, 219)"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addSpacing(scaled(5));
    layout->addWidget(line);
}

RosterSectionItem::~RosterSectionItem() = default;

RosterSectionDetail::RosterSectionDetail(QWidget *parent)
    : BasicWidget(parent, false, true, true, DefaultDialogMetrics())
    , layout_(new QVBoxLayout(GetContentWidget()))
{
    // A widget with a parent would otherwise be embedded in it; the Window flag makes it a
    // top-level window that still belongs to the parent.
    setWindowFlags(windowFlags() | Qt::Window);
    setWindowModality(Qt::WindowModal);
    SetTitle(tr("Section Details"));
    SetFrameFixedSize(400, 460);
    const double scale = GetDpiScale();
    layout_->setSpacing(ScaleTruncated(10, scale));
    layout_->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(5, scale), ScaleTruncated(20, scale),
                                ScaleTruncated(20, scale));
    layout_->setAlignment(Qt::AlignTop);
    connect(this, &BasicWidget::CloseWnd, this, &RosterSectionDetail::onCloseWnd);
}

RosterSectionDetail::~RosterSectionDetail() = default;

void RosterSectionDetail::addItem(const QString &name, const QString &value)
{
    layout_->addWidget(new RosterSectionItem(name, value));
}

QList<RosterSectionItem *> RosterSectionDetail::items() const
{
    // Direct children only, so that nothing nested inside a row is searched. Rows must stay
    // immediate children of the content widget to be listed.
    return GetContentWidget()->findChildren<RosterSectionItem *>(QString(), Qt::FindDirectChildrenOnly);
}

void RosterSectionDetail::onCloseWnd()
{
    // Deletion is deferred because this slot runs while the window is still emitting CloseWnd.
    // Pointers to the window go stale once control returns to the event loop.
    close();
    deleteLater();
}
