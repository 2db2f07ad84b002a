#!/bin/sh
# Makes the seed corpus of the save-load fuzzer with the game itself: the
# real save of a new game, a mid-game and a post-ending state, each written
# by porpor-tool replay into a scratch data folder and copied here.
# Usage: fuzz/make_corpus.sh PORPOR_TOOL DATA_DIR
set -e
tool=$1
data=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/porpor-corpus-XXXXXX)
trap 'rm -rf "$work"' EXIT
for part in gazou oto; do ln -s "$data/$part" "$work/$part"; done

# The mother's save: talk to her from the cell below and answer Z.
mother_save='
set objects.0.eventState 1
warp 21 24 25
wait 40
keys Z 1
wait 20
keys Z 1
wait 20
'

run() {  # name, script
    rm -rf "$work/YAYO"
    mkdir "$work/YAYO"
    printf '%s\n' "$2" > "$work/script.txt"
    "$tool" replay "$work/script.txt" --dir "$work" > /dev/null
    cp "$work/YAYO/55.poru" "$here/corpus/$1.poru"
}

run new_game "seed 5
wait 3
keys Z 1
wait 40
$mother_save"

run mid_game "seed 6
wait 3
keys Z 1
wait 40
set heroine.level 12
set heroine.maxHp 95
set heroine.hp 80
set heroine.maxMp 60
set heroine.mp 31
set heroine.attack 45
set heroine.defence 40
set heroine.exp 4800
set heroine.gold 2345
set inventory.0 3
set inventory.1 14
set heroine.tail.0 1
set heroine.tail.1 1
give 21
give 27
give 35
set storage.0 5
set storage.1 7
set storage.2 30
set objects.2.eventState 2
set objects.46.eventState 9
set objects.52.eventState 1
set objects.60.eventState 1
set objects.99.eventState 1
set objects.100.eventState 1
set keptCoins 3
set messageSpeed 20
$mother_save"

run full_bags "seed 7
wait 3
keys Z 1
wait 40
set heroine.level 20
set heroine.maxHp 160
set heroine.hp 1
set heroine.maxMp 120
set heroine.mp 0
set heroine.attack 96
set heroine.defence 96
set heroine.exp 20500
set heroine.gold 60000
give 1
give 12
give 21
give 22
give 23
give 24
give 25
give 26
give 28
give 29
give 30
give 31
set storage.0 41
set storage.1 42
set storage.2 43
set storage.3 2
set storage.4 3
set storage.5 4
set storage.6 5
set storage.7 6
set storage.8 7
set storage.9 8
set storage.10 9
set storage.11 10
set keptCoins 127
set messageSpeed 80
$mother_save"

# The results screen saves on its first frame after the ending roll.
run post_ending "seed 8
wait 3
keys Z 1
wait 40
set heroine.level 28
set heroine.maxHp 200
set heroine.hp 200
set heroine.maxMp 150
set heroine.mp 150
set heroine.attack 120
set heroine.defence 110
set heroine.exp 50000
set heroine.gold 40000
set heroine.tail.2 4
set heroine.tail.3 7
set heroine.tail.4 5
set heroine.tail.5 2
set heroine.tail.6 9
set objects.46.eventState 9
set objects.48.eventState 3
set objects.55.eventState 1
set objects.77.eventState 1
set sceneCode 9
wait 6200"
ls -l "$here/corpus"
