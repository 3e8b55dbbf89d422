#pragma once

#include "tl_basic_pop_text_menu.h"

class BasicPopTextMenuItem;

// The main menu above the More button: My Office(s) and Tolvaren Academy
// when the organisation offers them, Update, Feedback, Settings and About.
// It deletes itself once it loses the focus or an item was clicked.
class UI_PlatformMenu : public BasicPopTextMenu
{
    Q_OBJECT

public:
    explicit UI_PlatformMenu(QWidget *parent);
    ~UI_PlatformMenu() override;

    void SetUpdateBadgeVisible(bool visible);
    // 130 + 30 for each optional item, 160 wide (logical pixels).
    static QSize MenuSize(int optional_items);

public slots:
    void onSettingsItemClicked();
    void onFeedbackItemClicked();
    void onAboutItemClicked();
    void onUpdateItemClicked();
    void onMyOfficeItemClicked();
    void onTolvarenAcademyItemClicked();

private:
    BasicPopTextMenuItem *m_updateItem;
};
