/*
 * Builds the alert window's widgets inside the given content widget: tabs and trees on the left,
 * the matching page on the right, and a busy film laid over both. The tab ids, the left pages and
 * the right pages share one numbering, 0 for alerts and 1 for alert groups, and a click on a tab
 * switches both stacks by that number. After the switch the change is passed on as a signal.
 * Filling the trees, the alert list and the member table is left to the users of these widgets.
 */
#include "ui_alert.h"

#include "org_middle_space_line.h"
#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_basic_tree_widget.h"
#include "tl_busy_film.h"
#include "tl_data_loading.h"
#include "tl_dpi_scale.h"
#include "tl_rich_text_tool_tip.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

const QString kChosenTab = QStringLiteral("border:none;background-color:transparent;color:rgb(5,153,233)");
const QString kOtherTab = QStringLiteral("border:none;background-color:transparent;color:rgb(123,123,123)");
const QString kLine = QStringLiteral("background-color: rgb(219, 219, 219)");
const QString kHeader = QStringLiteral("border:none;background-color:transparent;color:rgb(123,123,123)");

QFont PixelFont(const QWidget *widget, int pixels, double scale)
{
    QFont font = widget->font();
    // A pixel size, not a point size, so the text follows the same scale factor as the fixed
    // widths and heights around it.
    font.setPixelSize(ScaleTruncated(pixels, scale));
    return font;
}

QWidget *Line(double scale)
{
    auto *line = new QWidget;
    line->setFixedHeight(ScaleTruncated(2, scale));
    line->setStyleSheet(kLine);
    return line;
}

QLabel *Header(const QString &text, double scale)
{
    // The label is also used as a container: its centred text is the heading, and the caller may
    // install a row of buttons on top of it.
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("action_label"));
    label->setFixedHeight(ScaleTruncated(45, scale));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(PixelFont(label, 14, scale));
    label->setStyleSheet(kHeader);
    return label;
}

BasicTreeWidget *Tree(double scale)
{
    auto *tree = new BasicTreeWidget;
    tree->setColumnCount(2);
    // The second column is never seen, but its items keep whatever data is put in them.
    tree->setColumnHidden(1, true);
    tree->setFont(PixelFont(tree, 15, scale));
    return tree;
}

} // namespace

