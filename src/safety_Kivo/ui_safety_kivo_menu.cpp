#include "ui_safety_kivo_menu.h"

#include "tl_basic_pop_text_menu_item.h"
#include "tl_log_line.h"

UISafetyKivoMenu::UISafetyKivoMenu(QWidget *parent)
    : BasicPopTextMenu(parent, false)
{
    SetItemHeight(30);
    SetItemContentsMargins(20, 0, 0, 0);
    auto *badge = new BasicPopTextMenuItem(this, this, SLOT(onMyBadgeClicked()));
    badge->SetText(tr("My Badge"));
    AddItem(badge);
    SetScaledFixedSize(263, 136);
}

UISafetyKivoMenu::~UISafetyKivoMenu() = default;

// The badge pages come with the web services; until then the choice is logged.
void UISafetyKivoMenu::onMyBadgeClicked()
{
    TL_LOG_INFO << "UISafetyKivoMenu::onMyBadgeClicked";
    hide();
}
