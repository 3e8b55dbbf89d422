/*
 * Lists a group's private chat members in a table and marks the senders of a panic or alert. A
 * member file, ready at once or announced later by the controller's signal, is read into pending_,
 * and a timer turns that queue into rows in batches before they are sorted. The two sender sets
 * are loaded apart from the rows: a new row reads them when it is added, while existing rows
 * change when RefreshRows runs. group_info must be set before members or senders are loaded, since
 * the requests are built from it.
 */
#include "tl_message_private_chat_info.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A member file lists its rows in batches of this many per timer tick.
constexpr int kMembersPerTick = 100;

// Loaded once: a fill of thousands of rows uses the same three pictures.
const QIcon &StateIcon(const char *name)
{
    // The key is the picture's base name: "private_chat_alert" loads
    // :/platform/private_chat_alert.png on first use and comes from the hash after that.
    static QHash<QByteArray, QIcon> icons;
    auto found = icons.find(name);
    if (found == icons.end())
        found = icons.insert(name, QIcon(QStringLiteral(":/platform/%1.png").arg(QLatin1String(name))));
    return *found;
}

} // namespace

QLineDelegate::~QLineDelegate() = default;

void QLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The cell is painted first, so its background cannot cover the line. Save and restore keep
    // the pen change from reaching the cells painted next with the same painter.
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(QPen(QColor(240, 240, 240), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

TLMessagePrivateChatInfo::TLMessagePrivateChatInfo(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , table_(new BasicDpiAwareWidget<QTableWidget>(this))
    , member_timer_(new QTimer(this))
{
    const double s = dpi_scale_;
    name_font_ = font();
    // Unlike the table's font below, this one is not scaled: names are measured at 14 px against a
    // limit of 200 that is unscaled too, so the cut does not depend on the DPI scale.
    name_font_.setPixelSize(14);
    auto *header = new QWidget(this);
    header->setFixedHeight(ScaleRounded(35, s));
    header->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(table_);

    QFont font = table_->font();
    font.setPixelSize(ScaleTruncated(14, s));
    table_->setFont(font);
    // One column for each value of Column, 0 to 9; a new value needs a higher count here.
    table_->setColumnCount(10);
    // Hidden columns still keep their items, so sorting, refreshing and double clicks can take a
    // row's data from the table itself, which stays right after rows have moved.
    for (int column : {IdColumn, StateCountColumn, PanicFlagColumn, AlertFlagColumn, FullNameColumn})
        table_->setColumnHidden(column, true);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setShowGrid(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setStyleSheet(QStringLiteral("QTableWidget { background-color: white; border-bottom-left-radius: 13px; "
                                         "border-radius: 6px;}QTableWidget::item:selected { background-color: rgb(230, "
                                         "230, 230) }"));
    // Without mouse tracking cellEntered comes only while a button is held, and the hover colour
    // would not follow the pointer.
    table_->setMouseTracking(true);
    table_->setIconSize(ScaleSize(QSize(13, 13), s));
    const QList<QPair<int, int>> widths{{NameColumn, 245}, {FirstStateColumn, 15}, {SecondStateColumn, 15},
                                        {ChatIconColumn, 15}, {SpacerColumn, 20}};
    for (const auto &width : widths)
        table_->setColumnWidth(width.first, ScaleTruncated(width.second, s));
    // The table does not take ownership of a delegate; the parent passed here is what deletes it.
    table_->setItemDelegate(new QLineDelegate(table_));

    connect(BLLController::GetInstance(), &BLLController::SigCallbackDownloadNoticeGroupMemberStatus, this,
            &TLMessagePrivateChatInfo::onSigCallbackDownloadNoticeGroupMemberStatus);
    connect(table_, &QTableWidget::doubleClicked, this, &TLMessagePrivateChatInfo::onDoubleClicked);
    connect(table_, &QTableWidget::itemClicked, this, &TLMessagePrivateChatInfo::onItemClicked);
    connect(table_, &QTableWidget::cellEntered, this, &TLMessagePrivateChatInfo::onCellEntered);
    // With 100 rows per tick, 1000 members take ten ticks, about 200 ms, and one more tick to
    // sort.
    member_timer_->setInterval(20);
    connect(member_timer_, &QTimer::timeout, this, &TLMessagePrivateChatInfo::onMemberTimeout);
}

TLMessagePrivateChatInfo::~TLMessagePrivateChatInfo() = default;

// Built from group_info as it stands at the call, both for the first request and for a repeat
// after a file that did not parse.
BllGetNoticeGroupMembersFilePathStructIn TLMessagePrivateChatInfo::MemberFileRequest() const
{
    BllGetNoticeGroupMembersFilePathStructIn request;
    request.group_id = static_cast<qint64>(group_info.group_id);
    request.member_timestamp = static_cast<qint64>(group_info.member_list_timestamp);
    request.member_url = group_info.member_list_url;
    return request;
}

// With file_status 0 the file is read at once. With another status the rows stay as they are until
// the download signal reports 0 for this group.
void TLMessagePrivateChatInfo::ReloadMembers()
{
    BllNoticeGroupMembersFilePathStructOut file;
    BLLController::GetInstance()->BllGetNoticeGroupMembersFilePath(MemberFileRequest(), &file);
    if (file.file_status == 0)
        onReadXml(file.file_path);
}

void TLMessagePrivateChatInfo::onSigCallbackDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut tag)
{
    // The controller is shared, so the signal may concern another group; the id check keeps that
    // group's members out of this table.
    if (tag.group_id == group_info.group_id && tag.file_status == 0)
        onReadXml(tag.file_path);
}

// Replaces the rows once the file has been read. A file that cannot be opened or parsed leaves the
// present rows alone, and one that does not parse is also passed on to be asked for again.
void TLMessagePrivateChatInfo::onReadXml(const QString &file_path)
{
    TL_LOG_INFO << "private chat members from" << file_path;
    QList<GroupMemberEntry> listed;
    const GroupMemberFile::ReadResult read = GroupMemberFile::Read(file_path, &listed);
    if (read == GroupMemberFile::ReadResult::NotOpened)
        return;
    const qint64 groupId = static_cast<qint64>(group_info.group_id);
    if (read == GroupMemberFile::ReadResult::NotParsed) {
        AskAgainForUnparsedMemberFile(&retry_, file_path, MemberFileRequest());
        return;
    }
    retry_.Succeeded(groupId);
    // An earlier file may still be filling the table, so rows, queue, index and timer are reset
    // together. Ids left in shown_ would make onAddPrivateChatItem skip members whose rows were
    // just removed.
    table_->setRowCount(0);
    shown_.clear();
    pending_.clear();
    pending_index_ = 0;
    hovered_row_ = -1;
    member_timer_->stop();
    for (const GroupMemberEntry &entry : qAsConst(listed)) {
        if (entry.type == 0)
            pending_.append(PrivateChatMember{entry.id, entry.name});
    }
    // Started even when the queue is empty: the first tick then stops the timer and sorts.
    member_timer_->start();
}

// Adds one batch per tick and finishes on a tick of its own. With 250 members the ticks add 100,
// 100 and 50; the index then stands at 300, so the fourth tick stops the timer, empties the queue
// and sorts.
void TLMessagePrivateChatInfo::onMemberTimeout()
{
    if (pending_index_ >= pending_.size()) {
        pending_index_ = 0;
        member_timer_->stop();
        pending_.clear();
        SortRows();
        return;
    }
    const int end = std::min(pending_index_ + kMembersPerTick, static_cast<int>(pending_.size()));
    for (int index = pending_index_; index < end; ++index)
        onAddPrivateChatItem(pending_.at(index));
    pending_index_ += kMembersPerTick;
}

// Appends the row at the end, unsorted. A member whose id already has a row is skipped, so the
// first entry of a repeated id wins.
void TLMessagePrivateChatInfo::onAddPrivateChatItem(const PrivateChatMember &member)
{
    if (shown_.contains(member.id))
        return;
    const int row = table_->rowCount();
    table_->insertRow(row);
    TL_LOG_DEBUG << "private chat rows" << table_->rowCount();
    auto *name = new QTableWidgetItem(QStringLiteral("  ") + ElideTextToWidth(member.name, 200, name_font_));
    name->setToolTip(RichTextToolTip(member.name, QFontMetrics(name_font_)));
    table_->setItem(row, NameColumn, name);
    // Rows added after the sender sets were loaded get their marks here and need no RefreshRows.
    WriteStates(row, panic_senders_.contains(member.id), alert_senders_.contains(member.id));
    auto *chat = new QTableWidgetItem(StateIcon("private_chat_list"), QString());
    table_->setItem(row, ChatIconColumn, chat);
    table_->setItem(row, IdColumn, new QTableWidgetItem(QString::number(member.id)));
    table_->setItem(row, SpacerColumn, new QTableWidgetItem(QIcon(), QString()));
    table_->setItem(row, FullNameColumn, new QTableWidgetItem(member.name));
    table_->setRowHeight(row, ScaleTruncated(40, dpi_scale_));
    shown_.insert(member.id, member);
}

// A single state goes in the second column; the first is used when both hold. Alert alone gives
// empty, alert, count 1; panic alone gives empty, panic, count 1; both give panic, alert, count 2.
// setItem deletes the item it replaces, so a row can be rewritten freely.
void TLMessagePrivateChatInfo::WriteStates(int row, bool panic, bool alert)
{
    const QIcon &panicIcon = StateIcon("private_chat_panic");
    const QIcon &alertIcon = StateIcon("private_chat_alert");
    const QIcon first = panic && alert ? panicIcon : QIcon();
    const QIcon second = alert ? alertIcon : panic ? panicIcon : QIcon();
    table_->setItem(row, FirstStateColumn, new QTableWidgetItem(first, QString()));
    table_->setItem(row, SecondStateColumn, new QTableWidgetItem(second, QString()));
    table_->setItem(row, StateCountColumn, new QTableWidgetItem(QString::number(int(panic) + int(alert))));
    table_->setItem(row, PanicFlagColumn, new QTableWidgetItem(panic ? QStringLiteral("1") : QStringLiteral("0")));
    table_->setItem(row, AlertFlagColumn, new QTableWidgetItem(alert ? QStringLiteral("1") : QStringLiteral("0")));
}

// Replaces the set but not the rows, which need a RefreshRows afterwards. With enabled false the
// set stays empty, so that refresh removes the panic marks.
void TLMessagePrivateChatInfo::UpdatePanicSenders(bool enabled)
{
    panic_senders_.clear();
    if (!enabled)
        return;
    BllGetNoticeGroupPanicInfoStructOut panics;
    BLLController::GetInstance()->BllGetNoticeGroupPanicInfo(static_cast<qint64>(group_info.group_id), &panics);
    for (const NoticeGroupPanicItemInfo &panic : qAsConst(panics.panic_info))
        panic_senders_.insert(panic.send_id);
}

// The alert counterpart of UpdatePanicSenders; one RefreshRows after both calls is enough.
void TLMessagePrivateChatInfo::UpdateAlertSenders(bool enabled)
{
    alert_senders_.clear();
    if (!enabled)
        return;
    BllGetNoticeGroupAlertInfoStructOut alerts;
    BLLController::GetInstance()->BllGetNoticeGroupAlertInfo(static_cast<qint64>(group_info.group_id), &alerts);
    for (const NoticeGroupAlertItemInfo &alert : qAsConst(alerts.alert_info))
        alert_senders_.insert(alert.send_id);
}

void TLMessagePrivateChatInfo::RefreshRows()
{
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QTableWidgetItem *idItem = table_->item(row, IdColumn);
        if (!idItem)
            continue;
        const qint64 id = idItem->text().toLongLong();
        const bool panic = panic_senders_.contains(id);
        const bool alert = alert_senders_.contains(id);
        // The flag items need no null check: onAddPrivateChatItem writes the states before the id
        // item, so a row with an id has both flags.
        const bool panicShown = table_->item(row, PanicFlagColumn)->text() == QLatin1String("1");
        const bool alertShown = table_->item(row, AlertFlagColumn)->text() == QLatin1String("1");
        if (panic != panicShown || alert != alertShown)
            WriteStates(row, panic, alert);
    }
    SortRows();
}

void TLMessagePrivateChatInfo::SortRows()
{
    // The table's sort keeps equal rows in order: by name, then by states.
    table_->sortItems(NameColumn, Qt::AscendingOrder);
    // The later sort takes precedence. Ann 0, Bob 1, Cara 2 and Dan 1 come out as Cara, Bob, Dan,
    // Ann. Counts are compared as text, which works because they are single digits from 0 to 2.
    table_->sortItems(StateCountColumn, Qt::DescendingOrder);
}

void TLMessagePrivateChatInfo::PaintRow(int row, const QColor &color)
{
    for (int column = 0; column < table_->columnCount(); ++column) {
        if (QTableWidgetItem *item = table_->item(row, column))
            item->setBackground(color);
    }
}

void TLMessagePrivateChatInfo::onCellEntered(int row, int column)
{
    // item() gives null for row -1, the value before the first hover and after a reload, so
    // nothing is repainted then.
    if (table_->item(hovered_row_, NameColumn))
        PaintRow(hovered_row_, normal_color_);
    const QTableWidgetItem *entered = table_->item(row, column);
    if (entered && !entered->isSelected())
        PaintRow(row, hover_color_);
    hovered_row_ = row;
}

void TLMessagePrivateChatInfo::onItemClicked(QTableWidgetItem *item)
{
    onClearItemClicked(item->row());
}

void TLMessagePrivateChatInfo::onClearItemClicked(int row)
{
    for (int column = 0; column < table_->columnCount(); ++column) {
        if (QTableWidgetItem *item = table_->item(row, column))
            item->setSelected(false);
    }
}

void TLMessagePrivateChatInfo::onDoubleClicked(QModelIndex index)
{
    const int row = index.row();
    onClearItemClicked(row);
    // The hidden column has the whole name; the visible cell starts with two spaces and may be cut
    // short.
    const QTableWidgetItem *name = table_->item(row, FullNameColumn);
    const QTableWidgetItem *id = table_->item(row, IdColumn);
    if (!name || !id)
        return;
    emit SigPrivateChat(name->text().trimmed(), id->text().toLongLong());
}
