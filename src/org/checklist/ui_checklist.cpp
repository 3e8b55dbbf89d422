/*
 * Builds the window's widget tree once, in the constructor, and afterwards switches between the
 * two tabs and between an open and an empty detail side. A tab click goes from the button group to
 * the stacked pages and then to setCurrentIndex, which restyles the tabs and decides whether the
 * submit button shows. The number of items in step_layout_ serves as the sign that a leaf is open,
 * so rows must be in place before that decision is made. Other code fills the tree, rows and text
 * through the accessors.
 */
#include "ui_checklist.h"

#include "org_middle_space_line.h"
#include "org_window_frame.h"
#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_basic_tree_widget.h"
#include "tl_busy_film.h"
#include "directory/ui_sync.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLayoutItem>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString kLineStyle = QStringLiteral("background-color: rgb(219, 219, 219)");
const QString kTabOn = QStringLiteral("border:none;background-color:transparent;color:rgb(5,153,233)");
const QString kTabOff = QStringLiteral("border:none;background-color:transparent;color:rgb(123,123,123)");

// Returns a parentless button in the "off" style; the header layout adopts it later. It has to be
// checkable, since the exclusive group and setCurrentIndex work with the checked state.
QPushButton *MakeTab(const QString &text, double scale)
{
    auto *tab = new BasicDpiAwareWidget<QPushButton>();
    tab->setText(text);
    tab->setFlat(true);
    tab->setCheckable(true);
    QFont font = tab->font();
    font.setPixelSize(qRound(14 * scale));
    tab->setFont(font);
    tab->setStyleSheet(kTabOff);
    return tab;
}

} // namespace

