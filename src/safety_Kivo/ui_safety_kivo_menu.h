#pragma once

#include "tl_basic_pop_text_menu.h"

// The badge-pass menu above the bottom bar's button: the user's pass, the
// self-certification form and, with scan permission, the scanner. It closes
// when it loses the focus.
class UISafetyKivoMenu : public BasicPopTextMenu
{
    Q_OBJECT

public:
    explicit UISafetyKivoMenu(QWidget *parent);
    ~UISafetyKivoMenu() override;

    int EntryCount() const { return m_entries; }

public slots:
    void onMySafetyKivoItemClicked();
    void onReportPreVisitSelfCertificationItemClicked();
    void onScanSafetyKivoItemClicked();

private:
    int m_entries = 0;
};
