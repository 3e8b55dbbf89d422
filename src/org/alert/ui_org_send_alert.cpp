/*
 * Builds the form for sending an alert: a choice between units and alert groups, the chosen
 * targets, the message text and the two buttons. The constructor makes only the sync bar; Build()
 * creates the other widgets and lays them out inside the widget it is given, not inside this
 * object. It must therefore run before the other members are used. Both tables share one setup and
 * then differ in their hidden columns.
 */
#include "ui_org_send_alert.h"

#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_busy_film.h"
#include "tl_text_edit.h"
#include "directory/ui_sync.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Used in two ways: the tables wrap it in a QTableWidget selector, so their child widgets do not
// inherit it, while the text edit takes it bare.
const QString kBox = QStringLiteral("background-color: rgb(245, 245, 245); border-radius: 6px;");

void SetUpTable(QTableWidget *table, int columns, double scale)
{
    // The columns must exist before a width is set or a column is hidden, since the header ignores
    // sections it does not have.
    table->setColumnCount(columns);
    table->setShowGrid(false);
    table->setWordWrap(false);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The last column takes the width left over by column 2, the only other one that Build()
    // leaves visible.
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAutoScroll(false);
    table->setColumnWidth(2, ScaleTruncated(30, scale));
    QFont font = table->font();
    font.setPixelSize(ScaleTruncated(14, scale));
    table->setFont(font);
    table->setStyleSheet(QStringLiteral("QTableWidget { %1 }").arg(kBox));
}

// The label has no parent yet; the layout the caller adds it to gives it one.
QLabel *Caption(const QString &text, double scale)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(ScaleTruncated(14, scale));
    label->setFont(font);
    label->setFixedHeight(ScaleTruncated(20, scale));
    return label;
}

} // namespace

UI_OrgSendAlert::UI_OrgSendAlert()
    : syncBar(new UI_Sync(0))
{
}

UI_OrgSendAlert::~UI_OrgSendAlert() = default;

void UI_OrgSendAlert::Build(QWidget *content)
{
    const double scale = dpi_scale_;
    QFont font14 = content->font();
    font14.setPixelSize(ScaleTruncated(14, scale));
    unitsRadio = new BasicDpiAwareWidget<QRadioButton>(tr("Units"));
    alertGroupRadio = new BasicDpiAwareWidget<QRadioButton>(tr("Alert Group"));
    unitsRadio->setFont(font14);
    alertGroupRadio->setFont(font14);
    // Matches the units page, which scopeStack shows first because it is added first.
    unitsRadio->setChecked(true);
    alertToLabel = new BasicDpiAwareWidget<QLabel>(QStringLiteral(" "));
    // Plain text keeps QLabel from reading a name that contains markup as HTML.
    alertToLabel->setTextFormat(Qt::PlainText);
    alertToLabel->setStyleSheet(QStringLiteral("color : red;"));
    alertToLabel->setWordWrap(true);
    // With a fixed width and word wrap, a long list of targets grows downwards instead of widening
    // the window.
    alertToLabel->setFixedWidth(ScaleTruncated(390, scale));
    alertToLabel->setFont(font14);
    selectAllCheckBox = new BasicDpiAwareWidget<QCheckBox>(tr("Select All"));
    selectAllCheckBox->setFont(font14);
    selectAllCheckBox->hide();
    unitTable = new BasicDpiAwareWidget<QTableWidget>;
    SetUpTable(unitTable, 4, scale);
    unitTable->setColumnHidden(0, true);
    unitTable->setColumnHidden(1, true);
    groupTable = new BasicDpiAwareWidget<QTableWidget>;
    SetUpTable(groupTable, 5, scale);
    groupTable->setColumnHidden(0, true);
    groupTable->setColumnHidden(1, true);
    // Leaves columns 2 and 4 in sight, where the unit table shows 2 and 3. The hidden columns
    // still exist and keep their indexes, so cells are addressed by the full numbering.
    groupTable->setColumnHidden(3, true);
    infoEdit = new TLTextEdit;
    infoEdit->setFont(font14);
    infoEdit->setFixedHeight(ScaleTruncated(120, scale));
    // Pasted formatting is dropped, so the message holds plain text only.
    infoEdit->setAcceptRichText(false);
    infoEdit->setPlaceholderText(tr("Please enter alert information"));
    infoEdit->setStyleSheet(kBox);
    okBtn = new BasicButton(tr("Send"), 0, 4);
    cancelBtn = new BasicButton(tr("Cancel"), 2, 4);
    sendingShadow = new TLMessageTipRoportFramShadow(nullptr);
    // An explicit hide() keeps the film hidden when its parent window is shown; it appears only on
    // its own show().
    sendingShadow->hide();

    auto *scopeRow = new QHBoxLayout;
    scopeRow->addWidget(unitsRadio);
    scopeRow->addSpacing(ScaleTruncated(6, scale));
    scopeRow->addWidget(alertGroupRadio);
    scopeRow->addStretch();
    auto *targetRow = new QHBoxLayout;
    auto *alertTo = Caption(tr("Alert to: "), scale);
    targetRow->addWidget(alertTo, 0, Qt::AlignTop);
    targetRow->addWidget(alertToLabel);
    targetRow->addStretch();

    auto *unitsPage = new QWidget;
    auto *unitsLayout = new QVBoxLayout(unitsPage);
    unitsLayout->setContentsMargins(0, 0, 0, 0);
    unitsLayout->setSpacing(0);
    unitsLayout->addWidget(selectAllCheckBox);
    unitsLayout->addSpacing(ScaleTruncated(4, scale));
    unitsLayout->addWidget(syncBar);
    unitsLayout->addWidget(unitTable);
    auto *groupsPage = new QWidget;
    auto *groupsLayout = new QVBoxLayout(groupsPage);
    groupsLayout->setContentsMargins(0, 0, 0, 0);
    groupsLayout->addWidget(groupTable);
    scopeStack = new QStackedLayout;
    // The page order fixes the indexes for switching: 0 for units, 1 for alert groups.
    scopeStack->addWidget(unitsPage);
    scopeStack->addWidget(groupsPage);

    auto *buttons = new QWidget;
    buttons->setFixedHeight(ScaleTruncated(50, scale));
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    // Spare width is shared 2:1:2, so 100 free pixels become 40, 20 and 40 and the buttons stay
    // centred as a pair.
    buttonRow->addStretch(2);
    buttonRow->addWidget(cancelBtn);
    buttonRow->addStretch(1);
    buttonRow->addWidget(okBtn);
    buttonRow->addStretch(2);

    auto *main = new QWidget;
    auto *layout = new QVBoxLayout(main);
    layout->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(5, scale), ScaleTruncated(20, scale), 0);
    layout->setSpacing(0);
    layout->addWidget(Caption(tr("Select Alert Scope"), scale));
    layout->addSpacing(ScaleTruncated(10, scale));
    layout->addLayout(scopeRow);
    layout->addSpacing(ScaleTruncated(10, scale));
    layout->addLayout(targetRow);
    layout->addSpacing(ScaleTruncated(10, scale));
    layout->addLayout(scopeStack);
    layout->addSpacing(ScaleTruncated(20, scale));
    layout->addWidget(Caption(tr("Information"), scale));
    layout->addWidget(infoEdit);
    layout->addWidget(buttons);

    // The form and the busy film share the same area, with the film centred.
    auto *overlay = new BasicOverlayLayout(content);
    overlay->addWidget(main);
    overlay->addWidget(sendingShadow);
    overlay->setAlignment(sendingShadow, Qt::AlignCenter);
}
