#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix, checks the installed tree, runs the installed
# game headless, then uninstalls and checks that nothing is left.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
check_name=install_test
# shellcheck source=installed_tree.sh
. "$(dirname "$0")/installed_tree.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

# The game's two components: the programs and what the desktop needs, and the assets.
for component in Runtime Data; do
    cmake --install "$build" --prefix "$prefix" --component $component >>"$work/install.log" ||
        { cat "$work/install.log" >&2; fail "cmake --install --component $component failed"; }
done
check_tree "$prefix"
check_runs "$prefix" "$work"

for component in Runtime Data; do
    cmake -DMANIFEST="$build/install_manifest_$component.txt" -P "$source/cmake/Uninstall.cmake" \
        >>"$work/uninstall.log" || { cat "$work/uninstall.log" >&2; fail "uninstall failed"; }
done
left=$(find "$prefix" ! -type d)
[ -z "$left" ] || fail "left after uninstalling: $left"
for own in share/lexora share/doc/lexora share/doc/lexora-data; do
    [ ! -e "$prefix/$own" ] || fail "the empty $own folder is left"
done

echo "install_test: installed, ran from $prefix on its own assets, uninstalled"
