#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The copyright file names every word list and dictionary the game ships (they come from
# others: SCOWL, WordNet), each under a licence it spells out, and the package carries no
# copies of fonts (they are the system's).
# Usage: copyright_test.sh SOURCE_DIR
set -euo pipefail
source=$1
copyright=$source/packaging/debian/copyright
fail() { echo "copyright_test: $*" >&2; exit 1; }

# The paths of the Files: fields, one a line (continuation lines included).
named=$(awk '/^Files:/ { sub(/^Files: */, ""); print; files = 1; next }
             files && /^ +[^ ]/ { sub(/^ +/, ""); print; next }
             { files = 0 }' "$copyright" | tr ' ' '\n' | sed '/^$/d')
for file in "$source"/assets/words/*; do
    path=${file#"$source"/}
    grep -qxF "$path" <<<"$named" || fail "$path is not named in packaging/debian/copyright"
done
# Every licence a Files paragraph names has a paragraph of its own (one that starts with
# its License: line) with the text.
spelled=$(awk 'blank && /^License: / { sub(/^License: /, ""); print } { blank = ($0 == "") }' "$copyright")
while IFS= read -r licence; do
    for name in ${licence// and / }; do
        grep -qxF "$name" <<<"$spelled" || fail "the licence $name has no paragraph of its own"
    done
done < <(awk '/^Files:/ { files = 1 } files && /^License: / { sub(/^License: /, ""); print; files = 0 }' "$copyright")
[ ! -e "$source/assets/fonts" ] || fail "assets/fonts: the fonts are the system's (fonts-dejavu-core)"
echo "copyright_test: every word list is named, every licence spelled out"
