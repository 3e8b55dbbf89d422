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
common/panic_send.png                outline/urgent           #d72222  50  50
common/panic_send_red.png            outline/urgent           #ff5a5a  50  50
common/panic_quit.png                outline/shield-check     #4caf50  50  50
common/alert_send.png                filled/alert-triangle    #ffffff  50  50
common/alert_released.png            outline/circle-check     #4caf50  50  50
common/chat_file_icon.png            outline/file             #0599e9  80  80
common/chat_email_icon.png           outline/mail             #0599e9  80  80
common/chat_sms_icon.png             outline/message          #0599e9  80  80
common/image_placeholder.png         outline/photo            #b4bcc4  60  60
common/video_placeholder.png         outline/video            #b4bcc4  80  80
common/web_retry.png                 outline/refresh          #b4bcc4 240 240
common/prevmonth.png                 outline/chevron-left     #ffffff  40  40
common/nextmonth.png                 outline/chevron-right    #ffffff  40  40
common/checkbox_uncheck.png          outline/square           #b4bcc4  32  32
common/checkbox_checked.png          filled/square-check      #0599e9  32  32
common/radio_btn_no_check.png        outline/circle           #b4bcc4  32  32
common/radio_btn_check.png           filled/circle-check      #0599e9  32  32
message/iv_uneditable.png            outline/square           #b4bcc4  32  32
message/iv_editable.png              filled/square-check      #94da74  32  32
message/up-arrow.png                 outline/chevron-up       #666b71  40  40
message/down-arrow.png               outline/chevron-down     #666b71  40  40
message/e911_red.png                 outline/phone-call       #d72222  40  48
login/account_input_icon.png         outline/user             #8b98ab  36  36
login/password_input_icon.png        outline/lock             #8b98ab  36  36
login/account_119.png                outline/user-circle      #0599e9 200 200
platform/status_loading.png          outline/loader-2         #0599e9  60  60
ROWS

# The minimise button's picture is a 12 x 1 bar.
cat >"$work/min.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="24" height="2"><rect width="24" height="2" fill="#8b98ab"/></svg>
SVG
render "$work/min.svg" "$out/common/title_bar_min_btn.png" 24 2

# The busy spinner: a dark arc turning on a light ring, 12 frames. GIF has
# no partial transparency, so both are opaque.
frame=0
while [ "$frame" -lt 12 ]; do
    cat >"$work/spin.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50" viewBox="0 0 50 50">
  <circle cx="25" cy="25" r="19" fill="none" stroke="#e6e6e6" stroke-width="6"/>
  <path d="M25 6 A19 19 0 0 1 44 25" fill="none" stroke="#202020" stroke-width="6" stroke-linecap="round"
        transform="rotate($((frame * 30)) 25 25)"/>
</svg>
SVG
    render "$work/spin.svg" "$work/spin-$(printf %02d "$frame").png" 50 50
    frame=$((frame + 1))
done
convert -delay 8 -loop 0 -dispose Background "$work"/spin-*.png "$out/common/in_progress_circular_black.gif"

# The unread marker: a red dot.
cat >"$work/dot.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><circle cx="8" cy="8" r="7" fill="#fa2828"/></svg>
SVG
render "$work/dot.svg" "$out/common/new_coming.png" 16 16

# The drop-down arrow: a small grey triangle.
cat >"$work/drop.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8"><path d="M0 0 H16 L8 8 Z" fill="#8b98ab"/></svg>
SVG
render "$work/drop.svg" "$out/message/new_drop_down.png" 16 8

# The play button over video thumbnails: a white triangle on a dark disc.
cat >"$work/play.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <circle cx="50" cy="50" r="46" fill="#000000" fill-opacity="0.45" stroke="#ffffff" stroke-width="4"/>
  <path d="M40 30 L72 50 L40 70 Z" fill="#ffffff"/>
