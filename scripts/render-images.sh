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
common/panic_send.png                outline/urgent           #ffffff  50  50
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
message/back_to_report_list.png      outline/chevron-left     #0599e9  24  24
message/tip_gray_new.png             outline/mail             #8b98ab  54  54
message/tip_blue_new.png             outline/mail             #0599e9  54  54
message/tip_gray_open.png            outline/folder-open      #8b98ab  54  54
message/tip_blue_open.png            outline/folder-open      #0599e9  54  54
message/tip_gray_close.png           outline/circle-check     #8b98ab  54  54
message/tip_blue_close.png           outline/circle-check     #0599e9  54  54
message/comment_report_icon.png      outline/message          #0599e9  36  36
message/forward_report_icon.png      outline/arrow-forward-up #0599e9  36  36
message/close_report_icon.png        outline/circle-x         #0599e9  36  36
message/report_chat.png              outline/messages         #0599e9  36  36
common/nextmonth.png                 outline/chevron-right    #ffffff  40  40
common/checkbox_uncheck.png          outline/square           #b4bcc4  32  32
common/checkbox_checked.png          filled/square-check      #0599e9  32  32
common/radio_btn_no_check.png        outline/circle           #b4bcc4  32  32
common/radio_btn_check.png           filled/circle-check      #0599e9  32  32
message/iv_uneditable.png            outline/square           #b4bcc4  32  32
common/microphone_blue_normal.png    outline/microphone       #0599e9  56  56
common/microphone_white_normal.png   outline/microphone       #ffffff  56  56
common/microphone_white_play1.png    outline/volume-3         #ffffff  56  56
common/microphone_white_play2.png    outline/volume-2         #ffffff  56  56
common/microphone_white_play3.png    outline/volume           #ffffff  56  56
common/camera_blue_normal.png        outline/camera           #0599e9  50  50
common/video_blue_normal.png         outline/video            #0599e9  50  50
message/file_flag.png                outline/file             #0599e9  40  40
message/down_file.png                outline/download         #0599e9  28  28
platform/combobox_dropdown_arrow.png outline/chevron-down     #8b98ab  24  24
message/drop_arrow.png               outline/chevron-down     #666b71  50  50
message/iv_editable.png              filled/square-check      #94da74  32  32
message/up-arrow.png                 outline/chevron-up       #666b71  40  40
message/down-arrow.png               outline/chevron-down     #666b71  40  40
message/e911_red.png                 outline/phone-call       #d72222  40  48
login/account_input_icon.png         outline/user             #8b98ab  36  36
login/password_input_icon.png        outline/lock             #8b98ab  36  36
login/account_119.png                outline/user-circle      #0599e9 200 200
platform/status_loading.png          outline/loader-2         #0599e9  60  60
message/redording_audio_btn.png     filled/microphone        #fa2828  60  60
message/audio_delete_normal.png     filled/circle-x          #9b9b9b  36  36
message/audio_select_normal.png     filled/circle-check      #4caf50  36  36
media/zoom_in.png                    outline/zoom-in          #ffffff  40  40
media/zoom_out.png                   outline/zoom-out         #ffffff  40  40
media/turn_left.png                  outline/rotate           #ffffff  40  40
media/turn_right.png                 outline/rotate-clockwise #ffffff  40  40
media/play.png                       filled/player-play       #ffffff  36  36
media/pause.png                      filled/player-pause      #ffffff  36  36
platform/account_60.png              outline/user-circle      #0599e9 120 120
platform/silence_mode_on.png         outline/volume-off       #d72222  38  34
platform/offline_tips_icon.png       outline/wifi-off         #d72222  38  34
common/vip_checke_icon.png           filled/rosette-discount-check #0599e9 36 36
message/group_edit.png               outline/pencil           #0599e9  28  28
message/group_no_edit.png            outline/pencil-off       #b4bcc4  28  28
message/due_time_edit.png            outline/clock-edit       #0599e9  40  40
message/sub_task_icon.png            outline/subtask          #0599e9  36  36
message/show_more_icon.png          outline/chevron-down     #0599e9  36   8
message/task_up.png                 outline/arrow-up         #0599e9  36  36
message/task_down.png               outline/arrow-down       #0599e9  36  36
message/assignee_icon.png            outline/user             #0599e9  40  40
message/dependency_icon.png          outline/link             #0599e9  40  40
message/drop_down_red.png            filled/caret-down        #ff2424  20  20
message/drop_down_blue.png           filled/caret-down        #0599e9  20  20
message/drop_down_green.png          filled/caret-down        #94da74  20  20
message/icon_ststus_Red.png          filled/circle            #ff2424  28  28
message/icon_status_Blue.png         filled/circle            #0599e9  28  28
message/icon_status_Green.png        filled/circle            #94da74  28  28
message/create_group_add.png         outline/circle-plus      #0599e9  32  32
platform/icon_alert_20_20.png        filled/alert-triangle    #d72222  40  40
platform/icon_panic_20_20.png        outline/urgent           #d72222  40  40
platform/icon_reunification_20_20.png outline/users-group     #d72222  40  40
platform/navigator_status_alert.png  filled/alert-triangle    #d72222  40  40
platform/create_message_group_btn.png outline/users-plus      #5b6b7f  48  48
platform/create_circle_group_btn.png outline/circle-plus      #5b6b7f  48  48
platform/subscribe_group_btn.png     outline/rss              #5b6b7f  40  40
message/Safety_Kivo.png              outline/id-badge-2       #5b6b7f  48  48
platform/fast_alert.png              filled/bolt              #d72222  48  48
platform/training_btn.png            outline/school           #5b6b7f  52  52
common/menu_btn_normal.png           outline/menu-2           #5b6b7f  40  40
platform/group_mute_notification.png outline/bell-off         #9b9b9b  24  24
common/stack_on_top_icon.png         filled/pin               #0599e9  36  36
org/sync_emergency_data.png          outline/refresh          #e67e22  32  32
emergency/org_checklist_comment_empty.png  outline/message-circle   #9b9b9b  48  48
emergency/org_checklist_comment_normal.png filled/message-circle    #0599e9  48  48
message/sound_gray.png               outline/volume           #9b9b9b  54  54
message/sound_blue_icon1.png         outline/volume-3         #0599e9  54  54
message/sound_blue_icon2.png         outline/volume-2         #0599e9  54  54
message/sound_blue_icon3.png         outline/volume           #0599e9  54  54
common/small_chat_bubble_hollow.png  outline/message-circle   #0599e9  42  40
platform/private_chat_list.png       outline/message-circle   #0599e9  26  26
platform/private_chat_panic.png      outline/urgent           #d72222  26  26
platform/private_chat_alert.png      filled/alert-triangle    #d72222  26  26
message/chat_label_bar_scroll_left.png  outline/chevron-left  #8b98ab  28  28
message/chat_label_bar_scroll_right.png outline/chevron-right #8b98ab  28  28
message/end_chat.png                 outline/message-circle-off #fb0b0b 44  44
ROWS

