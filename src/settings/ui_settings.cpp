/*
 * Builds and runs the single settings window, whose instance is tracked by a file-level pointer.
 * The constructor creates the tabs, the item column and the pages, and puts the pages into one
 * stacked layout. A click on an item reaches its slot, which brings up the page and highlights the
 * item that sent the signal; a click on a tab swaps the visible items and returns to that tab's
 * first page. For storage clearing, the window lists groups under temporary keys and translates
 * the chosen keys back into group ids before asking the business library to clear them.
 */
#include "ui_settings.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_signed_in_identity.h"
#include "ui_account_manager.h"
#include "ui_auto_start.h"
#include "ui_change_password.h"
#include "ui_clear_storage.h"
#include "ui_media.h"
#include "ui_message_sound.h"
#include "ui_refresh_data.h"
#include "ui_settings_item_label.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace {

// Null whenever no window is open. Both getUnInstance and the destructor reset it, so it does not
// outlive the window it points to.
UI_Settings *g_settings = nullptr;

const QString kSelectedTab = QStringLiteral("color:rgb(5, 153, 233);");
const QString kOtherTab = QStringLiteral("color:rgb(123, 123, 123);");

} // namespace

UI_Settings *UI_Settings::getInstance(QWidget *parent)
{
    TL_LOG_INFO << "UI_Settings::getInstance";
    // The parent counts only for the call that creates the window; later calls return the existing
    // one and ignore it.
    if (!g_settings) {
        TL_LOG_INFO << "UI_Settings::getInstance";
        g_settings = new UI_Settings(parent);
    }
    return g_settings;
}

void UI_Settings::getUnInstance()
{
    if (!g_settings)
        return;
    TL_LOG_INFO << "UI_Settings::getUnInstance";
    UI_Settings *window = g_settings;
    // Forgotten before close(), so that a CloseWnd signal raised by closing finds another value in
    // onCloseWnd and does not come back here.
    g_settings = nullptr;
    window->close();
    // Deletion is deferred because this can run inside a slot called by the window's own signal,
    // where deleting at once would destroy the object still in use.
    window->deleteLater();
}

