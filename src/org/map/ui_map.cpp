#include "ui_map.h"

#include "map_image_view.h"
#include "org_middle_space_line.h"
#include "tl_basic_tree_widget.h"
#include "directory/ui_sync.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QWidget *Separator(double scale)
{
    auto *line = new QWidget();
    line->setFixedHeight(ScaleTruncated(2, scale));
    line->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));
    return line;
}

} // namespace

UI_Map::UI_Map(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , title_label_(new BasicDpiAwareWidget<QLabel>(tr("Maps")))
    , tree_(new BasicTreeWidget())
    , sync_bar_(new UI_Sync(0))
    , image_view_(new MapImageView())
{
    const double scale = dpi_scale_;

    title_label_->setFixedHeight(ScaleTruncated(45, scale));
    title_label_->setAlignment(Qt::AlignCenter);
    QFont title_font = title_label_->font();
    title_font.setPixelSize(14);
    title_label_->SetScaledFont(title_font);
    title_label_->setStyleSheet(QStringLiteral("color:rgb(123,123,123)"));

    tree_->setColumnCount(2);
    tree_->setColumnHidden(1, true);
    QFont tree_font = tree_->font();
    tree_font.setPixelSize(15);
    tree_->SetScaledFont(tree_font);

    auto *left = new QWidget();
    left->setFixedWidth(ScaleTruncated(300, scale));
    auto *left_layout = new QVBoxLayout(left);
    left_layout->setSpacing(0);
    left_layout->setContentsMargins(0, 0, 0, 0);
    left_layout->addWidget(title_label_);
    left_layout->addWidget(Separator(scale));
    left_layout->addWidget(sync_bar_);
    auto *tree_row = new QHBoxLayout();
    tree_row->setContentsMargins(ScaleTruncated(10, scale), 0, 0, 0);
    tree_row->addWidget(tree_);
    left_layout->addLayout(tree_row);

    auto *right = new QWidget();
    auto *right_layout = new QVBoxLayout(right);
    right_layout->setSpacing(0);
    right_layout->setContentsMargins(0, 0, 0, 0);
    right_layout->addSpacing(ScaleTruncated(45, scale));
    right_layout->addWidget(Separator(scale));
    image_view_->setContentsMargins(0, 0, 0, 0);
    right_layout->addWidget(image_view_, 1);
    // Keeps the heading at the top while the viewer is hidden.
    right_layout->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, ScaleTruncated(10, scale));
    layout->addWidget(left);
    layout->addWidget(new OrgMiddleSpaceLine());
    layout->addWidget(right, 1);
}

UI_Map::~UI_Map() = default;
