#!/bin/sh
# Extracts every marked text of the game into po/porpor-quest.pot and merges
# it into each po/<lang>.po. Run from anywhere: po/update_pot.sh
# With --check nothing is written: it fails, naming the texts, when a marked
# text of the sources is missing from a po/<lang>.po (so a new text cannot
# ship untranslated).
set -e
cd "$(dirname "$0")/.."
check=false
[ "${1:-}" = "--check" ] && check=true
work=$(mktemp -d "${TMPDIR:-/tmp}/porpor-pot-XXXXXX")
trap 'rm -rf "$work"' EXIT
find core shell world field items events battle save lang media -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$work/POTFILES"
xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ --keyword=TrPlural:1,1 --keyword=NP_:1,1 --add-comments=TRANSLATORS: \
  --package-name="porpor-quest" --msgid-bugs-address="io.github.porporquest.PorporQuest" --no-wrap --sort-by-file \
  --files-from="$work/POTFILES" -o "$work/porpor-quest.pot"
if $check; then
  status=0
  for po in po/*.po; do
    msgcmp --use-untranslated "$po" "$work/porpor-quest.pot" || { echo "$po lacks texts the sources mark (run po/update_pot.sh)"; status=1; }
  done
  exit $status
fi
cp "$work/porpor-quest.pot" po/porpor-quest.pot
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching "$po" po/porpor-quest.pot
done