UI_Settings::UI_Settings(QWidget *parent)
    : BasicDialog(parent, false, true, true, DefaultDialogMetrics())
{
    tab_font_.setPixelSize(14);
    item_font_.setPixelSize(12);
    SetTitle(tr("Settings"));
    SetScaledFixedSize(700, 511);
    const double scale = GetDpiScale();

    // The two tabs.
    auto *header = new BasicDpiAwareWidget<QWidget>(this);
    header->setFixedHeight(ScaleRounded(36, scale));
    auto *headerLayout = new QHBoxLayout(header);
    basic_tab_ = new UI_SettingsItemLabel(tr("Basic"), header);
    security_tab_ = new UI_SettingsItemLabel(tr("Security"), header);
    for (UI_SettingsItemLabel *tab : {basic_tab_, security_tab_}) {
        tab->setFixedHeight(ScaleRounded(20, scale));
        tab->SetScaledFont(tab_font_);
        tab->setCursor(Qt::PointingHandCursor);
    }
    basic_tab_->setStyleSheet(kSelectedTab);
    security_tab_->setStyleSheet(kOtherTab);
    headerLayout->addSpacing(ScaleRounded(18, scale));
    headerLayout->addWidget(basic_tab_);
    headerLayout->addSpacing(ScaleRounded(30, scale));
    headerLayout->addWidget(security_tab_);
    headerLayout->addStretch();
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);

    QWidget *separator = new BasicDpiAwareWidget<QWidget>(this);
    separator->setFixedSize(ScaleRounded(680, scale), ScaleRounded(2, scale));
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(219,219,219)"));

    // The item column.
    auto *column = new BasicDpiAwareWidget<QWidget>(this);
    column->setFixedWidth(ScaleRounded(160, scale));
    column->setAttribute(Qt::WA_StyledBackground);
    column->setStyleSheet(QStringLiteral("background:rgb(240, 240, 240);border-bottom-left-radius: 0px;"));
    auto *columnLayout = new QVBoxLayout(column);
    auto *autoStartItem = new UI_SettingsItemLabel(tr("Auto-Start"), column);
    auto *mediaItem = new UI_SettingsItemLabel(tr("Media"), column);
    auto *messageSoundItem = new UI_SettingsItemLabel(tr("Message Sound"), column);
    auto *clearStorageItem = new UI_SettingsItemLabel(tr("Clear Storage"), column);
    emergency_data_item_ = new UI_SettingsItemLabel(tr("Emergency Data"), column);
    auto *changePasswordItem = new UI_SettingsItemLabel(tr("Change Password"), column);
    auto *deleteAccountItem = new UI_SettingsItemLabel(tr("Delete Account"), column);
    for (UI_SettingsItemLabel *item : {autoStartItem, mediaItem, messageSoundItem, clearStorageItem,
                                       emergency_data_item_, changePasswordItem, deleteAccountItem})
        columnLayout->addWidget(item);
    columnLayout->addStretch();
    columnLayout->setSpacing(0);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    // Matches the page made current further down: the window opens on Auto-Start without a click,
    // so the highlight has to be set by hand.
    autoStartItem->setStyleSheet(QStringLiteral("background-color:white;"));
    connect(autoStartItem, &UI_SettingsItemLabel::clicked, this, &UI_Settings::onAutoStartBtnClicked);
    connect(mediaItem, &UI_SettingsItemLabel::clicked, this, &UI_Settings::onMediaBtnClicked);
    connect(messageSoundItem, &UI_SettingsItemLabel::clicked, this, &UI_Settings::onMessageSoundBtnClicked);
    connect(clearStorageItem, &UI_SettingsItemLabel::clicked, this, &UI_Settings::onClearStorageBtnClicked);
    connect(emergency_data_item_, &UI_SettingsItemLabel::clicked, this, &UI_Settings::onEmergencyDataBtnClicked);
    connect(changePasswordItem, &UI_SettingsItemLabel::clicked, this, &UI_Settings::onChangePwdBtnClicked);
    connect(deleteAccountItem, &UI_SettingsItemLabel::clicked, this, &UI_Settings::onDeleteAccountBtnClicked);

    // Which items each tab lists is decided once, here.
    basic_items_ << autoStartItem << mediaItem << messageSoundItem << clearStorageItem;
    if (EmergencyDataRuleHolds())
        basic_items_ << emergency_data_item_;
    else
        emergency_data_item_->hide();
    // The window opens on the Basic tab, so the Security items start hidden until ShowTab(false)
    // shows the listed ones.
    changePasswordItem->hide();
    deleteAccountItem->hide();
    security_items_ << changePasswordItem;
    // For an account with a GID the item stays out of the list, so ShowTab never reveals it.
    if (!IsLoginnedAccountWithGID())
        security_items_ << deleteAccountItem;

    // The pages.
    auto *pageArea = new BasicDpiAwareWidget<QWidget>(this);
    auto *pageAreaLayout = new QVBoxLayout(pageArea);
    pageAreaLayout->setContentsMargins(ScaleRounded(30, scale), 0, ScaleRounded(30, scale), 0);
    pageAreaLayout->setSpacing(0);
    auto *pageHost = new QWidget(pageArea);
    page_stack_ = new QStackedLayout(pageHost);
    page_stack_->setContentsMargins(0, 0, 0, 0);
    pageAreaLayout->addWidget(pageHost);
    // The pages start without a parent. Adding them to the stacked layout gives them to pageHost,
    // so they are destroyed with the window. They are built here together, not on first visit.
    auto_start_page_ = new UI_AutoStart(nullptr);
    media_page_ = new UI_Media(nullptr);
    message_sound_page_ = new UI_MessageSound(nullptr);
    clear_storage_page_ = new UI_ClearStorage(nullptr);
    FillClearStoragePage();
    connect(clear_storage_page_, &UI_ClearStorage::SendDeleteGroupIdList, this, &UI_Settings::onSendDeleteGroupIdList);
    refresh_data_page_ = new UI_RefreshData(nullptr);
    change_password_page_ = new UI_ChangePassword(nullptr);
    account_manager_page_ = new UI_AccountManager(nullptr);
    // The element type is spelled out because the pages have different classes, from which the
    // compiler could not deduce a common pointer type.
    for (QWidget *page : std::initializer_list<QWidget *>{auto_start_page_, media_page_, message_sound_page_,
                                                          clear_storage_page_, refresh_data_page_,
                                                          change_password_page_, account_manager_page_})
        page_stack_->addWidget(page);
    page_stack_->setCurrentWidget(auto_start_page_);

    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(column);
    body->addWidget(pageArea);
    auto *content = new QVBoxLayout(GetContentWidget());
    content->setSpacing(0);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(header);
    content->addWidget(separator);
    content->addLayout(body);

    connect(basic_tab_, &UI_SettingsItemLabel::clicked, this, &UI_Settings::onBasicBtnClicked);
    connect(security_tab_, &UI_SettingsItemLabel::clicked, this, &UI_Settings::onSecurityBtnClicked);
    connect(this, &BasicDialog::CloseWnd, this, &UI_Settings::onCloseWnd);
    connect(BLLController::GetInstance(), &BLLController::SigUserAuthState, this, &UI_Settings::OnAuthRes);
}

