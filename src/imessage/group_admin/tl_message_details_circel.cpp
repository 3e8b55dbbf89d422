/*
 * Runs the single Circle Details window on top of the shared group details dialog. The constructor
 * adds the member box and the two buttons; ApplyState then sets the Delete button by role and,
 * when asked, fetches the member file. The ShowMembers overrides present the outcome by swapping
 * the table and the loading panel, so that one hides while the other shows. A static pointer,
 * shared by getInstance(), HasInstance() and Forget(), keeps track of the window.
 */
#include "tl_message_details_circel.h"

#include "tl_basic_button.h"
#include "tl_basic_moive.h"
#include "tl_data_loading.h"
#include "tl_dpi_scale.h"
#include "tl_group_member_table.h"
#include "tl_message_edit_circel.h"
#include "tl_settings_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

TLMessageDetailsCircel *s_instance = nullptr;

constexpr int kCreatorType = 2;
// Serves both as the width of the Name column and as the width handed to NewNameItem, so the two
// stay in step.
constexpr int kNameWidth = 360;
// The order must match the width list given to NewMemberBox: a new column needs a width at the
// same position.
enum Column { Icon, Name, Role };

} // namespace

TLMessageDetailsCircel *TLMessageDetailsCircel::getInstance()
{
    if (!s_instance)
        s_instance = new TLMessageDetailsCircel;
    return s_instance;
}

bool TLMessageDetailsCircel::HasInstance()
{
    return s_instance != nullptr;
}

TLMessageDetailsCircel::TLMessageDetailsCircel()
    : TLGroupDetailsDialog(
          Texts{tr("Circle Details"), tr("Circle Name"), tr("Circle ID"), tr("My Alias for Circle"),
                tr("All of the notification sounds will be muted except Panic."),
                tr("Switch on to mute all notification sounds except Panic."),
                tr("Once the circle is deleted, all circle users will not be able to use the circle. Are you sure "
                   "you want to delete this circle?"),
                true},
          nullptr)
{
    const double scale = GetDpiScale();
    SetScaledFixedSize(500, 520);
    QWidget *content = GetContentWidget();

    m_count = NewSettingsLabel(QStringLiteral("(0)"), 14, content);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(ScaleTruncated(5, scale));
    heading->addWidget(NewSettingsLabel(tr("Circle Members"), 14, content));
    heading->addWidget(m_count);
    heading->addStretch();

    // NewMemberBox hands back the panel and the table through the last two arguments, so it must
    // run before the connects below use them.
    QWidget *box = GroupMemberTable::NewMemberBox(content, false, {18, kNameWidth, 60}, scale, &m_loading, &m_table);
    box->setMinimumHeight(ScaleTruncated(200, scale));

    m_delete = new BasicButton(tr("Delete Circle"), 3, 5, content);
    m_edit = new BasicButton(tr("Edit Circle"), 0, 5, content);
    QHBoxLayout *buttons = GroupMemberTable::NewButtonPair(m_delete, m_edit);

    QVBoxLayout *layout = ContentLayout();
    layout->addLayout(heading);
    layout->addSpacing(ScaleTruncated(5, scale));
    layout->addWidget(box);
    layout->addSpacing(ScaleTruncated(10, scale));
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();

    connect(m_delete, &QPushButton::clicked, this, &TLMessageDetailsCircel::onDeleteGroup);
    connect(m_edit, &QPushButton::clicked, this, &TLMessageDetailsCircel::onEditGroup);
    connect(m_table, &QTableWidget::itemClicked, this, &TLMessageDetailsCircel::onMemberItemClicked);
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLMessageDetailsCircel::RetryMemberFile);
}

TLMessageDetailsCircel::~TLMessageDetailsCircel()
{
    // A virtual call in a destructor runs this class's own version, which is the one that knows
    // s_instance.
    Forget();
}

void TLMessageDetailsCircel::Forget()
{
    // The comparison keeps a window that is no longer the current one from clearing the pointer to
    // its successor.
    if (s_instance == this)
        s_instance = nullptr;
}

void TLMessageDetailsCircel::ApplyState(const MessageGroupStateInfoStruct &state, bool refetch)
{
    // Only the creator deletes the circle; a refill for another circle says again.
    m_delete->SetEnabled(state.role_type == kCreatorType);
    // Without a refetch the rows already in the table stay as they are.
    if (refetch)
        FetchMemberFile();
}

void TLMessageDetailsCircel::ShowMembersLoading(bool loading)
{
    // Clears a failure left by an earlier attempt before the panel is shown again for a retry.
    m_loading->ShowLoadFailed(false);
    m_loading->setVisible(loading);
    m_loading->SetSpinnerPlaying(loading);
    m_table->setVisible(!loading);
}

void TLMessageDetailsCircel::ShowMembersFailed()
{
    m_table->hide();
    m_loading->SetSpinnerPlaying(false);
    m_loading->ShowLoadFailed(true);
    m_loading->show();
}

// Rebuilds the table from nothing; an empty list leaves no rows and the count "(0)".
void TLMessageDetailsCircel::ShowMembers(const QList<GroupMemberEntry> &members)
{
    ShowMembersLoading(false);
    setCursor(Qt::WaitCursor);
    const double scale = GetDpiScale();
    m_table->clearContents();
    m_table->setRowCount(0);
    for (const GroupMemberEntry &member : members) {
        // Rows are appended in list order and sorted after the loop, so this index holds for all
        // the cells set below.
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        m_table->setItem(row, Icon, GroupMemberTable::NewMemberIconItem());
        m_table->setItem(row, Name, GroupMemberTable::NewNameItem(member.name, kNameWidth));
        m_table->setItem(row, Role,
                         GroupMemberTable::NewRoleItem(member.type == kCreatorType ? tr("Creator") : QString(), 12,
                                                       scale, Qt::AlignLeft | Qt::AlignVCenter));
        m_table->setRowHeight(row, ScaleTruncated(35, scale));
    }
    m_count->setText(QStringLiteral("(%1)").arg(m_table->rowCount()));
    // Both sorts are stable: the creator first, the others in name order.
    m_table->sortItems(Name, Qt::AscendingOrder);
    // The role text is "Creator" or empty, and empty sorts lowest, hence descending. With Bob as
    // creator, Al, Bob, Cy becomes Bob, Al, Cy.
    m_table->sortItems(Role, Qt::DescendingOrder);
    setCursor(Qt::ArrowCursor);
}

void TLMessageDetailsCircel::onMemberItemClicked(QTableWidgetItem *item)
{
    GroupMemberTable::Unselect(m_table, item->row());
}

// Keeps an editor that is already on this circle as it is, with its unsaved input; an editor on
// another circle is loaded anew, and a new editor is always loaded before it is shown. This window
// closes last, once the editor is up.
void TLMessageDetailsCircel::onEditGroup()
{
    const quint64 id = GroupId();
    if (TLMessageEditCircel::HasInstance()) {
        TLMessageEditCircel *editor = TLMessageEditCircel::getInstance();
        if (editor->GroupId() != id)
            editor->onEditInitial(id);
        editor->showNormal();
        editor->activateWindow();
    } else {
        TLMessageEditCircel *editor = TLMessageEditCircel::getInstance();
        editor->onEditInitial(id);
        editor->showNormal();
    }
    close();
}
