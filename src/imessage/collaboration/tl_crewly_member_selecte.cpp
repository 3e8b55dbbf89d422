/*
 * Lets the user tick members of a group in a two-level tree, managers and members, and keeps the
 * ticked ones in m_selected. SetGroupId starts a delayed request; the member file is either ready
 * at once or announced later by the controller's signal, and both ways lead to ReadMemberXml,
 * which rebuilds the tree, m_rows and m_memberTable together. The selection is kept across a
 * rebuild and ticked again on the new rows, so SetSelectedMembers has to be called before the file
 * is read to show in the tree. A search swaps the tree for a result list, whose ticks go through
 * the same handler as clicks in the tree.
 */
#include "tl_crewly_member_selecte.h"

#include "bridge/tl_bllcontroller.h"
#include "bridge/tl_library_cache.h"
#include "tl_basic_button.h"
#include "tl_basic_tree_widget.h"
#include "directory/tl_contact_search_ui.h"
#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_subscribe_searching_ui.h"
#include "tl_text_helpers.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// kUserId and kSortKey are hidden columns that carry data as text. The id is read back with
// toULongLong, and the sort key holds the full name, since the one in kName may be cut.
enum Column { kName = 0, kUserId = 1, kCount = 2, kSortKey = 3 };

// These are values stored under Qt::UserRole in the name column, not item data roles. IsHeading
// tests for the first one only, so a row with another value counts as a member.
const QString kHeadingRole = QStringLiteral("GID");
const QString kMemberRole = QStringLiteral("member");

bool IsHeading(const QTreeWidgetItem *row)
{
    return row && row->data(kName, Qt::UserRole).toString() == kHeadingRole;
}

// A member row whose shown name (elided to the column) and tool tip are made
// when first asked for: of a long list most rows are never shown or hovered.
class MemberRow : public QTreeWidgetItem
{
public:
    MemberRow(const QString &name, const QFont &font, int width)
        : m_name(name)
        , m_width(width)
    {
        // The font must be in place before the name is first asked for, because the cut text is
        // measured with it and then kept. This call passes through the setData below with the font
        // role, which leaves both lazy flags set.
        setFont(kName, font);
    }

    QVariant data(int column, int role) const override
    {
        if (column == kName && m_lazyName && (role == Qt::DisplayRole || role == Qt::EditRole)) {
            if (!m_elided)
                m_elided = ElideTextToWidth(m_name.simplified(), m_width, font(kName));
            return *m_elided;
        }
        // Unlike the name, the made tool tip is not kept: it is built again each time it is asked
        // for.
        if (column == kName && m_lazyToolTip && role == Qt::ToolTipRole)
            return RichTextToolTip(m_name, QFontMetrics(font(kName)));
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant &value) override
    {
        // A text or tool tip given later replaces the made one.
        if (column == kName && (role == Qt::DisplayRole || role == Qt::EditRole))
            m_lazyName = false;
        if (column == kName && role == Qt::ToolTipRole)
            m_lazyToolTip = false;
        // The flags are cleared before this call because the base class announces the change, and
        // a view that reads the item at once must get the new value and not the made one.
        QTreeWidgetItem::setData(column, role, value);
    }

private:
    QString m_name;
    int m_width;
    bool m_lazyName = true;
    bool m_lazyToolTip = true;
    // Mutable because data() is const. The optional tells a name not yet cut from one that is
    // empty.
    mutable std::optional<QString> m_elided;
};

int CheckedChildren(const QTreeWidgetItem *heading)
{
    int checked = 0;
    for (int i = 0; i < heading->childCount(); ++i)
        checked += heading->child(i)->checkState(kName) == Qt::Checked ? 1 : 0;
    return checked;
}

} // namespace

