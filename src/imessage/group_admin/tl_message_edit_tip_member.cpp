/*
 * Fills a table from a hash of candidates one row per timer tick, then sorts it and applies the
 * preset marks. SetReceiverCandidates starts the delayed onUpdateReportReceivers, which queues the
 * people in pendingReceivers for onTimer to drain. A mark lives in two places, the MarkState cell
 * with its icon and the checkedReceivers hash, and code that changes one has to change the other.
 * The hidden columns carry each row's data, so a click is resolved from the table alone.
 */
#include "tl_message_edit_tip_member.h"

#include "tl_basic_button.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One row goes in per tick, so 500 candidates take about a second at best: 500 x 2 ms.
constexpr int kRowIntervalMs = 2;
constexpr int kFillDelayMs = 10;
// Width and font size are both unscaled, so names are measured the same way whatever the DPI; the
// 420 px column and the table font are scaled.
constexpr int kNameWidth = 400;
constexpr int kNameFontPixels = 14;

struct ModeLook
{
    const char *title;
    int width;
    int height;
    const char *unmarked;
    const char *marked;
};

// Indexed by mode, so the order counts: check boxes for many marks, radio buttons for one. The
// titles are only flagged for translation here and translated in the constructor.
const ModeLook kModes[] = {
    {QT_TRANSLATE_NOOP("TLMessageEditTipMember", "Select Report Receivers"), 500, 600, ":/common/checkbox_uncheck.png",
     ":/common/checkbox_checked.png"},
    {QT_TRANSLATE_NOOP("TLMessageEditTipMember", "Assign Subtask To Member"), 480, 520,
     ":/common/radio_btn_no_check.png", ":/common/radio_btn_check.png"},
};

} // namespace

// A mode other than 1 becomes 0, which keeps the index into kModes in range; the body reads
// this->mode because the parameter of the same name still holds the raw value.
TLMessageEditTipMember::TLMessageEditTipMember(QWidget *parent, int mode)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , mode(mode == 1 ? 1 : 0)
    , table(new BasicDpiAwareWidget<QTableWidget>(this))
    , okButton(new BasicButton(tr("OK"), 0, 4, this))
{
    const double scale = GetDpiScale();
    const ModeLook &look = kModes[this->mode];
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetFrameFixedSize(look.width, look.height);
    SetTitle(tr(look.title));
    QFont font14 = font();
    font14.setPixelSize(ScaleTruncated(14, scale));

    auto *column = new QVBoxLayout(GetContentWidget());
    column->setSpacing(0);
    column->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(5, scale), ScaleTruncated(20, scale),
                               ScaleTruncated(10, scale));
    // Mode 1 leaves selectAllBox null, hence the null tests elsewhere.
    if (this->mode == 0) {
        selectAllBox = new BasicDpiAwareWidget<QCheckBox>(tr("Select All"), this);
        selectAllBox->setFont(font14);
        selectAllBox->setFixedHeight(ScaleTruncated(20, scale));
        selectAllBox->setObjectName(QStringLiteral("common_check_box"));
        selectAllBox->setStyleSheet(QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }")
                                        .arg(ScaleTruncated(14, scale)));
        // clicked and not toggled: the box is also set by code when single marks change, and that
        // must not run onCheckbox over all rows.
        connect(selectAllBox, &QCheckBox::clicked, this, &TLMessageEditTipMember::onCheckbox);
        column->addWidget(selectAllBox);
        column->addSpacing(ScaleTruncated(2, scale));
    }

    table->setColumnCount(ColumnCount);
    for (int hidden : {FullName, UserId, SortKey, MarkState})
        table->setColumnHidden(hidden, true);
    table->setColumnWidth(FullName, ScaleTruncated(5, scale));
    table->setColumnWidth(Mark, ScaleTruncated(18, scale));
    table->setColumnWidth(ShownName, ScaleTruncated(420, scale));
    table->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalScrollBar()->setEnabled(false);
    table->setIconSize(QSize(ScaleRounded(14, scale), ScaleRounded(14, scale)));
    table->setFont(font14);
    table->setStyleSheet(QStringLiteral(
        "QTableWidget { background-color: rgb(245, 245, 245);border: 1px; border-style: solid; border-color: rgb(245, "
        "245, 245);border-radius: 6px; }QTableWidget::item:hover { background-color: rgb(245, 245, "
        "245);}QTableWidget::item:selected {background-color: rgb(245, 245, 245);}"));
    connect(table, &QTableWidget::itemClicked, this, &TLMessageEditTipMember::onitemClicked);
    column->addWidget(table);

    column->addSpacing(ScaleTruncated(5, scale));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addStretch();
    column->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &TLMessageEditTipMember::onOk);

    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
    rowTimer.setInterval(kRowIntervalMs);
    connect(&rowTimer, &QTimer::timeout, this, &TLMessageEditTipMember::onTimer);
}

TLMessageEditTipMember::~TLMessageEditTipMember() = default;

void TLMessageEditTipMember::SetReceiverCandidates(const QHash<quint64, QString> &offered,
                                                   const QHash<quint64, QString> &preset)
{
    candidates = offered;
    presetReceivers = preset;
    // Set now and not in the delayed slot, so IsFilling is true from the moment this returns.
    filling = true;
    QTimer::singleShot(kFillDelayMs, this, &TLMessageEditTipMember::onUpdateReportReceivers);
}

bool TLMessageEditTipMember::IsFilling() const
{
    return filling;
}

void TLMessageEditTipMember::onOk()
{
    emit SigOk();
}

void TLMessageEditTipMember::closeEvent(QCloseEvent *e)
{
    // The base class may refuse the close, so its verdict is read afterwards; deletion is deferred
    // because the event is still being handled in this object.
    BasicWidget::closeEvent(e);
    if (e->isAccepted())
        deleteLater();
}