# The picture placeholder of a report's media row: the photo icon in the
# middle of the 168 x 130 box the bubble draws it in.
# The view icon of the sub-task pages stays a vector picture.
sed "s/currentColor/#0599e9/g" "$tabler/icons/outline/eye.svg" >"$out/message/dpendecy_eidt.svg"

sed "s/currentColor/#b4bcc4/g" "$tabler/icons/outline/photo.svg" >"$work/icon.svg"
render "$work/icon.svg" "$work/photo.png" 100 100
convert "$work/photo.png" -background none -gravity center -extent 336x260 "$out/common/image_placeholder_medium.png"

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

# The vertical logo of the About box and the update dialog: the shield above the name.
cat >"$work/logo_vertical.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="110" height="120">
  <path d="M55 6 L85 18 V42 C85 62 71 75 55 82 C39 75 25 62 25 42 V18 Z" fill="#0599e9"/>
  <path d="M41 43 L51 53 L69 34" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>
  <text x="55" y="110" text-anchor="middle" font-family="DejaVu Sans" font-size="21" font-weight="bold" fill="#2b3642">Tolvaren</text>
</svg>
SVG
render "$work/logo_vertical.svg" "$out/common/tolvaren_logo_vertical.png" 220 240

# The badge scanner: the scanning animation (a code with a sweeping line),
# the result page's band, the suspended-scanning icon and the photo placeholder.
for frame in 0 1 2 3 4 5 6 7; do
    y=$((40 + frame * 26))
    cat >"$work/scan.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="356" height="290">
  <rect width="356" height="290" fill="#ffffff"/>
  <g fill="none" stroke="#1890ff" stroke-width="6" stroke-linecap="round">
    <path d="M98 60 V30 H128"/><path d="M228 30 H258 V60"/><path d="M258 230 V260 H228"/><path d="M128 260 H98 V230"/>
  </g>
  <g fill="#545454">
    <rect x="118" y="50" width="40" height="40"/><rect x="198" y="50" width="40" height="40"/>
    <rect x="118" y="200" width="40" height="40"/><rect x="168" y="110" width="20" height="20"/>
    <rect x="198" y="140" width="20" height="40"/><rect x="148" y="150" width="30" height="20"/>
    <rect x="208" y="200" width="30" height="20"/>
  </g>
  <rect x="88" y="$y" width="180" height="4" fill="#1890ff" opacity="0.8"/>
