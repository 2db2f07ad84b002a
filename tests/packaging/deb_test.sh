#!/bin/sh
# Builds the Debian package with cpack and checks it as a distribution
# would: control fields, file list (no font file), the validators on the
# packaged files, lintian, and the unpacked game started under Xvfb with
# nothing but the unpacked tree: title drawn with its texts, Esc exits 0.
# usage: deb_test.sh BUILD_DIR APP_ID VERSION   (exit 77 = tools missing)
set -u
SESSION="$(cd "$(dirname "$0")/.." && pwd)/window_session.sh"
BUILD="$1"
ID="$2"
VERSION="$3"
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli lintian xvfb-run xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$tool missing (run ./test.sh's set-up: ./setup.sh --test)"; exit 77; }
done
T="$BUILD/deb_test"
rm -rf "$T" && mkdir -p "$T/out" "$T/home"
fail=0
check() {
  if [ "$2" -eq 0 ]; then echo "ok: $1"; else echo "FAIL: $1"; fail=1; fi
}

(cd "$BUILD" && cpack -G DEB -B "$T/out") >"$T/cpack.log" 2>&1
check "cpack -G DEB" $?
DEB="$T/out/porpor-quest_${VERSION}_$(dpkg --print-architecture).deb"
if [ ! -f "$DEB" ]; then
  cat "$T/cpack.log"
  echo "FAIL: no $DEB"
  exit 1
fi

# ---- Control fields ----------------------------------------------------------
field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = porpor-quest ]; check "Package: porpor-quest" $?
[ "$(field Version)" = "$VERSION" ]; check "Version: $VERSION" $?
[ "$(field Section)" = games ]; check "Section: games" $?
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ]; check "Architecture: $(field Architecture)" $?
depends=$(field Depends)
echo "Depends: $depends"
for dep in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libc6 fonts-ipafont-gothic; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$dep\b"; check "depends on $dep" $?
done
description=$(field Description)
[ "$(echo "$description" | wc -l)" -ge 4 ]; check "a synopsis and an extended description" $?
field Maintainer | grep -q '<.*@.*>'; check "maintainer with an address" $?

# ---- File list -----------------------------------------------------------------
dpkg-deb -c "$DEB" | awk '{print $NF}' | sed 's|^\./|/|' >"$T/files.txt"
for f in /usr/games/porpor /usr/games/porpor-tool \
         /usr/share/applications/$ID.desktop /usr/share/metainfo/$ID.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/$ID.svg /usr/share/icons/hicolor/48x48/apps/$ID.png \
         /usr/share/man/man6/porpor.6.gz /usr/share/man/man1/porpor-tool.1.gz /usr/share/doc/porpor-quest/copyright /usr/share/doc/porpor-quest/changelog.gz \
         /usr/share/porpor-quest/gazou/logo.bmp /usr/share/porpor-quest/oto/field.mp3 /usr/share/porpor-quest/YAYO/01.poru; do
  grep -qx "$f" "$T/files.txt"; check "packaged $f" $?
done
! grep -Eiq '\.(ttf|otf|ttc|pfb|pcf|woff2?)$' "$T/files.txt"; check "no font file in the package" $?
! grep -Eq '(55\.poru|\.dat)$' "$T/files.txt"; check "no saved game in the package" $?
! grep -v '^/$' "$T/files.txt" | grep -vq '^/usr/'; check "everything under /usr" $?

# ---- The packaged files pass the validators, the package passes lintian ------------
R="$T/root"
dpkg-deb -x "$DEB" "$R"
check "unpacked with dpkg-deb -x" $?
desktop-file-validate "$R/usr/share/applications/$ID.desktop"; check "packaged desktop entry valid" $?
appstreamcli validate --no-net "$R/usr/share/metainfo/$ID.metainfo.xml" >"$T/appstream.log" 2>&1
check "packaged metainfo valid" $?
cat "$T/appstream.log"
grep -q "<release version=\"$VERSION\"" "$R/usr/share/metainfo/$ID.metainfo.xml"; check "metainfo names release $VERSION" $?
zcat "$R/usr/share/doc/porpor-quest/changelog.gz" | head -n1 | grep -q "^porpor-quest ($VERSION)"
check "changelog's latest entry is $VERSION" $?
[ "$("$R/usr/games/porpor" --version)" = "porpor (ポルポルクエスト) $VERSION" ]; check "porpor --version" $?
[ "$("$R/usr/games/porpor-tool" --version)" = "porpor-tool (ポルポルクエスト) $VERSION" ]; check "porpor-tool --version" $?
lintian --tag-display-limit 0 "$DEB" >"$T/lintian.log" 2>&1
cat "$T/lintian.log"
! grep -q '^E:' "$T/lintian.log"; check "lintian reports no errors" $?
! grep -q '^W:' "$T/lintian.log"; check "lintian reports no warnings" $?
! grep -q 'hardening-' "$T/lintian.log"; check "lintian finds the binaries hardened" $?

# ---- The unpacked game runs from its own tree -----------------------------------------
(cd / && HOME="$T/home" SDL_AUDIODRIVER=dummy env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_PICTURES_DIR \
  sh "$SESSION" --stderr "$T/game-stderr.txt" "$R/usr/games/porpor" wait=1 winshot="$T/title.png")
check "unpacked game runs and Esc ends it with 0" $?
cat "$T/game-stderr.txt"
! grep -q '^font:' "$T/game-stderr.txt"; check "IPA Gothic used, no font fallback" $?
if [ -f "$T/title.png" ]; then
  # Back to the game's 640x480 picture, whatever the window's scale.
  convert "$T/title.png" -sample 640x480! "$T/title640.png"
  colours=$(convert "$T/title640.png" -crop 420x220+100+40 +repage -format %k info:)
  [ "$colours" -gt 40 ]; check "title logo drawn from the packaged data ($colours colours)" $?
  # The two lines of Japanese text under the menu, white on black.
  white=$(convert "$T/title640.png" -crop 330x50+185+405 +repage -fill black +opaque white \
          -format '%[fx:int(mean*w*h+0.5)]' info:)
  [ "$white" -gt 200 ]; check "title's texts drawn ($white white pixels)" $?
else
  check "a picture of the window" 1
fi
exit $fail