UI_Alert::UI_Alert(QWidget *content, QObject *parent)
    : QObject(parent)
{
    // Read once, so the sizes computed below all use the same factor.
    const double scale = GetDpiScaleFactor();
    tabGroup = new QButtonGroup(this);
    alertTabBtn = new QPushButton(tr("Alert"));
    alertGroupTabBtn = new QPushButton(tr("Alert Group"));
    for (QPushButton *tab : {alertTabBtn, alertGroupTabBtn}) {
        tab->setFont(PixelFont(tab, 14, scale));
        tab->setCursor(Qt::PointingHandCursor);
        // Keeps a click on a tab from taking the keyboard focus away from another widget.
        tab->setFocusPolicy(Qt::NoFocus);
    }
    // The buttons are not checkable; the style alone marks the chosen tab. The first tab starts as
    // chosen, in line with the stacks, which open on page 0.
    alertTabBtn->setStyleSheet(kChosenTab);
    alertGroupTabBtn->setStyleSheet(kOtherTab);
    // The ids are used directly as page indexes, so they must follow the order in which pages are
    // added to leftStack and rightStack.
    tabGroup->addButton(alertTabBtn, 0);
    tabGroup->addButton(alertGroupTabBtn, 1);
    createGroupBtn = new QPushButton;
    createGroupBtn->setObjectName(QStringLiteral("create_notice_group_btn"));
    createGroupBtn->setFixedSize(ScaleTruncated(18, scale), ScaleTruncated(18, scale));
    SetRichTextToolTip(createGroupBtn, tr("Create Alert Group"));
    createGroupBtn->setCursor(Qt::PointingHandCursor);
    createGroupBtn->setFocusPolicy(Qt::NoFocus);
    // Belongs to the alert group tab, so it starts hidden and tabChanged shows it.
    createGroupBtn->hide();

    auto *tabBar = new QWidget;
    tabBar->setFixedHeight(ScaleTruncated(45, scale));
    auto *tabRow = new QHBoxLayout(tabBar);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(0);
    tabRow->addSpacing(ScaleTruncated(15, scale));
    tabRow->addWidget(alertTabBtn);
    tabRow->addSpacing(ScaleTruncated(30, scale));
    tabRow->addWidget(alertGroupTabBtn);
    // The stretch takes up the free width and pushes the create button to the right edge.
    tabRow->addStretch();
    tabRow->addWidget(createGroupBtn, 0, Qt::AlignRight);
    tabRow->addSpacing(ScaleTruncated(10, scale));

    alertTree = Tree(scale);
    alertGroupTree = Tree(scale);
    alertGroupTree->setRootIsDecorated(false);
    alertGroupTree->setStyleSheet(QStringLiteral(
        "QTreeView::branch:closed:has-children { image: url(:/message/close_icon.png); }"
        "QTreeView::branch:open:has-children { image: url(:/message/open_icon.png); }"
        "QTreeView::item { height: 60px; } QTreeView { border: none; }"
        "QTreeView::item:hover { background-color: rgb(240, 240, 240); color: rgb(5,5,5); }"
        "QTreeView::item:selected { background-color: rgb(230, 230, 230); color: rgb(5,5,5); }"));
    // The extra page exists to give the alert tree a left margin; the group tree goes into the
    // stack without one.
    auto *alertTreePage = new QWidget;
    auto *alertTreeLayout = new QVBoxLayout(alertTreePage);
    alertTreeLayout->setContentsMargins(ScaleTruncated(10, scale), 0, 0, 0);
    alertTreeLayout->addWidget(alertTree);
    // Created without a parent; its pages get their parent widget once addLayout places the stack
    // in the left column.
    leftStack = new QStackedLayout;
    leftStack->addWidget(alertTreePage);
    leftStack->addWidget(alertGroupTree);

    auto *left = new QWidget;
    left->setFixedWidth(ScaleTruncated(300, scale));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addWidget(tabBar);
    leftLayout->addWidget(Line(scale));
    leftLayout->addLayout(leftStack);

    // Page 0: the ongoing alerts.
    ongoingLabel = Header(tr("Ongoing Alert"), scale);
    closeSirenBtn = new BasicButton(tr("Close Siren"), 0, 4);
    // The layout sits on the heading label itself, so the button shares the row with the centred
    // text and adds no height. The heading's fixed height does not come from its buttons.
    auto *ongoingRow = new QHBoxLayout(ongoingLabel);
    ongoingRow->setContentsMargins(0, 0, 0, 0);
    ongoingRow->addStretch();
    ongoingRow->addWidget(closeSirenBtn);
    ongoingRow->addSpacing(ScaleTruncated(20, scale));
    auto *listWidget = new QWidget;
    listWidget->setStyleSheet(QStringLiteral("background:white;color:black;"));
    alertListLayout = new QVBoxLayout(listWidget);
    // Keeps a short list at the top left instead of spreading its entries over the height of the
    // page.
    alertListLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    alertListLayout->setContentsMargins(ScaleTruncated(10, scale), 0, ScaleTruncated(10, scale), 0);
    alertListLayout->setSpacing(0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Together with the resizable widget below, this fits the list to the visible width, so it
    // scrolls vertically only.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setContentsMargins(2, 0, 4, 0);
    scroll->setWidgetResizable(true);
    scroll->setWidget(listWidget);
    auto *ongoingPage = new QWidget;
    auto *ongoingLayout = new QVBoxLayout(ongoingPage);
    ongoingLayout->setContentsMargins(0, 0, 0, 0);
    ongoingLayout->setSpacing(0);
    ongoingLayout->addWidget(ongoingLabel);
    ongoingLayout->addWidget(Line(scale));
    ongoingLayout->addWidget(scroll);

    // Page 1: the selected group's members.
    detailsLabel = Header(tr("Details"), scale);
    editGroupBtn = new BasicButton(tr("Edit"), 0, 4);
    deleteGroupBtn = new BasicButton(tr("Delete"), 3, 4);
    // Both buttons start hidden, as no group is selected yet; a hidden widget takes no room in the
    // row.
    editGroupBtn->hide();
    deleteGroupBtn->hide();
    auto *detailsRow = new QHBoxLayout(detailsLabel);
    detailsRow->setContentsMargins(0, 0, 0, 0);
    detailsRow->addStretch();
    detailsRow->addWidget(editGroupBtn);
    detailsRow->addSpacing(ScaleTruncated(6, scale));
    detailsRow->addWidget(deleteGroupBtn);
    detailsRow->addSpacing(ScaleTruncated(10, scale));
    auto *loadingPage = new QWidget;
    // The spinner gets a page of its own, so that swapping the stack's page replaces the whole
    // table while members load.
    memberLoading = new TLDataLoading(0, 0, 60, 60, loadingPage, false);
    auto *loadingLayout = new QVBoxLayout(loadingPage);
    loadingLayout->addWidget(memberLoading, 0, Qt::AlignCenter);
    memberTable = new BasicDpiAwareWidget<QTableWidget>;
    memberTable->setColumnCount(2);
    memberTable->setColumnWidth(0, ScaleTruncated(20, scale));
    // The narrow first column keeps its fixed width and the second takes the rest of the row. The
    // setting works although the header is hidden on the next line.
    memberTable->horizontalHeader()->setStretchLastSection(true);
    memberTable->horizontalHeader()->hide();
    memberTable->verticalHeader()->hide();
    memberTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    memberTable->setFocusPolicy(Qt::NoFocus);
    memberTable->setShowGrid(false);
    memberTable->setStyleSheet(QStringLiteral("border: none;"));
    memberTable->setFont(PixelFont(memberTable, 14, scale));
    memberStack = new QStackedLayout;
    memberStack->addWidget(loadingPage);
    memberStack->addWidget(memberTable);
    // Page 0 is the loading page and 1 the table. The table is shown from the start, so the
    // spinner appears only when a load switches to it.
    memberStack->setCurrentIndex(1);
    auto *detailsPage = new QWidget;
    auto *detailsLayout = new QVBoxLayout(detailsPage);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    detailsLayout->setSpacing(0);
    detailsLayout->addWidget(detailsLabel);
    detailsLayout->addWidget(Line(scale));
    detailsLayout->addLayout(memberStack);

    rightStack = new QStackedLayout;
    // The same order as the left stack: ongoing alerts at 0, group details at 1.
    rightStack->addWidget(ongoingPage);
    rightStack->addWidget(detailsPage);

    auto *main = new QWidget;
    auto *mainLayout = new QHBoxLayout(main);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, ScaleTruncated(10, scale));
    mainLayout->addWidget(left);
    mainLayout->addWidget(new OrgMiddleSpaceLine(nullptr));
    mainLayout->addLayout(rightStack);

    // Hidden until a request is being sent. It is added to the overlay after the main widget and
    // is centred over it.
    sendingShadow = new TLMessageTipRoportFramShadow(nullptr);
    sendingShadow->hide();
    auto *overlay = new BasicOverlayLayout(content);
    overlay->addWidget(main);
    overlay->addWidget(sendingShadow);
    overlay->setAlignment(sendingShadow, Qt::AlignCenter);

    // The signal comes from clicks only. Code that wants another tab has to click the button or
    // switch the two stacks and call tabChanged itself.
    connect(tabGroup, &QButtonGroup::idClicked, this, [this](int index) {
        rightStack->setCurrentIndex(index);
        leftStack->setCurrentIndex(index);
        // The pages and the look of the tabs are updated before the signal goes out, so its slots
        // find the new tab already in place.
        tabChanged(index);
        emit tabIndexChanged(index);
    });
}

UI_Alert::~UI_Alert() = default;

void UI_Alert::tabChanged(int index)
{
    // Changes only the look of the tab bar and leaves both stacks alone. Any index other than 0 is
    // treated as the alert group tab.
    createGroupBtn->setVisible(index != 0);
    alertTabBtn->setStyleSheet(index == 0 ? kChosenTab : kOtherTab);
    alertGroupTabBtn->setStyleSheet(index == 0 ? kOtherTab : kChosenTab);
}
