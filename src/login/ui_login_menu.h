#pragma once

#include "tl_basic_pop_text_menu.h"

#include <QString>

// The menu behind the login dialog's settings button.
class UI_LoginMenu : public BasicPopTextMenu
{
    Q_OBJECT

public:
    explicit UI_LoginMenu(QWidget *parent);
    ~UI_LoginMenu() override;

    // The server entry is listed only in developer mode.
    void Init(bool withServerAddress);
    void SetServerAddress(const QString &address);
    QString ServerAddress() const { return server_address_; }

signals:
    void showServerAddress();
    void showProxyServe();

public slots:
    void onAboutItemClicked();
    void onFeedbackItemClicked();
    void onServerItemClicked();
    void onProxyServeItemClicked();

private:
    void closeMenu();

    QString server_address_;
};
