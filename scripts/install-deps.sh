#!/bin/sh
# The one list of Debian packages the client, its tests and benchmarks need.
# Idempotent and non-interactive: apt-get runs only when something is missing.
set -eu

PACKAGES="
build-essential
cmake
ninja-build
pkg-config
qtbase5-dev
qtbase5-dev-tools
qtmultimedia5-dev
libqt5multimedia5-plugins
libqt5svg5-dev
qt5-image-formats-plugins
qtwebengine5-dev
libqt5webchannel5-dev
qtkeychain-qt5-dev
libqt5x11extras5-dev
libxcb-xfixes0-dev
libxcb-damage0-dev
libqrencode-dev
libminizip-dev
libssl-dev
libbenchmark-dev
libpulse-dev
pulseaudio
pulseaudio-utils
pipewire
pipewire-pulse
wireplumber
libgstreamer1.0-dev
libgstreamer-plugins-base1.0-dev
gstreamer1.0-plugins-base
gstreamer1.0-plugins-good
gstreamer1.0-plugins-ugly
gstreamer1.0-libav
gstreamer1.0-pulseaudio
gstreamer1.0-x
libavformat-dev
libavcodec-dev
libswscale-dev
libxcb1-dev
lame
xvfb
xauth
x11-utils
xdotool
valgrind
openbox
picom
openssl
libnss3-tools
tzdata
fonts-noto-cjk
fonts-dejavu-core
dbus-daemon
iproute2
libldap-dev
libsasl2-dev
libsasl2-modules-gssapi-mit
libkrb5-dev
slapd
ldap-utils
krb5-kdc
krb5-admin-server
krb5-user
samba-ad-dc
samba-ad-provision
iproute2
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update
    # shellcheck disable=SC2086
    $SUDO apt-get install -y --no-install-recommends $missing
fi
