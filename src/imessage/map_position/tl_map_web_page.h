#pragma once

#include "tl_map_page.h"

#include <QPointer>

class TLWebView;

// The map page in the client's web view, with the bridge published as
// "content".
class TLMapWebPage : public TLMapPage
{
    Q_OBJECT

public:
    explicit TLMapWebPage(QWidget *owner);
    ~TLMapWebPage() override;

    QWidget *View() const override;
    void Load() override;
    void RunScript(const QString &script) override;

private:
    // Once laid out, the view belongs to its owner and may go first.
    QPointer<TLWebView> view_;
};
