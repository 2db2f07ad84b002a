#!/bin/sh
# Cross-builds the libraries of the Windows edition from Debian's own source
# packages into a prefix:  build_libraries.sh BUILD_DIR PREFIX
# The sources come through an apt configuration of our own under BUILD_DIR
# (a deb-src line, its own lists and cache), so the machine's apt set-up is
# never touched. zlib comes ready-built with libz-mingw-w64-dev.
# SDL2_image keeps its built-in stb_image (BMP, PNG) and SDL2_mixer its
# built-in dr_mp3, so no libpng or mpg123 is needed. JOBS caps the jobs.
set -e
build=$1
prefix=$2
jobs=${JOBS:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../../cmake/mingw-w64.cmake
apt_dir=$build/apt
src=$build/sources
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" "$apt_dir/preferences" "$src"
echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt_dir/sources.list"
apt_own() {
  apt-get -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/parts" \
    -o Dir::Etc::PreferencesParts="$apt_dir/preferences" -o Dir::State::Lists="$apt_dir/lists" \
    -o Dir::Cache="$apt_dir/cache" -o APT::Sandbox::User=root "$@"
}
# The source packages (bookworm's: freetype 2.12.1, SDL2 2.26.5, SDL2_image
# 2.6.3, SDL2_mixer 2.6.2, SDL2_ttf 2.20.1 when this was written).
PACKAGES="freetype libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf"
need=""
for name in $PACKAGES; do
  ls "$src/$name"-[0-9]*/debian/copyright >/dev/null 2>&1 || need="$need $name"
done
if [ -n "$need" ]; then
  apt_own -qq update
  (cd "$src" && apt_own -qq source --download-only $need)
  # apt checked each file against the archive's signed index; the uploaders'
  # own signatures need a keyring this machine need not have, so dpkg-source's
  # words about them go to its log (shown when it fails).
  for name in $need; do
    dsc=$(ls "$src/${name}"_*.dsc | sort | tail -1)
    (cd "$src" && dpkg-source -x "$(basename "$dsc")" >"$src/$name.log" 2>&1) || { cat "$src/$name.log"; exit 1; }
  done
fi
dir_of() { ls -d "$src/$1"-[0-9]* | sort | tail -1; }

cmake_lib() {
  name=$1; shift
  s=$(dir_of "$name")
  b=$build/lib-build/$name
  echo "windows: building $(basename "$s")"
  cmake -S "$s" -B "$b" -G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DPORPOR_WIN_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=ON "$@" >"$b.log" 2>&1 || { tail -40 "$b.log"; exit 1; }
  cmake --build "$b" -j"$jobs" >>"$b.log" 2>&1 || { tail -40 "$b.log"; exit 1; }
  cmake --install "$b" >>"$b.log" 2>&1 || { tail -40 "$b.log"; exit 1; }
  mkdir -p "$prefix/copyright"
  cp "$s/debian/copyright" "$prefix/copyright/$name.txt"
}
mkdir -p "$build/lib-build"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig"
cmake_lib freetype -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_REQUIRE_ZLIB=ON
cmake_lib libsdl2 -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
cmake_lib libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF \
  -DSDL2MIXER_CMD=OFF
cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
cp /usr/share/doc/libz-mingw-w64-dev/copyright "$prefix/copyright/zlib.txt"
