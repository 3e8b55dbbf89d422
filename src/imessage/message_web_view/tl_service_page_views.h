#pragma once

#include <QList>

class QVBoxLayout;
class QWidget;
class TLWebView;

// The embedded views of the service's pages: each load gets a new view, and
// the old ones leave the layout and are deleted later.

// A new view at the zoom, with plug-ins on, added to the layout and the list.
TLWebView *AddServicePageView(QWidget *owner, QVBoxLayout *layout, QList<TLWebView *> *views, double zoom);
void RemoveServicePageViews(QVBoxLayout *layout, QList<TLWebView *> *views);
