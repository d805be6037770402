#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws each of the game's eleven screens, the Career Book's three pages and the book
# beside the statistics screen (the whole screen)
# under a virtual X display and saves a PNG of each into the folder given
# (default: build/screenshots), then the same at twice the scale into its
# folder scale-200 (on a screen twice the size, so the windows fit as at 100 %).
# BUILD_DIR names the build folder to use (default: build).
set -eu
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
build="${BUILD_DIR:-build}"

cmake -S . -B "$build" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target screenshot_tool
mkdir -p "$out" "$out/scale-200"
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    env QT_QPA_PLATFORM=xcb "$build/tests/ui/screenshot_tool" "$out"
xvfb-run --auto-servernum --server-args="-screen 0 2560x2048x24" \
    env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$build/tests/ui/screenshot_tool" "$out/scale-200"
