#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file does not begin with its SPDX-License-Identifier line (after the
# shebang, where there is one). scripts/add_spdx_headers.sh adds the missing ones.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=spdx_files.sh
. scripts/spdx_files.sh
missing=()
count=0
while IFS= read -r file; do
    count=$((count + 1))
    spdx_has "$file" || missing+=("$file")
done < <(spdx_files)
if [ ${#missing[@]} -gt 0 ]; then
    printf 'spdx: no SPDX-License-Identifier line at the top of %s\n' "${missing[@]}"
    echo "spdx: ${#missing[@]} file(s) without a licence header: run scripts/add_spdx_headers.sh"
    exit 1
fi
echo "spdx: $count files carry their licence header"
