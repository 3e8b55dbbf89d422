#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

class JsInteraction;
class QWidget;

// The page of one map view: js/map.html beside the program in a web view, and
// the bridge "content" through which the page answers. Views talk to the page
// only through this object, so a test can put a recorder in its place.
class TLMapPage : public QObject
{
    Q_OBJECT

public:
    explicit TLMapPage(QObject *parent);
    ~TLMapPage() override;

    // The bridge the page calls; connect to its signals before Load.
    JsInteraction *Bridge() const { return bridge_; }
    // The widget to place in the map view's layout.
    virtual QWidget *View() const = 0;
    // Loads the page into the view.
    virtual void Load() = 0;
    // Runs a page function's text, without waiting for a result.
    virtual void RunScript(const QString &script) = 0;

protected:
    JsInteraction *bridge_;
};

// Builds the page of a map view owned by `owner`. In the program it is the web
// page; tests install a factory of their own.
using MapPageFactory = std::function<TLMapPage *(QWidget *owner)>;
TLMapPage *CreateMapPage(QWidget *owner);
// An empty factory restores the web page.
void SetMapPageFactory(MapPageFactory factory);

// The address of the page beside the program.
QString MapPageAddress();

// A JSON argument as the page protocol passes it between single quotes:
// compact text in which every "'" is written "&acute".
QString MapPageArgument(const QJsonObject &object);
// "name('argument')".
QString MapPageCall(const char *function, const QString &argument);
