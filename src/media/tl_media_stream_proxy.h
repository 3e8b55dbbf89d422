#pragma once

// The media framework opens network streams (videos played from a web
// address) itself, with a proxy of its own choosing. From the first call on,
// every network source it makes goes through the client's HTTP proxy, with
// its user name and password, as pages and the client's own requests do.
void RouteMediaStreamsThroughTheApplicationProxy();

// False while the client's proxy is one the media framework cannot use
// (SOCKS5): a stream would go around it.
bool MediaStreamsCanUseTheApplicationProxy();

// Whether the stream started last failed because the proxy refused its user
// name and password (or asked for them): the player itself only says that
// the stream failed.
bool ProxyRefusedTheLastMediaStream();
