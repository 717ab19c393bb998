#!/usr/bin/env bash
# Builds the Debian package from the release preset, unpacks it into a scratch root and checks
# what a player would get: lintian finds no error or warning and the programs are hardened, the
# metadata validates, the libraries and fonts it needs are declared, the installed program
# starts offscreen, paints its main window with the IPA fonts and takes the per-user data
# directory as an installed copy, and vuxa-count beside it counts a board.
#   scripts/package_check.sh [BUILDDIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
id=io.github.vuxa.Quintet

fail() {
  echo "package check: $*" >&2
  exit 1
}

cmake --preset release -B "$build" >/dev/null
cmake --build "$build"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/*.deb)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg -x "$deb" "$root"

# Everything under /usr, nothing else.
[[ $(ls "$root") == usr ]] || fail "the package installs outside /usr: $(ls "$root")"
program=$root/usr/games/VUXA_Quintet
counter=$root/usr/games/vuxa-count
[[ -x $program ]] || fail "no /usr/games/VUXA_Quintet"
[[ -x $counter ]] || fail "no /usr/games/vuxa-count"
[[ ! -e $root/usr/bin ]] || fail "the package has a /usr/bin: $(ls "$root/usr/bin")"
for binary in "$program" "$counter"; do
  if readelf -d "$binary" | grep -Eq 'R(UN)?PATH'; then
    fail "$(basename "$binary") carries a library search path: $(readelf -d "$binary" | grep PATH)"
  fi
done
[[ -s $root/usr/share/man/man1/vuxa-count.1.gz ]] || fail "vuxa-count has no manual page"
# The counter is plain C++ on the core: no Qt, and it counts the 6 x 10 from its code.
if readelf -d "$counter" | grep -q 'NEEDED.*Qt'; then
  fail "vuxa-count links Qt: $(readelf -d "$counter" | grep 'NEEDED.*Qt')"
fi
[[ $(env -u LD_LIBRARY_PATH "$counter" --code 95ZZZZZZZZZZZZK) == *$'\ntilings 9356\nclasses 2339' ]] ||
  fail "vuxa-count does not count the 6 x 10"

# Lintian's exit status counts the levels asked for; the hardening tags are only information, so
# they are looked for by name.
lintian --fail-on error,warning --display-info "$deb" >"$scratch/lintian" 2>&1 ||
  { cat "$scratch/lintian" >&2; fail "lintian reports errors or warnings"; }
if grep ' hardening-' "$scratch/lintian" >&2; then
  fail "the program lacks a hardening feature"
fi
version=$(dpkg-deb -f "$deb" Version)
[[ $(zcat "$root/usr/share/doc/vuxa-quintet/changelog.gz" | head -1) == *"($version)"* ]] ||
  fail "the changelog's first entry is not version $version"

desktop-file-validate "$root/usr/share/applications/$id.desktop"
grep -qx 'Exec=/usr/games/VUXA_Quintet' "$root/usr/share/applications/$id.desktop" ||
  fail "the menu entry does not start /usr/games/VUXA_Quintet"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
for size in 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/vuxa-quintet.png
  [[ -s $icon ]] || fail "missing icon $icon"
done

# Qt and ICU come from the linked libraries; the fonts are found by name, so they are declared.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libicu fonts-ipafont-gothic; do
  [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
done
for family in IPAGothic IPAPGothic; do
  [[ $(fc-match -f '%{family}' "$family") == *"$family"* ]] || fail "fontconfig has no $family"
done

# Start it offscreen with a fresh home; it must still be running when the timeout ends it. The
# stored background is a JPEG, so that the start reads one as the built-in photo is read. A FIFO
# where older copies kept a picture of the splash would block a start that opened it.
home=$scratch/home
mkdir -p "$home/config/VUXA" "$home/cache/VUXA/VUXA"
mkfifo "$home/cache/VUXA/VUXA/splash@1x.pic"
cp assets/photo.jpg "$scratch/background.jpg"
printf '[Startup]\nPhot=%s\n' "$scratch/background.jpg" >"$home/config/VUXA/VUXA.conf"
status=0
env -u LD_LIBRARY_PATH HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  XDG_CACHE_HOME="$home/cache" \
  QT_QPA_PLATFORM=offscreen \
  QT_LOGGING_RULES="qt.widgets.painting=true;qt.text.font.match=true;qt.core.library=true" \
  timeout 4 "$program" >"$scratch/log" 2>&1 || status=$?
[[ $status -eq 124 ]] || { tail -20 "$scratch/log" >&2; fail "the program ended by itself ($status)"; }
grep -q 'Flushing QRegion.* of vuxa::qt::MainWindow' "$scratch/log" ||
  fail "the main window was never painted"
for family in IPAGothic IPAPGothic; do
  grep -A4 "looking for best foundry for family '$family'" "$scratch/log" | grep -q 'found a match' ||
    fail "the program did not find $family"
done
grep -q 'imageformats/libqjpeg.so" loaded library' "$scratch/log" ||
  fail "the JPEG reader that the built-in photo and stored pictures need was not loaded"
# The menu entry under the same /usr marks an installed copy: data goes to the per-user directory.
[[ -d $home/data/VUXA/VUXA ]] || fail "the installed copy did not take the per-user data directory"
[[ -z $(ls "$root/usr/games" | grep -v -e '^VUXA_Quintet$' -e '^vuxa-count$') ]] ||
  fail "the program wrote beside itself"
[[ $(find "$home/cache/VUXA" -mindepth 1 -printf '%P\n') == $'VUXA\nVUXA/splash@1x.pic' ]] ||
  fail "the program wrote in the cache directory: $(find "$home/cache/VUXA" -mindepth 1)"
echo "package check: $(basename "$deb") passed"