</svg>
SVG
    render "$work/scan.svg" "$work/scan_$frame.png" 356 290
done
convert -delay 12 -loop 0 "$work"/scan_?.png "$out/message/scan.gif"
cat >"$work/band.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="670" height="128">
  <path d="M0 96 C160 40 300 128 440 80 C540 46 610 60 670 80 V128 H0 Z" fill="#ffffff" opacity="0.25"/>
  <path d="M0 112 C180 70 340 128 500 96 C580 80 630 90 670 100 V128 H0 Z" fill="#ffffff" opacity="0.35"/>
</svg>
SVG
render "$work/band.svg" "$out/message/sacn_back.png" 670 128
cat >"$work/no_focus.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120">
  <circle cx="60" cy="60" r="56" fill="#f0f0f0"/>
  <rect x="42" y="36" width="12" height="48" rx="4" fill="#8c8c8c"/>
  <rect x="66" y="36" width="12" height="48" rx="4" fill="#8c8c8c"/>
</svg>
SVG
render "$work/no_focus.svg" "$out/message/no_fouse.png" 120 120
cat >"$work/photo.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160">
  <rect width="160" height="160" rx="12" fill="#fafafa"/>
  <circle cx="80" cy="62" r="30" fill="#d9d9d9"/>
  <path d="M26 146 C30 104 130 104 134 146 Z" fill="#d9d9d9"/>
</svg>
SVG
render "$work/photo.svg" "$out/message/sacn_witer.png" 160 160

# The roster window: the emergency contacts button, the guardian and medical
# alert marks, and the student photo placeholder in its round frame.
while read -r path icon colour width height; do
    sed "s/currentColor/$colour/g" "$tabler/icons/$icon.svg" >"$work/icon.svg"
    render "$work/icon.svg" "$out/$path" "$width" "$height"
done <<ROWS
emergency/ditial_s.png               outline/address-book     #0599e9  48  48
message/alert_guardian.png           outline/user-exclamation #e8590c  36  36
message/alert_medial.png             outline/first-aid-kit    #d72222  36  36
ROWS
cat >"$work/student.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120">
  <circle cx="60" cy="60" r="60" fill="#e8edf2"/>
  <circle cx="60" cy="46" r="22" fill="#b4bcc4"/>
  <path d="M22 104 C28 74 92 74 98 104 C88 114 74 120 60 120 C46 120 32 114 22 104 Z" fill="#b4bcc4"/>
</svg>
SVG
render "$work/student.svg" "$out/message/roster-icon.png" 120 120
cat >"$work/ring.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
  <circle cx="64" cy="64" r="62" fill="#ffffff" stroke="#d0d7de" stroke-width="4"/>
</svg>
SVG
render "$work/ring.svg" "$out/platform/icon_back.png" 128 128

