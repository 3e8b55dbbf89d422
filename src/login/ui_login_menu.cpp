#include "ui_login_menu.h"

#include "ui_about.h"
#include "ui_feedback.h"

#include "tl_basic_pop_text_menu_item.h"
#include "tl_log_line.h"

UI_LoginMenu::UI_LoginMenu(QWidget *parent)
    : BasicPopTextMenu(parent, true)
{
    // A picked entry and a lost focus both close the menu, through the
    // signal, so that it is deleted after the click or focus handler that
    // closed it has returned.
    SetCloseMode(1);
    connect(this, &BasicPopTextMenu::SigFocusOutEvent, this, &UI_LoginMenu::closeMenu);
}

UI_LoginMenu::~UI_LoginMenu() = default;

void UI_LoginMenu::Init(bool withServerAddress)
{
    TL_LOG_INFO << "UI_LoginMenu::Init" << withServerAddress;
    QFont itemFont = font();
    itemFont.setPixelSize(14);
    SetScaledFixedSize(140, withServerAddress ? 130 : 95);
    SetItemHeight(30);
    SetItemContentsMargins(20, 0, 0, 0);
    SetItemFont(itemFont);

    struct Entry
    {
        const char *text;
        const char *slot;
    };
    QList<Entry> entries;
    if (withServerAddress)
        entries << Entry{QT_TR_NOOP("Server Address"), SLOT(onServerItemClicked())};
    entries << Entry{QT_TR_NOOP("Proxy Settings"), SLOT(onProxyServeItemClicked())}
            << Entry{QT_TR_NOOP("Feedback"), SLOT(onFeedbackItemClicked())}
            << Entry{QT_TR_NOOP("About"), SLOT(onAboutItemClicked())};
    for (const Entry &entry : entries) {
        auto *item = new BasicPopTextMenuItem(this, this, entry.slot);
        item->SetText(tr(entry.text));
        AddItem(item);
    }
}

void UI_LoginMenu::SetServerAddress(const QString &address)
{
    server_address_ = address;
}

void UI_LoginMenu::onServerItemClicked()
{
    emit showServerAddress();
}

void UI_LoginMenu::onProxyServeItemClicked()
{
    emit showProxyServe();
}

// Nobody is signed in yet: the feedback page names the last stored login.
void UI_LoginMenu::onFeedbackItemClicked()
{
    UI_Feedback::getInstance(1, nullptr)->show();
}

void UI_LoginMenu::onAboutItemClicked()
{
    UI_About::getInstance();
}

// The window a picked entry opens is open by now: the menu is no longer needed.
void UI_LoginMenu::closeMenu()
{
    hide();
    deleteLater();
}