</svg>
SVG
render "$work/play.svg" "$out/common/video_play_button.png" 100 100

# The map picture of location cards: streets, parks, water and a pin.
cat >"$work/map.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="600" height="200">
  <rect width="600" height="200" fill="#e9eef2"/>
  <path d="M0 150 C120 120 200 190 330 160 S520 110 600 140 V200 H0 Z" fill="#bcdff5"/>
  <rect x="40" y="20" width="120" height="70" rx="8" fill="#cfe8c4"/>
  <rect x="430" y="30" width="110" height="60" rx="8" fill="#cfe8c4"/>
  <g stroke="#ffffff" stroke-width="10" fill="none">
    <path d="M0 105 H600"/><path d="M210 0 V200"/><path d="M380 0 L330 200"/><path d="M0 40 L600 70"/>
  </g>
  <path d="M300 58 C300 40 326 40 326 58 C326 72 313 84 313 96 C313 84 300 72 300 58 Z" fill="#d72222"/>
  <circle cx="313" cy="58" r="5" fill="#ffffff"/>
</svg>
SVG
render "$work/map.svg" "$out/common/location_placeholder.png" 600 200

# The speaker of voice messages with one to three waves: the received side
# faces right, the sent side left.
for waves in 1 2 3; do
    arcs="<path d='M36 22 A12 12 0 0 1 36 38'/>"
    [ "$waves" -ge 2 ] && arcs="$arcs<path d='M42 16 A20 20 0 0 1 42 44'/>"
    [ "$waves" -ge 3 ] && arcs="$arcs<path d='M48 10 A28 28 0 0 1 48 50'/>"
    for side in rev send; do
        flip=""
        [ "$side" = send ] && flip="transform='translate(60 0) scale(-1 1)'"
        cat >"$work/speaker.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60"><g $flip>
  <path d="M10 24 H18 L28 14 V46 L18 36 H10 Z" fill="#4a5057"/>
  <g stroke="#4a5057" stroke-width="4" stroke-linecap="round" fill="none">$arcs</g>
</g></svg>
SVG
        render "$work/speaker.svg" "$out/common/audio_$side$waves.png" 60 60
    done
done

# The tray icon: a white shield on a blue disc while online, on a grey one
# while offline.
for state in online:#0599e9 offline:#9b9b9b; do
    cat >"$work/tray.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <circle cx="32" cy="32" r="30" fill="${state#*:}"/>
  <path d="M32 12 L48 18 V30 C48 40 41 47 32 52 C23 47 16 40 16 30 V18 Z" fill="#ffffff"/>
</svg>
SVG
    render "$work/tray.svg" "$out/platform/tray_icon_${state%%:*}.png" 64 64
done

# The horizontal logo of the login window: the shield and the name.
cat >"$work/logo.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="126" height="36">
  <path d="M18 3 L31 8 V17 C31 25 25 30 18 33 C11 30 5 25 5 17 V8 Z" fill="#0599e9"/>
  <path d="M12 17 L16.5 21.5 L24 13" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>
  <text x="37" y="25" font-family="DejaVu Sans" font-size="19" font-weight="bold" fill="#2b3642">Tolvaren</text>
</svg>
SVG
render "$work/logo.svg" "$out/common/tolvaren_logo_horizontal.png" 126 36

# The on/off switch of the settings pages: a pill with a white knob, blue
# and to the right when on; paler while locked.
for state in on:#0599e9:58 off:#c8c8c8:22 on_disabled:#9fd3f4:58 off_disabled:#e6e6e6:22; do
    name=${state%%:*}
    rest=${state#*:}
    cat >"$work/switch.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40">
  <rect x="2" y="4" width="76" height="32" rx="16" fill="${rest%%:*}"/>
  <circle cx="${rest#*:}" cy="20" r="13" fill="#ffffff"/>
</svg>
SVG
    render "$work/switch.svg" "$out/common/switch_$name.png" 80 40
done