// Covers a window destroyed without getUnInstance, for instance along with its parent, which would
// leave the pointer dangling. The comparison matters because deletion is deferred: a new window
// may already be registered when the old one dies, and its pointer must survive.
UI_Settings::~UI_Settings()
{
    if (g_settings == this)
        g_settings = nullptr;
}

// The rule is that the organisation property reported by the library equals 1. It is asked for on
// each call, not remembered.
bool UI_Settings::EmergencyDataRuleHolds()
{
    BllGetBasicInfoStructOut basic;
    BLLController::GetInstance()->BllGetBasicInfo(&basic);
    return basic.org_property == 1;
}

// Emits the item's own signal instead of calling the slot, so that sender() there is the item and
// it gets highlighted like after a real click. If the item is hidden, the call does nothing.
void UI_Settings::OpenEmergencyDataPage()
{
    // Shown in the column, whether or not the window is on screen yet.
    if (emergency_data_item_->isVisibleTo(this))
        emit emergency_data_item_->clicked();
}

void UI_Settings::onCloseWnd()
{
    // Once getUnInstance has cleared the pointer, a further close signal from this window is
    // ignored.
    if (g_settings == this)
        getUnInstance();
}

// Switches between the two item lists. The page last viewed on a tab is not remembered: Basic
// comes back on Auto-Start and Security on Change Password.
void UI_Settings::ShowTab(bool basic)
{
    basic_tab_->setStyleSheet(basic ? kSelectedTab : kOtherTab);
    security_tab_->setStyleSheet(basic ? kOtherTab : kSelectedTab);
    for (UI_SettingsItemLabel *item : basic_items_)
        item->setVisible(basic);
    for (UI_SettingsItemLabel *item : security_items_)
        item->setVisible(!basic);
    if (basic) {
        page_stack_->setCurrentWidget(auto_start_page_);
        HighlightItem(basic_items_.first());
    } else {
        page_stack_->setCurrentWidget(change_password_page_);
        HighlightItem(security_items_.first());
    }
}

void UI_Settings::onBasicBtnClicked()
{
    ShowTab(true);
}

void UI_Settings::onSecurityBtnClicked()
{
    ShowTab(false);
}

// Paints one item white and greys the others in both lists, so a highlight left on the hidden tab
// is cleared too. setStyleSheet replaces the whole sheet, so no part of an earlier style remains.
void UI_Settings::HighlightItem(UI_SettingsItemLabel *item)
{
    item->setStyleSheet(QStringLiteral("background-color:white;border-radius: 0px;"));
    for (UI_SettingsItemLabel *other : basic_items_) {
        if (other != item)
            other->setStyleSheet(QStringLiteral("background-color:rgb(240, 240, 240);"));
    }
    for (UI_SettingsItemLabel *other : security_items_) {
        if (other != item)
            other->setStyleSheet(QStringLiteral("background-color:rgb(242, 242, 242);"));
    }
}

void UI_Settings::ShowPage(QWidget *page, UI_SettingsItemLabel *item)
{
    page_stack_->setCurrentWidget(page);
    // A null item changes the page and leaves the highlight where it was.
    if (item)
        HighlightItem(item);
}

void UI_Settings::onAutoStartBtnClicked()
{
    TL_LOG_DEBUG << "UI_Settings::onAutoStartBtnClicked";
    // This slot and the six after it take the item from sender(). Called directly, not through a
    // signal, sender() is null, the cast gives null and ShowPage skips the highlight.
    ShowPage(auto_start_page_, qobject_cast<UI_SettingsItemLabel *>(sender()));
}

void UI_Settings::onMediaBtnClicked()
{
    TL_LOG_DEBUG << "UI_Settings::onMediaBtnClicked";
    ShowPage(media_page_, qobject_cast<UI_SettingsItemLabel *>(sender()));
}

void UI_Settings::onMessageSoundBtnClicked()
{
    TL_LOG_DEBUG << "UI_Settings::onMessageSoundBtnClicked";
    ShowPage(message_sound_page_, qobject_cast<UI_SettingsItemLabel *>(sender()));
}

