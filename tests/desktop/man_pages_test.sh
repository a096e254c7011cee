#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages say what the programs' --help says: the same options (with the same
# value names, for the game), the same commands of lexora-levels with the same options
# each, and they format without a warning from man, as lintian checks.
# Usage: man_pages_test.sh GAME LEVELS MAN_DIR
set -euo pipefail
game=$1 levels=$2 pages=$3
fail() { echo "man_pages_test: $*" >&2; exit 1; }
command -v man >/dev/null || fail "man is not installed: run scripts/setup.sh (man-db)"

# The page's source between a heading and the next one of the same or a higher level.
# section FILE MACRO NAME: MACRO is SH or SS.
section() {
    awk -v macro=".$2" -v name="$3" '
        ($1 == ".SH" || ($1 == ".SS" && macro == ".SS")) && inside { exit }
        $1 == macro { title = $0; sub(/^\.S[HS] +/, "", title); gsub(/"/, "", title)
                      if (title == name) { inside = 1; next } }
        inside' "$1"
}
# Roff to plain words: the font macros and escapes dropped, \- as -.
plain() { sed -E 's/\\f[BIRP]//g; s/\\-/-/g; s/^\.(B|I|BI|BR|RB|IR|RI) +//; s/"//g; s/  +/ /g; s/ +$//'; }
# The long options a text names, one a line, sorted.
options() { grep -oE -- '--[a-z][a-z-]*' | sort -u || true; }

same() {  # same WHAT EXPECTED ACTUAL
    [ "$2" = "$3" ] && return
    fail "$1 differ (< --help, > manual page):
$(diff <(echo "$2") <(echo "$3") | grep '^[<>]')"
}

# The options a help lists, one a line with its value name: "  --name VALUE  what it does".
help_forms() { sed -nE 's/^  (--[a-z-]+( [^ ]+)?)  .*/\1/p' | sort; }
# The tags of a section's .TP entries, in the same form.
man_forms() { awk 'tag { print; tag = 0 } $1 == ".TP" { tag = 1 }' | plain | grep -- '^--' | sort || true; }

# The game: every option of --help with its value name, as the OPTIONS section's entries.
same "lexora's options" "$("$game" --help | help_forms)" \
    "$(section "$pages/lexora.6" SH OPTIONS | man_forms)"

# lexora-levels: its commands, then each command's options.
commands=$("$levels" --help | sed -nE 's/^  ([a-z]+)   .*/\1/p' | sort)
man_commands=$(section "$pages/lexora-levels.1" SH COMMANDS | sed -nE 's/^\.SS +//p' | sort)
same "lexora-levels' commands" "$commands" "$man_commands"
command_options=
for command in $commands; do
    own=$("$levels" "$command" --help | options | grep -vxF -- --help || true)
    same "the options of lexora-levels $command" "$own" \
        "$(section "$pages/lexora-levels.1" SS "$command" | plain | options)"
    same "the option entries of lexora-levels $command" "$("$levels" "$command" --help | help_forms)" \
        "$(section "$pages/lexora-levels.1" SS "$command" | man_forms)"
    command_options+="$own"$'\n'
done
# The top-level help's own options: those it names that no command has (it may give a
# command's option as an example).
same "lexora-levels' own options" \
    "$("$levels" --help | options | grep -vxF -f <(echo "${command_options}--help-placeholder"))" \
    "$(section "$pages/lexora-levels.1" SH OPTIONS | plain | options)"

for page in "$pages"/lexora.6 "$pages"/lexora-levels.1; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
echo "man_pages_test: both pages agree with --help and format cleanly"
