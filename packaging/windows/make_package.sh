#!/bin/sh
# Writes the Windows edition's folder, its zip and its installer:
#   make_package.sh GAME_BUILD LIB_PREFIX OUT_DIR
# OUT_DIR/PorporQuest-<version>-win64/ holds the programs, the DLLs they
# import (found by walking the imports, stripped), the data, LICENSE, each
# library's copyright file under licenses/ and README.txt; beside it its
# .zip and PorporQuest-<version>-setup.exe (Debian's NSIS).
set -e
game=$(cd "$1" && pwd)
prefix=$2
out=$(mkdir -p "$3" && cd "$3" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
version=$(cat "$game/windows/version.txt")
name=PorporQuest-$version-win64
dir=$out/$name
triple=x86_64-w64-mingw32
objdump=$triple-objdump
strip=$triple-strip
# Where the DLLs of the cross-built libraries and of the mingw runtime live.
search="$prefix/bin /usr/lib/gcc/$triple/12-posix /usr/$triple/lib /usr/$triple/bin"

rm -rf "$dir" "$out/$name.zip" "$out/PorporQuest-$version-setup.exe"
mkdir -p "$dir/licenses"
cp "$game/porpor.exe" "$game/porpor-tool.exe" "$dir/"
# The data the build baked: pictures, music, the glyph atlas. A save a
# build-folder run may have left in YAYO is no part of it.
for folder in gazou oto YAYO; do
  mkdir -p "$dir/$folder"
  find "$game/$folder" -maxdepth 1 -type f \( -name '*.bmp' -o -name '*.mp3' -o -name '[0-9][0-9].poru' \) \
    ! -name 55.poru -exec cp {} "$dir/$folder/" \;
done
mkdir -p "$dir/font"
cp "$game/font/glyphs.png" "$game/font/glyphs.txt" "$dir/font/"

# The DLLs the programs import, and theirs in turn; the system's own
# (KERNEL32, USER32, msvcrt, ...) are found in none of the folders and stay out.
copyright_of() {
  case "$1" in
    SDL2.dll) echo "$prefix/copyright/libsdl2.txt" ;;
    SDL2_image.dll) echo "$prefix/copyright/libsdl2-image.txt" ;;
    SDL2_mixer.dll) echo "$prefix/copyright/libsdl2-mixer.txt" ;;
    SDL2_ttf.dll) echo "$prefix/copyright/libsdl2-ttf.txt" ;;
    libfreetype*.dll) echo "$prefix/copyright/freetype.txt" ;;
    *) pkg=$(dpkg -S "$2" 2>/dev/null | head -1 | cut -d: -f1)
       [ -n "$pkg" ] && readlink -f "/usr/share/doc/$pkg/copyright" ;;
  esac
}
todo="$dir/porpor.exe $dir/porpor-tool.exe"
while [ -n "$todo" ]; do
  next=""
  for file in $todo; do
    for dll in $($objdump -p "$file" | sed -n 's/^\s*DLL Name: //p' | tr -d '\r'); do
      [ -e "$dir/$dll" ] && continue
      for d in $search; do
        if [ -f "$d/$dll" ]; then
          cp "$d/$dll" "$dir/$dll"
          next="$next $dir/$dll"
          c=$(copyright_of "$dll" "$d/$dll")
          if [ -z "$c" ] || [ ! -f "$c" ]; then
            echo "windows: no copyright file for $dll" >&2
            exit 1
          fi
          cp "$c" "$dir/licenses/${dll%.dll}.txt"
          break
        fi
      done
    done
  done
  todo=$next
done
$strip --strip-unneeded "$dir"/*.exe "$dir"/*.dll

# Text files in Windows' line ends, so Notepad shows their lines.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
crlf "$top/LICENSE" "$dir/LICENSE.txt"
for f in "$dir"/licenses/*.txt; do crlf "$f" "$f.crlf" && mv "$f.crlf" "$f"; done
sed "s/@VERSION@/$version/g" "$here/README.txt.in" >"$dir/README.txt.lf"
crlf "$dir/README.txt.lf" "$dir/README.txt"
rm "$dir/README.txt.lf"

# The zip: fixed times and order, so the same build gives the same bytes.
find "$dir" -exec touch -d @0 {} +
(cd "$out" && find "$name" | LC_ALL=C sort | zip -q -X -D "$name.zip" -@)

# The installer.
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$(cd "$dir" && pwd)" \
  -DOUTFILE="$(cd "$out" && pwd)/PorporQuest-$version-setup.exe" -DICON="$game/windows/porpor.ico" \
  "$here/installer.nsi"
echo "windows: $out/$name/, $out/$name.zip, $out/PorporQuest-$version-setup.exe"