void UI_Settings::onClearStorageBtnClicked()
{
    TL_LOG_DEBUG << "UI_Settings::onClearStorageBtnClicked";
    ShowPage(clear_storage_page_, qobject_cast<UI_SettingsItemLabel *>(sender()));
}

void UI_Settings::onEmergencyDataBtnClicked()
{
    TL_LOG_DEBUG << "UI_Settings::onEmergencyDataBtnClicked";
    ShowPage(refresh_data_page_, qobject_cast<UI_SettingsItemLabel *>(sender()));
}

void UI_Settings::onChangePwdBtnClicked()
{
    TL_LOG_DEBUG << "UI_Settings::onChangePwdBtnClicked";
    ShowPage(change_password_page_, qobject_cast<UI_SettingsItemLabel *>(sender()));
}

void UI_Settings::onDeleteAccountBtnClicked()
{
    TL_LOG_DEBUG << "UI_Settings::onDeleteAccountBtnClicked";
    ShowPage(account_manager_page_, qobject_cast<UI_SettingsItemLabel *>(sender()));
}

void UI_Settings::OnAuthRes(CallbackUserAuthStateStructOut)
{
    emergency_data_item_->setVisible(EmergencyDataRuleHolds());
}

// Reads the storage use from the library and rebuilds both the page's rows and the key table. A
// row carries a running number instead of the group id, and the table remembers the id and the
// list it came from. With two entries in per_group_arr and one in org_group_arr, the keys are 1, 2
// and 3, and key 3 leads to kind 2.
void UI_Settings::FillClearStoragePage()
{
    BllGetStorageStructOut storage;
    BLLController::GetInstance()->BllGetStorage(&storage);
    // Numbering restarts at 1 on every fill, so keys from an earlier list must not be used
    // afterwards: the same number may now mean another group.
    storage_keys_.clear();
    storage_key_counter_ = 0;
    QVector<StorageGroupItem> items;
    quint64 total = 0;
    const auto add = [&](const QList<GroupStorageInfo> &groups, int kind) {
        for (const GroupStorageInfo &group : groups) {
            ++storage_key_counter_;
            StorageGroupItem item;
            item.key = static_cast<int>(storage_key_counter_);
            item.group_name = group.group_name;
            item.size_text = FormatStorageSize(group.file_size);
            items << item;
            storage_keys_.insert(storage_key_counter_, StorageGroupRef{static_cast<qint64>(group.group_id), kind});
            // The raw sizes are added up and formatted once at the end, so rounding in the single
            // rows does not build up in the total.
            total += group.file_size;
        }
    };
    // Special groups are neither listed nor counted.
    add(storage.per_group_arr, 1);
    add(storage.org_group_arr, 2);
    clear_storage_page_->SetItems(items);
    clear_storage_page_->SetUsedSizeText(FormatStorageSize(total));
    // bytesAvailable() gives -1 when the volume cannot be read. Without the lower bound of 0, the
    // cast to unsigned would turn that into 18446744073709551615 bytes of free space.
    clear_storage_page_->SetFreeSizeText(FormatStorageSize(static_cast<quint64>(qMax<qint64>(0, QStorageInfo::root().bytesAvailable()))));
}

// Receives row keys, not group ids, despite the parameter's name. Each key is looked up in the
// table of the last fill, and its kind decides which list of the request gets the real id. With
// the keys from the example above, choosing 1 and 3 puts one id in per_group_arr and one in
// org_group_arr.
void UI_Settings::onSendDeleteGroupIdList(GroupIdList group_id_list)
{
    BllClearStorageStructIn request;
    for (qint64 key : group_id_list) {
        const auto ref = storage_keys_.constFind(key);
        // A key that is not in the table is skipped, and the rest of the request still goes out.
        if (ref == storage_keys_.constEnd())
            continue;
        if (ref->kind == 1)
            request.per_group_arr << ref->group_id;
        else if (ref->kind == 2)
            request.org_group_arr << ref->group_id;
        else if (ref->kind == 3)
            request.spe_group_arr << ref->group_id;
    }
    TL_LOG_INFO << "clear storage.";
    BLLController::GetInstance()->BllClearStorage(request);
    TL_LOG_INFO << "reload storage.";
    // The lookups must be finished by now, since the refill empties the key table. The new rows
    // and totals come from asking the library again, not from removing the chosen rows.
    clear_storage_page_->ClearItems();
    FillClearStoragePage();
    TL_LOG_INFO << "reload end.";
}
