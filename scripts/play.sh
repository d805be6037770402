#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Set up, build and start the game.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target battenley
exec build/battenley
