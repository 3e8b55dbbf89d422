/*
 * Adds and removes embedded page views, keeping layout and list in step.
 */
#include "tl_service_page_views.h"

#include "tl_web_view.h"

#include <QVBoxLayout>

TLWebView *AddServicePageView(QWidget *owner, QVBoxLayout *layout, QList<TLWebView *> *views, double zoom)
{
    auto *view = new TLWebView(owner);
    view->SetZoomFactor(zoom);
    view->SetPluginsEnabled(true);
    layout->addWidget(view);
    views->append(view);
    return view;
}

void RemoveServicePageViews(QVBoxLayout *layout, QList<TLWebView *> *views)
{
    for (TLWebView *view : qAsConst(*views)) {
        layout->removeWidget(view);
        // Deferred, so a view whose own signal led here can finish its handler first.
        view->deleteLater();
    }
    views->clear();
}
