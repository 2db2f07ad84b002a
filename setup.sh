#!/bin/sh
# Installs the Debian packages that are missing, as root or through sudo:
# what building and playing the game needs, and with --test also the tools
# the test suite uses (GoogleTest, a virtual display, the validators of the
# desktop files and the Debian package, clang for the fuzzer).
set -e
# Build and play: compiler, SDL2, fontconfig and the font the text is drawn
# with, and the tools that bake the pictures (rsvg, ImageMagick) and the
# music (fluidsynth with its sound font, lame).
PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev fonts-ipafont-gothic librsvg2-bin imagemagick fluidsynth timgm6mb-soundfont lame python3"
# Tests: GoogleTest; Xvfb, xdotool and a window manager for the real window;
# the desktop entry, AppStream, man page and package checks; the catalogue
# check (gettext); clang for the fuzzer; strace, which kills the game at each
# system call of a write.
TEST_PACKAGES="libgtest-dev googletest xvfb xauth xdotool evilwm desktop-file-utils appstream groff-base dpkg-dev lintian gettext clang strace"
case "${1:-}" in
  "") ;;
  --test) PACKAGES="$PACKAGES $TEST_PACKAGES" ;;
  *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac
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
