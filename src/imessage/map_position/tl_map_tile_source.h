#pragma once

#include <QString>

// The tile address the map page draws with: the client-wide setting
// map/tile_url when it is an https address with a host, else empty (the page
// then draws without tiles and makes no request).
QString MapTileAddress();
// The script that hands the address to each map page as it is created.
QString MapTileScript(const QString &address);
