/*
 * Builds the widgets of the Roster window inside a given content widget and keeps the visibility
 * of its trees and tools in step with the chosen tab. The constructor makes just the sync bar; the
 * other widget pointers are null until setupUi has run, so setupUi comes before every other call.
 * A tab click first switches the page of the stacked layout and then reaches tabChanged, which
 * corrects what is shown. tabChanged and the two tree setters share the empty flags and the
 * current tab index, so a tree may be filled before or after its tab is chosen.
 */
#include "ui_roster.h"

#include "org_middle_space_line.h"
#include "org_window_frame.h"
#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_basic_tree_widget.h"
#include "tl_busy_film.h"
#include "tl_dpi_scale.h"
#include "tl_rich_text_tool_tip.h"
#include "directory/ui_sync.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

const QString kLineStyle = QStringLiteral("background-color: rgb(219, 219, 219)");
const QString kTabOn = QStringLiteral("border:none;background-color:transparent;color:rgb(5,153,233)");
const QString kTabOff = QStringLiteral("border:none;background-color:transparent;color:rgb(123,123,123)");

// The font is a copy, so it has to be set back on the widget. The size is rounded, not cut: 14 at
// a scale of 1.25 is 17.5 and becomes 18.
void SetPixelFont(QWidget *widget, int pixels, double scale)
{
    QFont font = widget->font();
    font.setPixelSize(qRound(pixels * scale));
    widget->setFont(font);
}

// The tab is not made checkable here; which one is chosen shows through kTabOn and kTabOff, which
// tabChanged swaps.
QPushButton *MakeTab(double scale)
{
    auto *tab = new BasicDpiAwareWidget<QPushButton>();
    tab->setFlat(true);
    tab->setCursor(Qt::PointingHandCursor);
    SetPixelFont(tab, 14, scale);
    return tab;
}

BasicTreeWidget *MakeTree(double scale)
{
    auto *tree = new BasicTreeWidget();
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    SetPixelFont(tree, 15, scale);
    return tree;
}

} // namespace

// The sync bar exists before setupUi, so callers can reach it early; it gets its parent when
// setupUi adds it to the left pane.
UI_Roster::UI_Roster()
    : syncBar(new UI_Sync(0))
{
}

UI_Roster::~UI_Roster() = default;