// The base class is constructed before the members, so dpi_scale_ is ready for the MakeTab calls
// in this list. Widgets created here without a parent get one when the layouts below take them in.
UI_CheckList::UI_CheckList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , tree_(new BasicTreeWidget())
    , sync_bar_(new UI_Sync(0))
    , checklist_tab_(MakeTab(tr("Checklists"), dpi_scale_))
    , communication_tab_(MakeTab(tr("Communication"), dpi_scale_))
    , tabs_(new QButtonGroup(this))
    , pages_(new QStackedLayout())
    , checklist_page_(new QWidget())
    , step_layout_(new QVBoxLayout())
    , step_area_(new QScrollArea())
    , communication_text_(new QTextEdit())
    , submit_button_(new BasicButton(tr("Submit"), 0, 4))
    , busy_overlay_(new TLMessageTipRoportFramShadow(nullptr))
{
    const double scale = dpi_scale_;
    auto scaled = [scale](int value) { return ScaleTruncated(value, scale); };

    auto *title = new QLabel(tr("Checklists"));
    title->setFixedHeight(scaled(45));
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setPixelSize(qRound(14 * scale));
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color:rgb(123,123,123)"));

    tree_->setColumnCount(2);
    tree_->setColumnHidden(1, true);
    tree_->setHeaderHidden(true);
    QFont treeFont = tree_->font();
    treeFont.setPixelSize(15);
    tree_->SetScaledFont(treeFont);
    // The tree and the sync bar both start hidden; showing them is left to the code that reaches
    // them through Tree() and SyncBar().
    tree_->hide();
    sync_bar_->hide();

    auto *left = new QWidget();
    left->setFixedWidth(scaled(300));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(title);
    leftLayout->addWidget(MakeOrgLine(nullptr, scaled(2), kLineStyle));
    leftLayout->addWidget(sync_bar_);
    auto *treeRow = new QHBoxLayout();
    treeRow->setContentsMargins(scaled(10), 0, 0, 0);
    treeRow->setSpacing(0);
    treeRow->addWidget(tree_);
    leftLayout->addLayout(treeRow, 1);

    auto *header = new QLabel();
    header->setObjectName(QStringLiteral("action_label"));
    header->setFixedHeight(scaled(45));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setAlignment(Qt::AlignLeft);
    headerLayout->addSpacing(scaled(20));
    headerLayout->addWidget(checklist_tab_);
    headerLayout->addSpacing(scaled(30));
    headerLayout->addWidget(communication_tab_);
    // Exclusive means that checking one tab unchecks the other, so reading one button's state is
    // enough. The ids 0 and 1 double as page indexes and must match the order in which the pages
    // are added to pages_.
    tabs_->setExclusive(true);
    tabs_->addButton(checklist_tab_, 0);
    tabs_->addButton(communication_tab_, 1);
    checklist_tab_->setChecked(true);
    checklist_tab_->setStyleSheet(kTabOn);

    auto *stepWidget = new QWidget();
    stepWidget->setStyleSheet(QStringLiteral("background-color:white;"));
    // Until here step_layout_ belongs to no widget. It is installed before the scroll area takes
    // stepWidget, because a layout added later would leave the widget invisible until shown
    // explicitly.
    stepWidget->setLayout(step_layout_);
    step_layout_->setSpacing(0);
    step_layout_->setContentsMargins(scaled(10), 0, scaled(10), 0);
    step_layout_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    step_area_->setWidget(stepWidget);
    // Lets the step widget follow the viewport's width; with the horizontal scroll bar switched
    // off, rows have to fit that width.
    step_area_->setWidgetResizable(true);
    step_area_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    step_area_->setStyleSheet(QStringLiteral("border:none;"));
    step_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    step_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *pageLayout = new QVBoxLayout(checklist_page_);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(step_area_);
    submit_button_->setObjectName(QStringLiteral("submit_btn"));
    QPalette buttonText = submit_button_->palette();
    buttonText.setColor(QPalette::All, QPalette::ButtonText, Qt::white);
    submit_button_->setPalette(buttonText);
    auto *submitBar = new BasicDpiAwareWidget<QWidget>();
    submitBar->setFixedHeight(scaled(80));
    auto *submitLayout = new QHBoxLayout(submitBar);
    submitLayout->setContentsMargins(0, 0, 0, 0);
    submitLayout->addWidget(submit_button_, 0, Qt::AlignCenter);
    // The submit bar sits below the scroll area, not inside it, so the button stays in place while
    // the steps scroll.
    pageLayout->addWidget(submitBar);

    communication_text_->setObjectName(QStringLiteral("community_label"));
    communication_text_->setReadOnly(true);
    QFont textFont = communication_text_->font();
    textFont.setPixelSize(qRound(14 * scale));
    communication_text_->setFont(textFont);
    communication_text_->setMinimumWidth(scaled(670));
    communication_text_->setStyleSheet(QStringLiteral("border:none"));
    auto *communicationPage = new QWidget();
    auto *communicationLayout = new QHBoxLayout(communicationPage);
    communicationLayout->setContentsMargins(scaled(10), 0, 0, 0);
    communicationLayout->addWidget(communication_text_);

    // The steps page must be index 0 and the communication page index 1, the same as the tab ids.
    pages_->addWidget(checklist_page_);
    pages_->addWidget(communicationPage);

    auto *right = new QWidget();
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setSpacing(0);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(header);
    rightLayout->addWidget(MakeOrgLine(nullptr, scaled(2), kLineStyle));
    rightLayout->addLayout(pages_, 1);

    auto *content = new QWidget();
    auto *layout = new QHBoxLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft);
    layout->addWidget(left);
    layout->addWidget(new OrgMiddleSpaceLine());
    layout->addWidget(right, 1);
    // The overlay starts hidden and shares one overlay layout with the whole content, so it is
    // centred over both sides and not just over the detail.
    busy_overlay_->hide();
    auto *overlay = new BasicOverlayLayout(this);
    overlay->addWidget(content);
    overlay->addWidget(busy_overlay_);
    overlay->setAlignment(busy_overlay_, Qt::AlignCenter);

    // idClicked comes from clicks, not from setChecked, so a tab changed in code needs the page
    // switch and the restyling done by hand, as showChecklistTab does.
    connect(tabs_, &QButtonGroup::idClicked, pages_, &QStackedLayout::setCurrentIndex);
    connect(tabs_, &QButtonGroup::idClicked, this, &UI_CheckList::setCurrentIndex);
    // Starts with no leaf open. It runs last because it works on the pages, tabs and rows set up
    // above.
    setDetailVisible(false);
}

UI_CheckList::~UI_CheckList() = default;

// The index is ignored: the checked button is the source of truth, and the group has already
// updated it when idClicked arrives. With the steps tab checked but no rows, the submit button
// stays hidden.
void UI_CheckList::setCurrentIndex(int)
{
    const bool steps = checklist_tab_->isChecked();
    checklist_tab_->setStyleSheet(steps ? kTabOn : kTabOff);
    communication_tab_->setStyleSheet(steps ? kTabOff : kTabOn);
    submit_button_->setVisible(steps && step_layout_->count() > 0);
}

void UI_CheckList::showChecklistTab()
{
    checklist_tab_->setChecked(true);
    pages_->setCurrentIndex(0);
    setCurrentIndex(0);
}

// Showing changes visibility alone and returns early, leaving the rows as they are. The submit
// button is not re-evaluated here, so after filling the rows call showChecklistTab or
// setCurrentIndex.
void UI_CheckList::setDetailVisible(bool visible)
{
    checklist_page_->setVisible(visible);
    checklist_tab_->setVisible(visible);
    communication_tab_->setVisible(visible);
    if (visible)
        return;
    // takeAt passes ownership of the item to the caller, and a layout item does not own its
    // widget, so both are deleted. The widget goes first because it is reached through the item;
    // for a spacer it is null, which delete accepts. Deletion is immediate: pointers to rows
    // dangle afterwards, and a row's own signal handler must not end up here.
    while (QLayoutItem *item = step_layout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    communication_text_->clear();
}
