#pragma once

#include "tl_vardo_page.h"

// The customer greeting page the service may ask for right after sign-in.
// Closing it tells the application object, which deletes it.
class TLVardoGreet : public TLVardoPage
{
    Q_OBJECT

public:
    explicit TLVardoGreet(QWidget *parent = nullptr);
    ~TLVardoGreet() override;

    // The greeting's address: the `welcome` page with the session's token,
    // the user and source 5 added to its query; empty unless it is https,
    // as it carries the session token.
    static QUrl GreetingAddress();

signals:
    void ExitApp();
    void AuthIn();

public slots:
    void onVideoPlay(QString url);

protected:
    QUrl PageAddress() const override;
    void closeEvent(QCloseEvent *event) override;
};