void UI_Roster::setupUi(QWidget *content)
{
    const double scale = GetDpiScaleFactor();
    auto scaled = [scale](int value) { return ScaleTruncated(value, scale); };

    auto *overlay = new BasicOverlayLayout(content);
    auto *main = new QWidget();
    loading = new TLMessageTipRoportFramShadow(nullptr);
    overlay->addWidget(main);
    overlay->addWidget(loading);
    overlay->setAlignment(loading, Qt::AlignCenter);
    loading->hide();

    // Left pane: heading with the days box, tabs, sync bar, the two trees.
    titleLabel = new QLabel();
    titleLabel->setFixedHeight(scaled(45));
    titleLabel->setAlignment(Qt::AlignCenter);
    SetPixelFont(titleLabel, 14, scale);
    titleLabel->setStyleSheet(QStringLiteral("color:rgb(123,123,123)"));
    auto *days = new BasicDpiAwareWidget<QComboBox>();
    daysBox = days;
    daysBox->setMaximumSize(scaled(180), scaled(25));
    daysBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    SetPixelFont(daysBox, 12, scale);
    daysBox->setCursor(Qt::PointingHandCursor);
    // The padding is the box's own: a sheet without a selector would pad
    // its drop-down list too and cut the longer day names there.
    daysBox->setStyleSheet(QStringLiteral("QComboBox { padding-left: 10px;padding-right: 10px; }"));
    SetRichTextToolTip(daysBox, tr("Choose Date Type"));
    // Hidden until tabChanged or the window's owner shows it; a box without entries has nothing to
    // choose.
    daysBox->hide();
    auto *leftHeader = new QWidget();
    leftHeader->setFixedHeight(scaled(45));
    auto *leftHeaderLayout = new QHBoxLayout(leftHeader);
    leftHeaderLayout->setSpacing(0);
    leftHeaderLayout->setContentsMargins(0, 0, 0, 0);
    leftHeaderLayout->addSpacing(scaled(15));
    leftHeaderLayout->addWidget(titleLabel, 1);
    leftHeaderLayout->addWidget(daysBox);
    leftHeaderLayout->addSpacing(scaled(10));

    teacherTab = MakeTab(scale);
    gradeTab = MakeTab(scale);
    // These first styles must agree with current_tab_ starting at 0, because tabChanged does not
    // run until a tab is clicked.
    teacherTab->setStyleSheet(kTabOn);
    gradeTab->setStyleSheet(kTabOff);
    tabGroup = new QButtonGroup(this);
    // The ids are also the page indexes of treePages: 0 is the By Teacher tree, 1 the By Grade
    // tree. A change of order in one place needs the same change in the other, since idClicked
    // feeds setCurrentIndex directly.
    tabGroup->addButton(teacherTab, 0);
    tabGroup->addButton(gradeTab, 1);
    tabBar = new QWidget();
    tabBar->setFixedHeight(scaled(40));
    auto *tabLayout = new QHBoxLayout(tabBar);
    tabLayout->setSpacing(0);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->addStretch();
    tabLayout->addWidget(teacherTab);
    tabLayout->addStretch();
    auto *divider = new QWidget();
    divider->setFixedSize(scaled(1), scaled(20));
    divider->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224);"));
    tabLayout->addWidget(divider);
    tabLayout->addStretch();
    tabLayout->addWidget(gradeTab);
    tabLayout->addStretch();

    periodTree = MakeTree(scale);
    gradeTree = MakeTree(scale);
    // The first page added becomes the current one, which matches current_tab_ being 0. The trees
    // get their parent when this layout is added to the one of treeBox below.
    treePages = new QStackedLayout();
    treePages->addWidget(periodTree);
    treePages->addWidget(gradeTree);
    auto *treeBox = new QWidget();
    auto *treeBoxLayout = new QVBoxLayout(treeBox);
    treeBoxLayout->setContentsMargins(scaled(10), 0, 0, 0);
    treeBoxLayout->addLayout(treePages);

    auto *left = new QWidget();
    left->setFixedWidth(scaled(300));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(leftHeader);
    leftLayout->addWidget(MakeOrgLine(nullptr, scaled(2), kLineStyle));
    leftLayout->addWidget(tabBar);
    leftLayout->addWidget(syncBar);
    leftLayout->addWidget(treeBox, 1);

    // Right pane: Select All and the section link, the students, Submit.
    selectAll = new QCheckBox();
    selectAll->setObjectName(QStringLiteral("common_check_box"));
    SetPixelFont(selectAll, 14, scale);
    // Both %1 places take the one argument, so the box to tick stays square at any scale. The
    // object name in the selector ties the rule to this check box.
    selectAll->setStyleSheet(
        QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }").arg(scaled(14)));
    sectionLink = new QLabel();
    sectionLink->setFixedWidth(scaled(500));
    sectionLink->setWordWrap(true);
    sectionLink->setAlignment(Qt::AlignCenter);
    sectionLink->setTextFormat(Qt::RichText);
    SetPixelFont(sectionLink, 14, scale);
    sectionLink->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color:#0E71FF;"));
    auto *rightHeader = new QWidget();
    // The same 45 as the left header, so the separator lines below the two headers meet at one
    // height.
    rightHeader->setFixedHeight(scaled(45));
    auto *rightHeaderLayout = new QHBoxLayout(rightHeader);
    rightHeaderLayout->setSpacing(0);
    rightHeaderLayout->setContentsMargins(0, 0, 0, 0);
    rightHeaderLayout->addSpacing(scaled(10));
    rightHeaderLayout->addWidget(selectAll);
    rightHeaderLayout->addStretch();
    rightHeaderLayout->addWidget(sectionLink);
    rightHeaderLayout->addStretch();
    // The stretches on both sides of the link are equal, so it is centred between the check box
    // and this margin; without the margin it would sit further to the right.
    rightHeaderLayout->addSpacing(scaled(90));

    studentList = new QWidget();
    studentList->setStyleSheet(QStringLiteral("background-color:white;"));
    studentLayout = new QVBoxLayout(studentList);
    studentLayout->setSpacing(0);
    studentLayout->setContentsMargins(scaled(10), 0, scaled(10), 0);
    studentLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *scroll = new QScrollArea();
    scroll->setContentsMargins(scaled(20), 0, 0, 0);
    scroll->setStyleSheet(QStringLiteral("border:none;"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list follows the width of the viewport. With the horizontal bar off, a row whose minimum
    // width is larger has no bar to bring its end into view.
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    scroll->setWidget(studentList);

    submitButton = new BasicButton(0, 4);
    QPalette palette = submitButton->palette();
    palette.setColor(QPalette::ButtonText, Qt::white);
    submitButton->setPalette(palette);
    bottomBar = new QWidget();
    bottomBar->setFixedHeight(scaled(70));
    auto *bottomLayout = new QHBoxLayout(bottomBar);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addStretch();
    bottomLayout->addWidget(submitButton);
    bottomLayout->addStretch();

    auto *right = new QWidget();
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setSpacing(0);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(rightHeader);
    rightLayout->addWidget(MakeOrgLine(nullptr, scaled(2), kLineStyle));
    rightLayout->addWidget(scroll, 1);
    rightLayout->addWidget(bottomBar);

    auto *mainLayout = new QHBoxLayout(main);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, scaled(10));
    mainLayout->addWidget(left);
    mainLayout->addWidget(new OrgMiddleSpaceLine());
    mainLayout->addWidget(right, 1);

    // The order of these two connections matters, as slots run in the order they were connected.
    // Switching the page shows its tree even when that tree is empty; tabChanged runs afterwards
    // and hides it again.
    connect(tabGroup, &QButtonGroup::idClicked, treePages, &QStackedLayout::setCurrentIndex);
    connect(tabGroup, &QButtonGroup::idClicked, this, &UI_Roster::tabChanged);

    titleLabel->setText(tr("Roster"));
    teacherTab->setText(tr("By Teacher"));
    gradeTab->setText(tr("By Grade"));
    selectAll->setText(tr("Select All"));
    submitButton->setText(tr("Submit"));
}

