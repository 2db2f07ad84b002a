#!/bin/sh
# Installs the build into a temporary prefix, checks that everything lands
# under the one application id (and that neither a saved game nor a font
# travels along), and starts the installed game away from the build: it must
# find its data in share/porpor-quest, and F12 without a pictures folder
# writes into the save folder; without HOME, into the password database's
# home, never into the installed data.
# usage: install_test.sh BUILD_DIR APP_ID   (exit 77 = tools missing)
set -u
SESSION="$(cd "$(dirname "$0")/.." && pwd)/window_session.sh"
BUILD="$1"
ID="$2"
P="$BUILD/install_test"
rm -rf "$P" && mkdir -p "$P/home"
fail=0
check() {
  if [ "$2" -eq 0 ]; then echo "ok: $1"; else echo "FAIL: $1"; fail=1; fi
}

# A game saved while playing from the build folder must not be installed:
# put a stand-in save there for the install (only where there is none).
made=""
for f in 55.poru kiroku.dat hukugou.dat; do
  [ -e "$BUILD/YAYO/$f" ] || { echo stand-in >"$BUILD/YAYO/$f" && made="$made $f"; }
done
cmake --install "$BUILD" --prefix "$P/prefix" >"$P/install.log" 2>&1
check "cmake --install into a temporary prefix" $?
for f in $made; do rm -f "$BUILD/YAYO/$f"; done

S="$P/prefix/share"
for f in bin/porpor bin/porpor-tool \
         share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
         share/icons/hicolor/scalable/apps/$ID.svg share/icons/hicolor/48x48/apps/$ID.png \
         share/man/man6/porpor.6.gz share/man/man1/porpor-tool.1.gz \
         share/doc/porpor-quest/copyright share/doc/porpor-quest/changelog.gz \
         share/porpor-quest/gazou/logo.bmp share/porpor-quest/oto/field.mp3 share/porpor-quest/YAYO/01.poru; do
  [ -e "$P/prefix/$f" ]; check "installed $f" $?
done
[ -z "$(find "$S/porpor-quest" -name 55.poru -o -name '*.dat')" ]; check "no save files installed" $?
# The font is the system's: no font file in the install, nor in the build.
[ -z "$(find "$P/prefix" "$BUILD/gazou" "$BUILD/oto" "$BUILD/YAYO" -iname '*.ttf' -o -iname '*.otf' -o -iname '*.ttc')" ]
check "no font file installed or baked" $?
[ ! -e "$BUILD/font" ]; check "no font folder in the build" $?
for d in gazou oto YAYO; do
  n_build=$(find "$BUILD/$d" -type f ! -name 55.poru ! -name '*.dat' | wc -l)
  n_inst=$(find "$S/porpor-quest/$d" -type f | wc -l)
  [ "$n_build" -eq "$n_inst" ]; check "all of $d installed ($n_inst of $n_build)" $?
done
if command -v identify >/dev/null; then
  [ "$(identify -format %wx%h "$S/icons/hicolor/48x48/apps/$ID.png")" = "48x48" ]; check "48 px icon" $?
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$S/applications/$ID.desktop"; check "installed desktop entry valid" $?
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$P/prefix" >"$P/validate-tree.log" 2>&1
  check "appstreamcli validate-tree of the install" $?
  cat "$P/validate-tree.log"
fi

# The installed game, started from elsewhere, with nothing in its path.
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v convert >/dev/null; then
  (cd / && HOME="$P/home" SDL_AUDIODRIVER=dummy env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_PICTURES_DIR \
    sh "$SESSION" "$P/prefix/bin/porpor" wait=1 tap=F12 wait=1)
  check "installed game runs and ends with Esc" $?
  shot=$(ls "$P/home/.local/share/porpor-quest/YAYO/"*.png 2>/dev/null | head -n1)
  [ -n "$shot" ]; check "F12 without a pictures folder writes into the save folder" $?
  if [ -n "$shot" ]; then
    # The title logo is a many-coloured picture: without the data it would be missing.
    colours=$(convert "$shot" -format %k info:)
    [ "$colours" -gt 40 ]; check "title drawn from the installed data ($colours colours)" $?
  fi
  # Without HOME the home comes from the password database, and nothing is
  # ever written into the installed game's data folder.
  home=$(getent passwd "$(id -u)" | cut -d: -f6)
  touch "$P/before-no-home"
  (cd / && SDL_AUDIODRIVER=dummy env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_PICTURES_DIR \
    sh "$SESSION" "$P/prefix/bin/porpor" wait=1 tap=F12 wait=1)
  check "installed game runs without HOME" $?
  [ -z "$(find "$S/porpor-quest" -newer "$P/before-no-home")" ]; check "nothing written into the data folder without HOME" $?
  shot=$(find "$home" -maxdepth 6 -name 'porpor-*.png' -newer "$P/before-no-home" 2>/dev/null | head -n1)
  [ -n "$shot" ]; check "F12 without HOME writes under the password database's home ($home)" $?
  [ -n "$shot" ] && rm -f "$shot"
else
  echo "skipped the run of the installed game (xvfb-run, xdotool or convert missing)"
fi

# The installed tool, run from elsewhere, finds the installed data by itself,
# and a replay that saves (the results page) writes nothing into the data
# folder, even when pointed at it with --dir; its throwaway saves go too.
mkdir -p "$P/tmp"
touch "$P/before-tool"
for dir_arg in "" "--dir $S/porpor-quest"; do
  # shellcheck disable=SC2086
  out=$(cd / && HOME="$P/home" TMPDIR="$P/tmp" "$P/prefix/bin/porpor-tool" replay - $dir_arg 2>&1 <<'EOF'
keys Z 1
wait 5
set sceneCode 9
wait 6010
state -
EOF
)
  rc=$?
  [ $rc -eq 0 ]; check "installed porpor-tool replay ${dir_arg:-without --dir} ends with 0 (got $rc)" $?
  ! echo "$out" | grep -q "cannot use"; check "installed porpor-tool ${dir_arg:-without --dir} reads every data file" $?
  echo "$out" | grep -q '"sceneCode"'; check "installed porpor-tool ${dir_arg:-without --dir} dumps the state" $?
done
[ -z "$(find "$S/porpor-quest" -newer "$P/before-tool")" ]; check "nothing written into the data folder by the tool" $?
[ -z "$(ls -A "$P/tmp")" ]; check "the tool's throwaway save folders are gone" $?
exit $fail
