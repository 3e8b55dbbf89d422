#pragma once

#include "tl_vardo_page.h"

// "My Office(s)": the office page the client configuration names. At most
// one; closing it deletes it, so the next opening loads the page afresh.
class TLVardoOfficeLocation : public TLVardoPage
{
    Q_OBJECT

public:
    static TLVardoOfficeLocation *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();

protected:
    QUrl PageAddress() const override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TLVardoOfficeLocation(QWidget *parent);
    ~TLVardoOfficeLocation() override;
};
