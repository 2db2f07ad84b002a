#!/bin/sh
# Installs the Debian packages the game needs to build, run and test (only
# those missing), as root or through sudo.
set -e
PACKAGES="build-essential cmake pkg-config libgtest-dev googletest libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libinih-dev fonts-ipafont-gothic librsvg2-bin imagemagick abcmidi fluidsynth timgm6mb-soundfont lame python3 xvfb xauth xdotool evilwm desktop-file-utils appstream"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
