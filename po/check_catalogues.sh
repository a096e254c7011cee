#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The interface's catalogues are complete: po/lexora.pot is what the sources give now (run
# po/update_pot.sh, then msgmerge --update each po/<code>.po, after changing a text), and
# every po/<code>.po compiles with msgfmt --check, holds every text of the template and has
# no untranslated or fuzzy entry.
# Usage: po/check_catalogues.sh pot|po
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/po"
status=0
fail() {
  echo "$*" >&2
  status=1
}
case ${1:-} in
pot)
  fresh=$(mktemp)
  trap 'rm -f "$fresh"' EXIT
  "$root/po/update_pot.sh" "$fresh"
  strip() { grep -v '^"POT-Creation-Date:' "$1"; }
  diff -u <(strip lexora.pot) <(strip "$fresh") >&2 ||
    fail "po/lexora.pot is out of date with the sources: run po/update_pot.sh"
  ;;
po)
  for code in $(grep -v '^#' LINGUAS); do
    [ -f "$code.po" ] || { fail "po/$code.po is missing"; continue; }
    stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$code.po" 2>&1) ||
      { fail "po/$code.po does not compile: $stats"; continue; }
    case $stats in
    *fuzzy* | *untranslated*) fail "po/$code.po is not complete: $stats" ;;
    esac
    missing=$(LC_ALL=C msgcmp "$code.po" lexora.pot 2>&1) ||
      fail "po/$code.po lacks texts of the template (run msgmerge --update): $missing"
  done
  ;;
*)
  echo "usage: $0 pot|po" >&2
  exit 2
  ;;
esac
exit $status
