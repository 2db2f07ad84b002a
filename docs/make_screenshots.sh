#!/bin/sh
# Remakes the README's screenshots with porpor-tool replays.
# usage: docs/make_screenshots.sh [BUILD_DIR]   (default: build)
set -e
cd "$(dirname "$0")"
DOCS="$(pwd)"
BUILD="$(cd "${1:-../build}" && pwd)"
TOOL="$BUILD/porpor-tool"
"$TOOL" replay - --dir "$BUILD" <<SCRIPT
seed 3
wait 60
shot $DOCS/title.png
keys Z 1
wait 40
keys UP 60
keys LEFT 40
wait 10
shot $DOCS/village.png
set heroine.gold 500
warp 22 10 37
wait 5
keys UP 2
wait 30
keys Z 2
wait 30
keys Z 2
wait 30
shot $DOCS/shop.png
SCRIPT
"$TOOL" replay - --dir "$BUILD" <<SCRIPT
seed 5
wait 30
keys Z 1
wait 40
warp 0 76 37
wait 10
shot $DOCS/world_map.png
keys LEFT 60
keys RIGHT 60
keys LEFT 60
keys RIGHT 60
keys LEFT 60
keys RIGHT 60
keys LEFT 60
keys RIGHT 60
wait 120
keys Z 2
wait 100
shot $DOCS/battle.png
SCRIPT
# The same scenes in English, and the results page.
"$TOOL" replay - --dir "$BUILD" <<SCRIPT
lang en
seed 3
wait 60
shot $DOCS/title_en.png
keys Z 1
wait 40
keys UP 60
keys LEFT 40
wait 10
shot $DOCS/village_en.png
set heroine.gold 500
warp 22 10 37
wait 5
keys UP 2
wait 30
keys Z 2
wait 30
keys Z 2
wait 30
shot $DOCS/shop_en.png
SCRIPT
"$TOOL" replay - --dir "$BUILD" <<SCRIPT
lang en
seed 5
wait 30
keys Z 1
wait 40
warp 0 76 37
wait 10
keys LEFT 60
keys RIGHT 60
keys LEFT 60
keys RIGHT 60
keys LEFT 60
keys RIGHT 60
keys LEFT 60
keys RIGHT 60
wait 120
keys Z 2
wait 100
shot $DOCS/battle_en.png
SCRIPT
"$TOOL" replay - --dir "$BUILD" <<SCRIPT
lang en
seed 1
keys Z 1
wait 5
set sceneCode 9
wait 6010
shot $DOCS/results_en.png
SCRIPT
# Fewer colours keep the pictures small; the art is flat enough for 64.
for f in title village shop world_map battle title_en village_en shop_en battle_en results_en; do
  convert "$f.png" -dither None -colors 64 "PNG8:$f.png"
done
