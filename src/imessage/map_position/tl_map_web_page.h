#pragma once

#include "tl_map_page.h"

#include <QPointer>

class QWebChannel;
class QWebEngineView;
class TLWebEnginePage;

// The map page in a web view: the page class of every embedded view, a view
// that takes no drops, and the web channel that publishes the bridge.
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
    QPointer<TLWebEnginePage> page_;
    QPointer<QWebEngineView> view_;
    QWebChannel *channel_;
};
