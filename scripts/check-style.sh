#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The house style, checked: every C++ file as clang-format writes it (the
# settings are in .clang-format), and every source file under the licence.
#   scripts/check-style.sh          check, as the test command does
#   scripts/check-style.sh --fix    rewrite the C++ files in the house style
set -eu
cd "$(dirname "$0")/.."

# The project's files matching the patterns: those git tracks, or in a tree
# unpacked from an archive without git, every such file outside the build
# folders.
project_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files "$@"
        return
    fi
    set -f  # the patterns are for find, not for the shell
    names=""
    for pattern in "$@"; do
        names="$names -o -name ${pattern##*/}"
    done
    # shellcheck disable=SC2086
    find . -type d \( -name '.git' -o -name 'build*' -o -name '_build*' \) -prune -o \
        -type f \( -false $names \) -print | sed 's|^\./||' | sort -u
    set +f
}

cxx_files="$(project_files '*.cpp' '*.h')"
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
for f in $cxx_files $(project_files 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' '*.sh' '*.py' .ci/run); do
    if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: '; then
        missing="$missing $f"
    fi
done
if [ -n "$missing" ]; then
    echo "No SPDX-License-Identifier line in:$missing" >&2
    exit 1
fi
echo "Style and licence lines are in order."
