#!/bin/sh
# Extracts every marked text of the game into po/porpor-quest.pot and merges
# it into each po/<lang>.po. Run from anywhere: po/update_pot.sh
# (or: cmake --build build --target porpor_pot).
#
# The template names each text's file but not its line, and carries no
# creation date, so that moving code or regenerating changes nothing and two
# branches that add texts merge with small, local changes.
#
# --check writes nothing: it fails, naming the texts, when a marked text of
# the sources is missing from a po/<lang>.po (so a new text cannot ship
# untranslated).
# --check-template writes nothing: it fails when po/porpor-quest.pot or a
# po/<lang>.po is not exactly what this script would write from the sources
# (a stale template, a hand-placed entry, a merge of two branches).
set -e
cd "$(dirname "$0")/.."
mode=update
case "${1:-}" in
  --check) mode=check ;;
  --check-template) mode=template ;;
  "") ;;
  *) echo "usage: po/update_pot.sh [--check | --check-template]" >&2; exit 2 ;;
esac
work=$(mktemp -d "${TMPDIR:-/tmp}/porpor-pot-XXXXXX")
trap 'rm -rf "$work"' EXIT
find core shell world field items events battle save lang media -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$work/POTFILES"
xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ --keyword=TrPlural:1,1 --keyword=NP_:1,1 --add-comments=TRANSLATORS: \
  --package-name="porpor-quest" --msgid-bugs-address="io.github.porporquest.PorporQuest" --no-wrap --sort-by-file \
  --add-location=file --files-from="$work/POTFILES" -o "$work/porpor-quest.pot"
# The date would differ on every run and on every branch.
sed -i '/^"POT-Creation-Date: /d' "$work/porpor-quest.pot"

merge() {  # merge PO_FILE: merges the fresh template into it, in place; a text
  # the sources no longer mark leaves the catalogue (git keeps its history)
  msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching "$1" "$work/porpor-quest.pot"
  msgattrib --no-obsolete --no-wrap -o "$1" "$1"
}

case $mode in
  check)
    status=0
    for po in po/*.po; do
      msgcmp --use-untranslated "$po" "$work/porpor-quest.pot" || { echo "$po lacks texts the sources mark (run po/update_pot.sh)"; status=1; }
    done
    exit $status ;;
  template)
    status=0
    if ! diff -u po/porpor-quest.pot "$work/porpor-quest.pot" > "$work/pot.diff"; then
      head -n 40 "$work/pot.diff"
      echo "po/porpor-quest.pot is not the template of the sources."
      status=1
    fi
    for po in po/*.po; do
      cp "$po" "$work/merged.po"
      merge "$work/merged.po"
      if ! diff -u "$po" "$work/merged.po" > "$work/po.diff"; then
        head -n 40 "$work/po.diff"
        echo "$po is not merged with the template of the sources."
        status=1
      fi
    done
    if [ $status -ne 0 ]; then
      echo "To bring them up to date: po/update_pot.sh (or cmake --build build --target porpor_pot),"
      echo "then translate any new, empty entry of po/*.po and commit po/."
    fi
    exit $status ;;
esac
cp "$work/porpor-quest.pot" po/porpor-quest.pot
for po in po/*.po; do
  merge "$po"
done
