#!/bin/sh
# Extracts every marked text of the game into po/porpor-quest.pot and merges
# it into each po/<lang>.po. Run from anywhere: po/update_pot.sh
set -e
cd "$(dirname "$0")/.."
find core shell world field items events battle save lang media -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > po/POTFILES
xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ --add-comments=TRANSLATORS: \
  --package-name="porpor-quest" --msgid-bugs-address="io.github.porporquest.PorporQuest" --no-wrap --sort-by-file \
  --files-from=po/POTFILES -o po/porpor-quest.pot
rm -f po/POTFILES
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching "$po" po/porpor-quest.pot
done
