/*
 * Fills the badge-pass menu with its entries and opens the matching window when one of them is
 * clicked.
 */
#include "ui_safety_kivo_menu.h"

#include "tl_basic_pop_text_menu_item.h"
#include "tl_safety_kivo_page.h"
#include "tl_safety_kivo_updata.h"
#include "tl_scan_safety_kivo.h"

UISafetyKivoMenu::UISafetyKivoMenu(QWidget *parent)
    : BasicPopTextMenu(parent, true)
{
    SetScaledFixedSize(263, 136);
    SetItemContentsMargins(20, 0, 0, 0);
    SetItemHeight(30);
    QFont font = this->font();
    font.setPixelSize(14);
    SetItemFont(font);
    SetItemAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The slot travels as a SLOT() string, which is not checked when compiling, so it must match a
    // slot declared in the header exactly.
    const auto add = [this](const QString &text, const char *slot) {
        auto *item = new BasicPopTextMenuItem(this, this, slot);
        item->SetText(text);
        AddItem(item);
        ++m_entries;
    };
    add(tr("My Safety Kivo"), SLOT(onMySafetyKivoItemClicked()));
    add(tr("Report Pre-Visit Self-Certification"), SLOT(onReportPreVisitSelfCertificationItemClicked()));
    // The permission is read once, while the menu is being built, so a later change shows only in
    // a menu created after it.
    if (ReadStoredQrCodeInfo().permission != 0)
        add(tr("Scan Safety Kivo"), SLOT(onScanSafetyKivoItemClicked()));
}

UISafetyKivoMenu::~UISafetyKivoMenu() = default;

void UISafetyKivoMenu::onMySafetyKivoItemClicked()
{
    TLMySafetyKivo::GetInstance();
}

void UISafetyKivoMenu::onReportPreVisitSelfCertificationItemClicked()
{
    TLReportSafetyKivo::GetInstance();
}

void UISafetyKivoMenu::onScanSafetyKivoItemClicked()
{
    TLScanSafetyKivo::GetInstance()->activateWindow();
}
