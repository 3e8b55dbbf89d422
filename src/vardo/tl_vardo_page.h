#pragma once

#include "tl_basic_dialog.h"

#include <QUrl>

class TLWebPagePanel;
class VardoOfficeLocationWebChannel;

// A customer page of the service in a dialog: the page talks to the client
// through "officesManage", which acts only while the page is on the origin
// this dialog loaded.
class TLVardoPage : public BasicDialog
{
    Q_OBJECT

public:
    TLWebPagePanel *Page() const { return m_page; }

public slots:
    void onCloseUi();
    void lodingWebUrl();
    void onLoadFinished(bool ok);
    void onRetryLoading();
    void onUrlClick(QString url);

protected:
    explicit TLVardoPage(QWidget *parent);
    // Builds the view with the channel object, then loads and shows the page.
    void addWebUI(VardoOfficeLocationWebChannel *channel);
    // The address to load; an invalid one shows the failure view.
    virtual QUrl PageAddress() const = 0;
    bool MayAct(const char *what) const;

private slots:
    // The page's own close request: as the close button, from the loaded origin only.
    void onPageClose();

private:
    TLWebPagePanel *m_page = nullptr;
};