// Leaving By Teacher hides the Submit bar and Select All, and coming back does not show them: that
// takes a call of setStudentToolsVisible. The section link is left as it is. A direct call of this
// slot does not switch the tree page, which is done by the other idClicked connection.
void UI_Roster::tabChanged(int index)
{
    if (index == 1) {
        daysBox->hide();
        bottomBar->hide();
        selectAll->hide();
    } else {
        // An empty days box stays hidden on By Teacher as well.
        daysBox->setVisible(daysBox->count() > 0);
    }
    current_tab_ = index;
    teacherTab->setStyleSheet(index == 0 ? kTabOn : kTabOff);
    gradeTab->setStyleSheet(index == 0 ? kTabOff : kTabOn);
    if (index == 0)
        periodTree->setVisible(!period_tree_empty_);
    else
        gradeTree->setVisible(!grade_tree_empty_);
}

// Hiding takes effect at once, but showing waits for the tab, as a tree that is not the current
// page would appear along with the other one. With By Grade chosen, setPeriodTreeEmpty(false) just
// stores the flag, and the next click on By Teacher shows the tree from it.
void UI_Roster::setPeriodTreeEmpty(bool empty)
{
    period_tree_empty_ = empty;
    if (empty || current_tab_ == 0)
        periodTree->setVisible(!empty);
}

// Mirrors setPeriodTreeEmpty; an index other than 0 counts as By Grade.
void UI_Roster::setGradeTreeEmpty(bool empty)
{
    grade_tree_empty_ = empty;
    if (empty || current_tab_ != 0)
        gradeTree->setVisible(!empty);
}

// The current tab is not looked at here, so the caller decides whether the tools suit it.
void UI_Roster::setStudentToolsVisible(bool visible)
{
    bottomBar->setVisible(visible);
    selectAll->setVisible(visible);
    sectionLink->setVisible(visible);
}