# The conversation's tool buttons, tip bars, event icons and file tiles.
# resource path                      Tabler icon              colour   width height
while read -r path icon colour width height; do
    sed "s/currentColor/$colour/g" "$tabler/icons/$icon.svg" >"$work/icon.svg"
    render "$work/icon.svg" "$out/$path" "$width" "$height"
done <<ROWS
message/msg_image.png                outline/photo            #666b71  48  48
message/msg_audio.png                outline/microphone       #666b71  48  48
message/msg_video.png                outline/video            #666b71  48  48
message/msg_file.png                 outline/paperclip        #666b71  48  48
message/msg_email.png                outline/mail             #666b71  48  48
message/msg_sms.png                  outline/message          #666b71  48  48
message/msg_panic_grey.png           outline/urgent           #8b98ab  48  48
message/msg_panic_red.png            outline/urgent           #d72222  48  48
message/msg_invitation.png           outline/user-plus        #666b71  48  48
common/unread_icon_down.png          outline/chevron-down     #ffffff  24  24
common/unread_icon_up.png            outline/chevron-up       #ffffff  24  24
common/check_in_gray.png             outline/clipboard-check  #8b98ab  52  52
common/check_in_red.png              outline/clipboard-check  #d72222  56  56
message/roster_event_red.png         outline/users-group      #d72222  52  52
message/roster_event_gray.png        outline/users-group      #8b98ab  52  52
common/collaboration_red.png         outline/list-check       #d72222  50  50
common/collaboration_gray.png        outline/list-check       #8b98ab  50  50
message/assess_threat_red.png        outline/shield-search    #d72222  50  50
message/assess_threat_gray.png       outline/shield-search    #8b98ab  50  50
message/report_red.png               outline/file-report      #d72222  50  50
message/report_gray.png              outline/file-report      #8b98ab  50  50
message/site_assessment_red.png      outline/building         #d72222  50  50
message/site_assessment_gray.png     outline/building         #8b98ab  50  50
common/small_chat_bubble.png         filled/message-circle    #0599e9  18  18
common/chat_file_icon_1.png          outline/file             #0599e9  46  36
common/chat_email_icon1.png          outline/mail             #0599e9  46  36
common/chat_sms_icon1.png            outline/message          #0599e9  46  36
message/fast_alert_default.png       outline/bell-ringing     #d72222  88  88
message/alert_receiver.png           outline/users            #545454  34  48
message/location_alert_btn.png       outline/map-pin          #8b98ab  36  36
message/text_alert_btn.png           outline/file-text        #8b98ab  36  36
common/checkbox_checked_disabled.png filled/square-check      #b4bcc4  32  32
msg_list_icon.png                    outline/list-details     #8b98ab  32  32
ROWS

# The alert location pin: white, outlined, so that it shows on the red
# alert bubble and on the white rows of the ongoing alerts alike.
sed -e 's/fill="currentColor"/fill="#ffffff" stroke="#545454" stroke-width="1.2"/' \
    -e 's/<path stroke="none" d="M0 0h24v24H0z" fill="none" \/>//' \
    "$tabler/icons/filled/map-pin.svg" >"$work/pin.svg"
render "$work/pin.svg" "$out/message/alert_location.png" 34 40

# The fast alert window's tabs: vector pictures, blue when selected.
for tab in critical:alert-triangle important:alert-circle report:file-report; do
    for state in blue:#0599e9 gray:#808080; do
        sed "s/currentColor/${state#*:}/g" "$tabler/icons/outline/${tab#*:}.svg" \
            >"$out/message/${tab%%:*}_${state%%:*}.svg"
    done
done

# The check-in views' buttons; the two report-for buttons are vector pictures.
while read -r path icon colour width height; do
    sed "s/currentColor/$colour/g" "$tabler/icons/$icon.svg" >"$work/icon.svg"
    render "$work/icon.svg" "$out/$path" "$width" "$height"
done <<ROWS
message/delete_red_btn.png           outline/trash            #fa2828  36  36
message/back_to_report_list.png      outline/chevron-left     #0599e9  24  24
message/safety_web_icon.png          outline/world            #0599e9  32  32
ROWS
for picture in help-report option_edit; do
    sed "s/currentColor/#0599e9/g" "$tabler/icons/outline/user-edit.svg" >"$out/message/$picture.svg"