TLCrewlyMemberSelecte::TLCrewlyMemberSelecte(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_search(new TLSubscribeSearchingUI(this))
    , m_tree(new BasicTreeWidget(this))
    , m_results(new TLContactSearchUI(this, 1))
    , m_ok(new BasicButton(tr("OK"), 4, 2, this))
{
    const double scale = GetDpiScale();
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Select Assignee"));
    HideMaxButton();
    SetMinButtonVisible(false);
    SetFrameFixedSize(450, 500);

    m_search->setContentsMargins(0, 0, 0, 0);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setColumnCount(4);
    m_tree->setColumnWidth(kName, ScaleTruncated(350, scale));
    m_tree->setColumnWidth(kCount, ScaleTruncated(50, scale));
    m_tree->setColumnHidden(kUserId, true);
    m_tree->setColumnHidden(kSortKey, true);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = m_tree->font();
    font.setPixelSize(ScaleTruncated(15, scale));
    m_tree->setFont(font);
    m_tree->setStyleSheet(QStringLiteral(
        "QTreeWidget{background-color: rgb(245, 245, 245); border: 1px solid rgb(219, 219, 219); border-radius: 6px;"
        " color: rgb(5, 5, 5);}"
        "QTreeWidget::item{height: 40px;}"
        "QTreeWidget::item:hover{background-color: rgb(240, 240, 240);}"
        "QTreeWidget::item:selected{background-color: rgb(230, 230, 230); color: rgb(5, 5, 5);}"
        "QTreeWidget::branch:has-children:!has-siblings:closed, QTreeWidget::branch:closed:has-children:has-siblings"
        "{image: url(:/message/close_icon.png);}"
        "QTreeWidget::branch:open:has-children:!has-siblings, QTreeWidget::branch:open:has-children:has-siblings"
        "{image: url(:/message/open_icon.png);}"
        "QTreeWidget::indicator:checked{image: url(:/common/checkbox_checked.png);}"
        "QTreeWidget::indicator:unchecked{image: url(:/common/checkbox_uncheck.png);}"));
    m_results->hide();
    // Nothing is selected yet; isOkBtnEnabel turns the button on once m_selected has an entry.
    m_ok->SetEnabled(false);

    auto *column = new QVBoxLayout(GetContentWidget());
    column->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(5, scale), ScaleTruncated(20, scale),
                               ScaleTruncated(10, scale));
    column->setSpacing(ScaleTruncated(10, scale));
    column->addWidget(m_search);
    // The tree and the result list have the same stretch and are shown in turn, so each fills the
    // same space.
    column->addWidget(m_tree, 1);
    column->addWidget(m_results, 1);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);

    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackDownloadNoticeGroupMemberStatus, this,
            &TLCrewlyMemberSelecte::onSigCallbackDownloadNoticeGroupMemberStatus);
    connect(m_results, &TLContactSearchUI::SigIsMemberChecked, this, &TLCrewlyMemberSelecte::onIsMemberChecked);
    connect(m_search, &TLSubscribeSearchingUI::SigSearchingInfo, this, &TLCrewlyMemberSelecte::onSearchingInfo);
    // A click on a row's text leaves its check box as it was and changes
    // nothing; read as a tick, it would untick a heading's members.
    connect(m_tree, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem *row) {
        // The press comes before the view toggles a check box, which happens on release, so this
        // keeps the old state for the click to compare with. A box that is unchecked here and
        // checked at the click was really ticked.
        m_pressed = row;
        m_pressedState = row ? row->checkState(0) : Qt::Unchecked;
    });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *row) {
        const bool unchanged = row && row == m_pressed && row->checkState(0) == m_pressedState;
        m_pressed = nullptr;
        if (!unchanged)
            onItemClicked(row);
    });
    // The click is only passed on. Nothing here closes the window, so that is left to the
    // receiver.
    connect(m_ok, &QPushButton::clicked, this, &TLCrewlyMemberSelecte::SigOk);
}

TLCrewlyMemberSelecte::~TLCrewlyMemberSelecte() = default;

// Replaces the whole selection; if a user id occurs twice, the last name stays. Rows already in
// the tree keep their check boxes as they are, because only onSetItemIsChecked carries the
// selection over to them.
void TLCrewlyMemberSelecte::SetSelectedMembers(const QList<SubtaskAssgineeInfo> &members)
{
    m_selected.clear();
    for (const SubtaskAssgineeInfo &member : members)
        m_selected.insert(quint64(member.userId), member.userName);
    isOkBtnEnabel();
}

