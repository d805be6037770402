#!/bin/sh
# Draws each of the game's eleven screens under a virtual X display and
# saves a PNG of each into the folder given (default: build/screenshots).
# BUILD_DIR names the build folder to use (default: build).
set -eu
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
build="${BUILD_DIR:-build}"

cmake -S . -B "$build" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target screenshot_tool
mkdir -p "$out"
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    env QT_QPA_PLATFORM=xcb "$build/tests/ui/screenshot_tool" "$out"
