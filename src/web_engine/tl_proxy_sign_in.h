#pragma once

#include <functional>

class QWebEngineProfile;

// The engine answers an authenticating HTTP proxy itself, from the
// application proxy's user and password, but only for a page's own address:
// the requests of its resources (map tiles, pictures) are refused without
// asking anyone. Once it has answered, it sends the credentials ahead on every
// later connection through that proxy. So before the first page through such
// a proxy loads, a hidden page asks the proxy for one tunnel; `then` runs once
// that is over, at once when nothing is needed.
void SignInToProxyThen(QWebEngineProfile *profile, const std::function<void()> &then);
