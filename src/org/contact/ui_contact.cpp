#include "ui_contact.h"

#include "contact_search.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_tree_widget.h"
#include "tl_dpi_scale.h"
#include "tl_subscribe_searching_ui.h"
#include "directory/ui_sync.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

const QString kChosenStyle = QStringLiteral("border:none;background-color:transparent;color:rgb(5,153,233)");
const QString kOtherStyle = QStringLiteral("border:none;background-color:transparent;color:rgb(123,123,123)");

} // namespace

UI_Contact::UI_Contact(QObject *parent)
    : QObject(parent)
    , syncBar(new UI_Sync(0, nullptr))
{
}

UI_Contact::~UI_Contact() = default;

void UI_Contact::setupUi(QWidget *list)
{
    const double scale = GetDpiScaleFactor();
    QFont treeFont = list->font();
    treeFont.setPixelSize(ScaleTruncated(15, scale));
    QFont buttonFont = list->font();
    buttonFont.setPixelSize(ScaleTruncated(14, scale));

    leftPanel = new QWidget(list);
    leftPanel->setFixedWidth(ScaleTruncated(300, scale));
    auto *listLayout = new QHBoxLayout(list);
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(leftPanel);

    categoryTree = new BasicTreeWidget(leftPanel);
    characterTree = new BasicTreeWidget(leftPanel);
    for (BasicTreeWidget *tree : {categoryTree, characterTree}) {
        tree->setColumnCount(3);
        tree->setColumnHidden(1, true);
        tree->setColumnHidden(2, true);
        tree->setFont(treeFont);
    }

    auto *tabRow = new QWidget(leftPanel);
    tabRow->setFixedHeight(ScaleTruncated(35, scale));
    categoryButton = new QPushButton(tr("By Category"), tabRow);
    azButton = new QPushButton(tr("A-Z"), tabRow);
    for (QPushButton *button : {categoryButton, azButton}) {
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(buttonFont);
        button->setFixedWidth(ScaleTruncated(120, scale));
    }
    auto *divider = new QWidget(tabRow);
    divider->setFixedSize(ScaleTruncated(1, scale), ScaleTruncated(20, scale));
    divider->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224);"));
    auto *tabLayout = new QHBoxLayout(tabRow);
    tabLayout->setSpacing(0);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->addStretch();
    tabLayout->addWidget(categoryButton);
    tabLayout->addStretch();
    tabLayout->addWidget(divider);
    tabLayout->addStretch();
    tabLayout->addWidget(azButton);
    tabLayout->addStretch();
    auto *buttons = new QButtonGroup(tabRow);
    buttons->addButton(categoryButton, 0);
    buttons->addButton(azButton, 1);
    tabChanged(0);

    auto *trees = new QStackedLayout;
    trees->addWidget(categoryTree);
    trees->addWidget(characterTree);
    auto *treeRow = new QHBoxLayout;
    treeRow->setSpacing(0);
    treeRow->setContentsMargins(ScaleTruncated(10, scale), 0, 0, 0);
    treeRow->addLayout(trees);

    syncBar->SetText(syncBar->updateText);
    syncBar->SetSyncState(false);

    listPanel = new QWidget(leftPanel);
    auto *panelLayout = new QVBoxLayout(listPanel);
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(tabRow);
    panelLayout->addWidget(syncBar);
    panelLayout->addLayout(treeRow);

    searchBox = new TLSubscribeSearchingUI(list);
    searchBox->setContentsMargins(ScaleTruncated(10, scale), 0, ScaleTruncated(10, scale), 0);
    searchResults = new ContactSearch(list);
    searchResults->hide();

    auto *line = new QWidget(leftPanel);
    line->setFixedHeight(ScaleTruncated(2, scale));
    line->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));
    auto *panel = new QVBoxLayout(leftPanel);
    panel->setSpacing(ScaleTruncated(2, scale));
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(line);
    panel->addWidget(searchBox);
    panel->addWidget(searchResults);
    panel->addWidget(listPanel);

    connect(buttons, QOverload<int>::of(&QButtonGroup::buttonClicked), trees, &QStackedLayout::setCurrentIndex);
    connect(buttons, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &UI_Contact::tabChanged);
    connect(searchBox, &TLSubscribeSearchingUI::SigSearchingInfo, this, &UI_Contact::onSearchingInfo);
}

void UI_Contact::tabChanged(int index)
{
    categoryButton->setStyleSheet(index == 0 ? kChosenStyle : kOtherStyle);
    azButton->setStyleSheet(index == 1 ? kChosenStyle : kOtherStyle);
}

void UI_Contact::onSearchingInfo(QString searched_text)
{
    searchResults->setVisible(!searched_text.isEmpty());
    listPanel->setVisible(searched_text.isEmpty());
    if (searchResults->Mode() == 0)
        searchResults->SearchInternal(searched_text);
    else
        searchResults->SearchExternal(searched_text);
}
