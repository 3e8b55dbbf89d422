// The module's exports: all the program reaches of it (see TLWebView).
#include "tl_web_engine_profile.h"
#include "tl_web_engine_view.h"

#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

// Without a parent to delete it, the view lives until the application quits, when
// DeleteBeforeTheProfile removes it.
extern "C" Q_DECL_EXPORT TLWebEngine *TLCreateWebEngine(QWidget *parent, TLWebEngineHost *host)
{
    return new TLWebEngineView(parent, host);
}

extern "C" Q_DECL_EXPORT void TLClearBrowsingData()
{
    // This needs no open view: the profile is prepared here if nothing has asked for it yet.
    QWebEngineProfile *profile = SharedWebProfile();
    profile->clearAllVisitedLinks();
    profile->clearHttpCache();
    profile->cookieStore()->deleteAllCookies();
    profile->cookieStore()->deleteSessionCookies();
}
