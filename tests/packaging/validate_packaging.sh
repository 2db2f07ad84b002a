#!/bin/sh
# Validates the desktop entry, the AppStream metainfo and the man pages with
# the tools a distribution checks them with.
# usage: validate_packaging.sh PACKAGING_DIR APP_ID   (exit 77 = tools missing)
set -u
DIR="$1"
ID="$2"
for tool in desktop-file-validate appstreamcli groff; do
  command -v "$tool" >/dev/null || { echo "$tool missing (run ./setup.sh)"; exit 77; }
done
fail=0
desktop-file-validate "$DIR/$ID.desktop" || { echo "desktop entry invalid"; fail=1; }
appstreamcli validate --no-net "$DIR/$ID.metainfo.xml" || { echo "metainfo invalid"; fail=1; }
# The metainfo and the desktop entry must name each other and the icon.
grep -q "<id>$ID</id>" "$DIR/$ID.metainfo.xml" || { echo "metainfo id is not $ID"; fail=1; }
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$DIR/$ID.metainfo.xml" ||
  { echo "metainfo does not launch $ID.desktop"; fail=1; }
grep -qx "Icon=$ID" "$DIR/$ID.desktop" || { echo "desktop entry icon is not $ID"; fail=1; }
grep -qx "Exec=porpor" "$DIR/$ID.desktop" || { echo "desktop entry does not start porpor"; fail=1; }
# The man pages must format without a single warning.
for page in porpor.6 porpor-tool.1; do
  warnings=$(groff -k -man -ww -z -Tutf8 "$DIR/$page" 2>&1)
  [ -z "$warnings" ] || { echo "$page warnings: $warnings"; fail=1; }
done
[ $fail -eq 0 ] && echo "packaging files valid"
exit $fail
