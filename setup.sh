#!/bin/sh
# Installs the Debian packages that are missing, as root or through sudo:
# what building and playing the game needs; with --test also the tools the
# test suite uses (GoogleTest, a virtual display, the validators of the
# desktop files and the Debian package, clang for the fuzzer); with --web
# what the browser build needs, with --web-test also what its test drives;
# with --windows what the Windows edition's cross-build needs, with
# --windows-test also Wine's tests. play.sh, test.sh, web.sh and windows.sh
# set up through here. A user who is neither
# root nor has sudo is told the command to run as root instead.
#   ./setup.sh [--test] [--web] [--web-test] [--windows] [--windows-test]
set -e
# Build and play: compiler, SDL2, fontconfig and the font the text is drawn
# with, and the tools that bake the pictures (rsvg, ImageMagick) and the
# music (fluidsynth with its sound font, lame).
PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev fonts-ipafont-gothic librsvg2-bin imagemagick fluidsynth timgm6mb-soundfont lame python3"
# Tests: GoogleTest; Xvfb, xdotool and a window manager for the real window;
# the desktop entry, AppStream, man page and package checks; the catalogue
# check (gettext); clang for the fuzzer; strace, which kills the game at each
# system call of a write; speech-dispatcher for the speech test, which starts
# one of its own.
TEST_PACKAGES="libgtest-dev googletest xvfb xauth xdotool evilwm desktop-file-utils appstream groff-base dpkg-dev lintian gettext clang strace speech-dispatcher"
# The browser build (Debian's emscripten, stb for its pictures) and its test
# (headless chromium, driven over a websocket); installed without the
# packages they merely recommend.
WEB_PACKAGES="emscripten libstb-dev"
WEB_TEST_PACKAGES="chromium python3-websocket"
# The Windows edition: Debian's mingw-w64 (POSIX threads) with its tools and
# zlib, dpkg-source for the libraries' source packages, NSIS and zip; its
# tests run it under Wine on a virtual display and compare pictures.
WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev dpkg-dev xz-utils nsis zip"
WINDOWS_TEST_PACKAGES="wine64 xvfb xauth xdotool"

full="$PACKAGES"
lean=""
for arg in "$@"; do
  case "$arg" in
    --test) full="$full $TEST_PACKAGES" ;;
    --web) lean="$lean $WEB_PACKAGES" ;;
    --web-test) lean="$lean $WEB_PACKAGES $WEB_TEST_PACKAGES" ;;
    --windows) lean="$lean $WINDOWS_PACKAGES" ;;
    --windows-test) lean="$lean $WINDOWS_PACKAGES $WINDOWS_TEST_PACKAGES" ;;
    *) echo "usage: $0 [--test] [--web] [--web-test] [--windows] [--windows-test]" >&2; exit 2 ;;
  esac
done

# The packages of the list that are not installed, each after a space.
missing() {
  for p in "$@"; do
    case "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" in
      "install ok installed") ;;
      *) printf ' %s' "$p" ;;
    esac
  done
}
# The lists split into words on purpose.
full=$(missing $full)
lean=$(missing $lean)
[ -z "$full$lean" ] && exit 0

# What root would type to install them.
commands() {
  printf '    apt-get update'
  [ -n "$full" ] && printf ' && apt-get install -y%s' "$full"
  [ -n "$lean" ] && printf ' && apt-get install -y --no-install-recommends%s' "$lean"
  printf '\n'
}
# Says what is missing and what to run as root, then stops.
advise() {
  {
    echo "setup: these Debian packages are missing:$full$lean"
    echo "setup: $1 Run this as root (for example after su -):"
    commands
    echo "setup: then run the same command again."
  } >&2
  exit 1
}

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1; then
  as_root="sudo"
else
  advise "Installing them needs root, and sudo is not installed."
fi
echo "Installing:$full$lean"
# sudo clears the environment: env passes the front end on to apt-get.
apt_get() {
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 "$@"
}
ok=true
apt_get update -qq || ok=false
if $ok && [ -n "$full" ]; then apt_get install -y -qq $full || ok=false; fi
if $ok && [ -n "$lean" ]; then apt_get install -y -qq --no-install-recommends $lean || ok=false; fi
if ! $ok; then
  [ -n "$as_root" ] && advise "sudo could not install them (see above)."
  echo "setup: apt-get could not install:$full$lean (see above)" >&2
  exit 1
fi
