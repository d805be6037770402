#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the game takes to get its splash on screen, and its peak memory,
# beside the floor: a minimal Qt Widgets program showing a 457 x 333 picture
# in a borderless window (bench/startup_floor.cpp). Both run alternately
# under one Xvfb, each timed by bench/startup_launcher.cpp from just before
# it starts to the moment it reports its window first drawn.
#   bench/startup.sh [build-folder] [runs]
# Without a build folder it builds into build-startup (RelWithDebInfo);
# runs defaults to 15 of each.
set -eu
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-}"
runs="${2:-15}"
if [ -z "$build" ]; then
    build="$source_dir/build-startup"
    cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --parallel 2 --target battenley startup_floor startup_launcher >/dev/null
fi
build="$(cd "$build" && pwd)"
game="$build/battenley"
floor="$build/bench/startup_floor"
launcher="$build/bench/startup_launcher"
for program in "$game" "$floor" "$launcher"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
done

# A home of its own, so the game's career history is not touched.
scratch="$(mktemp -d)"
display=""
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM
mkdir -p "$scratch/home" "$scratch/data" "$scratch/config" "$scratch/cache" "$scratch/runtime"
chmod 700 "$scratch/runtime"

number=90
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
    number=$((number + 1))
done
display=":$number"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
waited=0
until [ -e "/tmp/.X11-unix/X$number" ]; do
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -lt 100 ] || { echo "Xvfb did not start" >&2; exit 1; }
done

measure() {
    env -i PATH="$PATH" DISPLAY="$display" QT_QPA_PLATFORM=xcb HOME="$scratch/home" \
        XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
        XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" \
        "$launcher" "$1"
}

# One run of each first, not counted: files into the page cache.
measure "$game" >/dev/null
measure "$floor" >/dev/null
i=0
while [ "$i" -lt "$runs" ]; do
    measure "$floor" >>"$scratch/floor"
    measure "$game" >>"$scratch/game"
    i=$((i + 1))
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
floor_time="$(cut -d' ' -f1 "$scratch/floor" | median)"
game_time="$(cut -d' ' -f1 "$scratch/game" | median)"
floor_rss="$(cut -d' ' -f2 "$scratch/floor" | median)"
game_rss="$(cut -d' ' -f2 "$scratch/game" | median)"
echo "Splash on screen, median of $runs runs each:"
awk -v f="$floor_time" -v g="$game_time" 'BEGIN { printf "  time   floor %7.1f ms  game %7.1f ms  ratio %.2f\n", f / 1000, g / 1000, g / f }'
awk -v f="$floor_rss" -v g="$game_rss" 'BEGIN { printf "  peak   floor %7.1f MiB game %7.1f MiB ratio %.2f\n", f / 1024, g / 1024, g / f }'
