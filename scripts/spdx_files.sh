#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the licence-header check and by the script that adds headers: the project's
# source files, and what a file's header line must be.
#   spdx_files       prints the source files, one a line, relative to the repository root
#   spdx_comment F   prints the comment leader of file F ("//" or "#")
#   spdx_has F       succeeds when F's first line (after a shebang) names its licence
SPDX_LICENSE=GPL-3.0-or-later

spdx_files() {
    git ls-files -- src tools tests bench scripts po |
        grep -E '(\.(h|hpp|c|cpp|sh|py|cmake)|/CMakeLists\.txt)$' |
        while IFS= read -r file; do [ -f "$file" ] && printf '%s\n' "$file"; done
}

spdx_comment() {
    case "$1" in
        *.h | *.hpp | *.c | *.cpp) echo "//" ;;
        *) echo "#" ;;
    esac
}

spdx_has() {
    local line
    line=$(head -n 1 "$1")
    [[ $line == '#!'* ]] && line=$(sed -n 2p "$1")
    [[ $line == "$(spdx_comment "$1") SPDX-License-Identifier: "* ]]
}
