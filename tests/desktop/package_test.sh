#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages (lexora, with the programs, and lexora-data, with the assets),
# checks their control data and runs lintian on them, unpacks both into a temporary root
# (dpkg-deb -x, nothing is installed on the machine) and runs the packaged game headless on
# its packaged assets. Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
check_name=package_test
# shellcheck source=installed_tree.sh
. "$(dirname "$0")/installed_tree.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 2 ] || fail "expected two packages in $work/out: ${debs[*]}"
deb=$(ls "$work"/out/lexora_*_*.deb 2>/dev/null) || fail "no lexora_*.deb in $work/out"
data=$(ls "$work"/out/lexora-data_*_all.deb 2>/dev/null) || fail "no lexora-data_*_all.deb in $work/out"
version=$(dpkg-deb -f "$deb" Version)

[ "$(dpkg-deb -f "$deb" Package)" = lexora ] || fail "the package is not called lexora"
[ "$(dpkg-deb -f "$data" Architecture)" = all ] || fail "the data package is not for all architectures"
# names FIELD: the package names of a relationship field of the game's package, one a line.
names() { dpkg-deb -f "$deb" "$1" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//'; }
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 \
    libfontconfig1 fonts-dejavu-core; do
    names Depends | grep -qxF "$lib" || fail "Depends lacks $lib: $depends"
done
grep -qF "lexora-data (= $version)" <<<"$depends" || fail "Depends lacks lexora-data (= $version): $depends"
# Opened when first needed; the game plays without them.
for lib in libcurl4 libnotify4; do
    names Depends | grep -qxF "$lib" && fail "$lib is opened at run time, yet in Depends: $depends"
    names Recommends | grep -qxF "$lib" || fail "Recommends lacks $lib: $(dpkg-deb -f "$deb" Recommends)"
done
for package in "$deb" "$data"; do
    # Everything lies under /usr, owned by root.
    outside=$(dpkg-deb -c "$package" | awk '$6 !~ /^\.\/(usr\/.*)?$/ {print $6}')
    [ -z "$outside" ] || fail "$(basename "$package"): files outside /usr: $outside"
    owners=$(dpkg-deb -c "$package" | awk '$2 != "root/root" {print $2, $6}')
    [ -z "$owners" ] || fail "$(basename "$package"): files not owned by root: $owners"
done
# The assets are the data package's alone.
dpkg-deb -c "$deb" | grep -q '\./usr/share/lexora/' && fail "the game's package holds assets"

# Debian's own checks: no error and no warning (informational and pedantic tags are
# printed for the record).
command -v lintian >/dev/null || fail "lintian is not installed: run scripts/setup.sh"
lintian --pedantic --fail-on error,warning "$deb" "$data" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian found errors or warnings"; }
grep -v 'running with root privileges' "$work/lintian.log" || true

dpkg-deb -x "$deb" "$work/root"
dpkg-deb -x "$data" "$work/root"
check_tree "$work/root/usr"
check_runs "$work/root/usr" "$work"

echo "package_test: $(basename "$deb") $(stat -c %s "$deb") bytes, $(basename "$data")" \
    "$(stat -c %s "$data") bytes; Depends: $depends"
echo "package_test: unpacked both and ran the packaged game on its packaged assets"
