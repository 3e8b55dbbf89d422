#pragma once

#include <functional>

class QObject;
class QWebEnginePage;
class QWebEngineProfile;

// Puts the engine on the application proxy before a page loads.
//
// The engine notices a changed application proxy only when a request asks
// which proxy to use, and that request still goes the old way. So after a
// change, a hidden page first asks for an address on the loopback interface
// (never sent through a proxy, and refused at once).
//
// The engine answers an authenticating HTTP proxy itself, from the
// application proxy's user and password, but only for a page's own address:
// the requests of its resources (map tiles, pictures) are refused without
// asking anyone. Once it has answered, it sends the credentials ahead on every
// later connection through that proxy. So before the first page through such
// a proxy loads, the credentials are tried with the proxy once (the engine
// says nothing when the proxy refuses them, and tries them again and again),
// and only once they are taken does a hidden page ask the proxy for one
// tunnel. Credentials the proxy refused are not tried again until they change.
//
// `then` runs once that is over (at once when nothing is needed), told
// whether the proxy refused the credentials just now: a refusal is told once,
// not again for each page that follows it. A proxy that closes the tunnel
// it is asked for holds nothing up; one that never answers, for a bounded
// time only. What this makes belongs to `owner` (the view
// that loads): pages must be gone before the engine's profile is, and
// nothing runs once the owner has gone.
void SignInToProxyThen(QObject *owner, QWebEngineProfile *profile,
                       const std::function<void(bool credentialsRefusedNow)> &then);

// Keeps the page's requests away from a proxy that refused the credentials
// it has now: the engine would offer them again at each refusal. Addresses
// on the loopback interface, which no proxy carries, still load.
void KeepOffARefusingProxy(QWebEnginePage *page);