done

# The demo organisation's fast alert icons, beside the stand-in library
# (the demo's "Medical" type names a file that does not exist on purpose).
demo=$root/standins/corvane/demo/fast_alert
mkdir -p "$demo"
while read -r name icon colour; do
    sed "s/currentColor/$colour/g" "$tabler/icons/$icon.svg" >"$work/icon.svg"
    render "$work/icon.svg" "$demo/$name.png" 88 88
done <<ROWS
lockdown   outline/lock             #d72222
fire       outline/flame            #e8590c
evacuation outline/door-exit        #0599e9
ROWS
# The collapse tab of a side panel: a chevron on a light strip.
cat >"$work/collapse.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="22" height="122">
  <rect width="22" height="122" rx="6" fill="#f0f0f0"/>
  <path d="M14 49 L7 61 L14 73" fill="none" stroke="#8b98ab" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
</svg>
SVG
render "$work/collapse.svg" "$out/common/left_collapse.png" 22 122

# The map share icons stay vector pictures.
for state in red:#d72222 gray:#8b98ab; do
    sed "s/currentColor/${state#*:}/g" "$tabler/icons/outline/map.svg" >"$out/message/map_share_${state%%:*}.svg"
done
# The shutter and the record buttons of the camera windows: a white ring
# round a white disc, a red disc or a red square.
for button in take_photo:'<circle cx="30" cy="30" r="19" fill="#ffffff"/>' \
              record_start:'<circle cx="30" cy="30" r="17" fill="#fa2828"/>' \
              record_stop:'<rect x="19" y="19" width="22" height="22" rx="3" fill="#fa2828"/>'; do
    cat >"$work/button.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">
  <circle cx="30" cy="30" r="27" fill="none" stroke="#ffffff" stroke-width="4"/>${button#*:}
</svg>
SVG
    render "$work/button.svg" "$out/media/${button%%:*}.png" 60 60
done

# The online and offline marks: a dot with a white ring.
for state in online:#35b45a offline:#9b9b9b; do
    cat >"$work/mark.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30"><circle cx="15" cy="15" r="13" fill="${state#*:}" stroke="#ffffff" stroke-width="4"/></svg>
SVG
    render "$work/mark.svg" "$out/platform/status_${state%%:*}.png" 30 30
done

# Group pictures and the Organization tab's tiles: a white icon on a
# coloured disc or rounded square.
# resource path                         Tabler icon            colour   shape
while read -r path icon colour shape; do
    sed "s/currentColor/#ffffff/g" "$tabler/icons/$icon.svg" >"$work/glyph.svg"
    if [ "$shape" = disc ]; then
        back="<circle cx='44' cy='44' r='44' fill='$colour'/>"
        size=88
        inner="x='20' y='20' width='48' height='48'"
    else
        back="<rect width='110' height='110' rx='24' fill='$colour'/>"
        size=110
        inner="x='25' y='25' width='60' height='60'"
    fi
    glyph=$(base64 -w0 "$work/glyph.svg")
    cat >"$work/badge.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="$size" height="$size">
  $back<image $inner xlink:href="data:image/svg+xml;base64,$glyph"/>
</svg>
SVG
    render "$work/badge.svg" "$out/$path" "$size" "$size"
done <<ROWS
platform/group_icon_default.png         outline/users                  #4a90d9  disc
platform/group_icon_circle.png          outline/circles                #8e6bd1  disc
platform/group_icon_safety_center.png   outline/speakerphone           #0b8457  disc
platform/tolvaren_my_safety_network.png outline/shield-heart           #f28c28  disc
message/assess_threat.png               outline/alert-octagon          #d72222  disc
message/site_assessment.png             outline/building               #e67e22  disc
org_alert_item.png                      filled/alert-triangle         #e84a3f  tile
org_checklists_item.png                 outline/checklist              #3b8fe0  tile
org_notice_item.png                     outline/speakerphone           #f2a33a  tile
org_roster_item.png                     outline/users                  #8e6bd1  tile
org_maps_item.png                       outline/map-2                  #2eaa6a  tile
org_contact_item.png                    outline/address-book           #1fa9b8  tile
org_profile_item.png                    outline/id                     #607d9b  tile
ROWS
# The map viewer's buttons and the sync bar's update button.
while read -r path icon colour size; do
    sed "s/currentColor/$colour/g" "$tabler/icons/$icon.svg" >"$work/icon.svg"
    render "$work/icon.svg" "$out/$path" "$size" "$size"
done <<ROWS
emergency/org_pic_zoom_in.png     outline/zoom-in              #4a5057 40
emergency/org_pic_zoom_out.png    outline/zoom-out             #4a5057 40
emergency/org_pic_left.png        outline/rotate-2             #4a5057 40
emergency/org_pic_right.png       outline/rotate-clockwise-2   #4a5057 40
emergency/sync_download_btn.png   outline/cloud-download       #e07b12 48
ROWS

# The location card: a white pin over a tiled map texture.
cat >"$work/pin.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="25" height="32" viewBox="0 0 25 32">
  <path d="M12.5 1 C6 1 1.5 5.8 1.5 11.8 C1.5 19.5 12.5 31 12.5 31 C12.5 31 23.5 19.5 23.5 11.8 C23.5 5.8 19 1 12.5 1 Z" fill="#ffffff"/>
  <circle cx="12.5" cy="11.8" r="4.2" fill="#5a6470"/>
</svg>
SVG
render "$work/pin.svg" "$out/message/location_white_pic.png" 50 64
cat >"$work/texture.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="400" height="80">
  <rect width="400" height="80" fill="#dfe7ec"/>
  <path d="M0 62 C80 50 140 76 230 62 S350 48 400 60 V80 H0 Z" fill="#b5d8ef"/>
  <rect x="24" y="8" width="70" height="30" rx="5" fill="#c9e3bd"/>
  <rect x="292" y="10" width="80" height="28" rx="5" fill="#c9e3bd"/>
  <g stroke="#ffffff" stroke-width="6" fill="none">
    <path d="M0 46 H400"/><path d="M140 0 V80"/><path d="M252 0 L226 80"/><path d="M0 18 L400 28"/>
  </g>
</svg>
SVG
render "$work/texture.svg" "$out/message/location_b.png" 400 80

# A map pin of the colour: colour, output file, width, height.
render_pin() {
    cat >"$work/pin.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="28" height="36" viewBox="0 0 28 36">
  <path d="M14 1.5 C7 1.5 2 6.8 2 13.4 C2 22 14 34.5 14 34.5 C14 34.5 26 22 26 13.4 C26 6.8 21 1.5 14 1.5 Z"
        fill="$1" stroke="#ffffff" stroke-width="2"/>
  <circle cx="14" cy="13.4" r="4.6" fill="#ffffff"/>
</svg>
SVG
    render "$work/pin.svg" "$2" "$3" "$4"
}

# The location markers of the panic list, drawn like the map page's pins.
for pin in red:#d72222 grey:#8b98ab yellow:#f2b705; do
    render_pin "${pin#*:}" "$out/common/map_marker_${pin%%:*}.png" 34 40
done

# The map page's pictures, beside the page: a pin per marker kind, the
# enlarge and shrink buttons and the compass rose.
web=$root/standins/web/map
cp "$tabler/LICENSE" "$web/LICENSE-tabler-icons.txt"
for pin in red:#d72222 gray:#8b98ab yellow:#f2b705 select_location:#0599e9; do
    render_pin "${pin#*:}" "$web/${pin%%:*}.png" 56 72
done
cat >"$work/alert.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="28" height="36" viewBox="0 0 28 36">
  <path d="M14 1.5 C7 1.5 2 6.8 2 13.4 C2 22 14 34.5 14 34.5 C14 34.5 26 22 26 13.4 C26 6.8 21 1.5 14 1.5 Z"
        fill="#d72222" stroke="#ffffff" stroke-width="2"/>
  <path d="M14 6.5 L20.5 18 H7.5 Z" fill="#ffffff"/>
  <rect x="13.1" y="10" width="1.8" height="4.6" fill="#d72222"/>
  <rect x="13.1" y="15.4" width="1.8" height="1.6" fill="#d72222"/>
</svg>
SVG
render "$work/alert.svg" "$web/alert_icon.png" 56 72
for size in enlarge:arrows-maximize shrink:arrows-minimize; do
    sed "s/currentColor/#2b3642/g" "$tabler/icons/outline/${size#*:}.svg" >"$work/icon.svg"
    render "$work/icon.svg" "$web/${size%%:*}.png" 40 40
done
cat >"$work/compass.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
  <circle cx="20" cy="20" r="18" fill="none" stroke="#c9d1d9" stroke-width="1.5"/>
  <path d="M20 5 L25 20 H15 Z" fill="#d72222"/>
  <path d="M20 35 L25 20 H15 Z" fill="#8b98ab"/>
  <text x="20" y="4.6" font-family="DejaVu Sans" font-size="5" font-weight="bold" text-anchor="middle" fill="#2b3642">N</text>
</svg>
SVG
render "$work/compass.svg" "$web/compass.png" 80 80

# The demo organisation's emergency maps, shipped beside the stand-in's demo
# data: floor plans of both shapes, an evacuation plan as a document, and a
# ".png" that holds no picture.
maps=$root/standins/corvane/demo/maps
mkdir -p "$maps"
# file, width, height, title, rooms as x:y:w:h:label;...
floor_plan() {
    rooms=""
    IFS=';'
    for room in $5; do
        IFS=':' read -r x y w h label <<ROOM
$room
ROOM
        rooms="$rooms<rect x='$x' y='$y' width='$w' height='$h' fill='#f7f9fb' stroke='#4a5057' stroke-width='4'/>"
        rooms="$rooms<text x='$((x + w / 2))' y='$((y + h / 2))' font-family='DejaVu Sans' font-size='26' text-anchor='middle' fill='#2b3642'>$label</text>"
    done
    unset IFS
    cat >"$work/plan.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="$2" height="$3">
  <rect width="$2" height="$3" fill="#ffffff"/>
  <text x="40" y="60" font-family="DejaVu Sans" font-size="36" font-weight="bold" fill="#2b3642">$4</text>
  <g>$rooms</g>
  <path d="M40 $(($3 - 40)) h120" stroke="#d72222" stroke-width="8"/>
  <text x="180" y="$(($3 - 30))" font-family="DejaVu Sans" font-size="24" fill="#d72222">EXIT</text>
</svg>
SVG
    rsvg-convert --format "${6:-png}" --output "$maps/$1" "$work/plan.svg"
}
floor_plan main_ground_floor.png 1600 900 "Main Building - Ground Floor" \
    "40:100:500:300:Office;560:100:500:300:Classrooms 101-104;1080:100:480:300:Library;40:420:760:400:Hall;820:420:740:400:Cafeteria"
floor_plan gym_floor_plan.png 800 1200 "Gymnasium" \
    "40:100:720:640:Court;40:760:340:360:Locker Room A;420:760:340:360:Locker Room B"
floor_plan north_site_map.png 1200 900 "North Campus - Site Map" \
    "40:100:540:360:Block A;620:100:540:360:Block B;40:480:1120:340:Sports Field"
floor_plan district_routes.png 1800 1000 "District Evacuation Routes" \
    "40:100:400:380:Main Building;480:100:400:380:Gymnasium;920:100:400:380:Library;1360:100:400:380:North Campus;40:520:1720:400:Assembly Area"
floor_plan main_evacuation_plan.pdf 1240 1754 "Main Building - Evacuation Plan" \
    "80:140:1080:600:Ground Floor Exits;80:780:1080:600:Upper Floor Exits;80:1420:1080:260:Assembly Point" pdf
printf 'This file holds no picture.\n' >"$maps/main_basement_plan.png"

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

# The notice groups' pictures: the round group icon (a white speaker on a blue
# disc), the create and add-member buttons, the member avatar and the creator
# mark. A Tabler icon drawn inside a disc keeps its strokes from the icon file.
on_disc() {
    inner=$(tr -d '\n' <"$tabler/icons/$2.svg" | sed 's/.*<svg[^>]*>\(.*\)<\/svg>.*/\1/')
    cat >"$work/disc.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
  <circle cx="24" cy="24" r="24" fill="$3"/>
  <g transform="translate(10 10) scale(1.1667)" fill="none" stroke="#ffffff" stroke-width="2"
     stroke-linecap="round" stroke-linejoin="round">$inner</g>
</svg>
SVG
    render "$work/disc.svg" "$out/$1" 80 80
}
on_disc org_notice_group.png outline/speakerphone '#0599e9'
# Plain icons: the notice groups' buttons and marks, then the incoming alert
# pop-ups, the alert send box and the receivers window.
while read -r path icon colour width height; do
    sed "s/currentColor/$colour/g" "$tabler/icons/$icon.svg" >"$work/icon.svg"
    render "$work/icon.svg" "$out/$path" "$width" "$height"
done <<ROWS
org_create_notice_group.png         outline/circle-plus      #0599e9  36  36
org_add_group_member.png            outline/user-plus        #0599e9  36  36
group_member_header.png             outline/user-circle      #9b9b9b  24  24
org_group_creator.png               filled/crown             #f5a623  28  28
message/share_icon.png               outline/share-3          #666b71  40  40
message/avatar_calendar.png          outline/calendar-user    #0599e9  90  90
message/channel_goin_icon.png        outline/chevron-right    #8b98ab  24  24
message/report_alert_item_edit.png   outline/pencil           #8b98ab  36  36
message/edit_blue_btn.png            outline/pencil           #0599e9  36  36
message/delete_red_btn.png           outline/trash            #fa2828  36  36
common/eye_grey.png                  outline/eye              #9b9b9b  40  28
common/eye_open.png                  outline/eye              #0599e9  40  28
common/safety_network.png            outline/shield-check     #0599e9 160 160
common/alert_icon.png                filled/alert-triangle    #d72222  60  60
message/e911_blue.png                outline/phone-call       #0599e9  40  48
message/e911_yellow.png              outline/phone-x          #e0a800  40  48
message/text_alert_btn.png           outline/message-2        #8b98ab  36  36
message/location_alert_btn.png       outline/map-pin          #8b98ab  36  36
message/ass_member.png               outline/user             #8b98ab  28  40
ROWS

# The post menu's button: three dots in a row.
cat >"$work/more.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="50" height="12">
  <circle cx="7" cy="6" r="5" fill="#8b98ab"/><circle cx="25" cy="6" r="5" fill="#8b98ab"/><circle cx="43" cy="6" r="5" fill="#8b98ab"/>
</svg>
SVG
render "$work/more.svg" "$out/message/calendar_more_cion.png" 50 12

# Grey stand-ins of a post's missing picture and video cover, and of a
# channel card's video cover.
for kind in picture video; do
    mark='<rect x="170" y="55" width="60" height="50" rx="6" fill="none" stroke="#b4bcc4" stroke-width="6"/><circle cx="188" cy="72" r="6" fill="#b4bcc4"/>'
    [ "$kind" = video ] && mark='<circle cx="200" cy="80" r="30" fill="#b4bcc4"/><path d="M190 64 L216 80 L190 96 Z" fill="#eef0f2"/>'
    cat >"$work/grey.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="400" height="160"><rect width="400" height="160" fill="#eef0f2"/>$mark</svg>
SVG
    name=image_group_gray
    [ "$kind" = video ] && name=vedio_gray_200
    render "$work/grey.svg" "$out/message/$name.png" 400 160
done
cat >"$work/grey80.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160"><rect width="160" height="160" fill="#eef0f2"/>
  <circle cx="80" cy="80" r="30" fill="#b4bcc4"/><path d="M70 64 L96 80 L70 96 Z" fill="#eef0f2"/></svg>
SVG
render "$work/grey80.svg" "$out/message/vedio_gray_80.png" 160 160