void TLMessageEditTipMember::onUpdateReportReceivers()
{
    setCursor(Qt::WaitCursor);
    clearReportReceiversList();
    // A hash has no useful order; onTimer sorts the table once it is full.
    for (auto it = candidates.cbegin(); it != candidates.cend(); ++it)
        pendingReceivers.append(PendingReceiver{it.key(), it.value()});
    rowTimer.start();
}

void TLMessageEditTipMember::onTimer()
{
    // The tick after the last row finishes the job: with three candidates, ticks one to three add
    // rows and the fourth sorts and marks. Presets wait until then because a mark needs its row to
    // exist.
    if (pendingReceivers.isEmpty()) {
        rowTimer.stop();
        table->sortItems(SortKey, Qt::AscendingOrder);
        SetCheckedReportReceivers(presetReceivers);
        setCursor(Qt::ArrowCursor);
        filling = false;
        return;
    }
    appendRow(pendingReceivers.takeFirst());
}

// Each column gets an item, hidden ones included, since rowOf, isMarked, setMark and onitemClicked
// use the items without a null test.
void TLMessageEditTipMember::appendRow(const PendingReceiver &receiver)
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, FullName, new QTableWidgetItem(receiver.name));
    table->setItem(row, Mark, new QTableWidgetItem(QIcon(QString::fromLatin1(kModes[mode].unmarked)), QString()));
    QFont measure = font();
    measure.setPixelSize(kNameFontPixels);
    auto *shown = new QTableWidgetItem(ElideTextToWidth(receiver.name, kNameWidth, measure));
    shown->setToolTip(RichTextToolTip(receiver.name, table->fontMetrics()));
    table->setItem(row, ShownName, shown);
    table->setItem(row, UserId, new QTableWidgetItem(QString::number(receiver.id)));
    table->setItem(row, SortKey, new QTableWidgetItem(receiver.name.toLower()));
    table->setItem(row, MarkState, new QTableWidgetItem(QStringLiteral("0")));
}

int TLMessageEditTipMember::rowOf(quint64 id) const
{
    const QString key = QString::number(id);
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, UserId)->text() == key)
            return row;
    }
    return -1;
}

bool TLMessageEditTipMember::isMarked(int row) const
{
    return table->item(row, MarkState)->text() != QLatin1String("0");
}

// Keeps icon and MarkState in step but leaves checkedReceivers to the caller.
void TLMessageEditTipMember::setMark(int row, bool marked)
{
    const ModeLook &look = kModes[mode];
    table->item(row, Mark)->setIcon(QIcon(QString::fromLatin1(marked ? look.marked : look.unmarked)));
    table->item(row, MarkState)->setText(marked ? QStringLiteral("1") : QStringLiteral("0"));
}

void TLMessageEditTipMember::updateSelectAll()
{
    if (selectAllBox)
        selectAllBox->setChecked(checkedReceivers.size() == candidates.size());
}

void TLMessageEditTipMember::SetCheckedReportReceivers(QHash<quint64, QString> receivers)
{
    checkedReceivers.clear();
    for (auto it = receivers.cbegin(); it != receivers.cend(); ++it) {
        if (mode == 0 && !candidates.contains(it.key()))
            continue;
        const int row = rowOf(it.key());
        if (row < 0)
            continue;
        setMark(row, true);
        // The name comes from the row, not from the argument: a preset of 7 as "Al" whose row says
        // "Alan" is stored as "Alan".
        checkedReceivers.insert(it.key(), table->item(row, FullName)->text());
    }
    updateSelectAll();
}

void TLMessageEditTipMember::clearReportReceiverStatus()
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, MarkState)->text() == QLatin1String("1"))
            setMark(row, false);
    }
    checkedReceivers.clear();
}

void TLMessageEditTipMember::clearReportReceiversList()
{
    rowTimer.stop();
    pendingReceivers.clear();
    // clear drops the items but keeps the rows, so the row count is set to 0 as well; the columns
    // stay for the next fill.
    table->clear();
    table->setRowCount(0);
}

void TLMessageEditTipMember::onitemClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    const int row = item->row();
    // The mark alone shows who is picked, so the selection made by the click is undone.
    for (int cell : {Mark, FullName, ShownName})
        table->item(row, cell)->setSelected(false);
    if (item->column() != Mark)
        return;
    const quint64 id = table->item(row, UserId)->text().toULongLong();
    const QString name = table->item(row, FullName)->text();
    // A marked row is unmarked in both modes, so mode 1 can end with nobody marked. Otherwise mode
    // 1 first clears the old mark: with A marked, a click on B leaves B alone.
    if (isMarked(row)) {
        setMark(row, false);
        if (checkedReceivers.remove(id) && selectAllBox)
            selectAllBox->setChecked(false);
        return;
    }
    if (mode == 1)
        clearReportReceiverStatus();
    setMark(row, true);
    if (!checkedReceivers.contains(id)) {
        checkedReceivers.insert(id, name);
        if (selectAllBox && checkedReceivers.size() == candidates.size())
            selectAllBox->setChecked(true);
    }
}

void TLMessageEditTipMember::onCheckbox(bool checked)
{
    setCursor(Qt::WaitCursor);
    for (int row = 0; row < table->rowCount(); ++row) {
        if (isMarked(row) != checked)
            setMark(row, checked);
    }
    // Taken whole from the candidates instead of row by row; the names are the same full ones that
    // appendRow stored.
    checkedReceivers = checked ? candidates : QHash<quint64, QString>();
    setCursor(Qt::ArrowCursor);
}