void TLCrewlyMemberSelecte::SetGroupId(qint64 groupId)
{
    m_groupId = groupId;
    // The delay lets the caller finish first, so a SetSelectedMembers call made right after this
    // one still comes before the rows are built. With this widget as the context, the call is
    // dropped if the widget is destroyed in the meantime.
    QTimer::singleShot(10, this, &TLCrewlyMemberSelecte::onDataloading);
}

void TLCrewlyMemberSelecte::isOkBtnEnabel()
{
    m_ok->SetEnabled(!m_selected.isEmpty());
}

BllGetNoticeGroupMembersFilePathStructIn TLCrewlyMemberSelecte::MemberFileRequest() const
{
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(m_groupId, &state);
    BllGetNoticeGroupMembersFilePathStructIn in;
    in.group_id = qint64(state.group_id);
    in.member_timestamp = qint64(state.member_list_timestamp);
    in.member_url = state.member_list_url;
    return in;
}

void TLCrewlyMemberSelecte::RequestMemberFile()
{
    BllNoticeGroupMembersFilePathStructOut out;
    BLLController::GetInstance()->BllGetNoticeGroupMembersFilePath(MemberFileRequest(), &out);
    // Status 0 means the file can be read now. With another status the tree stays as it is, and
    // the controller's signal brings the path later.
    if (out.file_status == 0)
        ReadMemberXml(out.file_path);
}

void TLCrewlyMemberSelecte::onDataloading()
{
    RequestMemberFile();
}

void TLCrewlyMemberSelecte::onSigCallbackDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut tag)
{
    TL_LOG_INFO << m_groupId << tag.file_path;
    // The controller is a shared instance, so its signal can be about a group other than the one
    // shown here. Without this test, that group's members would replace the list.
    if (tag.group_id != quint64(m_groupId))
        return;
    TL_LOG_INFO << "onSigCallbackDownloadNoticeGroupMemberStatus: " << tag.file_status;
    if (tag.file_status == 0)
        ReadMemberXml(tag.file_path);
}

void TLCrewlyMemberSelecte::ReadMemberXml(const QString &path)
{
    QList<GroupMemberEntry> entries;
    // Nothing is cleared before the file has been read, so one that cannot be opened or parsed
    // leaves the earlier list and its ticks in place.
    switch (GroupMemberFile::Read(path, &entries)) {
    case GroupMemberFile::ReadResult::NotOpened:
        return;
    case GroupMemberFile::ReadResult::NotParsed: {
        // Asked again, but bounded: a library that keeps answering with a
        // broken file would otherwise be asked without end.
        if (!m_retry.MayAskAgain(m_groupId, QDateTime::currentMSecsSinceEpoch())) {
            TL_LOG_WARN << "member file of group" << m_groupId << "did not parse again; not asking once more";
            return;
        }
        // The broken file is deleted before the new request so that it is not simply found again.
        // The request can lead straight back into this method when a file is ready at once;
        // m_retry is what ends that recursion if the file never parses.
        GroupMemberFile::DeleteUnparsed(path, LibraryCacheFolder());
        RequestMemberFile();
        return;
    }
    case GroupMemberFile::ReadResult::Read:
        break;
    }
    m_retry.Succeeded(m_groupId);
    // clear() deletes the row objects, which leaves the pointers in m_rows dangling, so the tables
    // must be emptied along with the tree. NewMemberRow fills both again.
    m_tree->clear();
    m_rows.clear();
    m_memberTable.clear();
    setCursor(Qt::WaitCursor);
    // Built apart from the tree and added at once: each item added to the
    // tree's model one by one would tell the view of every change.
    // Sorted here as the tree sorts (a stable sort on the sort key's text,
    // compared as the locale does), comparing the names themselves instead
    // of the items' data; the tree only takes the sort indicator.
    std::stable_sort(entries.begin(), entries.end(), [](const GroupMemberEntry &a, const GroupMemberEntry &b) {
        return a.name.localeAwareCompare(b.name) < 0;
    });
    m_managers = NewHeading(tr("Manager"));
    m_members = NewHeading(tr("Member"));
    QFont font = m_tree->font();
    font.setPixelSize(ScaleTruncated(14, GetDpiScale()));
    QList<QTreeWidgetItem *> managers;
    QList<QTreeWidgetItem *> members;
    // A type other than 0 puts the entry under the managers. As the entries are already sorted,
    // each of the two lists comes out sorted as well.
    for (const GroupMemberEntry &entry : entries)
        (entry.type != 0 ? managers : members) << NewMemberRow(entry, font);
    m_managers->addChildren(managers);
    m_members->addChildren(members);
    // The headings are sorted by their translated text. In English "Manager" comes before
    // "Member", so this is false and the managers lead; a translation can turn the order round.
    const bool membersFirst = m_members->text(kSortKey).localeAwareCompare(m_managers->text(kSortKey)) < 0;
    m_tree->addTopLevelItems(membersFirst ? QList<QTreeWidgetItem *>{m_members, m_managers}
                                          : QList<QTreeWidgetItem *>{m_managers, m_members});
    m_tree->header()->setSortIndicator(kSortKey, Qt::AscendingOrder);
    // Expanding has an effect only on an item that is already in a tree, so this has to follow
    // addTopLevelItems.
    m_managers->setExpanded(true);
    m_members->setExpanded(true);
    // Needs both headings to have all their children, as it compares the number of ticked rows
    // with childCount().
    onSetItemIsChecked();
    setCursor(Qt::ArrowCursor);
}

