#pragma once

#include "tl_basic_pop_text_menu.h"

// The badge-pass menu; it only hides itself when it loses the focus.
class UISafetyKivoMenu : public BasicPopTextMenu
{
    Q_OBJECT

public:
    explicit UISafetyKivoMenu(QWidget *parent);
    ~UISafetyKivoMenu() override;

private slots:
    void onMyBadgeClicked();
};
