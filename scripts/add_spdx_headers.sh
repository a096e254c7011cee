#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Adds "SPDX-License-Identifier: GPL-3.0-or-later" as the first line (after a shebang) of
# every source file that has none. Safe to run again: files with a header are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=spdx_files.sh
. scripts/spdx_files.sh
added=0
while IFS= read -r file; do
    spdx_has "$file" && continue
    header="$(spdx_comment "$file") SPDX-License-Identifier: $SPDX_LICENSE"
    if [ ! -s "$file" ]; then
        printf '%s\n' "$header" >"$file"  # sed has no line to insert before
    elif [[ $(head -n 1 "$file") == '#!'* ]]; then
        sed -i "1a $header" "$file"
    else
        sed -i "1i $header" "$file"
    fi
    added=$((added + 1))
done < <(spdx_files)
echo "spdx: added the header to $added file(s)"
