#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The house style, checked: every C++ file as clang-format writes it (the
# settings are in .clang-format), and every source file under the licence.
#   scripts/check-style.sh          check, as the test command does
#   scripts/check-style.sh --fix    rewrite the C++ files in the house style
set -eu
cd "$(dirname "$0")/.."

cxx_files="$(git ls-files '*.cpp' '*.h')"
if [ "${1:-}" = "--fix" ]; then
    # shellcheck disable=SC2086
    clang-format -i $cxx_files
    exit 0
fi

echo "== Style: clang-format $(clang-format --version | sed 's/.*version //') =="
# shellcheck disable=SC2086
clang-format --dry-run -Werror $cxx_files

echo "== Licence: an SPDX line near the top of every source file =="
missing=""
for f in $cxx_files $(git ls-files 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' '*.sh' '*.py' .ci/run); do
    if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: '; then
        missing="$missing $f"
    fi
done
if [ -n "$missing" ]; then
    echo "No SPDX-License-Identifier line in:$missing" >&2
    exit 1
fi
echo "Style and licence lines are in order."
