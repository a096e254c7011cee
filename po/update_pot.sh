#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the template of the interface texts (po/lexora.pot, or the file given): the
# literals the sources mark with Tr, TrN, TrFormat and TrNoop, and the desktop entry's and
# the AppStream metadata's texts. References name files without line numbers, so the
# template changes only when a text does.
# Usage: po/update_pot.sh [OUT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/po/lexora.pot}
its=${LEXORA_METAINFO_ITS:-/usr/share/gettext/its/metainfo.its}
cd "$root"
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$tmp"
common=(--from-code=UTF-8 --add-location=file --package-name=Lexora
        --copyright-holder="The Lexora developers" --msgid-bugs-address=lexora@example.org)
xgettext "${common[@]}" --force-po -o "$out.new" -L C++ --add-comments=TRANSLATORS: --keyword= \
  --keyword=Tr --keyword=TrNoop --keyword=TrN:1,2 --keyword=TrFormat \
  --keyword=LookupPlural:1,2 -f "$tmp"
# The placeholder header's charset, so the joins below and msgmerge read the UTF-8 texts.
sed -i 's/charset=CHARSET/charset=UTF-8/' "$out.new"
xgettext "${common[@]}" -j -o "$out.new" -L Desktop --keyword= --keyword=GenericName \
  --keyword=Comment --keyword=Keywords desktop/org.lexora.Lexora.desktop.in
xgettext "${common[@]}" -j -o "$out.new" --its="$its" desktop/org.lexora.Lexora.metainfo.xml.in
# The header comment xgettext writes, with the licence the project's files carry.
sed -i -e '1i # SPDX-License-Identifier: GPL-3.0-or-later' -e '/^# SOME DESCRIPTIVE TITLE.$/d' \
  -e 's/^# Copyright (C) YEAR /# Copyright (C) /' -e '/^# FIRST AUTHOR/d' "$out.new"
mv "$out.new" "$out"