QTreeWidgetItem *TLCrewlyMemberSelecte::NewHeading(const QString &text)
{
    auto *heading = new QTreeWidgetItem;
    heading->setText(kName, text);
    heading->setText(kSortKey, text);
    heading->setData(kName, Qt::UserRole, kHeadingRole);
    heading->setCheckState(kName, Qt::Unchecked);
    return heading;
}

QTreeWidgetItem *TLCrewlyMemberSelecte::NewMemberRow(const GroupMemberEntry &entry, const QFont &font)
{
    const quint64 id = quint64(entry.id);
    SupGroupMember record;
    // The search reads this plain record instead of the row. Its checked flag stays false in the
    // table; the search sets it on a copy.
    record.name = entry.name;
    record.id = id;
    record.type = 0;
    record.checked = false;
    record.checkable = true;
    m_memberTable.insert(id, record);

    // The name is cut at 300, less than the 350 of the column (both before scaling), as the indent
    // and the check box also take up width.
    auto *row = new MemberRow(entry.name, font, ScaleTruncated(300, GetDpiScale()));
    row->setText(kUserId, QString::number(id));
    row->setText(kSortKey, entry.name);
    row->setData(kName, Qt::UserRole, kMemberRole);
    // An item shows a check box only once it has a check state, so the unchecked state has to be
    // set too.
    row->setCheckState(kName, Qt::Unchecked);
    m_rows.insert(id, row);
    return row;
}

void TLCrewlyMemberSelecte::SetHeadingCount(QTreeWidgetItem *heading, int count)
{
    // Zero is shown as no text at all. Callers that read the count back with toInt() get 0 from
    // the empty text, so counting goes on correctly from there.
    if (count <= 0) {
        heading->setText(kCount, QString());
        return;
    }
    QFont font = m_tree->font();
    font.setPixelSize(ScaleTruncated(12, GetDpiScale()));
    heading->setFont(kCount, font);
    heading->setForeground(kCount, QColor(84, 84, 84));
    heading->setText(kCount, QString::number(count));
}

void TLCrewlyMemberSelecte::onSetItemIsChecked()
{
    // Loops over a copy because entries are removed from m_selected on the way. A selected id with
    // no row in the new list is dropped from the selection.
    const QMap<quint64, QString> selected = m_selected;
    for (auto it = selected.constBegin(); it != selected.constEnd(); ++it) {
        QTreeWidgetItem *row = m_rows.value(it.key());
        if (!row) {
            m_selected.remove(it.key());
            continue;
        }
        row->setCheckState(kName, Qt::Checked);
        QTreeWidgetItem *heading = row->parent();
        // Counts up from the text of a fresh heading: with two selected members under it, the
        // empty text becomes "1" and then "2".
        SetHeadingCount(heading, heading->text(kCount).toInt() + 1);
        if (CheckedChildren(heading) == heading->childCount())
            heading->setCheckState(kName, Qt::Checked);
    }
}

