/*
 * Fills a popup menu with text items and reacts to each click by bringing up a window or sending a
 * request. The constructor adds the items and counts the optional ones, so that the fixed size
 * fits them. Every slot but the academy one hands a window to Present, which shows it and gives it
 * the focus.
 */
#include "ui_platform_menu.h"

#include "tl_academy.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_vardo_office_location.h"
#include "ui_about.h"
#include "ui_feedback.h"
#include "ui_settings.h"
#include "ui_update.h"

#include <QApplication>

namespace {

template <typename Window>
void Present(Window *window)
{
    // showNormal also restores a minimised window, which activateWindow alone would leave
    // minimised.
    window->showNormal();
    window->activateWindow();
}

} // namespace

UI_PlatformMenu::UI_PlatformMenu(QWidget *parent)
    : BasicPopTextMenu(parent, true)
{
    QFont font = QApplication::font();
    font.setPixelSize(14);
    SetItemFont(font);
    SetItemContentsMargins(20, 0, 0, 0);
    SetItemHeight(30);
    SetItemAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetItemSpacing(0);

    // The slot is passed as a SLOT() string, so a misspelt name shows up only at run time.
    const auto makeItem = [this](const QString &text, const char *slot) {
        auto *item = new BasicPopTextMenuItem(this, this, slot);
        item->SetText(text);
        return item;
    };
    auto *settings = makeItem(tr("Settings"), SLOT(onSettingsItemClicked()));
    auto *feedback = makeItem(tr("Feedback"), SLOT(onFeedbackItemClicked()));
    auto *about = makeItem(tr("About"), SLOT(onAboutItemClicked()));
    m_updateItem = makeItem(tr("Update"), SLOT(onUpdateItemClicked()));
    int optional = 0;
    // Both switches are read just once, here: a later change needs a new menu.
    if (officeSwitch == 1) {
        AddItem(makeItem(tr("My Office(s)"), SLOT(onMyOfficeItemClicked())));
        ++optional;
    }
    if (academyStatus == 1) {
        AddItem(makeItem(tr("Tolvaren Academy"), SLOT(onTolvarenAcademyItemClicked())));
        ++optional;
    }
    AddItem(m_updateItem);
    AddItem(feedback);
    AddItem(settings);
    AddItem(about);
    const QSize size = MenuSize(optional);
    SetScaledFixedSize(size.width(), size.height());
}

UI_PlatformMenu::~UI_PlatformMenu() = default;

QSize UI_PlatformMenu::MenuSize(int optional_items)
{
    // No optional item gives a height of 130, both give 190.
    return QSize(160, 130 + 30 * optional_items);
}

void UI_PlatformMenu::SetUpdateBadgeVisible(bool visible)
{
    m_updateItem->SetBadgeVisible(visible);
}

void UI_PlatformMenu::onMyOfficeItemClicked()
{
    Present(TLVardoOfficeLocation::GetInstance());
}

void UI_PlatformMenu::onTolvarenAcademyItemClicked()
{
    TLAcademy::GetInstance()->AcademyNetInfoReq(2);
}

void UI_PlatformMenu::onUpdateItemClicked()
{
    UI_Update *update = UI_Update::getInstance();
    Present(update);
    // Runs on every click, also when the window was already open.
    update->RefreshContent();
}

void UI_PlatformMenu::onFeedbackItemClicked()
{
    Present(UI_Feedback::getInstance(2, nullptr));
}

void UI_PlatformMenu::onSettingsItemClicked()
{
    Present(UI_Settings::getInstance());
}

void UI_PlatformMenu::onAboutItemClicked()
{
    Present(UI_About::getInstance());
}
