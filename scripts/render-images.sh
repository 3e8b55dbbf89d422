#!/bin/sh
# Renders the pictures that the widget toolkit loads by resource path into
# src/resources/images/<resource path>. Icons come from the MIT-licensed
# Tabler set (npm package @tabler/icons), recoloured; the minimise bar and the
# busy spinner are drawn here. The build cannot fetch packages, so the output
# is committed: run this by hand after changing the set or a row below.
# Needs npm, rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -eu

TABLER_VERSION=3.57.0
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/src/resources/images
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

npm install --prefix "$work" --no-save --no-audit --no-fund "@tabler/icons@$TABLER_VERSION" >/dev/null
tabler=$work/node_modules/@tabler/icons
cp "$tabler/LICENSE" "$out/LICENSE-tabler-icons.txt"

# svg file, output file, width, height
render() {
    mkdir -p "$(dirname "$2")"
    rsvg-convert --width "$3" --height "$4" --format png --output "$2" "$1"
}

# Pictures are rendered at twice their logical size, so that scaled screens
# still get sharp ones; the widgets scale them down to what they need.
# resource path                      Tabler icon              colour   width height
while read -r path icon colour width height; do
    sed "s/currentColor/$colour/g" "$tabler/icons/$icon.svg" >"$work/icon.svg"
    render "$work/icon.svg" "$out/$path" "$width" "$height"
done <<ROWS
common/title_bar_close_btn.png       outline/x                #8b98ab  24  24
common/widget_zoom.png               outline/arrows-maximize  #8b98ab  24  24
common/widget_reduction.png          outline/arrows-minimize  #8b98ab  24  24
common/title_bar_settings_btn.png    outline/settings         #8b98ab  28  28
common/close-circled-grey.png        filled/circle-x          #c8c8c8  36  36
common/close-circled-red.png         filled/circle-x          #fa2828  36  36
common/failed_bar.png                filled/alert-circle      #d72222  60  60
platform/searching_icon.png          outline/search           #9b9b9b  38  38
message/close_icon.png               outline/chevron-right    #8b98ab  12  12
message/open_icon.png                outline/chevron-down     #8b98ab  12  12
ROWS

# The minimise button's picture is a 12 x 1 bar.
cat >"$work/min.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="24" height="2"><rect width="24" height="2" fill="#8b98ab"/></svg>
SVG
render "$work/min.svg" "$out/common/title_bar_min_btn.png" 24 2

# The busy spinner: a dark arc turning on a faint ring, 12 frames.
frame=0
while [ "$frame" -lt 12 ]; do
    cat >"$work/spin.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50" viewBox="0 0 50 50">
  <circle cx="25" cy="25" r="19" fill="none" stroke="#000000" stroke-opacity="0.25" stroke-width="6"/>
  <path d="M25 6 A19 19 0 0 1 44 25" fill="none" stroke="#202020" stroke-width="6" stroke-linecap="round"
        transform="rotate($((frame * 30)) 25 25)"/>
</svg>
SVG
    render "$work/spin.svg" "$work/spin-$(printf %02d "$frame").png" 50 50
    frame=$((frame + 1))
done
convert -delay 8 -loop 0 -dispose Background "$work"/spin-*.png "$out/common/in_progress_circular_black.gif"
