# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the install and package checks (sourced): looks over an installed tree and runs
# the installed game headless on its installed assets.
#   LEXORA_APP_ID, LEXORA_ICON_SIZES, LEXORA_BUILT_GAME must be set by the caller.

fail() { echo "$check_name: $*" >&2; exit 1; }

# png_size FILE: prints WxH (the big-endian words at bytes 16 and 20 of a PNG).
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'
}

# check_tree PREFIX: the programs, assets, desktop entry, metadata and icons are in place
# and agree with each other.
check_tree() {
    local prefix=$1 share=$1/share
    for program in lexora lexora-levels; do
        [ -x "$prefix/games/$program" ] || fail "no program $prefix/games/$program"
    done
    [ -f "$share/lexora/catalogue.json" ] || fail "no assets in $share/lexora"
    local fonts
    fonts=$(find "$prefix" -name '*.ttf' -o -name '*.otf')
    [ -z "$fonts" ] || fail "fonts are the system's, yet these are installed: $fonts"
    for page in man6/lexora.6.gz man1/lexora-levels.1.gz; do
        gzip -t "$share/man/$page" 2>/dev/null || fail "no manual page $share/man/$page"
    done
    for doc in "$share/doc/lexora" "$share/doc/lexora-data"; do
        grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
            "$doc/copyright" || fail "no machine-readable copyright file in $doc"
        gzip -t "$doc/changelog.gz" 2>/dev/null || fail "no changelog in $doc"
    done
    grep -q '<svg' "$share/icons/hicolor/scalable/apps/$LEXORA_APP_ID.svg" ||
        fail "no scalable icon"
    [ "$(png_size "$share/lexora/icon.png")" = 128x128 ] || fail "no 128 px window icon"
    local entry=$share/applications/$LEXORA_APP_ID.desktop
    local metainfo=$share/metainfo/$LEXORA_APP_ID.metainfo.xml
    [ -f "$entry" ] || fail "no desktop entry $entry"
    [ -f "$metainfo" ] || fail "no metadata $metainfo"
    desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
    appstreamcli validate --no-net --explain "$metainfo" >/dev/null ||
        fail "the installed metadata is not valid: $(appstreamcli validate --no-net "$metainfo")"
    grep -qE '^MimeType=(.*;)?x-scheme-handler/lexora;' "$entry" || fail "lexora: links are not registered"
    local exec icon
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$prefix/games/$exec" ] || fail "the entry starts '$exec', which is not installed"
    grep -qF "<launchable type=\"desktop-id\">$LEXORA_APP_ID.desktop</launchable>" "$metainfo" ||
        fail "the metadata does not launch the desktop entry"
    local code
    for code in $(grep -v '^#' "$LEXORA_LINGUAS"); do
        [ -s "$share/locale/$code/LC_MESSAGES/lexora.mo" ] ||
            fail "no $code interface texts in $share/locale"
        grep -q "^Comment\[$code\]=" "$entry" || fail "the desktop entry has no $code comment"
    done
    for size in $LEXORA_ICON_SIZES; do
        local png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
        [ -f "$png" ] || fail "no ${size} px icon $png"
        [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
    done
}

# check_runs PREFIX WORK: the installed game runs headless with a link, says it reads the
# assets under its prefix, and draws the same frame as the game in the build tree.
check_runs() {
    local prefix=$1 work=$2
    local args=(--headless --frames 30 --seed 5)
    # Started the way the desktop entry starts it for a lexora: link.
    "$prefix/games/lexora" "${args[@]}" --data-dir "$work/data-installed" \
        --screenshot "$work/installed.png" lexora://level/1 >"$work/installed.log" 2>&1 ||
        { cat "$work/installed.log" >&2; fail "the installed game failed"; }
    grep -qxF "Opened with link: lexora://level/1" "$work/installed.log" ||
        { cat "$work/installed.log" >&2; fail "the link did not reach the game"; }
    local expected
    expected="Assets: $(cd "$prefix/share/lexora" && pwd -P) (under the install prefix)"
    grep -qxF "$expected" "$work/installed.log" ||
        { cat "$work/installed.log" >&2; fail "expected the log line '$expected'"; }
    # The interface texts of the desktop's language, from the installed catalogues.
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$prefix/games/lexora" --headless \
        --frames 1 --data-dir "$work/data-de" >"$work/installed-de.log" 2>&1 ||
        { cat "$work/installed-de.log" >&2; fail "the game failed in German"; }
    expected="Interface texts: de from $(cd "$prefix/share/locale" && pwd -P)/de/LC_MESSAGES/lexora.mo"
    grep -qxF "$expected" "$work/installed-de.log" ||
        { cat "$work/installed-de.log" >&2; fail "expected the log line '$expected'"; }
    # The same link: it opens level 1 in both.
    "$LEXORA_BUILT_GAME" "${args[@]}" --data-dir "$work/data-built" \
        --screenshot "$work/built.png" lexora://level/1 >"$work/built.log" 2>&1 ||
        { cat "$work/built.log" >&2; fail "the built game failed"; }
    cmp -s "$work/installed.png" "$work/built.png" ||
        fail "the installed game draws another first frame than the built one"
}