void TLCrewlyMemberSelecte::onItemClicked(QTreeWidgetItem *row)
{
    if (!row)
        return;
    const bool checked = row->checkState(kName) == Qt::Checked;
    // Check states are not passed between a heading and its children by the items themselves, so a
    // click on a heading has to be applied to each child here.
    if (IsHeading(row)) {
        for (int i = 0; i < row->childCount(); ++i) {
            QTreeWidgetItem *child = row->child(i);
            const quint64 id = child->text(kUserId).toULongLong();
            // Children already in the wanted state are skipped, so a member that was selected
            // before keeps the name stored for it.
            if (checked && child->checkState(kName) != Qt::Checked) {
                child->setCheckState(kName, Qt::Checked);
                if (!m_selected.contains(id))
                    m_selected.insert(id, child->text(kName));
            } else if (!checked && child->checkState(kName) != Qt::Unchecked) {
                child->setCheckState(kName, Qt::Unchecked);
                m_selected.remove(id);
            }
        }
        SetHeadingCount(row, checked ? row->childCount() : 0);
    } else {
        QTreeWidgetItem *heading = row->parent();
        const quint64 id = row->text(kUserId).toULongLong();
        if (checked) {
            // The selection already agrees with the box, so there is nothing to count. The same
            // test in the untick branch keeps one member from being subtracted twice.
            if (m_selected.contains(id))
                return;
            m_selected.insert(id, row->text(kName));
            SetHeadingCount(heading, CheckedChildren(heading));
            if (CheckedChildren(heading) == heading->childCount())
                heading->setCheckState(kName, Qt::Checked);
        } else {
            if (!m_selected.contains(id))
                return;
            m_selected.remove(id);
            // A heading is ticked only while all its members are. With 5 of 5 ticked, unticking
            // one clears the heading and the count becomes 4; going from 1 to 0 empties the count.
            heading->setCheckState(kName, Qt::Unchecked);
            SetHeadingCount(heading, heading->text(kCount).toInt() - 1);
        }
    }
    isOkBtnEnabel();
}

void TLCrewlyMemberSelecte::onIsMemberChecked(qulonglong id, bool result)
{
    QTreeWidgetItem *row = m_rows.value(id);
    if (!row)
        return;
    const Qt::CheckState wanted = result ? Qt::Checked : Qt::Unchecked;
    // Stops when the row already has the wanted state, so an unchanged tick does not reach the
    // click handler.
    if (row->checkState(kName) == wanted)
        return;
    // Setting the state from code does not raise itemClicked, so the handler is called by hand.
    // The state must be set first, because the handler reads it from the row.
    row->setCheckState(kName, wanted);
    onItemClicked(row);
}

void TLCrewlyMemberSelecte::onSearchingInfo(QString searched_text)
{
    const bool searching = !searched_text.isEmpty();
    m_results->setVisible(searching);
    m_tree->setVisible(!searching);
    QList<SupGroupMember> found;
    if (searching) {
        const QString needle = searched_text.toLower();
        // Each record is taken by value, so changing it leaves the table alone. Both sides are
        // lowercased: "an" finds "Anna" as well as "Joanna".
        for (SupGroupMember record : qAsConst(m_memberTable)) {
            if (!record.name.toLower().contains(needle))
                continue;
            // Taken from m_selected at the time of the search, so members ticked in the tree or in
            // an earlier result show as ticked.
            record.checked = m_selected.contains(record.id);
            found.append(record);
        }
    }
    // Also called for an empty text, with an empty list, which replaces the previous result while
    // the tree is shown again.
    m_results->ShowSearchResult(searched_text, found);
}

void TLCrewlyMemberSelecte::closeEvent(QCloseEvent *event)
{
    BasicWidget::closeEvent(event);
    // Closing ends the object's life, so it must have been created with new, and the selection has
    // to be read before control returns to the event loop.
    deleteLater();
}
