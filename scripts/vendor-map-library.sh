#!/bin/sh
# Vendors the map drawing library that js/map.html uses (Leaflet, BSD-2-Clause,
# from the npm registry) into standins/web/map/vendor/, with its licence. The
# build cannot fetch packages, so the output is committed: run this by hand
# after changing the version.
# Needs npm and tar.
set -eu

LEAFLET_VERSION=1.9.4
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/standins/web/map/vendor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && npm pack --silent "leaflet@$LEAFLET_VERSION" >/dev/null)
tar -xzf "$work/leaflet-$LEAFLET_VERSION.tgz" -C "$work"
rm -rf "$out"
mkdir -p "$out"
# The page draws its own markers and controls, so the library's pictures are
# not needed.
cp "$work/package/dist/leaflet.js" "$work/package/dist/leaflet.css" "$out/"
cp "$work/package/LICENSE" "$out/LICENSE-leaflet.txt"
echo "leaflet $LEAFLET_VERSION" >"$out/VERSION"
